// Shader template settings, effect and transition alike: versions, the intensity with its
// distinguished -1, equality by image identity, option strings, and shader files read from a
// temporary folder (regular, empty, missing, a folder, a FIFO, a device, too large), the warning
// observed through a log sink.

#include "TestSupport.h"

#include <Proc/Settings/Registry.h>
#include <Proc/Settings/SettingsEffectTemplateZQX.h>
#include <Proc/Settings/SettingsTransitionTemplateZQX.h>
#include <Proc/Settings/ShaderFile.h>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include "LoggedWarnings.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace
{

using namespace Korvel::Proc;
namespace fs = std::filesystem;

using Korvel::Test::Warnings;

// A temporary folder, removed with everything in it.
class TempFolder
{
public:
    TempFolder()
    {
        // mkdtemp replaces the six X in place, so the pattern must be a writable string and names
        // the folder only after the call has succeeded.
        std::string pattern = (fs::temp_directory_path() / "korvel-shader-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // The overload with an error code is used because a destructor must not throw; a failed
        // removal leaves the folder behind without failing the test.
        fs::remove_all(m_path, ignored);
    }
    std::string File(const std::string& name, const std::string& content) const
    {
        const std::string path = (m_path / name).string();
        // The temporary stream is closed at the end of this statement, so the content is written
        // out before the caller gets the path. Binary mode keeps line endings as given.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::string Path(const std::string& name) const { return (m_path / name).string(); }

private:
    fs::path m_path;
};

template <class T> class ShaderTemplates : public ::testing::Test
{
};
using Classes = ::testing::Types<SettingsEffectTemplateZQX, SettingsTransitionTemplateZQX>;
// Each TYPED_TEST below runs once per class in the list, which holds both classes to the same
// behaviour.
TYPED_TEST_SUITE(ShaderTemplates, Classes);

TYPED_TEST(ShaderTemplates, DefaultsVersionsAndIntensity)
{
    const TypeParam defaults;
    EXPECT_EQ(defaults.GetVersion(), 0);
    EXPECT_EQ(defaults.GetShader(), "");
    EXPECT_EQ(defaults.GetImage(), nullptr);
    EXPECT_EQ(defaults.GetIntensity(), -1.f);
    EXPECT_FALSE(defaults.IsEmpty());
    EXPECT_NE(Registry::Create(TypeParam::CLASS_ID), nullptr);

    TypeParam t;
    for (const auto& [version, stored] : std::vector<std::pair<int, int>>{{5, 0}, {0, 0}, {-1, 0}})
    {
        t.SetVersion(version);
        EXPECT_EQ(t.GetVersion(), stored) << version;
    }
    struct Case
    {
        float value;
        float stored;
    };
    // Only exactly -1 is kept as a negative value. Everything else is brought into 0 to 1: -0.5
    // becomes 0, 1.5 becomes 1, and -1.0001 becomes 0 rather than snapping to -1. Not-a-number
    // becomes 0.
    for (const Case& c : std::vector<Case>{{-1.f, -1.f},
                                           {-0.5f, 0.f},
                                           {1.5f, 1.f},
                                           {0.25f, 0.25f},
                                           {-1.0001f, 0.f},
                                           {std::numeric_limits<float>::quiet_NaN(), 0.f}})
    {
        t.SetIntensity(c.value);
        EXPECT_EQ(t.GetIntensity(), c.stored) << c.value;
    }

    const auto image = std::make_shared<const ImageHandler>();
    // The constructor applies the same rules as the setters: version 5 reads back as 0 and
    // intensity 1.5 as 1.
    const TypeParam built(5, "void main() {}", image, 1.5f);
    EXPECT_EQ(built.GetVersion(), 0);
    EXPECT_EQ(built.GetShader(), "void main() {}");
    EXPECT_EQ(built.GetImage(), image);
    EXPECT_EQ(built.GetIntensity(), 1.f);
    EXPECT_EQ(TypeParam(0, "", nullptr, -1.f).GetImage(), nullptr);
}

TYPED_TEST(ShaderTemplates, EqualityComparesImagesByIdentity)
{
    const auto image = std::make_shared<const ImageHandler>();
    const TypeParam a(0, "shader", image, 0.5f);
    const std::unique_ptr<Settings> clone(a.Clone());
    // The clone shares the image instead of copying it; with a copy, the identity comparison on
    // the next line would fail.
    EXPECT_EQ(dynamic_cast<const TypeParam&>(*clone).GetImage(), image);
    EXPECT_TRUE(a.IsEqualTo(*clone));
    EXPECT_TRUE(a.IsEqualTo(TypeParam(0, "shader", image, 0.5f)));
    // Another image of identical content is another image.
    EXPECT_FALSE(a.IsEqualTo(TypeParam(0, "shader", std::make_shared<const ImageHandler>(), 0.5f)));
    EXPECT_FALSE(a.IsEqualTo(TypeParam(0, "shader", nullptr, 0.5f)));
    EXPECT_FALSE(a.IsEqualTo(TypeParam(0, "Shader", image, 0.5f)));
    EXPECT_FALSE(a.IsEqualTo(TypeParam(0, "shader", image, 0.25f)));
    // The twins are different classes.
    const SettingsEffectTemplateZQX effect;
    const SettingsTransitionTemplateZQX transition;
    // Picks the class that is not under test. Both branches are cast to the base because the
    // conditional needs one common type.
    const Settings& twin = std::is_same_v<TypeParam, SettingsEffectTemplateZQX>
                               ? static_cast<const Settings&>(transition)
                               : static_cast<const Settings&>(effect);
    // Comparing across classes throws instead of returning false.
    EXPECT_THROW(a.IsEqualTo(twin), std::bad_cast);
}

TYPED_TEST(ShaderTemplates, ReadsVersionTextFileAndIntensity)
{
    TypeParam t;
    // The quotes keep the colon inside the text from ending the option. Version 3 and intensity 2
    // pass through the usual limits and read back as 0 and 1.
    t.Deserialize("v=3:s=\"a: b\":intensity=2");
    EXPECT_EQ(t.GetVersion(), 0);
    EXPECT_EQ(t.GetShader(), "a: b");
    EXPECT_EQ(t.GetIntensity(), 1.f);
    t.Deserialize("intensity=-1");
    EXPECT_EQ(t.GetIntensity(), -1.f);
    // An empty string changes nothing, since keys that are not named keep their values from
    // earlier calls on the same object.
    t.Deserialize("");
    EXPECT_EQ(t.GetShader(), "a: b");
    // Keys before the failing one keep their values.
    EXPECT_THROW(t.Deserialize("s=next:intensity=bright"), std::invalid_argument);
    EXPECT_EQ(t.GetShader(), "next");
    EXPECT_EQ(t.GetIntensity(), -1.f);
    // Here the bad key comes first, so the text after it is never applied.
    EXPECT_THROW(t.Deserialize("v=x:s=later"), std::invalid_argument);
    EXPECT_EQ(t.GetShader(), "next");

    TempFolder folder;
    const std::string file = folder.File("wave.glsl", "from the file");
    Warnings warnings;
    t.Deserialize("s=inline:sf='" + file + "'");
    EXPECT_EQ(t.GetShader(), "from the file"); // the file wins over "s"
    const std::string missing = folder.Path("missing.glsl");
    // The failed load leaves the text that "s" has just set. The list checked below has one entry,
    // so the successful load before it logged nothing.
    t.Deserialize("s=inline:sf=\"" + missing + "\"");
    EXPECT_EQ(t.GetShader(), "inline");
    EXPECT_EQ(warnings.Texts(), std::vector<std::string>{"Can't load shader from " + missing});
    // The path is not kept: the text is written back.
    EXPECT_EQ(WriteOptions(t), "s=inline");
}

TYPED_TEST(ShaderTemplates, LoadsRegularFilesByteForByte)
{
    TempFolder folder;
    Warnings warnings;
    TypeParam t(0, "previous", nullptr, -1.f);
    // The length is explicit because the string would otherwise end at the embedded NUL. The 24
    // bytes are 23 written characters plus the literal's own terminator.
    const std::string bytes("line 1\r\nline 2\n\0\xff\xfe tail", 24);
    t.LoadShader(folder.File("bytes.glsl", bytes));
    EXPECT_EQ(t.GetShader(), bytes);
    t.LoadShader(folder.File("empty.glsl", ""));
    // An empty file is a successful load: it replaces the earlier text and gives no warning.
    EXPECT_EQ(t.GetShader(), "");

    // Through a symbolic link the regular file behind it is read.
    const std::string target = folder.File("target.glsl", "linked");
    fs::create_symlink(target, folder.Path("link.glsl"));
    t.LoadShader(folder.Path("link.glsl"));
    EXPECT_EQ(t.GetShader(), "linked");

    // Exactly at the limit is still a shader.
    const std::string limit = folder.Path("limit.glsl");
    {
        std::ofstream(limit, std::ios::binary).put('x');
        // Growing the one-byte file fills the rest with zeros, which reaches the exact size
        // without writing it all out.
        fs::resize_file(limit, SHADER_FILE_LIMIT);
    }
    t.LoadShader(limit);
    EXPECT_EQ(t.GetShader().size(), SHADER_FILE_LIMIT);
    EXPECT_EQ(t.GetShader()[0], 'x');
    EXPECT_TRUE(warnings.Texts().empty());
}

TYPED_TEST(ShaderTemplates, AnythingButAReadableSmallRegularFileWarnsAndKeepsTheText)
{
    TempFolder folder;
    const std::string fifo = folder.Path("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = folder.Path("large.glsl");
    {
        std::ofstream(large, std::ios::binary).put('x');
        fs::resize_file(large, SHADER_FILE_LIMIT + 1);
    }
    fs::create_directory(folder.Path("folder.glsl"));
    // Each path, and how the warning shows it: control bytes and malformed UTF-8 escaped, as the
    // command line echoes input, so a logged path cannot send escape sequences to a terminal.
    const std::string real = folder.File("real.glsl", "real");
    std::vector<std::pair<std::string, std::string>> paths = {
        {folder.Path("missing.glsl"), folder.Path("missing.glsl")},
        {folder.Path("folder.glsl"), folder.Path("folder.glsl")},
        {fifo, fifo}, // must not wait for a writer
        {"/dev/zero", "/dev/zero"},
        {"/proc/self/mem",
         "/proc/self/mem"}, // a regular file whose reading fails at its first byte
        {large, large},
        {"", ""},
        {real + std::string(1, '\0') + "x", real + "\\x00x"}, // a NUL in the path
        {folder.Path("gone\x1b]0;pwned\x07\r\nWARNING \xc3\xa9\xff.glsl"),
         folder.Path("gone\\x1b]0;pwned\\x07\\x0d\\x0aWARNING \xc3\xa9\\xff.glsl")},
    };
    if (::geteuid() != 0) // permissions do not stop root
    {
        const std::string locked = folder.File("locked.glsl", "secret");
        ::chmod(locked.c_str(), 0);
        paths.emplace_back(locked, locked);
    }
    for (const auto& [path, shown] : paths)
    {
        SCOPED_TRACE(shown);
        Warnings warnings;
        TypeParam t(0, "previous", nullptr, -1.f);
        t.LoadShader(path);
        EXPECT_EQ(t.GetShader(), "previous");
        EXPECT_EQ(warnings.Texts(), std::vector<std::string>{"Can't load shader from " + shown});
    }
}

TYPED_TEST(ShaderTemplates, OnlyAFailedOpenWarns)
{
    TempFolder folder;
    const std::string path = folder.File("real.glsl", "real");

    // Permissions do not stop root, but a process out of descriptors cannot open anything: the
    // limit is lowered to the lowest free descriptor for the one call.
    const int lowest = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(lowest, 0);
    ::close(lowest);
    struct rlimit limit;
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    struct rlimit lowered = limit;
    lowered.rlim_cur = static_cast<rlim_t>(lowest);
    {
        Warnings warnings;
        TypeParam t(0, "previous", nullptr, -1.f);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
        t.LoadShader(path);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        EXPECT_EQ(t.GetShader(), "previous");
        EXPECT_EQ(warnings.Texts(), std::vector<std::string>{"Can't load shader from " + path});
    }

    // Descriptor 0 is a descriptor like any other: with the standard input closed, the file
    // opens as 0 and is read.
    {
        Warnings warnings;
        TypeParam t(0, "previous", nullptr, -1.f);
        const int input = ::dup(0); // -1 when it is free already
        if (input >= 0)
            ::close(0);
        t.LoadShader(path);
        if (input >= 0)
        {
            ASSERT_EQ(::dup2(input, 0), 0);
            ::close(input);
        }
        EXPECT_EQ(t.GetShader(), "real");
        EXPECT_TRUE(warnings.Texts().empty());
    }
}

} // namespace
