// Committed expectations: reading, comparing field by field, rewriting.
#include "support/expectation.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace
{

constexpr const char* UPDATE_VARIABLE = "BRENMOOR_UPDATE_EXPECTATIONS";
constexpr int MAX_REPORTED = 40; // differences listed before the rest are only counted

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Records
{
    std::vector<std::string> order;
    std::map<std::string, Fields> byName;
};

// Lines starting with '#' and empty lines are comments.
Records Parse(const std::string& text)
{
    Records r;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string name, word;
        words >> name;
        Fields fields;
        while (words >> word)
        {
            size_t eq = word.find('=');
            if (eq == std::string::npos)
                fields.push_back({word, ""});
            else
                fields.push_back({word.substr(0, eq), word.substr(eq + 1)});
        }
        if (!r.byName.count(name))
            r.order.push_back(name);
        r.byName[name] = fields;
    }
    return r;
}

std::string Join(const Fields& fields)
{
    std::string s;
    for (const auto& [field, value] : fields)
        s += (s.empty() ? "" : " ") + field + "=" + value;
    return s;
}

const std::string* Find(const Fields& fields, const std::string& field)
{
    for (const auto& f : fields)
        if (f.first == field)
            return &f.second;
    return nullptr;
}

// Every difference, one line each: a record gone or new, a field changed.
std::vector<std::string> Differences(const Records& expected, const Records& actual)
{
    std::vector<std::string> out;
    for (const std::string& name : expected.order)
    {
        auto it = actual.byName.find(name);
        const Fields& want = expected.byName.at(name);
        if (it == actual.byName.end())
        {
            out.push_back(name + ": gone (expected " + Join(want) + ")");
            continue;
        }
        const Fields& got = it->second;
        for (const auto& [field, value] : want)
        {
            const std::string* now = Find(got, field);
            if (!now)
                out.push_back(name + " " + field + ": expected " + value + ", missing");
            else if (*now != value)
                out.push_back(name + " " + field + ": expected " + value + ", got " + *now);
        }
        for (const auto& [field, value] : got)
            if (!Find(want, field))
                out.push_back(name + " " + field + ": new, " + value);
    }
    for (const std::string& name : actual.order)
        if (!expected.byName.count(name))
            out.push_back(name + ": new (" + Join(actual.byName.at(name)) + ")");
    return out;
}

std::string ExpectedPath(const std::string& name)
{
    return std::string(BRENMOOR_SOURCE_DIR) + "/tests/expected/" + name + ".txt";
}

std::string HowToUpdate()
{
    return std::string("If the game's rules changed on purpose, rewrite the expectations with ") +
           UPDATE_VARIABLE + "=1 (for example `" + UPDATE_VARIABLE +
           "=1 ctest --test-dir build -R Replay`), check `git diff tests/expected` and commit "
           "the files with the change.";
}

} // namespace

void ExpectAsCommitted(const std::string& name, const std::string& actual)
{
    const std::string path = ExpectedPath(name);
    const char* update = std::getenv(UPDATE_VARIABLE);
    if (update && std::string(update) == "1")
    {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "# The end state of the replay \"" << name
            << "\", as the game leaves it. Rewritten by\n# running the tests with "
            << UPDATE_VARIABLE << "=1 (see HACKING.md).\n"
            << actual;
        out.close();
        ASSERT_TRUE(out) << "cannot write " << path;
        std::printf("[ rewrote  ] %s\n", path.c_str());
        return;
    }

    ASSERT_TRUE(FileExists(path)) << "no committed expectation " << path << ". " << HowToUpdate();
    std::vector<std::string> diff = Differences(Parse(ReadFileText(path)), Parse(actual));
    if (diff.empty())
        return;
    std::string report;
    for (size_t i = 0; i < diff.size() && i < MAX_REPORTED; i++)
        report += "  " + diff[i] + "\n";
    if (diff.size() > MAX_REPORTED)
        report += "  ... and " + std::to_string(diff.size() - MAX_REPORTED) + " more\n";
    ADD_FAILURE() << "the end state of \"" << name << "\" differs from " << path << " in "
                  << diff.size() << " place(s):\n"
                  << report << HowToUpdate();
}
