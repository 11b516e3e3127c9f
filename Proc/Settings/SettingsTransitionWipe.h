/*
 * Keeps the width of the soft edge and the way the edge moves, with setters that store what they
 * are given.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Wipe: an edge, optionally soft, wipes the second clip in. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionWipe : public Settings
{
public:
    // These numbers are also the codes in the option table, so the two have to change together: 2
    // is Up here and "up" there.
    enum Directions : int32_t
    {
        Left = 0,
        Right = 1,
        Up = 2,
        Down = 3,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionWipe(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionWipe>& Options();

    void SetSmoothWidth(int smoothWidth) { m_smoothWidth = smoothWidth; }
    void SetDirection(Directions direction) { m_direction = direction; }

    int GetSmoothWidth() const { return m_smoothWidth; }
    Directions GetDirection() const { return m_direction; }

private:
    int m_smoothWidth = 0;
    // A new object holds code 3, not the first enumerator.
    Directions m_direction = Down;
};

} // namespace Korvel::Proc
