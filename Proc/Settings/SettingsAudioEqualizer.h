#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Korvel::Proc
{

// Equalizer: a list of frequency bands with gains, and intensity. Its option string holds up
// to three bands, as pairs of keys. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsAudioEqualizer : public Settings
{
public:
    static constexpr auto FREQUENCY_RANGE = Range<int32_t>::AtLeast(0);
    static constexpr Range<float> INTENSITY_RANGE{0.f, 1.f};
    // The bands an option string can carry: "freq0" and "gain0" up to "freq2" and "gain2".
    static constexpr std::size_t OPTION_BANDS = 3;

    struct KORVEL_SETTINGS_EXPORT BandEq
    {
        int32_t frequency = 0;
        double gain = 0.0;

        // A frequency of 0 or more; the gain is not checked.
        bool IsOK() const { return FREQUENCY_RANGE.Contains(frequency); }
        // Frequencies exactly, gains approximately equal.
        bool operator==(const BandEq& other) const;
        bool operator!=(const BandEq& other) const { return !(*this == other); }
    };
    using Multiband = std::vector<BandEq>;

    // The object being read and the texts of the band keys, applied as pairs after the keys.
    struct Reading
    {
        SettingsAudioEqualizer& target;
        std::array<std::optional<std::string_view>, OPTION_BANDS> frequencies;
        std::array<std::optional<std::string_view>, OPTION_BANDS> gains;
    };

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsAudioEqualizer(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<Reading, SettingsAudioEqualizer>& Options();

    // Every band must be valid, else SettingsException and the old bands are kept.
    void SetMultiband(const Multiband& bands);
    void SetIntensity(float intensity); // 0 .. 1, else EffectException

    const Multiband& GetMultiband() const { return m_bands; }
    float GetIntensity() const { return m_intensity; }

private:
    Multiband m_bands;
    float m_intensity = 1.f;
};

} // namespace Korvel::Proc
