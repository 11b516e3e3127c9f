/*
 * Reads and compares the settings of an old-radio effect that contains a whole equalizer. One
 * option string serves both: Deserialize applies it to the radio's table and then, unless it is
 * empty, to a new equalizer that replaces the member. The key "intensity" belongs to both parts,
 * yet each part stores its own copy, and the setters do not keep the copies in step. Code that
 * changes the intensity directly and then writes the settings has to set both.
 */
#include <Proc/Settings/SettingsAudioRadio.h>

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsAudioRadio::CLASS_ID = "SettingsAudioRadio";
KORVEL_REGISTER_SETTINGS(
    SettingsAudioRadio, NodeFamily::AudioTone, "Radio",
    "Makes the sound like an old radio: an equalizer's bands, with crackle and "
    "noise added.")

const OptionTable<SettingsAudioRadio>& SettingsAudioRadio::Options()
{
    using S = SettingsAudioRadio;
    using T = OptionTable<S>;
    // The radio's keys, then the equalizer's, which reads its "intensity" from the same key.
    static const T table{
        {"crackle_precision",
         T::Custom<uint64_t>(
             [](S& s, std::string_view v)
             {
                 // Read as 64 bits; a value that does not fit 32 bits is
                 // rejected as 0 is, not narrowed to its low bits (4294967297
                 // is not 1).
                 const uint64_t precision = ParseValue<uint64_t>(v);
                 // Passing 0 leaves the refusal to the setter, so there is one check and one
                 // message. The largest number that gets through the cast is 4294967295.
                 s.SetCracklePrecision(CRACKLE_PRECISION_RANGE.Contains(precision)
                                           ? static_cast<uint32_t>(precision)
                                           : 0);
             },
             &S::m_cracklePrecision)
             .Rejects(CRACKLE_PRECISION_RANGE)
             .About("Crackle precision", "Precision of the crackle added to the sound; any whole "
                                         "number but 0.")},
        {"noise_level",
         Set(&S::SetNoiseLevel, &S::GetNoiseLevel)
             .Rejects(NOISE_LEVEL_RANGE)
             .About("Noise level", "Level of the noise added to the sound, from 0 (none) to 1.",
                    Unit::Fraction)},
        {"intensity", Set(&S::SetIntensity,
                          [](const S& s)
                          {
                              // A single key cannot express two values: with 0.5 in the radio and
                              // 1 in the equalizer, no string would read back as the same
                              // settings. The comparison is exact, so both must be set from the
                              // same float.
                              KORVEL_ROW_REQUIRE(s.m_intensity == s.m_equalizer.GetIntensity(),
                                                 SettingsException,
                                                 "Can't write a radio whose equalizer has another "
                                                 "intensity: one key gives both");
                              return s.m_intensity;
                          })
                          .Rejects(INTENSITY_RANGE)
                          // A non-empty string without it sets the equalizer's intensity to 1.
                          .Always()
                          .About("Intensity",
                                 "How strongly the radio effect and its equalizer act, from 0 "
                                 "(not at all) to 1 (fully).",
                                 Unit::Fraction)},
        T::Inline(SettingsAudioEqualizer::Options(), &S::m_equalizer),
    };
    return table;
}

// An empty string leaves the current equalizer as it is; without the early return it would be
// replaced by a default one.
void SettingsAudioRadio::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
    if (options.empty())
        return;
    // Read whole into a fresh equalizer first: a failure inside leaves the member unchanged.
    SettingsAudioEqualizer equalizer;
    // Starting from a new object also means that bands set earlier and not named in the string do
    // not carry over.
    equalizer.Deserialize(options);
    m_equalizer = equalizer;
}

void SettingsAudioRadio::SetCracklePrecision(uint32_t precision)
{
    // The parameter has 32 bits and the range ends at the largest 32-bit value, so only 0 can fail
    // here.
    KORVEL_REQUIRE_IN(precision, CRACKLE_PRECISION_RANGE, SettingsException,
                      "Invalid crackle precision");
    m_cracklePrecision = precision;
}

void SettingsAudioRadio::SetNoiseLevel(double level)
{
    // Checked before it is stored, so a rejected level leaves the earlier one.
    KORVEL_REQUIRE_IN(level, NOISE_LEVEL_RANGE, SettingsException, "Invalid noise level");
    m_noiseLevel = level;
}

void SettingsAudioRadio::SetIntensity(float intensity)
{
    KORVEL_REQUIRE_IN(intensity, INTENSITY_RANGE, EffectException,
                      "Intensity should be in range from 0.f to 1.f");
    // Changes the radio's own copy only. After SetIntensity(0.5f) with the equalizer at 1, reading
    // the "intensity" row for writing throws until GetEqualizer() is given 0.5f too.
    m_intensity = intensity;
}

bool SettingsAudioRadio::operator==(const SettingsAudioRadio& other) const
{
    // Because some fields are compared with a tolerance, a == b and b == c do not guarantee a ==
    // c, so this operator is unfit for grouping or for hashed keys.
    return m_equalizer.GetMultiband() == other.m_equalizer.GetMultiband() &&
           m_equalizer.GetIntensity() == other.m_equalizer.GetIntensity() &&
           m_cracklePrecision == other.m_cracklePrecision &&
           AlmostEqual(m_noiseLevel, other.m_noiseLevel) &&
           AlmostEqual(m_intensity, other.m_intensity);
}

} // namespace Korvel::Proc
