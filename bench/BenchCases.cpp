/*
 * Supplies the option strings the benchmarks measure, as one table built in memory and handed out
 * by reference. The node-list benchmark also cycles through it by index, so adding, removing or
 * reordering rows changes that workload too. Its all-good run expects exit status 0, so every row
 * has to pass validation.
 */
#include "BenchCases.h"

namespace Korvel::Bench
{

// The two literals join into one string, so the colon ending the first keeps makeup and knee
// apart.
const char* const kTenValues = "levelIn=2:threshold=0.5:ratio=4:attack=10:release=100:makeup=2:"
                               "knee=3:intensity=0.8:detection=1:link=0";

const std::vector<OptionCase>& OptionCases()
{
    // Built on the first call and shared by later ones. The label counts the colon-separated
    // parts, a bare size included: 1280x720 plus five key=value pairs gives "6".
    static const std::vector<OptionCase> cases{
        {"SettingsAudioCompressor", "1", "ratio=4"},
        {"SettingsAudioCompressor", "5", "levelIn=2:threshold=0.5:ratio=4:attack=10:release=100"},
        {"SettingsAudioCompressor", "10", kTenValues},
        {"SettingsAudioGate", "1", "ratio=4"},
        {"SettingsAudioGate", "5", "level_in=2:range=0.5:threshold=0.5:ratio=4:attack=10"},
        {"SettingsAudioGate", "10",
         "level_in=2:range=0.5:threshold=0.5:ratio=4:attack=10:"
         "release=100:makeup=2:knee=3:detection=peak:link=maximum"},
        {"EffectColorCurves", "5",
         "rgb-curve=0,0.25,0.5,0.75,1:red-curve=0,0.6,1:red-domain=0.1,0.9:"
         "green-curve=0,0.5,1:blue-curve=0,0.4,1"},
        {"EffectChannelMixer", "3",
         "red-channel=0.8,0.2,0:green-channel=0.1,0.9,0:blue-channel=0,0.3,0.7"},
        {"EFFECT_BALANCE_CHROMA", "10",
         "shadows-red=20:shadows-green=0:shadows-blue=-10:midtones-red=5:midtones-green=5:"
         "midtones-blue=0:highlights-red=-15:highlights-green=3:highlights-blue=8:"
         "preserve-luminosity=0"},
        {"EffectPopArt", "10",
         "saturation=1.2:hue=30:offset=0.1:scale=1.5:levels=4:nv=2:nh=2:invert=1:resize=1:"
         "intensity=1"},
        {"$$RESIZE$$", "1", "1280x720"},
        {"$$RESIZE$$", "6",
         "1280x720:aspect=16x9:custom_mode=3:resize_method=lanczos:scale=1:"
         "odd_w_allowed=1"},
        // Found by a regular expression rather than the option reader.
        {"EffectNeonLamp", "4", "r=255:g=64:b=200:intensity=0.8"},
        {"EffectVignetteFilter", "12",
         "form=1:smooth=40:aspect=1:x0=0.5:y0=0.5:ri=0.3:re=0.9:r=0:g=0:b=0:a=255:intensity=0.8"},
        {"EFFECT_FLYING_OBJECTS", "12",
         "n=120:s=0.8:d=-90:v=0.05:a0=0:ad=180:rv=1.5:samax=20:srv=3:w=64:h=64:intensity=1"},
    };
    // Must stay non-empty, because NodeList takes an index modulo its size.
    return cases;
}

} // namespace Korvel::Bench
