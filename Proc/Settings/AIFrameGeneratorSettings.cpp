#include <Proc/Settings/AIFrameGeneratorSettings.h>

#include <Proc/Settings/OptionTable.h>

namespace Korvel::Proc
{

const OptionTable<AIFrameGeneratorSettings>& AIFrameGeneratorSettings::Options()
{
    using S = AIFrameGeneratorSettings;
    static const OptionTable<S> table{
        // A model given by file replaces one given by data.
        {"nnm_file", OptionTable<S>::Custom<std::string>(
                         [](S& s, std::string_view value)
                         {
                             s.m_model.binaryData.clear();
                             s.m_model.path = ParseValue<std::string>(value);
                         },
                         [](const S& s) { return ModelFileToWrite(s.m_model); })},
        {"nnm_type", Set(&S::SetModelType, [](const S& s)
                         { return s.m_model.executorType; })}, // integer code, unchecked
        {"resize_method",
         Set(&S::SetResizeMethod, &S::GetResizeMethod)}, // integer code, not a name; unchecked
        {"resize_percents",
         Set(&S::SetResizePercents, &S::GetResizePercents)}, // low 8 bits: 300 stores 44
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
