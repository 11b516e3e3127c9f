/*
 * Chooses the bitstream form for a codec identifier and a flag when the settings are constructed,
 * and compares settings by that form alone.
 */
#include <Proc/Settings/SettingsFilterBitStream.h>

#include <Conf/CodecIds.h>
#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsFilterBitStream::CLASS_ID = "FilterBitStream";
KORVEL_REGISTER_SETTINGS(
    SettingsFilterBitStream, NodeFamily::StreamFilters, "Bitstream converter",
    "Converts a compressed video or audio stream to one of the two bitstream forms of its codec.")

namespace
{

// The flag works in opposite directions for the two families: true gives the higher value for
// video (1) but the lower one for audio (2). For other codecs it has no effect.
SettingsFilterBitStream::StreamFormat FormatFor(const std::string& codecId, bool flag)
{
    using Conf::IFormatCodecAudio;
    using Conf::IFormatCodecVideo;
    if (codecId == IFormatCodecVideo::CODEC_ID_H264 || codecId == IFormatCodecVideo::CODEC_ID_H265)
        return flag ? SettingsFilterBitStream::VideoForm1 : SettingsFilterBitStream::VideoForm0;
    if (codecId == IFormatCodecAudio::CODEC_ID_AAC ||
        codecId == IFormatCodecAudio::CODEC_ID_AAC_LATM)
        return flag ? SettingsFilterBitStream::AudioForm0 : SettingsFilterBitStream::AudioForm1;
    return SettingsFilterBitStream::OtherCodec;
}

} // namespace

SettingsFilterBitStream::SettingsFilterBitStream(const std::string& codecId, bool flag)
    : m_format(FormatFor(codecId, flag))
{
}

bool SettingsFilterBitStream::IsEqualTo(const Settings& other) const
{
    // Settings of another type make this reference cast throw std::bad_cast.
    return dynamic_cast<const SettingsFilterBitStream&>(other) == *this;
}

} // namespace Korvel::Proc
