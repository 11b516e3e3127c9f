/*
 * Registers the alpha curve settings and reads them from an option string in two stages. The
 * table's readers only record the text of each key in a Reading; Deserialize then converts the
 * texts and stores them, power scale first. This split lets the range check run between the two
 * stores.
 */
#include <Proc/Settings/SettingsEffectAlphaChannelModifier.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsEffectAlphaChannelModifier::CLASS_ID = "EffectAlphaChannelModifier";
KORVEL_REGISTER_SETTINGS(SettingsEffectAlphaChannelModifier, NodeFamily::Blending,
                         "Alpha channel modifier",
                         "Reshapes the alpha channel of the picture by a power curve and a further "
                         "multiplier.")

const OptionTable<SettingsEffectAlphaChannelModifier::Reading, SettingsEffectAlphaChannelModifier>&
SettingsEffectAlphaChannelModifier::Options()
{
    using R = Reading;
    using S = SettingsEffectAlphaChannelModifier;
    using T = OptionTable<R, S>;
    static const T table{
        {"power_scale",
         T::Custom<double>([](R& r, std::string_view v) { r.powerScale = v; }, &S::m_powerScale)
             .Rejects(POWER_SCALE_RANGE)
             .About("Power scale",
                    "Power of the curve the alpha channel is reshaped by; it must be zero or "
                    "more.")
             .WritableIf([](const S& s) { return POWER_SCALE_RANGE.Contains(s.m_powerScale); },
                         "Can't write a power_scale below zero or not a number: reading rejects "
                         "it")},
        {"additional_multiplier",
         T::Custom<double>([](R& r, std::string_view v) { r.additionalMultiplier = v; },
                           &S::m_additionalMultiplier)
             .About("Additional multiplier",
                    "Further multiplier applied to the alpha channel together with the power "
                    "curve.",
                    Unit::Factor)},
    };
    return table;
}

void SettingsEffectAlphaChannelModifier::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // An empty string leaves both values alone and also skips the range check below, so a negative
    // power scale put in by SetPowerScale does not throw here.
    if (options.empty())
        return;
    // The views do not own their characters, so the reading is used only while the options text is
    // alive.
    Reading reading{*this, std::nullopt, std::nullopt};
    Options().Deserialize(reading, options);
    if (reading.powerScale)
        m_powerScale = ParseValue<double>(*reading.powerScale);
    // The stored value is checked, and kept when it fails; not-a-number fails too.
    KORVEL_REQUIRE_IN(m_powerScale, POWER_SCALE_RANGE, SettingsException,
                      "Invalid power_scale parameter. Must be greater or equal zero.");
    // Reached only once the power scale has passed: given -1 together with a multiplier of 2, the
    // -1 is stored, the check throws and the multiplier keeps its old value.
    if (reading.additionalMultiplier)
        m_additionalMultiplier = ParseValue<double>(*reading.additionalMultiplier);
}

} // namespace Korvel::Proc
