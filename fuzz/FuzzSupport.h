#pragma once

// Shared by the fuzz targets: how a finding is reported, and the exception types the library
// documents (anything else escaping an operation is a finding).

#include <Proc/Settings/ProcException.h>

#include <boost/exception/get_error_info.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <typeinfo>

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

} // namespace Korvel::Fuzz
