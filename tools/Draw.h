#pragma once

#include <Conf/AvTime.h>
#include <Conf/FrameInfo.h>

#include <cstddef>
#include <exception>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::Proc
{
class Animation;
class SettingsFilterCutController;
class SettingsResizer;
} // namespace Korvel::Proc

namespace Korvel::Tools
{

// The colours of the pictures, as written in the SVG.
namespace DrawColour
{
inline constexpr const char* kTaken = "#1f77b4";    // the source region, and the picture placed
inline constexpr const char* kCrop = "#9467bd";     // the settings' crop
inline constexpr const char* kFitCrop = "#ff7f0e";  // the crop the fitting rule adds
inline constexpr const char* kPadding = "#8c8c8c";  // output not covered by the picture
inline constexpr const char* kKept = "#2ca02c";     // kept spans
inline constexpr const char* kDeleted = "#d62728";  // deleted spans, and cut points in the result
inline constexpr const char* kMerged = "#333333";   // the bracket under merged narrow spans
inline constexpr const char* kCurve = "#1f77b4";    // an animated key's value over time
inline constexpr const char* kKeyframe = "#d62728"; // its keyframes
inline constexpr const char* kRange = "#dbeedb";    // the range its values are kept in
} // namespace DrawColour

// The resizer's geometry for `input`, as a node computes it (GetOutputFrameSize, GetROI): the
// input frame with the region taken from it (the settings' crop and the crop the fitting rule
// adds marked), and the output frame with the picture placed in it and the padding around it,
// labelled in pixels. Pixel aspects are drawn to scale; both frames share one scale unless the
// smaller would become too small to read. Throws what the two functions throw.
//
// Elements a reader may look for: the rectangles with the ids "input-frame", "source",
// "output-frame" and "picture".
std::string DrawResizer(const Proc::SettingsResizer& settings, const Conf::FrameInfo& input);

// The cut list of a stream `duration` long: the source timeline from 0 to `duration` with its
// kept and deleted spans, the result timeline below it at the same time scale, and where each
// kept span lands, with the times of the boundaries labelled where they fit. Spans narrower
// than a pixel are merged into groups drawn with their kept share and a count, so the document
// stays below a fixed size (a few hundred kilobytes) whatever the number of intervals.
// `markCount` is only shown. Throws what the controller's lookups throw.
//
// Elements a reader may look for: the rectangles with the ids "source-timeline" and
// "result-timeline" (the outlines of the two bars).
std::string DrawCutList(const Proc::SettingsFilterCutController& cuts, avTime duration,
                        std::size_t markCount);

// Each track of `animation` from time `from` to `to`, one panel a key: its value over time (the
// id "curve-KEY"), its keyframes marked, and the range its values are kept in shaded ("range-KEY"),
// so that a person sees the curve and that it stays inside. `from` < `to`.
std::string DrawAnimation(const Proc::Animation& animation, avTime from, avTime to);

// Turns an exception into one printable line of text ("TYPE: description (at FUNCTION,
// FILE:LINE)", control bytes escaped).
using Describer = std::string (*)(const std::exception&);

// The draw command, args[0] being "draw":
//
//     draw '$$RESIZE$$' OPTIONS --input WxH[:NUM:DEN] [--crop LEFT,RIGHT,TOP,BOTTOM]
//     draw '$$FILTER_CUT_CONTROLLER$$' --marks FILE|- --duration D
//     draw ID OPTIONS ANIMATION --from A --to B
//
// writes the SVG to `out` and returns 0. Input the settings or the controller reject, a
// malformed size, crop, duration or mark: one line on `err`, status 1. A marks file that cannot
// be opened or read, or output that cannot be written: one line on `err`, status 2. Nothing is
// written to `out` unless the whole picture was drawn. Another identifier: one line, status 1.
// Returns nothing when `args` is no draw command (the caller prints the usage).
std::optional<int> RunDraw(const std::vector<std::string>& args, std::istream& in,
                           std::ostream& out, std::ostream& err, Describer describe);

} // namespace Korvel::Tools
