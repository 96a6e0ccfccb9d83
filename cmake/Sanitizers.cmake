# Address and undefined-behaviour sanitizers for the whole build, so that the
# engine, the tools and the tests are instrumented alike.
if(BRENMOOR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
if(BRENMOOR_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "BRENMOOR_FUZZ needs clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=fuzzer-no-link)
endif()
# The thread sanitizer, for the drawing threads and the mixer's callback
# thread. It cannot be combined with the address sanitizer.
if(BRENMOOR_SANITIZE_THREAD)
    if(BRENMOOR_SANITIZE)
        message(FATAL_ERROR "BRENMOOR_SANITIZE_THREAD and BRENMOOR_SANITIZE exclude each other")
    endif()
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "BRENMOOR_SANITIZE_THREAD needs clang++")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
