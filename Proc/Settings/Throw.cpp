#include <Proc/Settings/Throw.h>

namespace Korvel::Proc::Detail
{

namespace
{
// Initial-exec: one load relative to the thread pointer instead of a call to find the library's
// thread-local block on every Deserialize. It takes one pointer of the static thread-local
// space that the C library keeps spare for libraries loaded later.
__attribute__((tls_model("initial-exec"))) thread_local const char* t_optionsFunction = nullptr;
} // namespace

OptionsScope::OptionsScope(const char* function) noexcept : m_outer(t_optionsFunction)
{
    t_optionsFunction = function;
}

OptionsScope::~OptionsScope()
{
    t_optionsFunction = m_outer;
}

const char* OptionsScope::Function() noexcept
{
    return t_optionsFunction;
}

boost::source_location RowLocation(const boost::source_location& row)
{
    const char* function = t_optionsFunction;
    if (function == nullptr)
        return row;
    return boost::source_location(row.file_name(), row.line(), function, row.column());
}

} // namespace Korvel::Proc::Detail
