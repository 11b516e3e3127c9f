/*
 * Holds four double parameters and a float intensity, all 0 until set. Values arrive through
 * SetParams and SetIntensity or from an option string through Deserialize. The getters return what
 * was stored.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Twirl: four parameters the node interprets, and an intensity. Never empty; not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectTwirl : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The caller owns the copy and must delete it.
    Settings* Clone() const override { return new SettingsEffectTwirl(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectTwirl>& Options();

    // Replaces all four at once. They share one type, so swapped arguments compile unnoticed; the
    // order matches that of the option table.
    void SetParams(double rt0, double vr, double tt0, double vt)
    {
        m_rt0 = rt0;
        m_vr = vr;
        m_tt0 = tt0;
        m_vt = vt;
    }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    double GetRt0() const { return m_rt0; }
    double GetVr() const { return m_vr; }
    double GetTt0() const { return m_tt0; }
    double GetVt() const { return m_vt; }
    float GetIntensity() const { return m_intensity; }

private:
    double m_rt0 = 0.0;
    double m_vr = 0.0;
    double m_tt0 = 0.0;
    double m_vt = 0.0;
    float m_intensity = 0.f;
};

} // namespace Korvel::Proc
