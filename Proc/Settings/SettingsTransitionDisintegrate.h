/*
 * Holds the number of pieces for the disintegrate transition, set directly or read from an option
 * string.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Disintegrate: the picture falls apart into a number of pieces. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionDisintegrate : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionDisintegrate(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionDisintegrate>& Options();

    void SetNum(unsigned int num) { m_num = num; }

    unsigned int GetNum() const { return m_num; }

private:
    // Unsigned here but read as int by the option row, so changing this type means revisiting
    // Store<int> in Options().
    unsigned int m_num = 0;
};

} // namespace Korvel::Proc
