#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Edge finding: an operator type, a blend with the picture and a sensibility, stored unchecked
// (an option string may give any type code). Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectFindEdges : public Settings
{
public:
    enum Type : int32_t
    {
        Sobel = 0,
        Laplacian = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectFindEdges(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectFindEdges>& Options();

    void SetParams(Type type, double blend, double sensibility);

    Type GetType() const { return m_type; }
    double GetBlend() const { return m_blend; }
    double GetSensibility() const { return m_sensibility; }

private:
    Type m_type = Sobel;
    double m_blend = 0.0;
    double m_sensibility = 0.0;
};

} // namespace Korvel::Proc
