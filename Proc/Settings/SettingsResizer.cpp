/*
 * Works out how a picture is cropped, scaled and padded into an output frame, from settings that
 * can also be read from an option string. Deserialize parses the leading size, lets the option
 * table fill a Reading, and then stores the size choice through the public setters.
 * GetOutputFrameSize turns an input frame into the output size; GetROI builds on it to find the
 * source margins and the padding, and CalculateCoordBuffer turns those into normalized corner
 * coordinates. These three only read the stored fields, so the settings must be complete before
 * they are called.
 */
#include <Proc/Settings/SettingsResizer.h>

#include <Core/Utils/Options.h>
#include <Proc/Settings/ParseXStr.h>
#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <typeinfo>

namespace Korvel::Proc
{

const std::string SizeMode::MODE = "SIZE_MODE";

const std::string SettingsResizer::CLASS_ID = "$$RESIZE$$";
KORVEL_REGISTER_SETTINGS(SettingsResizer, NodeFamily::FrameGeometry, "Resizer",
                         "Crops and resizes frames to the input size, a half, a quarter, a scale "
                         "factor or a target frame with a fitting rule.")

const std::map<std::string, SettingsResizer::ResizeMethods> SettingsResizer::s_resizeMethods{
    {"fast_bilinear", FastBilinear},
    {"bilinear", Bilinear},
    {"bicubic", Bicubic},
    {"x", X},
    {"point", Point},
    {"area", Area},
    {"bicublin", Bicublin},
    {"gauss", Gauss},
    {"sinc", Sinc},
    {"lanczos", Lanczos},
    {"spline", Spline},
};

namespace
{
// The name of a resize method, or null for a code without one.
const std::string* MethodName(SettingsResizer::ResizeMethods method)
{
    // The map is keyed by name, so finding a name from a code means walking through it.
    for (const auto& [name, value] : SettingsResizer::s_resizeMethods)
    {
        if (value == method)
            return &name;
    }
    return nullptr;
}
} // namespace

namespace
{
std::vector<std::string> MethodNames()
{
    std::vector<std::string> names;
    for (const auto& entry : SettingsResizer::s_resizeMethods)
        names.push_back(entry.first);
    return names;
}

} // namespace

// The map iterates in name order, so the choices are sorted by code before they are handed out.
std::vector<EnumValue> SettingsResizer::ResizeMethodChoices()
{
    std::vector<EnumValue> choices;
    for (const auto& [name, method] : s_resizeMethods)
        choices.push_back({method, name});
    std::sort(choices.begin(), choices.end(),
              [](const EnumValue& a, const EnumValue& b) { return a.code < b.code; });
    return choices;
}

// Holds the values that several keys decide together until the whole string is read. Keys that
// stand alone, such as the implementation name or the model path, are written straight to the
// target instead.
struct SettingsResizer::Reading
{
    SettingsResizer& target;
    Conf::FrameInfo frame;                    // the leading size, pixel aspect 1:1 unless "aspect"
    SizeModes sizeMode = Custom;              // when "size_mode" is absent
    CustomModes customMode = HalfStretchCrop; // when "custom_mode" is absent
    bool oddWidthAllowed = false;
    bool oddHeightAllowed = false;
};

// Each entry reads into a Reading but writes from a SettingsResizer, since the reading exists only
// while a string is being parsed.
const OptionTable<SettingsResizer::Reading, SettingsResizer>& SettingsResizer::Options()
{
    using R = Reading;
    using S = SettingsResizer;
    using T = OptionTable<R, S>;
    // The leading size and the aspect are kept only in the custom size mode, the scale only in
    // the scale mode; a resize method without a name is written as its code.
    static const T table{
        {"", T::LeadingSize([](const S& s)
                            { return std::pair(s.m_frameInfo.width, s.m_frameInfo.height); })
                 .About("Target frame size",
                        "Width and height of the target frame that the custom size mode fits "
                        "the picture into; the other modes ignore it, yet every non-empty "
                        "string starts with it.",
                        Unit::Pixels)},
        {"aspect", T::Custom<std::string>(
                       [](R& r, std::string_view v)
                       {
                           // Quotes are removed before parsing, so a quoted "16x15" gives 16 and
                           // 15 just as an unquoted one does.
                           const auto [num, den] = ParseXStr(Core::Utils::RemoveQuotes(v), "aspect",
                                                             XStrField::Signed32);
                           r.frame.aspectNum = num;
                           r.frame.aspectDen = den;
                       },
                       [](const S& s) {
                           return std::to_string(s.m_frameInfo.aspectNum) + "x" +
                                  std::to_string(s.m_frameInfo.aspectDen);
                       })
                       .WhenAbsent(std::string("1x1")) // the leading size's own aspect
                       .About("Pixel aspect",
                              "Pixel aspect ratio of the target frame, written as numerator x "
                              "denominator; 1x1 is square pixels.")},
        {"impl", T::Custom<std::string>([](R& r, std::string_view v)
                                        { r.target.SetImplName(ParseValue<std::string>(v)); },
                                        &S::m_implName)
                     .About("Implementation",
                            "Name of the resizer implementation that does the work; it may not "
                            "be empty.")},
        {"size_mode",
         T::Custom<SizeModes>([](R& r, std::string_view v)
                              { r.sizeMode = ParseValue<SizeModes>(v); },
                              [](const S& s) -> std::optional<SizeModes>
                              {
                                  // The scale mode is expressed by the "scale" key, which selects
                                  // it when read back, so no mode is given here.
                                  if (s.m_sizeMode == Scale)
                                      return std::nullopt;
                                  return s.m_sizeMode;
                              })
             .Rejects(SIZE_MODE_RANGE)
             .WhenAbsent(Custom) // unless "scale" is given
             .Choices({{InputSize, "input size"},
                       {Half, "half"},
                       {Quarter, "quarter"},
                       {Scale, "scale"},
                       {Custom, "custom"}})
             .About("Size mode", "How the output size is chosen: the input's size less the crop, "
                                 "its half or quarter, the scale factor, or the target frame.")},
        {"custom_mode",
         T::Custom<CustomModes>([](R& r, std::string_view v)
                                { r.customMode = ParseValue<CustomModes>(v); },
                                &S::m_customMode)
             .Rejects(CUSTOM_MODE_RANGE)
             .WhenAbsent(HalfStretchCrop)
             .Always() // absent, it is the first mode, not the default one
             .Choices({{HalfStretchCrop, "half stretch crop"},
                       {Stretch, "stretch"},
                       {Fit, "fit"},
                       {Letterbox, "letterbox"},
                       {Crop, "crop"},
                       {FitIfLarger, "fit if larger"}})
             .About("Fitting rule", "How the custom size mode fits the picture into the target "
                                    "frame: half stretched and cropped, stretched, fitted inside, "
                                    "letterboxed, cropped to cover it, or fitted inside only "
                                    "when the picture is larger than the frame.")},
        {"scale", T::Custom<double>(
                      [](R& r, std::string_view v)
                      {
                          // SetCustomScale already switches the target to the scale mode, but
                          // Deserialize sets the mode again from the reading at the end. Without
                          // recording Scale there as well, the reading's default of Custom would
                          // replace it.
                          r.target.SetCustomScale(ParseValue<double>(v));
                          r.sizeMode = Scale; // whatever "size_mode" said
                      },
                      [](const S& s) -> std::optional<double>
                      {
                          if (s.m_sizeMode != Scale)
                              return std::nullopt;
                          return s.m_scaleFactor;
                      })
                      .Rejects(SCALE_RANGE)
                      .Always() // absent, the scale mode is left
                      .About("Scale factor",
                             "Factor by which the input size less the crop is multiplied; giving "
                             "it selects the scale size mode.",
                             Unit::Factor)},
        {"resize_mode",
         T::Custom<ResizeMethods>(
             [](R& r, std::string_view v)
             { r.target.m_resizeMethod = ParseValue<ResizeMethods>(v); }, // unchecked
             [](const S& s) -> std::optional<ResizeMethods>
             {
                 // This entry gives a value only for a code without a name and "resize_method"
                 // only for a code with one, so the two never both describe the same method.
                 if (MethodName(s.m_resizeMethod) != nullptr)
                     return std::nullopt;
                 return s.m_resizeMethod;
             })
             .Choices(ResizeMethodChoices())
             .Rule("A method named by resize_method in the same string wins over "
                   "this code.")
             .About("Resize method code", "Interpolation method that resizes the picture, as an "
                                          "integer code stored unchecked.")},
        {"resize_method",
         T::Custom<std::string>(
             [](R& r, std::string_view v)
             {
                 // Applied after "resize_mode", so it wins; an unknown name is ignored.
                 const auto found = s_resizeMethods.find(ParseValue<std::string>(v));
                 if (found != s_resizeMethods.end())
                     r.target.m_resizeMethod = found->second;
             },
             [](const S& s) -> std::optional<std::string>
             {
                 const std::string* name = MethodName(s.m_resizeMethod);
                 if (name == nullptr)
                     return std::nullopt;
                 return *name;
             })
             .Names(MethodNames())
             .Choices(ResizeMethodChoices()) // each name with its method's own code
             .Unlisted(Unlisted::Ignored)
             .About("Resize method", "Interpolation method that resizes the picture, by name; an "
                                     "unknown name leaves the method as it was.")},
        {"odd_w_allowed",
         T::Custom<bool>([](R& r, std::string_view v) { r.oddWidthAllowed = ParseValue<bool>(v); },
                         &S::m_oddWidthAllowed)
             .WhenAbsent(false)
             .About("Odd width allowed",
                    "Whether the output width may be odd; otherwise an odd width is rounded up to "
                    "an even one.")},
        {"odd_h_allowed",
         T::Custom<bool>([](R& r, std::string_view v) { r.oddHeightAllowed = ParseValue<bool>(v); },
                         &S::m_oddHeightAllowed)
             .WhenAbsent(false)
             .About("Odd height allowed",
                    "Whether the output height may be odd; otherwise an odd height is rounded up "
                    "to an even one.")},
        {"nnm_file",
         T::Custom<std::string>(
             [](R& r, std::string_view v) { r.target.m_model.path = ParseValue<std::string>(v); },
             [](const S& s) { return ModelFileToWrite(s.m_model); }) // the data is kept
             .About("Model file",
                    "Path of the neural-network model file used for learned resizing; a model "
                    "held in memory is kept.")},
        {"nnm_type", T::Custom<NeuralNetworkModelInfo::ExecutorType>(
                         [](R& r, std::string_view v) {
                             r.target.m_model.executorType =
                                 ParseValue<NeuralNetworkModelInfo::ExecutorType>(v);
                         },
                         [](const S& s) { return s.m_model.executorType; })
                         .Choices(NeuralNetworkModelInfo::ExecutorChoices())
                         .About("Model device",
                                "Kind of device that runs the resizing model: the processor, the "
                                "graphics processor, or one chosen automatically.")},
        {"nnm_channels",
         T::Custom<int32_t>([](R& r, std::string_view v)
                            { r.target.m_modelChannelCount = ParseValue<int32_t>(v); },
                            &S::m_modelChannelCount)
             .About("Model channels", "Number of channels the resizing model works on.")},
    };
    return table;
}

void SettingsResizer::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // An empty string changes nothing, not even the odd-dimension flags, which a non-empty string
    // resets when it does not name them.
    if (options.empty())
        return;
    // "WxH" up to the first ':', the keys after it. The size must be written even when the
    // size mode does not use it.
    const auto colon = options.find(':');
    // Without a colon the later substr(0, npos) takes the whole string as the size and no keys
    // remain. A bare "640x480" therefore ends as the custom mode with HalfStretchCrop, a 640x480
    // target and square pixels, all from the initial values of the reading.
    const std::string keyed =
        colon == std::string::npos ? std::string() : options.substr(colon + 1);
    const auto [width, height] = ParseXStr(options.substr(0, colon), "sizes", XStrField::Size);

