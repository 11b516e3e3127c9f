/*
 * Plots an animation's numeric tracks as stacked SVG panels sharing one time axis. The tracks are
 * chosen first, because their number fixes the picture's height before anything is drawn. Each
 * panel then samples its track, derives a vertical scale from the samples and the track's range,
 * and draws frame, band, curve and keyframes in that order, since later SVG elements cover earlier
 * ones.
 */
#include "Draw.h"
#include "Svg.h"

#include <Proc/Settings/Animation.h>
#include <Proc/Settings/ValueText.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Korvel::Tools
{
namespace
{
constexpr double kWidth = 960;
constexpr double kLeft = 90; // room for the value labels
constexpr double kRight = 20;
constexpr double kPanel = 150; // one panel a track
constexpr double kGap = 40;    // between panels: the key's name and the time labels
constexpr int kSamples = 480;

std::string Label(double value)
{
    // Narrowing to float hides tiny margins: a view from 5 - 1e-9 to 5 + 1e-9 is labelled with the
    // same value at both ends.
    std::string text;
    Proc::AppendValue(text, static_cast<float>(value));
    return text;
}
} // namespace

std::string DrawAnimation(const Proc::Animation& animation, avTime from, avTime to)
{
    // The tracks with numbers: held texts have none to plot.
    std::vector<std::size_t> plotted;
    for (std::size_t i = 0; i < animation.Tracks().size(); ++i)
    {
        // Only the value at `from` decides: a track whose number is not finite there gets no
        // panel.
        if (std::isfinite(animation.NumberAt(i, from)))
            plotted.push_back(i);
    }
    const auto& all = animation.Tracks();
    // Two tracks give 40 + 2 * 190 = 420; the last gap holds the time labels under the bottom
    // panel.
    const double height = kGap + static_cast<double>(plotted.size()) * (kPanel + kGap);
    Svg svg(kWidth, height);
    const double plotWidth = kWidth - kLeft - kRight;
    // x() divides by this, so `from` must differ from `to`. With the layout above, `from` maps to
    // 90 and `to` to 940.
    const double span = static_cast<double>(to) - static_cast<double>(from);
    const auto x = [&](double t)
    { return kLeft + (t - static_cast<double>(from)) / span * plotWidth; };
    svg.Open("text").Attr("x", kLeft).Attr("y", 14).Attr("font-size", 13).Text(animation.Id());
    for (std::size_t panel = 0; panel < plotted.size(); ++panel)
    {
        // The panel number sets only the position; lookups need the track's own index, which
        // differs once a track was skipped.
        const std::size_t i = plotted[panel];
        const Proc::AnimationTrack& track = all[i];
        const double top = kGap + static_cast<double>(panel) * (kPanel + kGap);
        // The values shown: the curve's and the keyframes', with the range where it is near.
        std::vector<double> values(kSamples + 1);
        double low = animation.NumberAt(i, from);
        double high = low;
        for (int s = 0; s <= kSamples; ++s)
        {
            const double t = static_cast<double>(from) + span * s / kSamples;
            // Times are whole ticks, so a span shorter than 480 ticks yields repeated values in
            // neighbouring samples.
            values[static_cast<std::size_t>(s)] =
                animation.NumberAt(i, static_cast<avTime>(std::llround(t)));
            low = std::min(low, values[static_cast<std::size_t>(s)]);
            high = std::max(high, values[static_cast<std::size_t>(s)]);
        }
        const auto [rangeLow, rangeHigh] = animation.RangeOf(i);
        // The floor keeps a flat curve from giving a view of zero height.
        const double margin = std::max((high - low) * 0.25, 1e-9);
        // The view extends at most one margin past the range: a curve and range both 0 to 1 give
        // -0.25 to 1.25, so both bounds are visible.
        double viewLow = std::max(low - margin, rangeLow - margin);
        double viewHigh = std::min(high + margin, rangeHigh + margin);
        // Reached when the curve lies well outside its range, or when its value is so large that
        // adding 1e-9 changes nothing.
        if (!(viewLow < viewHigh))
        {
            viewLow = low - 1;
            viewHigh = high + 1;
        }
        // SVG's y grows downwards, so viewLow lands on the panel's bottom edge and viewHigh on its
        // top.
        const auto y = [&](double v)
        { return top + kPanel - (v - viewLow) / (viewHigh - viewLow) * kPanel; };
        svg.Open("text").Attr("x", kLeft).Attr("y", top - 8).Text(track.key);
        svg.Open("rect")
            .Attr("x", kLeft)
            .Attr("y", top)
            .Attr("width", plotWidth)
            .Attr("height", kPanel)
            .Attr("fill", "none")
            .Attr("stroke", "#999999")
            .Close();
        // The range the values are kept in, shaded where it is in view.
        const double bandTop = y(std::min(rangeHigh, viewHigh));
        const double bandBottom = y(std::max(rangeLow, viewLow));
        svg.Open("rect")
            .Attr("id", "range-" + track.key)
            .Attr("x", kLeft)
            .Attr("y", bandTop)
            .Attr("width", plotWidth)
            .Attr("height", std::max(0.0, bandBottom - bandTop))
            .Attr("fill", DrawColour::kRange)
            .Close();
        std::string points;
        for (int s = 0; s <= kSamples; ++s)
        {
            const double t = static_cast<double>(from) + span * s / kSamples;
            points +=
                Svg::Number(x(t)) + "," + Svg::Number(y(values[static_cast<std::size_t>(s)])) + " ";
        }
        svg.Open("polyline")
            .Attr("id", "curve-" + track.key)
            .Attr("points", points)
            .Attr("fill", "none")
            .Attr("stroke", DrawColour::kCurve)
            .Attr("stroke-width", 2)
            .Close();
        for (const Proc::Keyframe& keyframe : track.keyframes)
        {
            if (keyframe.time < from || keyframe.time > to)
                continue;
            // The height comes from NumberAt, as for the curve, not from the keyframe itself.
            svg.Open("circle")
                .Attr("cx", x(static_cast<double>(keyframe.time)))
                .Attr("cy", y(animation.NumberAt(i, keyframe.time)))
                .Attr("r", 4)
                .Attr("fill", DrawColour::kKeyframe)
                .Close();
        }
        svg.Open("text")
            .Attr("x", kLeft - 6)
            .Attr("y", y(viewHigh) + 12)
            .Attr("text-anchor", "end")
            .Text(Label(viewHigh));
        svg.Open("text")
            .Attr("x", kLeft - 6)
            .Attr("y", y(viewLow))
            .Attr("text-anchor", "end")
            .Text(Label(viewLow));
        svg.Open("text").Attr("x", kLeft).Attr("y", top + kPanel + 16).Text(std::to_string(from));
        svg.Open("text")
            .Attr("x", kLeft + plotWidth)
            .Attr("y", top + kPanel + 16)
            .Attr("text-anchor", "end")
            .Text(std::to_string(to));
    }
    return svg.Finish();
}

} // namespace Korvel::Tools
