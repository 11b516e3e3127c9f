/*
 * Registers the negation settings and compares them through the base class.
 */
#include <Proc/Settings/SettingsEffectNegateVideo.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectNegateVideo::CLASS_ID = "EFFECT_NEGATE_VIDEO";
KORVEL_REGISTER_SETTINGS(SettingsEffectNegateVideo, NodeFamily::ColorSelection, "Negate video",
                         "Negates the picture according to a single value, 0 meaning no negation.")

bool SettingsEffectNegateVideo::IsEqualTo(const Settings& other) const
{
    // The cast is to a reference, so settings of another class throw std::bad_cast instead of
    // comparing unequal.
    return dynamic_cast<const SettingsEffectNegateVideo&>(other) == *this;
}

} // namespace Korvel::Proc
