#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Film strip: the picture framed as a strip of film. It reads no option string (Deserialize
// throws) and is not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectFilmStrip : public Settings
{
public:
    enum Type : int32_t
    {
        Horizontal = 0,
        Vertical = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectFilmStrip(*this); }

    void SetType(Type type) { m_type = type; }

    Type GetType() const { return m_type; }

private:
    Type m_type = Horizontal;
};

} // namespace Korvel::Proc
