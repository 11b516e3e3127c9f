#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Pixel mosaic: a type and the tile counts in each direction, reached as the intensity rises,
// stored unchecked. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectMosaic : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectMosaic(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectMosaic>& Options();

    void SetType(int32_t type) { m_type = type; }
    void SetAmount(int horizontal, int vertical);
    void SetIntensity(float intensity) { m_intensity = intensity; }

    int32_t GetType() const { return m_type; }
    int32_t GetStoredAmountVer() const { return m_amountVer; }
    int32_t GetStoredAmountHor() const { return m_amountHor; }
    float GetIntensity() const { return m_intensity; }
    // The count to use out of `full`: full at intensity 0, the stored amount at intensity 1
    // (moving with the intensity to the power 0.2), never below 1.
    int GetAmountVer(int full) const { return Amount(full, m_amountVer); }
    int GetAmountHor(int full) const { return Amount(full, m_amountHor); }

private:
    int Amount(int full, int amount) const;

    int32_t m_type = 0;
    int32_t m_amountVer = 0;
    int32_t m_amountHor = 0;
    float m_intensity = 0.f;
};

} // namespace Korvel::Proc
