#pragma once

#include <Proc/Settings/Export.h>

#include <boost/exception/exception.hpp>
#include <boost/exception/info.hpp>

#include <exception>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Korvel
{

// Common base of the pipeline's exceptions. Carries no data of its own: the description and the
// call stack travel as error-info records.
class KORVEL_SETTINGS_EXPORT Exception : public virtual std::exception,
                                         public virtual boost::exception
{
public:
    Exception() = default;
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    ~Exception() override;
};

struct TagDescription;
struct TagCallStack;
using ErrorDescription = boost::error_info<TagDescription, std::string>;
using ErrorCallStack = boost::error_info<TagCallStack, std::string>;

// A printable call stack of the calling thread, one frame a line, innermost first.
KORVEL_SETTINGS_EXPORT std::string GetCallStack();

// Attaches the call stack to a pipeline exception and returns the same object.
template <class E> std::enable_if_t<std::is_base_of_v<Exception, E>, const E&> AddStack(const E& e)
{
    e << ErrorCallStack(GetCallStack());
    return e;
}

// Returns a new standard error whose message is the old one, a line feed and the call stack.
template <class E>
std::enable_if_t<!std::is_base_of_v<Exception, E> && (std::is_base_of_v<std::logic_error, E> ||
                                                      std::is_base_of_v<std::runtime_error, E>),
                 E>
AddStack(const E& e)
{
    return E(std::string(e.what()) + "\n" + GetCallStack());
}

} // namespace Korvel
