#include <Proc/Settings/SettingsEffectColorSelect.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectColorSelect::CLASS_ID = "$$EffectColorSelect$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectColorSelect, NodeFamily::ColorSelection, "Color select",
                         "Selects the parts of the picture close to a chosen color, shaped by an "
                         "angle, noise, harshness and transparency.")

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
                  .Group(1)
                  .About("Selected red",
                         "Red of the color to select, 0 to 255; the color changes only when red, "
                         "green and blue are all given, each keeping its low 8 bits.")},
        {"g", T::Custom<int>([](R& r, std::string_view v) { r.green = v; }, &S::m_colorGreen)
                  .Keeps<uint8_t>()
                  .Group(1)
                  .About("Selected green",
                         "Green of the color to select, 0 to 255; the color changes only when "
                         "red, green and blue are all given, each keeping its low 8 bits.")},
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
                  .Group(1)
                  .About("Selected blue",
                         "Blue of the color to select, 0 to 255; the color changes only when "
                         "red, green and blue are all given, each keeping its low 8 bits.")},
        {"angle",
         T::OnTarget(Store(&S::m_angle)
                         .About("Selection angle", "Angle that shapes the color selection, handed "
                                                   "to the selection node as it is."))},
        {"noise", T::OnTarget(Store(&S::m_noise)
                                  .About("Noise", "Noise that shapes the color selection, handed "
                                                  "to the selection node as it is."))},
        {"harshness",
         T::OnTarget(Store(&S::m_harshness)
                         .About("Harshness", "How harshly the selection is cut off, handed to the "
                                             "selection node as it is."))},
        {"transparency",
         T::OnTarget(
             Store(&S::m_transparency)
                 .About("Transparency",
                        "Transparency of the selection, handed to the selection node as it is."))},
        {"intensity", T::OnTarget(Store(&S::m_intensity)
                                      .About("Intensity",
                                             "Strength with which the selection is applied to the "
                                             "picture, 1 by default; stored unchecked.",
                                             Unit::Fraction))},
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
    // Sets four of the five plain values without checks; the intensity is not among them and keeps
    // its value.
    m_angle = angle;
    m_noise = noise;
    m_harshness = harshness;
    m_transparency = transparency;
}

void SettingsEffectColorSelect::SetColor(uint8_t red, uint8_t green, uint8_t blue)
{
    // Called by the blue entry above as well, so a change here also affects colours read from
    // strings.
    m_colorRed = red;
    m_colorGreen = green;
    m_colorBlue = blue;
}

} // namespace Korvel::Proc