    Reading reading{*this, {static_cast<uint32_t>(width), static_cast<uint32_t>(height), 1, 1}};
    Options().Deserialize(reading, keyed);

    // The size choice and the odd-dimension flags are stored only once every key was read.
    if (reading.sizeMode == Custom)
        SetCustomMode(reading.customMode, reading.frame);
    else
        SetSizeMode(reading.sizeMode);
    // Assigned even when their keys are absent, so flags set earlier go back to false.
    m_oddWidthAllowed = reading.oddWidthAllowed;
    m_oddHeightAllowed = reading.oddHeightAllowed;
}

void SettingsResizer::SetImplName(const std::string& name)
{
    KORVEL_REQUIRE(!name.empty(), SettingsException, "Empty impl name");
    m_implName = name;
}

// Changes the mode alone and leaves the stored scale factor and target frame untouched.
// Deserialize relies on this: the factor stored by SetCustomScale must survive the later call that
// selects Scale.
void SettingsResizer::SetSizeMode(SizeModes mode)
{
    KORVEL_REQUIRE_IN(mode, SIZE_MODE_RANGE, SettingsException, "Bad size mode");
    m_sizeMode = mode;
}

// Selects the custom size mode along with its fitting rule and target frame. The rule is checked
// before anything is stored, while the frame is taken as given, including a zero size.
void SettingsResizer::SetCustomMode(CustomModes mode, const Conf::FrameInfo& frame)
{
    KORVEL_REQUIRE_IN(mode, CUSTOM_MODE_RANGE, SettingsException, "Bad custom mode");
    m_sizeMode = Custom;
    m_customMode = mode;
    m_frameInfo = frame;
}

