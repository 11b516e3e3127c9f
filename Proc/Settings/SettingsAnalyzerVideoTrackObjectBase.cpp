/*
 * Implements what the object trackers share: the start time, the region to follow, and the reading
 * of both from an option string. The region cannot be judged one key at a time, so the rows
 * collect its parts in a temporary Reading, and Read hands the finished rectangle to SetRect,
 * which checks it as a whole. The start time goes straight to the target object while the table is
 * being read. Derived trackers append the rows built here to their own and call the same Read, so
 * the region rule is kept in one place.
 */
#include <Proc/Settings/SettingsAnalyzerVideoTrackObjectBase.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/SettingsAnalyzerVideoTrackObjectOnnxRT.h>
#include <Proc/Settings/SettingsAnalyzerVideoTrackObjectOpenCV.h>
#include <Proc/Settings/Throw.h>

#include <cstdint>
#include <limits>

namespace Korvel::Proc
{

// The identifier has no "Base" at its end, unlike the class name; lookups in the registry go by
// this string.
const std::string SettingsAnalyzerVideoTrackObjectBase::CLASS_ID =
    "SettingsAnalyzerVideoTrackObject";
KORVEL_REGISTER_SETTINGS(SettingsAnalyzerVideoTrackObjectBase, NodeFamily::Analyzers,
                         "Object tracker",
                         "Tracks a region of the picture, starting at a given time, and gives its "
                         "position in each frame that follows.")

bool SettingsAnalyzerVideoTrackObjectBase::Result::TrackingInfo::operator==(
    const TrackingInfo& other) const
{
    return first == other.first && second == other.second && rect.leftTopX == other.rect.leftTopX &&
           rect.leftTopY == other.rect.leftTopY && rect.width == other.rect.width &&
           rect.height == other.rect.height;
}

// Builds the rows anew for each tracker class S, because a row is typed on both the object it
// reads into, Reading<S>, and the object it is written from, S. The result is returned by value,
// so a caller may move the rows out of it.
template <class S>
std::vector<typename SettingsAnalyzerVideoTrackObjectBase::Table<S>::Row>
SettingsAnalyzerVideoTrackObjectBase::BaseRows()
{
    using R = Reading<S>;
    using T = Table<S>;
    // One region rule for the four keys, checked by SetRect once all are read: no key has a
    // range of its own.
    const auto part = [](double RectRel::*field, const char* label, const char* meaning, Unit unit)
    {
        // The number goes into the Reading and not into the object. With the region at the whole
        // frame, storing leftTopX 0.5 at once would be checked against the old width of 1 and
        // refused for reaching 1.5, even if a width of 0.5 followed in the same string.
        return T::template Custom<double>([field](R& r, std::string_view v)
                                          { r.rect.*field = ParseValue<double>(v); },
                                          [field](const S& s) { return s.GetRect().*field; })
            .Group(1)
            .Rule("rejected unless leftTopX, leftTopY, leftTopX + width and leftTopY + height "
                  "are all in [0, 1]")
            .About(label, meaning, unit);
    };
    return {
        // Read as a 32-bit integer, kept in 64 bits.
        {"begin", T::template Custom<long long>([](R& r, std::string_view v)
                                                { r.target.SetBegin(ParseValue<int>(v)); },
                                                &S::GetBegin)
                      .template Reads<int>()
                      .WritableIf(
                          [](const S& s)
                          {
                              // SetBegin takes any 64-bit time, but the reader parses an int. A
                              // begin of 2147483648, one above the largest 32-bit value, could not
                              // be read back, so writing it is refused instead of giving a string
                              // that fails later.
                              return s.GetBegin() >= std::numeric_limits<int32_t>::min() &&
                                     s.GetBegin() <= std::numeric_limits<int32_t>::max();
                          },
                          "Can't write a begin outside 32 bits: the option string holds a "
                          "32-bit begin")
                      .About("Start time",
                             "Time from which the region is followed, read as a 32-bit integer and "
                             "kept in 64 bits.",
                             Unit::TimeUnits)},
        {"leftTopX", part(&RectRel::leftTopX, "Region left",
                          "Left edge of the start region, relative to the frame's width; an option "
                          "string without it sets 0.",
                          Unit::FrameWidths)
                         .WhenAbsent(0.0)},
        {"leftTopY", part(&RectRel::leftTopY, "Region top",
                          "Top edge of the start region, relative to the frame's height; an option "
                          "string without it sets 0.",
                          Unit::FrameHeights)
                         .WhenAbsent(0.0)},
        {"width", part(&RectRel::width, "Region width",
                       "Width of the start region, relative to the frame's width; an option string "
                       "without it sets 1, the whole width.",
                       Unit::FrameWidths)
                      .WhenAbsent(1.0)},
        {"height", part(&RectRel::height, "Region height",
                        "Height of the start region, relative to the frame's height; an option "
                        "string without it sets 1, the whole height.",
                        Unit::FrameHeights)
                       .WhenAbsent(1.0)},
    };
}

template <class S>
void SettingsAnalyzerVideoTrackObjectBase::Read(S& target, const Table<S>& table,
                                                const std::string& options)
{
    // An empty string leaves the object as it is, including a region set earlier. A string with
    // only a begin key does not: it goes on below and resets the region to the whole frame.
    if (options.empty())
        return;
    // Starts from the whole frame and not from the target's current region, so parts left out of
    // the string take their defaults and never mix with older values.
    Reading<S> reading{target};
    table.Deserialize(reading, options);
    // Must come after the table has read every key, since only then are the four parts complete.
    // It throws if they do not fit together.
    target.SetRect(reading.rect);
}

// The template bodies are in this source file, so trackers defined in other files can link only
// against the instances named here. A new derived tracker needs its own pair, one for BaseRows and
// one for Read. The base class needs none, as the functions below use its instances directly.
template std::vector<
    SettingsAnalyzerVideoTrackObjectBase::Table<SettingsAnalyzerVideoTrackObjectOpenCV>::Row>
SettingsAnalyzerVideoTrackObjectBase::BaseRows<SettingsAnalyzerVideoTrackObjectOpenCV>();
template std::vector<
    SettingsAnalyzerVideoTrackObjectBase::Table<SettingsAnalyzerVideoTrackObjectOnnxRT>::Row>
SettingsAnalyzerVideoTrackObjectBase::BaseRows<SettingsAnalyzerVideoTrackObjectOnnxRT>();
template void
SettingsAnalyzerVideoTrackObjectBase::Read(SettingsAnalyzerVideoTrackObjectOpenCV&,
                                           const Table<SettingsAnalyzerVideoTrackObjectOpenCV>&,
                                           const std::string&);
template void
SettingsAnalyzerVideoTrackObjectBase::Read(SettingsAnalyzerVideoTrackObjectOnnxRT&,
                                           const Table<SettingsAnalyzerVideoTrackObjectOnnxRT>&,
                                           const std::string&);

const SettingsAnalyzerVideoTrackObjectBase::Table<SettingsAnalyzerVideoTrackObjectBase>&
SettingsAnalyzerVideoTrackObjectBase::Options()
{
    // Built on the first call and shared by all later ones.
    static const Table<SettingsAnalyzerVideoTrackObjectBase> table(
        BaseRows<SettingsAnalyzerVideoTrackObjectBase>());
    return table;
}

void SettingsAnalyzerVideoTrackObjectBase::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    Read(*this, Options(), options);
}

