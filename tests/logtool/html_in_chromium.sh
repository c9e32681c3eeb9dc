#!/usr/bin/env bash
# Opens the log tool's HTML report in a real headless Chromium (Debian's chromium): the report of
# the fixtures is printed to PDF and its chart's colours looked for on a screenshot; the report of
# a generated year of 50 stations is photographed at 1280 pixels wide (the picture in the README
# and the librarian guide). Both are checked not to be wider than the page.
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

# A year of 50 stations, a few records a station on each day, in the order they were written.
python3 - "$work/year/LOG" <<'PYTHON'
import datetime, sys
import os
os.makedirs(os.path.dirname(sys.argv[1]), exist_ok=True)
lines = []
for n in range(365):
    day = datetime.date(2025, 1, 1) + datetime.timedelta(days=n)
    busy = 6 if day.weekday() < 5 else 2
    for minute in range(9 * 60, 18 * 60, 540 // busy):
        for station in range(1, 51):
            count = len(lines)
            kind = (count * 7 + station + n) % 5
            stamp = "D%s%02d%02d%02d%03dR " % (day.strftime("%Y%m%d"), minute // 60, minute % 60,
                                                station % 60, station)
            item = "3%013d" % count
            patron = "2%013d" % (count % 9000)
            due = (day + datetime.timedelta(days=21)).strftime("%m/%d/%Y")
            body = ["^S01CVFFDESK^FcNONE^FEMAIN^NQ%s^CF%s^UO%s^OM^^O" % (item, due, patron),
                    "^S01EVFFDESK^FcNONE^FEMAIN^NQ%s^OM^^O" % item,
                    "^S01RVFFDESK^FcNONE^FEMAIN^NQ%s^CF%s^OM^^O" % (item, due),
                    "^S01CXFFDESK^FcNONE^FEMAIN^NQ%s^UO%s^OM^^O" % (item, patron),
                    "^S01JYFFDESK^FcNONE^FEMAIN^UO2%013d^UMMAIN^UADoe, Jane^UVNOACCESS^UXGENERIC"
                    "^PEPUBLIC^UTCHECKEDOUT^OM^^O" % count][kind]
            lines.append(stamp + body + "\r\n")
with open(sys.argv[1], "w", newline="") as log:
    log.write("".join(lines))
PYTHON
(cd "$work/year" && "$tool" summary --html "$work/year.html" LOG >/dev/null)

browse() {
    # A fresh profile each time; nothing reaches the network.
    local page=$1
    shift
    rm -rf "$work/profile"
    timeout 90 "$chromium" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$work/profile" "$@" "file://$work/$page" \
        >"$work/chromium.out" 2>"$work/chromium.log" || { cat "$work/chromium.log" >&2; return 1; }
}

# Nothing wider than the page: a copy of each report with a script that writes the page's width
# into its title (the reports themselves hold no script).
for report in report year; do
    sed 's|</body>|<script>document.title = "width " + document.documentElement.scrollWidth;</script></body>|' \
        "$work/$report.html" >"$work/$report-width.html"
    browse "$report-width.html" --window-size=1280,1000 --dump-dom
    width=$(grep -o '<title>width [0-9]*</title>' "$work/chromium.out" | grep -o '[0-9]*')
    if [ -z "$width" ] || [ "$width" -gt 1280 ]; then
        echo "html_in_chromium: the report $report is ${width:-?} pixels wide, wider than 1280" >&2
        exit 1
    fi
done

browse year.html --window-size=1280,2700 --hide-scrollbars --screenshot="$screenshot"
browse report.html --window-size=900,1400 --hide-scrollbars --screenshot="$work/report.png"
browse report.html --no-pdf-header-footer --print-to-pdf="$work/report.pdf"

[ -s "$screenshot" ] || { echo "html_in_chromium: no screenshot" >&2; exit 1; }
colours=$(convert "$work/report.png" -unique-colors txt:- | tr 'a-f' 'A-F')
for colour in 1F77B4 2CA02C FF7F0E 9467BD D62728; do
    if ! grep -q "#$colour" <<<"$colours"; then
        echo "html_in_chromium: the chart's colour #$colour is not on the screenshot" >&2
        exit 1
    fi
done
text=$(pdftotext -layout "$work/report.pdf" -)
for expected in "Brenlowick log summary" "Records by kind" "Records per day, by kind" \
        "First and last stamp per station" "Transactions per hour of the day, by kind" \
        "duplicates.log:7: patron 20000111111114 registered again" \
        "Checkouts to blocked patrons (list BLOCKS, 5 patrons)" \
        "blocked.log:6: item 31000000000045 checked out"; do
    if ! grep -qF "$expected" <<<"$text"; then
        echo "html_in_chromium: the printed report lacks: $expected" >&2
        exit 1
    fi
done
# The year's report: its charts' numbers are on the page, not only in tooltips.
yeartext=$(grep -o '<text[^>]*>[^<]*</text>' "$work/year.html" | sed 's/<[^>]*>//g')
for expected in "Jan 2025" "Dec 2025" "CV checkout: " "records per day" "23"; do
    if ! grep -qF "$expected" <<<"$yeartext"; then
        echo "html_in_chromium: the year's charts lack the label: $expected" >&2
        exit 1
    fi
done
echo "html_in_chromium: reports drawn and printed, none wider than the page; screenshot $screenshot"
