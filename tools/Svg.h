#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Tools
{

// Writes one SVG document into a string, element by element:
//
//     Svg svg(400, 300);
//     svg.Open("rect").Attr("x", 10).Attr("fill", "#2ca02c").Close();
//     svg.Open("text").Attr("x", 10).Text("a < b");
//     std::string document = svg.Finish();
//
// Numbers are written in the "C" locale with at most two decimals; attribute values and texts
// are escaped, and bytes that XML does not allow (control characters) are left out.
class Svg
{
public:
    // The XML declaration and the opening svg element, `width` x `height` user units (pixels at
    // the natural size), a white background and the default font.
    Svg(double width, double height);

    // "<name"; attributes follow, then Close() or Text().
    Svg& Open(std::string_view name);
    Svg& Attr(std::string_view name, double value);
    Svg& Attr(std::string_view name, std::string_view value);
    Svg& Attr(std::string_view name, const char* value)
    {
        return Attr(name, std::string_view(value));
    }
    // "/>": an element without content.
    Svg& Close();
    // ">text</name>": an element with text content.
    Svg& Text(std::string_view text);
    // ">": the element holds further elements, up to the matching End().
    Svg& Begin();
    Svg& End();

    // Closes the document and hands it over; the writer is empty afterwards.
    std::string Finish();

    // A number as Attr writes it: "12", "12.5", "-0.25"; never "-0", never an exponent.
    static std::string Number(double value);

private:
    void Escaped(std::string_view text);
    static void AppendNumber(std::string& to, double value);

    std::string m_text;
    std::string m_open;              // the element being written, for Text() and Begin()
    std::vector<std::string> m_nest; // the elements opened by Begin(), innermost last
};

} // namespace Korvel::Tools
