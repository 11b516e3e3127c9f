/*
 * Registers the colour balance settings, ties their option keys to the members and decides when
 * two settings are equal or have no effect. Option strings reach the nine shifts through the same
 * public setters that code calls, so both ways end in the same clamped values; the luminosity flag
 * is stored directly. Comparison and the empty test work on the three shift arrays and can
 * therefore rely on values that are already in range.
 */
#include <Proc/Settings/SettingsEffectBalanceChroma.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectBalanceChroma::CLASS_ID = "EFFECT_BALANCE_CHROMA";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectBalanceChroma, NodeFamily::ChannelMixing,
    "Shadows, midtones and highlights balance",
    "Shifts the color of the shadows, the midtones and the highlights separately "
    "along red, green and blue, optionally keeping the luminosity.")

const std::string SettingsEffectBalanceChroma::s_shadowsRed = "shadows-red";
const std::string SettingsEffectBalanceChroma::s_shadowsGreen = "shadows-green";
const std::string SettingsEffectBalanceChroma::s_shadowsBlue = "shadows-blue";
const std::string SettingsEffectBalanceChroma::s_midtonesRed = "midtones-red";
const std::string SettingsEffectBalanceChroma::s_midtonesGreen = "midtones-green";
const std::string SettingsEffectBalanceChroma::s_midtonesBlue = "midtones-blue";
const std::string SettingsEffectBalanceChroma::s_highlightsRed = "highlights-red";
const std::string SettingsEffectBalanceChroma::s_highlightsGreen = "highlights-green";
const std::string SettingsEffectBalanceChroma::s_highlightsBlue = "highlights-blue";
const std::string SettingsEffectBalanceChroma::s_preserveLuminosity = "preserve-luminosity";
// Copies the ten key strings, so it has to stay below their definitions: statics in one source
// file are initialised from top to bottom, and a key defined further down would still be
// unconstructed here. The order is shadows, midtones, highlights, each as red, green, blue, then
// the flag.
const std::vector<std::string> SettingsEffectBalanceChroma::s_params{
    s_shadowsRed,   s_shadowsGreen,  s_shadowsBlue,     s_midtonesRed,    s_midtonesGreen,
    s_midtonesBlue, s_highlightsRed, s_highlightsGreen, s_highlightsBlue, s_preserveLuminosity};

const OptionTable<SettingsEffectBalanceChroma>& SettingsEffectBalanceChroma::Options()
{
    using S = SettingsEffectBalanceChroma;
    // Built on the first call and shared by later ones. That first call must come after the key
    // strings above are constructed, because the entries are made from them. A new shift needs its
    // key, its entry here and its place in s_params.
    static const OptionTable<S> table{
        {s_shadowsRed, Set(&S::SetShadowsRed, &S::GetShadowsRed)
                           .Clamps(SHIFT_RANGE)
                           .About("Shadows red", "Shifts the color of the shadows along the red "
                                                 "channel, -100 to 100; 0 leaves it.")},
        {s_shadowsGreen, Set(&S::SetShadowsGreen, &S::GetShadowsGreen)
                             .Clamps(SHIFT_RANGE)
                             .About("Shadows green", "Shifts the color of the shadows along the "
                                                     "green channel, -100 to 100; 0 leaves it.")},
        {s_shadowsBlue, Set(&S::SetShadowsBlue, &S::GetShadowsBlue)
                            .Clamps(SHIFT_RANGE)
                            .About("Shadows blue", "Shifts the color of the shadows along the "
                                                   "blue channel, -100 to 100; 0 leaves it.")},
        {s_midtonesRed, Set(&S::SetMidtonesRed, &S::GetMidtonesRed)
                            .Clamps(SHIFT_RANGE)
                            .About("Midtones red", "Shifts the color of the midtones along the "
                                                   "red channel, -100 to 100; 0 leaves it.")},
        {s_midtonesGreen,
         Set(&S::SetMidtonesGreen, &S::GetMidtonesGreen)
             .Clamps(SHIFT_RANGE)
             .About("Midtones green", "Shifts the color of the midtones along the green channel, "
                                      "-100 to 100; 0 leaves it.")},
        {s_midtonesBlue, Set(&S::SetMidtonesBlue, &S::GetMidtonesBlue)
                             .Clamps(SHIFT_RANGE)
                             .About("Midtones blue", "Shifts the color of the midtones along the "
                                                     "blue channel, -100 to 100; 0 leaves it.")},
        {s_highlightsRed,
         Set(&S::SetHighlightsRed, &S::GetHighlightsRed)
             .Clamps(SHIFT_RANGE)
             .About("Highlights red", "Shifts the color of the highlights along the red channel, "
                                      "-100 to 100; 0 leaves it.")},
        {s_highlightsGreen,
         Set(&S::SetHighlightsGreen, &S::GetHighlightsGreen)
             .Clamps(SHIFT_RANGE)
             .About("Highlights green", "Shifts the color of the highlights along the green "
                                        "channel, -100 to 100; 0 leaves it.")},
        {s_highlightsBlue,
         Set(&S::SetHighlightsBlue, &S::GetHighlightsBlue)
             .Clamps(SHIFT_RANGE)
             .About("Highlights blue", "Shifts the color of the highlights along the blue "
                                       "channel, -100 to 100; 0 leaves it.")},
        {s_preserveLuminosity,
         Store(&S::m_preserveLuminosity)
             .About("Preserve luminosity",
                    "When on, the color shifts leave the luminosity of the picture as it was.")},
    };
    // The reference stays valid after the call because the table has static storage.
    return table;
}

void SettingsEffectBalanceChroma::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectBalanceChroma::IsEqualTo(const Settings& other) const
{
    // Another class makes the reference cast throw std::bad_cast; it does not give false.
    return dynamic_cast<const SettingsEffectBalanceChroma&>(other) == *this;
}

bool SettingsEffectBalanceChroma::IsEmpty() const
{
    // The arrays are compared element by element, not summed, so shifts of 5 and -5 do not cancel
    // out and the settings count as not empty. The luminosity flag is left out: with no shift,
    // changing it alone does not make the settings non-empty.
    const Shifts none{0, 0, 0};
    return m_shadows == none && m_midtones == none && m_highlights == none;
}

bool SettingsEffectBalanceChroma::operator==(const SettingsEffectBalanceChroma& other) const
{
    // Compares what was stored after clamping, so a red shift set to 150 equals one set to 100.
    // The flag counts here although IsEmpty ignores it: two empty settings that differ only in the
    // flag are unequal.
    return m_shadows == other.m_shadows && m_midtones == other.m_midtones &&
           m_highlights == other.m_highlights && m_preserveLuminosity == other.m_preserveLuminosity;
}

SettingsEffectBalanceChroma::Shifts SettingsEffectBalanceChroma::Clamped(const Shifts& shifts)
{
    // Works on each channel alone, without scaling the others to match: 150, -300, 20 becomes 100,
    // -100, 20.
    return {SHIFT_RANGE.Clamp(shifts[0]), SHIFT_RANGE.Clamp(shifts[1]),
            SHIFT_RANGE.Clamp(shifts[2])};
}

} // namespace Korvel::Proc
