#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/Settings.h>

#include <boost/rational.hpp>

#include <string>

namespace Korvel::Proc
{

// Frame-rate converter: the target rate and the implementation that converts. Objects compare
// by their rates only; there is no option-string form.
class KORVEL_SETTINGS_EXPORT SettingsFilterFrameRate : public Settings
{
public:
    using FrameRate = boost::rational<long long>;

    static const std::string CLASS_ID;
    // 0/1: keep the stream's own rate.
    static const FrameRate MARK_USE_ORIGINAL_FRAMERATE;
    // The pipeline's own implementation and the external one. These name the ImplNames strings
    // themselves rather than copies: a reference binds at load time, whatever order the
    // library's constants are built in.
    static const std::string& IMPL_DEFAULT;
    static const std::string& IMPL_FFMPEG;
    static const std::string IMPL_ADJUST;        // "ADJUST_IMPL"
    static const std::string IMPL_FFMPEG_BLEND;  // "framerate": blending
    static const std::string IMPL_FFMPEG_MOTION; // "minterpolate": motion interpolation

    // The original rate, converted by blending.
    SettingsFilterFrameRate();
    explicit SettingsFilterFrameRate(const FrameRate& frameRate);
    SettingsFilterFrameRate(const FrameRate& frameRate, const std::string& implName);

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsFilterFrameRate(*this); }
    bool IsEqualTo(const Settings& other) const override;

    // Equal rates; the implementation names are not compared.
    bool operator==(const SettingsFilterFrameRate& other) const;

    const FrameRate& GetFrameRate() const { return m_frameRate; }
    const std::string& GetImplName() const { return m_implName; }

private:
    FrameRate m_frameRate{0, 1};
    std::string m_implName;
};

} // namespace Korvel::Proc
