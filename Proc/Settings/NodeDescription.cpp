/*
 * Builds descriptions of registered classes for a host that lists them or offers controls for
 * them. One class is looked up by identifier, or the whole registry is walked; both ways end in
 * the same helper, which fills a description from a registry entry and has the entry describe its
 * keys. The family functions supply the headings under which a host can group the results.
 * Descriptions are built anew on every call.
 */
#include <Proc/Settings/NodeDescription.h>

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

// A value outside the enumeration gets the same text as Unsorted, so the result is never null or
// empty.
const char* NodeFamilyName(NodeFamily family)
{
    switch (family)
    {
    case NodeFamily::Unsorted:
        return "unsorted";
    case NodeFamily::AudioDynamics:
        return "audio dynamics";
    case NodeFamily::AudioModulation:
        return "audio modulation and delay";
    case NodeFamily::AudioReverb:
        return "audio reverberation";
    case NodeFamily::AudioTone:
        return "audio tone and character";
    case NodeFamily::AudioNoise:
        return "audio noise suppression and generators";
    case NodeFamily::AudioStream:
        return "audio stream nodes";
    case NodeFamily::ColorBalance:
        return "color balance";
    case NodeFamily::ColorCurves:
        return "color curves";
    case NodeFamily::AutoEnhance:
        return "automatic enhancement";
    case NodeFamily::ChannelMixing:
        return "channel and chroma mixing";
    case NodeFamily::Blending:
        return "blending";
    case NodeFamily::ColorSelection:
        return "color selection and palettes";
    case NodeFamily::Mask:
        return "masks";
    case NodeFamily::Framing:
        return "framing";
    case NodeFamily::Lens:
        return "lens and projection";
    case NodeFamily::Motion:
        return "motion and tracking";
    case NodeFamily::BlurSharpen:
        return "blur and sharpen";
    case NodeFamily::NoiseDenoise:
        return "noise and denoise";
    case NodeFamily::RetroGlitch:
        return "retro and glitch";
    case NodeFamily::Artistic:
        return "artistic";
    case NodeFamily::LightParticles:
        return "light and particles";
    case NodeFamily::ShaderTemplates:
        return "shader templates";
    case NodeFamily::Transitions:
        return "transitions";
    case NodeFamily::MotionBlurTransitions:
        return "motion-blur transitions";
    case NodeFamily::ShapedTransitions:
        return "shaped transitions";
    case NodeFamily::CompositeTransition:
        return "composite transition";
    case NodeFamily::CutLists:
        return "cut lists";
    case NodeFamily::FrameRate:
        return "frame rate and speed";
    case NodeFamily::StreamFilters:
        return "duration and stream filters";
    case NodeFamily::FrameGeometry:
        return "frame geometry";
    case NodeFamily::Analyzers:
        return "analyzers";
    case NodeFamily::Subtitles:
        return "subtitles";
    }
    return "unsorted";
}

// The loop counts through the integer codes, so the families from AudioDynamics to Subtitles must
// be consecutive. A family added after Subtitles is missed unless the upper bound moves with it,
// and a gap in the codes would produce an entry named "unsorted".
std::vector<NodeFamily> NodeFamilies()
{
    std::vector<NodeFamily> families;
    for (int family = static_cast<int>(NodeFamily::AudioDynamics);
         family <= static_cast<int>(NodeFamily::Subtitles); ++family)
        families.push_back(static_cast<NodeFamily>(family));
    // Added by hand so that it comes last, as the group for whatever has no family of its own.
    families.push_back(NodeFamily::Unsorted);
    return families;
}

namespace
{
// Both ways of describing go through here, so a class looks the same alone and in the full list.
NodeDescription Described(const Registry::Entry& entry)
{
    NodeDescription node;
    node.id = entry.Id();
    node.className = entry.className;
    node.identifierOnly = entry.IdentifierOnly();
    // Follows from the same pointer as the keys below: where it is null, `hasOptions` is false and
    // `keys` stays as default-constructed. KeysOf, which serves reading and applying, tests the
    // entry's `options` and `write` instead.
    node.hasOptions = entry.describe != nullptr;
    node.family = entry.text.family;
    node.label = entry.text.label;
    node.meaning = entry.text.meaning;
    if (entry.describe != nullptr)
        node.keys = entry.describe();
    node.schemaVersion = entry.schemaVersion;
    return node;
}
} // namespace

NodeDescription DescribeNode(const std::string& id)
{
    // Find reports an unknown identifier by a null pointer, which is turned into an exception here
    // before the entry is dereferenced.
    const Registry::Entry* entry = Registry::Find(id);
    if (entry == nullptr)
        KORVEL_THROW(SettingsException, "Unknown class identifier " + id);
    return Described(*entry);
}

std::vector<NodeDescription> DescribeNodes()
{
    std::vector<NodeDescription> nodes;
    // The result has the registry's order and one element per entry, including classes without
    // options. Nothing is sorted by family; a host that wants groups has to sort by `family`
    // itself.
    for (const Registry::Entry& entry : Registry::All())
        nodes.push_back(Described(entry));
    return nodes;
}

} // namespace Korvel::Proc
