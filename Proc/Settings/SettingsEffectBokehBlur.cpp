/*
 * Registers the bokeh blur settings, reads their four numbers from an option string and takes the
 * highlight image from code. The numbers go straight into the members, whether they come from the
 * table or from the setters. The image is held by shared pointer, and reading options leaves it as
 * it was.
 */
#include <Proc/Settings/SettingsEffectBokehBlur.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsEffectBokehBlur::CLASS_ID = "$$EffectBokehBlur$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectBokehBlur, NodeFamily::BlurSharpen, "Bokeh blur",
                         "Blurs the frame as an out-of-focus lens does, shaping its bright "
                         "highlights with a given image.")

const OptionTable<SettingsEffectBokehBlur>& SettingsEffectBokehBlur::Options()
{
    using S = SettingsEffectBokehBlur;
    // The image has no key: only SetImage changes it.
    static const OptionTable<S> table{
        {"size", Store(&S::m_size)
                     .About("Bokeh size", "Size of the out-of-focus blur: larger values spread "
                                          "highlights into wider shapes.")},
        {"exposure",
         Store(&S::m_exposure)
             .About("Exposure",
                    "Exposure of the blurred highlights: larger values make them brighter.")},
        {"hdrborder",
         Store(&S::m_hdrBorder)
             .About("Highlight threshold", "Brightness from which a pixel is treated as a "
                                           "highlight that the bokeh shape is drawn for.")},
        {"intensity",
         Store(&S::m_intensity)
             .About("Intensity",
                    "Strength with which the blurred frame is applied, stored as given.")},
    };
    return table;
}

void SettingsEffectBokehBlur::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Options().Deserialize(*this, options);
}

// Sets three of the four numbers together; the intensity is left as it was and has its own setter.
void SettingsEffectBokehBlur::SetParams(double size, double exposure, double hdrBorder)
{
    m_size = size;
    m_exposure = exposure;
    m_hdrBorder = hdrBorder;
}

void SettingsEffectBokehBlur::SetImage(const std::shared_ptr<const ImageHandler>& image)
{
    m_image = image;
    // Makes a new handler for each empty pointer, so two settings cleared this way do not share
    // one. Before the first SetImage call the member can still be null, as this replacement
    // happens only here.
    if (!m_image)
        m_image = std::make_shared<const ImageHandler>();
}

} // namespace Korvel::Proc
