#!/usr/bin/env bash
# Brings the translations (translations/brenlowick_<language>.ts) up to date with the
# program's texts, with Qt's lupdate: the texts of the .ui files, the tr() texts of the windows'
# code, and the desk's texts of the message catalogue (src/core/platform/MessageTexts.h,
# written out for lupdate by tools/catalogue-source.cpp). A new or changed text arrives in
# each file unfinished, without a translation; write it there (Qt Linguist, linguist-qt6, or
# any text editor) and drop its type="unfinished". Translations of texts that are gone are
# dropped. The build compiles the files with lrelease.
set -euo pipefail
cd "$(dirname "$0")/.."

languages=(de es fr nl)
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)

cmake --preset release >/dev/null
cmake --build --preset release --target catalogue-source >/dev/null
catalogue=build/release/translations/MessageTexts.cpp
mkdir -p "$(dirname "$catalogue")"
build/release/tools/catalogue-source >"$catalogue"

for language in "${languages[@]}"; do
    "$lupdate" -silent -locations none -no-obsolete -source-language en \
        -target-language "$language" src/gui "$catalogue" \
        -ts "translations/brenlowick_$language.ts"
done
echo "translations: updated ${languages[*]/#/translations/brenlowick_}"