void SettingsAnalyzerVideoTrackObjectBase::SetRect(const RectRel& rect)
{
    // Both ends are tested on each axis, not the size itself. Left 0.8 with width 0.3 ends at 1.1
    // and is refused, while left 0.8 with width -0.3 ends at 0.5 and is accepted, so users of the
    // region must be ready for a negative size.
    const bool inside = RECT_RANGE.Contains(rect.leftTopX) && RECT_RANGE.Contains(rect.leftTopY) &&
                        RECT_RANGE.Contains(rect.leftTopX + rect.width) &&
                        RECT_RANGE.Contains(rect.leftTopY + rect.height);
    KORVEL_REQUIRE(inside, SettingsException, "Rect not in range [0, 1]");
    m_rect = rect;
}

bool SettingsAnalyzerVideoTrackObjectBase::SameBase(
    const SettingsAnalyzerVideoTrackObjectBase& other) const
{
    // Compares the stored numbers exactly, without tolerance: regions that differ only by rounding
    // count as different.
    return m_begin == other.m_begin && m_rect.leftTopX == other.m_rect.leftTopX &&
           m_rect.leftTopY == other.m_rect.leftTopY && m_rect.width == other.m_rect.width &&
           m_rect.height == other.m_rect.height;
}

SettingsAnalyzerVideoTrackObjectBase::Result::~Result() = default;

} // namespace Korvel::Proc
