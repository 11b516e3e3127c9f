#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <array>
#include <cstdint>

namespace Korvel::Proc
{

// Grain remover: one of twenty-five filter modes for each of four planes. Empty when every mode
// is 0.
class KORVEL_SETTINGS_EXPORT SettingsEffectRemoveGrain : public Settings
{
public:
    static const std::string CLASS_ID;
    static constexpr Range<int> MODE_RANGE{0, 24};
    static constexpr Range<int> PLANE_RANGE{0, 3};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectRemoveGrain(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectRemoveGrain>& Options();

    // A mode outside MODE_RANGE, then a plane outside PLANE_RANGE, throws EffectException.
    void SetMode(int plane, int mode);
    // A plane outside PLANE_RANGE throws EffectException.
    int GetMode(int plane) const;

    bool operator==(const SettingsEffectRemoveGrain& other) const
    {
        return m_modes == other.m_modes;
    }

private:
    std::array<int32_t, 4> m_modes{};
};

} // namespace Korvel::Proc
