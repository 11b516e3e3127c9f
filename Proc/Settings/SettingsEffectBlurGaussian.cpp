#include <Proc/Settings/SettingsEffectBlurGaussian.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectBlurGaussian::CLASS_ID = "$$EffectBlurGaussian$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectBlurGaussian)

const OptionTable<SettingsEffectBlurGaussian>& SettingsEffectBlurGaussian::Options()
{
    using S = SettingsEffectBlurGaussian;
    static const OptionTable<S> table{
        {"scale", Store(&S::m_scale)},
        {"fast", Store(&S::m_fast)},
    };
    return table;
}

void SettingsEffectBlurGaussian::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
