// The draw command: reading its arguments and the marks file, and reporting bad input the way
// check does (one line, status 1; a file that cannot be opened or read, status 2).

#include "Draw.h"

#include <Proc/Settings/Animation.h>
#include <Proc/Settings/Registry.h>

#include <Core/Utils/Printable.h>
#include <Proc/Settings/CropInfo.h>
#include <Proc/Settings/SettingsFilterCutController.h>
#include <Proc/Settings/SettingsResizer.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <ios>
#include <istream>
#include <map>
#include <ostream>
#include <streambuf>
#include <string_view>
#include <system_error>

namespace Korvel::Tools
{
namespace
{

using Core::Utils::Printable;
using Proc::SettingsFilterCutController;
using Proc::SettingsResizer;

// A marks line is three short fields; anything longer is not one, and reading stops there
// instead of holding an unbounded line in memory.
constexpr size_t kMaxMarkLine = 1024;

// A whole text as a base-10 integer of type T: no sign other than '-', no blanks, no rest.
template <class T> bool ParseInteger(std::string_view text, T& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// "WxH" or "WxH:NUM:DEN", every number positive.
bool ParseInput(std::string_view text, Conf::FrameInfo& frame)
{
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    const std::string_view width = text.substr(0, x);
    std::string_view height = text.substr(x + 1);
    std::string_view num = "1";
    std::string_view den = "1";
    if (const auto colon = height.find(':'); colon != std::string_view::npos)
    {
        const std::string_view aspect = height.substr(colon + 1);
        height = height.substr(0, colon);
        const auto second = aspect.find(':');
        if (second == std::string_view::npos)
            return false;
        num = aspect.substr(0, second);
        den = aspect.substr(second + 1);
    }
    return ParseInteger(width, frame.width) && ParseInteger(height, frame.height) &&
           ParseInteger(num, frame.aspectNum) && ParseInteger(den, frame.aspectDen) &&
           frame.width > 0 && frame.height > 0 && frame.aspectNum > 0 && frame.aspectDen > 0;
}

// "LEFT,RIGHT,TOP,BOTTOM", in the order of CropInfo.
bool ParseCrop(std::string_view text, Proc::CropInfo& crop)
{
    uint32_t* const fields[] = {&crop.left, &crop.right, &crop.top, &crop.bottom};
    for (size_t i = 0; i < 4; ++i)
    {
        const auto comma = text.find(',');
        if ((comma == std::string_view::npos) != (i == 3))
            return false;
        if (!ParseInteger(text.substr(0, comma), *fields[i]))
            return false;
        text = i == 3 ? std::string_view() : text.substr(comma + 1);
    }
    return true;
}

// The "--name VALUE" pairs from args[from] on, each name one of `allowed` and given once.
bool ReadFlags(const std::vector<std::string>& args, size_t from,
               std::initializer_list<std::string_view> allowed,
               std::map<std::string, std::string>& flags)
{
    for (size_t i = from; i < args.size(); i += 2)
    {
        if (i + 1 == args.size())
            return false;
        bool known = false;
        for (const std::string_view name : allowed)
            known = known || args[i] == name;
        if (!known || !flags.emplace(args[i], args[i + 1]).second)
            return false;
    }
    return true;
}

enum class LineRead
{
    Line,
    End,
    TooLong,
};

// One line ending in "\n", "\r\n", "\r" or the end of the input, at most kMaxMarkLine bytes.
// A read error surfaces as std::ios_base::failure from the stream buffer.
LineRead ReadLine(std::streambuf& in, std::string& line)
{
    using Traits = std::streambuf::traits_type;
    line.clear();
    int c = in.sbumpc();
    if (c == Traits::eof())
        return LineRead::End;
    for (; c != Traits::eof(); c = in.sbumpc())
    {
        if (c == '\n')
            break;
        if (c == '\r')
        {
            if (in.sgetc() == '\n')
                in.sbumpc();
            break;
        }
        if (line.size() == kMaxMarkLine)
            return LineRead::TooLong;
        line += static_cast<char>(c);
    }
    return LineRead::Line;
}

// The blank-separated fields of a line.
std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t i = 0;
    while (true)
    {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i == line.size())
            return fields;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        fields.push_back(line.substr(start, i - start));
    }
}

int Write(std::ostream& out, const std::string& picture)
{
    // A failed write is reported once, by the command line's check of its output.
    out.write(picture.data(), static_cast<std::streamsize>(picture.size()));
    out.flush();
    return out ? 0 : 2;
}

int DrawResize(const std::string& options, const std::map<std::string, std::string>& flags,
               std::ostream& out, std::ostream& err, Describer describe)
{
    Conf::FrameInfo input;
    if (!ParseInput(flags.at("--input"), input))
    {
        err << "korvel-settings: --input: expected WIDTHxHEIGHT or WIDTHxHEIGHT:NUM:DEN, "
               "positive integers\n";
        return 1;
    }
    Proc::CropInfo crop;
    if (const auto found = flags.find("--crop");
        found != flags.end() && !ParseCrop(found->second, crop))
    {
        err << "korvel-settings: --crop: expected LEFT,RIGHT,TOP,BOTTOM, unsigned integers\n";
        return 1;
    }
    std::string picture;
    try
    {
        SettingsResizer settings;
        settings.Deserialize(options);
        // The option string has no crop; the picture shows one only when asked to.
        settings.SetCrop(crop);
        picture = DrawResizer(settings, input);
    }
    catch (const std::exception& e)
    {
        err << "korvel-settings: " << describe(e) << '\n';
        return 1;
    }
    return Write(out, picture);
}

int DrawAnimated(const std::vector<std::string>& args,
                 const std::map<std::string, std::string>& flags, std::ostream& out,
                 std::ostream& err, Describer describe)
{
    avTime from = 0;
    avTime to = 0;
    if (!ParseInteger(flags.at("--from"), from) || !ParseInteger(flags.at("--to"), to) ||
        from >= to)
    {
        err << "korvel-settings: --from and --to: expected two integer times, the first before "
               "the second\n";
        return 1;
    }
    std::string picture;
    try
    {
        picture = DrawAnimation(Proc::Animation::Read(args[1], args[2], args[3]), from, to);
    }
    catch (const std::exception& e)
    {
        err << "korvel-settings: " << describe(e) << '\n';
        return 1;
    }
    return Write(out, picture);
}

int DrawCuts(const std::map<std::string, std::string>& flags, std::istream& in, std::ostream& out,
             std::ostream& err, Describer describe)
{
    avTime duration = 0;
    if (!ParseInteger(flags.at("--duration"), duration) || duration <= 0)
    {
        err << "korvel-settings: --duration: expected a positive integer\n";
        return 1;
    }
    const std::string& path = flags.at("--marks");
    const bool standardInput = path == "-";
    // "FILE:LINE" for a line, "'FILE'" for the whole file; the name as the other commands echo
    // one, escaped.
    const std::string name = standardInput ? std::string("standard input") : Printable(path);
    const std::string quoted = standardInput ? name : "'" + name + "'";
    std::ifstream file;
    std::streambuf* marks = in.rdbuf();
    if (!standardInput)
    {
        file.open(path, std::ios::binary);
        if (!file)
        {
            err << "korvel-settings: cannot open " << quoted << '\n';
            return 2;
        }
        marks = file.rdbuf();
    }
    if (marks == nullptr)
    {
        err << "korvel-settings: cannot read " << quoted << '\n';
        return 2;
    }

    SettingsFilterCutController cuts;
    size_t count = 0;
    std::string line;
    size_t number = 0;
    auto where = [&] { return "korvel-settings: " + name + ":" + std::to_string(number); };
    try
    {
        for (LineRead read; (read = ReadLine(*marks, line)) != LineRead::End;)
        {
            ++number;
            if (read == LineRead::TooLong)
            {
                err << where() << ": longer than " << kMaxMarkLine << " bytes, not a mark\n";
                return 1;
            }
            const std::vector<std::string_view> fields = Fields(line);
            if (fields.empty() || fields[0][0] == '#')
                continue;
            avTime begin = 0;
            avTime end = 0;
            if (fields.size() != 3 || !ParseInteger(fields[0], begin) ||
                !ParseInteger(fields[1], end) || (fields[2] != "kept" && fields[2] != "deleted"))
            {
                err << where() << ": expected BEGIN END kept|deleted (64-bit integers)\n";
                return 1;
            }
            // The controller takes such a mark without complaint and changes nothing: it is
            // never what a list means.
            if (end <= begin)
            {
                err << where() << ": the mark ends before it begins or is empty\n";
                return 1;
            }
            cuts.AddInterval(begin, end, 0, fields[2] == "deleted");
            ++count;
        }
    }
    catch (const std::ios_base::failure&)
    {
        err << "korvel-settings: cannot read " << quoted << '\n';
        return 2;
    }
    catch (const std::exception& e)
    {
        err << "korvel-settings: " << describe(e) << '\n';
        return 1;
    }
    std::string picture;
    try
    {
        picture = DrawCutList(cuts, duration, count);
    }
    catch (const std::exception& e)
    {
        err << "korvel-settings: " << describe(e) << '\n';
        return 1;
    }
    return Write(out, picture);
}

} // namespace

