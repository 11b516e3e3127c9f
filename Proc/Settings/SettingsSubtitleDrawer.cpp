#include <Proc/Settings/SettingsSubtitleDrawer.h>

#include <Proc/Settings/Registration.h>

#include <algorithm>
#include <limits>

namespace Korvel::Proc
{

const std::string SettingsSubtitleDrawer::CLASS_ID = "SettingsSubtitleDrawer";
KORVEL_REGISTER_SETTINGS(SettingsSubtitleDrawer)

namespace
{
using S = SettingsSubtitleDrawer;

// Percent positions of the alignments, indexed by alignment.
constexpr int32_t kHorizontalPositions[] = {50, 0, 100, 50};
constexpr int32_t kVerticalPositions[] = {50, 100, 0, 90};

// Every placement is computed in 64 bits, where nothing wraps or overflows.
using Wide = long long;

// The box's extent on one axis; a box whose far side lies before its near side is empty.
Wide Extent(uint32_t from, uint32_t to)
{
    return to > from ? Wide(to) - Wide(from) : 0;
}

// Rounded down to even (two's complement: -25 gives -26).
Wide EvenDown(Wide v)
{
    return v & ~Wide(1);
}

// Rounded toward zero to even (-51 gives -50).
Wide EvenTowardZero(Wide v)
{
    return v - v % 2;
}

int ToInt(Wide v)
{
    return static_cast<int>(
        std::clamp<Wide>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The relative placement on one axis: the centre at `percent` of the frame, kept inside it.
Wide RelativePlacement(Wide percent, Wide frame, Wide extent)
{
    const Wide p = percent * frame / 100 - extent / 2;
    if (p < 0)
        return 0;
    if (p > frame - extent)
        return EvenTowardZero(frame - extent);
    return EvenDown(p);
}

int32_t WrappingAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t MovePosition(int32_t position, int by)
{
    return static_cast<int32_t>(S::POSITION_RANGE.Clamp(Wide(position) + by));
}
} // namespace

void SettingsSubtitleDrawer::SetHorizontalAlignment(AlignmentHorizontal alignment)
{
    m_horizontalAlignment = alignment;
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
        m_verticalPosition = MovePosition(m_verticalPosition, vertical);
        m_horizontalPosition = MovePosition(m_horizontalPosition, horizontal);
    }
}

int SettingsSubtitleDrawer::GetPositionLeft(const Conf::FrameInfo& frame, const CropInfo& box) const
{
    const Wide width = frame.width;
    const Wide extent = Extent(box.left, box.right);
    if (m_positioningMode == Relative)
        return ToInt(RelativePlacement(m_horizontalPosition, width, extent));
    if (m_positioningMode != Aligned)
        return 0;
    Wide base = 0;
    if (m_horizontalAlignment == HorizontalKeep)
        base = box.left;
    else if (m_horizontalAlignment == HorizontalRight)
        base = width - extent;
    else if (m_horizontalAlignment == HorizontalCenter)
        base = EvenDown((width - extent) / 2);
    return ToInt(base + m_horizontalOffset);
}

int SettingsSubtitleDrawer::GetPositionTop(const Conf::FrameInfo& frame, const CropInfo& box) const
{
    const Wide height = frame.height;
    const Wide extent = Extent(box.top, box.bottom);
    if (m_positioningMode == Relative)
        return ToInt(RelativePlacement(m_verticalPosition, height, extent));
    if (m_positioningMode != Aligned)
        return 0;
    Wide base = 0;
    if (m_verticalAlignment == VerticalKeep)
        base = box.top;
    else if (m_verticalAlignment == VerticalBottom)
        base = height - extent;
    else if (m_verticalAlignment == VerticalCenter)
        base = EvenDown((height - extent) / 2);
    return ToInt(base + m_verticalOffset);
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
