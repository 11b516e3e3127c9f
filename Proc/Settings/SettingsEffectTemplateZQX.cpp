#include <Proc/Settings/SettingsEffectTemplateZQX.h>

#include <Core/Utils/Options.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/ShaderFile.h>

#include <optional>
#include <set>

namespace Korvel::Proc
{

const std::string SettingsEffectTemplateZQX::CLASS_ID = "EffectTemplateZQX";
KORVEL_REGISTER_SETTINGS(SettingsEffectTemplateZQX)

namespace
{
// The versions this class supports.
const std::set<int> VERSIONS{0};
} // namespace

const OptionTable<SettingsEffectTemplateZQX>& SettingsEffectTemplateZQX::Options()
{
    using S = SettingsEffectTemplateZQX;
    using T = OptionTable<S>;
    static const T table{
        {"v", Set(&S::SetVersion, &S::GetVersion)},
        {"s", Store(&S::m_shader)},
        // After "s": a file that can be read wins. The path is not kept, so nothing is written
        // back for it; the text it gave is written as "s".
        {"sf", T::Custom<std::string>([](S& s, std::string_view v)
                                      { s.LoadShader(Core::Utils::RemoveQuotes(v)); },
                                      [](const S&) { return std::optional<std::string>(); })},
        {"intensity", Set(&S::SetIntensity, &S::GetIntensity).Clamps(INTENSITY_RANGE)},
    };
    return table;
}

SettingsEffectTemplateZQX::SettingsEffectTemplateZQX() : m_version(*VERSIONS.rbegin()) {}

SettingsEffectTemplateZQX::SettingsEffectTemplateZQX(
    int version, const std::string& shader, const std::shared_ptr<const ImageHandler>& image,
    float intensity)
    : m_version(0), m_shader(shader), m_image(image)
{
    SetVersion(version);
    SetIntensity(intensity);
}

void SettingsEffectTemplateZQX::Deserialize(const std::string& options)
{
    Options().Deserialize(*this, options);
}

bool SettingsEffectTemplateZQX::IsEqualTo(const Settings& other) const
{
    return dynamic_cast<const SettingsEffectTemplateZQX&>(other) == *this;
}

void SettingsEffectTemplateZQX::SetVersion(int version)
{
    m_version = VERSIONS.count(version) != 0 ? version : *VERSIONS.begin();
}

void SettingsEffectTemplateZQX::SetIntensity(float intensity)
{
    m_intensity = intensity == NO_INTENSITY ? NO_INTENSITY : INTENSITY_RANGE.Clamp(intensity);
}

void SettingsEffectTemplateZQX::LoadShader(const std::string& path)
{
    LoadShaderFile(path, m_shader);
}

bool SettingsEffectTemplateZQX::operator==(const SettingsEffectTemplateZQX& other) const
{
    // The images by identity, not by content.
    return m_version == other.m_version && m_shader == other.m_shader &&
           m_intensity == other.m_intensity && m_image == other.m_image;
}

} // namespace Korvel::Proc
