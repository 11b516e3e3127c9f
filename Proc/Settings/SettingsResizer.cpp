#include <Proc/Settings/SettingsResizer.h>

#include <Core/Utils/Options.h>
#include <Proc/Settings/ParseXStr.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Throw.h>

#include <typeinfo>

namespace Korvel::Proc
{

const std::string SizeMode::MODE = "SIZE_MODE";

const std::string SettingsResizer::CLASS_ID = "$$RESIZE$$";
KORVEL_REGISTER_SETTINGS(SettingsResizer)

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

struct SettingsResizer::Reading
{
    SettingsResizer& target;
    Conf::FrameInfo frame;                    // the leading size, pixel aspect 1:1 unless "aspect"
    SizeModes sizeMode = Custom;              // when "size_mode" is absent
    CustomModes customMode = HalfStretchCrop; // when "custom_mode" is absent
    bool oddWidthAllowed = false;
    bool oddHeightAllowed = false;
};

const OptionTable<SettingsResizer::Reading>& SettingsResizer::Options()
{
    using R = Reading;
    static const OptionTable<R> table{
        {"aspect",
         [](R& r, std::string_view v)
         {
             const auto [num, den] = ParseXStr(Core::Utils::RemoveQuotes(v), "aspect");
             r.frame.aspectNum = num;
             r.frame.aspectDen = den;
         }},
        {"impl",
         [](R& r, std::string_view v) { r.target.SetImplName(ParseValue<std::string>(v)); }},
        {"size_mode", Store(&R::sizeMode)},
        {"custom_mode", Store(&R::customMode)},
        {"scale",
         [](R& r, std::string_view v)
         {
             r.target.SetCustomScale(ParseValue<double>(v));
             r.sizeMode = Scale; // whatever "size_mode" said
         }},
        {"resize_mode", [](R& r, std::string_view v)
         { r.target.m_resizeMethod = ParseValue<ResizeMethods>(v); }}, // unchecked code
        {"resize_method",
         [](R& r, std::string_view v)
         {
             // Applied after "resize_mode", so it wins; an unknown name is ignored.
             const auto found = s_resizeMethods.find(ParseValue<std::string>(v));
             if (found != s_resizeMethods.end())
                 r.target.m_resizeMethod = found->second;
         }},
        {"odd_w_allowed", Store(&R::oddWidthAllowed)},
        {"odd_h_allowed", Store(&R::oddHeightAllowed)},
        {"nnm_file", [](R& r, std::string_view v)
         { r.target.m_model.path = ParseValue<std::string>(v); }}, // the data is kept
        {"nnm_type", [](R& r, std::string_view v)
         { r.target.m_model.executorType = ParseValue<NeuralNetworkModelInfo::ExecutorType>(v); }},
        {"nnm_channels",
         [](R& r, std::string_view v) { r.target.m_modelChannelCount = ParseValue<int32_t>(v); }},
    };
    return table;
}

void SettingsResizer::Deserialize(const std::string& options)
{
    if (options.empty())
        return;
    // "WxH" up to the first ':', the keys after it. The size must be written even when the
    // size mode does not use it.
    const auto colon = options.find(':');
    const std::string keyed =
        colon == std::string::npos ? std::string() : options.substr(colon + 1);
    const auto [width, height] = ParseXStr(options.substr(0, colon), "sizes");

    Reading reading{*this, {static_cast<uint32_t>(width), static_cast<uint32_t>(height), 1, 1}};
    Options().Deserialize(reading, keyed);

    // The size choice and the odd-dimension flags are stored only once every key was read.
    if (reading.sizeMode == Custom)
        SetCustomMode(reading.customMode, reading.frame);
    else
        SetSizeMode(reading.sizeMode);
    m_oddWidthAllowed = reading.oddWidthAllowed;
    m_oddHeightAllowed = reading.oddHeightAllowed;
}

void SettingsResizer::SetImplName(const std::string& name)
{
    KORVEL_REQUIRE(!name.empty(), SettingsException, "Empty impl name");
    m_implName = name;
}

void SettingsResizer::SetSizeMode(SizeModes mode)
{
    KORVEL_REQUIRE_RANGE(mode, InputSize, Custom, SettingsException, "Bad size mode");
    m_sizeMode = mode;
}

void SettingsResizer::SetCustomMode(CustomModes mode, const Conf::FrameInfo& frame)
{
    KORVEL_REQUIRE_RANGE(mode, HalfStretchCrop, FitIfLarger, SettingsException, "Bad custom mode");
    m_sizeMode = Custom;
    m_customMode = mode;
    m_frameInfo = frame;
}

void SettingsResizer::SetCustomScale(double scale)
{
    KORVEL_REQUIRE(scale > 0, SettingsException, "Custom scale have to be positive");
    m_sizeMode = Scale;
    m_scaleFactor = scale;
}

bool SettingsResizer::IsEnabled() const
{
    return m_sizeMode != InputSize || m_crop.left != 0 || m_crop.right != 0 || m_crop.top != 0 ||
           m_crop.bottom != 0;
}

bool SettingsResizer::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsResizer&>(other);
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
        return m_scaleFactor == other.m_scaleFactor;
    case Custom:
        return m_customMode == other.m_customMode && m_frameInfo.width == other.m_frameInfo.width &&
               m_frameInfo.height == other.m_frameInfo.height &&
               m_frameInfo.aspectNum == other.m_frameInfo.aspectNum &&
               m_frameInfo.aspectDen == other.m_frameInfo.aspectDen;
    default:
        return true;
    }
}

} // namespace Korvel::Proc
