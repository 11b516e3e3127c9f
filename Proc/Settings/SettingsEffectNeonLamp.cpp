#include <Proc/Settings/SettingsEffectNeonLamp.h>

#include <Core/Utils/Options.h>
#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectNeonLamp::CLASS_ID = "EffectNeonLamp";
KORVEL_REGISTER_SETTINGS(SettingsEffectNeonLamp)

namespace
{
using R = SettingsEffectNeonLamp::Reading;
using S = SettingsEffectNeonLamp;
using T = OptionTable<R, S>;

// Every "key=value" whose value is digits, points, commas and minus signs; the rest of the text
// is ignored. Values are therefore written without an exponent.
const std::string kPattern = "(r|g|b|intensity)=[0-9\\.\\,\\-]+";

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
        {"r", Component(&R::r, &Color::r)},
        {"g", Component(&R::g, &Color::g)},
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
                  .Group(1)},
        {"intensity", T::FixedDouble([](R& r, std::string_view v)
                                     { r.target.SetIntensity(ParseValue<double>(v)); },
                                     &S::m_intensity)
                          .Clamps(INTENSITY_RANGE)},
    };
    return table;
}

void SettingsEffectNeonLamp::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    if (options.empty())
        return;
    Reading reading{*this, std::nullopt, std::nullopt};
    Options().Apply(reading, Core::Utils::StringRegexSearch(options, kPattern, '='));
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
