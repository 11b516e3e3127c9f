#pragma once

#include <Proc/Settings/Color.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Rotation by an angle; mode 1 also uses an output width and height. The node fills uncovered
// areas with the colour. Compared through operator== only: IsEqualTo, IsEmpty and Deserialize
// keep the base behaviour.
class KORVEL_SETTINGS_EXPORT SettingsEffectRotate : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectRotate(*this); }

    void SetAngle(double angle) { m_angle = angle; }
    void SetMode(int mode) { m_mode = mode; }
    void SetSize(int width, int height)
    {
        m_width = width;
        m_height = height;
    }
    void SetFlag(bool flag) { m_flag = flag ? 1 : 0; }
    void SetColor(const Color& color) { m_color = color; }

    double GetAngle() const { return m_angle; }
    int GetMode() const { return m_mode; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool GetFlag() const { return m_flag != 0; }
    const Color& GetColor() const { return m_color; }

    // Angle exactly (not-a-number never equals), mode, in mode 1 the size, the colour, the flag.
    bool operator==(const SettingsEffectRotate& other) const;
    bool operator!=(const SettingsEffectRotate& other) const { return !(*this == other); }

private:
    double m_angle = 0.0;
    int32_t m_mode = 0;
    int32_t m_width = 0;  // mode 1 only
    int32_t m_height = 0; // mode 1 only
    uint8_t m_flag = 0;
    Color m_color;
};

} // namespace Korvel::Proc
