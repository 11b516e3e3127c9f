#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <array>
#include <cstdint>

namespace Korvel::Proc
{

// RGBA channel mixer: a 4x4 matrix over red, green, blue and alpha in row-major order, a row per
// output channel, a column per source. Compared and tested for the identity within 0.001. Has
// no option string.
class KORVEL_SETTINGS_EXPORT SettingsEffectColorChannelMixer : public Settings
{
public:
    enum Channel : int32_t
    {
        Red = 0,
        Green = 1,
        Blue = 2,
        Alpha = 3,
    };
    using Matrix = std::array<double, 16>;

    static const std::string CLASS_ID;
    // Elements closer than this are equal.
    static constexpr double TOLERANCE = 0.001;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectColorChannelMixer(*this); }
    bool IsEqualTo(const Settings& other) const override;
    // Every element within the tolerance of the identity.
    bool IsEmpty() const override;

    void SetMatrix(const Matrix& matrix) { m_matrix = matrix; }
    // How much of `source` goes into `output`; a channel outside Red .. Alpha throws
    // std::logic_error.
    void SetWeight(Channel output, Channel source, double weight);

    const Matrix& GetMatrix() const { return m_matrix; }
    double GetWeight(Channel output, Channel source) const;

    // Every element within the tolerance.
    bool operator==(const SettingsEffectColorChannelMixer& other) const;
    bool operator!=(const SettingsEffectColorChannelMixer& other) const
    {
        return !(*this == other);
    }

private:
    static std::size_t IndexOf(Channel output, Channel source);

    Matrix m_matrix{1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0};
};

} // namespace Korvel::Proc
