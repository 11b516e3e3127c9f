/*
 * Stores a target frame rate together with the name of the implementation chosen for the
 * conversion. The shorter constructors delegate to the two-argument one, which alone sets both
 * members. The rate 0/1 marks that the stream keeps its own rate.
 */
#include <Proc/Settings/SettingsFilterFrameRate.h>

#include <Conf/ImplNames.h>
#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsFilterFrameRate::CLASS_ID = "$$VIDEO_FRAMERATE$$";
KORVEL_REGISTER_SETTINGS(SettingsFilterFrameRate, NodeFamily::FrameRate, "Frame rate converter",
                         "Converts a stream to a target frame rate by dropping and repeating, "
                         "blending or motion interpolation, or keeps its own rate.")

const SettingsFilterFrameRate::FrameRate SettingsFilterFrameRate::MARK_USE_ORIGINAL_FRAMERATE{0, 1};
// This and the next name are references to the shared strings, not copies, so they rely on those
// strings outliving them.
const std::string& SettingsFilterFrameRate::IMPL_DEFAULT = ImplNames::KORVEL;
const std::string& SettingsFilterFrameRate::IMPL_FFMPEG = ImplNames::FFMPEG;
const std::string SettingsFilterFrameRate::IMPL_ADJUST = "ADJUST_IMPL";
const std::string SettingsFilterFrameRate::IMPL_FFMPEG_BLEND = "framerate";
const std::string SettingsFilterFrameRate::IMPL_FFMPEG_MOTION = "minterpolate";

// Reads IMPL_FFMPEG_BLEND, a string built during static initialisation, so a static object in
// another source file must not rely on this constructor before that has run.
SettingsFilterFrameRate::SettingsFilterFrameRate()
    : SettingsFilterFrameRate(MARK_USE_ORIGINAL_FRAMERATE, IMPL_FFMPEG_BLEND)
{
}

SettingsFilterFrameRate::SettingsFilterFrameRate(const FrameRate& frameRate)
    : SettingsFilterFrameRate(frameRate, IMPL_FFMPEG_BLEND)
{
}

SettingsFilterFrameRate::SettingsFilterFrameRate(const FrameRate& frameRate,
                                                 const std::string& implName)
    : m_frameRate(frameRate), m_implName(implName)
{
}

bool SettingsFilterFrameRate::IsEqualTo(const Settings& other) const
{
    // A different settings type makes the cast throw std::bad_cast.
    return dynamic_cast<const SettingsFilterFrameRate&>(other) == *this;
}

bool SettingsFilterFrameRate::operator==(const SettingsFilterFrameRate& other) const
{
    return m_frameRate.numerator() == other.m_frameRate.numerator() &&
           m_frameRate.denominator() == other.m_frameRate.denominator();
}

} // namespace Korvel::Proc
