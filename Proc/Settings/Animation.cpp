/*
 * Turns a text of keyframe tracks into data that can fill a settings node for any time. Read
 * parses and checks the text once, trying each keyframe value on a scratch node, and stores times,
 * numbers, slopes and limits per track; evaluation afterwards only reads them. For each track,
 * Span finds the keyframe in force, Value interpolates from it and Apply puts the result into the
 * node, by its row or by its key. A caller that steps through time can keep a Cursor, which
 * remembers the span last used by each track.
 */
#include <Proc/Settings/Animation.h>

#include <Core/Utils/Convert.h>
#include <Core/Utils/Options.h>
#include <Exception/Exception.h>
#include <Proc/Settings/KeyAccess.h>
#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Settings.h>
#include <Proc/Settings/Throw.h>
#include <Proc/Settings/ValueText.h>

#include <boost/exception/get_error_info.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Korvel::Proc
{

// These names are part of the text format: Marker puts the names of the easings in brackets, so
// changing one changes what Read accepts and Write produces.
const char* InterpolationName(Interpolation interpolation)
{
    switch (interpolation)
    {
    case Interpolation::Hold:
        return "hold";
    case Interpolation::Linear:
        return "linear";
    case Interpolation::Smooth:
        return "smooth";
    case Interpolation::EaseIn:
        return "in";
    case Interpolation::EaseOut:
        return "out";
    case Interpolation::EaseInOut:
        return "in-out";
    case Interpolation::Cubic:
        return "cubic";
    case Interpolation::Back:
        return "back";
    case Interpolation::Elastic:
        return "elastic";
    }
    // Reached only by a value outside the enumeration.
    return "linear";
}

namespace
{

// The marker a keyframe is written with, before its '='.
std::string Marker(Interpolation interpolation)
{
    // Read compares a bracketed marker with the strings made here, so reading and writing cannot
    // drift apart. Linear is the empty marker: a plain "10=5" is a linear keyframe.
    switch (interpolation)
    {
    case Interpolation::Linear:
        return "";
    case Interpolation::Hold:
        return "|";
    case Interpolation::Smooth:
        return "~";
    default:
        return std::string("[") + InterpolationName(interpolation) + "]";
    }
}

// The interpolations Read looks up by their bracketed marker. A new easing has to be listed here
// to be readable; the three with short markers are left out, so "[linear]" is rejected.
constexpr Interpolation kNamed[] = {Interpolation::EaseIn,    Interpolation::EaseOut,
                                    Interpolation::EaseInOut, Interpolation::Cubic,
                                    Interpolation::Back,      Interpolation::Elastic};

// The share of the way from one value to the next at `u` in [0, 1] of the span.
double Ease(Interpolation interpolation, double u)
{
    constexpr double pi = 3.14159265358979323846;
    // The result is a factor for the difference of two values and may leave [0, 1]: Back at u =
    // 0.5 gives about 1.088, so a move from 0 to 100 stands at 108.8 there. Value cuts such
    // overshoot to the track's limits.
    switch (interpolation)
    {
    case Interpolation::Hold:
        return 0;
    case Interpolation::Linear:
    case Interpolation::Smooth: // handled with its tangents
        return u;
    case Interpolation::EaseIn:
        return u * u;
    case Interpolation::EaseOut:
        return 1 - (1 - u) * (1 - u);
    case Interpolation::EaseInOut:
        // The halves meet in the middle: at u = 0.5 both formulas give 0.5, so the curve has no
        // jump. The same holds for Cubic below.
        return u < 0.5 ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
    case Interpolation::Cubic:
        return u < 0.5 ? 4 * u * u * u : 1 - 4 * (1 - u) * (1 - u) * (1 - u);
    case Interpolation::Back:
    {
        constexpr double c1 = 1.70158;
        const double v = u - 1;
        return 1 + (c1 + 1) * v * v * v + c1 * v * v;
    }
    case Interpolation::Elastic:
        // The ends are returned exactly, because the formula misses the upper one: at u = 1 it
        // would give about 1.0005.
        if (u <= 0 || u >= 1)
            return u <= 0 ? 0 : 1;
        return std::pow(2.0, -10 * u) * std::sin((10 * u - 0.75) * (2 * pi / 3)) + 1;
    }
    return u;
}

// Removes spaces and tabs at both ends, no other white space. The result is a view into the
// caller's characters, which must outlive it; a text of blanks gives an empty view.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// `what` with the key and the keyframe's time, in the exception's own type.
[[noreturn]] void RethrowAt(const std::string& key, std::int64_t time)
{
    const std::string where = " (key '" + key + "', keyframe at " + std::to_string(time) + ")";
    try
    {
        // Throws the exception being handled again so that the clauses below can sort it by type.
        // This works only while a handler is active, so the function must be called from inside a
        // catch block; elsewhere this line would end the program.
        throw;
    }
    catch (Korvel::Exception& e)
    {
        // The record may be absent, in which case the place alone becomes the description. The
        // same object is changed and thrown on, which keeps its dynamic type and its other
        // records, such as a call stack.
        const std::string* description = boost::get_error_info<Korvel::ErrorDescription>(e);
        e << Korvel::ErrorDescription((description ? *description : std::string()) + where);
        throw;
    }
    catch (const std::invalid_argument& e)
    {
        // A standard exception's message cannot be changed, so a new one is thrown. Types not
        // named in these clauses leave the function as they came, without the place.
        throw std::invalid_argument(e.what() + where);
    }
    catch (const std::out_of_range& e)
    {
        throw std::out_of_range(e.what() + where);
    }
}

} // namespace

// What Read builds and evaluation uses. The tracks and the texts have the same order, so an index
// into Tracks() also selects the track in NumberAt and RangeOf. Copying an Animation copies this
// structure, while the entry and each track's info remain pointers to shared objects that it does
// not own.
struct Animation::Impl
{
    // The spans, inverse widths, times and values have one element per keyframe and are indexed
    // alike. The tangents are filled for interpolated tracks only.
    struct Track
    {
        AnimationTrack text;
        // The key's position in the class's key list, which is also its position in Infos().
        std::size_t row = 0;
        const KeyInfo* info = nullptr;
        bool interpolated = false;
        bool fast = false; // applied through its row alone
        bool integer = false;
        bool heldNumbers = false; // a held key whose keyframes are whole numbers (codes, flags)
        std::vector<Interpolation> spans;  // each keyframe's interpolation, compact
        std::vector<double> inverseWidths; // 1 / the time to the next keyframe
        std::vector<std::int64_t> times;
        std::vector<double> values;   // number tracks: each keyframe's value as the node keeps it
        std::vector<double> tangents; // the smooth curve's slope at each keyframe
        // The limits Value clamps its result to, both included; low must not exceed high.
        double low = 0;
        double high = 0;
    };

    const Registry::Entry* entry = nullptr;
    std::string options;
    std::vector<Track> tracks;
    std::vector<AnimationTrack> texts; // the tracks' texts, in the order read

    // The cursor may be null. Otherwise it holds the index of the span last used and is updated
    // when the time has moved to another one.
    std::size_t Span(const Track& track, std::int64_t t, std::size_t* cursor) const;
    double Value(const Track& track, std::int64_t t, std::size_t* cursor) const;
    void Apply(const Track& track, std::int64_t t, Settings& node, std::size_t* cursor) const;
};

namespace
{

// Slopes of a monotone cubic through the keyframes: on each span it stays between the values at
// its ends (weighted harmonic means of the neighbouring secants, zero at a turn).
std::vector<double> Tangents(const std::vector<std::int64_t>& times,
                             const std::vector<double>& values)
{
    const std::size_t n = values.size();
    std::vector<double> tangents(n, 0.0);
    if (n < 2)
        return tangents;
    std::vector<double> widths(n - 1);
    std::vector<double> secants(n - 1);
    for (std::size_t k = 0; k + 1 < n; ++k)
    {
        // The times are converted before the subtraction, so two far apart cannot overflow a
        // 64-bit integer. Read admits only rising times, so the width divided by below is above
        // zero.
        widths[k] = static_cast<double>(times[k + 1]) - static_cast<double>(times[k]);
        secants[k] = (values[k + 1] - values[k]) / widths[k];
    }
    // An end keyframe has one neighbouring span and takes that span's slope.
    tangents[0] = secants[0];
    tangents[n - 1] = secants[n - 2];
    for (std::size_t k = 1; k + 1 < n; ++k)
    {
        const double a = secants[k - 1];
        const double b = secants[k];
        // The secants differ in sign or one is flat: the slope stays zero, so the curve does not
        // run past the keyframe's value.
        if (a * b <= 0)
            continue;
        // For times 0, 10, 20 and values 0, 10, 40 the secants are 1 and 3 and both weights are
        // 30, so the slope is 60 / (30 / 1 + 30 / 3) = 1.5, nearer to the flatter side than the
        // plain mean of 2.
        const double w1 = 2 * widths[k] + widths[k - 1];
        const double w2 = widths[k] + 2 * widths[k - 1];
        tangents[k] = (w1 + w2) / (w1 / a + w2 / b);
    }
    return tangents;
}

} // namespace

std::size_t Animation::Impl::Span(const Track& track, std::int64_t t, std::size_t* cursor) const
{
    // The last keyframe at or before t; 0 before the first too.
    const std::vector<std::int64_t>& times = track.times;
    const std::size_t n = times.size();
    // The cursor is a hint and is tested before use. It serves when the time is still in the same
    // span or in the next one, the usual case in playback; a larger step, a step back or an index
    // out of range falls through to the search.
    if (cursor != nullptr && *cursor < n && times[*cursor] <= t)
    {
        std::size_t k = *cursor;
        if (k + 1 >= n || t < times[k + 1])
            return k;
        if (k + 2 >= n || t < times[k + 2])
            return *cursor = k + 1;
    }
    // Finds the first keyframe later than t and steps back by one. With times 0, 10, 20, t = 10
    // finds index 2 and gives 1, so a keyframe's own time belongs to the span it starts; t = -5
    // finds the beginning and gives 0.
    const auto after = std::upper_bound(times.begin(), times.end(), t);
    const std::size_t k =
        after == times.begin() ? 0 : static_cast<std::size_t>(after - times.begin()) - 1;
    if (cursor != nullptr)
        *cursor = k;
    return k;
}

double Animation::Impl::Value(const Track& track, std::int64_t t, std::size_t* cursor) const
{
    // Outside the keyframes the first or the last value holds; there is no extrapolation. Read
    // refuses a track without keyframes, so the first element exists.
    const std::size_t k = Span(track, t, cursor);
    const std::size_t n = track.times.size();
    double value;
    if (t <= track.times[0])
        value = track.values[0];
    else if (k + 1 >= n)
        value = track.values[n - 1];
    else
    {
        const Interpolation how = track.spans[k];
        const double t0 = static_cast<double>(track.times[k]);
        const double width = static_cast<double>(track.times[k + 1]) - t0;
        // The share of the span that has passed, clamped against rounding. With linear keyframes
        // 0=10 and 20=30, t = 5 gives u = 0.25 and the value 10 + 20 * 0.25 = 15.
        const double u =
            std::clamp((static_cast<double>(t) - t0) * track.inverseWidths[k], 0.0, 1.0);
        const double v0 = track.values[k];
        const double v1 = track.values[k + 1];
        if (how == Interpolation::Smooth)
        {
            // Hermite on the span, with the monotone slopes.
            const double u2 = u * u;
            const double u3 = u2 * u;
            value = (2 * u3 - 3 * u2 + 1) * v0 + (u3 - 2 * u2 + u) * width * track.tangents[k] +
                    (-2 * u3 + 3 * u2) * v1 + (u3 - u2) * width * track.tangents[k + 1];
            // The slopes already keep the curve between its two ends; this removes what rounding
            // may add.
            value = std::clamp(value, std::min(v0, v1), std::max(v0, v1));
        }
        else if (how == Interpolation::Hold)
            value = v0;
        else
            value = v0 + (v1 - v0) * Ease(how, u);
    }
    // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3. Rounding comes before the
    // clamp, so it cannot carry the result past a limit.
    if (track.integer)
        value = std::round(value);
    return std::clamp(value, track.low, track.high);
}

void Animation::Impl::Apply(const Track& track, std::int64_t t, Settings& node,
                            std::size_t* cursor) const
{
    // Large enough for a double in fixed notation: the largest has 309 digits, and the smallest
    // need somewhat over 320 characters.
    char buffer[512];
    std::string_view text;
    if (!track.interpolated)
    {
        // Span gives 0 before the first keyframe too, so a held key has its first value from the
        // start.
        const std::size_t k = Span(track, t, cursor);
        // A held code where the row takes numbers: the keyframe's own number.
        if (track.fast && track.heldNumbers &&
            entry->applyRowNumber(node, track.row, track.values[k]))
            return;
        text = track.text.keyframes[k].value;
    }
    else
    {
        // The row may decline a number by returning false; the value is then written as text below
        // and applied that way.
        const double value = Value(track, t, cursor);
        // The number itself where the row takes one: what its text would convert to.
        if (track.fast && entry->applyRowNumber(node, track.row, value))
            return;
        std::to_chars_result written{};
        char* const end = buffer + sizeof buffer;
        switch (track.info->kind)
        {
        case ValueKind::Float:
            // A plain number is written without an exponent, so 1e-7 becomes 0.0000001. Otherwise
            // the cast to float yields the shortest text that reads back as the same float, 0.1
            // rather than 0.10000000149011612.
            written = track.info->plainNumber
                          ? std::to_chars(buffer, end, value, std::chars_format::fixed)
                          : std::to_chars(buffer, end, static_cast<float>(value));
            break;
        case ValueKind::Double:
            written = track.info->plainNumber
                          ? std::to_chars(buffer, end, value, std::chars_format::fixed)
                          : std::to_chars(buffer, end, value);
            break;
        case ValueKind::Unsigned:
            // At the top of 64 bits the double rounds up: the range's end is the largest value.
            written = value >= 18446744073709551615.0
                          ? std::to_chars(buffer, end, std::numeric_limits<std::uint64_t>::max())
                          : std::to_chars(buffer, end, static_cast<std::uint64_t>(value));
            break;
        default:
            // The literal rounds to 2^63 as a double, one more than std::int64_t can hold, and
            // converting such a value would be undefined, so the largest integer is written
            // instead.
            written = value >= 9223372036854775807.0
                          ? std::to_chars(buffer, end, std::numeric_limits<std::int64_t>::max())
                          : std::to_chars(buffer, end, static_cast<std::int64_t>(value));
            break;
        }
        // A view into the local buffer, used up before the function returns.
        text = std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer));
    }
    if (track.fast)
        entry->applyRow(node, track.row, text);
    else
        ApplyKey(node, track.text.key, std::string(text));
}

