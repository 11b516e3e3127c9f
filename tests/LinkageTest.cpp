#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAudioCompressor.h>
#include <Proc/Settings/SettingsEffectLUT.h>
#include <Proc/Settings/SettingsResizer.h>

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <typeinfo>

namespace Korvel::Proc
{
namespace
{

// The library binds its own function calls locally, never its data: an identifier object a
// host refers to is the very object the library registers and compares with.
TEST(Linkage, HostAndLibrarySeeOneIdentifierObject)
{
    for (const std::string* id : {&SettingsAudioCompressor::CLASS_ID, &SettingsResizer::CLASS_ID})
    {
        const Registry::Entry* entry = Registry::Find(*id);
        ASSERT_NE(entry, nullptr) << *id;
        EXPECT_EQ(entry->id, id) << *id;
        EXPECT_EQ(&Registry::Create(*id)->GetClassId(), id) << *id;
    }
}

// The library exports the run-time type information of its own classes only: a host finds a
// created object's class by that one object, and dynamic_cast works across the boundary.
TEST(Linkage, HostIdentifiesTheLibrarysObjectsByTheirType)
{
    const auto settings = Registry::Create(SettingsResizer::CLASS_ID);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(&typeid(*settings), &typeid(SettingsResizer));
    EXPECT_NE(dynamic_cast<SettingsResizer*>(settings.get()), nullptr);
    EXPECT_EQ(dynamic_cast<SettingsAudioCompressor*>(settings.get()), nullptr);
}

// Exceptions thrown inside the library reach a host's handler for any of their bases: the
// library's own classes by their exported type information, the standard library's and Boost's
// (whose instantiations stay inside the library) by the types' names.
TEST(Linkage, HostCatchesTheLibrarysExceptionsThroughEveryBase)
{
    const auto compressor = Registry::Create(SettingsAudioCompressor::CLASS_ID);
    ASSERT_NE(compressor, nullptr);
    const std::function<void()> invalidValue = [&] { compressor->Deserialize("ratio=30"); };
    const std::function<void()> brokenContract = [] { SettingsEffectLUT().GetPoint(0, 0, 0); };
    EXPECT_THROW(invalidValue(), EffectException);
    EXPECT_THROW(invalidValue(), ProcException);
    EXPECT_THROW(invalidValue(), Korvel::Exception);
    EXPECT_THROW(invalidValue(), std::exception);
    EXPECT_THROW(brokenContract(), std::logic_error);
    try
    {
        invalidValue();
    }
    catch (const EffectException& e)
    {
        EXPECT_NE(boost::get_error_info<Korvel::ErrorDescription>(e), nullptr);
        EXPECT_NE(boost::get_error_info<Korvel::ErrorCallStack>(e), nullptr);
    }
    for (const auto& call : {invalidValue, brokenContract})
    {
        try
        {
            call();
            ADD_FAILURE() << "did not throw";
        }
        catch (const boost::exception& e)
        {
            // The records are found by their types' names too.
            EXPECT_NE(boost::get_error_info<boost::throw_line>(e), nullptr);
        }
    }
}

} // namespace
} // namespace Korvel::Proc
