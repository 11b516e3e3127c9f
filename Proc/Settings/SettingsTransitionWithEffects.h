#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Proc
{

// A base transition combined with glitch effects, scaled by a transition filling, a power
// scale and an intensity multiplier. The inner objects are held through shared pointers: a
// clone shares them with its source. Not comparable.
//
// In an option string, "transition" and "effect0" .. "effect9" each hold an inner object
// written as its identifier, optionally followed by '=' and the object's own option string,
// quoted when that string holds separators:
//
//   transition="TransitionWhipe=max_blur=0.5:horizontal_direction=-1":power_scale=2:
//   effect0="EffectGlitchMpeg=intensity=0.5":effect1=EffectGlitchSecurityCam
//
// Quotes after the identifier (transition=TransitionWhipe="max_blur=0.5") would hand the inner
// object a key that begins with a quote; that throws SettingsException.
class KORVEL_SETTINGS_EXPORT SettingsTransitionWithEffects : public Settings
{
public:
    static const std::string CLASS_ID;
    // Above 0, up to 1.
    static constexpr Range<double> TRANSITION_FILLING_RANGE{0.0, 1.0, false, true};
    static constexpr auto POWER_SCALE_RANGE = Range<double>::AtLeast(0.0);
    static constexpr auto INTENSITY_MULTIPLIER_RANGE = Range<double>::AtLeast(0.0, true);

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionWithEffects(*this); }
    // An empty text changes nothing. Any other text first drops the transition and the
    // effects, then builds those it names (at most ten effects); the three numbers keep their
    // values unless given.
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionWithEffects>& Options();

    // Any settings object, or none; not checked.
    void SetTransition(std::shared_ptr<Settings> transition)
    {
        m_transition = std::move(transition);
    }
    // Appends a compression glitch or security cam effect; anything else (an empty pointer
    // included) throws SettingsException and leaves the effects as they were.
    void AddEffect(std::shared_ptr<Settings> effect);
    void SetTransitionFilling(double transitionFilling);     // (0 .. 1]
    void SetPowerScale(double powerScale);                   // >= 0
    void SetIntensityMultiplier(double intensityMultiplier); // > 0

    const std::shared_ptr<Settings>& GetTransition() const { return m_transition; }
    const std::vector<std::shared_ptr<Settings>>& GetEffects() const { return m_effects; }
    double GetTransitionFilling() const { return m_transitionFilling; }
    double GetPowerScale() const { return m_powerScale; }
    double GetIntensityMultiplier() const { return m_intensityMultiplier; }

private:
    // The inner objects named by an option value: "transition", one "effectN".
    void ReadTransition(std::string_view value);
    void ReadEffect(std::string_view value);

    // Kept for the host, which owns its meaning; the library only copies it.
    [[maybe_unused]] std::string m_text;
    std::vector<std::shared_ptr<Settings>> m_effects;
    std::shared_ptr<Settings> m_transition;
    double m_transitionFilling = 1.0;
    double m_powerScale = 1.0;
    double m_intensityMultiplier = 1.0;
};

} // namespace Korvel::Proc
