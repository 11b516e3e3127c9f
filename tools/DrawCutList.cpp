// The cut list's picture: the source timeline with its kept and deleted spans, the result
// timeline below it, and where each kept span lands.
//
// Its size is bounded whatever the number of intervals. A span at least a pixel wide is drawn
// on its own: there are at most as many as the timeline has pixels. Spans narrower than a pixel
// are gathered into groups (the runs between two wide spans), each drawn pixel column by pixel
// column with its kept share, and runs of equal columns are one pair of rectangles. The mapping
// is drawn per run of kept spans not separated by a deleted span a pixel wide, the cut points of
// the result per pixel column, and labels only where they do not overlap.

#include "Draw.h"
#include "Svg.h"

#include <Proc/Settings/SettingsFilterCutController.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace Korvel::Tools
{
namespace
{

using Proc::SettingsFilterCutController;

// Layout, in user units (pixels of the picture at its natural size).
constexpr double kLeft = 30;
constexpr double kTimelineWidth = 960;
constexpr double kWidth = kLeft + kTimelineWidth + 30;
constexpr double kBarHeight = 28;
constexpr double kSourceHeadingY = 64;
constexpr double kSourceLabelY = 82;
constexpr double kSourceTop = 88;
constexpr double kBracketY = kSourceTop + kBarHeight + 3;
constexpr double kCountLabelY = kBracketY + 15;
constexpr double kResultTop = 206;
constexpr double kResultLabelY = kResultTop + kBarHeight + 15;
constexpr double kResultHeadingY = kResultLabelY + 20;
constexpr double kKeyY = kResultHeadingY + 30;
constexpr double kHeight = kKeyY + 14;
constexpr double kLabelFontSize = 10;
// The advance of a digit at the label size (DejaVu Sans: 0.636 em), a little generous.
constexpr double kLabelCharWidth = 6.5;
constexpr double kLabelGap = 6;

// A span of the source timeline, clipped to [0, duration], and where its begin lands in the
// result.
struct Span
{
    avTime begin;
    avTime end;
    bool deleted;
    avTime result = 0;
};

// Labels on one row, left to right, each placed only where it overlaps no other; the last one
// (the end of the timeline) is reserved first so that it always fits.
class LabelRow
{
public:
    LabelRow(Svg& svg, double y, double tickTop, double tickBottom)
        : m_svg(svg), m_y(y), m_tickTop(tickTop), m_tickBottom(tickBottom)
    {
    }

    // The label at the left end, left-aligned.
    void First(double x, const std::string& text)
    {
        Emit(x, x, text, "start");
        m_right = x + Width(text);
    }
    // The label at the right end, right-aligned; reserves its place for Last().
    void ReserveLast(double x, const std::string& text) { m_limit = x - Width(text); }
    // Right of the first label instead where the two would overlap (a very short timeline).
    void Last(double x, const std::string& text)
    {
        if (x - Width(text) < m_right + kLabelGap)
            Emit(m_right + kLabelGap, x, text, "start");
        else
            Emit(x, x, text, "end");
    }
    // A label centred on x, if it fits.
    bool Middle(double x, const std::string& text)
    {
        const double half = Width(text) / 2;
        if (x - half < m_right + kLabelGap || x + half > m_limit - kLabelGap)
            return false;
        Emit(x, x, text, "middle");
        m_right = x + half;
        return true;
    }
    // Whether a label of `characters` characters centred on x would fit: saves formatting the
    // texts of most boundaries of a long list.
    bool Fits(double x, size_t characters) const
    {
        const double half = double(characters) * kLabelCharWidth / 2;
        return x - half >= m_right + kLabelGap && x + half <= m_limit - kLabelGap;
    }

private:
    static double Width(const std::string& text) { return double(text.size()) * kLabelCharWidth; }

    // The text at `x`, its tick at `at`.
    void Emit(double x, double at, const std::string& text, const char* anchor)
    {
        m_svg.Open("text")
            .Attr("x", x)
            .Attr("y", m_y)
            .Attr("font-size", kLabelFontSize)
            .Attr("text-anchor", anchor)
            .Text(text);
        if (m_tickBottom > m_tickTop)
            m_svg.Open("rect")
                .Attr("x", at - 0.5)
                .Attr("y", m_tickTop)
                .Attr("width", 1)
                .Attr("height", m_tickBottom - m_tickTop)
                .Attr("fill", "#222222")
                .Close();
    }

    Svg& m_svg;
    double m_y;
    double m_tickTop;
    double m_tickBottom;
    double m_right = -1e300;
    double m_limit = 1e300;
};

size_t Digits(avTime value)
{
    size_t digits = value < 0 ? 2 : 1;
    for (avTime rest = value / 10; rest != 0; rest /= 10)
        ++digits;
    return digits;
}

void Bar(Svg& svg, double x0, double x1, double top, double height, const char* fill)
{
    svg.Open("rect")
        .Attr("x", x0)
        .Attr("y", top)
        .Attr("width", x1 - x0)
        .Attr("height", height)
        .Attr("fill", fill)
        .Close();
}

// x0 .. x1 widened, about its centre, to at least `minimum`.
void Widen(double& x0, double& x1, double minimum)
{
    if (x1 - x0 < minimum)
    {
        const double centre = (x0 + x1) / 2;
        x0 = centre - minimum / 2;
        x1 = centre + minimum / 2;
    }
}

class CutListPicture
{
public:
    CutListPicture(const SettingsFilterCutController& cuts, avTime duration)
        : m_cuts(cuts), m_duration(std::max<avTime>(duration, 1)), m_noCut(!cuts.IsEnabled())
    {
        // The default state (and a list that deletes everything) means that no cut is
        // configured: the stream passes whole.
        if (m_noCut)
            m_spans.push_back({0, m_duration, false});
        else
            for (const auto& interval : cuts.GetIntervalList())
            {
                const avTime begin = std::max<avTime>(interval.begin, 0);
                const avTime end = interval.end == SettingsFilterCutController::OPEN_END
                                       ? m_duration
                                       : std::min(interval.end, m_duration);
                if (end > begin)
                    m_spans.push_back({begin, end, interval.deleted});
            }
        m_resultLength = m_noCut ? m_duration : cuts.GetOverallDuration(m_duration);
        avTime extent = std::max(m_duration, m_resultLength);
        for (Span& span : m_spans)
        {
            // In time order, so that each lookup finds its interval next to the last one.
            span.result = ResultOf(span.begin);
            if (!span.deleted)
            {
                ++m_keptCount;
                m_keptTotal += span.end - span.begin;
                extent = std::max(extent, span.result + (span.end - span.begin));
            }
            else
            {
                ++m_deletedCount;
                m_deletedTotal += span.end - span.begin;
            }
        }
        m_pixelsPerTick = kTimelineWidth / double(extent);
        m_columns = static_cast<size_t>(kTimelineWidth) + 2;
    }

    std::string Draw(size_t markCount)
    {
        Svg svg(kWidth, kHeight);
        m_svg = &svg;
        Mapping();
        SourceBar();
        ResultBar();
        Titles(markCount);
        Key();
        m_svg = nullptr;
        return svg.Finish();
    }

private:
    double X(avTime t) const { return kLeft + double(t) * m_pixelsPerTick; }

    // x0 .. x1 widened to a pixel, and moved inside the source bar where that pushed it out.
    void WidenOnBar(double& x0, double& x1) const
    {
        Widen(x0, x1, 1);
        const double shift = std::max(0.0, kLeft - x0) - std::max(0.0, x1 - X(m_duration));
        x0 += shift;
        x1 += shift;
    }

    // Where a source time lands in the result (for a deleted one, where its cut happens), as a
    // node computes it.
    avTime ResultOf(avTime t) const { return m_noCut ? t : m_cuts.Source2Result(t); }

    // Each run of kept spans not separated by a deleted span a pixel wide: one band from its
    // place in the source to its place in the result, and its part of the result bar.
    void Mapping()
    {
        bool open = false;
        double source0 = 0, source1 = 0, result0 = 0, result1 = 0;
        auto close = [&]
        {
            if (!open)
                return;
            open = false;
            m_svg->Open("polygon")
                .Attr("points", Svg::Number(source0) + "," + Svg::Number(kSourceTop + kBarHeight) +
                                    " " + Svg::Number(source1) + "," +
                                    Svg::Number(kSourceTop + kBarHeight) + " " +
                                    Svg::Number(result1) + "," + Svg::Number(kResultTop) + " " +
                                    Svg::Number(result0) + "," + Svg::Number(kResultTop))
                .Attr("fill", DrawColour::kKept)
                .Attr("fill-opacity", 0.22)
                .Close();
            double x0 = result0, x1 = result1;
            Widen(x0, x1, 1);
            Bar(*m_svg, x0, x1, kResultTop, kBarHeight, DrawColour::kKept);
        };
        for (const Span& span : m_spans)
        {
            if (span.deleted)
            {
                if (X(span.end) - X(span.begin) >= 1)
                    close();
                continue;
            }
            const avTime result = span.result;
            if (!open)
            {
                open = true;
                source0 = X(span.begin);
                result0 = X(result);
            }
            source1 = X(span.end);
            result1 = X(result + (span.end - span.begin));
        }
        close();
    }

    void SourceBar()
    {
        // The wide spans first, the groups of narrow ones between them on top, so that a
        // narrow span widened to a pixel is not hidden by its neighbour.
        std::vector<std::pair<size_t, size_t>> groups; // [first, end) of m_spans
        size_t first = 0;
        for (size_t i = 0; i < m_spans.size(); ++i)
        {
            const Span& span = m_spans[i];
            const double x0 = X(span.begin);
            const double x1 = X(span.end);
            if (x1 - x0 < 1)
                continue; // gathered into the group that ends at the next wide span
            if (first != i)
                groups.emplace_back(first, i);
            Bar(*m_svg, x0, x1, kSourceTop, kBarHeight,
                span.deleted ? DrawColour::kDeleted : DrawColour::kKept);
            first = i + 1;
        }
        if (first != m_spans.size())
            groups.emplace_back(first, m_spans.size());

        std::vector<double> kept(m_columns, 0.0);
        std::vector<double> deleted(m_columns, 0.0);
        LabelRow counts(*m_svg, kCountLabelY, 0, 0);
        for (const auto& [begin, end] : groups)
        {
            if (end - begin == 1)
            {
                // A single narrow span between wide ones (a short cut, say) keeps its colour.
                double left = X(m_spans[begin].begin), right = X(m_spans[begin].end);
                WidenOnBar(left, right);
                Bar(*m_svg, left, right, kSourceTop, kBarHeight,
                    m_spans[begin].deleted ? DrawColour::kDeleted : DrawColour::kKept);
            }
            else
                MergedGroup(begin, end, kept, deleted, counts);
        }
        Outline("source-timeline", kSourceTop, X(m_duration));

        // The times of the boundaries, above the bar.
        LabelRow labels(*m_svg, kSourceLabelY, kSourceLabelY + 2, kSourceTop);
        labels.First(X(0), "0");
        const std::string end = std::to_string(m_duration);
        labels.ReserveLast(X(m_duration), end);
        for (size_t i = 1; i < m_spans.size(); ++i)
        {
            const double x = X(m_spans[i].begin);
            if (labels.Fits(x, Digits(m_spans[i].begin)))
                labels.Middle(x, std::to_string(m_spans[i].begin));
        }
        labels.Last(X(m_duration), end);
    }

    // Spans [first, end), each narrower than a pixel: per pixel column, the kept share from the
    // bottom and the deleted rest above; a bracket under the group and its count.
    void MergedGroup(size_t first, size_t end, std::vector<double>& kept,
                     std::vector<double>& deleted, LabelRow& counts)
    {
        auto column = [&](double x)
        {
            const double c = std::floor(x - kLeft);
            return static_cast<size_t>(std::clamp(c, 0.0, double(m_columns - 1)));
        };
        // The group's extent; columns it only partly covers are drawn over that part only. A
        // group narrower than a pixel is widened to one and drawn as a single column.
        double left = X(m_spans[first].begin), right = X(m_spans[end - 1].end);
        const bool narrow = right - left < 1;
        WidenOnBar(left, right);
        const size_t c0 = column(left);
        size_t c1 = c0;
        for (size_t i = first; i < end; ++i)
        {
            std::vector<double>& share = m_spans[i].deleted ? deleted : kept;
            const size_t a = column(X(m_spans[i].begin));
            const size_t b = column(X(m_spans[i].end));
            const double x0 = X(m_spans[i].begin) - kLeft;
            const double x1 = X(m_spans[i].end) - kLeft;
            if (a == b)
                share[a] += x1 - x0;
            else // narrower than a pixel: it crosses one column boundary at most
            {
                share[a] += double(a + 1) - x0;
                share[b] += x1 - double(b);
            }
            c1 = std::max(c1, b);
        }
        // The kept part's height in whole pixels; -1 where the group has nothing.
        auto level = [](double keptShare, double deletedShare)
        {
            const double total = keptShare + deletedShare;
            return total > 0 ? static_cast<int>(std::lround(kBarHeight * keptShare / total)) : -1;
        };
        auto draw = [&](double x0, double x1, int keptHeight)
        {
            x0 = std::max(x0, left);
            x1 = std::min(x1, right);
            if (keptHeight < 0 || x1 - x0 < 0.01) // a hundredth of a pixel shows nothing
                return;
            if (keptHeight < kBarHeight)
                Bar(*m_svg, x0, x1, kSourceTop, kBarHeight - keptHeight, DrawColour::kDeleted);
            if (keptHeight > 0)
                Bar(*m_svg, x0, x1, kSourceTop + kBarHeight - keptHeight, keptHeight,
                    DrawColour::kKept);
        };
        if (narrow)
        {
            double keptShare = 0, deletedShare = 0;
            for (size_t c = c0; c <= c1; ++c)
            {
                keptShare += kept[c];
                deletedShare += deleted[c];
                kept[c] = deleted[c] = 0;
            }
            draw(left, right, level(keptShare, deletedShare));
        }
        else
        {
            // Runs of columns with the same kept height are one pair of rectangles.
            int runLevel = -1;
            size_t runStart = c0;
            for (size_t c = c0; c <= c1; ++c)
            {
                const int columnLevel = level(kept[c], deleted[c]);
                kept[c] = deleted[c] = 0;
                if (columnLevel != runLevel)
                {
                    draw(kLeft + double(runStart), kLeft + double(c), runLevel);
                    runLevel = columnLevel;
                    runStart = c;
                }
            }
            draw(kLeft + double(runStart), kLeft + double(c1 + 1), runLevel);
        }

        Bar(*m_svg, left, right, kBracketY, 3, DrawColour::kMerged);
        const size_t count = end - first;
        counts.Middle((left + right) / 2, std::to_string(count) + " spans");
        ++m_mergedGroups;
        m_mergedSpans += count;
    }

    // The cut points of the result (where each deleted span was taken out), per pixel column,
    // and the result times of the boundaries below the bar.
    void ResultBar()
    {
        std::vector<double> low(m_columns, 1e300);
        std::vector<double> high(m_columns, -1e300);
        std::vector<avTime> points; // result times of the cut points, in order
        if (!m_noCut)
            for (const Span& span : m_spans)
                if (span.deleted)
                {
                    const avTime point = span.result;
                    if (points.empty() || points.back() != point)
                        points.push_back(point);
                }
        for (const avTime point : points)
        {
            const double x = X(point);
            const double c = std::clamp(std::floor(x - kLeft), 0.0, double(m_columns - 1));
            const auto index = static_cast<size_t>(c);
            low[index] = std::min(low[index], x);
            high[index] = std::max(high[index], x);
        }
        for (size_t c = 0; c < m_columns;)
        {
            if (high[c] < low[c])
            {
                ++c;
                continue;
            }
            const size_t start = c;
            double x0 = low[c], x1 = high[c];
            for (++c; c < m_columns && high[c] >= low[c]; ++c)
                x1 = high[c];
            Widen(x0, x1, 1.5);
            // A lone cut crosses the bar; where cuts are denser than a pixel, a strip along its
            // top edge keeps the kept result visible below.
            if (c - start == 1)
                Bar(*m_svg, x0, x1, kResultTop - 4, kBarHeight + 8, DrawColour::kDeleted);
            else
                Bar(*m_svg, x0, x1, kResultTop - 4, 9, DrawColour::kDeleted);
        }
        Outline("result-timeline", kResultTop, X(std::max<avTime>(m_resultLength, 0)));

        LabelRow labels(*m_svg, kResultLabelY, kResultTop + kBarHeight, kResultLabelY - 9);
        labels.First(X(0), "0");
        const std::string end = std::to_string(m_resultLength);
        labels.ReserveLast(X(std::max<avTime>(m_resultLength, 0)), end);
        for (const avTime point : points)
            if (point > 0 && point < m_resultLength && labels.Fits(X(point), Digits(point)))
                labels.Middle(X(point), std::to_string(point));
        labels.Last(X(std::max<avTime>(m_resultLength, 0)), end);
    }

    void Outline(const char* id, double top, double right)
    {
        m_svg->Open("rect")
            .Attr("id", id)
            .Attr("x", kLeft)
            .Attr("y", top)
            .Attr("width", right - kLeft)
            .Attr("height", kBarHeight)
            .Attr("fill", "none")
            .Attr("stroke", "#222222")
            .Attr("stroke-width", 1)
            .Close();
    }

    void Titles(size_t markCount)
    {
        m_svg->Open("text")
            .Attr("x", kLeft)
            .Attr("y", 24)
            .Attr("font-size", 15)
            .Attr("font-weight", "bold")
            .Text(SettingsFilterCutController::CLASS_ID + ": " + std::to_string(markCount) +
                  (markCount == 1 ? " mark" : " marks") + ", stream duration " +
                  std::to_string(m_duration));
        std::string summary;
        if (m_noCut)
            summary = "no cut configured: the whole stream is kept";
        else
        {
            summary = std::to_string(m_keptCount) +
                      (m_keptCount == 1 ? " kept span (" : " kept spans (") +
                      std::to_string(m_keptTotal) + " long), " + std::to_string(m_deletedCount) +
                      " deleted (" + std::to_string(m_deletedTotal) + ")";
            if (m_mergedGroups != 0)
                summary += "; " + std::to_string(m_mergedSpans) +
                           " spans narrower than a pixel merged into " +
                           std::to_string(m_mergedGroups) +
                           (m_mergedGroups == 1 ? " group" : " groups");
        }
        m_svg->Open("text").Attr("x", kLeft).Attr("y", 43).Attr("fill", "#555555").Text(summary);
        m_svg->Open("text")
            .Attr("x", kLeft)
            .Attr("y", kSourceHeadingY)
            .Attr("font-weight", "bold")
            .Text("source timeline");
        m_svg->Open("text")
            .Attr("x", kLeft)
            .Attr("y", kResultHeadingY)
            .Attr("font-weight", "bold")
            .Text("result timeline, " + std::to_string(m_resultLength) +
                  " long (GetOverallDuration); kept spans placed by Source2Result");
    }

    void Key()
    {
        double x = kLeft;
        auto entry =
            [&](const char* colour, double opacity, double width, double height, const char* text)
        {
            m_svg->Open("rect")
                .Attr("x", x + (11 - width) / 2)
                .Attr("y", kKeyY - 5 - height / 2)
                .Attr("width", width)
                .Attr("height", height)
                .Attr("fill", colour)
                .Attr("fill-opacity", opacity)
                .Close();
            m_svg->Open("text").Attr("x", x + 16).Attr("y", kKeyY).Text(text);
            x += 16 + 7.2 * double(std::char_traits<char>::length(text)) + 18;
        };
        entry(DrawColour::kKept, 1, 11, 11, "kept");
        entry(DrawColour::kDeleted, 1, 11, 11, "deleted");
        entry(DrawColour::kDeleted, 1, 2, 16, "cut point in the result");
        entry(DrawColour::kKept, 0.22, 11, 11, "where a kept span lands");
        entry(DrawColour::kMerged, 1, 11, 3,
              "spans narrower than a pixel, merged: kept share below");
    }

    const SettingsFilterCutController& m_cuts;
    const avTime m_duration;
    const bool m_noCut;
    std::vector<Span> m_spans;
    avTime m_resultLength = 0;
    avTime m_keptTotal = 0;
    avTime m_deletedTotal = 0;
    size_t m_keptCount = 0;
    size_t m_deletedCount = 0;
    size_t m_mergedGroups = 0;
    size_t m_mergedSpans = 0;
    double m_pixelsPerTick = 1;
    size_t m_columns = 0;
    Svg* m_svg = nullptr;
};

} // namespace

std::string DrawCutList(const SettingsFilterCutController& cuts, avTime duration,
                        std::size_t markCount)
{
    return CutListPicture(cuts, duration).Draw(markCount);
}

} // namespace Korvel::Tools
