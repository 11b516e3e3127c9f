#include <Proc/Settings/SettingsEffectBokehBlur.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectBokehBlur::CLASS_ID = "$$EffectBokehBlur$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectBokehBlur)

const OptionTable<SettingsEffectBokehBlur>& SettingsEffectBokehBlur::Options()
{
    using S = SettingsEffectBokehBlur;
    // The image has no key: only SetImage changes it.
    static const OptionTable<S> table{
        {"size", Store(&S::m_size)},
        {"exposure", Store(&S::m_exposure)},
        {"hdrborder", Store(&S::m_hdrBorder)},
        {"intensity", Store(&S::m_intensity)},
    };
    return table;
}

void SettingsEffectBokehBlur::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

void SettingsEffectBokehBlur::SetParams(double size, double exposure, double hdrBorder)
{
    m_size = size;
    m_exposure = exposure;
    m_hdrBorder = hdrBorder;
}

void SettingsEffectBokehBlur::SetImage(const std::shared_ptr<const ImageHandler>& image)
{
    m_image = image;
    if (!m_image)
        m_image = std::make_shared<const ImageHandler>();
}

} // namespace Korvel::Proc
