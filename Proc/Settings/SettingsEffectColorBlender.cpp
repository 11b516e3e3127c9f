/*
 * Reads, compares and prints the settings of a color blend. The table kBlendModeNames is the one
 * source of mode names: option parsing, the public s_blendModes map and stream output draw on it,
 * so a mode added there reaches all three. Options() binds each key to a member, and Deserialize
 * passes the object and the option string to that table. IsEqualTo casts its argument and leaves
 * the comparison to operator==.
 */
#include <Proc/Settings/SettingsEffectColorBlender.h>

#include <Proc/Settings/EnumNames.h>
#include <Proc/Settings/Registration.h>

#include <ostream>
#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectColorBlender::CLASS_ID = "$$EffectColorBlender$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectColorBlender, NodeFamily::Blending, "Color blender",
                         "Blends a color over the picture in one of 26 blend modes, at a set "
                         "intensity.")

namespace
{
using S = SettingsEffectColorBlender;
// Each mode's first name is the one written back and printed.
constexpr EnumName<S::BlendMode> kBlendModeNames[] = {
    {"normal", S::Normal},
    {"default", S::Normal},
    {"src-over", S::Normal},
    {"source-over", S::Normal},
    {"darken", S::Darken},
    {"multiply", S::Multiply},
    {"color-burn", S::ColorBurn},
    {"linear-burn", S::LinearBurn},
    {"darker-color", S::DarkerColor},
    {"lighten", S::Lighten},
    {"screen", S::Screen},
    {"color-dodge", S::ColorDodge},
    {"linear-dodge", S::LinearDodge},
    {"lighter-color", S::LighterColor},
    {"overlay", S::Overlay},
    {"soft-light", S::SoftLight},
    {"hard-light", S::HardLight},
    {"vivid-light", S::VividLight},
    {"linear-light", S::LinearLight},
    {"pin-light", S::PinLight},
    {"hard-mix", S::HardMix},
    {"difference", S::Difference},
    {"exclusion", S::Exclusion},
    {"subtract", S::Subtract},
    {"divide", S::Divide},
    {"hue", S::Hue},
    {"saturation", S::Saturation},
    {"color", S::Color},
    {"luminosity", S::Luminosity},
};
} // namespace

const std::string SettingsEffectColorBlender::s_xParam = "x";
const std::string SettingsEffectColorBlender::s_yParam = "y";
const std::string SettingsEffectColorBlender::s_intensityParam = "intensity";
const std::string SettingsEffectColorBlender::s_blendModeParam = "blendMode";
// Copies the four key strings, so it must stay below their definitions: these objects are
// constructed from top to bottom, and a list placed higher would copy strings that do not exist
// yet.
const std::vector<std::string> SettingsEffectColorBlender::s_params{
    s_xParam, s_yParam, s_intensityParam, s_blendModeParam};
// Holds the aliases too, so normal, default, src-over and source-over all lead to Normal. The
// source array is constexpr and therefore ready before this map is constructed.
const std::unordered_map<std::string, SettingsEffectColorBlender::BlendMode>
    SettingsEffectColorBlender::s_blendModes(std::begin(kBlendModeNames),
                                             std::end(kBlendModeNames));

const OptionTable<SettingsEffectColorBlender>& SettingsEffectColorBlender::Options()
{
    // Built once, on the first call. The keys come from the static strings above, so that call
    // must not happen before they are constructed.
    static const OptionTable<S> table{
        {s_xParam,
         Store(&S::m_x).About("X coordinate", "Horizontal coordinate handed to the blending node, "
                                              "which gives it its meaning; stored unchecked.")},
        {s_yParam,
         Store(&S::m_y).About("Y coordinate", "Vertical coordinate handed to the blending node, "
                                              "which gives it its meaning; stored unchecked.")},
        {s_intensityParam, Store(&S::m_intensity)
                               .About("Intensity",
                                      "Strength of the blend, 1 by default; 0 leaves the picture "
                                      "as it is, whatever the mode.",
                                      Unit::Fraction)},
        // Quotes taken off; a name that is not in the table leaves the mode as it was.
        {s_blendModeParam,
         NameOrUnchanged(&S::m_blendMode, kBlendModeNames)
             .About("Blend mode",
                    "How the color is combined with each pixel, such as multiply, screen or "
                    "overlay; names are matched exactly.")},
    };
    return table;
}

void SettingsEffectColorBlender::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectColorBlender::IsEqualTo(const Settings& other) const
{
    // The reference form of dynamic_cast throws std::bad_cast when other is an unrelated settings
    // type, so a false result means different values, never a different type.
    return dynamic_cast<const SettingsEffectColorBlender&>(other) == *this;
}

bool SettingsEffectColorBlender::operator==(const SettingsEffectColorBlender& other) const
{
    // Empty settings are not treated as alike: two blenders with intensity 0 but modes Multiply
    // and Screen are unequal, although IsEmpty is true for both.
    return m_x == other.m_x && m_y == other.m_y && m_intensity == other.m_intensity &&
           m_blendMode == other.m_blendMode;
}

std::ostream& operator<<(std::ostream& out, SettingsEffectColorBlender::BlendMode mode)
{
    // Aliases do not survive a round trip: src-over is read as Normal, and the first entry for
    // that mode prints normal.
    return PrintName<EffectException>(out, mode, kBlendModeNames, "Unknown blend mode",
                                      BOOST_CURRENT_LOCATION);
}

} // namespace Korvel::Proc
