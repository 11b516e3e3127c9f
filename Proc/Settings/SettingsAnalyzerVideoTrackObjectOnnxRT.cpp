/*
 * Holds the settings of a tracker that runs two neural-network models, a backbone and a head, on
 * top of the shared start time and region. Each model comes either from a file path or from binary
 * data, and the setters refuse one source while the other is filled. Option strings can name only
 * files, so their rows clear the binary data before setting a path. Reading goes through the base
 * class's Read, which applies the region after all keys.
 */
#include <Proc/Settings/SettingsAnalyzerVideoTrackObjectOnnxRT.h>

#include <Proc/Settings/EnumNames.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsAnalyzerVideoTrackObjectOnnxRT::CLASS_ID =
    "SettingsAnalyzerVideoTrackObjectOnnxRT";
KORVEL_REGISTER_SETTINGS(SettingsAnalyzerVideoTrackObjectOnnxRT, NodeFamily::Analyzers,
                         "Neural object tracker",
                         "Tracks a region of the picture from a given time by two neural-network "
                         "models, a backbone and a head, with a confidence threshold.")

namespace
{
} // namespace

// The table is built once, by a lambda run on the first call, because its rows come from two
// sources: this class's own list and the base class's rows.
const SettingsAnalyzerVideoTrackObjectBase::Table<SettingsAnalyzerVideoTrackObjectOnnxRT>&
SettingsAnalyzerVideoTrackObjectOnnxRT::Options()
{
    using S = SettingsAnalyzerVideoTrackObjectOnnxRT;
    using R = Reading<S>;
    using T = Table<S>;
    using Type = NeuralNetworkModelInfo::ExecutorType;
    // Executor types are integer codes stored unchecked. Model data has no key: an object that
    // holds some is not written.
    static const T table = []
    {
        std::vector<T::Row> rows{
            {"backbone_nnm_file",
             T::Custom<std::string>(
                 [](R& r, std::string_view v)
                 {
                     // Clearing comes first because SetBackboneModelPath throws while binary data
                     // is present. An object that holds only data thus switches to the file. If a
                     // path is already set, this clearing call itself throws, even though the data
                     // passed is empty, and the old path stays.
                     r.target.SetBackboneModelBinaryData("");
                     r.target.SetBackboneModelPath(ParseValue<std::string>(v));
                 },
                 [](const S& s) { return ModelFileToWrite(s.m_backbone); })
                 .About("Backbone model file",
                        "Path of the backbone model file, one pair of quotes removed; refused once "
                        "the backbone already has a path.")},
            {"backbone_nnm_type",
             T::Custom<Type>([](R& r, std::string_view v)
                             { r.target.SetBackboneModelType(ParseValue<Type>(v)); },
                             [](const S& s) { return s.m_backbone.executorType; })
                 .Choices(NeuralNetworkModelInfo::ExecutorChoices())
                 .About("Backbone model device",
                        "Device that runs the backbone model: the processor, the graphics card, or "
                        "one chosen automatically.")},
            {"head_nnm_file",
             T::Custom<std::string>(
                 [](R& r, std::string_view v)
                 {
                     // Same order as for the backbone: empty the data, then set the path. The head
                     // is checked on its own, so one model may already have a path while the other
                     // is still free to take one.
                     r.target.SetHeadModelBinaryData("");
                     r.target.SetHeadModelPath(ParseValue<std::string>(v));
                 },
                 [](const S& s) { return ModelFileToWrite(s.m_head); })
                 .About("Head model file", "Path of the head model file, one pair of quotes "
                                           "removed; refused once the head already has a path.")},
            {"confidence_threshold",
             T::Custom<float>([](R& r, std::string_view v)
                              { r.target.SetConfidenceThreshold(ParseValue<float>(v)); },
                              &S::m_confidenceThreshold)
                 .About("Confidence threshold",
                        "Threshold on the tracker's confidence in the region it finds, stored "
                        "without a check; it takes no part in comparison.")},
            {"head_nnm_type",
             T::Custom<Type>([](R& r, std::string_view v)
                             { r.target.SetHeadModelType(ParseValue<Type>(v)); },
                             [](const S& s) { return s.m_head.executorType; })
                 .Choices(NeuralNetworkModelInfo::ExecutorChoices())
                 .About("Head model device", "Device that runs the head model: the processor, the "
                                             "graphics card, or one chosen automatically.")},
        };
        // The base rows go last, so this class's keys come before begin and the region keys in
        // table order. The temporary vector lives until the loop ends, which makes moving its rows
        // out valid.
        for (auto& row : BaseRows<S>())
            rows.push_back(std::move(row));
        return T(rows);
    }();
    return table;
}

void SettingsAnalyzerVideoTrackObjectOnnxRT::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Read(*this, Options(), options);
}

void SettingsAnalyzerVideoTrackObjectOnnxRT::SetBackboneModelPath(const std::string& path)
{
    // Only the other source is checked. Calling this setter twice replaces the first path by the
    // second, unlike the option key, which refuses a second file. The exception is
    // AnalyzerException, whereas a bad region throws SettingsException, so a caller that handles
    // both must expect both types.
    KORVEL_REQUIRE(m_backbone.binaryData.empty(), AnalyzerException,
                   "Backbone model already settled by binary data!");
    m_backbone.path = path;
}

void SettingsAnalyzerVideoTrackObjectOnnxRT::SetBackboneModelBinaryData(const std::string& data)
{
    // Tests the stored path and not the new data, so even an empty string is refused once a path
    // is set. Without a path, an empty string drops the data and frees the model for a path. To go
    // from a path to data, first call SetBackboneModelPath with an empty string.
    KORVEL_REQUIRE(m_backbone.path.empty(), AnalyzerException,
                   "Backbone model already settled by file path!");
    m_backbone.binaryData = data;
}

void SettingsAnalyzerVideoTrackObjectOnnxRT::SetHeadModelPath(const std::string& path)
{
    KORVEL_REQUIRE(m_head.binaryData.empty(), AnalyzerException,
                   "Head model already settled by binary data!");
    m_head.path = path;
}

void SettingsAnalyzerVideoTrackObjectOnnxRT::SetHeadModelBinaryData(const std::string& data)
{
    // The same rule as for the backbone, applied to the head's own path.
    KORVEL_REQUIRE(m_head.path.empty(), AnalyzerException,
                   "Head model already settled by file path!");
    m_head.binaryData = data;
}

bool SettingsAnalyzerVideoTrackObjectOnnxRT::operator==(
    const SettingsAnalyzerVideoTrackObjectOnnxRT& other) const
{
    // The confidence threshold is left out, so two objects that differ only in it are equal. Code
    // that uses this to detect a change must compare the threshold separately.
    return SameBase(other) && m_backbone == other.m_backbone && m_head == other.m_head;
}

} // namespace Korvel::Proc
