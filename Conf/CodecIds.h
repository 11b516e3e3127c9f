#pragma once

#include <Proc/Settings/Export.h>

#include <string>

namespace Korvel::Conf
{

// Identifiers of the compressed video codecs a stream can carry.
struct KORVEL_SETTINGS_EXPORT IFormatCodecVideo
{
    static const std::string CODEC_ID_H264; // "h264"
    static const std::string CODEC_ID_H265; // "h265"
};

// Identifiers of the compressed audio codecs a stream can carry.
struct KORVEL_SETTINGS_EXPORT IFormatCodecAudio
{
    static const std::string CODEC_ID_AAC;      // "aac"
    static const std::string CODEC_ID_AAC_LATM; // "aac_latm"
};

} // namespace Korvel::Conf
