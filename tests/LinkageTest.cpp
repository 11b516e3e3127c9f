#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsAudioCompressor.h>
#include <Proc/Settings/SettingsResizer.h>

#include <gtest/gtest.h>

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

} // namespace
} // namespace Korvel::Proc
