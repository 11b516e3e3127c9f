#include <Proc/Settings/SettingsEffectPopArt.h>

#include <Proc/Settings/Registration.h>

#include <limits>
#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectPopArt::CLASS_ID = "EffectPopArt";
KORVEL_REGISTER_SETTINGS(SettingsEffectPopArt)

const OptionTable<SettingsEffectPopArt>& SettingsEffectPopArt::Options()
{
    using S = SettingsEffectPopArt;
    static const OptionTable<S> table{
        {"saturation", Store(&S::m_saturation)},
        {"hue", Store(&S::m_hue)},
        {"offset", Store(&S::m_offset)},
        {"scale", Store(&S::m_scale)},
        {"levels", Store(&S::m_levels)},
        {"nv", Store(&S::m_amountVertical)},
        {"nh", Store(&S::m_amountHorizontal)},
        // Unlike the library's usual flags, on only for exactly 1 (2 is off).
        {"invert", Flag(&S::m_invert, 1, true)}, // on only for exactly 1
        {"resize", Store(&S::m_resize)},
        {"intensity", Store(&S::m_intensity)},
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
    const float levels = static_cast<float>(m_levels) * m_intensity;
    // Below 2, and not-a-number, give 1; beyond the int range, its largest value.
    if (!(levels >= 2.f))
        return 1;
    if (levels >= 2147483648.f)
        return std::numeric_limits<int>::max();
    return static_cast<int>(levels);
}

bool SettingsEffectPopArt::operator==(const SettingsEffectPopArt& other) const
{
    return m_saturation == other.m_saturation && m_hue == other.m_hue &&
           m_offset == other.m_offset && m_scale == other.m_scale && m_levels == other.m_levels &&
           m_amountVertical == other.m_amountVertical &&
           m_amountHorizontal == other.m_amountHorizontal && m_invert == other.m_invert &&
           m_intensity == other.m_intensity && m_resize == other.m_resize;
}

} // namespace Korvel::Proc
