#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Puzzle: the second clip arrives piece by piece. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionPuzzle : public Settings
{
public:
    enum Type : int32_t
    {
        Square = 0,
        Jigsaw = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The copy is made with plain new, so whoever receives it owns it.
    Settings* Clone() const override { return new SettingsTransitionPuzzle(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionPuzzle>& Options();

    void SetType(Type type) { m_type = type; }

    Type GetType() const { return m_type; }

private:
    Type m_type = Square;
};

} // namespace Korvel::Proc
