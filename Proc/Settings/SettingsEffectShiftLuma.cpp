/*
 * Reads and compares a pair of luma shifts and registers them as a channel-mixing node. An option
 * string goes from Deserialize through the table in Options to the two setters, so a shift read
 * from text takes the same path as one set in code. IsEqualTo accepts any base reference and
 * leaves the actual comparison to operator==.
 */
#include <Proc/Settings/SettingsEffectShiftLuma.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectShiftLuma::CLASS_ID = "EffectShiftLuma";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectShiftLuma, NodeFamily::ChannelMixing, "Shadows and highlights luma shift",
    "Moves the brightness of the shadows and of the highlights of the picture by "
    "separate amounts.")

const OptionTable<SettingsEffectShiftLuma>& SettingsEffectShiftLuma::Options()
{
    using S = SettingsEffectShiftLuma;
    static const OptionTable<S> table{
        {"shadows",
         Set(&S::SetShadowsShift, &S::GetShadowsShift)
             .About("Shadows shift", "Amount by which the luma of the shadows is moved, 0 leaving "
                                     "them; stored as read, without a range.")},
        {"highlights",
         Set(&S::SetHighlightsShift, &S::GetHighlightsShift)
             .About("Highlights shift", "Amount by which the luma of the highlights is moved, 0 "
                                        "leaving them; stored as read, without a range.")},
    };
    return table;
}

void SettingsEffectShiftLuma::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectShiftLuma::IsEqualTo(const Settings& other) const
{
    // A cast to a reference cannot yield null: settings of an unrelated class throw std::bad_cast
    // instead of comparing unequal.
    return dynamic_cast<const SettingsEffectShiftLuma&>(other) == *this;
}

bool SettingsEffectShiftLuma::operator==(const SettingsEffectShiftLuma& other) const
{
    // No tolerance is applied, and a NaN shift makes an object unequal even to its own clone.
    return m_shadowsShift == other.m_shadowsShift && m_highlightsShift == other.m_highlightsShift;
}

} // namespace Korvel::Proc