void SettingsResizer::SetCustomScale(double scale)
{
    KORVEL_REQUIRE_IN(scale, SCALE_RANGE, SettingsException, "Custom scale have to be positive");
    m_sizeMode = Scale;
    m_scaleFactor = scale;
}

// Depends on the size mode and the crop alone: the maximum size, the odd-dimension flags and the
// model play no part.
bool SettingsResizer::IsEnabled() const
{
    return m_sizeMode != InputSize || m_crop.left != 0 || m_crop.right != 0 || m_crop.top != 0 ||
           m_crop.bottom != 0;
}

bool SettingsResizer::IsEqualTo(const Settings& other) const
{
    // Throws std::bad_cast when the other settings are of another class.
    return dynamic_cast<const SettingsResizer&>(other) == *this;
}

bool SettingsResizer::operator==(const SettingsResizer& other) const
{
    if (m_implName != other.m_implName)
        return false;
    if (m_crop.left != other.m_crop.left || m_crop.right != other.m_crop.right ||
        m_crop.top != other.m_crop.top || m_crop.bottom != other.m_crop.bottom)
        return false;
    if (m_backgroundColor != other.m_backgroundColor)
        return false;
    if (m_maximumWidth != other.m_maximumWidth || m_maximumHeight != other.m_maximumHeight ||
        m_userValue1 != other.m_userValue1 || m_userValue2 != other.m_userValue2)
        return false;
    if (m_sizeMode != other.m_sizeMode)
        return false;
    if (m_oddWidthAllowed != other.m_oddWidthAllowed ||
        m_oddHeightAllowed != other.m_oddHeightAllowed)
        return false;
    if (m_resizeMethod != other.m_resizeMethod || m_model != other.m_model)
        return false;
    // Only the data of the size mode in use; the model channel count is not compared.
    switch (m_sizeMode)
    {
    case Scale:
        // An exact comparison of doubles, so factors that differ only in the last bit count as
        // different.
        return m_scaleFactor == other.m_scaleFactor;
    case Custom:
        return m_customMode == other.m_customMode && m_frameInfo.width == other.m_frameInfo.width &&
               m_frameInfo.height == other.m_frameInfo.height &&
               m_frameInfo.aspectNum == other.m_frameInfo.aspectNum &&
               m_frameInfo.aspectDen == other.m_frameInfo.aspectDen;
    // The input, half and quarter modes use neither the factor nor the target frame, so values
    // left from an earlier mode do not make two objects differ.
    default:
        return true;
    }
}

