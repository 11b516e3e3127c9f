/*
 * Names the devices a model can run on and gives the model's file path to code that writes option
 * strings.
 */
#include <Proc/Settings/NeuralNetworkModelInfo.h>

#include <Proc/Settings/Throw.h>


namespace Korvel::Proc
{

std::string NeuralNetworkModelInfo::ExecutorTypeToString(ExecutorType type)
{
    switch (type)
    {
    case CPU:
        return "CPU";
    case GPU:
        return "GPU";
    case AUTO:
        return "AUTO";
    }
    return std::string();
}

std::vector<EnumValue> NeuralNetworkModelInfo::ExecutorChoices()
{
    std::vector<EnumValue> choices;
    for (const ExecutorType type : {CPU, GPU, AUTO})
        choices.push_back({type, ExecutorTypeToString(type)});
    return choices;
}

const std::string& ModelFileToWrite(const NeuralNetworkModelInfo& model)
{
    // A model with neither path nor data passes and yields an empty path. The result refers into
    // `model`, so it must not outlive it.
    KORVEL_ROW_REQUIRE(model.binaryData.empty(), SettingsException,
                       "Can't write a model held in memory: the option string names a model file");
    return model.path;
}

} // namespace Korvel::Proc
