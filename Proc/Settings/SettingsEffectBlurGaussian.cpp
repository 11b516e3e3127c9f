/*
 * Registers the Gaussian blur settings and fills them from an option string. Deserialize hands the
 * object to the table, whose two entries write straight into the members without a setter or a
 * range check.
 */
#include <Proc/Settings/SettingsEffectBlurGaussian.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectBlurGaussian::CLASS_ID = "$$EffectBlurGaussian$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectBlurGaussian, NodeFamily::BlurSharpen, "Gaussian blur",
                         "Softens the frame with a Gaussian blur whose strength follows its scale, "
                         "optionally by a faster approximation.")

const OptionTable<SettingsEffectBlurGaussian>& SettingsEffectBlurGaussian::Options()
{
    using S = SettingsEffectBlurGaussian;
    // A function-local static: built on the first call, then reused for every object, so its
    // entries hold member pointers and no reference to one object.
    static const OptionTable<S> table{
        {"scale", Store(&S::m_scale)
                      .About("Blur scale", "How strongly the frame is blurred: larger values "
                                           "spread each pixel over a wider area.")},
        {"fast", Store(&S::m_fast)
                     .About("Fast mode", "When on, the blur is computed by a quicker approximation "
                                         "instead of the exact filter.")},
    };
    return table;
}

void SettingsEffectBlurGaussian::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
