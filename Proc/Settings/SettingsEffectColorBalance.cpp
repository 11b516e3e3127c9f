/*
 * Converts between integer slider values and the floating-point scale of the filter. Saturation
 * and gamma are converted when set and stored on the filter scale, so their getters have to
 * convert back; brightness, contrast, the channel gammas and the weight are stored as given and
 * converted on each GetFF call. Options offers the same values as text, and for the two converted
 * ones it writes back a rounded user value. IsEmpty combines the luma and chroma tests.
 */
#include <Proc/Settings/SettingsEffectColorBalance.h>

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Registration.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace Korvel::Proc
{
namespace
{

// Below `low`, `low`; otherwise the smaller of `high` and `value`.
double Clamp(double value, double low, double high)
{
    // With high as its first argument, std::min returns high for not-a-number, so the result lies
    // in the range for every input.
    return value < low ? low : std::min(high, value);
}

// Truncated toward zero, then clamped. Only finite values reach this: every stored filter-scale
// value has been clamped into its range.
int TruncateClamp(double value, int low, int high)
{
    // The range checks come before the cast because converting a double that does not fit into an
    // int is undefined.
    const double truncated = std::trunc(value);
    if (truncated < low)
        return low;
    if (truncated > high)
        return high;
    return static_cast<int>(truncated);
}

// The gamma maps, indexed by whether the user value is negative (filter value below 1).
constexpr double kGammaSlope[] = {9.0, 0.9};
// The offsets make both halves meet at filter value 1 for user value 0. Index 1 starts at 0.1 for
// -100 and index 0 starts at 1 for 0.
constexpr double kGammaOffset[] = {1.0, 0.1};
// These are the negated kGammaOffset values; change both together, or GammaUserValue no longer
// undoes GammaToFilter.
constexpr double kGammaReverseOffset[] = {-1.0, -0.1};

// -100 .. 0 onto 0.1 .. 1, 0 .. 100 onto 1 .. 10; clamped to 0.1 .. 10.
double GammaToFilter(int gamma)
{
    const bool negative = gamma < 0;
    // 100 is added only to negative values, so the int sum cannot overflow. For example, -50 gives
    // 50 * 0.9 / 100 + 0.1 = 0.55, and 50 gives 50 * 9 / 100 + 1 = 5.5.
    double x = negative ? static_cast<double>(gamma + 100) : static_cast<double>(gamma);
    x = (x * kGammaSlope[negative]) / 100.0 + kGammaOffset[negative];
    // The channel gammas arrive here unclamped: 200 works out as 19 and is cut to 10.
    return Clamp(x, 0.1, 10.0);
}

// The user value of a filter gamma, before truncation.
double GammaUserValue(double gamma)
{
    // Exactly 1 takes the upper half and gives 0. In the lower half, 0.55 gives 0.45 * 100 / 0.9 -
    // 100 = -50.
    const bool below = gamma < 1.0;
    return ((gamma + kGammaReverseOffset[below]) * 100.0) / kGammaSlope[below] +
           (below ? -100.0 : 0.0);
}

// Inverse of the map in SetSaturation. The upper half is scaled by 50 rather than 100 because user
// values 0 to 100 cover 1 to 3 there: 0.5 gives -50 and 2 gives 50.
double SaturationUserValue(double v)
{
    return v < 1.0 ? v * 100.0 + (-100.0) : ((v + (-1.0)) * 100.0) * 0.5 + 0.0;
}

// The user value that was set, for writing back: the getters truncate, so 5 set comes back as
// 4.999… and reads as 4; rounded it reads as the value set.
int RoundClamp(double value)
{
    return TruncateClamp(std::round(value), -100, 100);
}

// The hue's angles: -180 .. 180 stay; every other angle is wrapped by whole turns into
// -180 .. 179. Computed in 64 bits, so the whole 32-bit range wraps without overflow.
constexpr Range<int32_t> kHueRange{-180, 180};
constexpr int32_t kHueTurn = 360;

int32_t WrapHue(int32_t hue)
{
    // Keeps 180 as it is; the arithmetic below would turn it into -180.
    if (kHueRange.Contains(hue))
        return hue;
    // Shifts the range to start at 0, takes the remainder and shifts back: 190 gives 370 % 360 =
    // 10, hence -170.
    long long wrapped = (static_cast<long long>(hue) - kHueRange.low) % kHueTurn;
    // The remainder has the sign of the dividend: -190 gives -10, which becomes 350 and then 170.
    if (wrapped < 0)
        wrapped += kHueTurn;
    return static_cast<int32_t>(wrapped + kHueRange.low);
}

} // namespace

const std::string SettingsEffectColorBalance::CLASS_ID = "$$COLOR_BALANCE$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectColorBalance, NodeFamily::ColorBalance, "Color balance",
                         "Adjusts the brightness, contrast, saturation and hue of the picture, its "
                         "overall gamma and the gamma of each color channel.")

