#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Lens: the picture bends as through a lens. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionLens : public Settings
{
public:
    enum Type : int32_t
    {
        Convex = 0,
        Concave = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionLens(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionLens>& Options();

    // Stores the code as given. The enum has a fixed underlying type, so a value outside the two
    // names can be held and comes back from GetType().
    void SetType(Type type) { m_type = type; }

    Type GetType() const { return m_type; }

private:
    Type m_type = Convex;
};

} // namespace Korvel::Proc
