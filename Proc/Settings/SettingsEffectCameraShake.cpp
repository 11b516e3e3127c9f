#include <Proc/Settings/SettingsEffectCameraShake.h>

#include <Proc/Settings/AlmostEqual.h>
#include <Proc/Settings/Registration.h>

#include <cmath>

namespace Korvel::Proc
{

const std::string SettingsEffectCameraShake::CLASS_ID = "$$EffectCameraShake$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectCameraShake, NodeFamily::Motion, "Camera shake",
                         "Shakes the picture as a hand-held camera would, shifting and rotating it "
                         "by smooth fractal noise.")

const OptionTable<SettingsEffectCameraShake>& SettingsEffectCameraShake::Options()
{
    using S = SettingsEffectCameraShake;
    static const OptionTable<S> table{
        {"shiftx",
         Store(&S::m_shiftX)
             .About("Horizontal shift", "How far the shake moves the picture sideways; with both "
                                        "shifts and the rotation 0 there is no shake.")},
        {"shifty",
         Store(&S::m_shiftY)
             .About("Vertical shift", "How far the shake moves the picture up and down; with both "
                                      "shifts and the rotation 0 there is no shake.")},
        {"rotate", Store(&S::m_rotate)
                       .About("Rotation", "How far the shake turns the picture; with both shifts "
                                          "and the rotation 0 there is no shake.")},
        {"freq",
         Store(&S::m_freq).About("Frequency", "How fast the shake moves; 0 means no shake.")},
        {"persistence", Store(&S::m_persistence)
                            .About("Persistence",
                                   "Amplitude of each finer octave of the shake's noise relative "
                                   "to the one before; smaller values give a smoother shake.",
                                   Unit::Factor)},
        {"intensity",
         Store(&S::m_intensity)
             .About(
                 "Intensity",
                 "How strongly the shake is applied, kept in single precision; 0 means no shake.")},
    };
    return table;
}

void SettingsEffectCameraShake::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void SettingsEffectCameraShake::SetSettings(double shiftX, double shiftY, double rotate,
                                            double freq, double persistence)
{
    m_shiftX = shiftX;
    m_shiftY = shiftY;
    m_rotate = rotate;
    m_freq = freq;
    m_persistence = persistence;
}

bool SettingsEffectCameraShake::IsEmpty() const
{
    const auto zero = [](double v) { return AlmostEqual(v, 0.0); };
    return AlmostEqual(m_intensity, 0.f) || zero(m_freq) ||
           (zero(m_rotate) && zero(m_shiftX) && zero(m_shiftY));
}

double SettingsEffectCameraShake::GetNoizeX(double x, int octaves, double persistence) const
{
    return FractalNoise(SHIFT_X_NOISE, x, octaves, persistence);
}

double SettingsEffectCameraShake::GetNoizeY(double x, int octaves, double persistence) const
{
    return FractalNoise(SHIFT_Y_NOISE, x, octaves, persistence);
}

double SettingsEffectCameraShake::GetNoizeR(double x, int octaves, double persistence) const
{
    return FractalNoise(ROTATION_NOISE, x, octaves, persistence);
}

double SettingsEffectCameraShake::LatticeNoise(const NoiseGenerator& g, uint32_t k)
{
    // Wrapping 32-bit arithmetic, done unsigned so that it is defined for every k.
    const uint32_t h = (k << 13) ^ k;
    const uint32_t r = ((h * g.a * h + g.b) * h + g.c) & 0x7fffffffu;
    return 1.0 - r * 9.313225746154785e-10; // r / 2^30
}

namespace
{
// The lattice point of a truncated position, as the 32-bit integer it converts to, taken as
// unsigned. Beyond the 32-bit range the integer is reduced modulo 2^32 (the lattice repeats
// with that period anyway); a position that is not finite has no lattice point and gives 0,
// its fraction being not-a-number.
uint32_t LatticeIndex(double truncated)
{
    constexpr double k2to63 = 9223372036854775808.0;
    constexpr double k2to84 = 19342813113834066795298816.0;
    if (truncated > -k2to63 && truncated < k2to63)
        return static_cast<uint32_t>(static_cast<int64_t>(truncated)); // modulo 2^32
    if (truncated > -k2to84 && truncated < k2to84)
        return static_cast<uint32_t>(static_cast<int64_t>(std::fmod(truncated, 4294967296.0)));
    return 0; // from 2^84 on every double is a multiple of 2^32; infinity and not-a-number too
}

// The octave sum at position 0, which stays 0: every octave adds the lattice value at 0 times
// its amplitude. Stops as soon as the sum can no longer change.
double SumAtZero(double v, int octaves, double persistence)
{
    if (persistence == -1.0)
        return octaves % 2 == 1 ? v : 0.0; // v, 0, v, 0, ... exactly
    double total = 0.0;
    double amplitude = 1.0;
    for (int i = 0; i < octaves; ++i)
    {
        total += v * amplitude;
        if (std::isnan(total))
            break; // stays not-a-number
        if (amplitude == 0.0 && std::isfinite(persistence))
            break; // every later term is zero
        if (std::isinf(amplitude) && persistence > 0)
            break; // every later term is the same infinity
        amplitude *= persistence;
    }
    return total;
}
} // namespace

double SettingsEffectCameraShake::FractalNoise(const NoiseGenerator& g, double x, int octaves,
                                               double persistence)
{
    if (octaves < 1)
        return 0.0;
    if (x == 0.0)
        return SumAtZero(LatticeNoise(g, 0), octaves, persistence) * 0.5;
    double total = 0.0;
    double amplitude = 1.0;
    for (int i = 0; i < octaves; ++i)
    {
        const double whole = std::trunc(x);
        const uint32_t n = LatticeIndex(whole);
        const double f = x - whole; // negative for negative x; not-a-number once x is infinite
        const double v0 = LatticeNoise(g, n);
        const double v1 = LatticeNoise(g, n + 1u);
        const double s = f * f * f * (f * (6 * f - 15) + 10);
        total += (v0 + (v1 - v0) * s) * amplitude;
        // Doubling overflows x to infinity within about 2100 octaves, which makes the sum
        // not-a-number for good: stop there rather than run through every octave.
        if (std::isnan(total))
            break;
        x *= 2;
        amplitude *= persistence;
    }
    return total * 0.5;
}

} // namespace Korvel::Proc
