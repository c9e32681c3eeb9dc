#!/usr/bin/env bash
# Builds the Windows program on Debian 12 and tests it under wine. Run as root.
#   1. installs the cross compiler, wine and nsis (scripts/install-deps.sh windows);
#   2. builds Qt for Windows from Debian's own qt6-base source, the same version as the system's
#      Qt (whose tools the cross build uses), once: the install lands in the cache folder
#      $BRENLOWICK_CACHE (default /var/cache/brenlowick) as qt-<version>-mingw-<key>, where the
#      key is a hash of the Debian source version, the configure options, the patches and the
#      compiler; a later run with the same key reuses it;
#   3. cross-builds the program, brenlowick-log and the tests into build/windows;
#   4. runs the tests built for Windows under wine, in a wine prefix of their own
#      (build/windows/wine); any failure stops the run with a non-zero exit;
#   5. makes the installer build/windows/Brenlowick-<version>-setup.exe (NSIS) and the zip of the
#      copied program's folder build/windows/Brenlowick-<version>-windows.zip
#      (cmake/WindowsInstaller.cmake);
#   6. tests the packages under wine (tests/windows/test_installer.py, in a wine prefix of its
#      own, build/windows/install-test/wine): the silent install, a desk session with the
#      installed program, the silent uninstall, then the copied program's folder from the zip.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
TIMEFORMAT='%R s elapsed, %U s user, %S s system'

scripts/install-deps.sh windows

