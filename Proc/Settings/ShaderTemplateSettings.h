#pragma once

#include <Image/ImageHandler.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <memory>
#include <string>

namespace Korvel::Proc
{

// The values of a shader template, shared by the effect and the transition whose look is a
// shader program supplied at run time: a version, the shader source text (given inline or read
// from a file), an optional image shared with clones, and an intensity. Each such class adds its
// identifier and compares only with its own kind.
class KORVEL_SETTINGS_EXPORT ShaderTemplateSettings : public Settings
{
public:
    // Stored as it is by every setter; any other intensity is clamped into INTENSITY_RANGE.
    static constexpr float NO_INTENSITY = -1.f;
    static constexpr Range<float> INTENSITY_RANGE{0.f, 1.f};

    // The largest supported version, an empty shader, no image, NO_INTENSITY.
    ShaderTemplateSettings();
    // The version as by SetVersion, the intensity as by SetIntensity; the image may be null.
    ShaderTemplateSettings(int version, const std::string& shader,
                           const std::shared_ptr<const ImageHandler>& image, float intensity);

    void Deserialize(const std::string& options) override;
    static const OptionTable<ShaderTemplateSettings>& Options();

    // A version the class does not support becomes the smallest supported one.
    void SetVersion(int version);
    // NO_INTENSITY stays; other values are clamped into INTENSITY_RANGE (not-a-number gives 0).
    void SetIntensity(float intensity);
    // The whole file at `path` becomes the shader text; a path that is not a readable regular
    // file of at most SHADER_FILE_LIMIT bytes logs a warning and keeps the text.
    void LoadShader(const std::string& path);

    int GetVersion() const { return m_version; }
    const std::string& GetShader() const { return m_shader; }
    const std::shared_ptr<const ImageHandler>& GetImage() const { return m_image; }
    float GetIntensity() const { return m_intensity; }

protected:
    // Compared by version, text, intensity and image identity.
    bool SameValues(const ShaderTemplateSettings& other) const;

private:
    int32_t m_version;
    std::string m_shader;
    std::shared_ptr<const ImageHandler> m_image;
    float m_intensity = NO_INTENSITY;
};

} // namespace Korvel::Proc
