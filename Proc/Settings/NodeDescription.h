#pragma once

// What a host needs to know about one node to list it and build its parameter panel: its family,
// label and meaning, and its keys.

#include <Proc/Settings/Export.h>
#include <Proc/Settings/KeyDescription.h>

#include <string>
#include <vector>

namespace Korvel::Proc
{

// The families a node reference is browsed by, in the order a reference lists them.
enum class NodeFamily
{
    Unsorted,
    AudioDynamics,
    AudioModulation,
    AudioReverb,
    AudioTone,
    AudioNoise,
    AudioStream,
    ColorBalance,
    ColorCurves,
    AutoEnhance,
    ChannelMixing,
    Blending,
    ColorSelection,
    Mask,
    Framing,
    Lens,
    Motion,
    BlurSharpen,
    NoiseDenoise,
    RetroGlitch,
    Artistic,
    LightParticles,
    ShaderTemplates,
    Transitions,
    MotionBlurTransitions,
    ShapedTransitions,
    CompositeTransition,
    CutLists,
    FrameRate,
    StreamFilters,
    FrameGeometry,
    Analyzers,
    Subtitles,
};

// The family's name in a reference: "audio dynamics", "audio modulation and delay", ...
KORVEL_SETTINGS_EXPORT const char* NodeFamilyName(NodeFamily family);
// The families in reference order, Unsorted (a node not given one) last.
KORVEL_SETTINGS_EXPORT std::vector<NodeFamily> NodeFamilies();

// What a class says about itself where it registers.
struct NodeText
{
    NodeFamily family = NodeFamily::Unsorted;
    const char* label = "";   // "Compressor"
    const char* meaning = ""; // one sentence: what the node does
};

struct NodeDescription
{
    std::string id;
    std::string className;
    bool identifierOnly = false; // listed, but the library cannot create it
    bool hasOptions = false;     // the class reads an option string (its keys may be none)
    NodeFamily family = NodeFamily::Unsorted;
    std::string label;
    std::string meaning;
    std::vector<KeyDescription> keys; // in the order the class applies them
    int schemaVersion = 1;            // the version its stored nodes are written with
};

// The node `id`; throws SettingsException when `id` is unknown.
KORVEL_SETTINGS_EXPORT NodeDescription DescribeNode(const std::string& id);
// Every node, sorted by identifier.
KORVEL_SETTINGS_EXPORT std::vector<NodeDescription> DescribeNodes();

} // namespace Korvel::Proc
