#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Zoom blur: the picture zooms while it blurs. The setters limit their values instead of
// rejecting them; a NaN gives the lower limit. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionZoomBlur : public Settings
{
public:
    enum Type : int32_t
    {
        ZoomIn = 0,
        ZoomOut = 1,
    };

    static const std::string CLASS_ID;
    static constexpr float MAX_ZOOM_LIMIT = 0.9f;
    static constexpr float MAX_BLUR_LIMIT = 1.0f;
    static constexpr float BOOST_POWER_MIN = 1.0f;
    static constexpr float MIX_DURATION_LIMIT = 0.5f;
    // Values outside are moved to the nearest end; a NaN gives the lower one.
    static constexpr Range<float> MAX_ZOOM_RANGE{0.f, MAX_ZOOM_LIMIT};
    static constexpr Range<float> MAX_BLUR_RANGE{0.f, MAX_BLUR_LIMIT};
    static constexpr auto BOOST_POWER_RANGE = Range<float>::AtLeast(BOOST_POWER_MIN);
    static constexpr Range<float> MIX_DURATION_RANGE{0.f, MIX_DURATION_LIMIT};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionZoomBlur(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionZoomBlur>& Options();

    void SetType(Type type) { m_type = type; }
    void SetMaxZoom(float maxZoom);         // limited to 0 .. 0.9
    void SetMaxBlur(float maxBlur);         // limited to 0 .. 1
    void SetBoostPower(float boostPower);   // raised to at least 1
    void SetMixDuration(float mixDuration); // limited to 0 .. 0.5

    Type GetType() const { return m_type; }
    float GetMaxZoom() const { return m_maxZoom; }
    float GetMaxBlur() const { return m_maxBlur; }
    float GetBoostPower() const { return m_boostPower; }
    float GetMixDuration() const { return m_mixDuration; }

private:
    Type m_type = ZoomIn;
    float m_maxZoom = 0.f;
    float m_maxBlur = 0.f;
    float m_boostPower = BOOST_POWER_MIN;
    float m_mixDuration = 0.f;
};

} // namespace Korvel::Proc
