#pragma once

#include <Conf/FrameInfo.h>
#include <Conf/ImplNames.h>
#include <Proc/Settings/Color.h>
#include <Proc/Settings/CropInfo.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/KeyDescription.h>
#include <Proc/Settings/NeuralNetworkModelInfo.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace Korvel::Proc
{

// The key under which the pipeline passes a size mode; not read by this library.
struct KORVEL_SETTINGS_EXPORT SizeMode
{
    static const std::string MODE;
};

// The frame resizer: implementation, how the output size is chosen, a crop of the input, the
// colour of padded areas, the interpolation method, odd output dimensions, and a model for
// learned resizing. Also computes the output frame, the regions to read and to pad, and the
// vertex data of the textured quad that draws the input onto the output.
class KORVEL_SETTINGS_EXPORT SettingsResizer : public Settings
{
    // What one Deserialize call collects before it stores the size and odd-dimension choices.
    struct Reading;

public:
    enum SizeModes : int32_t
    {
        InputSize = 0, // input minus crop, bounded by the maximum box
        Half = 1,      // half of it, bounded by the maximum box
        Quarter = 2,   // a quarter of it, bounded by the maximum box
        Scale = 3,     // input minus crop times the scale factor
        Custom = 4,    // the custom mode applied to the target frame
    };
    enum CustomModes : int32_t
    {
        HalfStretchCrop = 0, // stretched to the mean of both display aspects, excess cropped
        Stretch = 1,         // stretched to the target frame
        Fit = 2,             // largest frame inside the target with the picture's aspect
        Letterbox = 3,       // the target frame, picture keeps its aspect, the rest padded
        Crop = 4,            // the target frame, picture keeps its aspect and covers it
        FitIfLarger = 5,     // Fit when the picture is larger than the target, else its size
    };
    enum ResizeMethods : int32_t
    {
        FastBilinear = 0,
        Bilinear = 1,
        Bicubic = 2,
        X = 3,
        Point = 4,
        Area = 5,
        Bicublin = 6,
        Gauss = 7,
        Sinc = 8,
        Lanczos = 9,
        Spline = 10,
    };
    // Vertex data: four vertices (top-left, top-right, bottom-right, bottom-left) of u, v, x, y.
    using CoordBuffer = std::array<float, 16>;

    static const std::string CLASS_ID;
    // The names of the resize methods as written in option strings ("lanczos").
    static const std::map<std::string, ResizeMethods> s_resizeMethods;
    // The methods by code, with their names, as a key that takes their codes describes them.
    static std::vector<EnumValue> ResizeMethodChoices();

    static constexpr auto SCALE_RANGE = Range<double>::AtLeast(0.0, true); // positive
    static constexpr Range<SizeModes> SIZE_MODE_RANGE{InputSize, Custom};
    static constexpr Range<CustomModes> CUSTOM_MODE_RANGE{HalfStretchCrop, FitIfLarger};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsResizer(*this); }
    bool IsEqualTo(const Settings& other) const override;
    // A leading frame size "WxH", then ':' and the keys of Options(). A width or height outside
    // 0 .. 4294967295, or an aspect term outside the signed 32 bits, throws std::out_of_range.
    void Deserialize(const std::string& options) override;
    // The keys after the leading frame size, in the order Deserialize applies them.
    static const OptionTable<Reading, SettingsResizer>& Options();

    // Not empty.
    void SetImplName(const std::string& name);
    // InputSize .. Custom; the custom mode, target frame and scale factor are kept.
    void SetSizeMode(SizeModes mode);
    // HalfStretchCrop .. FitIfLarger; also selects size mode Custom with `frame` as target.
    void SetCustomMode(CustomModes mode, const Conf::FrameInfo& frame);
    // Greater than 0; also selects size mode Scale.
    void SetCustomScale(double scale);
    void SetCrop(const CropInfo& crop) { m_crop = crop; }
    void SetBackgroundColor(const Color& color) { m_backgroundColor = color; }
    // The box bounding sizes InputSize, Half and Quarter; ignored while either is 0.
    void SetMaximumWidth(uint32_t width) { m_maximumWidth = width; }
    void SetMaximumHeight(uint32_t height) { m_maximumHeight = height; }
    // Two values the pipeline keeps with the settings; only stored and compared here.
    void SetUserValue1(uint32_t value) { m_userValue1 = value; }
    void SetUserValue2(uint32_t value) { m_userValue2 = value; }
    void SetOddWidthAllowed(bool allowed) { m_oddWidthAllowed = allowed; }
    void SetOddHeightAllowed(bool allowed) { m_oddHeightAllowed = allowed; }
    void SetResizeMethod(ResizeMethods method) { m_resizeMethod = method; }
    void SetModel(const NeuralNetworkModelInfo& model) { m_model = model; }
    void SetModelChannelCount(int32_t count) { m_modelChannelCount = count; }

    const std::string& GetImplName() const { return m_implName; }
    const CropInfo& GetCrop() const { return m_crop; }
    const Color& GetBackgroundColor() const { return m_backgroundColor; }
    uint32_t GetMaximumWidth() const { return m_maximumWidth; }
    uint32_t GetMaximumHeight() const { return m_maximumHeight; }
    uint32_t GetUserValue1() const { return m_userValue1; }
    uint32_t GetUserValue2() const { return m_userValue2; }
    SizeModes GetSizeMode() const { return m_sizeMode; }
    CustomModes GetCustomMode() const { return m_customMode; }
    const Conf::FrameInfo& GetFrameInfo() const { return m_frameInfo; }
    double GetScaleFactor() const { return m_scaleFactor; }
    bool GetOddWidthAllowed() const { return m_oddWidthAllowed; }
    bool GetOddHeightAllowed() const { return m_oddHeightAllowed; }
    ResizeMethods GetResizeMethod() const { return m_resizeMethod; }
    const NeuralNetworkModelInfo& GetModel() const { return m_model; }
    int32_t GetModelChannelCount() const { return m_modelChannelCount; }

    // False only for size mode InputSize without a crop.
    bool IsEnabled() const;
    // Every member but the model channel count; the mode-specific data only of the size mode
    // in use.
    bool operator==(const SettingsResizer& other) const;
    bool operator!=(const SettingsResizer& other) const { return !(*this == other); }

    // The output frame for `input`. Throws std::logic_error for a size or custom mode outside
    // the enumerations.
    Conf::FrameInfo GetOutputFrameSize(const Conf::FrameInfo& input) const;
    // The output frame; `source` receives the margins of the input to drop, `padding` those of
    // the output to leave in the background colour.
    Conf::FrameInfo GetROI(const Conf::FrameInfo& input, CropInfo& source, CropInfo& padding) const;
    // The quad drawing `input` onto the output frame: texture coordinates 0 .. 1 in the input,
    // positions -1 .. 1 in the output, the top edge at -1.
    CoordBuffer CalculateCoordBuffer(const Conf::FrameInfo& input) const;

private:
    // Lets the tests put modes outside the enumerations into an object.
    friend struct SettingsResizerTestAccess;

    std::string m_implName = ImplNames::DEFAULT;
    CropInfo m_crop;
    Color m_backgroundColor{0, 0, 0, 255};
    uint32_t m_maximumWidth = 0;
    uint32_t m_maximumHeight = 0;
    uint32_t m_userValue1 = 0;
    uint32_t m_userValue2 = 0;
    SizeModes m_sizeMode = Custom;
    CustomModes m_customMode = Fit;
    Conf::FrameInfo m_frameInfo{800, 600, 1, 1};
    double m_scaleFactor = 1.0;
    bool m_oddWidthAllowed = false;
    bool m_oddHeightAllowed = false;
    ResizeMethods m_resizeMethod = FastBilinear;
    NeuralNetworkModelInfo m_model;
    int32_t m_modelChannelCount = 3;
};

} // namespace Korvel::Proc
