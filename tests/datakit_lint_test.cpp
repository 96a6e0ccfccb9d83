// Two rules for the data kit's sources, read from the source tree.
//
// The kit's content must come out the same from every compiler. C++
// leaves the order in which a call's arguments (and the two sides of most
// operators) are evaluated to the compiler, so two random draws in one
// expression give different pictures and sounds from g++ and from clang.
// This lint reads the kit's sources and rejects every expression that holds
// two draws whose order the language does not fix; each draw must be its own
// statement (or an item of its own in a declaration or a braced list, which
// are evaluated left to right).
//
// Every file the kit writes goes through its one file writer and its one
// PNG writer, so that none is ever left half-written.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace
{

struct Token
{
    std::string text;
    int line = 0;
    bool ident = false;
};

bool IdentStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IdentChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Splits C++ source into identifiers, numbers and punctuation; comments,
// string and character literals and preprocessor lines are dropped.
std::vector<Token> Tokenize(const std::string& s)
{
    std::vector<Token> out;
    int line = 1;
    bool lineStart = true;
    size_t i = 0;
    auto skipTo = [&](size_t end)
    {
        for (; i < end && i < s.size(); i++)
            if (s[i] == '\n')
                line++;
    };
    while (i < s.size())
    {
        char c = s[i];
        if (c == '\n')
        {
            line++;
            i++;
            lineStart = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c)))
        {
            i++;
            continue;
        }
        if (lineStart && c == '#')
        {
            // A preprocessor line, with its continuations.
            size_t end = i;
            while (end < s.size() && !(s[end] == '\n' && s[end - 1] != '\\'))
                end++;
            skipTo(end);
            continue;
        }
        lineStart = false;
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/')
        {
            skipTo(s.find('\n', i) == std::string::npos ? s.size() : s.find('\n', i));
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '*')
        {
            size_t end = s.find("*/", i + 2);
            skipTo(end == std::string::npos ? s.size() : end + 2);
            continue;
        }
        if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"')
        {
            // A raw string: R"delim( ... )delim".
            size_t open = s.find('(', i + 2);
            std::string delim = ")" + s.substr(i + 2, open - (i + 2)) + "\"";
            size_t end = open == std::string::npos ? s.size() : s.find(delim, open);
            skipTo(end == std::string::npos ? s.size() : end + delim.size());
            out.push_back({"\"\"", line, false});
            continue;
        }
        if (c == '"' || c == '\'')
        {
            size_t j = i + 1;
            while (j < s.size() && s[j] != c && s[j] != '\n')
                j += s[j] == '\\' ? 2 : 1;
            skipTo(j + 1);
            out.push_back({"\"\"", line, false});
            continue;
        }
        if (IdentStart(c))
        {
            size_t j = i;
            while (j < s.size() && IdentChar(s[j]))
                j++;
            out.push_back({s.substr(i, j - i), line, true});
            i = j;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)))
        {
            size_t j = i;
            while (j < s.size() && (IdentChar(s[j]) || s[j] == '.' || s[j] == '\''))
                j++;
            out.push_back({s.substr(i, j - i), line, false});
            i = j;
            continue;
        }
        for (const char* op : {"->", "::", "&&", "||"})
            if (s.compare(i, 2, op) == 0)
            {
                out.push_back({op, line, false});
                i += 2;
                goto next;
            }
        out.push_back({std::string(1, c), line, false});
        i++;
    next:;
    }
    return out;
}

// The kit's random draws: the drawing toolkit's free functions, the noise
// sources' member functions, and (found in the sources) every function that
// takes a generator and every named lambda whose body draws.
const std::set<std::string> kFreeDraws = {"Uniform", "RangeInt", "NextU32"};
const std::set<std::string> kMemberDraws = {"Next", "Unit", "Signed", "Below"};

bool IsDraw(const std::vector<Token>& t, size_t i, const std::set<std::string>& more)
{
    if (!t[i].ident || i + 1 >= t.size() || t[i + 1].text != "(")
        return false;
    bool member = i > 0 && (t[i - 1].text == "." || t[i - 1].text == "->");
    if (member)
        return kMemberDraws.count(t[i].text) > 0;
    return kFreeDraws.count(t[i].text) > 0 || more.count(t[i].text) > 0;
}