Animation Animation::Read(const std::string& id, const std::string& options,
                          const std::string& text)
{
    const Registry::Entry* entry = Registry::Find(id);
    if (entry == nullptr)
        KORVEL_THROW(SettingsException, "Unknown class identifier " + id);
    if (entry->IdentifierOnly() || entry->options == nullptr || entry->describe == nullptr)
        KORVEL_THROW(SettingsException, id + " has no option string to animate");
    auto impl = std::make_unique<Impl>();
    impl->entry = entry;
    impl->options = options;
    // Done on a throwaway node before any track is parsed, so a fault in the option string is
    // reported as such and not blamed on a keyframe.
    entry->create()->Deserialize(options); // the option string itself must read
    const OptionKeys& keys = *entry->options();
    const std::vector<KeyDescription> described = entry->describe();
    // One key read by the class itself is enough to turn the row shortcut off for all tracks of
    // the animation.
    const bool innerRead = std::any_of(keys.Infos().begin(), keys.Infos().end(),
                                       [](const KeyInfo& info) { return info.readByClass; });

    Core::Utils::OptionTokenizer pairs(text);
    std::string_view pairKey;
    std::string_view pairValue;
    while (pairs.Next(pairKey, pairValue))
    {
        const std::string key(pairKey);
        const auto place = std::find(keys.Keys().begin(), keys.Keys().end(), key);
        if (key.empty() || place == keys.Keys().end())
            KORVEL_THROW(SettingsException,
                         "Unknown key '" + key + "' of " + id + " in the animation");
        // The position in the key list doubles as the row number that Infos() and the applyRow
        // functions take.
        const std::size_t row = static_cast<std::size_t>(place - keys.Keys().begin());
        const auto description =
            std::find_if(described.begin(), described.end(),
                         [&key](const KeyDescription& d) { return d.key == key; });
        const Animatable how = description->animatable;
        if (how == Animatable::No)
            KORVEL_THROW(SettingsException, "The key '" + key + "' of " + id +
                                                " cannot be animated: its kind is " +
                                                ValueKindName(description->kind));
        // Tracks are applied one after another, so a second track for a key would overwrite the
        // first at every time.
        for (const Impl::Track& track : impl->tracks)
        {
            if (track.text.key == key)
                KORVEL_THROW(SettingsException, "The key '" + key + "' is animated twice");
        }
        Impl::Track track;
        track.text.key = key;
        track.row = row;
        track.info = &keys.Infos()[row];
        track.interpolated = how == Animatable::Interpolated;
        track.integer = IsIntegerKind(track.info->kind);
        // A row alone where it is all the class does with the key: not where the class also
        // reads an inner object from the string, nor a group's key (applied with its partners).
        track.fast = entry->applyRow != nullptr && !innerRead && track.info->group == 0;
        // The keyframes, separated by ';' inside one pair of quotes.
        const std::string keyframes = Core::Utils::RemoveQuotes(Trimmed(pairValue));
        // These are views into the keyframes string above, which therefore has to live until the
        // last piece is parsed.
        std::vector<std::string_view> pieces;
        for (std::size_t begin = 0; begin <= keyframes.size();)
        {
            // The last piece has no semicolon after it: find then returns npos, which is cut to
            // the length. In "0=1;10=2" the pieces end at 3 and 8, and begin = 9 ends the loop.
            const std::size_t semicolon = std::min(keyframes.find(';', begin), keyframes.size());
            const std::string_view piece =
                Trimmed(std::string_view(keyframes).substr(begin, semicolon - begin));
            if (!piece.empty()) // a ';' at the end, or two in a row, add nothing
                pieces.push_back(piece);
            begin = semicolon + 1;
        }
        for (const std::string_view piece : pieces)
        {
            // The first '=' separates the two sides, so a value may itself contain the sign.
            const std::size_t equals = piece.find('=');
            if (equals == std::string_view::npos)
                KORVEL_THROW(SettingsException, "The keyframe '" + std::string(piece) + "' of '" +
                                                    key + "' has no '='");
            const std::string_view head = Trimmed(piece.substr(0, equals));
            Keyframe keyframe{0, Interpolation::Linear,
                              std::string(Trimmed(piece.substr(equals + 1)))};
            // Takes the leading integer of the left side; what follows it is the marker.
            // "10[in]=5" gives the time 10, the marker "[in]" and the value "5".
            const auto [end, error] =
                std::from_chars(head.data(), head.data() + head.size(), keyframe.time);
            if (error != std::errc() || end == head.data())
                KORVEL_THROW(SettingsException, "The keyframe '" + std::string(piece) + "' of '" +
                                                    key +
                                                    "' has no time (an integer) before its '='");
            const std::string_view marker =
                Trimmed(head.substr(static_cast<std::size_t>(end - head.data())));
            if (marker == "|")
                keyframe.interpolation = Interpolation::Hold;
            else if (marker == "~")
                keyframe.interpolation = Interpolation::Smooth;
            else if (!marker.empty())
            {
                const auto named =
                    std::find_if(std::begin(kNamed), std::end(kNamed),
                                 [marker](Interpolation i) { return Marker(i) == marker; });
                if (named == std::end(kNamed))
                    KORVEL_THROW(SettingsException,
                                 "Unknown interpolation '" + std::string(marker) + "' in '" +
                                     std::string(piece) + "' of '" + key +
                                     "': use =, |=, ~=, [in]=, [out]=, [in-out]=, [cubic]=, "
                                     "[back]= or [elastic]=");
                keyframe.interpolation = *named;
            }
            // Linear is the default, so a key that can only hold needs its "|" written out:
            // "0=name" is refused and "0|=name" accepted.
            if (!track.interpolated && keyframe.interpolation != Interpolation::Hold)
                KORVEL_THROW(SettingsException, "The key '" + key + "' of " + id + " (kind " +
                                                    ValueKindName(description->kind) +
                                                    ") can only hold, written with |=");
            // Strictly rising times are what the binary search in Span and the divisions by a
            // span's width rely on.
            if (!track.text.keyframes.empty() && keyframe.time <= track.text.keyframes.back().time)
                KORVEL_THROW(
                    SettingsException,
                    "The keyframes of '" + key +
                        "' are not in time order: " + std::to_string(keyframe.time) +
                        (keyframe.time == track.text.keyframes.back().time
                             ? " twice"
                             : " after " + std::to_string(track.text.keyframes.back().time)));
            track.text.keyframes.push_back(std::move(keyframe));
        }
        if (track.text.keyframes.empty())
            KORVEL_THROW(SettingsException, "The key '" + key + "' has no keyframe");
        // Looks across the whole track, because its keyframes share one pair of quotes: a double
        // quote in one value and a single quote in another already rule the track out.
        const auto holds = [&track](char quote)
        {
            return std::any_of(track.text.keyframes.begin(), track.text.keyframes.end(),
                               [quote](const Keyframe& k)
                               { return k.value.find(quote) != std::string::npos; });
        };
        if (holds('"') && holds('\''))
            KORVEL_THROW(SettingsException, "The keyframes of '" + key +
                                                "' hold both kinds of quotes: no quoting "
                                                "can carry the track");
        // Each value as the node takes it, on a node read from the option string.
        const auto scratch = entry->create();
        // Each track has its own scratch node, so the values of one track are checked against the
        // option string and not against another track's keyframes.
        scratch->Deserialize(options);
        for (const Keyframe& keyframe : track.text.keyframes)
        {
            if (keyframe.value.find(';') != std::string::npos)
                KORVEL_THROW(SettingsException, "A keyframe value cannot hold ';'");
            // The track is written in the quotes its values do not hold.
            if (keyframe.value.find('"') != std::string::npos &&
                keyframe.value.find('\'') != std::string::npos)
                KORVEL_THROW(SettingsException,
                             "A keyframe value of '" + key + "' holds both kinds of quotes");
            try
            {
                // The class's own reader is the judge of a value, so a bad keyframe fails here,
                // with its key and time in the message, and not during evaluation.
                ApplyKey(*scratch, key, keyframe.value);
            }
            catch (...)
            {
                RethrowAt(key, keyframe.time);
            }
            track.times.push_back(keyframe.time);
            if (!track.interpolated)
            {
                long long code = 0;
                const char* const last = keyframe.value.data() + keyframe.value.size();
                const auto [end, error] = std::from_chars(keyframe.value.data(), last, code);
                // The complete text must be an integer within the range of int; "0.5" and "12abc"
                // do not count.
                const bool whole = error == std::errc() && end == last && !keyframe.value.empty() &&
                                   code >= std::numeric_limits<int>::min() &&
                                   code <= std::numeric_limits<int>::max();
                // The first keyframe, known by its time since times do not repeat, starts the
                // flag, and one value that is not whole clears it for good: "2", "auto", "3" gives
                // true, false, false.
                track.heldNumbers =
                    (track.text.keyframes.front().time == keyframe.time || track.heldNumbers) &&
                    whole;
                // Stored even when the text is no number, to keep values in step with times;
                // heldNumbers tells whether the entries may be used.
                track.values.push_back(static_cast<double>(code));
            }
            if (track.interpolated)
            {
                // The value the node keeps (a clamped one raised, say), or the one given.
                const KeyValue kept = ReadKey(*scratch, key);
                // Curves run between the values the node keeps. If a setter limits a key to 100,
                // the keyframes 0=0 and 10=150 are read as 0 and 100, and t = 5 gives 50, not 75.
                // The member to read depends on the kind.
                double value = kept.kind == ValueKind::Unsigned
                                   ? static_cast<double>(kept.unsignedValue)
                               : track.integer ? static_cast<double>(kept.integer)
                                               : kept.number;
                if (!kept.present)
                    value = Core::Utils::StoD(keyframe.value);
                track.values.push_back(value);
            }
        }
        track.low = -std::numeric_limits<double>::max(); // held: whatever the keyframes give
        track.high = std::numeric_limits<double>::max();
        if (track.interpolated)
        {
            // The values the key takes without a rejection: its rejecting, ignoring and
            // replacing ranges together, and the bits it is read in.
            double low = -std::numeric_limits<double>::max();
            double high = std::numeric_limits<double>::max();
            if (track.info->kind == ValueKind::Float)
            {
                low = -std::numeric_limits<float>::max();
                high = std::numeric_limits<float>::max();
            }
            else if (track.integer)
            {
                // The integer the value is kept in (a colour's byte, say), which the ranges
                // are of too.
                const int bits =
                    description->keptBits != 0 ? description->keptBits : description->readBits;
                // Eight unsigned bits give 0 to 255, eight signed ones -128 to 127. At 64 bits the
                // subtraction of 1 is lost in a double, which is why Apply tests the top value
                // before converting.
                if (description->keptUnsigned || track.info->kind == ValueKind::Unsigned)
                {
                    low = 0;
                    high = std::ldexp(1.0, bits) - 1;
                }
                else
                {
                    low = -std::ldexp(1.0, bits - 1);
                    high = std::ldexp(1.0, bits - 1) - 1;
                }
            }
            // The next value inside an open end; next to 0 the smallest normal number, as the
            // reader takes no subnormal one.
            const auto inside = [&track](double end, double towards)
            {
                if (track.integer)
                    return towards > end ? end + 1 : end - 1;
                const bool isFloat = track.info->kind == ValueKind::Float;
                if (end == 0)
                {
                    const double tiny = isFloat ? std::numeric_limits<float>::min()
                                                : std::numeric_limits<double>::min();
                    return towards > 0 ? tiny : -tiny;
                }
                // The step is taken in single precision, as the neighbouring double would round
                // back to the excluded end once stored as a float.
                if (isFloat)
                    return static_cast<double>(
                        std::nextafter(static_cast<float>(end), static_cast<float>(towards)));
                return std::nextafter(end, towards);
            };
            for (const KeyRange& range : description->ranges)
            {
                if (range.clamps || range.period)
                    continue; // the setter acts on these itself
                // An integer bound is preferred where the range has one; the floating-point member
                // is the fallback.
                double rangeLow = range.lowUnsigned  ? static_cast<double>(*range.lowUnsigned)
                                  : range.lowInteger ? static_cast<double>(*range.lowInteger)
                                                     : range.low;
                double rangeHigh = range.highUnsigned  ? static_cast<double>(*range.highUnsigned)
                                   : range.highInteger ? static_cast<double>(*range.highInteger)
                                                       : range.high;
                const double inf = std::numeric_limits<double>::infinity();
                if (!range.lowIncluded)
                    rangeLow = inside(rangeLow, inf);
                if (!range.highIncluded)
                    rangeHigh = inside(rangeHigh, -inf);
                // The ranges are intersected: a byte's 0 to 255 with a range of 1 to 100 leaves 1
                // to 100, and an excluded lower end of 0 on an integer key starts at 1.
                low = std::max(low, rangeLow);
                high = std::min(high, rangeHigh);
            }
            track.low = low;
            // std::clamp requires ordered limits. Should the ranges have nothing in common, both
            // limits become low.
            track.high = std::max(low, high);
            track.tangents = Tangents(track.times, track.values);
        }
        for (std::size_t k = 0; k < track.times.size(); ++k)
        {
            // The last keyframe starts no span, so its inverse width of 0 is a filler that Value
            // does not reach. The others spare each evaluation a division.
            track.spans.push_back(track.text.keyframes[k].interpolation);
            track.inverseWidths.push_back(k + 1 < track.times.size()
                                              ? 1 / (static_cast<double>(track.times[k + 1]) -
                                                     static_cast<double>(track.times[k]))
                                              : 0);
        }
        // The text has to be copied before the track is moved from in the next step.
        impl->texts.push_back(track.text);
        impl->tracks.push_back(std::move(track));
    }
    return Animation(std::move(impl));
}

