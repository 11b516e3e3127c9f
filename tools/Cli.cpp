#include "Cli.h"
#include "Draw.h"

#include <Exception/Exception.h>
#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Registry.h>

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>

#include <fstream>
#include <iostream>
#include <sstream>
#include <typeinfo>

namespace Korvel::Tools
{
namespace
{

using Proc::Registry;

constexpr const char* kUsage = "usage: korvel-settings list\n"
                               "       korvel-settings keys ID\n"
                               "       korvel-settings check ID OPTIONS\n"
                               "       korvel-settings check --file NODES.tsv|-\n"
                               "       korvel-settings draw '$$RESIZE$$' OPTIONS"
                               " --input WxH[:NUM:DEN] [--crop LEFT,RIGHT,TOP,BOTTOM]\n"
                               "       korvel-settings draw '$$FILTER_CUT_CONTROLLER$$'"
                               " --marks FILE|- --duration D\n";

std::string TypeName(const std::exception& e)
{
    if (dynamic_cast<const Proc::SettingsException*>(&e))
        return "SettingsException";
    if (dynamic_cast<const Proc::EffectException*>(&e))
        return "EffectException";
    if (dynamic_cast<const Proc::AnalyzerException*>(&e))
        return "AnalyzerException";
    if (dynamic_cast<const Proc::ProcException*>(&e))
        return "ProcException";
    if (dynamic_cast<const Korvel::Exception*>(&e))
        return "Korvel::Exception";
    if (dynamic_cast<const std::invalid_argument*>(&e))
        return "std::invalid_argument";
    if (dynamic_cast<const std::out_of_range*>(&e))
        return "std::out_of_range";
    if (dynamic_cast<const std::logic_error*>(&e))
        return "std::logic_error";
    if (dynamic_cast<const std::bad_cast*>(&e))
        return "std::bad_cast";
    return "std::exception";
}

// "TYPE: description (at FUNCTION, FILE:LINE)".
std::string Describe(const std::exception& e)
{
    std::string text = TypeName(e) + ": ";
    const auto* boostInfo = dynamic_cast<const boost::exception*>(&e);
    const std::string* description =
        boostInfo ? boost::get_error_info<Korvel::ErrorDescription>(*boostInfo) : nullptr;
    if (description != nullptr)
        text += *description;
    else
    {
        // A contract violation carries its call stack after the first line; keep the message.
        const std::string what = e.what();
        text += what.substr(0, what.find('\n'));
    }
    if (boostInfo != nullptr)
    {
        const char* const* function = boost::get_error_info<boost::throw_function>(*boostInfo);
        const char* const* file = boost::get_error_info<boost::throw_file>(*boostInfo);
        const int* line = boost::get_error_info<boost::throw_line>(*boostInfo);
        if (function != nullptr && file != nullptr && line != nullptr)
            text +=
                std::string(" (at ") + *function + ", " + *file + ":" + std::to_string(*line) + ")";
    }
    return text;
}

// Creates the class, reads the options; "ok", "ok empty", or the failure.
bool Check(const std::string& id, const std::string& options, std::string& result)
{
    const Registry::Entry* entry = Registry::Find(id);
    if (entry == nullptr)
    {
        result = "unknown identifier '" + id + "'";
        return false;
    }
    if (entry->IdentifierOnly())
    {
        result = "'" + id + "' is identifier-only: it has no settings to check";
        return false;
    }
    std::unique_ptr<Proc::Settings> settings = entry->create();
    try
    {
        settings->Deserialize(options);
    }
    catch (const std::exception& e)
    {
        result = Describe(e);
        return false;
    }
    result = settings->IsEmpty() ? "ok empty" : "ok";
    return true;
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
        err << "korvel-settings: unknown identifier '" << id << "'\n";
        return 1;
    }
    if (entry->options != nullptr)
    {
        for (const std::string& key : entry->options()->Keys())
            out << key << '\n';
    }
    return 0;
}

int CheckList(std::istream& in, std::ostream& out)
{
    std::string line;
    std::size_t number = 0;
    std::size_t checked = 0;
    std::size_t failed = 0;
    while (std::getline(in, line))
    {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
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
        out << number << '\t' << (tab == std::string::npos ? std::string("?") : line.substr(0, tab))
            << '\t' << result << '\n';
    }
    out << checked << " checked, " << (checked - failed) << " ok, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err)
{
    if (args.size() == 1 && args[0] == "list")
        return List(out);
    if (args.size() == 2 && args[0] == "keys")
        return Keys(args[1], out, err);
    if (args.size() == 3 && args[0] == "check" && args[1] == "--file")
    {
        if (args[2] == "-")
            return CheckList(in, out);
        std::ifstream file(args[2]);
        if (!file)
        {
            err << "korvel-settings: cannot open '" << args[2] << "'\n";
            return 2;
        }
        return CheckList(file, out);
    }
    if (const std::optional<int> status = RunDraw(args, in, out, err, Describe))
        return *status;
    if (args.size() == 3 && args[0] == "check")
    {
        std::string result;
        const bool ok = Check(args[1], args[2], result);
        out << result << '\n';
        return ok ? 0 : 1;
    }
    err << kUsage;
    return 2;
}

} // namespace Korvel::Tools
