#include <Proc/Settings/SettingsEffectSaturation.h>

#include <Proc/Settings/Registration.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectSaturation::CLASS_ID = "EffectSaturation";
KORVEL_REGISTER_SETTINGS(SettingsEffectSaturation, NodeFamily::ChannelMixing, "Saturation",
                         "Changes the color strength of the whole picture by one saturation value.")

const OptionTable<SettingsEffectSaturation>& SettingsEffectSaturation::Options()
{
    using S = SettingsEffectSaturation;
    static const OptionTable<S> table{
        // Read in single precision, then widened.
        {"s", Set<float>(&S::SetSaturation, &S::GetSaturation)
                  .About("Saturation",
                         "Saturation the picture is given, 1 leaving its colors as they are; "
                         "stored as read, without a range.",
                         Unit::Factor)},
    };
    return table;
}

void SettingsEffectSaturation::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectSaturation::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast when other is another type.
    return dynamic_cast<const SettingsEffectSaturation&>(other) == *this;
}

} // namespace Korvel::Proc
