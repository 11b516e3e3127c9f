/*
 * Reads, writes and compares the one setting this tracker adds to its base class, the code of the
 * tracking algorithm. The option table puts that key first and appends the rows of the base class,
 * and Deserialize hands the finished table to Read together with the text. Equality asks the base
 * class about its own part, then compares the codes.
 */
#include <Proc/Settings/SettingsAnalyzerVideoTrackObjectOpenCV.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <string>

namespace Korvel::Proc
{

const std::string SettingsAnalyzerVideoTrackObjectOpenCV::CLASS_ID =
    "SettingsAnalyzerVideoTrackObjectOpenCV";
KORVEL_REGISTER_SETTINGS(
    SettingsAnalyzerVideoTrackObjectOpenCV, NodeFamily::Analyzers, "Classic object tracker",
    "Tracks a region of the picture from a given time by one of five classic tracking algorithms.")

const SettingsAnalyzerVideoTrackObjectBase::Table<SettingsAnalyzerVideoTrackObjectOpenCV>&
SettingsAnalyzerVideoTrackObjectOpenCV::Options()
{
    using S = SettingsAnalyzerVideoTrackObjectOpenCV;
    using R = Reading<S>;
    using T = Table<S>;
    // Built by the lambda on the first call and shared by later ones; the language makes that
    // first initialization run once even when threads race for it.
    static const T table = []
    {
        // SetAlgorithm stores whatever it is given, so an object can hold a code such as 7.
        // WritableIf stops that code from being written as a string that the reader would then
        // refuse.
        auto algorithm =
            T::Custom<Algorithm>(
                [](R& r, std::string_view v)
                {
                    // Compared as unsigned: a negative code is rejected too.
                    const int code = ParseValue<int>(v);
                    // The cast turns -1 into 4294967295, far above the last code, 4. The check has
                    // to come before the cast to Algorithm, because nothing later tests the value.
                    KORVEL_ROW_REQUIRE_IN(static_cast<unsigned>(code), ALGORITHM_RANGE,
                                          SettingsException, "Invalid algorithm value");
                    r.target.m_algorithm = static_cast<Algorithm>(code);
                },
                &S::m_algorithm)
                .Rejects(ALGORITHM_RANGE)
                .WritableIf(
                    [](const S& s)
                    { return ALGORITHM_RANGE.Contains(static_cast<unsigned>(s.m_algorithm)); },
                    "Can't write an algorithm code outside its range: reading "
                    "rejects it")
                .Choices({{Boosting, "boosting"},
                          {MultipleInstanceLearning, "multiple instance learning"},
                          {KernelizedCorrelationFilters, "kernelized correlation filters"},
                          {MedianFlow, "median flow"},
                          {MinimumOutputSumOfSquaredError, "minimum output sum of squared error"}})
                .About("Tracking algorithm",
                       "Classic algorithm that follows the region from frame to frame.");
        std::vector<T::Row> rows{{"algorithm", std::move(algorithm)}};
        for (auto& row : BaseRows<S>())
            rows.push_back(std::move(row));
        return T(rows);
    }();
    return table;
}

void SettingsAnalyzerVideoTrackObjectOpenCV::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Read(*this, Options(), options);
}

bool SettingsAnalyzerVideoTrackObjectOpenCV::operator==(
    const SettingsAnalyzerVideoTrackObjectOpenCV& other) const
{
    return SameBase(other) && m_algorithm == other.m_algorithm;
}

} // namespace Korvel::Proc
