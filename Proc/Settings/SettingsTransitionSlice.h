#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <cstdint>

namespace Korvel::Proc
{

// Slice: the frame is cut into slices that run a base transition one after another, each
// smeared by motion blur. The numbers are validated by their setters; the four layout codes are
// checked only when read from an option string. The renderer gives each code its meaning. Not
// comparable.
class KORVEL_SETTINGS_EXPORT SettingsTransitionSlice : public Settings
{
public:
    // The option table repeats the highest code, 10, as a literal; a new layout would need that
    // number raised too, or its code would be refused in option strings.
    enum SlicesType : int32_t
    {
        Layout0 = 0,
        Layout1 = 1,
        Layout2 = 2,
        Layout3 = 3,
        Layout4 = 4,
        Layout5 = 5,
        Layout6 = 6,
        Layout7 = 7,
        Layout8 = 8,
        Layout9 = 9,
        Layout10 = 10,
    };
    // The table's limit for this rule is a literal 1, the code of Descending, and has to follow
    // any addition here.
    enum SlicesNumberingRule : int32_t
    {
        Ascending = 0,
        Descending = 1,
    };
    // Codes 0 to 3 are accepted from text, matching these four names.
    enum SlicesDirectionRule : int32_t
    {
        DirectionRule0 = 0,
        DirectionRule1 = 1,
        DirectionRule2 = 2,
        DirectionRule3 = 3,
    };
    // Text is limited to codes 0 and 1, so a third base transition needs the table's limit raised.
    enum BaseTransitionType : int32_t
    {
        BaseTransition0 = 0,
        BaseTransition1 = 1,
    };

    static const std::string CLASS_ID;
    static constexpr Range<double> MAX_BLUR_SCALE_RANGE{0.0, 1.0};
    static constexpr auto MOTION_BOOST_POWER_RANGE = Range<double>::AtLeast(0.0);
    static constexpr auto BLUR_BOOST_POWER_RANGE = Range<double>::AtLeast(0.0);
    // The value is a fraction, not a percentage figure: a half is 0.5, and 50 is refused.
    static constexpr Range<double> TIME_SHIFT_RANGE{0.0, 1.0};
    // m_slicesCount starts at this floor, so raising the floor means raising that default as well.
    static constexpr auto SLICES_COUNT_RANGE = Range<int>::AtLeast(2);

    const std::string& GetClassId() const override { return CLASS_ID; }
    // The copy is allocated with new and owned by the caller.
    Settings* Clone() const override { return new SettingsTransitionSlice(*this); }
    void Deserialize(const std::string& options) override;
    static const OptionTable<SettingsTransitionSlice>& Options();

    void SetMaxBlurScale(double maxBlurScale);                         // 0 .. 1
    void SetMotionBoostPower(double motionBoostPower);                 // >= 0
    void SetBlurBoostPower(double blurBoostPower);                     // >= 0
    void SetPercentOfSlicesTimeShift(double percentOfSlicesTimeShift); // 0 .. 1
    void SetSlicesCount(int slicesCount);                              // >= 2
    // The enum has a fixed 32-bit type, so a cast code such as 11 is held and returned unchanged.
    void SetSlicesType(SlicesType slicesType) { m_slicesType = slicesType; }
    void SetSlicesNumberingRule(SlicesNumberingRule rule) { m_slicesNumberingRule = rule; }
    void SetSlicesDirectionRule(SlicesDirectionRule rule) { m_slicesDirectionRule = rule; }
    void SetBaseTransitionType(BaseTransitionType type) { m_baseTransitionType = type; }

    double GetMaxBlurScale() const { return m_maxBlurScale; }
    double GetMotionBoostPower() const { return m_motionBoostPower; }
    double GetBlurBoostPower() const { return m_blurBoostPower; }
    double GetPercentOfSlicesTimeShift() const { return m_percentOfSlicesTimeShift; }
    SlicesType GetSlicesType() const { return m_slicesType; }
    int GetSlicesCount() const { return m_slicesCount; }
    SlicesNumberingRule GetSlicesNumberingRule() const { return m_slicesNumberingRule; }
    SlicesDirectionRule GetSlicesDirectionRule() const { return m_slicesDirectionRule; }
    BaseTransitionType GetBaseTransitionType() const { return m_baseTransitionType; }

private:
    double m_maxBlurScale = 0.0;
    double m_motionBoostPower = 0.0;
    double m_blurBoostPower = 0.0;
    double m_percentOfSlicesTimeShift = 0.0;
    SlicesType m_slicesType = Layout0;
    int m_slicesCount = 2; // the fewest slices allowed
    SlicesNumberingRule m_slicesNumberingRule = Ascending;
    SlicesDirectionRule m_slicesDirectionRule = DirectionRule0;
    BaseTransitionType m_baseTransitionType = BaseTransition0;
};

} // namespace Korvel::Proc
