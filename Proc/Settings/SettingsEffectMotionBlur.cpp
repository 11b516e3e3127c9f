/*
 * Registers the motion blur settings and fills their one value, the scale, from an option string
 * through the table.
 */
#include <Proc/Settings/SettingsEffectMotionBlur.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectMotionBlur::CLASS_ID = "$$EffectMotionBlur$$";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectMotionBlur, NodeFamily::BlurSharpen, "Motion blur",
    "Smears the frame along one direction, as a fast movement of the camera would.")

const OptionTable<SettingsEffectMotionBlur>& SettingsEffectMotionBlur::Options()
{
    using S = SettingsEffectMotionBlur;
    // Built on the first call and shared by all objects, which works because the entry names a
    // member rather than the field of one object.
    static const OptionTable<S> table{
        {"scale", Store(&S::m_scale)
                      .About("Blur scale",
                             "How far the frame is smeared: larger values give a longer streak.")},
    };
    return table;
}

void SettingsEffectMotionBlur::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
