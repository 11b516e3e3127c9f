/*
 * Registers the auto white balance settings, reads them from an option string and compares them.
 * Red and green are only recorded in a Reading that lives for one Deserialize call; the reader of
 * blue joins them with its own text and replaces the whole colour at once. The integer m takes no
 * part in this and goes straight to the target object.
 */
#include <Proc/Settings/SettingsEffectAutoWhiteBalance.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectAutoWhiteBalance::CLASS_ID = "EffectAutoWhiteBalance";
KORVEL_REGISTER_SETTINGS(SettingsEffectAutoWhiteBalance, NodeFamily::AutoEnhance,
                         "Auto white balance",
                         "Corrects the white balance of the picture automatically, from a "
                         "reference color and one further setting.")

const OptionTable<SettingsEffectAutoWhiteBalance::Reading, SettingsEffectAutoWhiteBalance>&
SettingsEffectAutoWhiteBalance::Options()
{
    using R = Reading;
    using S = SettingsEffectAutoWhiteBalance;
    using T = OptionTable<R, S>;
    // The three components form one group; blue, the last, applies them when all are given.
    // Each keeps the low 8 bits of its integer, unchecked.
    static const T table{
        {"r", T::Custom<int>([](R& r, std::string_view v) { r.red = v; },
                             [](const S& s) { return s.m_color.r; })
                  .Keeps<uint8_t>()
                  .Group(1)
                  .About("Reference red",
                         "Red of the reference color the balance works from, 0 to 255; the "
                         "color changes only when red, green and blue are all given.")},
        {"g", T::Custom<int>([](R& r, std::string_view v) { r.green = v; },
                             [](const S& s) { return s.m_color.g; })
                  .Keeps<uint8_t>()
                  .Group(1)
                  .About("Reference green",
                         "Green of the reference color the balance works from, 0 to 255; the "
                         "color changes only when red, green and blue are all given.")},
        {"b", T::Custom<int>(
                  [](R& r, std::string_view v)
                  {
                      // Needs both other texts recorded by the time blue is read. With only red
                      // and blue given, the old colour stays whole instead of mixing old and new
                      // components.
                      if (!r.red || !r.green)
                          return;
                      // The narrowing cast wraps instead of clamping: 300 becomes 44 and -1
                      // becomes 255.
                      const auto red = static_cast<uint8_t>(ParseValue<int>(*r.red));
                      const auto green = static_cast<uint8_t>(ParseValue<int>(*r.green));
                      const auto blue = static_cast<uint8_t>(ParseValue<int>(v));
                      // Assigned only after all three texts are converted, so an exception from a
                      // conversion leaves the previous colour in place.
                      r.target.m_color = Color(red, green, blue, 0);
                  },
                  [](const S& s) { return s.m_color.b; })
                  .Keeps<uint8_t>()
                  .Group(1)
                  .About("Reference blue",
                         "Blue of the reference color the balance works from, 0 to 255; the "
                         "color changes only when red, green and blue are all given.")},
        {"m",
         T::OnTarget(Store(&S::m_m).About(
             "Balance setting", "Integer setting handed with the reference color to the "
                                "white balance node, which interprets it; stored unchecked."))},
    };
    return table;
}

void SettingsEffectAutoWhiteBalance::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // A fresh Reading for each call keeps a red or green from an earlier string from pairing with
    // a later blue.
    Reading reading{*this, std::nullopt, std::nullopt};
    Options().Deserialize(reading, options);
}

bool SettingsEffectAutoWhiteBalance::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast when other is of another class, so the caller has to know that the
    // classes match.
    return dynamic_cast<const SettingsEffectAutoWhiteBalance&>(other) == *this;
}

bool SettingsEffectAutoWhiteBalance::operator==(const SettingsEffectAutoWhiteBalance& other) const
{
    return m_color == other.m_color && m_m == other.m_m;
}

} // namespace Korvel::Proc
