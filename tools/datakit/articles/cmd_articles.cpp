// brenmoor-datakit articles: writes the default data set's text articles.
#include <cstdio>

#include "datakit/articles/default_articles.h"
#include "datakit/commands.h"

namespace datakit
{

namespace
{

// Checks the arguments of the articles command, hands the work to WriteDefaultArticles and turns
// the outcome into an exit code: 0 when the files are written, 1 when writing fails and 2 for
// wrong usage.
int RunArticles(const std::vector<std::string>& args)
{
    // The extension must be exactly three characters with no slash, backslash or dot, because it
    // ends each file name: "txt" passes, ".kq" is refused.
    if (args.empty() || args.size() > 2 ||
        (args.size() == 2 &&
         (args[1].size() != 3 || args[1].find_first_of("/\\.") != std::string::npos)))
    {
        std::fputs(kArticlesCommand.usage, stderr);
        return 2;
    }
    std::string error;
    if (!WriteDefaultArticles(args[0], args.size() == 2 ? args[1] : "kq6", &error))
    {
        std::fprintf(stderr, "brenmoor-datakit articles: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

} // namespace

const Command kArticlesCommand = {
    "articles",
    "write the default help, closing, briefing and log-disc articles",
    "Usage: brenmoor-datakit articles OUTDIR [EXT]\n"
    "Writes the text articles of the default data set into OUTDIR, each named\n"
    "by its stem, a dot and the three-letter extension EXT (default kq6):\n"
    "HELPART, ENDART1-6, INTART01-25 and NPC010-NPC254.\n",
    RunArticles,
};

} // namespace datakit
