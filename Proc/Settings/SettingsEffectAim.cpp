#include <Proc/Settings/SettingsEffectAim.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectAim::CLASS_ID = "EffectAim";
KORVEL_REGISTER_SETTINGS(SettingsEffectAim)

const OptionTable<SettingsEffectAim>& SettingsEffectAim::Options()
{
    using S = SettingsEffectAim;
    // The tracking result has no key: it comes from the analyzer.
    static const OptionTable<S> table{
        {"type", Code<SettingsException>(&S::m_type, 2, "Invalid type value")},
        {"thickness", Store(&S::m_thickness)},
        {"crossLen", Store(&S::m_crossLen)},
        {"radius", Store(&S::m_radius)},
    };
    return table;
}

void SettingsEffectAim::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectAim::IsEmpty() const
{
    return m_bboxStream == nullptr || m_bboxStream->GetResult().empty();
}

} // namespace Korvel::Proc