namespace
{

constexpr uint32_t kMaxDimension = std::numeric_limits<uint32_t>::max();

// A double to a frame dimension, rounding toward zero. Not-a-number and values below 1 give 0;
// values the 32-bit range cannot hold (infinity included) give its largest value.
uint32_t Trunc(double value)
{
    // Written as a negation because every comparison with not-a-number is false, which sends it
    // here too. Converting such a value, or one out of range, to an integer is undefined
    // behaviour.
    if (!(value > 0.0))
        return 0;
    // The bound is 2^32, not the largest value, so 4294967295.5 still takes the cast below and
    // truncates to 4294967295.
    if (value >= 4294967296.0)
        return kMaxDimension;
    return static_cast<uint32_t>(value);
}

// An odd dimension rounded up to even; the largest value has no even successor and goes down.
uint32_t RoundUpToEven(uint32_t value)
{
    if (value % 2 == 0)
        return value;
    // Adding 1 to the largest value would wrap to 0, so 4294967295 becomes 4294967294, while 5
    // becomes 6.
    return value == kMaxDimension ? value - 1 : value + 1;
}

// Clears the lowest bit, so 7 gives 6. Paired with CeilEven it splits twice a per-side amount into
// two even margins without changing their sum: 7 a side becomes 6 and 8, still 14 together.
uint32_t FloorEven(uint32_t value)
{
    return value & ~uint32_t(1);
}
uint32_t CeilEven(uint32_t value)
{
    return RoundUpToEven(value);
}

// A pixel aspect read as unsigned values; a zero member means unknown and counts as square.
struct Aspect
{
    // Held in 64 bits although the values fit in 32, so that the product of two members cannot
    // overflow.
    uint64_t num;
    uint64_t den;
};

Aspect AspectOf(const Conf::FrameInfo& frame)
{
    // The signed members are reinterpreted, not rejected: -1 becomes 4294967295.
    const auto num = static_cast<uint32_t>(frame.aspectNum);
    const auto den = static_cast<uint32_t>(frame.aspectDen);
    if (num == 0 || den == 0)
        return {1, 1};
    return {num, den};
}

// The width-to-height ratio, in pixels of aspect `shown`, of a w x h picture of pixel aspect
// `in` that keeps its display aspect. The aspect products are exact 64-bit products.
double FittingRatio(uint32_t w, uint32_t h, Aspect in, Aspect shown)
{
    // For 720x576 at 16:15 shown in square pixels this is 1.25 x 16/15, about 1.333, so 576 lines
    // call for about 768 columns. An empty picture gives infinity or not-a-number, which Trunc
    // turns into a valid dimension.
    return (double(w) / double(h)) * (double(in.num * shown.den) / double(in.den * shown.num));
}

} // namespace

