#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Smear: the outgoing picture is stretched away and the incoming one drawn in along a
// direction; GetMatrices gives the two 3x3 transforms for a moment of the transition.
// Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionSmear : public Settings
{
public:
    // The axis directions scale one axis (entry 0 is x, entry 4 is y); the diagonal ones
    // scale both.
    enum Direction : int32_t
    {
        Vertical = 0,
        Horizontal = 1,
        Diagonal1 = 2,
        HorizontalReverse = 3,
        Diagonal2 = 4,
        VerticalReverse = 5,
        Diagonal3 = 6,
        Diagonal4 = 7,
    };

    static const std::string CLASS_ID;
    static constexpr int MATRIX_SIZE = 9;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionSmear(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionSmear>& Options();

    // Any code is stored; GetMatrices rejects those outside the enumeration.
    void SetDirection(Direction direction) { m_direction = direction; }

    Direction GetDirection() const { return m_direction; }
    // Fills `first` and `second`, MATRIX_SIZE floats each (owned by the caller), for the
    // progress `t` (0 .. 1; values outside are limited, and a `t` that is not a number is the
    // start, 0). Throws std::logic_error, writing
    // nothing, for a stored code outside the enumeration.
    void GetMatrices(float* first, float* second, float t) const;

private:
    Direction m_direction = Vertical;
};

} // namespace Korvel::Proc
