# The Windows packages (BRENLOWICK_INSTALLER, which scripts/windows.sh sets):
#
#   cmake --build build/windows --target windows_packages
#     -> build/windows/Brenlowick-<version>-setup.exe    the installer (NSIS): the installed
#        program, whose station folder is %ProgramData%\Brenlowick (packaging/windows/brenlowick.nsi)
#     -> build/windows/Brenlowick-<version>-windows.zip  the program's folder to be copied where
#        the operator can write: the copied program keeps its settings beside itself
#
# Both hold the same files: the program, the log tool brenlowick-log, the Qt libraries and
# plugins the program loads and the compiler's runtime, stripped. They are listed here by hand
# (Qt's windeployqt is not built for this Qt): the Qt modules the program links, the Windows
# platform plugin, the Windows Vista style and the ICO image plugin (Qt's own image formats
# cover the PNG pictures the program carries).

find_program(BRENLOWICK_MAKENSIS makensis REQUIRED DOC "NSIS (Debian: nsis)")
find_program(BRENLOWICK_ZIP zip REQUIRED DOC "zip (Debian: zip)")
if(NOT CMAKE_STRIP)
    message(FATAL_ERROR "no strip for the Windows files (x86_64-w64-mingw32-strip)")
endif()

set(qt_prefix ${QT6_INSTALL_PREFIX})
set(shipped_qt_libraries Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport)
set(shipped_qt_plugins platforms/qwindows styles/qwindowsvistastyle imageformats/qico)
set(shipped_runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)

# Each shipped file as "<folder in the package>|<file>" (folder "." for the top).
set(shipped_files)
foreach(library IN LISTS shipped_qt_libraries)
    list(APPEND shipped_files ".|${qt_prefix}/${QT6_INSTALL_BINS}/${library}.dll")
endforeach()
foreach(plugin IN LISTS shipped_qt_plugins)
    cmake_path(GET plugin PARENT_PATH plugin_folder)
    list(APPEND shipped_files "${plugin_folder}|${qt_prefix}/${QT6_INSTALL_PLUGINS}/${plugin}.dll")
endforeach()
foreach(dll IN LISTS shipped_runtime)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH "${dll_path}" dll_path)
    if(NOT EXISTS "${dll_path}")
        message(FATAL_ERROR "the compiler's runtime ${dll} was not found")
    endif()
    list(APPEND shipped_files ".|${dll_path}")
endforeach()

# The installer's list of files, from the same list: what it installs and what its uninstaller
# removes (and no more: a folder chosen by hand may hold other files).
set(install_lines)
set(remove_lines)
set(folders)
foreach(entry IN LISTS shipped_files ITEMS ".|brenlowick.exe" ".|brenlowick-log.exe")
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 folder)
    list(GET entry 1 file)
    cmake_path(GET file FILENAME name)
    string(REPLACE "/" "\\" folder_win "${folder}")
    if(folder STREQUAL ".")
        set(relative_path "${name}")
    else()
        set(relative_path "${folder_win}\\${name}")
        list(APPEND folders "${folder_win}")
    endif()
    set(target_path "$INSTDIR\\${relative_path}")
    list(APPEND install_lines "    File \"/oname=${target_path}\" \"\${FILES}\\${relative_path}\"")
    list(APPEND remove_lines "    Delete \"${target_path}\"")
endforeach()
list(REMOVE_DUPLICATES folders)
set(install_folder_lines)
foreach(folder IN LISTS folders)
    list(APPEND install_folder_lines "    CreateDirectory \"$INSTDIR\\${folder}\"")
    list(APPEND remove_lines "    RMDir \"$INSTDIR\\${folder}\"")
endforeach()
list(JOIN install_folder_lines "\n" install_folder_text)
list(JOIN install_lines "\n" install_text)
list(JOIN remove_lines "\n" remove_text)
set(file_list ${PROJECT_BINARY_DIR}/packaging/windows/files.nsh)
file(WRITE ${file_list}.in "; Written by cmake/WindowsInstaller.cmake.
!macro INSTALL_FILES
${install_folder_text}
${install_text}
!macroend
!macro REMOVE_FILES
${remove_text}
!macroend
")
configure_file(${file_list}.in ${file_list} COPYONLY)

# brenlowick_package_folder(<folder> <program target>): the package's folder with that build of
# the program; its stamp file is <folder>.stamp.
function(brenlowick_package_folder folder program)
    # One argument: the list's separators kept as they are.
    set(files ${shipped_files} ".|$<TARGET_FILE:brenlowick-log>" ".|$<TARGET_FILE:${program}>")
    string(REPLACE ";" "$<SEMICOLON>" files "${files}")
    add_custom_command(OUTPUT ${folder}.stamp
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
        COMMAND ${CMAKE_COMMAND} "-DFOLDER=${folder}" "-DSTRIP=${CMAKE_STRIP}"
                "-DFILES=${files}"
                -P ${PROJECT_SOURCE_DIR}/cmake/WindowsPackageFolder.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${folder}.stamp
        DEPENDS ${program} brenlowick-log ${PROJECT_SOURCE_DIR}/cmake/WindowsPackageFolder.cmake
        VERBATIM)
endfunction()

set(package_name Brenlowick-${PROJECT_VERSION})
set(installer_folder ${PROJECT_BINARY_DIR}/packaging/windows/installed)
set(zip_folder_name ${package_name}-windows)
set(zip_folder ${PROJECT_BINARY_DIR}/packaging/windows/${zip_folder_name})
brenlowick_package_folder(${installer_folder} brenlowick_installed)
brenlowick_package_folder(${zip_folder} brenlowick)

set(setup ${PROJECT_BINARY_DIR}/${package_name}-setup.exe)
set(nsi ${PROJECT_SOURCE_DIR}/packaging/windows/brenlowick.nsi)
add_custom_command(OUTPUT ${setup}
    COMMAND ${BRENLOWICK_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DFILES=${installer_folder}
            -DFILE_LIST=${file_list} -DSTATION_FOLDER=${BRENLOWICK_INSTALLED_STATION}
            -DICON=${PROJECT_SOURCE_DIR}/data/icons/brenlowick.ico -DOUTFILE=${setup} ${nsi}
    DEPENDS ${installer_folder}.stamp ${nsi} ${file_list}
            ${PROJECT_SOURCE_DIR}/data/icons/brenlowick.ico
    VERBATIM)

# The zip: its one folder Brenlowick-<version>-windows holds the program; no extra attributes
# (-X), so that it unpacks alike everywhere.
set(zip ${PROJECT_BINARY_DIR}/${package_name}-windows.zip)
add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
    COMMAND ${BRENLOWICK_ZIP} -q -r -X ${zip} ${zip_folder_name}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/packaging/windows
    DEPENDS ${zip_folder}.stamp
    VERBATIM)

add_custom_target(windows_packages DEPENDS ${setup} ${zip})
