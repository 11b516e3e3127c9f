#include <Proc/Settings/SettingsEffectColorMixExchange.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectColorMixExchange::CLASS_ID = "$$EffectColorMixExchange$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectColorMixExchange, NodeFamily::ColorSelection,
                         "Color exchange",
                         "Exchanges the colors of the picture for a set color, scaled by an "
                         "intensity.")

namespace
{
// A component scaled by the intensity, truncated toward zero, limited to 0 .. 255 (not-a-number
// gives 0).
uint8_t Scaled(uint8_t component, float intensity)
{
    // 51 at intensity 0.5 gives 25.5 and so 25; 200 at 1.5 gives 300 and so 255.
    const float product = static_cast<float>(component) * intensity;
    // Written as a negation so that not-a-number, which fails every comparison, also ends here.
    if (!(product > 0.f))
        return 0;
    // The limit must come before the cast, since converting a float beyond the target's range is
    // undefined behaviour.
    return product >= 255.f ? 255 : static_cast<uint8_t>(product);
}
} // namespace

const OptionTable<SettingsEffectColorMixExchange::Reading, SettingsEffectColorMixExchange>&
SettingsEffectColorMixExchange::Options()
{
    using R = Reading;
    using S = SettingsEffectColorMixExchange;
    using T = OptionTable<R, S>;
    // The colour is replaced whenever anything is read, so its components are always written.
    static const T table{
        {"intensity", T::OnTarget(Store(&S::m_intensity)
                                      .About("Intensity",
                                             "Share of the exchange color used: each of its "
                                             "components is multiplied by this value.",
                                             Unit::Fraction))},
        {"red",
         T::Custom<int>([](R& r, std::string_view v) { r.red = v; },
                        [](const S& s) { return s.m_color.r; })
             .Keeps<uint8_t>()
             .Always()
             .WhenAbsent(0)
             .About("Exchange red", "Red of the exchange color, 0 to 255 in its low 8 bits; a "
                                    "non-empty option string without it sets it to 0.")},
        {"green",
         T::Custom<int>([](R& r, std::string_view v) { r.green = v; },
                        [](const S& s) { return s.m_color.g; })
             .Keeps<uint8_t>()
             .Always()
             .WhenAbsent(0)
             .About("Exchange green", "Green of the exchange color, 0 to 255 in its low 8 bits; a "
                                      "non-empty option string without it sets it to 0.")},
        {"blue",
         T::Custom<int>([](R& r, std::string_view v) { r.blue = v; },
                        [](const S& s) { return s.m_color.b; })
             .Keeps<uint8_t>()
             .Always()
             .WhenAbsent(0)
             .About("Exchange blue", "Blue of the exchange color, 0 to 255 in its low 8 bits; a "
                                     "non-empty option string without it sets it to 0.")},
    };
    return table;
}

void SettingsEffectColorMixExchange::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    if (options.empty())
        return;
    Reading reading{*this, std::nullopt, std::nullopt, std::nullopt};
    Options().Deserialize(reading, options);
    const auto component = [](const std::optional<std::string_view>& text)
    { return text ? static_cast<uint8_t>(ParseValue<int>(*text)) : uint8_t{0}; };
    const uint8_t red = component(reading.red);
    const uint8_t green = component(reading.green);
    const uint8_t blue = component(reading.blue);
    m_color = Color(red, green, blue, 0);
}

Color SettingsEffectColorMixExchange::GetExchangeColor() const
{
    return Color(Scaled(m_color.r, m_intensity), Scaled(m_color.g, m_intensity),
                 Scaled(m_color.b, m_intensity), 0);
}

} // namespace Korvel::Proc
