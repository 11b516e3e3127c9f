#pragma once

#include <Image/ImageHandler.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Settings.h>

#include <memory>

namespace Korvel::Proc
{

// Bokeh (lens) blur: size, exposure, HDR border and intensity, stored unchecked, and the image
// that shapes the highlights, shared (not copied) with whoever handed it in and with clones.
// Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectBokehBlur : public Settings
{
public:
    static const std::string CLASS_ID;

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectBokehBlur(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsEffectBokehBlur>& Options();

    void SetParams(double size, double exposure, double hdrBorder);
    void SetIntensity(float intensity) { m_intensity = intensity; }
    // An empty pointer is replaced by a new default image: the image is never null afterwards.
    void SetImage(const std::shared_ptr<const ImageHandler>& image);

    double GetSize() const { return m_size; }
    double GetExposure() const { return m_exposure; }
    double GetHdrBorder() const { return m_hdrBorder; }
    float GetIntensity() const { return m_intensity; }
    // Null until an image is set.
    const std::shared_ptr<const ImageHandler>& GetImage() const { return m_image; }

private:
    double m_size = 0.0;
    double m_exposure = 0.0;
    double m_hdrBorder = 0.0;
    std::shared_ptr<const ImageHandler> m_image;
    float m_intensity = 0.f;
};

} // namespace Korvel::Proc
