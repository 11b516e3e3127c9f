/*
 * Turns an executor type into its name.
 */
#include <Proc/Settings/NeuralNetworkModelInfo.h>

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
    // The fixed underlying type lets a cast produce codes such as 3, which end here.
    return std::string();
}

} // namespace Korvel::Proc
