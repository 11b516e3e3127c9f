#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Smooth ripple: waves run over the picture. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionRippleSmooth : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The caller owns the returned copy.
    Settings* Clone() const override { return new SettingsTransitionRippleSmooth(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionRippleSmooth>& Options();

    void SetFreq(int freq) { m_freq = freq; }
    void SetAmpl(int ampl) { m_ampl = ampl; }

    int GetFreq() const { return m_freq; }
    int GetAmpl() const { return m_ampl; }

private:
    // Both numbers are 0 in a new object until they are set.
    int m_freq = 0;
    int m_ampl = 0;
};

} // namespace Korvel::Proc
