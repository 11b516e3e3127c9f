#include <Exception/Exception.h>

namespace Korvel
{

// Out of line so that the type information has one home, in this library.
Exception::~Exception() = default;

} // namespace Korvel
