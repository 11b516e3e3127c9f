/*
 * Ties the whoosh settings to their text form and to comparison. Options() describes the two keys,
 * Deserialize hands that table the object and the string, and IsEqualTo casts the other object
 * before operator== compares the fields.
 */
#include <Proc/Settings/SettingsTransitionWhoosh.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionWhoosh::CLASS_ID = "TransitionWhoosh";
KORVEL_REGISTER_SETTINGS(
    SettingsTransitionWhoosh, NodeFamily::MotionBlurTransitions, "Whoosh",
    "The picture rushes out of the frame into the next clip, smeared by motion blur.")

const OptionTable<SettingsTransitionWhoosh>& SettingsTransitionWhoosh::Options()
{
    using S = SettingsTransitionWhoosh;
    // Built on the first call and shared by later ones.
    static const OptionTable<S> table{
        {"max_motion_blur",
         Store(&S::m_maxMotionBlurScale)
             .About("Maximum motion blur",
                    "Strongest motion blur reached as the picture rushes out, stored as given.")},
        // Any integer, unchecked.
        {"direction", Store(&S::m_direction)
                          .Choices({{0, "forward"}, {1, "backward"}})
                          .About("Direction", "Whether the picture rushes forward or backward; any "
                                              "other code is kept as written.")},
    };
    return table;
}

void SettingsTransitionWhoosh::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsTransitionWhoosh::IsEqualTo(const Settings& other) const
{
    // The argument must be a SettingsTransitionWhoosh: a cast to a reference cannot yield null, so
    // another class raises std::bad_cast instead of comparing unequal.
    return dynamic_cast<const SettingsTransitionWhoosh&>(other) == *this;
}

bool SettingsTransitionWhoosh::operator==(const SettingsTransitionWhoosh& other) const
{
    // A NaN blur scale makes an object unequal even to its own clone.
    return m_maxMotionBlurScale == other.m_maxMotionBlurScale && m_direction == other.m_direction;
}

} // namespace Korvel::Proc
