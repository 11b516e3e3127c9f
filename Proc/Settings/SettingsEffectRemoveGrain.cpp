#include <Proc/Settings/SettingsEffectRemoveGrain.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsEffectRemoveGrain::CLASS_ID = "EffectRemoveGrain";
KORVEL_REGISTER_SETTINGS(SettingsEffectRemoveGrain, NodeFamily::NoiseDenoise, "Remove grain",
                         "Removes grain plane by plane, with one of twenty-five filter modes for "
                         "each of up to four planes; mode 0 leaves a plane alone.")

const OptionTable<SettingsEffectRemoveGrain>& SettingsEffectRemoveGrain::Options()
{
    using S = SettingsEffectRemoveGrain;
    using T = OptionTable<S>;
    const auto plane = [](int index, const char* label, const char* meaning)
    {
        return T::Custom<int>([index](S& s, std::string_view v)
                              { s.SetMode(index, ParseValue<int>(v)); },
                              [index](const S& s) { return s.GetMode(index); })
            .Rejects(MODE_RANGE)
            .About(label, meaning);
    };
    static const T table{
        {"m0", plane(0, "First plane mode",
                     "Filter mode, 0 to 24, used on the first plane of the frame; 0 leaves it "
                     "unfiltered.")},
        {"m1", plane(1, "Second plane mode",
                     "Filter mode, 0 to 24, used on the second plane of the frame; 0 leaves it "
                     "unfiltered.")},
        {"m2", plane(2, "Third plane mode",
                     "Filter mode, 0 to 24, used on the third plane of the frame; 0 leaves it "
                     "unfiltered.")},
        {"m3", plane(3, "Fourth plane mode",
                     "Filter mode, 0 to 24, used on the fourth plane of the frame, where there is "
                     "one; 0 leaves it unfiltered.")},
    };
    return table;
}

void SettingsEffectRemoveGrain::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

bool SettingsEffectRemoveGrain::IsEqualTo(const Settings& other) const
{
    // The reference cast throws std::bad_cast if other is a different settings type.
    return dynamic_cast<const SettingsEffectRemoveGrain&>(other) == *this;
}

bool SettingsEffectRemoveGrain::IsEmpty() const
{
    return m_modes == std::array<int32_t, 4>{};
}

void SettingsEffectRemoveGrain::SetMode(int plane, int mode)
{
    // The mode is checked first: a call with both wrong reports the mode.
    KORVEL_REQUIRE_IN(mode, MODE_RANGE, EffectException, "Invalid mode value");
    KORVEL_REQUIRE_IN(plane, PLANE_RANGE, EffectException, "Invalid plane index!");
    // The plane check has to come before this cast, which would turn -1 into a huge index.
    m_modes[static_cast<std::size_t>(plane)] = mode;
}

int SettingsEffectRemoveGrain::GetMode(int plane) const
{
    KORVEL_REQUIRE_IN(plane, PLANE_RANGE, EffectException, "Invalid plane index!");
    return m_modes[static_cast<std::size_t>(plane)];
}

} // namespace Korvel::Proc
