/*
 * Builds masks from option strings, writes them back and evaluates them at a given time. Masks are
 * kept as functors: Deserialize collects the texts in a Reading, converts them and installs one
 * ConstantMask, while SetFrameFunctors installs any list. Writing goes the other way through
 * OptionMask, which accepts only a mask that its option string would reproduce. The type and
 * method codes are also stored in the settings themselves, so they must change together with the
 * functors.
 */
#include <Proc/Settings/SettingsEffectMask.h>

#include <Proc/Settings/Registration.h>
#include <Proc/Settings/Throw.h>

namespace Korvel::Proc
{

const std::string SettingsEffectMask::CLASS_ID = "$$EffectMask$$";
KORVEL_REGISTER_SETTINGS(SettingsEffectMask, NodeFamily::Mask, "Mask",
                         "Masks the frame with regions that may change over time, each asked of a "
                         "frame functor, with a background and a frame colour.")

namespace
{
using S = SettingsEffectMask;

// The functor an option string builds: a copy of the same mask at every time.
struct ConstantMask
{
    // Held by value, so the functor stays valid when the settings it came from are gone.
    // OptionMask recognises an option-built mask by this type.
    S::FrameMask mask;
    std::optional<S::FrameMask> operator()(double) const { return mask; }
};

double NumberOr(const std::optional<std::string_view>& text, double fallback)
{
    // Only a missing key takes the fallback; a text that is present is always converted.
    return text ? ParseValue<double>(*text) : fallback;
}

// What a non-empty option string that leaves a key out gives it.
constexpr double kAbsentX = 0.0;
constexpr double kAbsentY = 0.0;
constexpr double kAbsentW = 1.0;
constexpr double kAbsentH = 1.0;
constexpr unsigned long kAbsentType = 0;
constexpr unsigned long kAbsentShape = 0;
// The top of the method range, not its start: a string that omits the method gives 2.
constexpr unsigned long kAbsentMethod = 2;

// Leaves the range to the callers, because they treat it differently: a bad type or shape becomes
// 0, while a method is clamped.
unsigned long CodeOr(const std::optional<std::string_view>& text, unsigned long fallback)
{
    // A negative text reads as a huge code and falls back like any other code out of range.
    return text ? ParseValue<unsigned long>(*text) : fallback;
}

// The mask an option string of these values gives: a shape out of its range becomes 0, a method
// is clamped to its range.
S::FrameMask MaskOf(double x, double y, double w, double h, unsigned long shape,
                    unsigned long method)
{
    S::FrameMask mask;
    // A shape of 5 gives 0, not the nearest valid code.
    mask.shape = static_cast<uint32_t>(S::SHAPE_RANGE.Contains(shape) ? shape : 0);
    // Scale on the diagonal, translation in the last row: x 0.25, y 0.5, w 2, h 1 give {2, 0, 0,
    // 0, 1, 0, 0.25, 0.5, 1}. OptionMask and the table read the same positions back as m0, m4, m6
    // and m7, so the layout must change in all three places.
    mask.transform = Matrix3x3{w, 0, 0, 0, h, 0, x, y, 1};
    // A method of 7 becomes 2. The weight, flag and data are not set here and keep the defaults of
    // FrameMask.
    mask.method = static_cast<uint32_t>(S::METHOD_RANGE.Clamp(method));
    return mask;
}
} // namespace

// Exact comparison, without tolerance. OptionMask relies on it to notice anything an option string
// cannot carry, so a field added to FrameMask must be added here too, or its value would be lost
// silently on writing.
bool SettingsEffectMask::FrameMask::operator==(const FrameMask& other) const
{
    const Matrix3x3& a = transform;
    const Matrix3x3& b = other.transform;
    return shape == other.shape && a.m0 == b.m0 && a.m1 == b.m1 && a.m2 == b.m2 && a.m3 == b.m3 &&
           a.m4 == b.m4 && a.m5 == b.m5 && a.m6 == b.m6 && a.m7 == b.m7 && a.m8 == b.m8 &&
           method == other.method && weight == other.weight && flag == other.flag &&
           data == other.data;
}

// The rows read into one type and write from another: reading stores the raw text in a Reading,
// writing takes the value from the settings.
const OptionTable<SettingsEffectMask::Reading, SettingsEffectMask>& SettingsEffectMask::Options()
{
    using R = Reading;
    using T = OptionTable<R, S>;
    // Written only for an object read from an option string, and then every key: an absent key
    // does not keep the old value but takes its fallback.
    const auto mask = [](auto get)
    {
        // Wraps a getter so that it sees the mask as well as the settings. The return type follows
        // the getter, a double for the transform values and an unsigned long for the codes.
        return [get](const S& s) -> std::optional<decltype(get(s, FrameMask()))>
        {
            // Asked again for each row, so writing any key throws when the mask cannot be
            // expressed as an option string.
            const FrameMask* m = s.OptionMask();
            if (m == nullptr)
                return std::nullopt;
            return get(s, *m);
        };
    };
    // The reading lambdas keep views and convert nothing, so the text behind them must live until
    // Deserialize has parsed it. The type and method are written from the settings, the shape and
    // the transform from the mask.
    static const T table{
        {"x", T::Custom<double>([](R& r, std::string_view v) { r.x = v; },
                                mask([](const S&, const FrameMask& m) { return m.transform.m6; }))
                  .WhenAbsent(kAbsentX)
                  .About("Mask x offset",
                         "Horizontal translation of the mask region in its "
                         "transform; an option string without it puts the mask back at 0.")
                  .Always()},
        {"y", T::Custom<double>([](R& r, std::string_view v) { r.y = v; },
                                mask([](const S&, const FrameMask& m) { return m.transform.m7; }))
                  .WhenAbsent(kAbsentY)
                  .About("Mask y offset",
                         "Vertical translation of the mask region in its "
                         "transform; an option string without it puts the mask back at 0.")
                  .Always()},
        {"w",
         T::Custom<double>([](R& r, std::string_view v) { r.w = v; },
                           mask([](const S&, const FrameMask& m) { return m.transform.m0; }))
             .WhenAbsent(kAbsentW)
             .About(
                 "Mask width scale",
                 "Horizontal scale of the mask region in its transform; an option string without "
                 "it sets 1, the unscaled region.",
                 Unit::Factor)
             .Always()},
        {"h",
         T::Custom<double>([](R& r, std::string_view v) { r.h = v; },
                           mask([](const S&, const FrameMask& m) { return m.transform.m4; }))
             .WhenAbsent(kAbsentH)
             .About(
                 "Mask height scale",
                 "Vertical scale of the mask region in its transform; an option string without it "
                 "sets 1, the unscaled region.",
                 Unit::Factor)
             .Always()},
        {"type", T::Custom<unsigned long>([](R& r, std::string_view v) { r.type = v; },
                                          mask([](const S& s, const FrameMask&)
                                               { return static_cast<unsigned long>(s.m_type); }))
                     .Replaces(TYPE_RANGE, 0ul)
                     .WhenAbsent(kAbsentType)
                     .About("Mask type", "Type code of the mask, 0 or 1, kept in the settings for "
                                         "the processing node to interpret.")
                     .Always()},
        {"shape", T::Custom<unsigned long>([](R& r, std::string_view v) { r.shape = v; },
                                           mask([](const S&, const FrameMask& m)
                                                { return static_cast<unsigned long>(m.shape); }))
                      .Replaces(SHAPE_RANGE, 0ul)
                      .WhenAbsent(kAbsentShape)
                      .About("Mask shape", "Shape code of the mask region, 0 or 1, kept in the "
                                           "mask for the processing node to interpret.")
                      .Always()},
        {"method",
         T::Custom<unsigned long>([](R& r, std::string_view v) { r.method = v; },
                                  mask([](const S& s, const FrameMask&)
                                       { return static_cast<unsigned long>(s.m_method); }))
             .Clamps(METHOD_RANGE)
             .WhenAbsent(kAbsentMethod)
             .About("Mask method", "Method code, 0 to 2, kept in both the settings and the mask "
                                   "for the processing node to interpret.")
             .Always()},
    };
    return table;
}

void SettingsEffectMask::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // An empty string keeps the present masks and codes, whereas a string with only w resets the
    // other six values to their fallbacks. The two colours have no key and stay as they are.
    if (options.empty())
        return;
    // One empty optional for each of the seven keys, so that a key that was not given can be told
    // from one given as 0.
    Reading r{*this,        std::nullopt, std::nullopt, std::nullopt,
              std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    // Fills only r; the object itself is still untouched if this or a conversion below throws.
    Options().Deserialize(r, options);
    // Everything is converted before anything is stored.
    const double x = NumberOr(r.x, kAbsentX);
    const double y = NumberOr(r.y, kAbsentY);
    const double w = NumberOr(r.w, kAbsentW);
    const double h = NumberOr(r.h, kAbsentH);
    unsigned long type = CodeOr(r.type, kAbsentType);
    // The type is not part of FrameMask, so MaskOf cannot correct it and it is done here: 3
    // becomes 0.
    if (!TYPE_RANGE.Contains(type))
        type = 0;
    // Still unclamped; MaskOf brings it into range.
    const unsigned long method = CodeOr(r.method, kAbsentMethod);
    const FrameMask mask = MaskOf(x, y, w, h, CodeOr(r.shape, kAbsentShape), method);
    // Replaces the whole list, including functors given through SetFrameFunctors. It comes before
    // the two codes so that a failed allocation leaves those unchanged.
    m_functors = FrameFunctors{ConstantMask{mask}};
    m_type = static_cast<uint32_t>(type);
    // Taken from the mask, not from the parsed number, so both hold the clamped code. With
    // differing codes OptionMask would refuse to write the object.
    m_method = mask.method;
}

// Returns the mask to write, null when there is nothing to write, and throws when there are masks
// that no option string can describe.
const SettingsEffectMask::FrameMask* SettingsEffectMask::OptionMask() const
{
    if (m_functors.empty())
        return nullptr;
    // target gives null when the functor holds another type, so a list of several functors and a
    // single foreign one end in the same exception.
    const ConstantMask* constant =
        m_functors.size() == 1 ? m_functors.front().target<ConstantMask>() : nullptr;
    if (constant == nullptr)
        KORVEL_ROW_THROW(SettingsException, "Can't write the masks of " + CLASS_ID +
                                                ": they come from frame functors");
    // A constant mask another object read (given through SetFrameFunctors) is written only as
    // the mask reading its option string here would build: with this object's method, say.
    const FrameMask& mask = constant->mask;
    const Matrix3x3& t = mask.transform;
    // Rebuilds the mask from the values an option string carries and demands an exact match. A
    // mask with a rotated transform, or with a weight, flag or data other than the defaults, fails
    // here instead of being written incompletely.
    KORVEL_ROW_REQUIRE(MaskOf(t.m6, t.m7, t.m0, t.m4, mask.shape, m_method) == mask,
                       SettingsException,
                       "Can't write the mask of " + CLASS_ID +
                           ": its frame functor gives another mask than its option string would");
    // Points into the functor stored in m_functors, so it must not be used after the functors are
    // replaced.
    return &mask;
}

void SettingsEffectMask::SetBackGColor(float r, float g, float b, float a)
{
    // All four channels are checked before the colour is assigned, so a bad one leaves the old
    // colour whole and never reaches the casts, where a value too large for uint8_t would be
    // undefined.
    KORVEL_REQUIRE_IN(r, CHANNEL_RANGE, EffectException, "Invalid red channel!");
    KORVEL_REQUIRE_IN(g, CHANNEL_RANGE, EffectException, "Invalid green channel!");
    KORVEL_REQUIRE_IN(b, CHANNEL_RANGE, EffectException, "Invalid blue channel!");
    KORVEL_REQUIRE_IN(a, CHANNEL_RANGE, EffectException, "Invalid alpha channel!");
    // Single precision, truncated: 0.5 gives 127.
    m_backgroundColor = Color(static_cast<uint8_t>(r * 255.f), static_cast<uint8_t>(g * 255.f),
                              static_cast<uint8_t>(b * 255.f), static_cast<uint8_t>(a * 255.f));
}

void SettingsEffectMask::SetFrameColor(float r, float g, float b, float a)
{
    KORVEL_REQUIRE_IN(r, CHANNEL_RANGE, EffectException, "Invalid red channel!");
    KORVEL_REQUIRE_IN(g, CHANNEL_RANGE, EffectException, "Invalid green channel!");
    KORVEL_REQUIRE_IN(b, CHANNEL_RANGE, EffectException, "Invalid blue channel!");
    KORVEL_REQUIRE_IN(a, CHANNEL_RANGE, EffectException, "Invalid alpha channel!");
    // Truncates like the background colour: 1.0 gives 255, but 0.999 gives 254.
    m_frameColor = Color(static_cast<uint8_t>(r * 255.f), static_cast<uint8_t>(g * 255.f),
                         static_cast<uint8_t>(b * 255.f), static_cast<uint8_t>(a * 255.f));
}

void SettingsEffectMask::SetFrameFunctors(const FrameFunctors& functors)
{
    // Skips the copy when the object is handed its own list.
    if (&functors != &m_functors)
        m_functors = functors;
}

std::vector<SettingsEffectMask::FrameMask> SettingsEffectMask::GetFrames(double time) const
{
    std::vector<FrameMask> frames;
    // An upper bound, as a functor adds one mask at most.
    frames.reserve(m_functors.size());
    for (const FrameFunctor& functor : m_functors)
    {
        // A functor may have no mask at this time and is then left out. The order is kept but
        // positions can shift: if the second of three gives nothing, frames[1] comes from the
        // third.
        if (std::optional<FrameMask> frame = functor(time))
            frames.push_back(*frame);
    }
    return frames;
}

} // namespace Korvel::Proc
