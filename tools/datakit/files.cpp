// Writing a file whole or not at all: a temporary file beside the target,
// checked writes and close, and a rename into place.
#include "datakit/files.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <cstdlib>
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

StagingFolder::~StagingFolder()
{
    std::error_code ec;
    if (!staging_.empty())
        fs::remove_all(staging_, ec);
    if (madeFolder_)
        fs::remove(folder_, ec); // only when it is empty again
}

bool StagingFolder::Make(const fs::path& folder, bool refuseLink, std::string* error)
{
    folder_ = folder;
    struct stat st;
    if (lstat(folder.c_str(), &st) == 0)
    {
        if (S_ISLNK(st.st_mode) && refuseLink)
        {
            *error = folder.string() + " is a symbolic link; the data kit writes only into real "
                                       "folders";
            return false;
        }
    }
    else if (errno == ENOENT)
    {
        // Its parents too; only the folder itself is taken away again.
        std::error_code ec;
        if (folder.has_parent_path() && !fs::is_directory(folder.parent_path(), ec))
            fs::create_directories(folder.parent_path(), ec);
        if (mkdir(folder.c_str(), 0777) != 0)
        {
            *error = "cannot make the folder " + folder.string() + ": " + std::strerror(errno);
            return false;
        }
        madeFolder_ = true;
    }
    else
    {
        *error = "cannot use the folder " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    {
        *error = folder.string() + " is not a folder";
        return false;
    }
    std::string tmpl = (folder / ".datakit-XXXXXX").string();
    if (!mkdtemp(tmpl.data()))
    {
        *error = "cannot write into the folder " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    staging_ = tmpl;
    return true;
}

bool StagingFolder::Commit(const std::vector<std::string>& names, std::string* error)
{
    for (const std::string& name : names)
    {
        struct stat st;
        const fs::path target = folder_ / name;
        if (lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        {
            *error = target.string() + " is a symbolic link; the data kit does not write through "
                                       "one, nor replace one";
            return false;
        }
    }
    // Each entry moves in two renames: what stood under its name goes into
    // the staging folder (and away with it), then the new entry takes the
    // name. A folder can only be renamed onto a name that is free.
    struct Moved
    {
        fs::path target, staged, old;
        bool hadOld;
    };
    std::vector<Moved> done;
    auto undo = [&]()
    {
        for (auto it = done.rbegin(); it != done.rend(); ++it)
        {
            if (rename(it->target.c_str(), it->staged.c_str()) == 0 && it->hadOld)
                rename(it->old.c_str(), it->target.c_str());
        }
    };
    for (const std::string& name : names)
    {
        Moved m{folder_ / name, staging_ / name, staging_ / (".old-" + name), false};
        struct stat st;
        if (lstat(m.target.c_str(), &st) == 0)
        {
            if (rename(m.target.c_str(), m.old.c_str()) != 0)
            {
                *error = "cannot replace " + m.target.string() + ": " + std::strerror(errno);
                undo();
                return false;
            }
            m.hadOld = true;
        }
        if (rename(m.staged.c_str(), m.target.c_str()) != 0)
        {
            *error = "cannot move " + m.target.string() + " into place: " + std::strerror(errno);
            if (m.hadOld)
                rename(m.old.c_str(), m.target.c_str());
            undo();
            return false;
        }
        done.push_back(m);
    }
    madeFolder_ = false; // it holds the set now
    return true;
}

} // namespace datakit
