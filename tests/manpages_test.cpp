// The installed manual pages against the programs' own --help texts: every
// option of the game and the level viewer, and every command of the data
// kit, has its entry in the page, in the same order, with the same
// arguments, and its entry begins with the help's own words. A change to a
// help text that the page does not follow fails here.
#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace
{

const std::string kManDir = std::string(BRENMOOR_SOURCE_DIR) + "/packaging/man/";

struct Entry
{
    std::string tag;  // an option with its arguments, or a command's synopsis
    std::string body; // its description, white space collapsed
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

std::string Collapse(const std::string& s)
{
    std::string out;
    bool space = false;
    for (char c : s)
    {
        if (c == ' ' || c == '\t' || c == '\n')
            space = !out.empty();
        else
        {
            if (space)
                out += ' ';
            out += c;
            space = false;
        }
    }
    return out;
}

bool StartsWith(const std::string& s, const std::string& prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

// --- Manual pages ----------------------------------------------------------

// The text of a roff line without font changes and with the escapes these
// pages use turned into the characters they print.
std::string Unescape(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); i++)
    {
        if (s[i] != '\\' || i + 1 == s.size())
        {
            out += s[i];
            continue;
        }
        char c = s[++i];
        if (c == 'f')
            i += i + 1 < s.size() && s[i + 1] == '(' ? 3 : 1; // \fB, \f(CW
        else if (c == '-')
            out += '-';
        else if (c == 'e')
            out += '\\';
        else if (c == '(' && i + 2 < s.size())
        {
            std::string name = s.substr(i + 1, 2);
            i += 2;
            out += name == "dq" ? "\"" : name == "aq" ? "'" : "\\(" + name;
        }
        else if (c != '&' && c != '%' && c != '|')
            out += c;
    }
    return out;
}

// The arguments of a macro line such as `.BR brenmoor (6)`, quotes honoured.
std::vector<std::string> MacroArgs(const std::string& rest)
{
    std::vector<std::string> args;
    size_t i = 0;
    while (i < rest.size())
    {
        while (i < rest.size() && rest[i] == ' ')
            i++;
        if (i == rest.size())
            break;
        std::string a;
        if (rest[i] == '"')
        {
            for (i++; i < rest.size() && rest[i] != '"'; i++)
                a += rest[i];
            i++;
        }
        else
            for (; i < rest.size() && rest[i] != ' '; i++)
                a += rest[i];
        args.push_back(a);
    }
    return args;
}

// A text line or a font macro line as printed text; request lines give "".
std::string TextOf(const std::string& line)
{
    if (line.empty() || (line[0] != '.' && line[0] != '\''))
        return Unescape(line);
    size_t sp = line.find(' ');
    std::string name = line.substr(1, sp == std::string::npos ? std::string::npos : sp - 1);
    std::string rest = sp == std::string::npos ? "" : line.substr(sp + 1);
    std::vector<std::string> args = MacroArgs(rest);
    std::string out;
    if (name == "B" || name == "I")
    {
        for (const std::string& a : args)
            out += (out.empty() ? "" : " ") + a;
    }
    else if (name == "BR" || name == "RB" || name == "IR" || name == "RI" || name == "BI" ||
             name == "IB")
    {
        for (const std::string& a : args)
            out += a; // alternating fonts, no space between
    }
    return Unescape(out);
}

// The tagged paragraphs (.TP) of one section of a manual page.
std::vector<Entry> ManEntries(const std::string& page, const std::string& section)
{
    std::vector<Entry> entries;
    std::string current;
    bool inEntry = false, wantTag = false;
    for (const std::string& line : Lines(page))
    {
        if (StartsWith(line, ".\\\""))
            continue;
        auto request = [&](const char* r)
        {
            std::string req = std::string(".") + r;
            return line == req || StartsWith(line, req + " ");
        };
        if (request("SH"))
        {
            std::vector<std::string> a = MacroArgs(line.substr(3));
            std::string title;
            for (const std::string& w : a)
                title += (title.empty() ? "" : " ") + w;
            current = title;
            inEntry = false;
            continue;
        }
        if (current != section)
            continue;
        if (request("TP"))
        {
            entries.push_back({});
            inEntry = wantTag = true;
            continue;
        }
        if (request("SS") || request("PP") || request("P") || request("LP"))
        {
            inEntry = false;
            continue;
        }
        if (!inEntry)
            continue;
        std::string text = TextOf(line);
        if (wantTag)
        {
            entries.back().tag = Collapse(text);
            wantTag = false;
        }
        else
            entries.back().body = Collapse(entries.back().body + " " + text);
    }
    return entries;
}

// --- Help texts ------------------------------------------------------------

// The option lines of a help text: lines that begin with white space and
// "--", each followed by the lines of its description. The description
// starts after the first run of two or more blanks, or, where the option
// and its arguments fill the column, at the column the continuation lines
// start at.
std::vector<Entry> HelpOptions(const std::string& help)
{
    std::vector<std::string> lines = Lines(help);
    size_t column = 0;
    for (const std::string& l : lines)
    {
        size_t first = l.find_first_not_of(" \t");
        if (first != std::string::npos && first > 4 && l[first] != '-')
        {
            column = first;
            break;
        }
    }
    std::vector<Entry> entries;
    for (const std::string& l : lines)
    {
        size_t first = l.find_first_not_of(" \t");
        if (first == std::string::npos || first == 0)
            continue;
        if (StartsWith(l.substr(first), "--"))
        {
            size_t gap = l.find_first_of(" \t", first);
            while (gap != std::string::npos && l.find_first_not_of(" \t", gap) == gap + 1)
                gap = l.find_first_of(" \t", gap + 1);
            size_t split = gap != std::string::npos ? gap : l.size();
            if (gap == std::string::npos && column > first && column < l.size())
                split = column;
            entries.push_back({Collapse(l.substr(first, split - first)),
                               Collapse(split < l.size() ? l.substr(split) : "")});
        }
        else if (!entries.empty() && first >= 4)
            entries.back().body = Collapse(entries.back().body + " " + l);
    }
    return entries;
}

void ExpectPageFollowsHelp(const std::vector<Entry>& page, const std::vector<Entry>& help,
                           const std::string& what)
{
    ASSERT_FALSE(help.empty()) << what;
    std::vector<std::string> pageTags, helpTags;
    for (const Entry& e : page)
        pageTags.push_back(e.tag);
    for (const Entry& e : help)
        helpTags.push_back(e.tag);
    ASSERT_EQ(pageTags, helpTags) << what << ": the manual page's entries differ from --help";
    for (size_t i = 0; i < help.size(); i++)
        EXPECT_TRUE(StartsWith(page[i].body, help[i].body))
            << what << ", " << help[i].tag << ":\n  --help says: " << help[i].body
            << "\n  the page says: " << page[i].body;
}

} // namespace

