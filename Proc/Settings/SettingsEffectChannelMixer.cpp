/*
 * Turns option text and setter calls into a 3x3 matrix of mixing weights, one row for each output
 * channel. Text takes the route Deserialize, Options, RowFromText, and then the public row setter,
 * so a parsed row is clamped just as one set from code. Single weights go through SetWeight, which
 * checks the source index and clamps too. Equality is exact on the nine weights, and IsEmpty
 * builds on it.
 */
#include <Proc/Settings/SettingsEffectChannelMixer.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <string_view>
#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectChannelMixer::CLASS_ID = "EffectChannelMixer";
KORVEL_REGISTER_SETTINGS(SettingsEffectChannelMixer, NodeFamily::ChannelMixing, "Channel mixer",
                         "Rebuilds the red, green and blue channels, each as a weighted mix of the "
                         "three source channels.")

const std::string SettingsEffectChannelMixer::s_redChannel = "red-channel";
const std::string SettingsEffectChannelMixer::s_greenChannel = "green-channel";
const std::string SettingsEffectChannelMixer::s_blueChannel = "blue-channel";
// Must stay below the three keys it copies: statics in one file are initialised in order of
// definition, so placed higher it would copy strings that are not yet constructed.
const std::vector<std::string> SettingsEffectChannelMixer::s_params{s_redChannel, s_greenChannel,
                                                                    s_blueChannel};

namespace
{
using S = SettingsEffectChannelMixer;

// Gives nullopt for two or four numbers as well as for none. The weights are not clamped here;
// that is left to the row setters.
std::optional<S::Row> RowFromText(std::string_view text)
{
    const std::vector<float> values = ParseFloatList(text);
    if (values.size() != 3)
        return std::nullopt;
    return S::Row{values[0], values[1], values[2]};
}
} // namespace

const OptionTable<SettingsEffectChannelMixer>& SettingsEffectChannelMixer::Options()
{
    using List = std::vector<float>;
    // A row given with other than three numbers is ignored.
    const auto row = [](void (S::*set)(const Row&), const Row& (S::*get)() const, const char* label,
                        const char* meaning)
    {
        // The lambdas capture the member pointers by value because they stay in the static table
        // after this call has returned. The getter returns a reference, so begin and end belong to
        // the same array.
        return OptionTable<S>::Custom<List>(
                   [set](S& s, std::string_view v)
                   {
                       if (const auto weights = RowFromText(v))
                           (s.*set)(*weights);
                   },
                   [get](const S& s) { return List((s.*get)().begin(), (s.*get)().end()); })
            .Clamps(WEIGHT_RANGE)
            .About(label, meaning, Unit::Factor);
    };
    static const OptionTable<S> table{
        {s_redChannel, row(&S::SetRedChannel, &S::GetRedChannel, "Red output mix",
                           "Weights of the red, green and blue sources summed into the red "
                           "output; a value without exactly three numbers is ignored.")},
        {s_greenChannel, row(&S::SetGreenChannel, &S::GetGreenChannel, "Green output mix",
                             "Weights of the red, green and blue sources summed into the green "
                             "output; a value without exactly three numbers is ignored.")},
        {s_blueChannel, row(&S::SetBlueChannel, &S::GetBlueChannel, "Blue output mix",
                            "Weights of the red, green and blue sources summed into the blue "
                            "output; a value without exactly three numbers is ignored.")},
    };
    return table;
}

void SettingsEffectChannelMixer::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectChannelMixer::IsEqualTo(const Settings& other) const
{
    // The reference cast throws std::bad_cast when the other object is of a different class.
    return dynamic_cast<const SettingsEffectChannelMixer&>(other) == *this;
}

bool SettingsEffectChannelMixer::IsEmpty() const
{
    // A default-constructed object holds the identity matrix. A not-a-number weight compares
    // unequal to everything, so a matrix holding one is never empty.
    return *this == SettingsEffectChannelMixer();
}

void SettingsEffectChannelMixer::SetToRedChannel(SourceChannel source, float weight)
{
    SetWeight(m_red, source, weight);
}

void SettingsEffectChannelMixer::SetToGreenChannel(SourceChannel source, float weight)
{
    SetWeight(m_green, source, weight);
}

void SettingsEffectChannelMixer::SetToBlueChannel(SourceChannel source, float weight)
{
    SetWeight(m_blue, source, weight);
}

std::optional<SettingsEffectChannelMixer::Row>
SettingsEffectChannelMixer::DeserializeChannel(const std::map<std::string, std::string>& options,
                                               const std::string& key)
{
    // A missing key and a wrong count of numbers both end as nullopt. Weights come back as parsed:
    // 5 stays 5 here, and becomes 3 only once a row setter stores it.
    const auto found = options.find(key);
    if (found == options.end())
        return std::nullopt;
    return RowFromText(found->second);
}

bool SettingsEffectChannelMixer::operator==(const SettingsEffectChannelMixer& other) const
{
    return m_red == other.m_red && m_green == other.m_green && m_blue == other.m_blue;
}

SettingsEffectChannelMixer::Row SettingsEffectChannelMixer::Clamped(const Row& weights)
{
    return {WEIGHT_RANGE.Limit(weights[0]), WEIGHT_RANGE.Limit(weights[1]),
            WEIGHT_RANGE.Limit(weights[2])};
}

void SettingsEffectChannelMixer::SetWeight(Row& row, SourceChannel source, float weight)
{
    // The enum has a fixed underlying type, so a cast can give it any 32-bit value; the check has
    // to come before the value is used as an index.
    if (source < Red || source > Blue)
        KORVEL_THROW_LOGIC("Unknown source channel");
    row[source] = WEIGHT_RANGE.Limit(weight);
}

} // namespace Korvel::Proc
