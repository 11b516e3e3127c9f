#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/KeyDescription.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Korvel::Proc
{

// A neural-network model, by file path or by its bytes in memory, and the device that runs it.
// The holders of a reference decide that only one of the two forms is used.
struct KORVEL_SETTINGS_EXPORT NeuralNetworkModelInfo
{
    enum ExecutorType : int32_t
    {
        CPU = 0,
        GPU = 1,
        AUTO = 2,
    };

    std::string path;
    std::string binaryData;
    ExecutorType executorType = CPU;

    // Neither a path nor data; the executor type does not count.
    bool IsEmpty() const { return path.empty() && binaryData.empty(); }
    bool operator==(const NeuralNetworkModelInfo& other) const
    {
        return path == other.path && binaryData == other.binaryData &&
               executorType == other.executorType;
    }
    bool operator!=(const NeuralNetworkModelInfo& other) const { return !(*this == other); }

    // "CPU", "GPU", "AUTO", or empty for any other value.
    static std::string ExecutorTypeToString(ExecutorType type);
    // The executor codes with their names, as a model key describes its values.
    static std::vector<EnumValue> ExecutorChoices();
};

// The path of `model` for an option string, whose key names a model file. A model given by its
// bytes has no option string: throws SettingsException.
KORVEL_SETTINGS_EXPORT const std::string& ModelFileToWrite(const NeuralNetworkModelInfo& model);

} // namespace Korvel::Proc