cache=${BRENLOWICK_CACHE:-/var/cache/brenlowick}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
patches=("$root"/packaging/windows/qt-patches/*.patch)
[ -e "${patches[0]}" ] || patches=()

# Qt for Windows: the modules the program and its tests use (Core, Gui, Widgets, PrintSupport,
# Test) as shared libraries, the Windows platform plugin, the Windows styles and the ICO image
# plugin; every feature the program, its tests and those modules do not need is left out, which
# shortens the build. Accessibility stays: the desk is to be usable with a screen reader.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    # The system's Qt of the same version supplies moc, rcc and uic.
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    # Bundled third-party code, nothing from the build machine.
    -DFEATURE_pkg_config=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF -DFEATURE_system_doubleconversion=OFF
    # Modules the program does not use.
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
    # Windows: painting goes through the raster engine and GDI, fonts through DirectWrite; the
    # Direct2D platform plugin (a second copy of the Windows plugin), the tablet support (its
    # wintab headers are not in Debian's source) and the choice of OpenGL at run time go.
    -DFEATURE_direct2d1_1=OFF -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF
    # Text is shaped by the font engine alone, as Qt does for any font with PreferNoShaping: the
    # desk's texts are Windows-1252, Latin script, which needs no OpenType shaping (HarfBuzz).
    -DFEATURE_harfbuzz=OFF
    # Image formats: PNG (the icons), XPM (the styles' own pictures) and the ICO plugin.
    -DFEATURE_freetype=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_movie=OFF
    -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
    # Core facilities nothing here uses.
    -DFEATURE_zstd=OFF -DFEATURE_mimetype=OFF -DFEATURE_future=OFF
    -DFEATURE_hijricalendar=OFF -DFEATURE_islamiccivilcalendar=OFF -DFEATURE_jalalicalendar=OFF
    -DFEATURE_xmlstream=OFF -DFEATURE_concatenatetablesproxymodel=OFF
    -DFEATURE_identityproxymodel=OFF -DFEATURE_transposeproxymodel=OFF
    -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF -DFEATURE_itemmodeltester=OFF
    # Text formats beyond plain text and HTML (labels and message boxes use HTML).
    -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_undocommand=OFF -DFEATURE_undogroup=OFF -DFEATURE_undostack=OFF
    -DFEATURE_systemtrayicon=OFF
    # Widgets and dialogs the windows do not use (they use labels, buttons, check and radio
    # buttons, line edits, combo boxes, list widgets, a plain text edit and message boxes; the
    # receipts print without a print dialog).
    -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF -DFEATURE_style_stylesheet=OFF
    -DFEATURE_filedialog=OFF -DFEATURE_fscompleter=OFF
    -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
    -DFEATURE_errormessage=OFF -DFEATURE_progressdialog=OFF -DFEATURE_wizard=OFF
    -DFEATURE_printdialog=OFF -DFEATURE_printpreviewdialog=OFF -DFEATURE_printpreviewwidget=OFF
    -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF
    -DFEATURE_dockwidget=OFF -DFEATURE_statusbar=OFF -DFEATURE_mdiarea=OFF
    -DFEATURE_toolbox=OFF -DFEATURE_splitter=OFF
    -DFEATURE_splashscreen=OFF -DFEATURE_textbrowser=OFF -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_treewidget=OFF -DFEATURE_tablewidget=OFF
    -DFEATURE_columnview=OFF -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_undoview=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_keysequenceedit=OFF
    -DFEATURE_commandlinkbutton=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
    -DFEATURE_progressbar=OFF -DFEATURE_scroller=OFF -DFEATURE_whatsthis=OFF
    # Some stay, unused, because Qt 6.4 includes or names their classes whatever the features
    # say: the main window, its tool bars and menu bar (Widgets' compat/removed_api.cpp), the
    # file system model (the QtWidgets module header), and the spin box, tree and table views,
    # tab bar, tab widget and input dialog (the Windows Vista style).
)

# The cache key: everything that makes the installed Qt what it is.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
compiler_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev)
key=$({
    echo "qt6-base $qt_version"
    printf '%s\n' "${qt_options[@]}"
    cat "$toolchain"
    [ ${#patches[@]} -eq 0 ] || cat "${patches[@]}"
    echo "compiler $compiler_version"
} | sha256sum | cut -c1-16)
qt_prefix=$cache/qt-${qt_version%%+*}-mingw-$key

fail_with() {
    tail -n 40 "$1" >&2
    echo "windows.sh: failed, the whole output is in $1" >&2
    exit 1
}

build_qt() {
    # A folder left by an interrupted build is started afresh; the install is moved to its
    # final name only once complete, so a half install never counts as the cache.
    local work=$qt_prefix.work
    rm -rf "$work"
    mkdir -p "$work/apt/sources" "$work/apt/lists/partial" "$work/apt/cache"
    # Debian's source package through private apt lists: the system's apt set-up stays as it is.
    cat >"$work/apt/sources/bookworm-src.sources" <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    local apt=(apt-get -qq -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt/sources"
               -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
               -o APT::Sandbox::User=root)
    "${apt[@]}" update
    (cd "$work" && "${apt[@]}" source --download-only "qt6-base=$qt_version" >/dev/null)
    # apt has checked the files against the signed archive index; dpkg-source's own signature
    # check would need Debian's keyring and only warns.
    dpkg-source -x "$work"/qt6-base_*.dsc "$work/src" >"$work/unpack.log" 2>&1 || fail_with "$work/unpack.log"
    local patch
    for patch in "${patches[@]}"; do
        patch -d "$work/src" -p1 <"$patch" >/dev/null
    done

    # Niced: the build takes both cores for a long time.
    echo "== Qt for Windows: configure"
    time nice -n 19 cmake -S "$work/src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        "${qt_options[@]}" >"$work/configure.log" 2>&1 || fail_with "$work/configure.log"
    echo "== Qt for Windows: build"
    time nice -n 19 cmake --build "$work/build" >"$work/build.log" 2>&1 || fail_with "$work/build.log"
    DESTDIR=$work/install cmake --install "$work/build" >/dev/null
    mv "$work/install$qt_prefix" "$qt_prefix"
    rm -rf "$work"
    echo "== Qt for Windows: installed $(du -sh "$qt_prefix" | cut -f1) in $qt_prefix"
}

if [ -d "$qt_prefix" ]; then
    echo "== Qt for Windows: cached in $qt_prefix"
else
    build_qt
fi

# The program, the log tool and the tests, against that Qt. The Qt toolchain file loads the
# project's own (cmake/mingw-w64-x86_64.cmake) and adds Qt's folder to what CMake searches.
build=$root/build/windows
# The folders of the DLLs the Windows programs load: Qt's and the compiler's runtime.
dll_folders=$qt_prefix/bin
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    dll_folders+=:$(dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")
done
echo "== the program and its tests for Windows: configure and build"
# CMake reads a toolchain file only when a build folder is new: a build made against another
# Qt starts afresh.
qt_toolchain=$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake
if [ -f "$build/CMakeCache.txt" ] &&
    ! grep -qx "CMAKE_TOOLCHAIN_FILE:[A-Z]*=$qt_toolchain" "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
time {
    cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt_toolchain" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DBRENLOWICK_TESTS=ON -DBRENLOWICK_BENCH=OFF \
        -DBRENLOWICK_INSTALLER=ON \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-test.sh;$build/wine;$dll_folders" \
        >/dev/null
    nice cmake --build "$build"
}

# The tests under wine, in a wine prefix of their own. Wine's offers to install its .NET and
# HTML engines are declined: nothing here uses them.
echo "== the tests under wine"
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
stop_wine() { wineserver -k 2>/dev/null || true; }
trap stop_wine EXIT
time {
    wineboot --init >/dev/null 2>&1
    (cd "$build" && ctest --output-on-failure -j "$(nproc)")
}

stop_wine

echo "== the installer and the zip"
time nice cmake --build "$build" --target windows_packages
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup=$build/Brenlowick-$version-setup.exe
ls -l "$setup" "$build/Brenlowick-$version-windows.zip"

echo "== the installer under wine"
time python3 tests/windows/test_installer.py "$setup" "$build/Brenlowick-$version-windows.zip" \
    "$build/install-test" \
    "$build/install-test/checkout.png"

echo "== Windows build, tests and installer passed in $SECONDS s"
