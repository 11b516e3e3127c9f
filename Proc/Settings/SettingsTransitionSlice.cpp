#include <Proc/Settings/SettingsTransitionSlice.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <type_traits>

namespace Korvel::Proc
{

const std::string SettingsTransitionSlice::CLASS_ID = "TransitionSlice";
KORVEL_REGISTER_SETTINGS(SettingsTransitionSlice, NodeFamily::MotionBlurTransitions, "Slice",
                         "Splits the frame into slices that each play a base transition in turn, "
                         "smeared by motion blur.")

const OptionTable<SettingsTransitionSlice>& SettingsTransitionSlice::Options()
{
    using S = SettingsTransitionSlice;
    // A layout code read as unsigned long; one above `largest` throws `what` followed by
    // `largest`. A negative text reads as a huge code and is rejected the same way.
    const auto upTo = [](auto field, unsigned long largest, const char* what)
    {
        return Checked<SettingsException, unsigned long>(field, Range<unsigned long>{0, largest},
                                                         what + std::to_string(largest));
    };
    // Codes whose meaning is the renderer's, named by their number: "layout 0", "layout 1", ...
    const auto numbered = [](const char* word, int count)
    {
        std::vector<EnumValue> names;
        for (int code = 0; code < count; ++code)
            names.push_back({code, std::string(word) + " " + std::to_string(code)});
        return names;
    };
    static const OptionTable<S> table{
        {"max_blur", Set(&S::SetMaxBlurScale, &S::GetMaxBlurScale)
                         .Rejects(MAX_BLUR_SCALE_RANGE)
                         .About("Maximum blur",
                                "Strongest motion blur a slice reaches, as a share from 0 to 1.",
                                Unit::Fraction)},
        {"blur_power",
         Set(&S::SetBlurBoostPower, &S::GetBlurBoostPower)
             .Rejects(BLUR_BOOST_POWER_RANGE)
             .About("Blur boost power",
                    "Power that shapes how the blur grows over the transition; 0 or more.")},
        {"motion_power",
         Set(&S::SetMotionBoostPower, &S::GetMotionBoostPower)
             .Rejects(MOTION_BOOST_POWER_RANGE)
             .About("Motion boost power",
                    "Power that shapes how the motion grows over the transition; 0 or more.")},
        // Read as unsigned long, then narrowed to int: "-1" comes back as -1 and is rejected.
        {"slices_count",
         Set<unsigned long>(&S::SetSlicesCount, &S::GetSlicesCount)
             .Rejects(SLICES_COUNT_RANGE)
             .About("Slices", "Number of slices the frame is cut into; at least 2.")},
        {"percent_of_slices_times_shift",
         Set(&S::SetPercentOfSlicesTimeShift, &S::GetPercentOfSlicesTimeShift)
             .Rejects(TIME_SHIFT_RANGE)
             .About("Slice time shift",
                    "How far apart in time the slices run their base transition, as a share from 0 "
                    "to 1.",
                    Unit::Fraction)},
        {"slices_type",
         upTo(&S::m_slicesType, 10, "Slices type must be less then: ")
             .Choices(numbered("layout", 11))
             .Unlisted(Unlisted::Rejected)
             .About("Slice layout", "Which of the eleven layouts cuts the frame into slices; the "
                                    "renderer gives each its shape.")},
        {"slices_numbering_rule",
         upTo(&S::m_slicesNumberingRule, 1, "Slices numbering rule must be less then: ")
             .Choices({{0, "ascending"}, {1, "descending"}})
             .Unlisted(Unlisted::Rejected)
             .About("Slice order", "Whether the slices are numbered, and so take their turns, in "
                                   "ascending or descending order.")},
        {"slices_direction_rule",
         upTo(&S::m_slicesDirectionRule, 3, "Slices direction rule must be less then: ")
             .Choices(numbered("rule", 4))
             .Unlisted(Unlisted::Rejected)
             .About("Slice direction rule", "Which of four rules sets the direction of each slice; "
                                            "the renderer gives each its meaning.")},
        {"base_transition_type",
         upTo(&S::m_baseTransitionType, 1, "Base transition type must be less then: ")
             .Choices(numbered("type", 2))
             .Unlisted(Unlisted::Rejected)
             .About("Base transition", "Which of the two base transitions every slice runs; the "
                                       "renderer gives each its look.")},
    };
    return table;
}

void SettingsTransitionSlice::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void SettingsTransitionSlice::SetMaxBlurScale(double maxBlurScale)
{
    // The check stands before the assignment, so a refused scale such as 1.5 leaves the previous
    // one in place.
    KORVEL_REQUIRE_IN(maxBlurScale, MAX_BLUR_SCALE_RANGE, SettingsException,
                      "Blur scale must be in [0.0, 1.0] range");
    m_maxBlurScale = maxBlurScale;
}

void SettingsTransitionSlice::SetMotionBoostPower(double motionBoostPower)
{
    // 0 is accepted and there is no upper limit.
    KORVEL_REQUIRE_IN(motionBoostPower, MOTION_BOOST_POWER_RANGE, SettingsException,
                      "Motion power must be greater or equal then 0.");
    m_motionBoostPower = motionBoostPower;
}

void SettingsTransitionSlice::SetBlurBoostPower(double blurBoostPower)
{
    // Has the same open-ended range as the motion power, but through its own constant, so the two
    // can change separately.
    KORVEL_REQUIRE_IN(blurBoostPower, BLUR_BOOST_POWER_RANGE, SettingsException,
                      "Blur power must be greater or equal then 0.");
    m_blurBoostPower = blurBoostPower;
}

void SettingsTransitionSlice::SetPercentOfSlicesTimeShift(double percentOfSlicesTimeShift)
{
    // Both ends count as valid: 0 and 1.0 are stored, 1.2 is refused.
    KORVEL_REQUIRE_IN(
        percentOfSlicesTimeShift, TIME_SHIFT_RANGE, SettingsException,
        "\"percent_of_slices_times_shift\" must be greater or equal then 0 and less or equal 1.0");
    m_percentOfSlicesTimeShift = percentOfSlicesTimeShift;
}

void SettingsTransitionSlice::SetSlicesCount(int slicesCount)
{
    // A count of 1 is refused, and 2 is the smallest that gets stored.
    KORVEL_REQUIRE_IN(slicesCount, SLICES_COUNT_RANGE, SettingsException,
                      "Slices count must be greater or equal then 2.");
    m_slicesCount = slicesCount;
}

} // namespace Korvel::Proc
