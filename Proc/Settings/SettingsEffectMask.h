#pragma once

#include <Proc/Settings/Color.h>
#include <Proc/Settings/Export.h>
#include <Proc/Settings/Matrix3x3.h>
#include <Proc/Settings/OptionTableFwd.h>
#include <Proc/Settings/Range.h>
#include <Proc/Settings/Settings.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Korvel::Proc
{

// The mask effect: frame masks that may change with time, each asked of a frame functor, with a
// background and a frame colour, a mask type, a method and four parameters of the node. An
// option string gives one mask that stays the same at every time. Not comparable.
class KORVEL_SETTINGS_EXPORT SettingsEffectMask : public Settings
{
public:
    // One mask region of a frame; owned by whoever receives it.
    struct KORVEL_SETTINGS_EXPORT FrameMask
    {
        uint32_t shape = 0;  // 0 or 1
        Matrix3x3 transform; // scale (m0, m4) and translation (m6, m7) of the unit region
        uint32_t method = 0; // 0, 1 or 2
        double weight = 1.0;
        bool flag = false;
        uint64_t data = 0; // 8 bytes the node interprets

        // Every field exactly equal, the nine matrix entries included.
        bool operator==(const FrameMask& other) const;
        bool operator!=(const FrameMask& other) const { return !(*this == other); }
    };
    // Asked for the mask at a time (in the node's time base); nothing when there is none then.
    using FrameFunctor = std::function<std::optional<FrameMask>(double time)>;
    using FrameFunctors = std::vector<FrameFunctor>;

    // The values an option string gives, converted before any is stored.
    struct Reading
    {
        SettingsEffectMask& target;
        std::optional<std::string_view> x, y, w, h, type, shape, method;
    };

    static const std::string CLASS_ID;
    static constexpr Range<float> CHANNEL_RANGE{0.f, 1.f};
    // Read from option strings: a type or shape outside its range becomes 0, a method above its
    // range becomes 2.
    static constexpr Range<unsigned long> TYPE_RANGE{0, 1};
    static constexpr Range<unsigned long> SHAPE_RANGE{0, 1};
    static constexpr Range<unsigned long> METHOD_RANGE{0, 2};

    const std::string& GetClassId() const override { return CLASS_ID; }
    // Copies the functors, each with what it captured.
    Settings* Clone() const override { return new SettingsEffectMask(*this); }
    // Replaces the functors by one that gives the same mask at every time; keys that are absent
    // take their fallback values (x, y 0; w, h 1; type, shape 0; method 2). A conversion error
    // leaves the object unchanged.
    void Deserialize(const std::string& options) override;
    static const OptionTable<Reading, SettingsEffectMask>& Options();

    // Channels in 0 .. 1, checked red, green, blue, alpha; the first outside throws
    // EffectException and nothing is stored. Each becomes the byte of channel * 255, truncated.
    void SetBackGColor(float r, float g, float b, float a);
    void SetFrameColor(float r, float g, float b, float a);
    void SetFrameFunctors(const FrameFunctors& functors);

    // The masks of every functor that has one at `time`, in functor order. An empty functor
    // throws std::bad_function_call; what a functor throws passes through.
    std::vector<FrameMask> GetFrames(double time) const;

    const FrameFunctors& GetFrameFunctors() const { return m_functors; }
    uint32_t GetType() const { return m_type; }
    const std::array<double, 4>& GetParameters() const { return m_parameters; }
    uint32_t GetMethod() const { return m_method; }
    const Color& GetBackGColor() const { return m_backgroundColor; }
    const Color& GetFrameColor() const { return m_frameColor; }

private:
    // The mask of an object read from an option string, null when it has no functor. Throws
    // SettingsException when its masks come from other functors: those have no option string.
    const FrameMask* OptionMask() const;

    FrameFunctors m_functors;
    uint32_t m_type = 1;
    std::array<double, 4> m_parameters{0.077, 0.9, 0.04, 0.8};
    uint32_t m_method = 0;
    Color m_backgroundColor{0, 0, 0, 255};
    Color m_frameColor{255, 255, 255, 255};
};

} // namespace Korvel::Proc
