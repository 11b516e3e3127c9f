#include <Proc/Settings/SettingsTransitionThroughColor.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionThroughColor::CLASS_ID = "TransitionThroughColor";
KORVEL_REGISTER_SETTINGS(
    SettingsTransitionThroughColor, NodeFamily::ShapedTransitions, "Through a colour",
    "The outgoing clip fades into a solid key colour, which then fades into the incoming clip.")

const OptionTable<SettingsTransitionThroughColor::Reading, SettingsTransitionThroughColor>&
SettingsTransitionThroughColor::Options()
{
    using R = Reading;
    using S = SettingsTransitionThroughColor;
    using T = OptionTable<R, S>;
    // The four components form one group: the colour changes only when all are given.
    static const T table{
        {"r", T::Custom<float>([](R& r, std::string_view v) { r.r = v; }, &S::m_r)
                  .Group(1)
                  .About("Red",
                         "Red component of the key colour; the colour changes only when all four "
                         "components are given.",
                         Unit::Fraction)},
        {"g", T::Custom<float>([](R& r, std::string_view v) { r.g = v; }, &S::m_g)
                  .Group(1)
                  .About("Green",
                         "Green component of the key colour; the colour changes only when all four "
                         "components are given.",
                         Unit::Fraction)},
        {"b", T::Custom<float>([](R& r, std::string_view v) { r.b = v; }, &S::m_b)
                  .Group(1)
                  .About("Blue",
                         "Blue component of the key colour; the colour changes only when all four "
                         "components are given.",
                         Unit::Fraction)},
        {"a", T::Custom<float>([](R& r, std::string_view v) { r.a = v; }, &S::m_a)
                  .Group(1)
                  .About("Alpha",
                         "Alpha component of the key colour; the colour changes only when all four "
                         "components are given.",
                         Unit::Fraction)},
    };
    return table;
}

void SettingsTransitionThroughColor::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Reading reading{*this, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    Options().Deserialize(reading, options);
    // The colour changes only when all four components are given; none is converted before.
    if (!reading.r || !reading.g || !reading.b || !reading.a)
        return;
    const float r = ParseValue<float>(*reading.r);
    const float g = ParseValue<float>(*reading.g);
    const float b = ParseValue<float>(*reading.b);
    const float a = ParseValue<float>(*reading.a);
    SetColorRGB(r, g, b, a);
}

void SettingsTransitionThroughColor::SetColorRGB(float r, float g, float b, float a)
{
    m_r = r;
    m_g = g;
    m_b = b;
    m_a = a;
}

} // namespace Korvel::Proc
