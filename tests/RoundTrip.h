#pragma once

// The write-back contract, checked on one object x of a class with a writer: in both forms, x is
// written as w; a new default object reads w without error, writes exactly w again, and equals
// x (through IsEqualTo where the class compares, otherwise through its full form, which holds
// every key). Shared by the unit tests and the settings fuzz target.

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Settings.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

namespace Korvel::Test
{

// Empty when the contract holds for `x`, otherwise what went wrong.
inline std::string RoundTripFailure(const Proc::Settings& x)
{
    using Proc::WriteForm;
    for (const WriteForm form : {WriteForm::Full, WriteForm::Short})
    {
        const char* name = form == WriteForm::Full ? "full" : "short";
        const std::string w = Proc::WriteOptions(x, form);
        std::unique_ptr<Proc::Settings> y = Proc::Registry::Create(x.GetClassId());
        try
        {
            y->Deserialize(w);
        }
        catch (const std::exception& e)
        {
            return std::string("the ") + name + " form '" + w + "' does not read back: " + e.what();
        }
        const std::string again = Proc::WriteOptions(*y, form);
        if (again != w)
            return std::string("the ") + name + " form '" + w + "' reads back as '" + again + "'";
        bool equal = false;
        try
        {
            equal = y->IsEqualTo(x);
        }
        catch (const std::logic_error&)
        {
            equal =
                Proc::WriteOptions(*y, WriteForm::Full) == Proc::WriteOptions(x, WriteForm::Full);
        }
        // Not-a-number never equals itself; its text is a fixpoint all the same.
        if (!equal && Proc::WriteOptions(x, WriteForm::Full).find("nan") == std::string::npos)
            return std::string("reading the ") + name + " form '" + w +
                   "' gives an object that differs";
    }
    return std::string();
}

} // namespace Korvel::Test