const OptionTable<SettingsEffectColorBalance>& SettingsEffectColorBalance::Options()
{
    using S = SettingsEffectColorBalance;
    // Saturation and gamma go through their setters because the fields hold filter-scale values,
    // not the user's numbers. A hue read from text is wrapped, while SetHue stores its argument
    // unchanged.
    static const OptionTable<S> table{
        {"brightness",
         Store(&S::m_brightness)
             .About("Brightness",
                    "Lightens the picture above 0 and darkens it below; -255 to 255 spans the "
                    "whole effect, values beyond act as the nearest end.")},
        {"contrast",
         Store(&S::m_contrast)
             .About("Contrast",
                    "Raises the contrast above 0 and lowers it below; -127 to 127 spans the whole "
                    "effect, values beyond act as the nearest end.")},
        {"saturation",
         Set(&S::SetSaturation,
             [](const S& s) { return RoundClamp(SaturationUserValue(s.m_saturation)); })
             .Clamps(USER_RANGE)
             .About("Saturation", "Color strength: -100 takes all color out, 0 leaves it as it "
                                  "is and 100 gives the strongest color.")},
        {"hue", OptionTable<S>::Custom<int32_t>([](S& s, std::string_view v)
                                                { s.m_hue = WrapHue(ParseValue<int32_t>(v)); },
                                                &S::m_hue)
                    .Wraps(kHueRange, kHueTurn)
                    .About("Hue rotation",
                           "Angle by which every hue is turned around the color circle; 0 "
                           "leaves the hues as they are.",
                           Unit::Degrees)},
        {"gamma",
         Set(&S::SetGamma, [](const S& s) { return RoundClamp(GammaUserValue(s.m_gamma)); })
             .Clamps(USER_RANGE)
             .About("Gamma",
                    "Overall gamma: -100 to 0 maps to a gamma of 0.1 to 1 and 0 to 100 to a "
                    "gamma of 1 to 10; 0 leaves the tones.")},
        {"rg", Store(&S::m_gammaRed)
                   .About("Red gamma",
                          "Gamma of the red channel on the same scale as the overall gamma; 0 "
                          "leaves the channel, values beyond -100 to 100 act as the nearest end.")},
        {"gg", Store(&S::m_gammaGreen)
                   .About("Green gamma",
                          "Gamma of the green channel on the same scale as the overall gamma; 0 "
                          "leaves the channel, values beyond -100 to 100 act as the nearest end.")},
        {"bg", Store(&S::m_gammaBlue)
                   .About("Blue gamma",
                          "Gamma of the blue channel on the same scale as the overall gamma; 0 "
                          "leaves the channel, values beyond -100 to 100 act as the nearest end.")},
        {"weight", Store(&S::m_gammaWeight)
                       .About("Gamma weight",
                              "Weight of the gamma correction, 0 to 100 percent; alone it does "
                              "not make the effect count as changed.",
                              Unit::Percent)},
    };
    return table;
}

void SettingsEffectColorBalance::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectColorBalance::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast if the other object is of a different class.
    return dynamic_cast<const SettingsEffectColorBalance&>(other) == *this;
}

bool SettingsEffectColorBalance::IsEmpty() const
{
    return !IsLumaChanged() && !IsChromaChanged();
}

bool SettingsEffectColorBalance::operator==(const SettingsEffectColorBalance& other) const
{
    // The two doubles are results of a conversion, so they are compared with a tolerance; the
    // integers are compared as stored.
    return AlmostEqual(m_saturation, other.m_saturation) && AlmostEqual(m_gamma, other.m_gamma) &&
           m_brightness == other.m_brightness && m_contrast == other.m_contrast &&
           m_hue == other.m_hue && m_gammaRed == other.m_gammaRed &&
           m_gammaGreen == other.m_gammaGreen && m_gammaBlue == other.m_gammaBlue &&
           m_gammaWeight == other.m_gammaWeight;
}

