/*
 * Reads, compares and prints the settings for blending one image over another. Alpha and the two
 * coordinates pass between the option string and the fields through the table, but the alpha mode
 * travels only through the constructor, its setter or a copy. The table therefore refuses to write
 * an object whose mode is not straight, since the string would lose that mode.
 */
#include <Proc/Settings/SettingsEffectImageBlender.h>

#include <Proc/Settings/EnumNames.h>
#include <Proc/Settings/Registration.h>

#include <ostream>
#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectImageBlender::CLASS_ID = "$$BLEND$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectImageBlender, NodeFamily::Blending, "Image blender",
                         "Blends an image over the picture at a set alpha, with x and y values the "
                         "blending node interprets.")

namespace
{
using S = SettingsEffectImageBlender;
// A new alpha mode needs a row here, or printing it throws.
constexpr EnumName<S::BlendAlphaMode> kAlphaModeNames[] = {{"straight", S::Straight},
                                                           {"premultiplied", S::Premultiplied}};
} // namespace

const OptionTable<SettingsEffectImageBlender>& SettingsEffectImageBlender::Options()
{
    static const OptionTable<S> table{
        // No key holds the alpha mode: an option string gives straight alpha.
        {"alpha",
         Store(&S::m_alpha)
             .WritableIf([](const S& s) { return s.m_alphaMode == S::Straight; },
                         "Can't write a blender of premultiplied or other non-straight alpha: the "
                         "option string has no key for the alpha mode")
             .About("Alpha",
                    "Opacity of the blended image, handed to the blending node; 0 leaves the "
                    "picture as it is.")},
        {"x", Store(&S::m_x).About("X coordinate",
                                   "Horizontal coordinate handed to the blending node, which "
                                   "gives it its meaning; stored unchecked.")},
        {"y", Store(&S::m_y).About("Y coordinate",
                                   "Vertical coordinate handed to the blending node, which "
                                   "gives it its meaning; stored unchecked.")},
    };
    return table;
}

void SettingsEffectImageBlender::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // No row assigns the alpha mode, so the straight mode of a newly read object comes from the
    // field's default.
    Options().Deserialize(*this, options);
}

bool SettingsEffectImageBlender::IsEqualTo(const Settings& other) const
{
    // A reference cast cannot yield null: another class makes it throw std::bad_cast.
    return dynamic_cast<const SettingsEffectImageBlender&>(other) == *this;
}

bool SettingsEffectImageBlender::operator==(const SettingsEffectImageBlender& other) const
{
    // Two blenders with alpha 0 are both empty, yet they are unequal if their coordinates or modes
    // differ.
    return m_alpha == other.m_alpha && m_x == other.m_x && m_y == other.m_y &&
           m_alphaMode == other.m_alphaMode;
}

std::ostream& operator<<(std::ostream& out, SettingsEffectImageBlender::BlendAlphaMode mode)
{
    return PrintName<EffectException>(out, mode, kAlphaModeNames, "Unknown blend alpha mode",
                                      BOOST_CURRENT_LOCATION);
}

} // namespace Korvel::Proc
