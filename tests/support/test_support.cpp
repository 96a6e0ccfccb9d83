// Test main and helpers. Every test runs headless: SDL's dummy drivers, and
// Quit turned into an exception the test can catch. Every test starts from
// the state the program was loaded in, whatever ran before it in the
// process: the modules reset, the working folder and the SDL environment as
// the process began.
#include "support/test_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "main/quit.h"
#include "main/resetall.h"

namespace fs = std::filesystem;

namespace
{

// Throwing unwinds to the test, so control does not return to the code that called Quit.
void ThrowingQuit(const char* message)
{
    throw QuitCalled{message};
}

// Single quotes keep the shell from reading anything inside them. A quote in the text closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'. An empty argument
// stays an argument, as ''.
std::string ShellQuote(const std::string& s)
{
    std::string out = "'";
    for (char c : s)
    {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

// The environment variables tests change (the audio tests choose a driver
// and its file, the window test a display), as the process began.
struct StartEnvironment
{
    std::string cwd;
    std::vector<std::pair<std::string, std::optional<std::string>>> vars;

    void Take()
    {
        cwd = fs::current_path().string();
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE",
                                 "SDL_DISKAUDIODELAY", "DISPLAY"})
        {
            const char* v = std::getenv(name);
            vars.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
    }

    void Restore() const
    {
        std::error_code ec;
        fs::current_path(cwd, ec);
        for (const auto& [name, value] : vars)
        {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
} startEnvironment;

// The options of the command line that GoogleTest left.
std::vector<std::string> testOptions;

// Puts the process back as it began before every test, and once more at
// the end so that nothing a test started outlives the run.
class StartFromLoadState : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { Reset(); }
    void OnTestProgramEnd(const ::testing::UnitTest&) override { Reset(); }

    static void Reset()
    {
        ResetAllModules();
        startEnvironment.Restore();
    }
};

// Decodes a wait status. Death by signal counts as 128 plus its number, as shells report it, so
// signal 11 gives 139.
int ExitCodeOf(int status)
{
    if (status == -1)
        return -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

} // namespace

TempDir::TempDir()
{
    std::string tmpl = (fs::temp_directory_path() / "brenmoor-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable copy ending in a zero
    // byte.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back(0);
    if (!mkdtemp(buf.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = buf.data();
}

TempDir::~TempDir()
{
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string ReadFileText(const std::string& path)
{
    // A file that can't be opened gives an empty string, so callers that must tell the two apart
    // use FileExists.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

bool FileExists(const std::string& path)
{
    return fs::exists(path);
}

RunResult RunGame(const std::vector<std::string>& args, const std::string& workdir)
{
    TempDir bin;
    std::string exe = bin.file("brenmoor");
    std::error_code ec;
    fs::create_hard_link(BRENMOOR_BINARY, exe, ec);
    if (ec)
        fs::copy_file(BRENMOOR_BINARY, exe);

    std::string cmd = "cd " + ShellQuote(workdir) +
                      " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + ShellQuote(exe);
    for (const auto& a : args)
        cmd += " " + ShellQuote(a);
    std::string terminal = bin.file("terminal.txt");
    std::string terminalOut = bin.file("terminal-out.txt");
    cmd += " </dev/null 2>" + ShellQuote(terminal) + " >" + ShellQuote(terminalOut);

    RunResult r;
    r.exitCode = ExitCodeOf(std::system(cmd.c_str()));
    r.terminal = ReadFileText(terminal);
    r.terminalOut = ReadFileText(terminalOut);
    r.stdoutTxtExists = FileExists(bin.file("stdout.txt"));
    r.stderrTxtExists = FileExists(bin.file("stderr.txt"));
    if (r.stdoutTxtExists)
        r.stdoutTxt = ReadFileText(bin.file("stdout.txt"));
    return r;
}

ToolResult RunTool(const std::string& program, const std::vector<std::string>& args,
                   const std::string& workdir)
{
    std::string cmd;
    if (!workdir.empty())
        cmd = "cd " + ShellQuote(workdir) + " && ";
    cmd += ShellQuote(program);
    for (const auto& a : args)
        cmd += " " + ShellQuote(a);
    cmd += " </dev/null 2>&1";

    ToolResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return r;
    char buf[4096];
    size_t n;
    // Reading to the end before pclose lets the program finish writing, however much it prints.
    while ((n = std::fread(buf, 1, sizeof(buf), p)) > 0)
        r.output.append(buf, n);
    r.exitCode = ExitCodeOf(pclose(p));
    return r;
}

std::string TestOption(const std::string& name)
{
    const std::string prefix = "--" + name + "=";
    for (const std::string& option : testOptions)
        if (option.compare(0, prefix.size(), prefix) == 0)
            return option.substr(prefix.size());
    return "";
}

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QuitHook = ThrowingQuit;
    startEnvironment.Take();
    ::testing::InitGoogleTest(&argc, argv);
    testOptions.assign(argv + 1, argv + argc);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StartFromLoadState);
    return RUN_ALL_TESTS();
}