TEST(ManualPages, TheGamesPageHasEveryOptionOfItsHelpInOrderWithItsWords)
{
    TempDir work;
    RunResult r = RunGame({"--help"}, work.path());
    ASSERT_TRUE(r.stdoutTxtExists);
    std::string page = ReadFileText(kManDir + "brenmoor.6");
    ASSERT_FALSE(page.empty());
    ExpectPageFollowsHelp(ManEntries(page, "OPTIONS"), HelpOptions(r.stdoutTxt), "brenmoor.6");

    // The version in the page's header is the one the game names.
    std::string first = Lines(r.stdoutTxt).at(0); // "Brenmoor v1.6 r232"
    size_t v = first.find(" v");
    ASSERT_NE(v, std::string::npos) << first;
    std::string version = first.substr(v + 2, first.find(' ', v + 2) - v - 2);
    EXPECT_NE(page.find("\"Brenmoor " + version + "\""), std::string::npos) << version;
}

// The tools' pages, when the tools are built.
#ifdef BRENMOOR_VIEWER
TEST(ManualPages, TheViewersPageHasEveryOptionOfItsHelpInOrderWithItsWords)
{
    ToolResult r = RunTool(BRENMOOR_VIEWER, {"--help"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ExpectPageFollowsHelp(ManEntries(ReadFileText(kManDir + "brenmoor-view.1"), "OPTIONS"),
                          HelpOptions(r.output), "brenmoor-view.1");
}

#endif

#ifdef BRENMOOR_DATAKIT
TEST(ManualPages, TheDataKitsPageHasEveryCommandWithItsOwnHelpInOrder)
{
    ToolResult top = RunTool(BRENMOOR_DATAKIT, {"--help"});
    ASSERT_EQ(top.exitCode, 0) << top.output;
    std::vector<Entry> help;
    bool commands = false;
    for (const std::string& l : Lines(top.output))
    {
        if (l == "Commands:")
            commands = true;
        else if (commands && StartsWith(l, "  "))
        {
            std::string name = Collapse(l).substr(0, Collapse(l).find(' '));
            ToolResult usage = RunTool(BRENMOOR_DATAKIT, {name, "--help"});
            ASSERT_EQ(usage.exitCode, 0) << name;
            std::vector<std::string> u = Lines(usage.output);
            const std::string head = "Usage: brenmoor-datakit ";
            ASSERT_TRUE(!u.empty() && StartsWith(u[0], head)) << usage.output;
            std::string body;
            for (size_t i = 1; i < u.size(); i++)
                body += u[i] + "\n";
            help.push_back({Collapse(u[0].substr(head.size())), Collapse(body)});
        }
    }
    ExpectPageFollowsHelp(ManEntries(ReadFileText(kManDir + "brenmoor-datakit.1"), "COMMANDS"),
                          help, "brenmoor-datakit.1");
}

#endif

TEST(ManualPages, TheComparisonReadsBothLayoutsAndSeesAChangedWord)
{
    const std::string page = ".TH X 1\n.SH OPTIONS\n.TP\n\\fB\\-\\-one\\fR \\fI<n>\\fR\n"
                             "Does one thing\n(well).\nMore words.\n.TP\n.B \\-\\-two\nTwo\n";
    std::vector<Entry> entries = ManEntries(page, "OPTIONS");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].tag, "--one <n>");
    EXPECT_EQ(entries[0].body, "Does one thing (well). More words.");
    EXPECT_EQ(entries[1].tag, "--two");

    std::vector<Entry> help = HelpOptions("Options:\n --one <n>   Does one thing\n"
                                          "             (well)\n --two       Two\n");
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(help[0].tag, "--one <n>");
    EXPECT_EQ(help[0].body, "Does one thing (well)");
    EXPECT_TRUE(StartsWith(entries[0].body, help[0].body));

    // The game's own layouts: an option that fills its column, and tabs.
    std::vector<Entry> game = HelpOptions(" --res <width> <height> Sets it\n"
                                          "                        (must be)\n"
                                          " --nosound\t\t         Turns off sound\n");
    ASSERT_EQ(game.size(), 2u);
    EXPECT_EQ(game[0].tag, "--res <width> <height>");
    EXPECT_EQ(game[0].body, "Sets it (must be)");
    EXPECT_EQ(game[1].tag, "--nosound");
    EXPECT_EQ(game[1].body, "Turns off sound");

    std::vector<Entry> changed = HelpOptions(" --one <n>   Does two things\n --two  Two\n");
    EXPECT_FALSE(StartsWith(entries[0].body, changed[0].body));
}

TEST(ManualPages, FormatWithoutAWarning)
{
    if (RunTool("sh", {"-c", "command -v groff >/dev/null"}).exitCode != 0)
        GTEST_SKIP() << "groff is not installed (scripts/install-deps.sh installs it)";
    for (const char* page : {"brenmoor.6", "brenmoor-datakit.1", "brenmoor-view.1"})
    {
        ToolResult r = RunTool("groff", {"-man", "-Tutf8", "-ww", "-z", kManDir + page});
        EXPECT_EQ(r.exitCode, 0) << page << "\n" << r.output;
        EXPECT_EQ(r.output, "") << page;
    }
}
