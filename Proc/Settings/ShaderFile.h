#pragma once

// Reading shader source files named by callers and option strings, for the shader templates.

#include <cstddef>
#include <string>

namespace Korvel::Proc
{

// The largest shader file read, 16 MiB: far above any real shader, small enough to hold.
constexpr std::size_t SHADER_FILE_LIMIT = std::size_t(16) << 20;

// Replaces `shader` by the whole content of the regular file at `path`, byte for byte (an empty
// file gives an empty text). Anything else (no such file, no permission, a folder, a FIFO, a
// device, a file above SHADER_FILE_LIMIT, a path holding a NUL character) logs the warning
// "Can't load shader from " followed by the path, its control bytes and malformed UTF-8 written
// as \xHH (Core::Utils::Printable), and leaves `shader` unchanged. Never blocks on a FIFO and
// never reads more than the limit.
void LoadShaderFile(const std::string& path, std::string& shader);

} // namespace Korvel::Proc
