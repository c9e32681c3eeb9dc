# Compile and link options, given to each of the project's targets rather than globally, so
# that a target brought in from elsewhere keeps its own.
#
#   brenlowick_target_options(TARGET)
#
# Warnings are errors; strings in the sources are UTF-8 and Qt must not guess their encoding;
# a sanitizer or fuzz build instruments the target.

if(BRENLOWICK_SANITIZE OR BRENLOWICK_FUZZ)
    set(brenlowick_sanitizers "address,undefined")
    if(BRENLOWICK_FUZZ)
        set(brenlowick_sanitizers "fuzzer-no-link,address,undefined")
    endif()
endif()

function(brenlowick_target_options target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /WX /utf-8)
    else()
        # C++ only: the Windows program's resource script (.rc) goes through windres.
        target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:
            -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
            -Wcast-align -Woverloaded-virtual -Werror>)
    endif()
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
        QT_NO_KEYWORDS)
    if(brenlowick_sanitizers)
        target_compile_options(${target} PRIVATE
            -fsanitize=${brenlowick_sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=all)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all)
    endif()
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        # Relocations read-only and bound at start, as Debian builds its own packages.
        target_link_options(${target} PRIVATE -Wl,-z,relro,-z,now)
    endif()
endfunction()
