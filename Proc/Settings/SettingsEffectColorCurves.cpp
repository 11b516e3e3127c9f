/*
 * Turns curve and domain texts into shared tone curves, and back into numbers. Deserialize works
 * in two stages: the table from Options() only collects the texts in a Reading, then each type's
 * domain and points are parsed and passed to SetCurve. SetCurve is the only method that adds to
 * m_curves, and it stores no null pointers, which the other methods count on when they follow a
 * stored pointer. A type without a curve has no entry, so emptiness and equality can be judged
 * from the entries.
 */
#include <Proc/Settings/SettingsEffectColorCurves.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectColorCurves::CLASS_ID = "EffectColorCurves";
KORVEL_REGISTER_SETTINGS(SettingsEffectColorCurves, NodeFamily::ColorCurves, "Color curves",
                         "Maps the picture's levels through up to four tone curves: a shared "
                         "curve for red, green and blue, and a separate curve per channel.")

const std::string SettingsEffectColorCurves::s_rgbCurve = "rgb-curve";
const std::string SettingsEffectColorCurves::s_redCurve = "red-curve";
const std::string SettingsEffectColorCurves::s_greenCurve = "green-curve";
const std::string SettingsEffectColorCurves::s_blueCurve = "blue-curve";
const std::string SettingsEffectColorCurves::s_rgbDomain = "rgb-domain";
const std::string SettingsEffectColorCurves::s_redDomain = "red-domain";
const std::string SettingsEffectColorCurves::s_greenDomain = "green-domain";
const std::string SettingsEffectColorCurves::s_blueDomain = "blue-domain";
const std::vector<std::string> SettingsEffectColorCurves::s_params{
    s_rgbCurve,  s_redCurve,  s_greenCurve,  s_blueCurve,
    s_rgbDomain, s_redDomain, s_greenDomain, s_blueDomain};

namespace
{
// Shared by Deserialize and DeserializeDomain, so both fall back to the same range.
constexpr Curve::CurvePoints::Domain kFullDomain{0.f, 1.f};
} // namespace

const OptionTable<SettingsEffectColorCurves::Reading, SettingsEffectColorCurves>&
SettingsEffectColorCurves::Options()
{
    using R = Reading;
    using S = SettingsEffectColorCurves;
    using T = OptionTable<R, S>;
    using List = std::vector<float>;
    // A type's domain and curve form one group: the domain counts only with its curve. The
    // texts are kept here and applied type by type once the string is read.
    const auto domain = [](CurveType type, const char* label, const char* meaning)
    {
        // The setter keeps a view of the text and converts nothing, so the viewed text must last
        // until Deserialize has applied it. The type doubles as the array index, Rgb 0 to Blue 3,
        // and type + 1 puts a domain and its curve in the same group, 1 to 4. It is captured by
        // value because the stored functions outlive this call.
        return T::Custom<List>([type](R& r, std::string_view v) { r.domain[type] = v; },
                               [type](const S& s) { return s.DomainOf(type); })
            .Clamps(Curve::CurvePoints::DOMAIN_RANGE)
            .Group(type + 1)
            .About(label, meaning, Unit::Fraction);
    };
    const auto curve = [](CurveType type, const char* label, const char* meaning)
    {
        // The getter gives nullopt for a type without a curve, which keeps an absent curve
        // distinct from an empty list of values.
        return T::Custom<List>([type](R& r, std::string_view v) { r.curve[type] = v; },
                               [type](const S& s) { return s.PointsOf(type); })
            .Group(type + 1)
            .About(label, meaning);
    };
    static const T table{
        {s_rgbDomain, domain(Rgb, "All-channel curve domain",
                             "Lowest and highest input level the all-channel curve acts on; "
                             "read only with that curve, other than two numbers give 0 to 1.")},
        {s_rgbCurve, curve(Rgb, "All-channel curve",
                           "Values of the curve applied to red, green and blue together; fewer "
                           "than two values remove the curve.")},
        {s_redDomain, domain(Red, "Red curve domain",
                             "Lowest and highest input level the red curve acts on; read only "
                             "with that curve, other than two numbers give 0 to 1.")},
        {s_redCurve, curve(Red, "Red curve",
                           "Values of the curve applied to the red channel; fewer than two "
                           "values remove the curve.")},
        {s_greenDomain, domain(Green, "Green curve domain",
                               "Lowest and highest input level the green curve acts on; read "
                               "only with that curve, other than two numbers give 0 to 1.")},
        {s_greenCurve, curve(Green, "Green curve",
                             "Values of the curve applied to the green channel; fewer than two "
                             "values remove the curve.")},
        {s_blueDomain, domain(Blue, "Blue curve domain",
                              "Lowest and highest input level the blue curve acts on; read only "
                              "with that curve, other than two numbers give 0 to 1.")},
        {s_blueCurve, curve(Blue, "Blue curve",
                            "Values of the curve applied to the blue channel; fewer than two "
                            "values remove the curve.")},
    };
    return table;
}

