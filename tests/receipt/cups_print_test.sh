#!/bin/bash
# Prints a receipt on a real CUPS printer and reads the pages back.
#
#   cups_print_test.sh PRINTRECEIPT [page|roll]
#
# Starts cupsd unless one is already running (and then stops only the one it started), makes a
# cups-pdf printer the server's default printer, runs PRINTRECEIPT (tests/receipt/
# printreceipt.cpp) on the offscreen platform, waits for the PDFs that cups-pdf writes to
# ~/PDF of the printing user, and checks them with pdftotext and pdfinfo.
#   page  (the default) the printer "PDF" on A4: the receipt's lines come out in order, the
#         header centred.
#   roll  a printer "ROLL_<pid>", whose paper is an 80 mm roll (the cups-pdf driver with an 80 mm
#         by 297 mm page as its default, as receipt printers' drivers give it): every line
#         whole at 7 points or more, and each document's page only as long as its content, in
#         batch mode and printing as data is entered (a document per line).
# Needs root and the packages cups, printer-driver-cups-pdf and poppler-utils; without them it
# fails with the reason, it does not pass.

set -u

fail() {
    echo "cups_print_test: FAIL: $*" >&2
    exit 1
}

program=${1:-}
mode=${2:-page}
[ -n "$program" ] && [ -x "$program" ] && { [ "$mode" = page ] || [ "$mode" = roll ]; } ||
    fail "usage: $0 PRINTRECEIPT [page|roll] (PRINTRECEIPT: the printreceipt program)"

