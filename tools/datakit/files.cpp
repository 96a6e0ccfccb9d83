// Writing a file whole or not at all: a temporary file beside the target,
// checked writes and close, and a rename into place.
#include "datakit/files.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace datakit
{

namespace
{

// Temporary names differ by process and by call, so two writers never share
// one, and O_EXCL makes sure a name planted in the folder is never opened.
std::atomic<unsigned> temporaries{0};

int OpenTemporary(const fs::path& path, std::string* temp)
{
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string stem = "." + path.filename().string() + "." + std::to_string(getpid());
    for (int attempt = 0; attempt < 100; attempt++)
    {
        *temp = (folder / (stem + "." + std::to_string(temporaries++) + ".tmp")).string();
        int fd = open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool Fail(const fs::path& path, int err, std::string* error)
{
    if (error)
        *error = "cannot write " + path.string() + ": " + std::strerror(err);
    return false;
}

} // namespace

bool WriteFileAtomic(const fs::path& path, const void* data, size_t size, std::string* error)
{
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
    {
        if (error)
            *error = path.string() + " is a symbolic link; the data kit does not write through one";
        return false;
    }
    std::string temp;
    int fd = OpenTemporary(path, &temp);
    if (fd < 0)
        return Fail(path, errno, error);

    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    int err = 0;
    while (done < size)
    {
        ssize_t n = write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            err = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // A full disk may only show when the file is closed.
    if (close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && rename(temp.c_str(), path.c_str()) != 0)
        err = errno;
    if (err != 0)
    {
        unlink(temp.c_str());
        return Fail(path, err, error);
    }
    return true;
}

} // namespace datakit