// Takes the crop off the input, applies the size mode, and only then repairs zero and odd
// dimensions, so those repairs cover every mode. Throws a logic error for an unknown mode or a
// crop larger than the input.
Conf::FrameInfo SettingsResizer::GetOutputFrameSize(const Conf::FrameInfo& input) const
{
    if (m_sizeMode < InputSize || m_sizeMode > Custom)
        KORVEL_THROW_LOGIC("Unknown resize mode '" + std::to_string(m_sizeMode) + "'");
    // A crop wider or taller than the input leaves no picture to resize.
    if (uint64_t(m_crop.left) + m_crop.right > input.width ||
        uint64_t(m_crop.top) + m_crop.bottom > input.height)
        KORVEL_THROW_LOGIC("Crop exceeds the input frame");
    // Neither subtraction can wrap, since the 64-bit check above has bounded both sums by the
    // input. A crop of the whole width or height gives 0.
    const uint32_t W = input.width - (m_crop.left + m_crop.right);
    const uint32_t H = input.height - (m_crop.top + m_crop.bottom);

    // Starting from a copy keeps the input's pixel aspect in the modes that do not set one.
    Conf::FrameInfo out = input;
    uint32_t w = W;
    uint32_t h = H;
    switch (m_sizeMode)
    {
    case InputSize:
    case Half:
    case Quarter:
    {
        // The divisions below round down, so a width of 1921 halves to 960.
        const uint32_t divisor = m_sizeMode == InputSize ? 1 : m_sizeMode == Half ? 2 : 4;
        w = W / divisor;
        h = H / divisor;
        // Shrinks into the maximum box keeping the proportions; never grows. The maxima are
        // read as signed values.
        if (m_maximumWidth != 0 && m_maximumHeight != 0)
        {
            // The larger of the two shrink factors makes both sides fit, and the 1.0 prevents
            // growth. For 1920x1080 in a 1280x800 box the factors are 1.5 and 1.35, so dividing by
            // 1.5 gives 1280x720. A maximum that is negative as a signed value gives a negative
            // factor, which never wins.
            const double s =
                std::max({double(w) / double(static_cast<int32_t>(m_maximumWidth)), 1.0,
                          double(h) / double(static_cast<int32_t>(m_maximumHeight))});
            w = Trunc(double(w) / s);
            h = Trunc(double(h) / s);
        }
        break;
    }
    case Scale:
        // Fractions are dropped: a width of 101 at factor 0.5 gives 50.
        w = Trunc(double(W) * m_scaleFactor);
        h = Trunc(double(H) * m_scaleFactor);
        break;
    case Custom:
    {
        if (m_customMode < HalfStretchCrop || m_customMode > FitIfLarger)
            KORVEL_THROW_LOGIC("Unknown resize custom mode '" + std::to_string(m_customMode) + "'");
        const uint32_t tW = m_frameInfo.width;
        const uint32_t tH = m_frameInfo.height;
        // FitIfLarger shrinks as soon as one side of the target is smaller than the picture. The
        // test compares plain pixel counts and leaves the pixel aspect out.
        const bool fit = m_customMode == Fit || (m_customMode == FitIfLarger && (tW < W || tH < H));
        if (fit)
        {
            const double r = FittingRatio(W, H, AspectOf(input), AspectOf(m_frameInfo));
            // The width the picture would have at the full target height decides which side limits
            // it. For 1920x1080 in 1280x1024 with square pixels it is 1820, too wide, so the
            // result is 1280x720. For 1280x1024 in 1920x1080 it is 1350, so the result is
            // 1350x1080.
            const uint32_t w1 = Trunc(double(tH) * r);
            if (tW <= w1)
            {
                w = tW;
                h = Trunc(double(tW) / r);
            }
            else
            {
                w = w1;
                h = tH;
            }
        }
        else if (m_customMode != FitIfLarger)
        {
            // Stretch, Letterbox, Crop and HalfStretchCrop all output the exact target frame;
            // GetROI decides how the picture lies inside it.
            w = tW;
            h = tH;
        }
        // When FitIfLarger leaves the picture alone, the input's pixel aspect must stay too,
        // because the size was not converted to the target's pixels.
        if (m_customMode != FitIfLarger || fit)
        {
            out.aspectNum = m_frameInfo.aspectNum;
            out.aspectDen = m_frameInfo.aspectDen;
        }
        break;
    }
    }
    // A thin picture can lose one side to rounding down, so that side is raised to 1, while an
    // empty picture stays 0x0. Done before the even rounding: 1000x1 halved gives 500x0, then
    // 500x1, then 500x2 if odd heights are not allowed.
    if ((w == 0) != (h == 0))
    {
        w = std::max(w, 1u);
        h = std::max(h, 1u);
    }
    if (!m_oddWidthAllowed)
        w = RoundUpToEven(w);
    if (!m_oddHeightAllowed)
        h = RoundUpToEven(h);
    out.width = w;
    out.height = h;
    return out;
}

