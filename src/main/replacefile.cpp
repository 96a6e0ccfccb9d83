// Safe replacement of a file: write beside it, flush, rename over it.
#include "main/replacefile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{

// 0 when every byte was written, else the error number.
int WriteAll(int fd, const uint8_t* data, size_t length)
{
    while (length > 0)
    {
        ssize_t n = write(fd, data, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        data += n;
        length -= static_cast<size_t>(n);
    }
    return 0;
}

} // namespace

int ReplaceFile(const char* filename, const uint8_t* data, size_t length)
{
    char temp[FILENAME_MAX];
    if (std::snprintf(temp, sizeof temp, "%s.tmp", filename) >= static_cast<int>(sizeof temp))
        return ENAMETOOLONG;
    int fd = open(temp, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return errno;
    int error = WriteAll(fd, data, length);
    if (!error && fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && !error)
        error = errno;
    if (!error && std::rename(temp, filename) != 0)
        error = errno;
    if (error)
        unlink(temp);
    return error;
}
