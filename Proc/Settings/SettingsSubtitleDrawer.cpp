/*
 * Changes and compares the drawer's state, which the header's inline Place turns into coordinates.
 * The alignment setters also write percent positions, and a move changes either offsets or
 * percents. The positioning mode at the moment of the move decides which, so set the mode first.
 */
#include <Proc/Settings/SettingsSubtitleDrawer.h>

#include <Proc/Settings/Registration.h>

namespace Korvel::Proc
{

const std::string SettingsSubtitleDrawer::CLASS_ID = "SettingsSubtitleDrawer";
KORVEL_REGISTER_SETTINGS(SettingsSubtitleDrawer, NodeFamily::Subtitles, "Subtitle drawer",
                         "Positions a rendered subtitle image on a frame, by alignment to an "
                         "edge or the centre plus a pixel offset, or by putting its centre at "
                         "a percentage of the frame's width and height.")

namespace
{
using S = SettingsSubtitleDrawer;

// Percent positions of the alignments, indexed by alignment.
constexpr int32_t kHorizontalPositions[] = {50, 0, 100, 50};
// Bottom is code 1 and top code 2, so 100 stands before 0; the order must follow the enumerators,
// with the kept alignment last at 90.
constexpr int32_t kVerticalPositions[] = {50, 100, 0, 90};

int32_t WrappingAdd(int32_t a, int32_t b)
{
    // Signed overflow is undefined in C++, so the sum is taken unsigned: 2147483647 + 1 becomes
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t MovePosition(int32_t position, int by)
{
    // Widened before adding, so the sum cannot overflow ahead of the clamp: 90 + 20 is 110, stored
    // as 100.
    return static_cast<int32_t>(S::POSITION_RANGE.Clamp(static_cast<long long>(position) + by));
}
} // namespace

void SettingsSubtitleDrawer::SetHorizontalAlignment(AlignmentHorizontal alignment)
{
    m_horizontalAlignment = alignment;
    // The cast makes negative codes large, so one test keeps the index within 0 .. 3; an unknown
    // code leaves the percent as it was.
    if (static_cast<uint32_t>(alignment) <= HorizontalKeep)
        m_horizontalPosition = kHorizontalPositions[alignment];
}

void SettingsSubtitleDrawer::SetVerticalAligment(AlignmentVertical alignment)
{
    m_verticalAlignment = alignment;
    if (static_cast<uint32_t>(alignment) <= VerticalKeep)
        m_verticalPosition = kVerticalPositions[alignment];
}

void SettingsSubtitleDrawer::SetMoveSubtitles(int vertical, int horizontal)
{
    if (m_positioningMode == Aligned)
    {
        m_verticalOffset = WrappingAdd(m_verticalOffset, vertical);
        m_horizontalOffset = WrappingAdd(m_horizontalOffset, horizontal);
    }
    else if (m_positioningMode == Relative)
    {
        // A later alignment setter with a known code overwrites this moved percent, whereas the
        // pixel offsets survive it.
        m_verticalPosition = MovePosition(m_verticalPosition, vertical);
        m_horizontalPosition = MovePosition(m_horizontalPosition, horizontal);
    }
}

bool SettingsSubtitleDrawer::operator==(const SettingsSubtitleDrawer& other) const
{
    return m_userValue1 == other.m_userValue1 && m_userValue2 == other.m_userValue2 &&
           m_horizontalAlignment == other.m_horizontalAlignment &&
           m_verticalAlignment == other.m_verticalAlignment &&
           m_verticalOffset == other.m_verticalOffset &&
           m_horizontalOffset == other.m_horizontalOffset;
}

} // namespace Korvel::Proc