namespace
{

// The crop of the scaled picture (scaled size `scaled`, source size `source`) or the padding
// of the output (size `output`) on one axis, each per side, before the split into even margins.
struct AxisFit
{
    // In source pixels, so that it can be added directly to the configured crop.
    uint32_t crop = 0;
    // In output pixels. At most one of crop and pad is non-zero, since the picture is either
    // larger than the output on this axis or it is not.
    uint32_t pad = 0;
};

// Compares the scaled picture with the output and halves the difference, rounding up. Scaled 1440
// against output 1920 pads (1 + 480) / 2 = 240 a side. Scaled 1440 against output 1080 from 1080
// source lines is 360 too many, which is 270 source lines or 135 a side. Equal sizes give 0 for
// both.
AxisFit FitAxis(uint32_t scaled, uint32_t output, uint32_t source)
{
    AxisFit fit;
    // An axis of fewer than two output pixels takes the picture as it is.
    if (output < 2)
        return fit;
    const int64_t d = int64_t(scaled) - int64_t(output);
    // d x source is a 64-bit product, not the Part's 32-bit one, which wraps: a crop of a 9x3443
    // picture at 14:17 into 4017x1677 at 17:20 scales it to 1586120 lines, so d is 1584443 and
    // d x 3443 is 5455237249, beyond 2^32; wrapped, it would crop 366 lines a side, not 1720.
    if (d > 0)
        fit.crop = static_cast<uint32_t>((uint64_t(d) * source / scaled + 1) / 2);
    else
        fit.pad = static_cast<uint32_t>((1 - d) / 2);
    return fit;
}

} // namespace

