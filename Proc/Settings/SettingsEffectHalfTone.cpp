/*
 * Reads a two-colour halftone pattern from an option string and compares such patterns.
 * Deserialize wraps the object in a Reading, which the table rows receive in place of the object
 * itself. Rows for sizes, threshold and angle store at once, while the red and green rows only
 * keep their text until the blue row of the same colour joins the three. The order of the rows is
 * therefore part of the logic: a blue row placed before its red or green would find an empty slot
 * and leave the colour alone.
 */
#include <Proc/Settings/SettingsEffectHalfTone.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectHalfTone::CLASS_ID = "$$EffectHalfTone$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectHalfTone, NodeFamily::Artistic, "Halftone",
                         "Redraws the frame as a printed halftone: dots of one colour on a "
                         "background, at a set size and screen angle.")

namespace
{
using R = SettingsEffectHalfTone::Reading;
using S = SettingsEffectHalfTone;
using T = OptionTable<R, S>;

// The low 8 bits of each decimal integer, alpha 0.
Color ColorOf(std::string_view r, std::string_view g, std::string_view b)
{
    // The casts wrap without an error: 300 becomes 44 and -1 becomes 255.
    const auto red = static_cast<uint8_t>(ParseValue<int>(r));
    const auto green = static_cast<uint8_t>(ParseValue<int>(g));
    const auto blue = static_cast<uint8_t>(ParseValue<int>(b));
    return Color(red, green, blue, 0);
}

// A row stored into the field unchecked.
template <class V> T::Col Field(V S::*field)
{
    // The member pointer is used twice, in the lambda that reads and as the source for writing, so
    // a row cannot read into one field and write from another.
    return T::Custom<V>([field](R& r, std::string_view v) { r.target.*field = ParseValue<V>(v); },
                        field);
}

// A colour component written as its byte.
T::Col Component(std::optional<std::string_view> R::*slot, Color (S::*get)() const,
                 uint8_t Color::*component, int group)
{
    // The reader only puts the text into its slot; the number is parsed later, in ColorOf. The
    // slot is a view and owns no characters, so the option text must stay alive until the blue row
    // has run. For writing, the getter returns the whole colour and the component pointer picks
    // one byte from it.
    return T::Custom<int>([slot](R& r, std::string_view v) { r.*slot = v; },
                          [get, component](const S& s) { return (s.*get)().*component; })
        .Keeps<uint8_t>()
        .Group(group);
}
} // namespace

const OptionTable<SettingsEffectHalfTone::Reading, SettingsEffectHalfTone>&
SettingsEffectHalfTone::Options()
{
    // Each colour changes only when its three components are given: the blue row applies it,
    // after the red and the green, so the background colour is set before the dot colour and
    // both before the sizes.
    static const T table{
        {"rbg", Component(&R::rbg, &S::GetBackgroundColor, &Color::r, 1)
                    .About("Background red",
                           "Red component, 0 to 255, of the background colour; the colour changes "
                           "only when its red, green and blue are all given.")},
        {"gbg", Component(&R::gbg, &S::GetBackgroundColor, &Color::g, 1)
                    .About("Background green",
                           "Green component, 0 to 255, of the background colour; the colour "
                           "changes only when its red, green and blue are all given.")},
        {"bbg", T::Custom<int>(
                    [](R& r, std::string_view v)
                    {
                        // With red or green absent, the blue value is dropped unparsed and the old
                        // colour stays. With rbg 10, gbg 20 and bbg 300 the background becomes 10,
                        // 20, 44 with alpha 0.
                        if (r.rbg && r.gbg)
                            r.target.m_backgroundColor = ColorOf(*r.rbg, *r.gbg, v);
                    },
                    [](const S& s) { return s.m_backgroundColor.b; })
                    .Keeps<uint8_t>()
                    .Group(1)
                    .About("Background blue",
                           "Blue component, 0 to 255, of the background colour; the colour changes "
                           "only when its red, green and blue are all given.")},
        {"rdot", Component(&R::rdot, &S::GetDotColor, &Color::r, 2)
                     .About("Dot red", "Red component, 0 to 255, of the dot colour; the colour "
                                       "changes only when its red, green and blue are all given.")},
        {"gdot",
         Component(&R::gdot, &S::GetDotColor, &Color::g, 2)
             .About("Dot green", "Green component, 0 to 255, of the dot colour; the colour changes "
                                 "only when its red, green and blue are all given.")},
        {"bdot",
         T::Custom<int>(
             [](R& r, std::string_view v)
             {
                 // Tests the dot slots only, so a complete dot colour is applied even when the
                 // background colour was incomplete, and the other way round.
                 if (r.rdot && r.gdot)
                     r.target.m_dotColor = ColorOf(*r.rdot, *r.gdot, v);
             },
             [](const S& s) { return s.m_dotColor.b; })
             .Keeps<uint8_t>()
             .Group(2)
             .About("Dot blue", "Blue component, 0 to 255, of the dot colour; the colour changes "
                                "only when its red, green and blue are all given.")},
        {"colorsize", Field(&S::m_colourSize)
                          .About("Colour size", "Size of the colour cells of the halftone pattern, "
                                                "stored unchanged for the processing node.")},
        {"threshold", Field(&S::m_threshold)
                          .About("Threshold", "Brightness threshold of the halftone pattern, "
                                              "stored unchanged for the processing node.")},
        {"dotsize",
         Field(&S::m_dotSize)
             .About("Dot size",
                    "Size of the printed dots: larger values give bigger, coarser dots.")},
        {"angle",
         Field(&S::m_angle)
             .About("Screen angle", "Angle at which the rows of dots run across the frame.",
                    Unit::Degrees)},
    };
    return table;
}

void SettingsEffectHalfTone::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // The four slots start empty on each call, so a red or green left over from an earlier string
    // cannot complete a colour in this one. The target is a reference to this object, so the rows
    // change it directly, with no temporary copy to fall back on if a later value throws.
    Reading reading{*this, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    Options().Deserialize(reading, options);
}

bool SettingsEffectHalfTone::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast for settings of another class, so the classes must match before this is
    // called.
    return dynamic_cast<const SettingsEffectHalfTone&>(other) == *this;
}

void SettingsEffectHalfTone::SetParam(double colourSize, double threshold, double dotSize,
                                      int angle)
{
    // The two colours are left as they are; only the sizes, threshold and angle are replaced.
    m_colourSize = colourSize;
    m_threshold = threshold;
    m_dotSize = dotSize;
    m_angle = angle;
}

bool SettingsEffectHalfTone::operator==(const SettingsEffectHalfTone& other) const
{
    // The doubles must match to the last bit of their value: a dot size computed as 0.1 + 0.2 is
    // not equal to one given as 0.3.
    return m_backgroundColor == other.m_backgroundColor && m_dotColor == other.m_dotColor &&
           m_colourSize == other.m_colourSize && m_threshold == other.m_threshold &&
           m_dotSize == other.m_dotSize && m_angle == other.m_angle;
}

} // namespace Korvel::Proc
