#include "Cli.h"
#include "Draw.h"
#include "Json.h"
#include "Reference.h"

#include <Core/Utils/Printable.h>
#include <Exception/Exception.h>
#include <Proc/Settings/Animation.h>
#include <Proc/Settings/OptionCheck.h>
#include <Proc/Settings/OptionTable.h>
#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/StoredNode.h>
#include <Proc/Settings/Version.h>

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <typeinfo>
#include <vector>

namespace Korvel::Tools
{
namespace
{

using Core::Utils::Printable;
using Proc::Registry;

// The commands, as --help, the usage and the man page give them.
struct CommandText
{
    const char* name;
    const char* synopsis;
    const char* summary;
};

constexpr CommandText kCommands[] = {
    {"list", "list [--json]",
     "Lists every identifier the library knows with its class; identifier-only nodes (listed, but "
     "with no settings here) are marked."},
    {"keys", "keys ID", "Prints the keys of ID's option string, in the order they are applied."},
    {"check", "check ID OPTIONS",
     "Reads OPTIONS into a new ID node and prints one line: \"ok\", \"ok empty\" (the node "
     "would change nothing), or what failed, with the key, its value and what the key takes."},
    {"check", "check --file NODES.tsv|-",
     "Checks every line \"ID<TAB>OPTIONS\" of a file, or of the standard input for '-'; lines "
     "that are empty or begin with '#' are skipped."},
    {"write", "write ID OPTIONS [--full]",
     "Reads OPTIONS into a new ID node and prints what the node got as an option string: the keys "
     "that differ from a default node, or every key with --full (what a host stores)."},
    {"animate", "animate ID OPTIONS ANIMATION --at T [--full]",
     "Reads the animation ANIMATION of an ID node with OPTIONS and prints what the node gets at "
     "time T, as write prints it."},
    {"store", "store ID OPTIONS [ANIMATION]",
     "Reads OPTIONS (and the animation ANIMATION) into a new ID node and prints its stored-node "
     "text, what a host keeps in a project file: one line with the identifier, the class's schema "
     "version, the full option string and the animation."},
    {"restore", "restore TEXT",
     "Reads a stored-node text, upgrading one of an older schema version, and prints the node as "
     "\"ID<TAB>OPTIONS\" with its full option string, then a tab and the animation text where it "
     "has one."},
    {"describe", "describe ID [--json]",
     "Describes ID: its family, label and meaning, and each key's kind, default, ranges, label, "
     "unit, meaning and values."},
    {"describe", "describe --all --markdown|--json",
     "Describes every node, as the Markdown reference or as JSON (docs/nodes.schema.json)."},
    {"draw", "draw '$$RESIZE$$' OPTIONS --input WxH[:NUM:DEN] [--crop LEFT,RIGHT,TOP,BOTTOM]",
     "Draws, as SVG, what the resizer with OPTIONS makes of an input frame."},
    {"draw", "draw '$$FILTER_CUT_CONTROLLER$$' --marks FILE|- --duration D",
     "Draws, as SVG, a cut list read from marks \"BEGIN END\" per line, over a duration D."},
    {"draw", "draw ID OPTIONS ANIMATION --from A --to B",
     "Draws, as SVG, each animated key of an ID node from time A to B: its curve, its keyframes "
     "and the range its values stay in."},
};

std::string Usage()
{
    std::string usage;
    for (const CommandText& command : kCommands)
        usage += std::string(usage.empty() ? "usage: " : "       ") + "korvel-settings " +
                 command.synopsis + "\n";
    usage += "       korvel-settings --help | --version\n";
    return usage;
}

constexpr const char* kAbout =
    "korvel-settings reads, checks, writes and describes the option strings of the nodes of the "
    "processing pipeline, one node (an identifier and its option string) at a time.";
constexpr const char* kStatuses =
    "0 on success; 1 when a node was refused or a check failed; 2 on a usage error, or when an "
    "input could not be read or the output could not be written.";

std::string Help()
{
    std::string help = Usage() + "\n" + kAbout + "\n\ncommands:\n";
    for (const CommandText& command : kCommands)
        help += std::string("  ") + command.synopsis + "\n      " + command.summary + "\n";
    help += "  --help, -h\n      Prints this help.\n  --version\n      Prints the version.\n";
    help += std::string("\nexit status: ") + kStatuses + "\n";
    return help;
}

// The man page, in roff, from the same texts.
std::string ManPage()
{
    const auto escape = [](const std::string& text)
    {
        std::string out;
        for (const char c : text)
        {
            if (c == '\\')
                out += "\\e";
            else if (c == '-')
                out += "\\-";
            else
                out += c;
        }
        // A line beginning with '.' or '\'' would be a request.
        if (!out.empty() && (out[0] == '.' || out[0] == '\''))
            out = "\\&" + out;
        return out;
    };
    std::string man = std::string(".TH KORVEL-SETTINGS 1 \"\" \"korvel-settings ") +
                      Proc::LibraryVersion() + "\" \"User Commands\"\n";
    man += ".SH NAME\nkorvel\\-settings \\- read, check, write and describe node option strings\n";
    man += ".SH SYNOPSIS\n";
    for (const CommandText& command : kCommands)
        man += ".B korvel\\-settings\n" + escape(command.synopsis) + "\n.br\n";
    man += ".B korvel\\-settings\n\\-\\-help | \\-\\-version\n";
    man += ".SH DESCRIPTION\n" + escape(kAbout) + "\n.SH COMMANDS\n";
    for (const CommandText& command : kCommands)
        man += ".TP\n.B " + escape(command.synopsis) + "\n" + escape(command.summary) + "\n";
    man +=
        ".TP\n.B \\-\\-help, \\-h\nPrints the help.\n.TP\n.B \\-\\-version\nPrints the version.\n";
    man += ".SH EXIT STATUS\n" + escape(kStatuses) + "\n";
    return man;
}

// The longest line of a node list that is read, its line end not counted. A longer line is
// skipped to its end and reported, so no input makes the tool hold more than this.
constexpr std::size_t kMaxLineLength = std::size_t(1) << 20;

// The lines of a node list. A line ends at LF, at CR LF, at a lone CR, or where the input ends.
// A line longer than kMaxLineLength is not kept: its bytes are skipped up to its end. A read
// error ends the input and is kept for the report; the standard stream buffers signal one by
// throwing, which std::getline would take for the end of the input.
class LineReader
{
public:
    enum class Status
    {
        Line,
        TooLong,
        End,
        ReadError,
    };

