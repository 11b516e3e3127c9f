#pragma once

// Shared by the fuzz targets: how a finding is reported, and the exception types the library
// documents (anything else escaping an operation is a finding).

#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Registry.h>

#include <boost/exception/get_error_info.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Korvel::Fuzz
{

[[noreturn]] inline void Fail(const std::string& what)
{
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void Expect(bool condition, const char* what)
{
    if (!condition)
        Fail(what);
}

// Runs `action`; returns true when it completed, false when it threw one of the documented
// types. Any other exception is a finding. Library exceptions must carry their description.
template <class Action> bool Documented(const char* operation, Action&& action)
{
    try
    {
        action();
        return true;
    }
    catch (const Proc::ProcException& e)
    {
        const bool library = dynamic_cast<const Proc::SettingsException*>(&e) != nullptr ||
                             dynamic_cast<const Proc::EffectException*>(&e) != nullptr ||
                             dynamic_cast<const Proc::AnalyzerException*>(&e) != nullptr;
        if (!library)
            Fail(std::string(operation) + " threw a bare ProcException");
        if (boost::get_error_info<Korvel::ErrorDescription>(e) == nullptr)
            Fail(std::string(operation) + " threw without a description");
        return false;
    }
    catch (const std::logic_error&) // std::invalid_argument and std::out_of_range included
    {
        return false;
    }
    catch (const std::exception& e)
    {
        Fail(std::string(operation) + " threw " + typeid(e).name() + ": " + e.what());
    }
    catch (...)
    {
        Fail(std::string(operation) + " threw something that is not a std::exception");
    }
}

// The registered classes `keep` takes, in identifier order.
template <class Keep> std::vector<Proc::Registry::Entry> Classes(Keep keep)
{
    std::vector<Proc::Registry::Entry> list;
    for (const Proc::Registry::Entry& entry : Proc::Registry::All())
    {
        if (keep(entry))
            list.push_back(entry);
    }
    return list;
}

// The class an input is for: "ClassId<TAB>..." names one of `classes` directly (so node lists
// serve as seeds); otherwise the first byte picks one by index. The part that names or picks it
// is taken off `input`.
inline const Proc::Registry::Entry& PickClass(std::string_view& input,
                                              const std::vector<Proc::Registry::Entry>& classes)
{
    const auto tab = input.find('\t');
    if (tab != std::string_view::npos)
    {
        const std::string_view id = input.substr(0, tab);
        for (const Proc::Registry::Entry& entry : classes)
        {
            if (entry.Id() == id)
            {
                input.remove_prefix(tab + 1);
                return entry;
            }
        }
    }
    const unsigned char selector = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
    if (!input.empty())
        input.remove_prefix(1);
    return classes[selector % classes.size()];
}

} // namespace Korvel::Fuzz
