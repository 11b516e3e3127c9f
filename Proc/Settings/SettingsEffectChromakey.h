#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Keying out a colour: the key colour (packed by the node's convention) and three amounts the
// node interprets. IsEqualTo, IsEmpty and Deserialize keep the base behaviour.
class KORVEL_SETTINGS_EXPORT SettingsEffectChromakey : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectChromakey(*this); }

    void SetParams(int color, double similarity, double smoothness, double spill)
    {
        m_color = color;
        m_similarity = similarity;
        m_smoothness = smoothness;
        m_spill = spill;
    }

    int GetColor() const { return m_color; }
    double GetSimilarity() const { return m_similarity; }
    double GetSmoothness() const { return m_smoothness; }
    double GetSpill() const { return m_spill; }

private:
    int32_t m_color = 0;
    double m_similarity = 0.0;
    double m_smoothness = 0.0;
    double m_spill = 0.0;
};

} // namespace Korvel::Proc
