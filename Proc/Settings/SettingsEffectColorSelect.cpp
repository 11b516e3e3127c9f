#include <Proc/Settings/SettingsEffectColorSelect.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectColorSelect::CLASS_ID = "$$EffectColorSelect$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectColorSelect)

const OptionTable<SettingsEffectColorSelect::Reading, SettingsEffectColorSelect>&
SettingsEffectColorSelect::Options()
{
    using R = Reading;
    using S = SettingsEffectColorSelect;
    using T = OptionTable<R, S>;
    // The three components form one group; blue, the last, applies them when all are given.
    // Each keeps the low 8 bits of its integer, unchecked.
    static const T table{
        {"r", T::Custom<int>([](R& r, std::string_view v) { r.red = v; }, &S::m_colorRed)
                  .Keeps<uint8_t>()
                  .Group(1)},
        {"g", T::Custom<int>([](R& r, std::string_view v) { r.green = v; }, &S::m_colorGreen)
                  .Keeps<uint8_t>()
                  .Group(1)},
        {"b", T::Custom<int>(
                  [](R& r, std::string_view v)
                  {
                      if (!r.red || !r.green)
                          return;
                      const auto red = static_cast<uint8_t>(ParseValue<int>(*r.red));
                      const auto green = static_cast<uint8_t>(ParseValue<int>(*r.green));
                      const auto blue = static_cast<uint8_t>(ParseValue<int>(v));
                      r.target.SetColor(red, green, blue);
                  },
                  &S::m_colorBlue)
                  .Keeps<uint8_t>()
                  .Group(1)},
        {"angle", T::OnTarget(Store(&S::m_angle))},
        {"noise", T::OnTarget(Store(&S::m_noise))},
        {"harshness", T::OnTarget(Store(&S::m_harshness))},
        {"transparency", T::OnTarget(Store(&S::m_transparency))},
        {"intensity", T::OnTarget(Store(&S::m_intensity))},
    };
    return table;
}

void SettingsEffectColorSelect::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Reading reading{*this, std::nullopt, std::nullopt};
    Options().Deserialize(reading, options);
}

void SettingsEffectColorSelect::SetParams(int32_t angle, double noise, double harshness,
                                          double transparency)
{
    m_angle = angle;
    m_noise = noise;
    m_harshness = harshness;
    m_transparency = transparency;
}

void SettingsEffectColorSelect::SetColor(uint8_t red, uint8_t green, uint8_t blue)
{
    m_colorRed = red;
    m_colorGreen = green;
    m_colorBlue = blue;
}

} // namespace Korvel::Proc
