#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Pinwheel: blades sweep around the centre. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionPinwheel : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Copies all four values into a new object that the caller has to delete.
    Settings* Clone() const override { return new SettingsTransitionPinwheel(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionPinwheel>& Options();

    // Zero and negative numbers are stored too, as in the other setters of this class.
    void SetNum(int num) { m_num = num; }
    void SetFreq(int freq) { m_freq = freq; }
    void SetAmpl(int ampl) { m_ampl = ampl; }
    void SetSmoothness(int smoothness) { m_smoothness = smoothness; }

    int GetNum() const { return m_num; }
    int GetFreq() const { return m_freq; }
    int GetAmpl() const { return m_ampl; }
    int GetSmoothness() const { return m_smoothness; }

private:
    int m_num = 0;
    int m_freq = 0;
    int m_ampl = 0;
    int m_smoothness = 0;
};

} // namespace Korvel::Proc
