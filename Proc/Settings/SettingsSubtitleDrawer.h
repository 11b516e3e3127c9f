#pragma once

#include <Conf/FrameInfo.h>
#include <Proc/Settings/CropInfo.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Places a rendered subtitle on the frame: aligned to an edge or the centre with a pixel offset,
// or with its centre at a position given in percent of the frame. No option string; not
// comparable through IsEqualTo.
class KORVEL_SETTINGS_EXPORT SettingsSubtitleDrawer : public Settings
{
public:
    enum PositioningMode : int32_t
    {
        Aligned = 0,  // an alignment plus a pixel offset
        Relative = 1, // the centre at a percent position
    };
    enum AlignmentHorizontal : int32_t
    {
        HorizontalCenter = 0,
        HorizontalLeft = 1,
        HorizontalRight = 2,
        HorizontalKeep = 3, // the subtitle's own left position
    };
    enum AlignmentVertical : int32_t
    {
        VerticalCenter = 0,
        VerticalBottom = 1,
        VerticalTop = 2,
        VerticalKeep = 3, // the subtitle's own top position
    };

    static const std::string CLASS_ID;
    // Percent positions after a move.
    static constexpr Range<long long> POSITION_RANGE{0, 100};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsSubtitleDrawer(*this); }

    void SetPositioningMode(PositioningMode mode) { m_positioningMode = mode; }
    // Store the alignment; a known one also sets its percent position.
    void SetHorizontalAlignment(AlignmentHorizontal alignment);
    void SetVerticalAligment(AlignmentVertical alignment);
    // Aligned: adds to the pixel offsets (wrapping). Relative: adds to the percent positions,
    // then clamps them to 0 .. 100. Any other mode: nothing.
    void SetMoveSubtitles(int vertical, int horizontal);
    // Two values the pipeline keeps with the drawer; only stored and compared here.
    void SetUserValue1(uint32_t value) { m_userValue1 = value; }
    void SetUserValue2(uint32_t value) { m_userValue2 = value; }

    PositioningMode GetPositioningMode() const { return m_positioningMode; }
    int GetVerticalOffset() const { return m_verticalOffset; }
    int GetHorizontalOffset() const { return m_horizontalOffset; }
    int GetHorizontalPosition() const { return m_horizontalPosition; }
    int GetVerticalPosition() const { return m_verticalPosition; }
    uint32_t GetUserValue1() const { return m_userValue1; }
    uint32_t GetUserValue2() const { return m_userValue2; }
    AlignmentHorizontal GetHorizontalAlignment() const { return m_horizontalAlignment; }
    AlignmentVertical GetVerticalAlignment() const { return m_verticalAlignment; }

    // Where to draw the subtitle whose bounding box on its own canvas is `box` (an empty box
    // when right < left or bottom < top). Even positions, except for kept positions and
    // offsets. A box larger than the frame gets a negative position that keeps the chosen edge
    // or the centre in place; results beyond the int range are limited to it.
    // Defined here: a drawer places every subtitle of every frame, and the arithmetic costs
    // less than a call into the library.
    int GetPositionLeft(const Conf::FrameInfo& frame, const CropInfo& box) const
    {
        return Place(m_horizontalAlignment, HorizontalRight, m_horizontalPosition,
                     m_horizontalOffset, frame.width, box.left, box.right);
    }
    int GetPositionTop(const Conf::FrameInfo& frame, const CropInfo& box) const
    {
        return Place(m_verticalAlignment, VerticalBottom, m_verticalPosition, m_verticalOffset,
                     frame.height, box.top, box.bottom);
    }

    // The user values, the alignments and the offsets; not the mode or the percent positions.
    bool operator==(const SettingsSubtitleDrawer& other) const;
    bool operator!=(const SettingsSubtitleDrawer& other) const { return !(*this == other); }

private:
    // One axis, in 64 bits where nothing wraps: `alignment` is the axis's code (3 keeps the
    // box's own position, `farEdge` is the code of the far edge, 0 the centre, any other the
    // near edge); `from` .. `to` is the box on that axis.
    int Place(int32_t alignment, int32_t farEdge, int32_t percent, int32_t offset, uint32_t size,
              uint32_t from, uint32_t to) const
    {
        const long long frame = size;
        const long long extent = to > from ? static_cast<long long>(to) - from : 0;
        const long long room = frame - extent;
        long long p = 0;
        if (m_positioningMode == Aligned)
        {
            if (alignment == 0)
                p = (room / 2) & ~1LL; // even, rounded down
            else if (alignment == farEdge)
                p = room;
            else if (alignment == 3)
                p = from;
            p += offset;
        }
        else if (m_positioningMode == Relative)
        {
            // The centre at `percent` of the frame, kept inside it: even, rounded down, or
            // toward zero at the far edge.
            p = percent * frame / 100 - extent / 2;
            if (p < 0)
                p = 0;
            else if (p > room)
                p = room - room % 2;
            else
                p &= ~1LL;
        }
        else
            return 0;
        p = p < INT32_MIN ? INT32_MIN : p;
        p = p > INT32_MAX ? INT32_MAX : p;
        return static_cast<int>(p);
    }

    PositioningMode m_positioningMode = Aligned;
    int32_t m_verticalOffset = 0;
    int32_t m_horizontalOffset = 0;
    int32_t m_horizontalPosition = 50;
    int32_t m_verticalPosition = 50;
    uint32_t m_userValue1 = 0;
    uint32_t m_userValue2 = 0;
    AlignmentHorizontal m_horizontalAlignment = HorizontalCenter;
    AlignmentVertical m_verticalAlignment = VerticalCenter;
};

} // namespace Korvel::Proc
