/*
 * Builds an SVG document by appending to one string, so calls must come in document order. Open()
 * leaves a start tag unfinished for Attr() calls, until Close(), Text() or Begin() ends it.
 * Begin() also stacks the element's name, which End() later pops to write the closing tag.
 * Finish() unwinds that stack, including the root element the constructor began.
 */
#include "Svg.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Korvel::Tools
{

Svg::Svg(double width, double height)
{
    m_text.reserve(1 << 16);
    m_text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    Open("svg")
        .Attr("xmlns", "http://www.w3.org/2000/svg")
        .Attr("width", width)
        .Attr("height", height)
        .Attr("viewBox", "0 0 " + Number(width) + " " + Number(height))
        .Attr("font-family", "DejaVu Sans, Verdana, sans-serif")
        .Attr("font-size", 12)
        .Begin();
    // SVG paints in document order, so the background must come first to stay behind later
    // elements.
    Open("rect").Attr("width", width).Attr("height", height).Attr("fill", "#ffffff").Close();
}

Svg& Svg::Open(std::string_view name)
{
    m_open = name;
    m_text += '<';
    m_text += name;
    return *this;
}

Svg& Svg::Attr(std::string_view name, double value)
{
    m_text += ' ';
    m_text += name;
    m_text += "=\"";
    AppendNumber(m_text, value);
    m_text += '"';
    return *this;
}

Svg& Svg::Attr(std::string_view name, std::string_view value)
{
    m_text += ' ';
    m_text += name;
    m_text += "=\"";
    Escaped(value);
    m_text += '"';
    return *this;
}

Svg& Svg::Close()
{
    m_text += "/>\n";
    return *this;
}

Svg& Svg::Text(std::string_view text)
{
    m_text += '>';
    Escaped(text);
    m_text += "</";
    m_text += m_open;
    m_text += ">\n";
    return *this;
}

// The name is copied to the stack because the next Open() overwrites m_open.
Svg& Svg::Begin()
{
    m_text += ">\n";
    m_nest.push_back(m_open);
    return *this;
}

// Needs an element still open from Begin(); back() and pop_back() are undefined on an empty
// vector.
Svg& Svg::End()
{
    m_text += "</";
    m_text += m_nest.back();
    m_text += ">\n";
    m_nest.pop_back();
    return *this;
}

std::string Svg::Finish()
{
    while (!m_nest.empty())
        End();
    std::string document;
    document.swap(m_text);
    return document;
}

std::string Svg::Number(double value)
{
    std::string text;
    AppendNumber(text, value);
    return text;
}

void Svg::AppendNumber(std::string& to, double value)
{
    if (!std::isfinite(value))
        value = 0; // nothing drawn here produces one; a broken document would be worse
    char buffer[64];
    // Two decimals are a hundredth of a pixel; fixed notation has no exponent and, from
    // std::to_chars, no locale.
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    // A value too long for the buffer, such as 1e70, is written as 0.
    if (error != std::errc())
    {
        to += '0';
        return;
    }
    // The decimal point stops this loop, so whole-number zeros survive: "100.00" becomes "100."
    // and then "100".
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    std::string_view digits(buffer, static_cast<size_t>(end - buffer));
    // Small negatives round to this: -0.004 gives "-0.00", trimmed to "-0".
    if (digits == "-0")
        digits = "0";
    to += digits;
}

void Svg::Escaped(std::string_view text)
{
    for (const char c : text)
    {
        switch (c)
        {
        case '&':
            m_text += "&amp;";
            break;
        case '<':
            m_text += "&lt;";
            break;
        case '>':
            m_text += "&gt;";
            break;
        case '"':
            m_text += "&quot;";
            break;
        // The unsigned cast keeps UTF-8 bytes from 0x80 up, which would compare as negative where
        // char is signed.
        default:
            // XML 1.0 has no place for the other control characters, escaped or not.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n')
                m_text += c;
        }
    }
}

} // namespace Korvel::Tools
