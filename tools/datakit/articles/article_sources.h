// The article sources the data kit carries, embedded at build time from
// tools/datakit/articles/text/*.txt (see embed.cmake), sorted by name.
#pragma once

namespace datakit
{

struct ArticleSource
{
    const char* stem; // the source file's name without ".txt"
    const char* text;
};

extern const ArticleSource kArticleSources[];
extern const int kNumArticleSources;

} // namespace datakit