void SettingsEffectColorCurves::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // Both arrays start with empty slots, so no text from an earlier call can be applied again.
    Reading reading{*this, {}, {}};
    Options().Deserialize(reading, options);
    // Applying after the whole string is read makes the order of the keys irrelevant: a red-domain
    // written after red-curve still counts. Types are finished one at a time, so if a number
    // conversion throws at green, new rgb and red curves are already in place.
    for (const CurveType type : {Rgb, Red, Green, Blue})
    {
        // Tests whether the key was given, not what it holds: red-curve with the single value 0.5
        // goes on to SetCurve, which removes the red curve.
        if (!reading.curve[type])
            continue;
        const auto range =
            reading.domain[type] ? DomainFromText(*reading.domain[type]) : kFullDomain;
        SetCurve(type, range, ParseFloatList(*reading.curve[type]));
    }
}

bool SettingsEffectColorCurves::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectColorCurves&>(other) == *this;
}

void SettingsEffectColorCurves::SetCurve(CurveType type, const Curve::CurvePoints::Domain& domain,
                                         const std::vector<float>& points)
{
    if (points.size() < 2)
    {
        RemoveCurve(type);
        return;
    }
    // A new object is made rather than the old one altered, because clones and callers may hold
    // the same pointer. The right side is evaluated before m_curves[type] adds an entry, so a
    // failed construction leaves no null pointer in the map.
    m_curves[type] = std::make_shared<Curve::CurvePoints>(domain, points);
}

std::shared_ptr<Curve::CurvePoints> SettingsEffectColorCurves::GetCurve(CurveType type) const
{
    const auto found = m_curves.find(type);
    return found == m_curves.end() ? nullptr : found->second;
}

bool SettingsEffectColorCurves::operator==(const SettingsEffectColorCurves& other) const
{
    // The loop below looks only at this object's types; without the size check, a curve set only
    // in other would go unnoticed.
    if (m_curves.size() != other.m_curves.size())
        return false;
    for (const auto& [type, curve] : m_curves)
    {
        const auto found = other.m_curves.find(type);
        // Compares the curves themselves, not the pointers, so curves built separately can still
        // be equal.
        if (found == other.m_curves.end() || !(*curve == *found->second))
            return false;
    }
    return true;
}

std::vector<float> SettingsEffectColorCurves::DeserializeFloats(const std::string& text)
{
    return ParseFloatList(text);
}

Curve::CurvePoints::Domain
SettingsEffectColorCurves::DeserializeDomain(const std::map<std::string, std::string>& options,
                                             const std::string& key)
{
    const auto found = options.find(key);
    return found == options.end() ? kFullDomain : DomainFromText(found->second);
}

Curve::CurvePoints::Domain SettingsEffectColorCurves::DomainFromText(std::string_view text)
{
    const std::vector<float> values = ParseFloatList(text);
    // For example, 0.1,0.9 gives that pair, while 0.5 alone or 0,0.5,1 gives 0 to 1.
    return values.size() == 2 ? Curve::CurvePoints::Domain(values[0], values[1]) : kFullDomain;
}

std::optional<std::vector<float>> SettingsEffectColorCurves::PointsOf(CurveType type) const
{
    const auto found = m_curves.find(type);
    if (found == m_curves.end())
        return std::nullopt;
    return found->second->GetPoints();
}

std::optional<std::vector<float>> SettingsEffectColorCurves::DomainOf(CurveType type) const
{
    const auto found = m_curves.find(type);
    if (found == m_curves.end())
        return std::nullopt;
    // Low comes first, matching the order in which DomainFromText reads the two numbers.
    const auto& [low, high] = found->second->GetDomain();
    return std::vector<float>{low, high};
}

} // namespace Korvel::Proc
