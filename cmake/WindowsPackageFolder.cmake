# Fills a Windows package's folder (cmake/WindowsInstaller.cmake):
#   cmake -DFOLDER=<folder> -DSTRIP=<strip> "-DFILES=<subfolder>|<file>;..." -P WindowsPackageFolder.cmake
# Each file is copied into <folder>/<subfolder> ("." for the folder itself) and stripped of its
# symbols: the program needs none of them, and they would make the package several times larger.
foreach(entry IN LISTS FILES)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 subfolder)
    list(GET entry 1 file)
    set(destination ${FOLDER}/${subfolder})
    file(MAKE_DIRECTORY ${destination})
    file(COPY ${file} DESTINATION ${destination})
    cmake_path(GET file FILENAME name)
    execute_process(COMMAND ${STRIP} --strip-unneeded ${destination}/${name}
                    RESULT_VARIABLE stripped)
    if(NOT stripped EQUAL 0)
        message(FATAL_ERROR "${STRIP} failed on ${destination}/${name}")
    endif()
endforeach()