// Returns the output frame and fills in which margins of the input to leave out and which margins
// of the output stay uncovered. Both out parameters are overwritten in full.
Conf::FrameInfo SettingsResizer::GetROI(const Conf::FrameInfo& input, CropInfo& source,
                                        CropInfo& padding) const
{
    // Must come first: it throws for a crop larger than the input, which keeps the two
    // subtractions below from wrapping.
    const Conf::FrameInfo out = GetOutputFrameSize(input);
    const uint32_t W = input.width - (m_crop.left + m_crop.right);
    const uint32_t H = input.height - (m_crop.top + m_crop.bottom);

    // In the modes that do not keep proportions the scaled size remains the output size, so
    // FitAxis finds no difference and the whole cropped picture fills the frame.
    uint32_t tW = out.width;
    uint32_t tH = out.height;
    const bool keepsAspect =
        m_sizeMode == Custom &&
        (m_customMode == Letterbox || m_customMode == Crop || m_customMode == HalfStretchCrop);
    if (keepsAspect)
    {
        const Aspect in = AspectOf(input);
        const Aspect o = AspectOf(out);
        double r;
        if (m_customMode == HalfStretchCrop)
        {
            // Halfway between the display aspects of the input and of the output.
            const double dIn = (double(W) / double(H)) * (double(in.num) / double(in.den));
            const double dOut =
                (double(out.width) / double(out.height)) * (double(o.num) / double(o.den));
            // Dividing by the output's pixel aspect turns the averaged display aspect into a ratio
            // of output pixels. A 1440x1080 picture for a 1920x1080 frame, all square pixels,
            // averages 1.333 and 1.778 to 1.556. It is then scaled to 1920x1234 and loses 67
            // source lines a side, less than the 135 a full crop takes.
            r = ((dIn + dOut) * 0.5) * double(o.den) / double(o.num);
        }
        else
        {
            r = FittingRatio(W, H, in, o);
        }
        // The height that goes with the full output width, and next to it the width that goes with
        // the full output height. One of the two pairs fits inside the frame and the other covers
        // it.
        uint32_t h1 = Trunc(double(out.width) / r);
        uint32_t w1 = Trunc(double(out.height) * r);
        // Raised to 2 so that rounding down to even below cannot turn a very thin picture into
        // nothing.
        if (h1 < 3)
            h1 = 2;
        if (w1 < 3)
            w1 = 2;
        if (m_customMode == Letterbox)
        {
            // Picks the pair that fits inside. A 1440x1080 picture in a 1920x1080 frame with
            // square pixels has w1 = 1440, so it stays 1440x1080 and gets 240 columns of padding
            // on each side.
            tW = std::min(w1, out.width);
            tH = w1 < out.width ? out.height : h1;
        }
        else
        {
            // Picks the pair that covers the frame. The same 1440x1080 picture is scaled to
            // 1920x1440, and the 135 source lines a side that are too many are later split into
            // 134 at the top and 136 at the bottom.
            tW = std::max(w1, out.width);
            tH = w1 < out.width ? h1 : out.height;
        }
        tW = FloorEven(tW);
        tH = FloorEven(tH);
    }

    // The crop is measured against the picture left after the configured crop, so W and H are
    // passed here, not the input size, and the result is added to that crop below.
    const AxisFit horizontal = FitAxis(tW, out.width, W);
    const AxisFit vertical = FitAxis(tH, out.height, H);
    // An odd amount puts the extra pixel on the right or bottom.
    source.left = m_crop.left + FloorEven(horizontal.crop);
    source.right = m_crop.right + CeilEven(horizontal.crop);
    source.top = m_crop.top + FloorEven(vertical.crop);
    source.bottom = m_crop.bottom + CeilEven(vertical.crop);
    padding.left = FloorEven(horizontal.pad);
    padding.right = CeilEven(horizontal.pad);
    padding.top = FloorEven(vertical.pad);
    padding.bottom = CeilEven(vertical.pad);
    return out;
}

