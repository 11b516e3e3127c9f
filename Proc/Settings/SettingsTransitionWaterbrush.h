#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Water brush: brush strokes paint the second clip in. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionWaterbrush : public Settings
{
public:
    enum Type : int32_t
    {
        Soft = 0,
        Hard = 1,
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Returns an independent copy; the caller owns the pointer.
    Settings* Clone() const override { return new SettingsTransitionWaterbrush(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionWaterbrush>& Options();

    void SetAngle(int angle) { m_angle = angle; }
    void SetSize(unsigned int size) { m_size = size; }
    void SetRough(unsigned int rough) { m_rough = rough; }
    void SetType(Type type) { m_type = type; }

    int GetAngle() const { return m_angle; }
    unsigned int GetSize() const { return m_size; }
    unsigned int GetRough() const { return m_rough; }
    Type GetType() const { return m_type; }

private:
    // Signed, unlike the size and rough values, so a negative angle comes back from GetAngle
    // unchanged.
    int m_angle = 0;
    unsigned int m_size = 0;
    unsigned int m_rough = 0;
    Type m_type = Soft;
};

} // namespace Korvel::Proc
