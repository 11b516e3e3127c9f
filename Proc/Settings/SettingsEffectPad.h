#pragma once

#include <Proc/Settings/Color.h>
#include <Proc/Settings/CropInfo.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvel::Proc
{

// Padding: an amount added on each side of the frame, filled by one of three modes with a colour
// or, in modes 1 and 2, with gaps. Empty when nothing is added.
class KORVEL_SETTINGS_EXPORT SettingsEffectPad : public Settings
{
public:
    enum Mode : int32_t
    {
        Solid = 0,    // the added area is filled with the colour
        Tiled = 1,    // the frame repeated, gap x and gap y apart
        Mirrored = 2, // the frame mirrored, gap x and gap y apart
    };

    // The object being read and the texts of the keys applied after "mode".
    struct Reading
    {
        SettingsEffectPad& target;
        std::optional<std::string_view> left, right, top, bottom, r, g, b, gapX, gapY;
    };

    static const std::string CLASS_ID;

    SettingsEffectPad() = default;
    explicit SettingsEffectPad(Mode mode) : m_mode(mode) {}
    SettingsEffectPad(const CropInfo& crop, Mode mode) : m_mode(mode), m_crop(crop) {}
    SettingsEffectPad(const CropInfo& crop, const Color& color) : m_crop(crop), m_color(color) {}

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectPad(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override;
    // "mode" is stored at once, unchecked. The four sides replace the crop when one of them is
    // not zero (absent sides are 0); "r", "g", "b" (0 when absent, low 8 bits) always replace
    // the colour, opaque; the gaps are stored where given.
    void Deserialize(const std::string& options) override;
    static const OptionTable<Reading, SettingsEffectPad>& Options();

    void SetMode(Mode mode) { m_mode = mode; }
    void SetCrop(const CropInfo& crop) { m_crop = crop; }
    void SetColor(const Color& color) { m_color = color; }
    void SetGapX(int gapX) { m_gapX = gapX; }
    void SetGapY(int gapY) { m_gapY = gapY; }

    Mode GetMode() const { return m_mode; }
    const CropInfo& GetCrop() const { return m_crop; }
    const Color& GetColor() const { return m_color; }
    int GetGapX() const { return m_gapX; }
    int GetGapY() const { return m_gapY; }

    // Mode and crop; then, in modes 1 and 2, the gaps (both zero: equal whatever the colour);
    // then the colour. A mode above 2 throws a plain std::logic_error "Unknown mode" (no call
    // stack, no location) once mode and crop are equal.
    bool operator==(const SettingsEffectPad& other) const;
    bool operator!=(const SettingsEffectPad& other) const { return !(*this == other); }

private:
    Mode m_mode = Solid;
    CropInfo m_crop;
    Color m_color{0, 0, 0, 255};
    int32_t m_gapX = 0;
    int32_t m_gapY = 0;
};

} // namespace Korvel::Proc
