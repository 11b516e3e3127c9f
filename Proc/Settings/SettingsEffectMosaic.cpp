/*
 * Stores the settings of a pixel mosaic and turns them into block counts. Deserialize lets the
 * option table write the type, both amounts and the intensity into the fields, and no count is
 * computed then. Counts are worked out on each request: the header's getters pass a full count and
 * one stored amount to Amount, which therefore has to cope with whatever values were stored.
 */
#include <Proc/Settings/SettingsEffectMosaic.h>

#include <Proc/Settings/Registration.h>

#include <climits>
#include <cmath>
#include <cstdint>

namespace Korvel::Proc
{

const std::string SettingsEffectMosaic::CLASS_ID = "$$EffectMosaic$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectMosaic, NodeFamily::Artistic, "Mosaic",
                         "Breaks the frame into blocks of one colour each, as many across and down "
                         "as the set amounts at full intensity and the node's full counts at none.")

const OptionTable<SettingsEffectMosaic>& SettingsEffectMosaic::Options()
{
    using S = SettingsEffectMosaic;
    static const OptionTable<S> table{
        {"type", Store(&S::m_type)
                     .About("Mosaic type", "Kind of mosaic, as a code that the processing node "
                                           "interprets; any integer is stored.")},
        {"amountVer",
         Store(&S::m_amountVer)
             .About("Vertical amount", "Number of blocks down the frame at full intensity; lower "
                                       "intensities move it toward the node's full count.")},
        {"amountHor", Store(&S::m_amountHor)
                          .About("Horizontal amount",
                                 "Number of blocks across the frame at full intensity; lower "
                                 "intensities move it toward the node's full count.")},
        {"intensity", Store(&S::m_intensity)
                          .About("Intensity", "Strength of the mosaic: at 1 the set amounts are "
                                              "used, at 0 the node's full counts.")},
    };
    return table;
}

void SettingsEffectMosaic::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

// Horizontal comes first, although the option table and the fields list vertical first; both are
// ints, so a swapped call still compiles.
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
    // Full 100, amount 20 and intensity 0.5 give p of about 0.87 and r of about 30.4, hence 30
    // blocks.
    const float r = static_cast<float>(full) - p * difference;
    // The negated test also catches NaN, which pow gives for a negative intensity.
    if (!(r >= 2.f))
        return 1;
    // This bound is 2^31, because float cannot hold INT_MAX exactly; converting a float this large
    // to int would be undefined.
    if (r >= 2147483648.f)
        return INT_MAX;
    return static_cast<int>(r);
}

} // namespace Korvel::Proc
