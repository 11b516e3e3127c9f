/*
 * Holds one parameter, whether the picture zooms in or out, which SetType or an option string
 * changes.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Zoom: the picture zooms into the next. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionZoom : public Settings
{
public:
    // Codes shared with the option table, where 0 reads "in" and 1 reads "out"; renumbering them
    // here alone would change what existing option strings mean.
    enum Type : int32_t
    {
        In = 0,
        Out = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionZoom(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionZoom>& Options();

    void SetType(Type type) { m_type = type; }

    Type GetType() const { return m_type; }

private:
    Type m_type = In;
};

} // namespace Korvel::Proc
