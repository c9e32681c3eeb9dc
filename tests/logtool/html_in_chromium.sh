#!/usr/bin/env bash
# Opens the log tool's HTML report in a real headless Chromium (Debian's chromium): takes a
# screenshot and prints the page to PDF, then checks that the chart was drawn (each kind's
# colour is on the screenshot) and that the printed page holds the report's tables.
#   html_in_chromium.sh TOOL FIXTURES SCREENSHOT.png
set -euo pipefail
tool=$(realpath "$1")
fixtures=$(realpath "$2")
screenshot=$(realpath -m "$3")

chromium=$(command -v chromium || true)
if [ -z "$chromium" ]; then
    echo "html_in_chromium: chromium is not installed (scripts/install-deps.sh test installs it)" >&2
    exit 1
fi
for needed in convert pdftotext; do
    command -v "$needed" >/dev/null || { echo "html_in_chromium: $needed is missing" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$fixtures" && "$tool" summary --blocks BLOCKS --html "$work/report.html" whole.log \
    duplicates.log clock-back.log split-shared.log split-local.log blocked.log >/dev/null)

browse() {
    # A fresh profile each time; nothing reaches the network.
    rm -rf "$work/profile"
    timeout 90 "$chromium" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$work/profile" "$@" "file://$work/report.html" \
        >"$work/chromium.log" 2>&1 || { cat "$work/chromium.log" >&2; return 1; }
}
browse --window-size=900,1400 --hide-scrollbars --screenshot="$screenshot"
browse --no-pdf-header-footer --print-to-pdf="$work/report.pdf"

[ -s "$screenshot" ] || { echo "html_in_chromium: no screenshot" >&2; exit 1; }
colours=$(convert "$screenshot" -unique-colors txt:- | tr 'a-f' 'A-F')
for colour in 1F77B4 2CA02C FF7F0E 9467BD D62728; do
    if ! grep -q "#$colour" <<<"$colours"; then
        echo "html_in_chromium: the chart's colour #$colour is not on the screenshot" >&2
        exit 1
    fi
done
text=$(pdftotext -layout "$work/report.pdf" -)
for expected in "Brenlowick log summary" "Records per day, station and kind" \
        "First and last stamp per station" "Transactions per hour of the day, by kind" \
        "duplicates.log:7: patron 20000111111114 registered again" \
        "Checkouts to blocked patrons (list BLOCKS, 5 patrons)" \
        "blocked.log:6: item 31000000000045 checked out"; do
    if ! grep -qF "$expected" <<<"$text"; then
        echo "html_in_chromium: the printed report lacks: $expected" >&2
        exit 1
    fi
done
echo "html_in_chromium: report drawn and printed; screenshot $screenshot"
