#include <Proc/Settings/SettingsTransitionThroughColor.h>

#include <Proc/Settings/Registry.h>

namespace Korvel::Proc
{

const std::string SettingsTransitionThroughColor::CLASS_ID = "TransitionThroughColor";
KORVEL_REGISTER_SETTINGS(SettingsTransitionThroughColor)

const OptionTable<SettingsTransitionThroughColor::Reading>&
SettingsTransitionThroughColor::Options()
{
    using R = Reading;
    static const OptionTable<R> table{
        {"r", [](R& r, std::string_view v) { r.r = v; }},
        {"g", [](R& r, std::string_view v) { r.g = v; }},
        {"b", [](R& r, std::string_view v) { r.b = v; }},
        {"a", [](R& r, std::string_view v) { r.a = v; }},
    };
    return table;
}

void SettingsTransitionThroughColor::Deserialize(const std::string& options)
{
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