std::optional<int> RunDraw(const std::vector<std::string>& args, std::istream& in,
                           std::ostream& out, std::ostream& err, Describer describe)
{
    if (args.size() < 2 || args[0] != "draw")
        return std::nullopt;
    std::map<std::string, std::string> flags;
    if (args[1] == SettingsResizer::CLASS_ID)
    {
        if (args.size() < 3 || !ReadFlags(args, 3, {"--input", "--crop"}, flags) ||
            flags.count("--input") == 0)
            return std::nullopt;
        return DrawResize(args[2], flags, out, err, describe);
    }
    if (args[1] == SettingsFilterCutController::CLASS_ID)
    {
        if (!ReadFlags(args, 2, {"--marks", "--duration"}, flags) || flags.size() != 2)
            return std::nullopt;
        return DrawCuts(flags, in, out, err, describe);
    }
    // An animated node: ID OPTIONS ANIMATION --from A --to B.
    if (args.size() >= 4 && Proc::Registry::Find(args[1]) != nullptr)
    {
        if (!ReadFlags(args, 4, {"--from", "--to"}, flags) || flags.size() != 2)
            return std::nullopt;
        return DrawAnimated(args, flags, out, err, describe);
    }
    // As check answers an unknown identifier; the identifier is not echoed.
    err << "korvel-settings: draw knows '" << SettingsResizer::CLASS_ID << "', '"
        << SettingsFilterCutController::CLASS_ID << "' and the animations of the nodes it lists\n";
    return 1;
}

} // namespace Korvel::Tools
