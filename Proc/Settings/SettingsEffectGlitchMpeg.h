#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <tuple>

namespace Korvel::Proc
{

// Compression glitch: blocks and smears of a damaged digital stream. The three private flags
// belong to the renderer; they are copied but not compared. Empty at intensity 0.
class KORVEL_SETTINGS_EXPORT SettingsEffectGlitchMpeg : public Settings
{
public:
    static const std::string CLASS_ID;
    static constexpr auto INTENSITY_RANGE = Range<float>::AtLeast(0.f);

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectGlitchMpeg(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectGlitchMpeg>& Options();

    // The intensity alone: the private flags do not take part.
    bool operator==(const SettingsEffectGlitchMpeg& other) const;

    void SetIntensity(float intensity); // >= 0
    void SetPrivateParameters(bool first, bool second, bool third)
    {
        m_private = {first, second, third};
    }

    float GetIntensity() const { return m_intensity; }
    // The three flags in the order SetPrivateParameters takes them.
    std::tuple<bool, bool, bool> GetPrivateParameters() const { return m_private; }

private:
    float m_intensity = 1.f;
    std::tuple<bool, bool, bool> m_private{false, false, false};
};

} // namespace Korvel::Proc
