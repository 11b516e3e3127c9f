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
        {"SettingsAudioGate", "1", "ratio=4"},
        {"SettingsAudioGate", "5", "level_in=2:range=0.5:threshold=0.5:ratio=4:attack=10"},
        {"SettingsAudioGate", "10",
         "level_in=2:range=0.5:threshold=0.5:ratio=4:attack=10:"
         "release=100:makeup=2:knee=3:detection=peak:link=maximum"},
        {"$$RESIZE$$", "1", "1280x720"},
        {"$$RESIZE$$", "6",
         "1280x720:aspect=16x9:custom_mode=3:resize_method=lanczos:scale=1:"
         "odd_w_allowed=1"},
    };
    return cases;
}

} // namespace Korvel::Bench
