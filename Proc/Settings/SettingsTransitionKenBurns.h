#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Pan and zoom: a direction of travel, turned into the target quad, with fade and zoom given
// in percent. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionKenBurns : public Settings
{
public:
    // The shift of the target quad along x and y.
    enum Direction : int32_t
    {
        Still = 0,
        PlusX = 1,
        MinusX = 2,
        PlusY = 3,
        MinusY = 4,
        PlusXPlusY = 5,
        PlusXMinusY = 6,
        MinusXPlusY = 7,
        MinusXMinusY = 8,
    };
    // Four corners (x, y) of the target quad, in order.
    struct DirMat
    {
        float x0, y0, x1, y1, x2, y2, x3, y3;
    };

    static const std::string CLASS_ID;
    static constexpr unsigned int FADE_MAX_PERCENT = 100;
    static constexpr unsigned int ZOOM_MAX_PERCENT = 50;
    static constexpr Range<unsigned int> FADE_RANGE{0, FADE_MAX_PERCENT};
    static constexpr Range<unsigned int> ZOOM_RANGE{0, ZOOM_MAX_PERCENT};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionKenBurns(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionKenBurns>& Options();

    // Any code is stored; GetDirection() rejects those outside the enumeration.
    void SetDirection(Direction direction) { m_direction = direction; }
    void SetFade(unsigned int percent); // 0 .. 100, stored as 0 .. 1
    void SetZoom(unsigned int percent); // 0 .. 50, stored as 0 .. 0.5

    // The square (-1, -1), (1, -1), (1, 1), (-1, 1) shifted by the direction; throws
    // std::logic_error for a stored code outside the enumeration.
    DirMat GetDirection() const;
    // The stored code, as set.
    Direction GetDirectionValue() const { return m_direction; }
    float GetFade() const { return m_fade; }
    float GetZoom() const { return m_zoom; }

private:
    Direction m_direction = Still;
    float m_fade = 0.f;
    float m_zoom = 0.f;
};

inline bool operator==(const SettingsTransitionKenBurns::DirMat& a,
                       const SettingsTransitionKenBurns::DirMat& b)
{
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 &&
           a.y2 == b.y2 && a.x3 == b.x3 && a.y3 == b.y3;
}

} // namespace Korvel::Proc
