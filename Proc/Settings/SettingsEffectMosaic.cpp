#include <Proc/Settings/SettingsEffectMosaic.h>

#include <Proc/Settings/Registration.h>

#include <climits>
#include <cmath>
#include <cstdint>

namespace Korvel::Proc
{

const std::string SettingsEffectMosaic::CLASS_ID = "$$EffectMosaic$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectMosaic)

const OptionTable<SettingsEffectMosaic>& SettingsEffectMosaic::Options()
{
    using S = SettingsEffectMosaic;
    static const OptionTable<S> table{
        {"type", Store(&S::m_type)},
        {"amountVer", Store(&S::m_amountVer)},
        {"amountHor", Store(&S::m_amountHor)},
        {"intensity", Store(&S::m_intensity)},
    };
    return table;
}

void SettingsEffectMosaic::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void SettingsEffectMosaic::SetAmount(int horizontal, int vertical)
{
    m_amountHor = horizontal;
    m_amountVer = vertical;
}

int SettingsEffectMosaic::Amount(int full, int amount) const
{
    // Single precision throughout. The difference is taken in 64 bits, so that extreme counts
    // do not overflow; a result that is not a number or beyond int is kept in range.
    const float p = std::pow(m_intensity, 0.2f);
    const auto difference = static_cast<float>(static_cast<int64_t>(full) - amount);
    const float r = static_cast<float>(full) - p * difference;
    if (!(r >= 2.f))
        return 1;
    if (r >= 2147483648.f)
        return INT_MAX;
    return static_cast<int>(r);
}

} // namespace Korvel::Proc
