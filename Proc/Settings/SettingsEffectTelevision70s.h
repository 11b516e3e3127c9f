/*
 * Holds an intensity and a stripe width, both 0 until set, behind the Settings interface. The
 * values can come from the setters or from an option string through Deserialize. Both routes write
 * the same two fields, which the getters return unchanged.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// 1970s television: faded colours and scan stripes. Nothing is validated. Comparable: both
// values exactly equal.
class KORVEL_SETTINGS_EXPORT SettingsEffectTelevision70s : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The caller must delete the copy.
    Settings* Clone() const override { return new SettingsEffectTelevision70s(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectTelevision70s>& Options();

    // A field added below must be added to this comparison too, or differing objects will compare
    // equal.
    bool operator==(const SettingsEffectTelevision70s& other) const;

    void SetIntensity(float intensity) { m_intensity = intensity; }
    void SetStripesWidth(float stripesWidth) { m_stripesWidth = stripesWidth; }

    float GetIntensity() const { return m_intensity; }
    float GetStripesWidth() const { return m_stripesWidth; }

private:
    float m_intensity = 0.f;
    float m_stripesWidth = 0.f;
};

} // namespace Korvel::Proc
