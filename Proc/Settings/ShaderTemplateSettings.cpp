/*
 * Holds the values of a shader template and maps them to the keys of an option string. Deserialize
 * hands the string to the table built by Options(), whose version and intensity rows go through
 * the same setters that the constructor uses, so those rules sit in one place. The source text can
 * come from the "s" row or, through LoadShader, from a file, and both end up in m_shader.
 */
#include <Proc/Settings/ShaderTemplateSettings.h>

#include <Proc/Settings/OptionTable.h>

#include <Core/Utils/Options.h>
#include <Proc/Settings/ShaderFile.h>

#include <optional>
#include <set>

namespace Korvel::Proc
{

namespace
{
// The versions the shader templates support, consecutive.
const std::set<int> VERSIONS{0};

// The versions as a range: any other value becomes the smallest.
Range<int> VersionRange()
{
    const int low = *VERSIONS.begin();
    const int high = *VERSIONS.rbegin();
    // A set holds no duplicates, so the span equals the size exactly when there is no gap: {0}
    // gives 0 + 1 == 1, while {0, 2} would give 3 against 2 and throw. Without this check a range
    // would also admit the missing version.
    KORVEL_REQUIRE(static_cast<std::size_t>(high - low) + 1 == VERSIONS.size(), SettingsException,
                   "The shader template versions are not consecutive");
    return {low, high};
}
} // namespace

const OptionTable<ShaderTemplateSettings>& ShaderTemplateSettings::Options()
{
    using S = ShaderTemplateSettings;
    using T = OptionTable<S>;
    static const T table{
        {"v", Set(&S::SetVersion, &S::GetVersion)
                  .Replaces(VersionRange(), *VERSIONS.begin())
                  .About("Template version",
                         "Version of the shader template the text is written for; an unsupported "
                         "version falls back to the oldest supported one.")},
        {"s",
         Store(&S::m_shader)
             .About("Shader source", "Source text of the shader program that draws the effect or "
                                     "transition, with one pair of enclosing quotes removed.")},
        // After "s": a file that can be read wins. The path is not kept, so nothing is written
        // back for it; the text it gave is written as "s".
        {"sf", T::Custom<std::string>([](S& s, std::string_view v)
                                      { s.LoadShader(Core::Utils::RemoveQuotes(v)); },
                                      [](const S&) { return std::optional<std::string>(); })
                   .About("Shader file",
                          "Path of a file whose whole content becomes the shader source, replacing "
                          "any text given inline; an unreadable file is only logged.")},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity)
                          .Clamps(INTENSITY_RANGE)
                          .Means(NO_INTENSITY, "unset")
                          .About("Intensity",
                                 "Strength of the shader's effect from 0 to 1, other values being "
                                 "limited to that span; -1 leaves it unset.",
                                 Unit::Fraction)},
    };
    return table;
}

// Starts at the newest version, whereas SetVersion falls back to the oldest; with the single
// version 0 both are 0.
ShaderTemplateSettings::ShaderTemplateSettings() : m_version(*VERSIONS.rbegin()) {}

ShaderTemplateSettings::ShaderTemplateSettings(int version, const std::string& shader,
                                               const std::shared_ptr<const ImageHandler>& image,
                                               float intensity)
    : m_version(0), m_shader(shader), m_image(image)
{
    // Goes through the setter so that an unsupported number never stays in m_version; the 0 in the
    // initializer list only holds until here.
    SetVersion(version);
    SetIntensity(intensity);
}

void ShaderTemplateSettings::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void ShaderTemplateSettings::SetVersion(int version)
{
    m_version = VERSIONS.count(version) != 0 ? version : *VERSIONS.begin();
}

void ShaderTemplateSettings::SetIntensity(float intensity)
{
    // The marker -1 is tested before clamping because it lies outside the range and would become
    // 0; -0.5 does become 0, and 3 becomes 1.
    m_intensity = intensity == NO_INTENSITY ? NO_INTENSITY : INTENSITY_RANGE.Clamp(intensity);
}

void ShaderTemplateSettings::LoadShader(const std::string& path)
{
    LoadShaderFile(path, m_shader);
}

bool ShaderTemplateSettings::SameValues(const ShaderTemplateSettings& other) const
{
    // The images by identity, not by content.
    return m_version == other.m_version && m_shader == other.m_shader &&
           m_intensity == other.m_intensity && m_image == other.m_image;
}

} // namespace Korvel::Proc