size_t Matching(const std::vector<Token>& t, size_t open)
{
    const std::string& o = t[open].text;
    const std::string c = o == "(" ? ")" : o == "[" ? "]" : "}";
    int depth = 0;
    for (size_t i = open; i < t.size(); i++)
    {
        if (t[i].text == o)
            depth++;
        else if (t[i].text == c && --depth == 0)
            return i;
    }
    return t.size();
}

// Functions with a generator parameter, and lambdas that draw, by name.
void CollectDrawFunctions(const std::vector<Token>& t, std::set<std::string>* names)
{
    for (size_t i = 0; i + 1 < t.size(); i++)
    {
        if (t[i].ident && t[i + 1].text == "(" && (i == 0 || t[i - 1].text != "."))
        {
            size_t close = Matching(t, i + 1);
            for (size_t k = i + 2; k + 1 < close; k++)
                if (t[k].text == "Rng" && t[k + 1].text == "&")
                {
                    names->insert(t[i].text);
                    break;
                }
        }
        if (t[i].ident && t[i + 1].text == "=" && i + 2 < t.size() && t[i + 2].text == "[")
        {
            size_t k = i + 2;
            while (k < t.size() && t[k].text != "{")
                k++;
            size_t end = k < t.size() ? Matching(t, k) : t.size();
            for (size_t j = k; j < end; j++)
                if (IsDraw(t, j, *names) && t[j].text != t[i].text)
                {
                    names->insert(t[i].text);
                    break;
                }
        }
    }
}

struct Finding
{
    int line;
    std::string text;
};

enum class Group
{
    Paren,
    Bracket,
    List, // a braced initialiser list: its items are evaluated left to right
    Block,
};

struct Open
{
    Group kind;
    int id;
    int slot = 0; // commas seen so far at this level
};

struct Draw
{
    std::vector<Open> where; // the groups around the draw, outermost first
    int args;                // the group of its own arguments
    int line;
};

// Whether a brace opens a block or a body rather than an initialiser list.
bool OpensBlock(const std::vector<Token>& t, size_t i, const std::vector<Open>& stack,
                size_t pieceStart)
{
    if (i == 0)
        return true;
    const std::string& p = t[i - 1].text;
    if (p == ")" || p == "]" || p == "mutable" || p == "noexcept")
        return true;
    if (t[i - 1].ident)
    {
        // A lambda's trailing return type: ") -> float {".
        size_t k = i - 1;
        while (k > pieceStart && (t[k].ident || t[k].text == "::" || t[k].text == "*" ||
                                  t[k].text == "&" || t[k].text == "<" || t[k].text == ">"))
            k--;
        if (t[k].text == "->")
            return true;
    }
    if (stack.back().kind != Group::Block)
        return false;
    if (p == ";" || p == "{" || p == "}" || p == ":" || p == "\"\"" || p == "else" || p == "do" ||
        p == "try" || p == "const" || p == "override" || p == "namespace")
        return true;
    for (size_t k = pieceStart; k < i; k++)
        if (t[k].text == "struct" || t[k].text == "class" || t[k].text == "union" ||
            t[k].text == "enum" || t[k].text == "namespace")
            return true;
    return false;
}

// Two draws of one piece of code are in a fixed order when the second is
// inside the first one's arguments, or when they stand in different items
// of a declaration, a comma expression or a braced list. Anything else (the
// arguments of one call, the two sides of an operator) is unspecified.
bool Ordered(const Draw& a, const Draw& b, size_t base)
{
    for (const Open& o : b.where)
        if (o.id == a.args)
            return true;
    size_t n = 0;
    while (n < a.where.size() && n < b.where.size() && a.where[n].id == b.where[n].id)
        n++;
    const Open& ga = a.where[n - 1];
    const Open& gb = b.where[n - 1];
    bool listLike = n - 1 < base || ga.kind == Group::List || ga.kind == Group::Block;
    return listLike && ga.slot != gb.slot;
}

