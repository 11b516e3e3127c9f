/*
 * Holds a colour shift per channel for three tonal ranges, with access by single channel or by
 * whole range. Both kinds of setter clamp before they store, so the getters, the comparison and
 * the empty test see only shifts within the range. The option table works on the same object
 * through the single-channel setters, and copies carry the complete state because the members are
 * plain values.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <array>
#include <string>
#include <vector>

namespace Korvel::Proc
{

// Shadows, midtones and highlights colour balance: a red, green and blue shift for each range,
// every one clamped to -100 .. 100, and whether to preserve luminosity. Empty when all nine
// shifts are 0, whatever the flag.
class KORVEL_SETTINGS_EXPORT SettingsEffectBalanceChroma : public Settings
{
public:
    using Shifts = std::array<int, 3>; // red, green, blue

    static const std::string CLASS_ID;
    // Option keys, used both for the table entries and for s_params, so that the two lists share
    // one spelling.
    static const std::string s_shadowsRed;
    static const std::string s_shadowsGreen;
    static const std::string s_shadowsBlue;
    static const std::string s_midtonesRed;
    static const std::string s_midtonesGreen;
    static const std::string s_midtonesBlue;
    static const std::string s_highlightsRed;
    static const std::string s_highlightsGreen;
    static const std::string s_highlightsBlue;
    static const std::string s_preserveLuminosity;
    static const std::vector<std::string> s_params;
    // The single source of the limits: the setters, Clamped and the option table all use it. The
    // table's descriptions spell out -100 to 100 as text and have to be changed along with it.
    static constexpr Range<int> SHIFT_RANGE{-100, 100};

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The copy is allocated with new and returned as a raw pointer, so the caller must take
    // ownership.
    Settings* Clone() const override { return new SettingsEffectBalanceChroma(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectBalanceChroma>& Options();

    // Each shift is clamped to -100 .. 100.
    void SetShadowsRed(int shift) { m_shadows[0] = SHIFT_RANGE.Clamp(shift); }
    void SetShadowsGreen(int shift) { m_shadows[1] = SHIFT_RANGE.Clamp(shift); }
    void SetShadowsBlue(int shift) { m_shadows[2] = SHIFT_RANGE.Clamp(shift); }
    void SetMidtonesRed(int shift) { m_midtones[0] = SHIFT_RANGE.Clamp(shift); }
    void SetMidtonesGreen(int shift) { m_midtones[1] = SHIFT_RANGE.Clamp(shift); }
    void SetMidtonesBlue(int shift) { m_midtones[2] = SHIFT_RANGE.Clamp(shift); }
    void SetHighlightsRed(int shift) { m_highlights[0] = SHIFT_RANGE.Clamp(shift); }
    void SetHighlightsGreen(int shift) { m_highlights[1] = SHIFT_RANGE.Clamp(shift); }
    void SetHighlightsBlue(int shift) { m_highlights[2] = SHIFT_RANGE.Clamp(shift); }
    // Replaces all three channels of the range, unlike the single-channel setters, which leave the
    // other two as they were.
    void SetShadows(const Shifts& shifts) { m_shadows = Clamped(shifts); }
    void SetMidtones(const Shifts& shifts) { m_midtones = Clamped(shifts); }
    void SetHighlights(const Shifts& shifts) { m_highlights = Clamped(shifts); }
    void SetPreserveLuminosity(bool preserve) { m_preserveLuminosity = preserve; }

    int GetShadowsRed() const { return m_shadows[0]; }
    int GetShadowsGreen() const { return m_shadows[1]; }
    int GetShadowsBlue() const { return m_shadows[2]; }
    int GetMidtonesRed() const { return m_midtones[0]; }
    int GetMidtonesGreen() const { return m_midtones[1]; }
    int GetMidtonesBlue() const { return m_midtones[2]; }
    int GetHighlightsRed() const { return m_highlights[0]; }
    int GetHighlightsGreen() const { return m_highlights[1]; }
    int GetHighlightsBlue() const { return m_highlights[2]; }
    // Refers to the member itself: a later setter call shows through the reference, which must not
    // outlive the object.
    const Shifts& GetShadows() const { return m_shadows; }
    const Shifts& GetMidtones() const { return m_midtones; }
    const Shifts& GetHighlights() const { return m_highlights; }
    bool GetPreserveLuminosity() const { return m_preserveLuminosity; }

    // The nine shifts, then the flag.
    bool operator==(const SettingsEffectBalanceChroma& other) const;
    bool operator!=(const SettingsEffectBalanceChroma& other) const { return !(*this == other); }

private:
    // Array counterpart of the clamp in the single-channel setters; returns a new array and leaves
    // its argument unchanged.
    static Shifts Clamped(const Shifts& shifts);

    // Indexed red 0, green 1, blue 2. Write these arrays only with clamped values, since nothing
    // clamps them again on reading.
    Shifts m_shadows{0, 0, 0};
    Shifts m_midtones{0, 0, 0};
    Shifts m_highlights{0, 0, 0};
    // On by default, so new settings keep the luminosity as soon as a shift is set.
    bool m_preserveLuminosity = true;
};

} // namespace Korvel::Proc
