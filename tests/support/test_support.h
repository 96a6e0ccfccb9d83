// Shared helpers for the tests: catching Quit, scratch folders, and running
// the game's own binary the way a player would.
#pragma once

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <vector>

#include <gtest/gtest.h>

// Thrown by the test Quit hook in place of ending the process.
struct QuitCalled
{
    std::string message;
};

// Runs stmt and expects it to end through Quit with a message containing
// `part`.
#define EXPECT_QUIT(stmt, part)                                                                    \
    do                                                                                             \
    {                                                                                              \
        bool quitCalled_ = false;                                                                  \
        try                                                                                        \
        {                                                                                          \
            stmt;                                                                                  \
        }                                                                                          \
        catch (const QuitCalled& q_)                                                               \
        {                                                                                          \
            quitCalled_ = true;                                                                    \
            EXPECT_NE(q_.message.find(part), std::string::npos)                                    \
                << "Quit message was: " << q_.message;                                             \
        }                                                                                          \
        EXPECT_TRUE(quitCalled_) << #stmt " did not call Quit";                                    \
    } while (0)

// A fresh folder under the system's temporary directory, removed with all
// its contents when the object goes.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Lowers the largest file this process (and a program it starts) may write,
// and ignores the signal that would otherwise end it, for one test: a write
// past the limit fails as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = saved_;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedSignal_)(int) = SIG_DFL;
};

std::string ReadFileText(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes);
bool FileExists(const std::string& path);

// The result of starting a program the way a player would.
struct RunResult
{
    int exitCode = -1;
    std::string terminal;    // what it wrote to the standard error it was started with
    std::string terminalOut; // and to the standard output it was started with
    std::string stdoutTxt; // stdout.txt beside the executable after the run ("" when absent)
    bool stdoutTxtExists = false;
    bool stderrTxtExists = false;
};

// Runs the game binary, linked into its own scratch folder so that its
// stdout.txt and stderr.txt belong to this run, with `workdir` as the working
// directory and no standard input.
RunResult RunGame(const std::vector<std::string>& args, const std::string& workdir);

// Runs any program with arguments and captures its standard output and
// exit code.
struct ToolResult
{
    int exitCode = -1;
    std::string output; // standard output and standard error together
};
ToolResult RunTool(const std::string& program, const std::vector<std::string>& args,
                   const std::string& workdir = "");

// The value of an option "--name=value" the test binary was started with
// beside GoogleTest's own (CTest names the shared default data set so);
// empty when it was not given.
std::string TestOption(const std::string& name);