std::vector<Finding> FindUnorderedDraws(const std::string& source,
                                        const std::set<std::string>& drawFunctions)
{
    const std::vector<Token> t = Tokenize(source);
    std::vector<Finding> found;
    std::vector<Open> stack = {{Group::Block, 0}};
    // The expression being read: its draws, its first token and how many
    // groups were open before it began. A lambda's body inside an
    // expression is read as its own code, and the expression goes on after.
    struct Piece
    {
        std::vector<Draw> draws;
        size_t start = 0;
        size_t base = 1;
    } piece;
    std::vector<Piece> outer;       // expressions interrupted by a lambda body
    std::vector<bool> inExpression; // per open block: a lambda body inside an expression
    int nextId = 1;
    int pendingArgs = -1; // a draw's name was just seen: its "(" opens its arguments

    auto report = [&](size_t end)
    {
        const std::vector<Draw>& d = piece.draws;
        for (size_t x = 0; x < d.size(); x++)
            for (size_t y = x + 1; y < d.size(); y++)
                if (!Ordered(d[x], d[y], piece.base))
                {
                    std::string text;
                    for (size_t k = piece.start; k < end && text.size() < 160; k++)
                        text += (k > piece.start && t[k].ident && t[k - 1].ident ? " " : "") +
                                t[k].text;
                    found.push_back({d[y].line, text});
                    return;
                }
    };
    auto fresh = [&](size_t next)
    {
        piece = Piece{{}, next, stack.size()};
        stack.back().slot = 0;
    };

    for (size_t i = 0; i < t.size(); i++)
    {
        const std::string& s = t[i].text;
        if (IsDraw(t, i, drawFunctions))
        {
            piece.draws.push_back({stack, nextId, t[i].line});
            pendingArgs = nextId;
            continue;
        }
        if (s == "(" || s == "[")
        {
            int id = pendingArgs >= 0 ? pendingArgs : nextId;
            nextId = std::max(nextId, id) + 1;
            stack.push_back({s == "(" ? Group::Paren : Group::Bracket, id});
        }
        else if (s == "{" && !OpensBlock(t, i, stack, piece.start))
            stack.push_back({Group::List, nextId++});
        else if (s == "{")
        {
            bool expression = stack.back().kind != Group::Block;
            if (expression)
                outer.push_back(piece);
            else
                report(i);
            stack.push_back({Group::Block, nextId++});
            inExpression.push_back(expression);
            fresh(i + 1);
        }
        else if (s == "}" && stack.back().kind == Group::Block && stack.size() > 1)
        {
            report(i);
            stack.pop_back();
            bool expression = inExpression.back();
            inExpression.pop_back();
            if (expression)
            {
                piece = outer.back();
                outer.pop_back();
            }
            else
                fresh(i + 1);
        }
        else if ((s == ")" || s == "]" || s == "}") && stack.size() > 1)
        {
            stack.pop_back();
            if (stack.size() < piece.base)
            {
                // The head of a for loop ends; its body is read on.
                piece.base = stack.size();
                piece.start = i + 1;
            }
        }
        else if (s == ";")
        {
            report(i);
            fresh(i + 1);
        }
        else if (s == ",")
            stack.back().slot++;
        pendingArgs = -1;
    }
    return found;
}

// The kit's sources, relative to the repository.
std::vector<fs::path> KitSources()
{
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(BRENMOOR_SOURCE_DIR) / "tools"))
    {
        const std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".inc"))
            files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::set<std::string> DrawFunctionsOf(const std::vector<std::string>& sources)
{
    std::set<std::string> names;
    // Repeat until no new name turns up: a lambda may call another.
    size_t before;
    do
    {
        before = names.size();
        for (const std::string& s : sources)
            CollectDrawFunctions(Tokenize(s), &names);
    } while (names.size() != before);
    return names;
}

} // namespace

