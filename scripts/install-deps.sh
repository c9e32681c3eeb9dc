#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs. Run as root.
#   install-deps.sh run    what building and running the program needs (with Qt's
#                          translation tools, which compile the desk's translations, and Qt's
#                          own translations of its standard buttons)
#   install-deps.sh test   that, plus what every test needs (a real X server, the window
#                          manager openbox, xdotool, a CUPS printer server with a PDF
#                          printer, clang for the fuzzers, clang-format for the source
#                          formatting check, clang-tidy for the source checks, Chromium to
#                          open the log tool's HTML report, the Debian packaging tools the
#                          package test uses, FUSE with its Python
#                          binding for the tests of a log drive that hangs, and the
#                          accessibility bus with its Python bindings for the screen-reader test)
#   install-deps.sh windows  what building and running the program needs, plus what the Windows
#                          build needs (scripts/windows.sh): the mingw-w64 cross compiler (its
#                          posix thread model, which Qt needs for std::thread), wine to run the
#                          Windows tests, nsis for the installer, zip for the copied program's
#                          folder, dpkg-dev to unpack Qt's Debian source package, and Xvfb,
#                          xdotool, ImageMagick and python3 to drive the installed program under
#                          wine
set -euo pipefail

purpose=${1:-run}
run_packages=(qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n cmake
              ninja-build g++ fonts-liberation)
test_packages=(xvfb xauth openbox xdotool imagemagick x11-apps cups printer-driver-cups-pdf
               poppler-utils clang libclang-rt-14-dev clang-format clang-tidy chromium
               dpkg-dev lintian desktop-file-utils appstream python3
               fuse3 python3-fusepy dbus at-spi2-core python3-pyatspi)
windows_packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
                  mingw-w64-x86-64-dev wine wine64 nsis zip dpkg-dev xz-utils perl
                  xvfb xauth xdotool imagemagick python3)

packages=("${run_packages[@]}")
case "$purpose" in
    run) ;;
    test) packages+=("${test_packages[@]}") ;;
    windows) packages+=("${windows_packages[@]}") ;;
    *) echo "install-deps: unknown purpose '$purpose' (run, test or windows)" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: all ${#packages[@]} packages present"
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: these packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}" >/dev/null
echo "install-deps: installed ${missing[*]}"
