# Turns the article sources (text/*.txt) into a C++ table so that the data
# kit carries them inside its binary. Run as a script:
#   cmake -DSOURCE_DIR=<dir of .txt files> -DOUTPUT=<file.cpp> -P embed.cmake
file(GLOB texts "${SOURCE_DIR}/*.txt")
list(SORT texts)
set(body "")
set(table "")
set(n 0)
foreach(path IN LISTS texts)
    get_filename_component(stem "${path}" NAME_WE)
    file(READ "${path}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND body "const unsigned char kText${n}[] = {${bytes}0x00};\n")
    string(APPEND table "    {\"${stem}\", reinterpret_cast<const char*>(kText${n})},\n")
    math(EXPR n "${n} + 1")
endforeach()
file(WRITE "${OUTPUT}"
"// Generated from tools/datakit/articles/text/*.txt; do not edit.\n"
"#include \"datakit/articles/article_sources.h\"\n\n"
"namespace datakit\n{\n\nnamespace\n{\n${body}} // namespace\n\n"
"const ArticleSource kArticleSources[] = {\n${table}};\n"
"const int kNumArticleSources = ${n};\n\n} // namespace datakit\n")
