/*
 * Holds the padding around a frame: four sides, a fill mode, a fill colour and two gaps. An option
 * string is read in two steps: the table stores the mode at once but only collects the other texts
 * in a Reading, then Deserialize converts them in a fixed order, because the sides and the colour
 * channels are each applied as a group. Absent keys differ by group: a side counts as 0, a colour
 * channel is reset to 0, a gap keeps its old value. Equality looks only at the values that matter
 * in the mode in use.
 */
#include <Proc/Settings/SettingsEffectPad.h>

#include <Proc/Settings/Registration.h>

#include <stdexcept>
#include <typeinfo>

namespace Korvel::Proc
{

const std::string SettingsEffectPad::CLASS_ID = "EFFECT_PAD";
KORVEL_REGISTER_SETTINGS(SettingsEffectPad, NodeFamily::Framing, "Pad",
                         "Adds an area on each side of the frame, filled with a colour or with the "
                         "frame repeated or mirrored, gaps apart.")

const OptionTable<SettingsEffectPad::Reading, SettingsEffectPad>& SettingsEffectPad::Options()
{
    using R = Reading;
    using S = SettingsEffectPad;
    using T = OptionTable<R, S>;
    using Text = std::optional<std::string_view> R::*;
    // Collected, then applied in Deserialize in the order of the keys.
    const auto later = [](Text text, auto get) {
        // The value type comes from the getter's return type. That is why the colour getters wrap
        // their byte in int{}: the option is then an int, matching the ParseValue<int> in
        // Deserialize, and Keeps states the narrower stored type.
        return T::Custom<decltype(get(S()))>([text](R& r, std::string_view v) { r.*text = v; },
                                             get);
    };
    // The four sides replace the crop together; the colour channels are reset when absent (the
    // alpha is always opaque).
    static const T table{
        {"mode",
         T::Custom<Mode>([](R& r, std::string_view v) { r.target.m_mode = ParseValue<Mode>(v); },
                         &S::m_mode)
             .Choices({{Solid, "solid"}, {Tiled, "tiled"}, {Mirrored, "mirrored"}})
             .About("Fill mode",
                    "What fills the margins put around the frame: the colour, or copies "
                    "of the frame, repeated or mirrored, gaps apart.")},
        {"left", later(&R::left, [](const S& s) { return s.m_crop.left; })
                     .Group(1)
                     .About("Left padding",
                            "Amount added on the left of the frame; the four sides replace the "
                            "crop together, and all four 0 keep the old one.",
                            Unit::Pixels)},
        {"right", later(&R::right, [](const S& s) { return s.m_crop.right; })
                      .Group(1)
                      .About("Right padding",
                             "Amount added on the right of the frame; the four sides replace the "
                             "crop together, and all four 0 keep the old one.",
                             Unit::Pixels)},
        {"top", later(&R::top, [](const S& s) { return s.m_crop.top; })
                    .Group(1)
                    .About("Top padding",
                           "Amount added above the frame; the four sides replace the crop "
                           "together, and all four 0 keep the old one.",
                           Unit::Pixels)},
        {"bottom", later(&R::bottom, [](const S& s) { return s.m_crop.bottom; })
                       .Group(1)
                       .About("Bottom padding",
                              "Amount added below the frame; the four sides replace the crop "
                              "together, and all four 0 keep the old one.",
                              Unit::Pixels)},
        {"r",
         later(&R::r, [](const S& s) { return int{s.m_color.r}; })
             .Keeps<uint8_t>()
             .WhenAbsent(0)
             .Always()
             .About("Fill red", "Red channel of the fill colour, its low 8 bits kept; an option "
                                "string without it sets 0, and the alpha is always opaque.")},
        {"g", later(&R::g, [](const S& s) { return int{s.m_color.g}; })
                  .Keeps<uint8_t>()
                  .WhenAbsent(0)
                  .Always()
                  .About("Fill green",
                         "Green channel of the fill colour, its low 8 bits kept; an option string "
                         "without it sets 0, and the alpha is always opaque.")},
        {"b",
         later(&R::b, [](const S& s) { return int{s.m_color.b}; })
             .Keeps<uint8_t>()
             .WhenAbsent(0)
             .Always()
             .About("Fill blue", "Blue channel of the fill colour, its low 8 bits kept; an option "
                                 "string without it sets 0, and the alpha is always opaque.")},
        {"gapx", later(&R::gapX, [](const S& s) { return s.m_gapX; })
                     .About("Horizontal gap",
                            "Horizontal distance between the copies of the frame in the tiled and "
                            "mirrored modes.",
                            Unit::Pixels)},
        {"gapy", later(&R::gapY, [](const S& s) { return s.m_gapY; })
                     .About("Vertical gap",
                            "Vertical distance between the copies of the frame in the tiled and "
                            "mirrored modes.",
                            Unit::Pixels)},
    };
    return table;
}

void SettingsEffectPad::Deserialize(const std::string& options)
{
    KORVEL_OPTIONS_SCOPE;
    // Without this return an empty string would still reset the colour to opaque black further
    // down.
    if (options.empty())
        return;
    // The target comes first, then one empty slot for each of the nine collected options. The
    // slots hold views, not copies, so they have to be converted before this call ends.
    Reading r{*this,        std::nullopt, std::nullopt, std::nullopt, std::nullopt,
              std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    Options().Deserialize(r, options); // stores the mode
    const auto side = [](const std::optional<std::string_view>& text)
    { return text ? ParseValue<uint32_t>(*text) : 0u; };
    // The sides are gathered in a local first, so a conversion that throws leaves the old crop
    // whole.
    CropInfo crop;
    crop.left = side(r.left);
    crop.right = side(r.right);
    crop.top = side(r.top);
    crop.bottom = side(r.bottom);
    // A left of 10 alone turns a crop of 5 on every side into 10, 0, 0, 0, since the absent sides
    // count as 0. All four at 0 cannot be told from all four absent, so the old crop stays in both
    // cases.
    if (crop.left != 0 || crop.right != 0 || crop.top != 0 || crop.bottom != 0)
        m_crop = crop;
    // An integer's low 8 bits: 300 gives 44, -1 gives 255.
    const auto channel = [](const std::optional<std::string_view>& text)
    { return static_cast<uint8_t>(text ? ParseValue<int>(*text) : 0); };
    // Separate statements fix the order red, green, blue; as constructor arguments the conversions
    // could run in any order. All three finish before the colour is stored.
    const uint8_t red = channel(r.r);
    const uint8_t green = channel(r.g);
    const uint8_t blue = channel(r.b);
    // Runs for every string that is not empty, so one that names only a side still makes the
    // colour opaque black.
    m_color = Color(red, green, blue, 255);
    // Unlike the sides and the colour, each gap is applied on its own and only when given.
    if (r.gapX)
        m_gapX = ParseValue<int32_t>(*r.gapX);
    if (r.gapY)
        m_gapY = ParseValue<int32_t>(*r.gapY);
}

bool SettingsEffectPad::IsEqualTo(const Settings& other) const
{
    // A different class throws std::bad_cast rather than giving false.
    return dynamic_cast<const SettingsEffectPad&>(other) == *this;
}

bool SettingsEffectPad::IsEmpty() const
{
    // Only the sides count: with no padding there is no area to fill, whatever the mode, colour
    // and gaps are.
    return m_crop.left == 0 && m_crop.right == 0 && m_crop.top == 0 && m_crop.bottom == 0;
}

bool SettingsEffectPad::operator==(const SettingsEffectPad& other) const
{
    // Mode and sides count in every mode. Once the modes are known to match, the tests below need
    // to look at only one object's mode, and the throw is reached only when both share the same
    // unknown one.
    if (m_mode != other.m_mode || m_crop.left != other.m_crop.left ||
        m_crop.right != other.m_crop.right || m_crop.top != other.m_crop.top ||
        m_crop.bottom != other.m_crop.bottom)
        return false;
    // Gaps matter only between copies of the frame, so two solid pads that differ in their gaps
    // alone are equal.
    if (m_mode == Tiled || m_mode == Mirrored)
    {
        if (m_gapX != other.m_gapX || m_gapY != other.m_gapY)
            return false;
        // The gaps already match, so testing one object is enough. With both at 0 the colour is
        // ignored: two tiled pads, one red and one blue, are equal, but with a horizontal gap of 4
        // they are not.
        if (m_gapX == 0 && m_gapY == 0)
            return true;
    }
    else if (m_mode != Solid)                   // negative codes are no mode either
        throw std::logic_error("Unknown mode"); // plain: no call stack, no location
    // Reached in solid mode, or in the other two when at least one gap is not 0.
    return m_color == other.m_color;
}

} // namespace Korvel::Proc
