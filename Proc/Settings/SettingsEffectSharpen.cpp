#include <Proc/Settings/SettingsEffectSharpen.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectSharpen::CLASS_ID = "$$Effect_Sharpen$$";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectSharpen, NodeFamily::BlurSharpen, "Sharpen",
    "Makes edges and fine detail of the frame stand out more, by a chosen level.")

const OptionTable<SettingsEffectSharpen>& SettingsEffectSharpen::Options()
{
    using S = SettingsEffectSharpen;
    static const OptionTable<S> table{
        {"level",
         Store(&S::m_level)
             .About(
                 "Sharpening level",
                 "How strongly edges are sharpened: larger values give crisper, harsher detail.")},
    };
    return table;
}

void SettingsEffectSharpen::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectSharpen::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast for another settings type.
    return dynamic_cast<const SettingsEffectSharpen&>(other).m_level == m_level;
}

} // namespace Korvel::Proc