// -100 .. 0 onto 0 .. 1, 0 .. 100 onto 1 .. 3; clamped to 0 .. 3.
void SettingsEffectColorBalance::SetSaturation(int saturation)
{
    saturation = USER_RANGE.Clamp(saturation); // the same as clamping the filter value to 0 .. 3
    double x;
    if (saturation < 0)
    {
        // Example: -40 gives 60 / 100 = 0.6.
        x = static_cast<double>(saturation + 100);
        x = x / 100.0 + 0.0;
    }
    else
    {
        x = static_cast<double>(saturation);
        // Doubled because this half spans two units of the filter scale: 50 gives 100 / 100 + 1 =
        // 2.
        x = (x + x) / 100.0 + 1.0;
    }
    m_saturation = Clamp(x, 0.0, 3.0);
}

int SettingsEffectColorBalance::GetSaturation() const
{
    return TruncateClamp(SaturationUserValue(m_saturation), -100, 100);
}

void SettingsEffectColorBalance::SetGamma(int gamma)
{
    m_gamma = GammaToFilter(USER_RANGE.Clamp(gamma)); // the same as clamping to 0.1 .. 10
}

int SettingsEffectColorBalance::GetGamma() const
{
    return TruncateClamp(GammaUserValue(m_gamma), -100, 100);
}

// -255 .. 255 onto -1 .. 1. The sum is formed in double: the field may hold any 32-bit value.
double SettingsEffectColorBalance::GetFFBrightness() const
{
    // Example: 51 gives 306, then 612 / 510 = 1.2, then 0.2. A stored 300 works out above 1 and is
    // clamped to 1.
    double x = static_cast<double>(m_brightness) + 255.0;
    x = x + x;
    x = x / 510.0;
    x = x + (-1.0);
    return Clamp(x, -1.0, 1.0);
}

// -127 .. 127 onto 0 .. 2.
double SettingsEffectColorBalance::GetFFContrast() const
{
    // The neutral 0 gives 254 / 254 = 1. A stored 200 gives about 2.57, which the clamp cuts to 2.
    double x = static_cast<double>(m_contrast) + 127.0;
    x = x + x;
    x = x / 254.0;
    x = x + 0.0;
    return Clamp(x, 0.0, 2.0);
}

double SettingsEffectColorBalance::GetFFGammaRed() const
{
    // The field holds whatever was set, so the clamp inside GammaToFilter is what keeps the result
    // within 0.1 to 10; the same goes for green and blue.
    return GammaToFilter(m_gammaRed);
}

double SettingsEffectColorBalance::GetFFGammaGreen() const
{
    return GammaToFilter(m_gammaGreen);
}

double SettingsEffectColorBalance::GetFFGammaBlue() const
{
    return GammaToFilter(m_gammaBlue);
}

// 0 .. 100 onto 0 .. 1.
double SettingsEffectColorBalance::GetFFGammaWeight() const
{
    // A stored 150 gives 1.5 and is clamped to 1; a negative weight becomes 0.
    double x = static_cast<double>(m_gammaWeight);
    x = x / 100.0 + 0.0;
    return Clamp(x, 0.0, 1.0);
}

bool SettingsEffectColorBalance::IsSaturationSet() const
{
    // The field is on the filter scale, where 1, not 0, means no change.
    return !AlmostEqual(m_saturation, 1.0);
}

bool SettingsEffectColorBalance::IsGammaSet() const
{
    return !AlmostEqual(m_gamma, 1.0);
}

bool SettingsEffectColorBalance::IsLumaChanged() const
{
    // The integers are neutral at 0. Hue is left to IsChromaChanged, and the gamma weight is not
    // tested, so a change to it alone leaves the settings empty.
    return m_brightness != 0 || m_contrast != 0 || IsSaturationSet() || IsGammaSet() ||
           m_gammaRed != 0 || m_gammaGreen != 0 || m_gammaBlue != 0;
}

} // namespace Korvel::Proc
