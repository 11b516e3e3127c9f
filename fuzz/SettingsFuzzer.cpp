// Any bytes: a registered, creatable class is picked, the rest is its option string. Deserialize,
// then Clone(), IsEqualTo against the clone and IsEmpty() must only ever throw documented types.
// When Deserialize accepts the string, the object must be written back in both forms as strings
// that a new object reads without error, writes again unchanged, and equals.
//
// Input: "ClassId<TAB>options" names the class directly (so node lists serve as seeds); otherwise
// the first byte picks the class by index among the creatable ones.
//
// An input that begins with '!' starts from a setter-made state instead: the next byte picks a
// family of setter calls (tests/SetterStates.h), the rest draws the calls and their values;
// writing the object back must be refused with SettingsException in both forms or read back to
// an equal object.

#include "FuzzSupport.h"

#include "../tests/RoundTrip.h"
#include "../tests/SetterStates.h"

#include <Proc/Settings/Registry.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace Korvel;
using Proc::Registry;
using Proc::Settings;

namespace
{

const std::vector<Registry::Entry>& Creatable()
{
    static const std::vector<Registry::Entry> creatable =
        Fuzz::Classes([](const Registry::Entry& entry) { return !entry.IdentifierOnly(); });
    return creatable;
}

const Registry::Entry& Pick(std::string_view& input)
{
    return Fuzz::PickClass(input, Creatable());
}

void FromSetters(std::string_view input)
{
    static const std::vector<Test::Family> families = Test::Families();
    const unsigned char selector = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
    if (!input.empty())
        input.remove_prefix(1);
    const Test::Family& family = families[selector % families.size()];
    Test::Draw draw(input);
    std::unique_ptr<Settings> object;
    Fuzz::Documented("a setter", [&] { object = family.make(draw); });
    if (object == nullptr)
        return;
    Test::Verdict verdict;
    try
    {
        verdict = Test::WriteBack(*object, family.same);
    }
    catch (const std::exception& e)
    {
        verdict.failure = std::string("writing back threw: ") + e.what();
    }
    if (!verdict.failure.empty())
        Fuzz::Fail(std::string(family.name) + " from setters: " + verdict.failure);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (Creatable().empty())
        return 0;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!input.empty() && input[0] == '!')
    {
        FromSetters(input.substr(1));
        return 0;
    }
    const Registry::Entry& entry = Pick(input);
    const std::string options(input);

    const std::unique_ptr<Settings> settings = entry.create();
    Fuzz::Expect(settings != nullptr, "create() returned null");
    Fuzz::Expect(settings->GetClassId() == entry.Id(), "GetClassId differs from the registry");
    const bool accepted = Fuzz::Documented("Deserialize", [&] { settings->Deserialize(options); });
    if (accepted && entry.write != nullptr)
    {
        std::string failure;
        try
        {
            failure = Test::RoundTripFailure(*settings);
        }
        catch (const std::exception& e)
        {
            failure = std::string("writing back threw: ") + e.what();
        }
        if (!failure.empty())
            Fuzz::Fail(entry.Id() + ": " + failure);
    }

    // Whatever Deserialize left behind must still be a sound object.
    std::unique_ptr<Settings> copy;
    Fuzz::Documented("Clone", [&] { copy.reset(settings->Clone()); });
    Fuzz::Expect(copy != nullptr, "Clone() returned null");
    Fuzz::Expect(copy->GetClassId() == settings->GetClassId(), "a clone names another class");
    Fuzz::Documented("IsEqualTo", [&] { (void)copy->IsEqualTo(*settings); });
    Fuzz::Documented("IsEmpty", [&] { (void)settings->IsEmpty(); });
    Fuzz::Documented("IsEmpty of the clone", [&] { (void)copy->IsEmpty(); });
    return 0;
}
