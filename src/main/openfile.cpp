// Opening files for reading, regular files only; see openfile.h.
#include "main/openfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FILE* OpenRegularFile(const char* name, bool* notafile)
{
    if (notafile)
        *notafile = false;
    // Looked at before it is opened: opening a pipe would wait for a writer,
    // and opening some devices does something by itself.
    struct stat st;
    if (stat(name, &st) != 0)
        return nullptr;
    if (!S_ISREG(st.st_mode))
    {
        if (notafile)
            *notafile = true;
        return nullptr;
    }
    // Opened without waiting, then looked at again, in case something else
    // took its place in between.
    int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        if (notafile)
            *notafile = true;
        close(fd);
        return nullptr;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags != -1)
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE* f = fdopen(fd, "rb");
    if (!f)
        close(fd);
    return f;
}

bool IsNotAFile(const char* name)
{
    struct stat st;
    return stat(name, &st) == 0 && !S_ISREG(st.st_mode);
}
