/*
 * Reads the look of a marker from an option string and tells whether there is a tracked object to
 * mark. The two are independent: the string gives the marker's shape and sizes, while the tracking
 * result arrives through SetBBoxStream.
 */
#include <Proc/Settings/SettingsEffectAim.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectAim::CLASS_ID = "EffectAim";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectAim, NodeFamily::Motion, "Aim marker",
    "Marks a tracked object with a cross or a circle placed at the regions of a tracking result.")

const OptionTable<SettingsEffectAim>& SettingsEffectAim::Options()
{
    using S = SettingsEffectAim;
    // The tracking result has no key: it comes from the analyzer.
    static const OptionTable<S> table{
        {"type", Code<SettingsException>(&S::m_type, 2, "Invalid type value")
                     .Choices({{S::Cross, "cross"}, {S::Circle, "circle"}})
                     .About("Marker type",
                            "Kind of marker drawn over the tracked object: a cross or a circle.")},
        {"thickness",
         Store(&S::m_thickness)
             .About("Line thickness",
                    "Thickness of the lines the marker is drawn with, stored without a check.")},
        {"crossLen",
         Store(&S::m_crossLen)
             .About("Cross length", "Length of the cross marker, stored without a check.")},
        {"radius",
         Store(&S::m_radius)
             .About("Circle radius", "Radius of the circle marker, stored without a check.")},
    };
    return table;
}

// Leaves the tracking result as it was, so an object filled from a string alone stays empty until
// SetBBoxStream gives it a result with entries.
void SettingsEffectAim::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectAim::IsEmpty() const
{
    // The null test has to come first, as GetResult is called through the pointer. The answer is
    // worked out afresh on each call and depends on the tracking alone: a circle of radius 0
    // doesn't make the effect empty.
    return m_bboxStream == nullptr || m_bboxStream->GetResult().empty();
}

} // namespace Korvel::Proc
