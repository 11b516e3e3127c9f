/*
 * Reads two boundary lines and two blur parameters from an option string in two stages. The
 * Options table first collects the raw text of each key into a Reading, without converting
 * anything. Deserialize then converts the texts and stores them in the settings, which lets it
 * treat the three coefficients of a line as one unit.
 */
#include <Proc/Settings/SettingsEffectTiltShiftXJV.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectTiltShiftXJV::CLASS_ID = "$$EffectTiltShiftXJV$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectTiltShiftXJV, NodeFamily::Lens, "Tilt-shift",
                         "Blurs the picture outside a band bounded by an upper and a lower line, "
                         "with a smoothness and a blurness.")

namespace
{
using S = SettingsEffectTiltShiftXJV;
using Text = std::optional<std::string_view>;

// The line of three coefficient texts when all are given, converted before it is stored.
void ReadLine(S::Line& line, const Text& a, const Text& b, const Text& c)
{
    // With ua and ub given but no uc, the upper line keeps all its old coefficients rather than
    // mixing old and new ones.
    if (!a || !b || !c)
        return;
    // Converting into a temporary first means that a conversion that throws leaves the line
    // untouched.
    const S::Line read{ParseValue<double>(*a), ParseValue<double>(*b), ParseValue<double>(*c)};
    line = read;
}
} // namespace

const OptionTable<SettingsEffectTiltShiftXJV::Reading, SettingsEffectTiltShiftXJV>&
SettingsEffectTiltShiftXJV::Options()
{
    using R = Reading;
    using T = OptionTable<R, S>;
    // Builds a table entry whose reader only notes the text in a Reading, while get fetches the
    // current value from the settings themselves. The member pointer is captured by value because
    // the entry lives on in the static table after this call.
    const auto later = [](Text R::*text, auto get)
    { return T::Custom<double>([text](R& r, std::string_view v) { r.*text = v; }, get); };
    // Each line's coefficients take effect only together.
    static const T table{
        {"ua", later(&R::ua, [](const S& s) { return s.m_upper.a; })
                   .Group(1)
                   .About("Upper line coefficient a",
                          "First coefficient of the upper line; the line changes "
                          "only when all three of its coefficients are given.")},
        {"ub", later(&R::ub, [](const S& s) { return s.m_upper.b; })
                   .Group(1)
                   .About("Upper line coefficient b",
                          "Second coefficient of the upper line; the line changes "
                          "only when all three of its coefficients are given.")},
        {"uc", later(&R::uc, [](const S& s) { return s.m_upper.c; })
                   .Group(1)
                   .About("Upper line coefficient c",
                          "Third coefficient of the upper line; the line changes "
                          "only when all three of its coefficients are given.")},
        {"la", later(&R::la, [](const S& s) { return s.m_lower.a; })
                   .Group(2)
                   .About("Lower line coefficient a",
                          "First coefficient of the lower line; the line changes "
                          "only when all three of its coefficients are given.")},
        {"lb", later(&R::lb, [](const S& s) { return s.m_lower.b; })
                   .Group(2)
                   .About("Lower line coefficient b",
                          "Second coefficient of the lower line; the line changes "
                          "only when all three of its coefficients are given.")},
        {"lc", later(&R::lc, [](const S& s) { return s.m_lower.c; })
                   .Group(2)
                   .About("Lower line coefficient c",
                          "Third coefficient of the lower line; the line changes "
                          "only when all three of its coefficients are given.")},
        {"smoothness",
         later(&R::smoothness, &S::m_smoothness)
             .About("Smoothness", "How soft the passage between the sharp band and the blurred "
                                  "area is, as the processing node interprets it.")},
        {"blurness",
         later(&R::blurness, &S::m_blurness)
             .About("Blur strength", "How strongly the picture outside the band between the two "
                                     "lines is blurred, as the processing node interprets it.")},
    };
    return table;
}

void SettingsEffectTiltShiftXJV::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // An empty string changes nothing.
    if (options.empty())
        return;
    // The initialisers follow the member order of Reading: the target, then one empty optional per
    // key. A new key needs a member there, a table entry and a step below.
    Reading r{*this,        std::nullopt, std::nullopt, std::nullopt, std::nullopt,
              std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    // Reading keeps views, not copies, so the texts they refer to must stay alive until the last
    // conversion below.
    Options().Deserialize(r, options);
    // The steps run in order and each stores its result at once, so if a later conversion throws,
    // the earlier results remain.
    ReadLine(m_upper, r.ua, r.ub, r.uc);
    ReadLine(m_lower, r.la, r.lb, r.lc);
    // Unlike the line coefficients, these two parameters are independent, and an absent key keeps
    // the old value.
    if (r.smoothness)
        m_smoothness = ParseValue<double>(*r.smoothness);
    if (r.blurness)
        m_blurness = ParseValue<double>(*r.blurness);
}

} // namespace Korvel::Proc
