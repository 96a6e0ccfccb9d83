// Escaping what the data kit prints, and standard streams that do it to
// everything written to them.
#include "datakit/terminal.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace datakit
{

namespace
{

// The length of the UTF-8 sequence of a printable character at s[0], or 0
// when the bytes there are no such sequence (C1 controls count as none).
size_t Utf8Printable(std::string_view s)
{
    const unsigned char b = static_cast<unsigned char>(s[0]);
    size_t len;
    unsigned cp;
    if (b >= 0xC2 && b <= 0xDF)
        len = 2, cp = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF)
        len = 3, cp = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4)
        len = 4, cp = b & 0x07;
    else
        return 0;
    if (s.size() < len)
        return 0;
    for (size_t i = 1; i < len; i++)
    {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    const unsigned least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) ||
        (cp >= 0x80 && cp <= 0x9F))
        return 0;
    return len;
}

// The bytes of a stream that may be the start of a UTF-8 sequence cut off
// by the end of one write are held for the next. The filters are plain
// statics: the streams are flushed at exit after every destructor has run.
struct Filter
{
    int fd;
    char held[4];
    size_t nheld;
};
Filter filters[2];

bool WriteAll(int fd, const std::string& s)
{
    size_t done = 0;
    while (done < s.size())
    {
        ssize_t n = write(fd, s.data() + done, s.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

ssize_t FilterWrite(void* cookie, const char* buf, size_t size)
{
    Filter* f = static_cast<Filter*>(cookie);
    std::string text(f->held, f->nheld);
    text.append(buf, size);
    // Keep an unfinished sequence at the end for the next write.
    size_t keep = 0;
    for (size_t back = 1; back <= 3 && back <= text.size(); back++)
    {
        const unsigned char b = static_cast<unsigned char>(text[text.size() - back]);
        if ((b & 0xC0) == 0x80)
            continue;
        const size_t need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        if (need > back)
            keep = back;
        break;
    }
    text.copy(f->held, keep, text.size() - keep);
    f->nheld = keep;
    text.resize(text.size() - keep);
    return WriteAll(f->fd, Printable(text)) ? static_cast<ssize_t>(size) : -1;
}

int FilterClose(void* cookie)
{
    Filter* f = static_cast<Filter*>(cookie);
    const bool ok = WriteAll(f->fd, Printable(std::string_view(f->held, f->nheld)));
    f->nheld = 0;
    return ok ? 0 : -1;
}

FILE* FilterStream(Filter* filter, int fd, int buffering)
{
    *filter = Filter{fd, {}, 0};
    cookie_io_functions_t io{};
    io.write = FilterWrite;
    io.close = FilterClose;
    FILE* stream = fopencookie(filter, "w", io);
    if (stream)
        setvbuf(stream, nullptr, buffering, BUFSIZ);
    return stream;
}

} // namespace

std::string Printable(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
    {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b == '\n' || b == '\t' || (b >= 0x20 && b < 0x7F))
        {
            out += static_cast<char>(b);
            i++;
            continue;
        }
        if (size_t len = b >= 0x80 ? Utf8Printable(text.substr(i)) : 0)
        {
            out.append(text.substr(i, len));
            i += len;
            continue;
        }
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", b);
        out += hex;
        i++;
    }
    return out;
}

void MakeOutputPrintable()
{
    std::fflush(stdout);
    std::fflush(stderr);
    // Both line by line, so that their lines keep the order they are
    // written in.
    if (FILE* out = FilterStream(&filters[0], STDOUT_FILENO, _IOLBF))
        stdout = out;
    if (FILE* err = FilterStream(&filters[1], STDERR_FILENO, _IOLBF))
        stderr = err;
}

} // namespace datakit
