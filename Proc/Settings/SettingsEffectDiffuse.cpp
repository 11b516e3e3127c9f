#include <Proc/Settings/SettingsEffectDiffuse.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectDiffuse::CLASS_ID = "$$EffectDiffuse$$";
KORVEL_REGISTER_SETTINGS(
    SettingsEffectDiffuse, NodeFamily::Artistic, "Diffuse",
    "Scatters pixels of the frame to nearby places at random, for a grainy, frosted-glass look.")

const OptionTable<SettingsEffectDiffuse>& SettingsEffectDiffuse::Options()
{
    using S = SettingsEffectDiffuse;
    static const OptionTable<S> table{
        {"level", Store(&S::m_level)
                      .About("Diffusion level", "How far pixels are scattered from their places: "
                                                "larger values give a rougher look.")},
        {"probability",
         Store(&S::m_probability)
             .About("Probability", "How likely each pixel is to be scattered, stored as given.")},
        {"intensity",
         Store(&S::m_intensity).About("Intensity", "Strength of the diffusion, stored as given.")},
    };
    return table;
}

void SettingsEffectDiffuse::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

// Leaves the intensity as it was; that has its own setter.
void SettingsEffectDiffuse::SetParams(double level, double probability)
{
    m_level = level;
    m_probability = probability;
}

} // namespace Korvel::Proc
