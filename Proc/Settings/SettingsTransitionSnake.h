#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Snake: a band winds over the frame. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionSnake : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The copy is allocated with new and handed over as a raw pointer, so the caller must take
    // ownership of it.
    Settings* Clone() const override { return new SettingsTransitionSnake(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionSnake>& Options();

    void SetThickness(unsigned int thickness) { m_thickness = thickness; }
    void SetSmoothness(unsigned int smoothness) { m_smoothness = smoothness; }

    unsigned int GetThickness() const { return m_thickness; }
    unsigned int GetSmoothness() const { return m_smoothness; }

private:
    unsigned int m_thickness = 0;
    unsigned int m_smoothness = 0;
};

} // namespace Korvel::Proc
