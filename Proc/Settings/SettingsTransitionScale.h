#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Scale: the picture grows or shrinks into the next. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionScale : public Settings
{
public:
    enum Type : int32_t
    {
        Up = 0,
        Down = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Makes a separate heap object with the same type; the caller is responsible for deleting it.
    Settings* Clone() const override { return new SettingsTransitionScale(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionScale>& Options();

    // Accepts a cast code outside the enumeration as it stands.
    void SetType(Type type) { m_type = type; }

    Type GetType() const { return m_type; }

private:
    Type m_type = Up;
};

} // namespace Korvel::Proc
