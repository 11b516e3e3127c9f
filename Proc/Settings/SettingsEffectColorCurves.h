#pragma once

#include <Proc/Settings/CurvePoints.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Korvel::Proc
{

// Color curves: up to four tone curves, one for all channels together and one each for red,
// green and blue. A curve is never changed once made: setting one replaces it, so copies of the
// settings and callers share the curve objects. Nothing here throws except the number
// conversions of Deserialize.
class KORVEL_SETTINGS_EXPORT SettingsEffectColorCurves : public Settings
{
public:
    enum CurveType : int32_t
    {
        Rgb = 0,
        Red = 1,
        Green = 2,
        Blue = 3,
    };
    using Curves = std::unordered_map<CurveType, std::shared_ptr<Curve::CurvePoints>>;

    // The texts of one curve key and one domain key per type, kept until the types are applied.
    struct Reading
    {
        SettingsEffectColorCurves& target;
        std::array<std::optional<std::string_view>, 4> curve;
        std::array<std::optional<std::string_view>, 4> domain;
    };

    static const std::string CLASS_ID;
    static const std::string s_rgbCurve;
    static const std::string s_redCurve;
    static const std::string s_greenCurve;
    static const std::string s_blueCurve;
    static const std::string s_rgbDomain;
    static const std::string s_redDomain;
    static const std::string s_greenDomain;
    static const std::string s_blueDomain;
    static const std::vector<std::string> s_params; // the four curve keys, then the four domains

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectColorCurves(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override { return m_curves.empty(); }
    // For each type, Rgb to Blue, whose curve key is given: its domain (0 .. 1 unless the domain
    // key holds exactly two numbers) and its values replace the type's curve, or remove it when
    // there are fewer than two values. Types not named keep their curves.
    void Deserialize(const std::string& options) override;
    static const OptionTable<Reading, SettingsEffectColorCurves>& Options();

    // Fewer than two values remove the type's curve; otherwise a new curve replaces it.
    void SetCurve(CurveType type, const Curve::CurvePoints::Domain& domain,
                  const std::vector<float>& points);
    void RemoveCurve(CurveType type) { m_curves.erase(type); }

    // The stored curve, shared; empty when the type has none.
    std::shared_ptr<Curve::CurvePoints> GetCurve(CurveType type) const;
    Curves GetCurves() const { return m_curves; }

    // The same types, with curves equal type by type, whatever order they were set in.
    bool operator==(const SettingsEffectColorCurves& other) const;
    bool operator!=(const SettingsEffectColorCurves& other) const { return !(*this == other); }

    // Comma-separated floats, without enclosing quotes.
    static std::vector<float> DeserializeFloats(const std::string& text);
    // The two numbers under `key`, as read; (0, 1) when the key is absent or holds another count.
    static Curve::CurvePoints::Domain
    DeserializeDomain(const std::map<std::string, std::string>& options, const std::string& key);

private:
    static Curve::CurvePoints::Domain DomainFromText(std::string_view text);
    std::optional<std::vector<float>> PointsOf(CurveType type) const;
    std::optional<std::vector<float>> DomainOf(CurveType type) const;

    Curves m_curves;
};

} // namespace Korvel::Proc
