// The resizer's picture: the input frame and what is taken from it, the output frame and where
// the picture lands in it.

#include "Draw.h"
#include "Svg.h"

#include <Proc/Settings/CropInfo.h>
#include <Proc/Settings/SettingsResizer.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace Korvel::Tools
{
namespace
{

using Proc::CropInfo;
using Proc::SettingsResizer;

// Layout, in user units (pixels of the picture at its natural size).
constexpr double kMargin = 20;
constexpr double kBoxWidth = 460; // each frame is fitted into a box of this size
constexpr double kBoxHeight = 280;
constexpr double kGap = 60;
constexpr double kBoxTop = 78;
constexpr double kLineHeight = 18;
constexpr double kWidth = 2 * kMargin + 2 * kBoxWidth + kGap;
constexpr double kHeight = kBoxTop + kBoxHeight + 24 + 3 * kLineHeight + 8;
// Below this size on screen (either side), the smaller frame gets a scale of its own.
constexpr double kSmallest = 30;

// The pixel aspect drawn; members that are not positive draw square pixels.
double PixelAspect(const Conf::FrameInfo& frame)
{
    if (frame.aspectNum <= 0 || frame.aspectDen <= 0)
        return 1.0;
    return double(frame.aspectNum) / double(frame.aspectDen);
}

double DisplayWidth(const Conf::FrameInfo& frame)
{
    return double(frame.width) * PixelAspect(frame);
}

// The scale that fits `frame` into a box; infinite for an empty frame, which constrains nothing.
double FittingScale(const Conf::FrameInfo& frame)
{
    if (frame.width == 0 || frame.height == 0)
        return std::numeric_limits<double>::infinity();
    return std::min(kBoxWidth / DisplayWidth(frame), kBoxHeight / double(frame.height));
}

bool TooSmall(const Conf::FrameInfo& frame, double scale)
{
    if (frame.width == 0 || frame.height == 0)
        return false;
    return DisplayWidth(frame) * scale < kSmallest || double(frame.height) * scale < kSmallest;
}

std::string Size(uint64_t width, uint64_t height)
{
    return std::to_string(width) + "\u00d7" + std::to_string(height);
}

std::string Aspect(const Conf::FrameInfo& frame)
{
    return "pixel aspect " + std::to_string(frame.aspectNum) + ":" +
           std::to_string(frame.aspectDen);
}

std::string Margins(uint64_t left, uint64_t right, uint64_t top, uint64_t bottom)
{
    return "left " + std::to_string(left) + " \u00b7 right " + std::to_string(right) +
           " \u00b7 top " + std::to_string(top) + " \u00b7 bottom " + std::to_string(bottom);
}

// The shortest text that reads back as `value`.
std::string Shortest(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

const char* CustomModeName(SettingsResizer::CustomModes mode)
{
    switch (mode)
    {
    case SettingsResizer::HalfStretchCrop:
        return "HalfStretchCrop";
    case SettingsResizer::Stretch:
        return "Stretch";
    case SettingsResizer::Fit:
        return "Fit";
    case SettingsResizer::Letterbox:
        return "Letterbox";
    case SettingsResizer::Crop:
        return "Crop";
    case SettingsResizer::FitIfLarger:
        return "FitIfLarger";
    }
    return "?"; // GetOutputFrameSize has thrown for such a mode before the title is written
}

// "Custom, Letterbox into 1280×1024, pixel aspect 1:1", "Half within 1280×1280", "Scale 0.5".
std::string ModeText(const SettingsResizer& settings)
{
    std::string text;
    switch (settings.GetSizeMode())
    {
    case SettingsResizer::InputSize:
    case SettingsResizer::Half:
    case SettingsResizer::Quarter:
        text = settings.GetSizeMode() == SettingsResizer::InputSize ? "InputSize"
               : settings.GetSizeMode() == SettingsResizer::Half    ? "Half"
                                                                    : "Quarter";
        if (settings.GetMaximumWidth() != 0 && settings.GetMaximumHeight() != 0)
            text += " within " + Size(settings.GetMaximumWidth(), settings.GetMaximumHeight());
        break;
    case SettingsResizer::Scale:
        text = "Scale " + Shortest(settings.GetScaleFactor());
        break;
    case SettingsResizer::Custom:
        text = std::string("Custom, ") + CustomModeName(settings.GetCustomMode()) + " into " +
               Size(settings.GetFrameInfo().width, settings.GetFrameInfo().height) + ", " +
               Aspect(settings.GetFrameInfo());
        break;
    }
    if (settings.GetOddWidthAllowed())
        text += ", odd widths allowed";
    if (settings.GetOddHeightAllowed())
        text += ", odd heights allowed";
    return text;
}

// A frame on screen: its top-left corner and the size of one of its pixels.
struct Placement
{
    double x;
    double y;
    double pixelWidth;
    double pixelHeight;
};

Placement Place(const Conf::FrameInfo& frame, double boxX, double scale)
{
    const double pixelWidth = scale * PixelAspect(frame);
    const double width = double(frame.width) * pixelWidth;
    const double height = double(frame.height) * scale;
    return {boxX + (kBoxWidth - width) / 2, kBoxTop + (kBoxHeight - height) / 2, pixelWidth, scale};
}

// The rectangle of a frame inside the given margins (in the frame's pixels); a margin sum
// larger than the frame leaves an empty rectangle.
void Region(Svg& svg, const Placement& at, const Conf::FrameInfo& frame, uint64_t left,
            uint64_t right, uint64_t top, uint64_t bottom, const char* fill, const char* id)
{
    const uint64_t width = frame.width > left + right ? frame.width - left - right : 0;
    const uint64_t height = frame.height > top + bottom ? frame.height - top - bottom : 0;
    svg.Open("rect");
    if (id != nullptr)
        svg.Attr("id", id);
    svg.Attr("x", at.x + double(left) * at.pixelWidth)
        .Attr("y", at.y + double(top) * at.pixelHeight)
        .Attr("width", double(width) * at.pixelWidth)
        .Attr("height", double(height) * at.pixelHeight)
        .Attr("fill", fill)
        .Close();
}

void Outline(Svg& svg, const Placement& at, const Conf::FrameInfo& frame)
{
    svg.Open("rect")
        .Attr("x", at.x)
        .Attr("y", at.y)
        .Attr("width", double(frame.width) * at.pixelWidth)
        .Attr("height", double(frame.height) * at.pixelHeight)
        .Attr("fill", "none")
        .Attr("stroke", "#222222")
        .Attr("stroke-width", 1)
        .Close();
}

// One line of the key under a frame: a swatch (none for nullptr) and the text.
void KeyLine(Svg& svg, double x, int line, const char* colour, const std::string& text)
{
    const double y = kBoxTop + kBoxHeight + 24 + line * kLineHeight;
    if (colour != nullptr)
        svg.Open("rect")
            .Attr("x", x)
            .Attr("y", y - 10)
            .Attr("width", 11)
            .Attr("height", 11)
            .Attr("fill", colour)
            .Close();
    svg.Open("text").Attr("x", x + 17).Attr("y", y).Text(text);
}

} // namespace

std::string DrawResizer(const SettingsResizer& settings, const Conf::FrameInfo& input)
{
    // What a node computes: the output frame, then the regions to read and to pad.
    const Conf::FrameInfo output = settings.GetOutputFrameSize(input);
    CropInfo source;
    CropInfo padding;
    settings.GetROI(input, source, padding);
    const CropInfo& crop = settings.GetCrop();

    double inputScale = std::min(FittingScale(input), FittingScale(output));
    double outputScale = inputScale;
    const bool ownScales = TooSmall(input, inputScale) || TooSmall(output, outputScale);
    if (ownScales)
    {
        inputScale = FittingScale(input);
        outputScale = FittingScale(output);
    }

    Svg svg(kWidth, kHeight);
    svg.Open("text")
        .Attr("x", kMargin)
        .Attr("y", 26)
        .Attr("font-size", 15)
        .Attr("font-weight", "bold")
        .Text(SettingsResizer::CLASS_ID + ": " + ModeText(settings));
    svg.Open("text")
        .Attr("x", kMargin)
        .Attr("y", 45)
        .Attr("fill", "#555555")
        .Text(std::string("output frame from GetOutputFrameSize, regions from GetROI; pixel "
                          "aspects to scale") +
              (ownScales ? "; the two frames are not drawn to the same scale" : ""));

    // The input: all of it in the settings' crop colour, the part inside that crop in the
    // fitting crop's colour, the part taken on top.
    const double inputBox = kMargin;
    const Placement in = Place(input, inputBox, inputScale);
    svg.Open("text")
        .Attr("x", inputBox)
        .Attr("y", kBoxTop - 10)
        .Attr("font-weight", "bold")
        .Text("input " + Size(input.width, input.height) + ", " + Aspect(input));
    Region(svg, in, input, 0, 0, 0, 0, DrawColour::kCrop, "input-frame");
    Region(svg, in, input, crop.left, crop.right, crop.top, crop.bottom, DrawColour::kFitCrop,
           nullptr);
    Region(svg, in, input, source.left, source.right, source.top, source.bottom, DrawColour::kTaken,
           "source");
    Outline(svg, in, input);
    const uint64_t sourceWidth = input.width > uint64_t(source.left) + source.right
                                     ? input.width - uint64_t(source.left) - source.right
                                     : 0;
    const uint64_t sourceHeight = input.height > uint64_t(source.top) + source.bottom
                                      ? input.height - uint64_t(source.top) - source.bottom
                                      : 0;
    KeyLine(svg, inputBox, 0, DrawColour::kTaken,
            "source taken: " + Size(sourceWidth, sourceHeight) + " from (" +
                std::to_string(source.left) + ", " + std::to_string(source.top) + ")");
    KeyLine(svg, inputBox, 1, DrawColour::kCrop,
            "crop of the settings: " + Margins(crop.left, crop.right, crop.top, crop.bottom));
    KeyLine(svg, inputBox, 2, DrawColour::kFitCrop,
            "crop to fit: " +
                Margins(uint64_t(source.left) - crop.left, uint64_t(source.right) - crop.right,
                        uint64_t(source.top) - crop.top, uint64_t(source.bottom) - crop.bottom));

    svg.Open("text")
        .Attr("x", kMargin + kBoxWidth + kGap / 2)
        .Attr("y", kBoxTop + kBoxHeight / 2 + 10)
        .Attr("font-size", 30)
        .Attr("fill", "#555555")
        .Attr("text-anchor", "middle")
        .Text("\u2192");

    // The output: all of it in the padding colour, the picture on top.
    const double outputBox = kMargin + kBoxWidth + kGap;
    const Placement out = Place(output, outputBox, outputScale);
    svg.Open("text")
        .Attr("x", outputBox)
        .Attr("y", kBoxTop - 10)
        .Attr("font-weight", "bold")
        .Text("output " + Size(output.width, output.height) + ", " + Aspect(output));
    if (output.width == 0 || output.height == 0)
    {
        svg.Open("text")
            .Attr("x", outputBox + kBoxWidth / 2)
            .Attr("y", kBoxTop + kBoxHeight / 2)
            .Attr("text-anchor", "middle")
            .Text("empty output frame");
    }
    else
    {
        Region(svg, out, output, 0, 0, 0, 0, DrawColour::kPadding, "output-frame");
        Region(svg, out, output, padding.left, padding.right, padding.top, padding.bottom,
               DrawColour::kTaken, "picture");
        Outline(svg, out, output);
    }
    const uint64_t pictureWidth = output.width > uint64_t(padding.left) + padding.right
                                      ? output.width - uint64_t(padding.left) - padding.right
                                      : 0;
    const uint64_t pictureHeight = output.height > uint64_t(padding.top) + padding.bottom
                                       ? output.height - uint64_t(padding.top) - padding.bottom
                                       : 0;
    KeyLine(svg, outputBox, 0, DrawColour::kTaken,
            "picture: " + Size(pictureWidth, pictureHeight) + " at (" +
                std::to_string(padding.left) + ", " + std::to_string(padding.top) + ")");
    KeyLine(svg, outputBox, 1, DrawColour::kPadding,
            "padding: " + Margins(padding.left, padding.right, padding.top, padding.bottom));
    return svg.Finish();
}

} // namespace Korvel::Tools