TEST(DataKitDrawOrder, RejectsDrawsWhoseOrderTheCompilerChooses)
{
    const char* preamble = "struct Rng;\n"
                           "float Uniform(Rng& r);\n"
                           "Motif MakeMotif(Rng& rng, int beats);\n";
    struct Case
    {
        const char* code;
        size_t findings;
    } cases[] = {
        // Unspecified: arguments of one call, operands of one operator.
        {"void f() { Line(c, Uniform(r), Uniform(r)); }", 1},
        {"void f() { Tint(books[RangeInt(r, 0, 5)], NextU32(r), 0.2f); }", 1},
        {"void f() { x = Uniform(r) - Uniform(r); }", 1},
        {"void f() { Mix(out, Metal(5000 + rng.Unit() * 3), 0.05 + rng.Unit()); }", 1},
        {"void f() { AddBox(sc, {Uniform(r), 1}, {2, Uniform(r)}); }", 1},
        {"void f() { AddBox(sc, RotY(Uniform(r)) * RotX(Uniform(r))); }", 1},
        {"void f() { int m = a ? rng.Below(3) : rng.Below(5); }", 1},
        {"void f() { Pair p(MakeMotif(rng, 4), MakeMotif(rng, 4)); }", 1},
        {"void f() {\n auto jitter = [&](float k) { return Uniform(r) * k; };\n"
         " Move(jitter(1), jitter(2));\n}",
         1},
        {"void f() { for (int k = 0; k < 2; k++) Dot(c, Uniform(r), Uniform(r)); }", 1},
        {"void f() { Foo([&] { return 1; }, Uniform(r) + Uniform(r)); }", 1},
        // Fixed: separate statements, declarators, braced lists, nesting.
        {"void f() { float x = Uniform(r); float y = Uniform(r); Dot(c, x, y); }", 0},
        {"void f() { float x = Uniform(r) * 4, y = Uniform(r) * 4; }", 0},
        {"void f() { Vec3 p = {Uniform(r) - 0.5f, 3 + Uniform(r), Uniform(r)}; }", 0},
        {"void f() { AddBox(sc, {Uniform(r), 3 + Uniform(r)}, m); }", 0},
        {"void f() { int k = RangeInt(r, 0, RangeInt(r, 1, 4)); }", 0},
        {"void f() {\n auto branch = [&](float a) { Go(a + Uniform(r)); };\n"
         " branch(Uniform(r));\n}",
         0},
        {"void f() { if (Uniform(r) < 0.5f) { x = Uniform(r); } }", 0},
        {"void f() { for (int y : {1, 2}) Dot(c, y, Uniform(r)); }", 0},
        {"void f() { // Line(c, Uniform(r), Uniform(r));\n"
         " Say(\"Uniform(r) + Uniform(r)\"); }",
         0},
        {"struct N { double Next() { return s; } };\n"
         "void f() { Run(a.Next(), Coef(2000.0, b)); }",
         0},
    };
    for (const Case& c : cases)
    {
        const std::string code = std::string(preamble) + c.code;
        std::vector<Finding> f = FindUnorderedDraws(code, DrawFunctionsOf({code}));
        EXPECT_EQ(f.size(), c.findings) << c.code;
    }
}

TEST(DataKitDrawOrder, EveryDrawOfTheKitHasItsOwnPlace)
{
    std::vector<fs::path> files = KitSources();
    ASSERT_FALSE(files.empty());
    std::vector<std::string> sources;
    for (const fs::path& p : files)
        sources.push_back(ReadAll(p));
    const std::set<std::string> draws = DrawFunctionsOf(sources);
    for (size_t i = 0; i < files.size(); i++)
        for (const Finding& f : FindUnorderedDraws(sources[i], draws))
            ADD_FAILURE() << fs::relative(files[i], BRENMOOR_SOURCE_DIR).string() << ":" << f.line
                          << ": two random draws in one expression are evaluated in an order "
                             "each compiler chooses; give each draw its own statement:\n    "
                          << f.text;
}

TEST(DataKitWriters, EveryFileGoesThroughTheKitsOwnWriters)
{
    const std::set<std::string> direct = {"ofstream", "fstream",     "fopen",
                                          "fwrite",   "png_init_io", "png_create_write_struct"};
    for (const fs::path& p : KitSources())
    {
        const std::string name = fs::relative(p, BRENMOOR_SOURCE_DIR).string();
        if (name.rfind("tools/datakit/", 0) != 0 || name == "tools/datakit/files.cpp" ||
            name == "tools/datakit/png/png_writer.cpp")
            continue;
        for (const Token& t : Tokenize(ReadAll(p)))
            if (t.ident && direct.count(t.text))
                ADD_FAILURE() << name << ":" << t.line << ": " << t.text
                              << " writes a file directly; use datakit::WriteFileAtomic "
                                 "(datakit/files.h) or the PNG writer (datakit/png/png_writer.h)";
    }
}
