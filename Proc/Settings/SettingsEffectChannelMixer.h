#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::Proc
{

// RGB channel mixer: a 3x3 matrix of weights, one row per output channel (red, green, blue),
// each row holding the weights of the red, green and blue sources. Every weight is clamped to
// -3 .. 3 (not-a-number passes). Empty at the identity.
class KORVEL_SETTINGS_EXPORT SettingsEffectChannelMixer : public Settings
{
public:
    enum SourceChannel : int32_t
    {
        Red = 0,
        Green = 1,
        Blue = 2,
    };
    using Row = std::array<float, 3>;

    static const std::string CLASS_ID;
    static const std::string s_redChannel;
    static const std::string s_greenChannel;
    static const std::string s_blueChannel;
    static const std::vector<std::string> s_params;
    static constexpr Range<float> WEIGHT_RANGE{-3.f, 3.f};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectChannelMixer(*this); }
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override;
    // Each output row whose key holds exactly three numbers is replaced; the others stay.
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectChannelMixer>& Options();

    // One weight of an output row; a source outside Red .. Blue throws std::logic_error.
    void SetToRedChannel(SourceChannel source, float weight);
    void SetToGreenChannel(SourceChannel source, float weight);
    void SetToBlueChannel(SourceChannel source, float weight);
    // A whole output row.
    void SetRedChannel(const Row& weights) { m_red = Clamped(weights); }
    void SetGreenChannel(const Row& weights) { m_green = Clamped(weights); }
    void SetBlueChannel(const Row& weights) { m_blue = Clamped(weights); }

    const Row& GetRedChannel() const { return m_red; }
    const Row& GetGreenChannel() const { return m_green; }
    const Row& GetBlueChannel() const { return m_blue; }

    // The three weights under `key` when it holds exactly three comma-separated numbers.
    static std::optional<Row> DeserializeChannel(const std::map<std::string, std::string>& options,
                                                 const std::string& key);

    // The nine weights exactly equal.
    bool operator==(const SettingsEffectChannelMixer& other) const;
    bool operator!=(const SettingsEffectChannelMixer& other) const { return !(*this == other); }

private:
    static Row Clamped(const Row& weights);
    static void SetWeight(Row& row, SourceChannel source, float weight);

    Row m_red{1.f, 0.f, 0.f};
    Row m_green{0.f, 1.f, 0.f};
    Row m_blue{0.f, 0.f, 1.f};
};

} // namespace Korvel::Proc
