/*
 * Checks that deserialising a compressor ratio of 30 throws EffectException with the expected
 * message.
 */
#include "TestSupport.h"

#include <Proc/Settings/SettingsAudioCompressor.h>

TEST(Smoke, CompressorRejectsRatio)
{
    Korvel::Proc::SettingsAudioCompressor s;
    EXPECT_TRUE(Korvel::Test::ThrowsWith<Korvel::Proc::EffectException>(
        [&] { s.Deserialize("ratio=30"); }, "Invalid ratio!"));
}