// Describes the picture as a rectangle for drawing: the part of the input to show, from 0 to 1,
// and the place it takes in the output, from -1 to 1.
SettingsResizer::CoordBuffer
SettingsResizer::CalculateCoordBuffer(const Conf::FrameInfo& input) const
{
    CropInfo source;
    CropInfo padding;
    const Conf::FrameInfo out = GetROI(input, source, padding);
    const auto win = float(input.width);
    const auto hin = float(input.height);
    const auto wout = float(out.width);
    const auto hout = float(out.height);
    // An empty axis has nothing to map and spans the whole range.
    const float uL = win > 0 ? float(source.left) / win : 0.f;
    // The right and bottom margins count inward from the far edge, hence the subtraction from 1.
    // The divisor is the full input size, because the source margins already include the
    // configured crop.
    const float uR = win > 0 ? 1.f - float(source.right) / win : 1.f;
    const float vT = hin > 0 ? float(source.top) / hin : 0.f;
    const float vB = hin > 0 ? 1.f - float(source.bottom) / hin : 1.f;
    // Maps pixels to a span of 2 that starts at -1: padding of 240 in a width of 1920 puts the
    // left edge at -0.75, and the same padding on the right puts that edge at 0.75.
    const float xL = wout > 0 ? 2.f * float(padding.left) / wout - 1.f : -1.f;
    const float xR = wout > 0 ? 1.f - 2.f * float(padding.right) / wout : 1.f;
    const float yT = hout > 0 ? 2.f * float(padding.top) / hout - 1.f : -1.f;
    const float yB = hout > 0 ? 1.f - 2.f * float(padding.bottom) / hout : 1.f;
    // Four corners of u, v, x, y each, going round from top left to top right, bottom right and
    // bottom left. The top edge has the smaller y, so y grows downwards like v.
    return {uL, vT, xL, yT, uR, vT, xR, yT, uR, vB, xR, yB, uL, vB, xL, yB};
}

} // namespace Korvel::Proc
