#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/NeuralNetworkModelInfo.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/SettingsResizer.h>

#include <cstdint>
#include <string>

namespace Korvel::Proc
{

// The data of a filter that creates frames with a neural-network model: the model, and how
// frames are resized before the model sees them. No virtual operations; the frame-generating
// filters carry it as a second, non-public base. None of the setters checks its value.
class KORVEL_SETTINGS_EXPORT AIFrameGeneratorSettings
{
public:
    // Reads the keys of Options(); an empty string changes nothing.
    void DeserializeSettings(const std::string& options);
    static const OptionTable<AIFrameGeneratorSettings>& Options();

    bool operator==(const AIFrameGeneratorSettings& other) const;
    // The block itself, which the option table reads and writes.
    const AIFrameGeneratorSettings& OptionsObject() const { return *this; }
    bool operator!=(const AIFrameGeneratorSettings& other) const { return !(*this == other); }

    void SetModelPath(const std::string& path) { m_model.path = path; }             // data kept
    void SetModelBinaryData(const std::string& data) { m_model.binaryData = data; } // path kept
    void SetModelType(NeuralNetworkModelInfo::ExecutorType type) { m_model.executorType = type; }
    void SetResizeMethod(SettingsResizer::ResizeMethods method) { m_resizeMethod = method; }
    void SetResizePercents(uint8_t percents) { m_resizePercents = percents; }

    const NeuralNetworkModelInfo& GetModelInfo() const { return m_model; }
    SettingsResizer::ResizeMethods GetResizeMethod() const { return m_resizeMethod; }
    uint8_t GetResizePercents() const { return m_resizePercents; }

private:
    NeuralNetworkModelInfo m_model;
    SettingsResizer::ResizeMethods m_resizeMethod = SettingsResizer::FastBilinear;
    uint8_t m_resizePercents = 100; // frames go to the model at their own size
};

} // namespace Korvel::Proc

// The frame generation block's operations, made public in a filter that holds the block as a
// private base: its setters, getters, option table and reader, and the block itself read-only.
#define KORVEL_AI_FRAME_GENERATOR_OPERATIONS                                                       \
    using AIFrameGeneratorSettings::DeserializeSettings;                                           \
    using AIFrameGeneratorSettings::Options;                                                       \
    using AIFrameGeneratorSettings::OptionsObject;                                                 \
    using AIFrameGeneratorSettings::SetModelBinaryData;                                            \
    using AIFrameGeneratorSettings::SetModelPath;                                                  \
    using AIFrameGeneratorSettings::SetModelType;                                                  \
    using AIFrameGeneratorSettings::SetResizeMethod;                                               \
    using AIFrameGeneratorSettings::SetResizePercents;                                             \
    using AIFrameGeneratorSettings::GetModelInfo;                                                  \
    using AIFrameGeneratorSettings::GetResizeMethod;                                               \
    using AIFrameGeneratorSettings::GetResizePercents;                                             \
    const AIFrameGeneratorSettings& GetFrameGeneratorSettings() const                              \
    {                                                                                              \
        return *this;                                                                              \
    }
