#include <Proc/Settings/SettingsTransitionKenBurns.h>

#include <Proc/Settings/Registration.h>

#include <Proc/Settings/Throw.h>
#include <cmath>

namespace Korvel::Proc
{

const std::string SettingsTransitionKenBurns::CLASS_ID = "$$TransitionKenBurns$$";
KORVEL_REGISTER_SETTINGS(SettingsTransitionKenBurns, NodeFamily::ShapedTransitions, "Pan and zoom",
                         "Pans and zooms the picture toward a target quad set by a direction of "
                         "travel, with a fade and a zoom in percent.")

namespace
{
// The percent a fraction was set from.
int Percent(float fraction)
{
    // Rounds because a fraction such as 0.29 is not exact in float: the product may fall just
    // below 29, and a plain cast would then give 28.
    return static_cast<int>(std::lround(fraction * 100.f));
}
} // namespace

const OptionTable<SettingsTransitionKenBurns>& SettingsTransitionKenBurns::Options()
{
    using S = SettingsTransitionKenBurns;
    static const OptionTable<S> table{
        {"direction",
         Store(&S::m_direction)
             .Choices({{0, "still"},
                       {1, "plus x"},
                       {2, "minus x"},
                       {3, "plus y"},
                       {4, "minus y"},
                       {5, "plus x plus y"},
                       {6, "plus x minus y"},
                       {7, "minus x plus y"},
                       {8, "minus x minus y"}})
             .About("Direction of travel",
                    "Which way the target quad is shifted: not at all, along x or y, or "
                    "diagonally; another code is kept but the quad then cannot be computed.")},
        // Read as int, then taken as unsigned: a negative percent arrives huge and is rejected.
        {"fade",
         Set<int>(&S::SetFade, [](const S& s) { return Percent(s.m_fade); })
             .Rejects(FADE_RANGE)
             .About(
                 "Fade",
                 "Strength of the fade, given in percent from 0 to 100 and stored as a fraction.",
                 Unit::Percent)},
        {"zoom", Set<int>(&S::SetZoom, [](const S& s) { return Percent(s.m_zoom); })
                     .Rejects(ZOOM_RANGE)
                     .About("Zoom",
                            "How far the picture zooms, given in percent from 0 to 50 and stored "
                            "as a fraction.",
                            Unit::Percent)},
    };
    return table;
}

void SettingsTransitionKenBurns::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void SettingsTransitionKenBurns::SetFade(unsigned int percent)
{
    // The check comes before the store, so a rejected percent leaves the old fade in place.
    if (!FADE_RANGE.Contains(percent))
        KORVEL_THROW_LOGIC("Incorrect value passed");
    m_fade = static_cast<float>(percent) / 100.f;
}

void SettingsTransitionKenBurns::SetZoom(unsigned int percent)
{
    if (!ZOOM_RANGE.Contains(percent))
        KORVEL_THROW_LOGIC("Incorrect value passed");
    m_zoom = static_cast<float>(percent) / 100.f;
}

SettingsTransitionKenBurns::DirMat SettingsTransitionKenBurns::GetDirection() const
{
    float dx = 0.f;
    float dy = 0.f;
    switch (m_direction)
    {
    case Still:
        break;
    case PlusX:
        dx = 1.f;
        break;
    case MinusX:
        dx = -1.f;
        break;
    case PlusY:
        dy = 1.f;
        break;
    case MinusY:
        dy = -1.f;
        break;
    case PlusXPlusY:
        dx = 1.f, dy = 1.f;
        break;
    case PlusXMinusY:
        dx = 1.f, dy = -1.f;
        break;
    case MinusXPlusY:
        dx = -1.f, dy = 1.f;
        break;
    case MinusXMinusY:
        dx = -1.f, dy = -1.f;
        break;
    default:
        KORVEL_THROW_LOGIC("Incorrect value passed, use enumerated value");
    }
    // dx is added to each x and dy to each y, so the square keeps its size: PlusX gives (0, -1),
    // (2, -1), (2, 1), (0, 1).
    return {-1.f + dx, -1.f + dy, 1.f + dx, -1.f + dy, 1.f + dx, 1.f + dy, -1.f + dx, 1.f + dy};
}

} // namespace Korvel::Proc
