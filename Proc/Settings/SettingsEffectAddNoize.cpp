/*
 * Reads the film grain's level and type from an option string. The level row goes through
 * SetLevel, which limits instead of refusing, so 1.5 is stored as 1 without an error; the type row
 * writes its field directly.
 */
#include <Proc/Settings/SettingsEffectAddNoize.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

// The dollar signs belong to the identifier, and GetClassId returns them too, so a comparison has
// to use the whole text.
const std::string SettingsEffectAddNoize::CLASS_ID = "$$EffectAddNoize$$";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectAddNoize, NodeFamily::NoiseDenoise, "Film noise",
    "Adds film-like grain to the frame, of a chosen kind and at a level from none to full.")

const OptionTable<SettingsEffectAddNoize>& SettingsEffectAddNoize::Options()
{
    using S = SettingsEffectAddNoize;
    static const OptionTable<S> table{
        {"level", Set(&S::SetLevel, &S::GetLevel)
                      .Clamps(LEVEL_RANGE)
                      .About("Noise level",
                             "Amount of grain added: 0 adds none and 1 the most; values outside "
                             "are limited to that span.",
                             Unit::Fraction)},
        {"type", Store(&S::m_type)
                     .About("Noise type", "Kind of grain to add, as a code that the processing "
                                          "node interprets; any integer is stored.")},
    };
    return table;
}

void SettingsEffectAddNoize::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
