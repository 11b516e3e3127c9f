#include <Proc/Settings/SettingsEffectGlassMosaic.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectGlassMosaic::CLASS_ID = "$$EffectGlassMosaic$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectGlassMosaic)

const OptionTable<SettingsEffectGlassMosaic>& SettingsEffectGlassMosaic::Options()
{
    using S = SettingsEffectGlassMosaic;
    static const OptionTable<S> table{
        {"angle", Store(&S::m_angle)},
        {"curve", Store(&S::m_curve)}, // the stored curve, not GetCurve()
        {"repeatsh", Store(&S::m_repeatsHorizontal)},
        {"repeatsv", Store(&S::m_repeatsVertical)},
        {"intensity", Store(&S::m_intensity)},
    };
    return table;
}

void SettingsEffectGlassMosaic::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void SettingsEffectGlassMosaic::SetParams(double angle, double curve, double repeatsHorizontal,
                                          double repeatsVertical)
{
    m_angle = angle;
    m_curve = curve;
    m_repeatsHorizontal = repeatsHorizontal;
    m_repeatsVertical = repeatsVertical;
}

double SettingsEffectGlassMosaic::GetCurve() const
{
    return static_cast<double>(m_intensity) * (m_curve + (-0.5)) + 0.5;
}

} // namespace Korvel::Proc
