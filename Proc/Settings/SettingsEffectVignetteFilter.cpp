/*
 * Reads vignette settings from an option string and compares them. Deserialize wraps the object in
 * a Reading and hands it to the shared option table. Plain rows write straight into the target's
 * fields, while red, green and blue only leave their text in the Reading. The alpha row then turns
 * the four texts into one colour, so it takes effect only when it runs after the other three.
 * Values are read back from the settings object itself, not from a Reading.
 */
#include <Proc/Settings/SettingsEffectVignetteFilter.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectVignetteFilter::CLASS_ID = "EffectVignetteFilter";
KORVEL_REGISTER_SETTINGS(SettingsEffectVignetteFilter, NodeFamily::LightParticles, "Vignette",
                         "Darkens or tints the frame outside an inner shape around a centre, "
                         "fading between an inner and an outer radius.")

namespace
{
using R = SettingsEffectVignetteFilter::Reading;
using S = SettingsEffectVignetteFilter;
using T = OptionTable<R, S>;

// A row stored into the field unchecked.
template <class V> T::Col Field(V S::*field)
{
    // The pointers to private fields are formed in Options(), a member that may name them; using
    // them here needs no further access.
    return T::Custom<V>([field](R& r, std::string_view v) { r.target.*field = ParseValue<V>(v); },
                        field);
}

// Keeps the component's text in its slot of the Reading without parsing it or touching the colour;
// the alpha row does both. The getter shows the component of the colour currently stored, so it
// does not reflect a red, green or blue still waiting in a slot.
T::Col Component(std::optional<std::string_view> R::*slot, uint8_t Color::*component)
{
    return T::Custom<int>([slot](R& r, std::string_view v) { r.*slot = v; },
                          [component](const S& s) { return s.GetColor().*component; })
        .Keeps<uint8_t>()
        .Group(1);
}

// Out-of-range numbers wrap instead of being clamped: 300 becomes 44 (300 - 256) and -1 becomes
// 255.
uint8_t Byte(std::string_view text)
{
    return static_cast<uint8_t>(ParseValue<int>(text)); // the low 8 bits
}
} // namespace

const OptionTable<SettingsEffectVignetteFilter::Reading, SettingsEffectVignetteFilter>&
SettingsEffectVignetteFilter::Options()
{
    static const T table{
        {"form", Field(&S::m_form)
                     .About("Form", "Shape of the vignette, as a code that the processing node "
                                    "interprets; any integer is stored.")},
        {"smooth", Field(&S::m_smooth)
                       .About("Smoothness", "How the vignette fades between its radii, as a value "
                                            "that the processing node interprets.")},
        {"aspect", Field(&S::m_aspect)
                       .About("Aspect", "Whether and how the vignette follows the frame's aspect, "
                                        "as a value that the processing node interprets.")},
        {"x0", Field(&S::m_x0).About(
                   "Centre x", "Horizontal position of the vignette's centre, stored as given.")},
        {"y0", Field(&S::m_y0).About(
                   "Centre y", "Vertical position of the vignette's centre, stored as given.")},
        {"ri",
         Field(&S::m_ri).About("Inner radius",
                               "Radius inside which the frame is left clear, stored as given.")},
        {"re",
         Field(&S::m_re).About(
             "Outer radius",
             "Radius from which the vignette colour covers the frame fully, stored as given.")},
        {"r", Component(&R::r, &Color::r)
                  .About("Red", "Red component, 0 to 255, of the vignette colour; the colour "
                                "changes only when red, green, blue and alpha are all given.")},
        {"g", Component(&R::g, &Color::g)
                  .About("Green", "Green component, 0 to 255, of the vignette colour; the colour "
                                  "changes only when red, green, blue and alpha are all given.")},
        {"b", Component(&R::b, &Color::b)
                  .About("Blue", "Blue component, 0 to 255, of the vignette colour; the colour "
                                 "changes only when red, green, blue and alpha are all given.")},
        // The colour changes only when all four are given: the alpha applies it.
        {"a", T::Custom<int>(
                  [](R& r, std::string_view v)
                  {
                      // A slot is empty when its component has not been read by now. The old
                      // colour then stays whole, and the texts that were given are dropped with
                      // the Reading.
                      if (!r.r || !r.g || !r.b)
                          return;
                      // All four texts are parsed before the assignment, so if parsing one of them
                      // throws, the stored colour is still the old one.
                      const uint8_t red = Byte(*r.r);
                      const uint8_t green = Byte(*r.g);
                      const uint8_t blue = Byte(*r.b);
                      r.target.m_color = Color(red, green, blue, Byte(v));
                  },
                  [](const S& s) { return s.m_color.a; })
                  .Keeps<uint8_t>()
                  .Group(1)
                  .About("Alpha", "Opacity, 0 to 255, of the vignette colour; the colour changes "
                                  "only when red, green, blue and alpha are all given.")},
        {"intensity",
         Field(&S::m_intensity)
             .About("Intensity", "Strength of the vignette over the frame, stored as given.")},
    };
    return table;
}

void SettingsEffectVignetteFilter::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // A fresh Reading for each call, with empty slots, keeps components of one string from
    // combining with the alpha of another. The slots are views, not copies, so the text behind
    // them must last until the alpha row has run.
    Reading reading{*this, std::nullopt, std::nullopt, std::nullopt};
    Options().Deserialize(reading, options);
}

bool SettingsEffectVignetteFilter::IsEqualTo(const Settings& other) const
{
    // The cast is to a reference, so settings of another type raise std::bad_cast rather than
    // compare unequal.
    return dynamic_cast<const SettingsEffectVignetteFilter&>(other) == *this;
}

void SettingsEffectVignetteFilter::SetParams(double x0, double y0, double ri, double re)
{
    m_x0 = x0;
    m_y0 = y0;
    m_ri = ri;
    m_re = re;
}

bool SettingsEffectVignetteFilter::operator==(const SettingsEffectVignetteFilter& other) const
{
    // The floating-point fields are compared without a tolerance, so a NaN in one of them makes
    // the object unequal even to its own clone.
    return m_form == other.m_form && m_smooth == other.m_smooth && m_aspect == other.m_aspect &&
           m_color == other.m_color && m_x0 == other.m_x0 && m_y0 == other.m_y0 &&
           m_ri == other.m_ri && m_re == other.m_re && m_intensity == other.m_intensity;
}

} // namespace Korvel::Proc
