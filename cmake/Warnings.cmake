# Zero warnings under g++ and clang++ with -Wall -Wextra.
function(brenmoor_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(BRENMOOR_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
