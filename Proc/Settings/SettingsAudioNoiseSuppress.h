#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <string>
#include <vector>

namespace Korvel::Proc
{

// Noise suppression: a level in decibels. A level out of range is ignored, never an error.
class KORVEL_SETTINGS_EXPORT SettingsAudioNoiseSuppress : public Settings
{
public:
    static const std::string CLASS_ID;
    static const std::string s_level;
    static const std::vector<std::string> s_params;
    static constexpr Range<int> LEVEL_RANGE{-60, 0};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsAudioNoiseSuppress(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsAudioNoiseSuppress>& Options();

    void SetLevel(int level); // -60 .. 0; any other level is ignored
    int GetLevel() const { return m_level; }

private:
    int m_level = -20;
};

} // namespace Korvel::Proc
