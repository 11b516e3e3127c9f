#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/NeuralNetworkModelInfo.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>
#include <string>

namespace Korvel::Proc
{

// Separates a person from the background with a neural-network model; frames are scaled down to
// the downscaling size before the model sees them. The model setters store as given (a path and
// data may both be set). Never empty; not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectHumanMatting : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectHumanMatting(*this); }
    bool IsEmpty() const override { return false; }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectHumanMatting>& Options();

    void SetModelPath(const std::string& path) { m_model.path = path; }
    void SetModelBinaryData(const std::string& data) { m_model.binaryData = data; }
    void SetModelType(NeuralNetworkModelInfo::ExecutorType type) { m_model.executorType = type; }
    void SetDownscalingFrameSize(unsigned int size) { m_downscalingFrameSize = size; }

    const NeuralNetworkModelInfo& GetModelInfo() const { return m_model; }
    unsigned int GetDownscalingFrameSize() const { return m_downscalingFrameSize; }

private:
    NeuralNetworkModelInfo m_model;
    uint32_t m_downscalingFrameSize = 0;
};

} // namespace Korvel::Proc
