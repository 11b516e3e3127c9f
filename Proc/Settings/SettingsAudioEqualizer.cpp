/*
 * Converts an equalizer's bands between a list and numbered pairs of option keys, and guards the
 * values stored. Reading collects the band texts in a Reading by number, and Deserialize turns the
 * complete pairs into a new list for SetMultiband. Writing goes the other way, with WrittenBand
 * looking up the list entry for each number. Intensity takes no part in this pairing and goes
 * straight to its setter.
 */
#include <Proc/Settings/SettingsAudioEqualizer.h>

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <string>

namespace Korvel::Proc
{

const std::string SettingsAudioEqualizer::CLASS_ID = "SettingsAudioEqualizer";
KORVEL_REGISTER_SETTINGS(SettingsAudioEqualizer, NodeFamily::AudioTone, "Equalizer",
                         "Raises or lowers the sound around chosen frequencies, one gain per band.")

namespace
{
using S = SettingsAudioEqualizer;

// Band `n` as its option string writes it, or nothing past the last band; more bands than an
// option string carries cannot be written.
const S::BandEq* WrittenBand(const S& s, std::size_t n)
{
    // The list itself may be longer than three, since SetMultiband sets no limit on its length.
    // The count is checked for each band asked for, so a list of four is refused even when band 0
    // is wanted, and no shortened list is written.
    const std::size_t count = s.GetMultiband().size();
    KORVEL_ROW_REQUIRE(count <= S::OPTION_BANDS, SettingsException,
                       "Can't write an equalizer of " + std::to_string(count) +
                           " bands: its option string holds at most 3");
    // With two bands, n = 0 and n = 1 give a pointer and n = 2 gives null. The pointer leads into
    // the object's own list and is valid only until the bands are replaced.
    return n < count ? &s.GetMultiband()[n] : nullptr;
}

using T = OptionTable<S::Reading, S>;

// The bands as their labels count them.
constexpr const char* kBandOrdinals[S::OPTION_BANDS] = {"First", "Second", "Third"};

// Builds the frequency column of band n, which must be below OPTION_BANDS because n indexes the
// labels and the arrays in Reading. Its group is n + 1, the same as in Gain(n), which ties the two
// keys of a band together.
T::Col Frequency(std::size_t n)
{
    // Both lambdas capture n by value, since they live on in the static table after this call has
    // returned.
    return T::Custom<int32_t>([n](S::Reading& r, std::string_view v) { r.frequencies[n] = v; },
                              [n](const S& s) -> std::optional<int32_t>
                              {
                                  const S::BandEq* band = WrittenBand(s, n);
                                  return band ? std::optional(band->frequency) : std::nullopt;
                              })
        .Rejects(S::FREQUENCY_RANGE)
        .Group(static_cast<int>(n) + 1)
        .Always() // a non-empty string without the band drops it
        .About(std::string(kBandOrdinals[n]) + " band frequency",
               "Frequency the band's gain acts around; the band exists only with its gain, and a "
               "string with no complete band leaves none.",
               Unit::Hertz);
}

// Mirrors Frequency for the gain of band n. It has no Rejects step because gains have no range.
T::Col Gain(std::size_t n)
{
    return T::Custom<double>([n](S::Reading& r, std::string_view v) { r.gains[n] = v; },
                             [n](const S& s) -> std::optional<double>
                             {
                                 // A missing band gives an empty optional rather than 0, because 0
                                 // is a valid gain and would look like a real band.
                                 const S::BandEq* band = WrittenBand(s, n);
                                 return band ? std::optional(band->gain) : std::nullopt;
                             })
        .Group(static_cast<int>(n) + 1)
        .Always() // a non-empty string without the band drops it
        .About(std::string(kBandOrdinals[n]) + " band gain",
               "How far the sound is raised (positive) or lowered (negative) around the band's "
               "frequency; unchecked.",
               Unit::Decibels);
}
} // namespace

// Built once, on the first call. The band columns come from the two helpers, so a further band
// needs a larger OPTION_BANDS, another label and a new row for each of its two keys.
const OptionTable<SettingsAudioEqualizer::Reading, SettingsAudioEqualizer>&
SettingsAudioEqualizer::Options()
{
    using R = Reading;
    // A band is the pair "freq" n and "gain" n; a pair with one key only is skipped.
    static const T table{
        {"intensity", T::Custom<float>([](R& r, std::string_view v)
                                       { r.target.SetIntensity(ParseValue<float>(v)); },
                                       &S::m_intensity)
                          .Rejects(INTENSITY_RANGE)
                          .About("Intensity",
                                 "How strongly the equalizer acts, from 0 (not at all) to 1 "
                                 "(fully).",
                                 Unit::Fraction)},
        {"freq0", Frequency(0)},
        {"freq1", Frequency(1)},
        {"freq2", Frequency(2)},
        {"gain0", Gain(0)},
        {"gain1", Gain(1)},
        {"gain2", Gain(2)},
    };
    return table;
}

// Bands are packed in key order. If pairs 0 and 2 are complete and pair 1 has only its frequency,
// the list gets two bands, and the one read from "freq2" and "gain2" is later written as "freq1"
// and "gain1".
void SettingsAudioEqualizer::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // Starts with no texts for any band, so a key that is not given stays empty and can be told
    // from one given as 0.
    Reading reading{*this, {}, {}};
    Options().Deserialize(reading, options);
    // Without this return an empty string would clear the bands, as the loop would find no pair.
    if (options.empty())
        return;
    // Every non-empty string replaces the bands, by none when it holds no complete pair.
    Multiband bands;
    for (std::size_t n = 0; n < OPTION_BANDS; ++n)
    {
        // Both texts must be there before either is parsed, so the text of a lone key is not
        // parsed here.
        if (reading.frequencies[n] && reading.gains[n])
            bands.push_back({ParseValue<int32_t>(*reading.frequencies[n]),
                             ParseValue<double>(*reading.gains[n])});
    }
    // The new list is built aside and handed over whole, so an exception while parsing leaves the
    // old bands in place.
    SetMultiband(bands);
}

// Compares single bands only: 100 Hz and 101 Hz differ even with equal gains.
bool SettingsAudioEqualizer::BandEq::operator==(const BandEq& other) const
{
    return frequency == other.frequency && AlmostEqual(gain, other.gain);
}

// Checks all bands before storing any. An empty list passes and removes the bands; order and
// repeated frequencies are kept as given.
void SettingsAudioEqualizer::SetMultiband(const Multiband& bands)
{
    for (const BandEq& band : bands)
        KORVEL_REQUIRE(band.IsOK(), SettingsException,
                       "Invalid band frequency: it should be 0 or more");
    m_bands = bands;
}

// The check throws before the assignment, so a refused value keeps the old intensity.
void SettingsAudioEqualizer::SetIntensity(float intensity)
{
    KORVEL_REQUIRE_IN(intensity, INTENSITY_RANGE, EffectException,
                      "Intensity should be in range from 0.f to 1.f");
    m_intensity = intensity;
}

} // namespace Korvel::Proc
