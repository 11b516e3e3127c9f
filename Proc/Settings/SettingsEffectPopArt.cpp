#include <Proc/Settings/SettingsEffectPopArt.h>

#include <Proc/Settings/Registration.h>

#include <limits>
#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectPopArt::CLASS_ID = "EffectPopArt";
KORVEL_REGISTER_SETTINGS(SettingsEffectPopArt, NodeFamily::ColorSelection, "Pop art",
                         "Tiles the picture into a grid of copies reduced to few color levels and "
                         "recolored by saturation, hue, offset and scale.")

const OptionTable<SettingsEffectPopArt>& SettingsEffectPopArt::Options()
{
    using S = SettingsEffectPopArt;
    static const OptionTable<S> table{
        {"saturation", Store(&S::m_saturation)
                           .About("Saturation", "Saturation of the colors the tiles are given, "
                                                "handed to the pop art node as it is.")},
        {"hue",
         Store(&S::m_hue).About(
             "Hue", "Hue of the colors the tiles are given, handed to the pop art node as it is.")},
        {"offset", Store(&S::m_offset)
                       .About("Color offset", "Offset of the colors the tiles are given, handed "
                                              "to the pop art node as it is.")},
        {"scale",
         Store(&S::m_scale)
             .About(
                 "Color scale",
                 "Scale of the colors the tiles are given, handed to the pop art node as it is.")},
        {"levels", Store(&S::m_levels)
                       .About("Levels", "Number of color levels, scaled by the intensity; fewer "
                                        "than two after scaling give one level.")},
        {"nv", Store(&S::m_amountVertical)
                   .About("Tiles down",
                          "Number of tiles in the vertical direction of the pop art tiling.")},
        {"nh", Store(&S::m_amountHorizontal)
                   .About("Tiles across",
                          "Number of tiles in the horizontal direction of the pop art tiling.")},
        // Unlike the library's usual flags, on only for exactly 1 (2 is off).
        {"invert", Flag(&S::m_invert, 1, true)
                       .About("Invert", "Inverts the colors of the tiles; only the value 1 turns "
                                        "it on, any other value off.")}, // on only for exactly 1
        {"resize", Store(&S::m_resize)
                       .About("Resize", "Resize setting handed to the pop art node, which "
                                        "interprets it; stored unchecked.")},
        {"intensity", Store(&S::m_intensity)
                          .About("Intensity",
                                 "Strength of the effect, 1 by default; it also scales the number "
                                 "of color levels.",
                                 Unit::Fraction)},
    };
    return table;
}

void SettingsEffectPopArt::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectPopArt::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectPopArt&>(other) == *this;
}

void SettingsEffectPopArt::SetParams(int amount, int levels, double saturation, double hue,
                                     double offset, double scale)
{
    // The invert flag, resize value and intensity keep what they had, so GetLevels still scales
    // the new levels by the earlier intensity.
    m_amountVertical = amount;
    m_amountHorizontal = amount;
    m_levels = levels;
    m_saturation = saturation;
    m_hue = hue;
    m_offset = offset;
    m_scale = scale;
}

int SettingsEffectPopArt::GetLevels() const
{
    // For example, 5 levels at intensity 0.5 give 2.5 and so 2, while 3 levels give 1.5 and so 1.
    const float levels = static_cast<float>(m_levels) * m_intensity;
    // Below 2, and not-a-number, give 1; beyond the int range, its largest value.
    if (!(levels >= 2.f))
        return 1;
    // The bound is 2 to the power 31, the first float above the int range; converting it or
    // anything larger to int would be undefined.
    if (levels >= 2147483648.f)
        return std::numeric_limits<int>::max();
    return static_cast<int>(levels);
}

bool SettingsEffectPopArt::operator==(const SettingsEffectPopArt& other) const
{
    // The stored levels are compared, not the result of GetLevels: 5 and 4 levels at intensity 0.5
    // both yield 2, yet the objects differ.
    return m_saturation == other.m_saturation && m_hue == other.m_hue &&
           m_offset == other.m_offset && m_scale == other.m_scale && m_levels == other.m_levels &&
           m_amountVertical == other.m_amountVertical &&
           m_amountHorizontal == other.m_amountHorizontal && m_invert == other.m_invert &&
           m_intensity == other.m_intensity && m_resize == other.m_resize;
}

} // namespace Korvel::Proc
