#include "BenchCases.h"

namespace Korvel::Bench
{

const char* const kTenValues = "levelIn=2:threshold=0.5:ratio=4:attack=10:release=100:makeup=2:"
                               "knee=3:intensity=0.8:detection=1:link=0";

const std::vector<OptionCase>& OptionCases()
{
    static const std::vector<OptionCase> cases{
        {"SettingsAudioCompressor", "1", "ratio=4"},
        {"SettingsAudioCompressor", "5", "levelIn=2:threshold=0.5:ratio=4:attack=10:release=100"},
        {"SettingsAudioCompressor", "10", kTenValues},
    };
    return cases;
}

} // namespace Korvel::Bench
