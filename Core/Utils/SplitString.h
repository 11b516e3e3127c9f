#pragma once

#include <sstream>
#include <string>

namespace Korvel::Core::Utils
{

// Appends to `out` the pieces of `text` between occurrences of `separator`, read the way
// std::getline reads them: an empty text adds nothing, two separators in a row add an empty
// piece, a trailing separator adds no empty last piece. `out` is not cleared.
template <class Container> void SplitString(Container& out, const std::string& text, char separator)
{
    std::istringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, separator))
        out.push_back(piece);
}

} // namespace Korvel::Core::Utils
