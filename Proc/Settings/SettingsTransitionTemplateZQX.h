#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/ShaderTemplateSettings.h>

#include <string>

namespace Korvel::Proc
{

// Shader template transition: a transition whose look is a shader program supplied at run time.
class KORVEL_SETTINGS_EXPORT SettingsTransitionTemplateZQX : public ShaderTemplateSettings
{
public:
    static const std::string CLASS_ID;

    using ShaderTemplateSettings::ShaderTemplateSettings;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTransitionTemplateZQX(*this); }
    bool IsEqualTo(const Settings& other) const override;

    bool operator==(const SettingsTransitionTemplateZQX& other) const { return SameValues(other); }
};

} // namespace Korvel::Proc
