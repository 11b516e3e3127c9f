#include <Proc/Settings/SettingsEffectFlip.h>

#include <Core/Utils/SplitString.h>
#include <Proc/Settings/Registration.h>

#include <algorithm>
#include <typeinfo>
#include <vector>

namespace Korvel::Proc
{

const std::string SettingsEffectFlip::CLASS_ID = "EFFECT_FLIP";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectFlip, NodeFamily::Framing, "Flip",
    "Flips the frame horizontally, vertically or both; with neither set it changes nothing.")

const OptionTable<SettingsEffectFlip>& SettingsEffectFlip::Options()
{
    using S = SettingsEffectFlip;
    static const OptionTable<S> table{
        {"flip", OptionTable<S>::Custom<std::string>(
                     [](S& s, std::string_view v)
                     {
                         // Whole parts only: "hv" and "H" set nothing.
                         std::vector<std::string> parts;
                         Core::Utils::SplitString(parts, ParseValue<std::string>(v), ',');
                         const auto has = [&parts](const char* part)
                         { return std::find(parts.begin(), parts.end(), part) != parts.end(); };
                         s.m_horizontal = has("h");
                         s.m_vertical = has("v");
                     },
                     [](const S& s)
                     {
                         if (s.m_horizontal && s.m_vertical)
                             return std::string("h,v");
                         return std::string(s.m_horizontal ? "h" : s.m_vertical ? "v" : "");
                     })
                     .About("Flip directions",
                            "Comma-separated directions: h flips the frame horizontally and v "
                            "vertically; both flags are rewritten and any other part is ignored.")},
    };
    return table;
}

void SettingsEffectFlip::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectFlip::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast for another settings class.
    return dynamic_cast<const SettingsEffectFlip&>(other) == *this;
}

} // namespace Korvel::Proc
