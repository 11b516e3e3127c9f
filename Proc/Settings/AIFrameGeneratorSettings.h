#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/NeuralNetworkModelInfo.h>
#include <Proc/Settings/OptionTable.h>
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
