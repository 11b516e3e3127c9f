#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Old film artefacts: shake, vignetting, grain, scratches and the roller track. Nothing is
// validated. Comparable: every field exactly equal.
class KORVEL_SETTINGS_EXPORT SettingsEffectRetroArtefacts : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The copy is created with new, so the caller has to delete it.
    Settings* Clone() const override { return new SettingsEffectRetroArtefacts(*this); }
    // Needs an object of this same class; a different one ends in std::bad_cast.
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    // One table serves all instances, as it describes the members and holds no values of its own.
    static const OptionTable<SettingsEffectRetroArtefacts>& Options();

    bool operator==(const SettingsEffectRetroArtefacts& other) const;

    void SetShake(bool shake) { m_shake = shake; }
    void SetVignetting(bool vignetting) { m_vignetting = vignetting; }
    void SetGrain(int32_t grain) { m_grain = grain; }
    void SetScratches(int32_t scratches) { m_scratches = scratches; }
    void SetRollerTrack(int32_t rollerTrack) { m_rollerTrack = rollerTrack; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    bool GetShake() const { return m_shake; }
    bool GetVignetting() const { return m_vignetting; }
    int32_t GetGrain() const { return m_grain; }
    int32_t GetScratches() const { return m_scratches; }
    int32_t GetRollerTrack() const { return m_rollerTrack; }
    float GetIntensity() const { return m_intensity; }

private:
    // IsEmpty is not overridden, so an object left at these defaults still gets the answer of the
    // base class.
    bool m_shake = false;
    bool m_vignetting = false;
    int32_t m_grain = 0;
    int32_t m_scratches = 0;
    int32_t m_rollerTrack = 0;
    float m_intensity = 0.f;
};

} // namespace Korvel::Proc
