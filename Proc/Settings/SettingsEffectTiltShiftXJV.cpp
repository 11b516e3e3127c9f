#include <Proc/Settings/SettingsEffectTiltShiftXJV.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectTiltShiftXJV::CLASS_ID = "$$EffectTiltShiftXJV$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectTiltShiftXJV)

namespace
{
using S = SettingsEffectTiltShiftXJV;
using Text = std::optional<std::string_view>;

// The line of three coefficient texts when all are given, converted before it is stored.
void ReadLine(S::Line& line, const Text& a, const Text& b, const Text& c)
{
    if (!a || !b || !c)
        return;
    const S::Line read{ParseValue<double>(*a), ParseValue<double>(*b), ParseValue<double>(*c)};
    line = read;
}
} // namespace

const OptionTable<SettingsEffectTiltShiftXJV::Reading, SettingsEffectTiltShiftXJV>&
SettingsEffectTiltShiftXJV::Options()
{
    using R = Reading;
    using T = OptionTable<R, S>;
    const auto later = [](Text R::*text, auto get)
    { return T::Custom<double>([text](R& r, std::string_view v) { r.*text = v; }, get); };
    // Each line's coefficients take effect only together.
    static const T table{
        {"ua", later(&R::ua, [](const S& s) { return s.m_upper.a; }).Group(1)},
        {"ub", later(&R::ub, [](const S& s) { return s.m_upper.b; }).Group(1)},
        {"uc", later(&R::uc, [](const S& s) { return s.m_upper.c; }).Group(1)},
        {"la", later(&R::la, [](const S& s) { return s.m_lower.a; }).Group(2)},
        {"lb", later(&R::lb, [](const S& s) { return s.m_lower.b; }).Group(2)},
        {"lc", later(&R::lc, [](const S& s) { return s.m_lower.c; }).Group(2)},
        {"smoothness", later(&R::smoothness, &S::m_smoothness)},
        {"blurness", later(&R::blurness, &S::m_blurness)},
    };
    return table;
}

void SettingsEffectTiltShiftXJV::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    if (options.empty())
        return;
    Reading r{*this,        std::nullopt, std::nullopt, std::nullopt, std::nullopt,
              std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    Options().Deserialize(r, options);
    ReadLine(m_upper, r.ua, r.ub, r.uc);
    ReadLine(m_lower, r.la, r.lb, r.lc);
    if (r.smoothness)
        m_smoothness = ParseValue<double>(*r.smoothness);
    if (r.blurness)
        m_blurness = ParseValue<double>(*r.blurness);
}

} // namespace Korvel::Proc