    explicit LineReader(std::istream& in) : m_in(in), m_chunk(1 << 16) {}

    // The next line, without its line end.
    Status Next(std::string& line);
    // What failed, after Status::ReadError.
    const std::string& Error() const { return m_error; }

private:
    // Refills the chunk with what the stream holds, waiting for one byte at least; false at the
    // end of the input or on an error.
    bool Fill();

    std::istream& m_in;
    std::vector<char> m_chunk;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_afterCr = false; // the last line ended at a CR: an LF right after it belongs to it
    bool m_failed = false;
    std::string m_error;
};

bool LineReader::Fill()
{
    using Traits = std::istream::traits_type;
    std::streambuf* const buffer = m_in.rdbuf();
    if (m_failed || buffer == nullptr)
        return false;
    try
    {
        std::streamsize available = buffer->in_avail();
        std::size_t size = 0;
        if (available <= 0)
        {
            // About to wait for input: show what was written, as std::getline does.
            if (m_in.tie() != nullptr)
                m_in.tie()->flush();
            const Traits::int_type first = buffer->sbumpc();
            if (Traits::eq_int_type(first, Traits::eof()))
                return false;
            m_chunk[size++] = Traits::to_char_type(first);
            available = buffer->in_avail();
        }
        if (available > 0)
            size += static_cast<std::size_t>(buffer->sgetn(
                m_chunk.data() + size,
                std::min(available, static_cast<std::streamsize>(m_chunk.size() - size))));
        m_pos = 0;
        m_end = size;
        return true;
    }
    catch (const std::ios_base::failure& e)
    {
        // The standard file buffers give the system's reason as the code.
        m_error = e.code().category() == std::iostream_category() ? e.what() : e.code().message();
    }
    catch (const std::exception& e)
    {
        m_error = e.what();
    }
    m_failed = true;
    return false;
}

LineReader::Status LineReader::Next(std::string& line)
{
    line.clear();
    bool started = false;
    bool tooLong = false;
    for (;;)
    {
        if (m_pos == m_end && !Fill())
        {
            if (m_failed)
                return Status::ReadError;
            if (!started)
                return Status::End;
            break; // the last line has no line end
        }
        if (m_afterCr)
        {
            m_afterCr = false;
            if (m_chunk[m_pos] == '\n')
            {
                ++m_pos;
                continue;
            }
        }
        started = true;
        const char* const begin = m_chunk.data() + m_pos;
        const char* const end = m_chunk.data() + m_end;
        const char* stop = begin;
        while (stop != end && *stop != '\n' && *stop != '\r')
            ++stop;
        const auto size = static_cast<std::size_t>(stop - begin);
        if (!tooLong && line.size() + size > kMaxLineLength)
        {
            tooLong = true;
            line.clear();
        }
        if (!tooLong)
            line.append(begin, size);
        m_pos += size;
        if (stop != end)
        {
            m_afterCr = *stop == '\r';
            ++m_pos;
            break;
        }
    }
    return tooLong ? Status::TooLong : Status::Line;
}

// "TYPE: description (at FUNCTION, FILE:LINE)", printable: a description or message may echo
// the input.
std::string Describe(const std::exception& e)
{
    std::string text = Proc::ExceptionTypeName(e) + ": " + Proc::ExceptionDescription(e);
    const std::string location = Proc::ExceptionLocation(e);
    if (!location.empty())
        text += " (at " + location + ")";
    return Printable(text);
}

// One check's line: "ok", "ok empty", "KEY = 'VALUE': REASON (TYPE: DESCRIPTION)" where the
// failure was traced to a key, else "TYPE: DESCRIPTION (at FUNCTION, FILE:LINE)".
std::string CheckLine(const Proc::OptionCheck& check)
{
    if (check.ok)
        return check.empty ? "ok empty" : "ok";
    std::string text;
    if (check.key)
        text = (check.key->empty() ? std::string("(leading)") : *check.key) + " = '" + check.value +
               "': " + check.reason + " (" + check.type + ": " + check.description + ")";
    else
    {
        text = check.type + ": " + check.description;
        if (!check.location.empty())
            text += " (at " + check.location + ")";
    }
    return Printable(text);
}

// Creates the class, reads the options; "ok", "ok empty", or the failure.
// The object `options` give the class `id`, read once (reading may log, a shader file's
// warning say); null, with the reason in `result`, when there is none.
std::unique_ptr<Proc::Settings> Read(const std::string& id, const std::string& options,
                                     std::string& result)
{
    const Registry::Entry* entry = Registry::Find(id);
    if (entry == nullptr)
    {
        result = "unknown identifier '" + id + "'";
        return nullptr;
    }
    if (entry->IdentifierOnly())
    {
        result = "'" + id + "' is identifier-only: it has no settings to check";
        return nullptr;
    }
    std::unique_ptr<Proc::Settings> settings = entry->create();
    try
    {
        settings->Deserialize(options);
    }
    catch (const std::exception& e)
    {
        result = Describe(e);
        return nullptr;
    }
    result = settings->IsEmpty() ? "ok empty" : "ok";
    return settings;
}

bool Check(const std::string& id, const std::string& options, std::string& result)
{
    const Registry::Entry* entry = Registry::Find(id);
    if (entry == nullptr)
    {
        result = Printable("unknown identifier '" + id + "'");
        return false;
    }
    if (entry->IdentifierOnly())
    {
        result = Printable("'" + id + "' is identifier-only: it has no settings to check");
        return false;
    }
    const Proc::OptionCheck check = Proc::CheckOptions(id, options);
    result = CheckLine(check);
    return check.ok;
}

int List(std::ostream& out)
{
    for (const Registry::Entry& entry : Registry::All())
    {
        out << entry.Id() << '\t' << entry.className;
        if (entry.IdentifierOnly())
            out << "\tidentifier-only";
        out << '\n';
    }
    return 0;
}

int Keys(const std::string& id, std::ostream& out, std::ostream& err)
{
    const Registry::Entry* entry = Registry::Find(id);
    if (entry == nullptr)
    {
        err << "korvel-settings: unknown identifier '" << Printable(id) << "'\n";
        return 1;
    }
    if (entry->options != nullptr)
    {
        for (const std::string& key : entry->options()->Keys())
            out << key << '\n';
    }
    return 0;
}

// `name` says which input a read error report names.
int CheckList(std::istream& in, const std::string& name, std::ostream& out, std::ostream& err)
{
    LineReader reader(in);
    LineReader::Status read = LineReader::Status::End;
    std::string line;
    std::size_t number = 0;
    std::size_t checked = 0;
    std::size_t failed = 0;
    // The run stops early only when the output is lost.
    while (out && (read = reader.Next(line)) != LineReader::Status::End &&
           read != LineReader::Status::ReadError)
    {
        ++number;
        if (read == LineReader::Status::TooLong)
        {
            ++checked;
            ++failed;
            out << number << "\t?\tcannot read the line: longer than " << kMaxLineLength
                << " bytes\n";
            continue;
        }
        if (line.empty() || line[0] == '#')
            continue;
        ++checked;
        const auto tab = line.find('\t');
        std::string result;
        bool ok = false;
        if (tab == std::string::npos)
            result = "cannot read the line: no tab between identifier and options";
        else
            ok = Check(line.substr(0, tab), line.substr(tab + 1), result);
        if (!ok)
            ++failed;
        out << number << '\t'
            << (tab == std::string::npos ? std::string("?")
                                         : Printable(std::string_view(line).substr(0, tab)))
            << '\t' << Printable(result) << '\n';
    }
    out << checked << " checked, " << (checked - failed) << " ok, " << failed << " failed\n";
    if (read == LineReader::Status::ReadError)
    {
        err << "korvel-settings: cannot read " << name << " after line " << number << ": "
            << Printable(reader.Error()) << '\n';
        return 2;
    }
    return failed == 0 ? 0 : 1;
}

// Reads the options, then prints what the node gets as an option string; a failure goes to the
// error stream, so the standard output holds option strings only.
int Write(const std::string& id, const std::string& options, Proc::WriteForm form,
          std::ostream& out, std::ostream& err)
{
    std::string result;
    const std::unique_ptr<Proc::Settings> settings = Read(id, options, result);
    if (settings == nullptr)
    {
        err << Printable(result) << '\n';
        return 1;
    }
    const Registry::Entry* entry = Registry::Find(id);
    if (entry->write == nullptr)
    {
        err << "'" << Printable(id) << "' has no option string to write\n";
        return 1;
    }
    try
    {
        out << Proc::WriteOptions(*settings, form) << '\n';
    }
    catch (const std::exception& e)
    {
        err << Describe(e) << '\n';
        return 1;
    }
    return 0;
}

// The node an animation gives at one time, written as `write` writes it.
int Animate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const Registry::Entry* entry = Registry::Find(args[1]);
    if (entry == nullptr)
    {
        err << "korvel-settings: unknown identifier '" << Printable(args[1]) << "'\n";
        return 1;
    }
    long long at = 0;
    const std::string& time = args[5];
    const auto [end, error] = std::from_chars(time.data(), time.data() + time.size(), at);
    if (error != std::errc() || end != time.data() + time.size())
    {
        err << "korvel-settings: --at: expected an integer time\n";
        return 1;
    }
    try
    {
        const Proc::Animation animation = Proc::Animation::Read(args[1], args[2], args[3]);
        out << Proc::WriteOptions(*animation.Evaluate(at),
                                  args.size() == 7 ? Proc::WriteForm::Full : Proc::WriteForm::Short)
            << '\n';
    }
    catch (const std::exception& e)
    {
        err << Describe(e) << '\n';
        return 1;
    }
    return 0;
}

// The stored-node text of a node read from its options (and animation).
int Store(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const std::string& id = args[1];
    try
    {
        if (args.size() == 4)
        {
            if (Registry::Find(id) == nullptr)
            {
                err << "korvel-settings: unknown identifier '" << Printable(id) << "'\n";
                return 1;
            }
            out << Proc::StoreNode(Proc::Animation::Read(id, args[2], args[3])) << '\n';
            return 0;
        }
        std::string result;
        const std::unique_ptr<Proc::Settings> settings = Read(id, args[2], result);
        if (settings == nullptr)
        {
            err << Printable(result) << '\n';
            return 1;
        }
        out << Proc::StoreNode(*settings) << '\n';
    }
    catch (const std::exception& e)
    {
        err << Describe(e) << '\n';
        return 1;
    }
    return 0;
}

// The node a stored-node text gives: its identifier, full option string and animation.
int Restore(const std::string& text, std::ostream& out, std::ostream& err)
{
    try
    {
        const Proc::StoredNode stored = Proc::ReadStoredNode(text);
        std::string line = stored.node->GetClassId() + '\t' +
                           Proc::WriteOptions(*stored.node, Proc::WriteForm::Full);
        if (stored.animation)
            line += '\t' + stored.animation->Write();
        out << line << '\n';
    }
    catch (const std::exception& e)
    {
        err << Describe(e) << '\n';
        return 1;
    }
    return 0;
}

int DescribeKeys(const std::string& id, bool json, std::ostream& out, std::ostream& err)
{
    if (Registry::Find(id) == nullptr)
    {
        err << "korvel-settings: unknown identifier '" << Printable(id) << "'\n";
        return 1;
    }
    if (json)
        PrintNodeJson(id, out);
    else
        PrintKeys(id, out);
    return 0;
}

} // namespace

