#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// A synthetic hand-held camera shake: shifts, rotation, frequency, persistence of the fractal
// noise and intensity, stored unchecked. Also provides the noise from which the shake is
// computed. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectCameraShake : public Settings
{
public:
    // The constants of one lattice noise: one per axis, fixed for the life of the process.
    struct NoiseGenerator
    {
        uint32_t a;
        uint32_t b;
        uint32_t c;
    };
    static constexpr NoiseGenerator SHIFT_X_NOISE{15731, 789221, 1376312627};
    static constexpr NoiseGenerator SHIFT_Y_NOISE{15733, 789227, 1376312629};
    static constexpr NoiseGenerator ROTATION_NOISE{15737, 789251, 1376312657};

    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectCameraShake(*this); }
    // Zero intensity, zero frequency, or neither shift nor rotation (each within AlmostEqual).
    bool IsEmpty() const override;
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectCameraShake>& Options();

    void SetSettings(double shiftX, double shiftY, double rotate, double freq, double persistence);
    void SetIntensity(float intensity) { m_intensity = intensity; }

    double GetShiftX() const { return m_shiftX; }
    double GetShiftY() const { return m_shiftY; }
    double GetRotate() const { return m_rotate; }
    double GetFreq() const { return m_freq; }
    double GetPersistence() const { return m_persistence; }
    float GetIntensity() const { return m_intensity; }

    // The fractal noise at `x` of each axis's generator: `octaves` layers of smoothly
    // interpolated lattice noise, each at twice the frequency of the last and `persistence`
    // times its amplitude, halved. Zero for fewer than one octave. Pure; reads no field.
    double GetNoizeX(double x, int octaves, double persistence) const;
    double GetNoizeY(double x, int octaves, double persistence) const;
    double GetNoizeR(double x, int octaves, double persistence) const;

    // The noise of any generator, as above.
    static double FractalNoise(const NoiseGenerator& generator, double x, int octaves,
                               double persistence);
    // The lattice value of generator at the integer `k` taken modulo 2^32, in (-1, 1].
    static double LatticeNoise(const NoiseGenerator& generator, uint32_t k);

private:
    double m_shiftX = 0;
    double m_shiftY = 0;
    double m_rotate = 0;
    double m_freq = 0;
    double m_persistence = 0;
    float m_intensity = 0;
};

} // namespace Korvel::Proc
