#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/SettingsAnalyzerVideoTrackObjectBase.h>

#include <cstdint>

namespace Korvel::Proc
{

// An object tracker with one of five classic tracking algorithms. Compared through its
// operators only.
class KORVEL_SETTINGS_EXPORT SettingsAnalyzerVideoTrackObjectOpenCV
    : public SettingsAnalyzerVideoTrackObjectBase
{
public:
    enum Algorithm : int32_t
    {
        Boosting = 0,
        MultipleInstanceLearning = 1,
        KernelizedCorrelationFilters = 2,
        MedianFlow = 3,
        MinimumOutputSumOfSquaredError = 4,
    };

    static const std::string CLASS_ID;
    static constexpr Range<unsigned> ALGORITHM_RANGE{Boosting, MinimumOutputSumOfSquaredError};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsAnalyzerVideoTrackObjectOpenCV(*this); }
    // "algorithm", then the base keys.
    void Deserialize(const std::string& options) override;
    static const Table<SettingsAnalyzerVideoTrackObjectOpenCV>& Options();

    void SetAlgorithm(Algorithm algorithm) { m_algorithm = algorithm; } // unchecked
    Algorithm GetAlgorithm() const { return m_algorithm; }

    // Begin, region and algorithm, exactly.
    bool operator==(const SettingsAnalyzerVideoTrackObjectOpenCV& other) const;
    bool operator!=(const SettingsAnalyzerVideoTrackObjectOpenCV& other) const
    {
        return !(*this == other);
    }

private:
    Algorithm m_algorithm = Boosting;
};

} // namespace Korvel::Proc
