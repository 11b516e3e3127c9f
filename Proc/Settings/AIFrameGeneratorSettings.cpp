/*
 * Ties the keys of an option string to the fields of the frame-generation block through one static
 * table, in which a row pairs a key with a reader, a writer and its help text. DeserializeSettings
 * hands the object and the string to that table, which reaches the fields through the setters or,
 * for the model file, through a function of its own. Equality compares the stored fields directly,
 * without the table.
 */
#include <Proc/Settings/AIFrameGeneratorSettings.h>

#include <Proc/Settings/OptionTable.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace Korvel::Proc
{

const OptionTable<AIFrameGeneratorSettings>& AIFrameGeneratorSettings::Options()
{
    using S = AIFrameGeneratorSettings;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and can be shared.
    static const OptionTable<S> table{
        // A model given by file replaces one given by data.
        {"nnm_file",
         OptionTable<S>::Custom<std::string>(
             [](S& s, std::string_view value)
             {
                 // SetModelPath would leave the data in place, so this key has its own reader:
                 // with binaryData emptied, the file is the model's one source.
                 s.m_model.binaryData.clear();
                 s.m_model.path = ParseValue<std::string>(value);
             },
             [](const S& s) { return ModelFileToWrite(s.m_model); })
             .About("Model file", "Path of the neural-network model file that creates the frames; "
                                  "it replaces a model held in memory.")},
        {"nnm_type",
         Set(&S::SetModelType, [](const S& s) { return s.m_model.executorType; })
             .Choices(NeuralNetworkModelInfo::ExecutorChoices()) // integer code, unchecked
             .About("Model device",
                    "Kind of device that runs the model: the processor, the graphics "
                    "processor, or one chosen automatically.")},
        {"resize_method",
         Set(&S::SetResizeMethod, &S::GetResizeMethod)
             .Choices(SettingsResizer::ResizeMethodChoices()) // integer code, not a name; unchecked
             .About("Resize method",
                    "Interpolation, as the code of a resizer method, used to resize frames "
                    "before the model sees them.")},
        {"resize_percents",
         Set(&S::SetResizePercents, &S::GetResizePercents) // low 8 bits: 300 stores 44
             .About("Resize percentage",
                    "Size, in percent of their own, to which frames are resized before the model "
                    "sees them.",
                    Unit::Percent)},
    };
    return table;
}

void AIFrameGeneratorSettings::DeserializeSettings(const std::string& options)
{
    Options().Deserialize(*this, options);
}

bool AIFrameGeneratorSettings::operator==(const AIFrameGeneratorSettings& other) const
{
    return m_model == other.m_model && m_resizeMethod == other.m_resizeMethod &&
           m_resizePercents == other.m_resizePercents;
}

} // namespace Korvel::Proc