Animation::Animation(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
Animation::Animation(const Animation& other) : m_impl(std::make_unique<Impl>(*other.m_impl)) {}
// Leaves the source without an Impl: it may be assigned to or destroyed, while the other methods
// would dereference a null pointer. The defaulted members are defined here because deleting an
// Impl needs its complete type.
Animation::Animation(Animation&& other) noexcept = default;
Animation& Animation::operator=(const Animation& other)
{
    if (this != &other)
        m_impl = std::make_unique<Impl>(*other.m_impl);
    return *this;
}
Animation& Animation::operator=(Animation&& other) noexcept = default;
Animation::~Animation() = default;

const std::string& Animation::Id() const
{
    return m_impl->entry->Id();
}

const std::string& Animation::Options() const
{
    return m_impl->options;
}

const std::vector<AnimationTrack>& Animation::Tracks() const
{
    return m_impl->texts;
}

// Gives each value in the text it was read from, not as the number the node keeps. A track comes
// out as key="0=1;10~=2", and a colon separates two tracks.
std::string Animation::Write() const
{
    std::string out;
    for (const Impl::Track& track : m_impl->tracks)
    {
        std::string keyframes;
        for (const Keyframe& keyframe : track.text.keyframes)
        {
            if (!keyframes.empty())
                keyframes += ';';
            keyframes += std::to_string(keyframe.time) + Marker(keyframe.interpolation) + "=" +
                         keyframe.value;
        }
        // Read refuses a track that holds both kinds of quotes, so one of the two is free.
        const char quote = keyframes.find('"') == std::string::npos ? '"' : '\'';
        if (!out.empty())
            out += ':';
        out += track.text.key + "=" + quote + keyframes + quote;
    }
    return out;
}

std::unique_ptr<Settings> Animation::Evaluate(std::int64_t t) const
{
    std::unique_ptr<Settings> node = m_impl->entry->create();
    // The options go in first and the tracks over them, so a key without a track keeps its value
    // from the option string.
    node->Deserialize(m_impl->options);
    EvaluateInto(t, *node);
    return node;
}

// Sets the animated keys and leaves the others as they are; the option string is not read again,
// so the caller prepares the node with it. A node of another class is refused before anything is
// changed.
void Animation::EvaluateInto(std::int64_t t, Settings& node) const
{
    if (node.GetClassId() != m_impl->entry->Id())
        KORVEL_THROW(SettingsException, "An animation of " + m_impl->entry->Id() +
                                            " cannot fill a node of " + node.GetClassId());
    for (const Impl::Track& track : m_impl->tracks)
        m_impl->Apply(track, t, node, nullptr);
}

void Animation::EvaluateInto(std::int64_t t, Settings& node, Cursor& cursor) const
{
    // Comparing addresses first avoids a string comparison for each frame when the node returns
    // the registry's own string.
    if (&node.GetClassId() != m_impl->entry->id && node.GetClassId() != m_impl->entry->Id())
        KORVEL_THROW(SettingsException, "An animation of " + m_impl->entry->Id() +
                                            " cannot fill a node of " + node.GetClassId());
    // A new cursor, or one from an animation with another number of tracks, starts at zero. One
    // that is merely out of date does no harm, since Span tests the index before using it.
    if (cursor.spans.size() != m_impl->tracks.size())
        cursor.spans.assign(m_impl->tracks.size(), 0);
    for (std::size_t i = 0; i < m_impl->tracks.size(); ++i)
        m_impl->Apply(m_impl->tracks[i], t, node, &cursor.spans[i]);
}

// An index past the last track throws std::out_of_range. A held track whose values are not all
// whole numbers gives NaN, which callers must test with std::isnan because it equals nothing.
double Animation::NumberAt(std::size_t track, std::int64_t t) const
{
    const Impl::Track& chosen = m_impl->tracks.at(track);
    if (!chosen.interpolated)
        return chosen.heldNumbers ? chosen.values[m_impl->Span(chosen, t, nullptr)]
                                  : std::numeric_limits<double>::quiet_NaN();
    return m_impl->Value(chosen, t, nullptr);
}

std::pair<double, double> Animation::RangeOf(std::size_t track) const
{
    // For a held track these are the largest doubles of either sign, which means no limit.
    const Impl::Track& chosen = m_impl->tracks.at(track);
    return {chosen.low, chosen.high};
}

bool Animation::operator==(const Animation& other) const
{
    // The option strings are compared as text, so the same keys in another order count as
    // different, and so do the same tracks in another order. The numbers and slopes need no
    // comparison, as they are derived from what is compared here.
    if (m_impl->entry != other.m_impl->entry || m_impl->options != other.m_impl->options ||
        m_impl->tracks.size() != other.m_impl->tracks.size())
        return false;
    for (std::size_t i = 0; i < m_impl->tracks.size(); ++i)
    {
        if (!(m_impl->tracks[i].text == other.m_impl->tracks[i].text))
            return false;
    }
    return true;
}

} // namespace Korvel::Proc
