/*
 * Carries the two values of a Gaussian blur, set by code or from an option string; both ways write
 * the same members, so the later write wins.
 */
#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// Gaussian blur: a scale and a fast mode, stored unchecked. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectBlurGaussian : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Allocated with new; the caller owns the copy, which shares nothing with this object.
    Settings* Clone() const override { return new SettingsEffectBlurGaussian(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectBlurGaussian>& Options();

    // Takes negative and not-a-number scales as they come.
    void SetScale(double scale) { m_scale = scale; }
    void SetFast(bool fast) { m_fast = fast; }

    double GetScale() const { return m_scale; }
    bool GetFast() const { return m_fast; }

private:
    double m_scale = 0.0;
    bool m_fast = false;
};

} // namespace Korvel::Proc
