/*
 * Defines how the model and the frame size of a person cut-out are read from an option string. The
 * rows act on one shared model record: the file row replaces its path and drops its data, and the
 * device row changes only the executor type. The size row goes through a setter that takes a
 * narrower integer than the row reads.
 */
#include <Proc/Settings/SettingsEffectHumanMatting.h>

#include <Proc/Settings/EnumNames.h>
#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectHumanMatting::CLASS_ID = "EffectHumanMatting";
KORVEL_REGISTER_SETTINGS(SettingsEffectHumanMatting, NodeFamily::Motion, "Human matting",
                         "Cuts a person out of the background by a neural-network model that works "
                         "on frames scaled down to a set size.")

namespace
{
} // namespace

const OptionTable<SettingsEffectHumanMatting>& SettingsEffectHumanMatting::Options()
{
    using S = SettingsEffectHumanMatting;
    using T = OptionTable<S>;
    // The device row takes a lambda for reading back because the class offers the executor type
    // only inside GetModelInfo.
    static const T table{
        // A model given by file replaces one given by data.
        {"nnm_file",
         T::Custom<std::string>(
             [](S& s, std::string_view v)
             {
                 // SetModelPath does not clear the data, so only this row keeps path and data from
                 // both being set. The data goes first: if parsing the path throws, it is already
                 // lost.
                 s.m_model.binaryData.clear();
                 s.m_model.path = ParseValue<std::string>(v);
             },
             [](const S& s) { return ModelFileToWrite(s.m_model); })
             .About("Model file", "Path of the matting model file, one pair of quotes removed; "
                                  "giving it drops model data held in memory.")},
        {"nnm_type",
         Set(&S::SetModelType,
             [](const S& s) { return s.m_model.executorType; }) // integer code, unchecked
             .Choices(NeuralNetworkModelInfo::ExecutorChoices())
             .About("Model device", "Device that runs the matting model: the processor, the "
                                    "graphics card, or one chosen automatically.")},
        // Read as unsigned 64-bit, kept in 32: 2^32 + 512 stores 512.
        {"downscaling_frame_size",
         Set<unsigned long long>(&S::SetDownscalingFrameSize, &S::GetDownscalingFrameSize)
             .About("Downscaling size",
                    "Size the frames are scaled down to before the model sees them; only the low "
                    "32 bits are kept.",
                    Unit::Pixels)},
    };
    return table;
}

void SettingsEffectHumanMatting::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

} // namespace Korvel::Proc
