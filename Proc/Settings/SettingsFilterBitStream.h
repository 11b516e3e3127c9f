#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>
#include <string>

namespace Korvel::Proc
{

// Bitstream conversion of a compressed stream: the form the stream is needed in. What each form
// is belongs to the bitstream node; the settings only choose, store and compare it. There is no
// option-string form.
class KORVEL_SETTINGS_EXPORT SettingsFilterBitStream : public Settings
{
public:
    enum StreamFormat : int32_t
    {
        VideoForm0 = 0, // H.264 / H.265, flag false
        VideoForm1 = 1, // H.264 / H.265, flag true
        AudioForm0 = 2, // AAC / AAC LATM, flag true
        AudioForm1 = 3, // AAC / AAC LATM, flag false
        OtherCodec = 4, // any other codec; the default
    };

    static const std::string CLASS_ID;

    SettingsFilterBitStream() = default;
    explicit SettingsFilterBitStream(StreamFormat format) : m_format(format) {}
    // The form for a codec identifier (Korvel::Conf::IFormatCodecVideo / IFormatCodecAudio,
    // compared exactly) and a flag.
    SettingsFilterBitStream(const std::string& codecId, bool flag);

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsFilterBitStream(*this); }
    bool IsEqualTo(const Settings& other) const override;

    bool operator==(const SettingsFilterBitStream& other) const
    {
        return m_format == other.m_format;
    }

    void SetStreamFormatNeeded(StreamFormat format) { m_format = format; }

    StreamFormat GetStreamFormatNeeded() const { return m_format; }

private:
    StreamFormat m_format = OtherCodec;
};

} // namespace Korvel::Proc
