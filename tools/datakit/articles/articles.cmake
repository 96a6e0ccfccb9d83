# Adds the article sources to a target: the text files are embedded into a
# generated source file that is rebuilt whenever one of them changes.
set(BRENMOOR_ARTICLES_DIR ${CMAKE_CURRENT_LIST_DIR})
function(brenmoor_embed_articles target)
    set(dir ${BRENMOOR_ARTICLES_DIR})
    file(GLOB texts CONFIGURE_DEPENDS ${dir}/text/*.txt)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/article_sources.cpp)
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${dir}/text -DOUTPUT=${out} -P ${dir}/embed.cmake
        DEPENDS ${texts} ${dir}/embed.cmake
        COMMENT "Embedding the article sources")
    target_sources(${target} PRIVATE ${out})
endfunction()
