/*
 * Carries two independent float shifts behind the common Settings interface. Code that knows the
 * type uses the setters, getters and operators. Code that holds only a base reference goes through
 * the overrides.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Luma shift of the shadows and of the highlights, stored as given. Never empty.
class KORVEL_SETTINGS_EXPORT SettingsEffectShiftLuma : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The caller owns the returned object and must delete it.
    Settings* Clone() const override { return new SettingsEffectShiftLuma(*this); }
    bool IsEqualTo(const Settings& other) const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectShiftLuma>& Options();

    void SetShadowsShift(float shift) { m_shadowsShift = shift; }
    void SetHighlightsShift(float shift) { m_highlightsShift = shift; }

    float GetShadowsShift() const { return m_shadowsShift; }
    float GetHighlightsShift() const { return m_highlightsShift; }

    // Both shifts exactly equal.
    bool operator==(const SettingsEffectShiftLuma& other) const;
    // Derived from operator== so that the two cannot disagree; a new field has to be added only
    // there.
    bool operator!=(const SettingsEffectShiftLuma& other) const { return !(*this == other); }

private:
    float m_shadowsShift = 0.f;
    float m_highlightsShift = 0.f;
};

} // namespace Korvel::Proc
