#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/NeuralNetworkModelInfo.h>
#include <Proc/Settings/SettingsAnalyzerVideoTrackObjectBase.h>

#include <string>

namespace Korvel::Proc
{

// An object tracker run by two neural-network models, a backbone and a head, with a confidence
// threshold. Each model is given either by file path or by its bytes, never both: a setter of
// one form throws AnalyzerException while the other form is set. Compared through its operators
// only.
class KORVEL_SETTINGS_EXPORT SettingsAnalyzerVideoTrackObjectOnnxRT
    : public SettingsAnalyzerVideoTrackObjectBase
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsAnalyzerVideoTrackObjectOnnxRT(*this); }
    // The model keys and the threshold, then the base keys. A model file clears the model's
    // data through the guarded setter, so it throws when the model already has a path.
    void Deserialize(const std::string& options) override;
    static const Table<SettingsAnalyzerVideoTrackObjectOnnxRT>& Options();

    void SetBackboneModelPath(const std::string& path);
    void SetBackboneModelBinaryData(const std::string& data);
    void SetBackboneModelType(NeuralNetworkModelInfo::ExecutorType type)
    {
        m_backbone.executorType = type;
    }
    void SetHeadModelPath(const std::string& path);
    void SetHeadModelBinaryData(const std::string& data);
    void SetHeadModelType(NeuralNetworkModelInfo::ExecutorType type) { m_head.executorType = type; }
    void SetConfidenceThreshold(float threshold) { m_confidenceThreshold = threshold; }

    const NeuralNetworkModelInfo& GetBackboneModelInfo() const { return m_backbone; }
    const NeuralNetworkModelInfo& GetHeadModelInfo() const { return m_head; }
    float GetConfidenceThreshold() const { return m_confidenceThreshold; }

    // Begin, region and both models exactly; the threshold takes no part.
    bool operator==(const SettingsAnalyzerVideoTrackObjectOnnxRT& other) const;
    bool operator!=(const SettingsAnalyzerVideoTrackObjectOnnxRT& other) const
    {
        return !(*this == other);
    }

private:
    NeuralNetworkModelInfo m_backbone;
    NeuralNetworkModelInfo m_head;
    float m_confidenceThreshold = 0.f;
};

} // namespace Korvel::Proc