namespace
{
// A usage error: what was wrong, then the usage, on the error stream.
int UsageError(const std::string& what, std::ostream& err)
{
    err << "korvel-settings: " << Printable(what) << "\n" << Usage();
    return 2;
}

bool IsCommand(const std::string& name)
{
    for (const CommandText& command : kCommands)
    {
        if (name == command.name)
            return true;
    }
    return false;
}

// Why the arguments of a known command do not fit it.
int WrongArguments(const std::vector<std::string>& args, std::ostream& err)
{
    static const std::vector<std::string> kFlags{"--json", "--all",   "--markdown",
                                                 "--file", "--full",  "--input",
                                                 "--crop", "--marks", "--duration"};
    for (std::size_t i = 1; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        if (arg.size() > 2 && arg.compare(0, 2, "--") == 0 &&
            std::find(kFlags.begin(), kFlags.end(), arg) == kFlags.end())
            return UsageError("unknown option '" + arg + "' for '" + args[0] + "'", err);
    }
    return UsageError("wrong arguments for '" + args[0] + "'", err);
}
} // namespace

// The commands; RunCli adds the check of the output.
static int Dispatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                    std::ostream& err)
{
    if (args.empty())
        return UsageError("no command given", err);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help"))
    {
        out << Help();
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version")
    {
        out << "korvel-settings " << Proc::LibraryVersion() << '\n';
        return 0;
    }
    // The man page is generated from the help's texts when the tool is built.
    if (args.size() == 1 && args[0] == "--man")
    {
        out << ManPage();
        return 0;
    }
    if (args.size() == 1 && args[0] == "list")
        return List(out);
    if (args.size() == 2 && args[0] == "list" && args[1] == "--json")
    {
        PrintListJson(out);
        return 0;
    }
    if (args.size() == 2 && args[0] == "keys")
        return Keys(args[1], out, err);
    if (args.size() == 3 && args[0] == "check" && args[1] == "--file")
    {
        if (args[2] == "-")
            return CheckList(in, "the standard input", out, err);
        std::ifstream file(args[2]);
        if (!file)
        {
            err << "korvel-settings: cannot open '" << Printable(args[2]) << "'\n";
            return 2;
        }
        return CheckList(file, "'" + Printable(args[2]) + "'", out, err);
    }
    if ((args.size() == 3 || (args.size() == 4 && args[3] == "--full")) && args[0] == "write")
        return Write(args[1], args[2],
                     args.size() == 4 ? Proc::WriteForm::Full : Proc::WriteForm::Short, out, err);
    if (args.size() == 3 && args[0] == "describe" && args[1] == "--all" && args[2] == "--markdown")
    {
        PrintReference(out);
        return 0;
    }
    if (args.size() == 3 && args[0] == "describe" && args[1] == "--all" && args[2] == "--json")
    {
        PrintAllJson(out);
        return 0;
    }
    if ((args.size() == 2 || (args.size() == 3 && args[2] == "--json")) && args[0] == "describe" &&
        args[1].compare(0, 2, "--") != 0)
        return DescribeKeys(args[1], args.size() == 3, out, err);
    if ((args.size() == 6 || (args.size() == 7 && args[6] == "--full")) && args[0] == "animate" &&
        args[4] == "--at")
        return Animate(args, out, err);
    if ((args.size() == 3 || args.size() == 4) && args[0] == "store")
        return Store(args, out, err);
    if (args.size() == 2 && args[0] == "restore")
        return Restore(args[1], out, err);
    if (const std::optional<int> status = RunDraw(args, in, out, err, Describe))
        return *status;
    if (args.size() == 3 && args[0] == "check" && args[1].compare(0, 2, "--") != 0)
    {
        std::string result;
        const bool ok = Check(args[1], args[2], result);
        out << result << '\n';
        return ok ? 0 : 1;
    }
    if (!IsCommand(args[0]))
        return UsageError(args[0].compare(0, 1, "-") == 0 ? "unknown option '" + args[0] + "'"
                                                          : "unknown command '" + args[0] + "'",
                          err);
    return WrongArguments(args, err);
}

namespace
{
bool IsWriteError(int error)
{
    return error == ENOSPC || error == EBADF || error == EPIPE || error == EIO || error == EFBIG ||
           error == EDQUOT;
}
} // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err)
{
    errno = 0;
    const int status = Dispatch(args, in, out, err);
    // Output that could not be written is a failure of the run, whatever was checked.
    const bool lostEarlier = !out;
    const int earlier = errno;
    if (!lostEarlier)
        errno = 0;
    out.flush();
    if (!out)
    {
        err << "korvel-settings: cannot write the output";
        // The reason of the write that failed: the final one, or an earlier one when what it
        // left in errno is an error of writing.
        const int reason = lostEarlier ? earlier : errno;
        if (!lostEarlier || IsWriteError(reason))
        {
            if (reason != 0)
                err << ": " << std::strerror(reason);
        }
        err << '\n';
        return 2;
    }
    return status;
}

} // namespace Korvel::Tools
