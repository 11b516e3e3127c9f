#pragma once

#include <Proc/Settings/Export.h>
#include <Proc/Settings/IAnalyzerResult.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/RectRel.h>
#include <Proc/Settings/Settings.h>

#include <vector>

namespace Korvel::Proc
{

// What every object tracker needs: the time at which tracking begins and the region to follow,
// relative to the frame. Never empty; not comparable through IsEqualTo.
class KORVEL_SETTINGS_EXPORT SettingsAnalyzerVideoTrackObjectBase : public Settings
{
public:
    // The tracked regions over time, in the order the analyzer found them.
    class KORVEL_SETTINGS_EXPORT Result : public IAnalyzerResult
    {
    public:
        Result() = default;
        Result(const Result&) = default;
        Result(Result&&) = default;
        Result& operator=(const Result&) = default;
        Result& operator=(Result&&) = default;
        // Out of line: the library holds the class's virtual table and type information.
        ~Result() override;

        struct TrackingInfo
        {
            long long first;
            long long second;
            RectRel rect;

            // Exact: a not-a-number coordinate never compares equal.
            bool operator==(const TrackingInfo& other) const;
        };

        void AddTrackingInfo(long long first, long long second, const RectRel& rect)
        {
            m_result.push_back({first, second, rect});
        }
        const std::vector<TrackingInfo>& GetResult() const { return m_result; }
        // The same entries in the same order.
        bool operator==(const Result& other) const { return m_result == other.m_result; }

    private:
        std::vector<TrackingInfo> m_result;
    };

    // An option string being read: the region starts as the whole frame, the keys present
    // replace its parts, and it is applied once every key was read.
    template <class S> struct Reading
    {
        S& target;
        RectRel rect{0, 0, 1, 1};
    };
    template <class S> using Table = OptionTable<Reading<S>, S>;

    static const std::string CLASS_ID;
    // The left-top corner and the far corner each lie in the frame.
    static constexpr Range<double> RECT_RANGE{0.0, 1.0};

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsAnalyzerVideoTrackObjectBase(*this); }
    bool IsEmpty() const override { return false; }
    // A string without region keys sets the region to the whole frame.
    void Deserialize(const std::string& options) override;
    static const Table<SettingsAnalyzerVideoTrackObjectBase>& Options();

    void SetBegin(long long begin) { m_begin = begin; }
    // Throws SettingsException unless both corners lie in the frame; the width and the height
    // may be negative.
    void SetRect(const RectRel& rect);

    long long GetBegin() const { return m_begin; }
    const RectRel& GetRect() const { return m_rect; }

protected:
    // The rows of the base keys, after those of a derived class S.
    template <class S> static std::vector<typename Table<S>::Row> BaseRows();
    // Reads `options` with `table`, then applies the region.
    template <class S>
    static void Read(S& target, const Table<S>& table, const std::string& options);

    bool SameBase(const SettingsAnalyzerVideoTrackObjectBase& other) const;

private:
    long long m_begin = 0;
    RectRel m_rect{0, 0, 1, 1};
};

} // namespace Korvel::Proc
