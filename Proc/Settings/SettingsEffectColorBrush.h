/*
 * Declares a plain value holder for a brush stroke, filled either by setters or from an option
 * string through Deserialize. The getters return what was stored, without limits, and Clone copies
 * all of it into a new object.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// A colour brush stroke: angle, size, roughness, brush type and intensity, all stored unchecked.
// Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectColorBrush : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Ownership of the new object passes to the caller.
    Settings* Clone() const override { return new SettingsEffectColorBrush(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectColorBrush>& Options();

    void SetAngle(int angle) { m_angle = angle; }
    void SetSize(int size) { m_size = size; }
    void SetRough(int rough) { m_rough = rough; }
    void SetType(int type) { m_type = type; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    int GetAngle() const { return m_angle; }
    int GetSize() const { return m_size; }
    int GetRough() const { return m_rough; }
    int GetType() const { return m_type; }
    float GetIntensity() const { return m_intensity; }

private:
    int32_t m_angle = 0;
    int32_t m_size = 0;
    int32_t m_rough = 0;
    int32_t m_type = 0;
    // Starts at 0, so a default-constructed brush has no strength until a setter or an option
    // gives it one.
    float m_intensity = 0.f;
};

} // namespace Korvel::Proc
