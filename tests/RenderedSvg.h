#pragma once

// SVG documents checked from outside: well-formed XML (libxml2's xmllint), rendered by a real
// renderer (librsvg's rsvg-convert) and read back pixel by pixel (libpng). Both programs come
// from Debian's packages that scripts/setup.sh installs; the build records where they are.

#include <gtest/gtest.h>
#include <png.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Korvel::Test
{

struct Rgb
{
    int r;
    int g;
    int b;
};

// "#rrggbb".
inline Rgb ParseHex(const std::string& hex)
{
    const auto channel = [&](size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16); };
    return {channel(1), channel(3), channel(5)};
}

inline std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Each channel within `tolerance` (antialiasing and colour rounding stay well inside 6).
inline ::testing::AssertionResult Near(const Rgb& actual, const Rgb& expected, int tolerance = 6)
{
    if (std::abs(actual.r - expected.r) <= tolerance &&
        std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << ", expected " << expected;
}
inline ::testing::AssertionResult Near(const Rgb& actual, const char* hex, int tolerance = 6)
{
    return Near(actual, ParseHex(hex), tolerance);
}

// A rectangle in user units.
struct Box
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The x, y, width and height of the element with the given id (attributes written by
// Tools::Svg, in that form); an empty box when there is none.
inline Box BoxOf(const std::string& svg, const std::string& id)
{
    const size_t at = svg.find("id=\"" + id + "\"");
    if (at == std::string::npos)
        return {};
    const size_t start = svg.rfind('<', at);
    const std::string element = svg.substr(start, svg.find('>', at) - start);
    const auto attribute = [&](const std::string& name)
    {
        const size_t found = element.find(" " + name + "=\"");
        return found == std::string::npos ? 0.0
                                          : std::stod(element.substr(found + name.size() + 3));
    };
    return {attribute("x"), attribute("y"), attribute("width"), attribute("height")};
}

// A file in a directory of this process's own.
inline std::string TempPath(const std::string& name)
{
    static const std::string directory = []
    {
        std::string pattern = ::testing::TempDir() + "korvel-svg-XXXXXX";
        const char* made = mkdtemp(pattern.data());
        return made == nullptr ? ::testing::TempDir() : std::string(made) + "/";
    }();
    return directory + name;
}

inline void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Runs a shell command; its output goes to `log`, which the failure message shows.
inline ::testing::AssertionResult Run(const std::string& command, const std::string& log)
{
    const int status = std::system((command + " >'" + log + "' 2>&1").c_str());
    if (status == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << command << " exited with " << status << ":\n"
                                         << ReadFile(log);
}

inline ::testing::AssertionResult Tool(const char* path, const char* package)
{
    if (path[0] != '\0')
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the build found no " << package
                                         << " program: run scripts/setup.sh, then cmake again";
}

// xmllint --noout: the document is well-formed XML.
inline ::testing::AssertionResult WellFormed(const std::string& svg, const std::string& name)
{
    if (::testing::AssertionResult found = Tool(KORVEL_XMLLINT, "xmllint (libxml2-utils)"); !found)
        return found;
    const std::string path = TempPath(name + ".svg");
    WriteFile(path, svg);
    return Run(std::string("'") + KORVEL_XMLLINT + "' --noout '" + path + "'",
               TempPath(name + ".xmllint.log"));
}

// A document rendered at its natural size, one pixel per user unit.
class Rendered
{
public:
    // Renders with rsvg-convert; ok() tells whether that worked, and why not.
    Rendered(const std::string& svg, const std::string& name)
    {
        m_status = Tool(KORVEL_RSVG_CONVERT, "rsvg-convert (librsvg2-bin)");
        if (!m_status)
            return;
        const std::string in = TempPath(name + ".svg");
        const std::string out = TempPath(name + ".png");
        WriteFile(in, svg);
        m_status = Run(std::string("'") + KORVEL_RSVG_CONVERT + "' -o '" + out + "' '" + in + "'",
                       TempPath(name + ".rsvg.log"));
        if (!m_status)
            return;
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, out.c_str()))
        {
            m_status = ::testing::AssertionFailure() << "cannot read " << out;
            return;
        }
        image.format = PNG_FORMAT_RGB;
        m_pixels.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, m_pixels.data(), 0, nullptr))
        {
            m_status = ::testing::AssertionFailure() << "cannot decode " << out;
            return;
        }
        m_width = image.width;
        m_height = image.height;
    }

    const ::testing::AssertionResult& ok() const { return m_status; }
    unsigned width() const { return m_width; }
    unsigned height() const { return m_height; }

    // The pixel that holds the point (x, y) in user units; white outside the picture.
    Rgb At(double x, double y) const
    {
        const double column = std::floor(x);
        const double row = std::floor(y);
        if (column < 0 || row < 0 || column >= m_width || row >= m_height)
            return {255, 255, 255};
        const size_t at = (size_t(row) * m_width + size_t(column)) * 3;
        return {m_pixels[at], m_pixels[at + 1], m_pixels[at + 2]};
    }
    // The pixel at a fraction of a box (0 .. 1 across, 0 .. 1 down).
    Rgb At(const Box& box, double across, double down) const
    {
        return At(box.x + across * box.width, box.y + down * box.height);
    }

private:
    ::testing::AssertionResult m_status = ::testing::AssertionSuccess();
    unsigned m_width = 0;
    unsigned m_height = 0;
    std::vector<uint8_t> m_pixels;
};

} // namespace Korvel::Test
