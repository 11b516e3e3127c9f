#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>
#include <iosfwd>

namespace Korvel::Proc
{

// An image blended over the frame at a position with a constant alpha. Empty when the alpha is
// 0. The alpha mode says how the image's own alpha channel is read; it has no option key.
class KORVEL_SETTINGS_EXPORT SettingsEffectImageBlender : public Settings
{
public:
    enum BlendAlphaMode : int32_t
    {
        Straight = 0,      // colour channels not multiplied by the image's alpha
        Premultiplied = 1, // colour channels already multiplied by the image's alpha
    };

    static const std::string CLASS_ID;

    SettingsEffectImageBlender() = default;
    // Note the order: position first, then alpha, against the field order alpha, x, y.
    SettingsEffectImageBlender(int x, int y, int alpha, BlendAlphaMode mode)
        : m_alpha(alpha), m_x(x), m_y(y), m_alphaMode(mode)
    {
    }

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectImageBlender(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override { return m_alpha == 0; }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectImageBlender>& Options();

    void SetAlpha(int alpha) { m_alpha = alpha; }
    void SetX(int x) { m_x = x; }
    void SetY(int y) { m_y = y; }
    void SetAlphaMode(BlendAlphaMode mode) { m_alphaMode = mode; }

    int GetAlpha() const { return m_alpha; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    BlendAlphaMode GetAlphaMode() const { return m_alphaMode; }

    // All four fields equal.
    bool operator==(const SettingsEffectImageBlender& other) const;
    bool operator!=(const SettingsEffectImageBlender& other) const { return !(*this == other); }

private:
    int32_t m_alpha = 0;
    int32_t m_x = 0;
    int32_t m_y = 0;
    BlendAlphaMode m_alphaMode = Straight;
};

// "straight" or "premultiplied"; other values throw EffectException.
KORVEL_SETTINGS_EXPORT std::ostream& operator<<(std::ostream& out,
                                                SettingsEffectImageBlender::BlendAlphaMode mode);

} // namespace Korvel::Proc