for tool in /usr/sbin/cupsd /usr/sbin/lpadmin lpstat pdftotext pdfinfo; do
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
pdfs=()
roll_queue=
previous_default=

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
    [ ${#pdfs[@]} -gt 0 ] && rm -f "${pdfs[@]}"
    # A server that was running before keeps its printers as they were: its default printer
    # comes back and the roll goes.
    if [ -n "$roll_queue" ]; then
        [ -n "$previous_default" ] && [ "$previous_default" != "$roll_queue" ] &&
            /usr/sbin/lpadmin -d "$previous_default" 2>/dev/null
        /usr/sbin/lpadmin -x "$roll_queue" 2>/dev/null
    fi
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

previous_default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
mkdir -p "$pdf_dir"

# The new PDFs in ~/PDF since the list in the file $1 was taken that are jobs of the queue $2
# (other programs may print meanwhile, into the same folder), in job order.
new_pdfs() {
    local jobs
    jobs=$(lpstat -W all -o "$2" 2>/dev/null | awk '{ n = split($1, part, "-"); print part[n] }')
    find "$pdf_dir" -maxdepth 1 -name '*.pdf' | sort | comm -13 "$1" - |
        awk -F'-job_' -v jobs="$jobs" '
            BEGIN { split(jobs, list, "\n"); for (i in list) ours[list[i] ".pdf"] = 1 }
            $NF in ours { print $NF "\t" $0 }' | sort -n | cut -f2-
}
# Runs PRINTRECEIPT with the arguments given and waits for COUNT new PDFs and an empty queue;
# leaves their paths in the array printed.
print_receipt() {
    local count=$1 queue=$2
    shift 2
    find "$pdf_dir" -maxdepth 1 -name '*.pdf' | sort >"$work/before"
    LANG=C LC_ALL=C TZ=UTC QT_QPA_PLATFORM=offscreen "$program" "$@" ||
        fail "printreceipt $* could not print the receipt"
    all_done() {
        [ "$(new_pdfs "$work/before" "$queue" | wc -l)" -ge "$count" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]
    }
    wait_for 90 all_done ||
        fail "$count PDFs expected in $pdf_dir, $(new_pdfs "$work/before" "$queue" | wc -l) arrived; jobs: $(lpstat -o 2>&1); error log: $(tail -n 20 /var/log/cups/error_log 2>/dev/null)"
    # A moment for the last file to be written whole.
    sleep 0.5
    mapfile -t printed < <(new_pdfs "$work/before" "$queue")
    pdfs+=("${printed[@]}")
    [ "${#printed[@]}" -eq "$count" ] || fail "$count PDFs expected, ${#printed[@]} arrived"
}

# Every expected line, each after the one before it, in the text given.
expected=(
    "ORMIK LIBRARY"
    "0123456789012345678901234567890123456789"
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
check_in_order() {
    local text=$1 after=0 line want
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
}

# The page size of a PDF's first page in points: "WIDTH HEIGHT".
page_size() {
    pdfinfo "$1" | awk '/^Page size:/ { print $3, $5; exit }'
}

if [ "$mode" = page ]; then
    lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd ||
        fail "lpadmin could not add the cups-pdf printer"
    # Without this renderer the PDF's text cannot be read back.
    lpadmin -p PDF -o pdftops-renderer-default=pdftocairo || fail "lpadmin could not set the renderer"
    lpadmin -d PDF || fail "lpadmin could not make PDF the default printer"

    print_receipt 1 PDF
    pdf=${printed[0]}
    echo "cups_print_test: printed $pdf"
    text=$(pdftotext "$pdf" -) || fail "pdftotext could not read $pdf"
    check_in_order "$text"

    # The blanks in front of a centred line are printed too: in the page's layout the header
    # line stands to the right of the footer's first line, which has none.
    layout=$(pdftotext -layout "$pdf" -) || fail "pdftotext could not lay out $pdf"
    indent_of() {
        printf '%s\n' "$layout" | awk -v want="$1" 'index($0, want) { print index($0, want) - 1; exit }'
    }
    header_indent=$(indent_of "ORMIK LIBRARY")
    footer_indent=$(indent_of "Please retain this receipt.")
    [ -n "$header_indent" ] && [ -n "$footer_indent" ] && [ "$header_indent" -gt "$footer_indent" ] ||
        fail "the header is not centred (indent $header_indent against $footer_indent): $layout"

    echo "cups_print_test: PASS: the receipt came out of the printer whole and in order"
    exit 0
fi

# An 80 mm roll: the cups-pdf driver with a page of 80 by 297 mm (227 by 842 points) as its
# default, which is what a receipt printer's driver offers; it takes custom page sizes.
sed -e 's/^\*DefaultPageSize: .*/*DefaultPageSize: Roll80/' \
    -e 's/^\*DefaultPageRegion: .*/*DefaultPageRegion: Roll80/' \
    -e 's/^\*DefaultImageableArea: .*/*DefaultImageableArea: Roll80/' \
    -e 's/^\*DefaultPaperDimension: .*/*DefaultPaperDimension: Roll80/' \
    -e '/^\*PageSize A4\/A4:/i *PageSize Roll80/80 mm Roll: "<</PageSize[227 842]/ImagingBBox null>>setpagedevice"' \
    -e '/^\*PageRegion A4\/A4:/i *PageRegion Roll80/80 mm Roll: "<</PageSize[227 842]/ImagingBBox null>>setpagedevice"' \
    -e '/^\*ImageableArea A4\/A4:/i *ImageableArea Roll80/80 mm Roll: "0 0 227 842"' \
    -e '/^\*PaperDimension A4\/A4:/i *PaperDimension Roll80/80 mm Roll: "227 842"' \
    /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd >"$work/roll.ppd"
for section in PageSize PageRegion ImageableArea PaperDimension; do
    grep -q "^\*$section Roll80/" "$work/roll.ppd" || fail "the roll's $section could not be added to the PPD"
done
# A queue of this run's own, which no other test prints on.
roll_queue=ROLL_$$
lpadmin -p "$roll_queue" -E -v cups-pdf:/ -P "$work/roll.ppd" || fail "lpadmin could not add the roll printer"
lpadmin -p "$roll_queue" -o pdftops-renderer-default=pdftocairo || fail "lpadmin could not set the renderer"
lpadmin -d "$roll_queue" || fail "lpadmin could not make $roll_queue the default printer"

# Each document's page: the roll's width, and much shorter than the queue's 842 points. Prints
# the page's length; run in a command substitution, its failure ends the test by "|| exit".
check_roll_page() {
    local size width height
    size=$(page_size "$1")
    width=${size% *}
    height=${size#* }
    awk -v w="$width" -v h="$height" -v most="$2" 'BEGIN { exit !(w >= 226 && w <= 228 && h <= most) }' ||
        fail "$(basename "$1"): page $width x $height points; the roll is 227 wide and the page at most $2 long"
    echo "$height"
}

# Batch: the whole receipt is one document, its page as long as its lines, every line whole.
print_receipt 1 "$roll_queue"
pdf=${printed[0]}
text=$(pdftotext "$pdf" -) || fail "pdftotext could not read $pdf"
check_in_order "$text"
lines=$(printf '%s\n' "$text" | grep -c .)
height=$(check_roll_page "$pdf" 600) || exit 1
# At least 7 points for each line read back (the receipt's empty lines come on top).
awk -v h="$height" -v n="$lines" 'BEGIN { exit !(h >= 7 * n) }' ||
    fail "the page is $height points long for $lines lines of text"
# The 40-column line whole on the page, its characters at 7 points or more (a fixed-pitch
# font's characters are 0.6 of its size wide).
bbox=$(pdftotext -bbox "$pdf" - 2>/dev/null | grep '>0123456789012345678901234567890123456789<') ||
    fail "the 40-column line is not one whole word on the page: $(pdftotext -layout "$pdf" -)"
read -r xmin xmax < <(printf '%s\n' "$bbox" | sed -E 's/.*xMin="([0-9.]+)".*xMax="([0-9.]+)".*/\1 \2/')
awk -v a="$xmin" -v b="$xmax" 'BEGIN { exit !(a >= 0 && b <= 227 && (b - a) / 40 / 0.6 >= 7) }' ||
    fail "the 40-column line runs from $xmin to $xmax points: cut, or smaller than 7 points"
echo "cups_print_test: batch receipt on the roll: one page of $height points, $lines lines"

# Printing as data is entered: the header, each of the 12 body lines (4 for the patron, 3 for
# each item, 2 for the total) and the footer are a document each, and none feeds more paper
# than its content, or for a short one, than a square of the roll's width (a page wider than
# long would be turned on its side).
print_receipt 14 "$roll_queue" immediate
longest=0
for pdf in "${printed[@]}"; do
    height=$(check_roll_page "$pdf" 300) || exit 1
    longest=$(awk -v a="$longest" -v b="$height" 'BEGIN { print (b > a ? b : a) }')
done
# A body line is one line long: a square of the roll, not the queue's page.
for pdf in "${printed[@]:1:12}"; do
    check_roll_page "$pdf" 228 >/dev/null || exit 1
done
all_text=$(for pdf in "${printed[@]}"; do pdftotext "$pdf" -; done)
check_in_order "$all_text"
echo "cups_print_test: immediate receipt on the roll: 14 documents, the longest $longest points"

echo "cups_print_test: PASS: receipts on the 80 mm roll come out whole, pages as long as their content"
