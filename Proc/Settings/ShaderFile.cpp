#include <Proc/Settings/ShaderFile.h>

#include <Core/Utils/Printable.h>

#include <glog/logging.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvel::Proc
{
namespace
{

bool IsSmallRegularFile(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_size >= 0 &&
           static_cast<unsigned long long>(status.st_size) <= SHADER_FILE_LIMIT;
}

// The content of the file at `path`, read into `text`; false when it is not a regular file of
// at most SHADER_FILE_LIMIT bytes or cannot be read.
bool ReadShaderFile(const std::string& path, std::string& text)
{
    if (path.find('\0') != std::string::npos)
        return false; // the system would open a shorter path
    // Looked at before opening, so that no device or FIFO is ever opened; checked again on the
    // open file, in case the path changed in between.
    struct stat status;
    if (::stat(path.c_str(), &status) != 0 || !IsSmallRegularFile(status))
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &status) != 0 || !IsSmallRegularFile(status))
        return false;
    // The file may grow while it is read: never more than the limit.
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t size = 0;
    while (true)
    {
        if (size == content.size())
        {
            if (content.size() >= SHADER_FILE_LIMIT + 1)
                return false;
            content.resize(std::min(content.size() * 2 + 4096, SHADER_FILE_LIMIT + 1));
        }
        const ssize_t count = ::read(fd, &content[size], content.size() - size);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            break;
        size += static_cast<std::size_t>(count);
    }
    if (size > SHADER_FILE_LIMIT)
        return false;
    content.resize(size);
    text.swap(content);
    return true;
}

} // namespace

void LoadShaderFile(const std::string& path, std::string& shader)
{
    if (!ReadShaderFile(path, shader))
        LOG(WARNING) << "Can't load shader from " << Core::Utils::Printable(path);
}

} // namespace Korvel::Proc
