#include <Proc/Settings/SettingsEffectGIMPColorCorrection.h>

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectGIMPColorCorrection::CLASS_ID = "EffectGIMPColorCorrection";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectGIMPColorCorrection, NodeFamily::ChannelMixing, "Brightness and contrast",
    "Corrects the brightness and the contrast of the picture, each from -1 to 1, "
    "with 0 leaving it unchanged.")

const std::string SettingsEffectGIMPColorCorrection::s_brightness = "brightness";
const std::string SettingsEffectGIMPColorCorrection::s_contrast = "contrast";
// Copies the two key strings, so it has to stay below their definitions: statics of one source
// file are initialized in the order written.
const std::vector<std::string> SettingsEffectGIMPColorCorrection::s_params{s_brightness,
                                                                           s_contrast};

const OptionTable<SettingsEffectGIMPColorCorrection>& SettingsEffectGIMPColorCorrection::Options()
{
    using S = SettingsEffectGIMPColorCorrection;
    static const OptionTable<S> table{
        {s_brightness,
         Set(&S::SetBrightness, &S::GetBrightness)
             .Clamps(LEVEL_RANGE)
             .About("Brightness", "Lightens the picture above 0 and darkens it below, up to the "
                                  "full amount at 1 and -1.")},
        {s_contrast,
         Set(&S::SetContrast, &S::GetContrast)
             .Clamps(LEVEL_RANGE)
             .About("Contrast", "Raises the contrast of the picture above 0 and lowers it below, "
                                "up to the full amount at 1 and -1.")},
    };
    return table;
}

void SettingsEffectGIMPColorCorrection::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectGIMPColorCorrection::IsEqualTo(const Settings& other) const
{
    // An object of another class makes the reference cast throw std::bad_cast; the result is not
    // false.
    return dynamic_cast<const SettingsEffectGIMPColorCorrection&>(other) == *this;
}

bool SettingsEffectGIMPColorCorrection::operator==(
    const SettingsEffectGIMPColorCorrection& other) const
{
    // Tolerant, so an object can equal an empty one without being empty itself.
    return AlmostEqual(m_brightness, other.m_brightness) &&
           AlmostEqual(m_contrast, other.m_contrast);
}

} // namespace Korvel::Proc
