#!/bin/bash
# Prints a receipt on a real CUPS printer and reads the page back.
#
#   cups_print_test.sh PRINTRECEIPT
#
# Starts cupsd unless one is already running (and then stops only the one it started), makes a
# cups-pdf printer "PDF" the server's default printer, runs PRINTRECEIPT (tests/receipt/
# printreceipt.cpp) on the offscreen platform, waits for the PDF that cups-pdf writes to
# ~/PDF of the printing user, and checks with pdftotext that the receipt's lines come out in
# order. Needs root and the packages cups, printer-driver-cups-pdf and poppler-utils; without
# them it fails with the reason, it does not pass.

set -u

fail() {
    echo "cups_print_test: FAIL: $*" >&2
    exit 1
}

program=${1:-}
[ -n "$program" ] && [ -x "$program" ] || fail "usage: $0 PRINTRECEIPT (the printreceipt program)"

for tool in /usr/sbin/cupsd /usr/sbin/lpadmin lpstat pdftotext; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing: install cups, printer-driver-cups-pdf and poppler-utils"
done
[ -f /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ] ||
    fail "the cups-pdf driver is missing: install printer-driver-cups-pdf"
[ "$(id -u)" = 0 ] || fail "this test starts cupsd and adds a printer, which needs root"

home=$(getent passwd "$(id -un)" | cut -d: -f6)
[ -n "$home" ] || fail "no home folder for $(id -un)"
pdf_dir="$home/PDF"

work=$(mktemp -d) || fail "no temporary folder"
cupsd_pid=
pdf=

clean_up() {
    if [ -n "$cupsd_pid" ]; then
        kill -TERM "$cupsd_pid" 2>/dev/null
        # cupsd takes about two seconds to stop; wait for it, within reason.
        for _ in $(seq 100); do
            kill -0 "$cupsd_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$cupsd_pid" 2>/dev/null && kill -KILL "$cupsd_pid" 2>/dev/null
        cupsd_pid=
    fi
    [ -n "$pdf" ] && rm -f "$pdf"
    rm -rf "$work"
}
trap clean_up EXIT

# Polls COMMAND every 0.1 s until it succeeds; fails after SECONDS.
wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ! "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

scheduler_running() {
    lpstat -r 2>/dev/null | grep -q "scheduler is running"
}

if scheduler_running; then
    echo "cups_print_test: using the cupsd that is already running"
else
    setsid /usr/sbin/cupsd -f >"$work/cupsd.log" 2>&1 &
    cupsd_pid=$!
    wait_for 30 scheduler_running ||
        fail "cupsd did not start: $(cat "$work/cupsd.log")"
    if ! kill -0 "$cupsd_pid" 2>/dev/null; then
        # Another cupsd came up at the same moment and serves instead; it is not ours to stop.
        echo "cups_print_test: using another cupsd; ours said: $(cat "$work/cupsd.log")"
        cupsd_pid=
    fi
fi

lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd ||
    fail "lpadmin could not add the cups-pdf printer"
# Without this renderer the PDF's text cannot be read back.
lpadmin -p PDF -o pdftops-renderer-default=pdftocairo || fail "lpadmin could not set the renderer"
lpadmin -d PDF || fail "lpadmin could not make PDF the default printer"

mkdir -p "$pdf_dir"
# The PDFs already there are not this run's.
find "$pdf_dir" -maxdepth 1 -name '*.pdf' | sort >"$work/before"

LANG=C LC_ALL=C TZ=UTC QT_QPA_PLATFORM=offscreen "$program" ||
    fail "printreceipt could not print the receipt"

new_pdf() {
    find "$pdf_dir" -maxdepth 1 -name '*.pdf' | sort | comm -13 "$work/before" - | head -n 1
}
job_done() {
    [ -n "$(new_pdf)" ] && [ -z "$(lpstat -o PDF 2>/dev/null)" ]
}
wait_for 60 job_done ||
    fail "no PDF arrived in $pdf_dir; jobs: $(lpstat -o 2>&1); error log: $(tail -n 20 /var/log/cups/error_log 2>/dev/null)"
pdf=$(new_pdf)
echo "cups_print_test: printed $pdf"

text=$(pdftotext "$pdf" -) || fail "pdftotext could not read $pdf"

# Every expected line, each after the one before it.
expected=(
    "ORMIK LIBRARY"
    "Checkout Receipt"
    "DATE: 14 Mar 2001 14:05:33"
    "PATRON BARCODE: 21234000012345"
    "Item barcode: 31234000012345"
    "DUE DATE: 28 Mar 2001"
    "Item barcode: 31234000012352"
    "DUE DATE: 4 Apr 2001"
    "TOTAL ITEMS: 2"
    "Please retain this receipt."
    "Thank you for visiting."
    "Have a great day!"
)
after=0
for want in "${expected[@]}"; do
    line=$(printf '%s\n' "$text" |
        awk -v want="$want" -v after="$after" 'NR > after && index($0, want) { print NR; exit }')
    if [ -z "$line" ]; then
        echo "cups_print_test: the printed text was:" >&2
        printf '%s\n' "$text" >&2
        fail "\"$want\" is missing or out of order"
    fi
    after=$line
done

# The blanks in front of a centred line are printed too: in the page's layout the header line
# stands to the right of the footer's first line, which has none.
layout=$(pdftotext -layout "$pdf" -) || fail "pdftotext could not lay out $pdf"
indent_of() {
    printf '%s\n' "$layout" | awk -v want="$1" 'index($0, want) { print index($0, want) - 1; exit }'
}
header_indent=$(indent_of "ORMIK LIBRARY")
footer_indent=$(indent_of "Please retain this receipt.")
[ -n "$header_indent" ] && [ -n "$footer_indent" ] && [ "$header_indent" -gt "$footer_indent" ] ||
    fail "the header is not centred (indent $header_indent against $footer_indent): $layout"

echo "cups_print_test: PASS: the receipt came out of the printer whole and in order"
