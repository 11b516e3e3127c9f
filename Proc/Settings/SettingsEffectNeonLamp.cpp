#include <Proc/Settings/SettingsEffectNeonLamp.h>

#include <Proc/Settings/Registration.h>

#include <string_view>
#include <utility>

namespace Korvel::Proc
{

const std::string SettingsEffectNeonLamp::CLASS_ID = "EffectNeonLamp";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectNeonLamp, NodeFamily::Artistic, "Neon lamp",
    "Lights the frame with a glow of one colour, as a neon lamp would, at a chosen intensity.")

namespace
{
using R = SettingsEffectNeonLamp::Reading;
using S = SettingsEffectNeonLamp;
using T = OptionTable<R, S>;

// Every "key=value" whose value is digits, points, commas and minus signs, as a regular-expression
// search of (r|g|b|intensity)=[0-9.,-]+ finds them: left to right, each search resuming after
// the previous match, a key also where other letters precede it ("xr=5"); the rest of the text
// is ignored. Values are therefore written without an exponent. The pattern is fixed, so it is
// matched by hand: no key occurs inside a value, and no two keys start with the same letter, so
// the first position where a key, '=' and one value character follow each other starts the
// next match, which then takes the whole run of value characters.
bool IsValueCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-';
}

// The last value found for each key, in the order the keys were first found.
struct Found
{
    std::pair<std::string_view, std::string_view> pairs[4];
    std::size_t count = 0;

    void Add(std::string_view key, std::string_view value)
    {
        for (std::size_t i = 0; i < count; ++i)
            if (pairs[i].first == key)
            {
                pairs[i].second = value;
                return;
            }
        pairs[count++] = {key, value};
    }
};

void Search(std::string_view text, Found& found)
{
    constexpr std::string_view kIntensity = "intensity";
    std::size_t at = 0;
    while (at < text.size())
    {
        std::size_t keyLength = 0;
        const char c = text[at];
        if (c == 'r' || c == 'g' || c == 'b')
            keyLength = 1;
        else if (c == 'i' && text.compare(at, kIntensity.size(), kIntensity) == 0)
            keyLength = kIntensity.size();
        const std::size_t valueAt = at + keyLength + 1;
        if (keyLength == 0 || valueAt >= text.size() || text[valueAt - 1] != '=' ||
            !IsValueCharacter(text[valueAt]))
        {
            ++at;
            continue;
        }
        std::size_t end = valueAt + 1;
        while (end < text.size() && IsValueCharacter(text[end]))
            ++end;
        found.Add(text.substr(at, keyLength), text.substr(valueAt, end - valueAt));
        at = end;
    }
}

T::Col Component(std::optional<std::string_view> R::*slot, uint8_t Color::*component)
{
    return T::Custom<int>([slot](R& r, std::string_view v) { r.*slot = v; },
                          [component](const S& s) { return s.GetColor().*component; })
        .Keeps<uint8_t>()
        .Group(1);
}
} // namespace

const OptionTable<SettingsEffectNeonLamp::Reading, SettingsEffectNeonLamp>&
SettingsEffectNeonLamp::Options()
{
    static const T table{
        // Found by the same digits-and-signs search as the intensity ("r=+5" counts as absent).
        {"r", Component(&R::r, &Color::r)
                  .DigitsOnly()
                  .About("Red", "Red component, 0 to 255, of the lamp's colour; the colour changes "
                                "only when red, green and blue are all given.")},
        {"g", Component(&R::g, &Color::g)
                  .DigitsOnly()
                  .About("Green", "Green component, 0 to 255, of the lamp's colour; the colour "
                                  "changes only when red, green and blue are all given.")},
        // The colour changes only when all three are found: the blue applies it, opaque, from
        // the low 8 bits of each integer.
        {"b", T::Custom<int>(
                  [](R& r, std::string_view v)
                  {
                      if (!r.r || !r.g)
                          return;
                      const auto red = static_cast<uint8_t>(ParseValue<int>(*r.r));
                      const auto green = static_cast<uint8_t>(ParseValue<int>(*r.g));
                      const auto blue = static_cast<uint8_t>(ParseValue<int>(v));
                      r.target.m_color = Color(red, green, blue, 255);
                  },
                  [](const S& s) { return s.m_color.b; })
                  .Keeps<uint8_t>()
                  .Group(1)
                  .DigitsOnly()
                  .About("Blue", "Blue component, 0 to 255, of the lamp's colour; the colour "
                                 "changes only when red, green and blue are all given.")},
        {"intensity", T::FixedDouble([](R& r, std::string_view v)
                                     { r.target.SetIntensity(ParseValue<double>(v)); },
                                     &S::m_intensity)
                          .Clamps(INTENSITY_RANGE)
                          .About("Intensity",
                                 "Strength of the glow, from 0 (none) to 1; values outside are "
                                 "limited to that span.",
                                 Unit::Fraction)},
    };
    return table;
}

void SettingsEffectNeonLamp::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    if (options.empty())
        return;
    Reading reading{*this, std::nullopt, std::nullopt};
    Found found;
    Search(options, found);
    Options().Apply(reading, found.pairs, found.count);
}

bool SettingsEffectNeonLamp::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectNeonLamp&>(other) == *this;
}

bool SettingsEffectNeonLamp::operator==(const SettingsEffectNeonLamp& other) const
{
    return m_intensity == other.m_intensity && m_color == other.m_color;
}

} // namespace Korvel::Proc
