#pragma once

#include <Proc/Settings/AIFrameGeneratorSettings.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

namespace Korvel::Proc
{

// The frame-rate doubler: intermediate frames created by a neural-network model. Carries only the
// frame generation block, whose operations are reachable through the using-declarations below.
class KORVEL_SETTINGS_EXPORT SettingsFilterFPSDoubler : public Settings,
                                                        private AIFrameGeneratorSettings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsFilterFPSDoubler(*this); }
    // Equal model references, resize methods and resize percentages.
    bool IsEqualTo(const Settings& other) const override;
    // The keys of the frame generation block.
    void Deserialize(const std::string& options) override;
    using AIFrameGeneratorSettings::DeserializeSettings;
    using AIFrameGeneratorSettings::Options;

    using AIFrameGeneratorSettings::SetModelBinaryData;
    using AIFrameGeneratorSettings::SetModelPath;
    using AIFrameGeneratorSettings::SetModelType;
    using AIFrameGeneratorSettings::SetResizeMethod;
    using AIFrameGeneratorSettings::SetResizePercents;

    using AIFrameGeneratorSettings::GetModelInfo;
    using AIFrameGeneratorSettings::GetResizeMethod;
    using AIFrameGeneratorSettings::GetResizePercents;
    const AIFrameGeneratorSettings& GetFrameGeneratorSettings() const { return *this; }
};

} // namespace Korvel::Proc
