/*
 * Holds the single definition of each codec identifier; static initialisers in other files may run
 * before these strings are constructed.
 */
#include <Conf/CodecIds.h>

namespace Korvel::Conf
{

const std::string IFormatCodecVideo::CODEC_ID_H264 = "h264";
const std::string IFormatCodecVideo::CODEC_ID_H265 = "h265";
const std::string IFormatCodecAudio::CODEC_ID_AAC = "aac";
const std::string IFormatCodecAudio::CODEC_ID_AAC_LATM = "aac_latm";

} // namespace Korvel::Conf
