#!/usr/bin/env bash
# End-to-end desk sessions: drives the real program under Xvfb with xdotool, the way an
# operator and a barcode scanner do, prints receipts on a real CUPS printer (cups-pdf) and
# checks what comes out: the settings file, every line of the log, the log archive and the
# receipt PDFs.
#
#   tests/e2e/run.sh PATH/TO/brenlowick
#
# Sessions:
#   1. first start in an empty folder: settings editor, Accept, library chooser, main menu,
#      Exit; the settings file byte for byte, no log;
#   2. a day at the desk: checkout for two patrons (with a refused duplicate and an invalid
#      barcode), back-dated check-in, renewals, reserve checkout and check-in, a new patron;
#      every log line and both receipt PDFs; then a second start that archives the log;
#   3. two stations writing to one shared log at the same time;
#   4. a scan while another process holds the log's lock: the "in use" message, then a retry
#      that writes the record;
#   5. a desk under en_GB (dates dd/MM/yyyy on the screens and the receipt): checkout,
#      check-in (also back-dated) and renewal, whose records all carry month-first dates;
#   6. a list of blocked patrons on the shared drive, made from a patron export: the start-up
#      message, the question at checkout and add-patron, a new export taking effect at once.
#
# Each station is the executable copied alone into a fresh folder, run with its own
# XDG_RUNTIME_DIR, LANG=en_US.UTF-8 (dates M/d/yyyy; en_GB.UTF-8 for session 5) and
# QT_QPA_PLATFORM=xcb. The script
# starts its own Xvfb (on a free display) and its own cupsd with a cups-pdf default printer,
# and stops them, and every program it started, also when a session fails.
#
# Screenshots of every window the sessions pass through go to E2E_ARTIFACTS (default
# build/e2e-artifacts); on a failure also the screen at that moment and the stations' files.
#
# Needs root (cupsd, lpadmin) and: xvfb, xdotool, imagemagick (import), cups,
# printer-driver-cups-pdf, poppler-utils (pdftotext) and a C compiler (cc, for the lock
# helper holdlock.c). Exits 0 when every session passes, 1 at the first failure.

set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

WINDOW_TIMEOUT=20 # seconds a window may take to appear or go away
LOG_TIMEOUT=20    # seconds a log line may take to arrive
PRINT_TIMEOUT=90  # seconds the receipt PDFs may take

fail() {
    echo "e2e: FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && [ -n "${ARTIFACTS:-}" ]; then
        import -window root "$ARTIFACTS/failure-screen.png" 2>/dev/null &&
            echo "e2e: the screen at the failure: $ARTIFACTS/failure-screen.png" >&2
    fi
    exit 1
}

say() {
    echo "e2e: $*"
}

program=${1:-}
[ -n "$program" ] || fail "usage: $0 PATH/TO/brenlowick"
[ -f "$program" ] && [ -x "$program" ] || fail "$program is not an executable file"
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

for tool in Xvfb xdotool import pdftotext lpstat /usr/sbin/lpadmin /usr/sbin/cupsd cc; do
    command -v "$tool" >/dev/null 2>&1 ||
        fail "$tool is missing (packages: xvfb xdotool imagemagick poppler-utils cups gcc)"
done
[ -f /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ] ||
    fail "the cups-pdf driver is missing: install printer-driver-cups-pdf"
[ "$(id -u)" = 0 ] || fail "this test starts cupsd and adds a printer, which needs root"

ARTIFACTS=${E2E_ARTIFACTS:-$repo/build/e2e-artifacts}
mkdir -p "$ARTIFACTS" || fail "cannot create $ARTIFACTS"
ARTIFACTS=$(cd "$ARTIFACTS" && pwd)
# Only what an earlier run of this script left there.
rm -rf "$ARTIFACTS"/[0-9][0-9]-*.png "$ARTIFACTS"/failure-* "$ARTIFACTS"/receipt-* "$ARTIFACTS"/log-*

WORK=$(mktemp -d /tmp/brenlowick-e2e.XXXXXX) || fail "no temporary folder"
started_at=$SECONDS

# ---------------------------------------------------------------------------------------------
# Clean-up: every process this script started, by its pid, whatever way the script ends.

XVFB_PID=
CUPSD_PID=
HOLDER_PID=
declare -A STATION_PID=()
declare -A STATION_DIR=()
declare -A STATION_LANG=()

stop_pid() { # PID SECONDS: TERM, wait up to SECONDS, then KILL
    local pid=$1 seconds=$2 tries
    [ -n "$pid" ] || return 0
    kill -TERM "$pid" 2>/dev/null || return 0
    tries=$((seconds * 10))
    while kill -0 "$pid" 2>/dev/null && [ "$tries" -gt 0 ]; do
        sleep 0.1
        tries=$((tries - 1))
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

cleanup() {
    local status=$?
    trap - EXIT INT TERM
    local name
    for name in "${!STATION_PID[@]}"; do
        stop_pid "${STATION_PID[$name]}" 5
    done
    stop_pid "$HOLDER_PID" 2
    if [ "$status" -ne 0 ]; then
        # Keep what the stations wrote, for a look at the failure.
        for name in "${!STATION_DIR[@]}"; do
            mkdir -p "$ARTIFACTS/failure-stations/$name"
            find "${STATION_DIR[$name]}" -maxdepth 1 -type f ! -name brenlowick \
                -exec cp -p {} "$ARTIFACTS/failure-stations/$name/" \; 2>/dev/null
            cp -p "$WORK/$name.out" "$ARTIFACTS/failure-stations/$name/program-output.txt" 2>/dev/null
        done
        [ -d "$WORK/shared" ] && cp -rp "$WORK/shared" "$ARTIFACTS/failure-stations/" 2>/dev/null
    fi
    stop_pid "$XVFB_PID" 5
    stop_pid "$CUPSD_PID" 15
    rm -rf "$WORK"
    if [ "$status" -eq 0 ]; then
        say "PASS: every session passed in $((SECONDS - started_at)) s"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'fail "interrupted"' INT TERM

# ---------------------------------------------------------------------------------------------
# Small helpers.

# wait_until SECONDS COMMAND...: polls COMMAND every 0.1 s until it succeeds; 1 on time-out.
wait_until() {
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# The check digit of a barcode body: Luhn (modulus 10) with the rightmost body digit doubled.
check_digit() {
    local body=$1 sum=0 place=0 i digit
    for ((i = ${#body} - 1; i >= 0; i--)); do
        digit=${body:i:1}
        if [ $((place % 2)) -eq 0 ]; then
            digit=$((digit * 2))
            [ "$digit" -gt 9 ] && digit=$((digit - 9))
        fi
        sum=$((sum + digit))
        place=$((place + 1))
    done
    echo $(((10 - sum % 10) % 10))
}

barcode() { # BODY (13 digits) -> the 14-character barcode
    echo "$1$(check_digit "$1")"
}

# The worked examples must come out right, or every barcode below is wrong.
[ "$(barcode 3000012345678)" = 30000123456786 ] && [ "$(barcode 2000098765432)" = 20000987654320 ] ||
    fail "the check-digit helper of this script is wrong"

screen_date() { # DATE -> the date as the screens show it with en_US (M/d/yyyy)
    date -d "$1" +%-m/%-d/%Y
}
record_date() { # DATE -> the date as the records carry it (MM/DD/YYYY)
    date -d "$1" +%m/%d/%Y
}

keep() { # FILE NAME: a copy of a file the program wrote, into the artifacts folder
    cp -p "$1" "$ARTIFACTS/$2" 2>/dev/null || fail "cannot keep $1"
}

shot_number=0
shot() { # LABEL: a screenshot of the whole screen into the artifacts folder
    shot_number=$((shot_number + 1))
    import -window root "$ARTIFACTS/$(printf %02d "$shot_number")-$1.png" 2>/dev/null ||
        fail "could not take the screenshot $1"
}

# ---------------------------------------------------------------------------------------------
# Settings files.

# settings_text [KEY=VALUE...]: a whole settings file, the twenty keys in their sections with
# the defaults of a first start, changed by the given pairs; a pair [Drives]N=/folder adds a
# [Drives] section. Lines end with CR LF.
settings_text() {
    local -A value=(
        [StationNumber]=1 [StationUser]=BRENLOWICK [Libraries]=ORMIK [Profiles]=PUBLIC
        [PatronCode]=2 [ItemCode]=3 [UseCheckDigits]=1 [EnableListEdit]=1
        [ReceiptHeader]='ORMIK LIBRARY|' [FeedLines]=8 [ImmediatePrint]=1 [LogDrive]='C:\'
        [DisplayProperties]=1 [CheckinReceipt]=1 [CheckoutReceipt]=1 [RenewReceipt]=1
        [SelectedLibrary]=0 [SelectedProfile]=1 [CheckoutDate]=4 [RenewDate]=4
    )
    local drives=() pair key
    for pair in "$@"; do
        if [[ $pair == '[Drives]'* ]]; then
            drives+=("${pair#'[Drives]'}")
        else
            key=${pair%%=*}
            [ -n "${value[$key]+set}" ] || fail "settings_text: unknown key $key"
            value[$key]=${pair#*=}
        fi
    done
    printf '[Default]\r\n'
    for key in StationNumber StationUser Libraries Profiles PatronCode ItemCode UseCheckDigits \
        EnableListEdit ReceiptHeader FeedLines ImmediatePrint LogDrive DisplayProperties; do
        printf '%s=%s\r\n' "$key" "${value[$key]}"
    done
    printf '[Internal]\r\n'
    for key in CheckinReceipt CheckoutReceipt RenewReceipt SelectedLibrary SelectedProfile \
        CheckoutDate RenewDate; do
        printf '%s=%s\r\n' "$key" "${value[$key]}"
    done
    if [ ${#drives[@]} -gt 0 ]; then
        printf '[Drives]\r\n'
        printf '%s\r\n' "${drives[@]}"
    fi
}

# expect_file_bytes FILE EXPECTED_FILE WHAT
expect_file_bytes() {
    if ! cmp -s "$1" "$2"; then
        echo "e2e: expected ($2):" >&2
        cat -A "$2" >&2
        echo "e2e: found ($1):" >&2
        cat -A "$1" >&2 2>/dev/null || echo "(no file)" >&2
        fail "$3 is not as expected"
    fi
}

# ---------------------------------------------------------------------------------------------
# Stations and their windows.

# start_station NAME [SETTINGS_FILE [LANG]]: copies the program alone into the fresh folder
# $WORK/NAME, puts the settings file there when given, and starts it there under the locale
# LANG (en_US.UTF-8 unless given).
start_station() {
    local name=$1 settings=${2:-}
    STATION_LANG[$name]=${3:-en_US.UTF-8}
    local dir="$WORK/$name" runtime="$WORK/$name.runtime"
    mkdir "$dir" "$runtime" || fail "cannot create the folders of station $name"
    chmod 700 "$runtime"
    cp "$program" "$dir/brenlowick" || fail "cannot copy the program for station $name"
    if [ -n "$settings" ]; then
        cp "$settings" "$dir/brenlowk.ini" || fail "cannot write the settings of station $name"
    fi
    STATION_DIR[$name]=$dir
    restart_station "$name"
}

# restart_station NAME: starts the station's program again in its folder, as it was left.
restart_station() {
    local name=$1
    local dir="$WORK/$name" runtime="$WORK/$name.runtime"
    (
        cd "$dir" || exit 1
        exec env -u LC_ALL -u LC_TIME -u LC_NUMERIC -u LC_MESSAGES -u LC_CTYPE -u LANGUAGE \
            LANG="${STATION_LANG[$name]}" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" \
            ./brenlowick
    ) >>"$WORK/$name.out" 2>&1 &
    STATION_PID[$name]=$!
}

# stop_station NAME: waits for the program to end by itself (after Exit) with status 0.
stop_station() {
    local name=$1 pid=${STATION_PID[$1]} status
    wait_until "$WINDOW_TIMEOUT" eval "! kill -0 $pid 2>/dev/null" ||
        fail "$name: the program did not end after Exit"
    wait "$pid"
    status=$?
    unset "STATION_PID[$name]"
    [ "$status" -eq 0 ] || fail "$name: the program ended with status $status: $(tail -n 5 "$WORK/$name.out")"
}

visible_windows() { # NAME: the ids of the station's visible windows
    xdotool search --all --onlyvisible --pid "${STATION_PID[$1]}" --name '' 2>/dev/null
}

describe_windows() { # NAME: the visible windows of a station with their titles, for messages
    local id
    for id in $(visible_windows "$1"); do
        printf '%s "%s"; ' "$id" "$(xdotool getwindowname "$id" 2>/dev/null)"
    done
}

# find_window NAME REGEX [EXCLUDED_ID...]: sets WIN to a visible window of the station whose
# title matches REGEX, other than the excluded ones; 1 when there is none.
find_window() {
    local name=$1 regex=$2 id excluded
    shift 2
    for id in $(xdotool search --all --onlyvisible --pid "${STATION_PID[$name]}" --name "$regex" 2>/dev/null); do
        for excluded in "$@"; do
            [ "$id" = "$excluded" ] && continue 2
        done
        WIN=$id
        return 0
    done
    return 1
}

# wait_window NAME REGEX WHAT [EXCLUDED_ID...]: waits for such a window; sets WIN.
wait_window() {
    local name=$1 regex=$2 what=$3 pid=${STATION_PID[$1]}
    shift 3
    local deadline=$((SECONDS + WINDOW_TIMEOUT))
    until find_window "$name" "$regex" "$@"; do
        kill -0 "$pid" 2>/dev/null ||
            fail "$name: the program ended while $what was awaited: $(tail -n 5 "$WORK/$name.out")"
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "$name: $what did not appear within $WINDOW_TIMEOUT s (visible: $(describe_windows "$name"))"
        sleep 0.1
    done
}

is_viewable() { # WINDOW_ID: whether the window is on the screen
    xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"
}

# wait_gone WINDOW_ID WHAT: waits until the window is no longer on the screen.
wait_gone() {
    wait_until "$WINDOW_TIMEOUT" eval "! is_viewable $1" ||
        fail "$2 did not go away within $WINDOW_TIMEOUT s"
}

# expect_no_window NAME REGEX WHAT [EXCLUDED_ID...]
expect_no_window() {
    local name=$1 regex=$2 what=$3
    shift 3
    if find_window "$name" "$regex" "$@"; then
        shot "unexpected-window"
        fail "$name: $what is on the screen (visible: $(describe_windows "$name"))"
    fi
}

focus() { # WINDOW_ID: gives the window the keyboard (there is no window manager)
    timeout 10 xdotool windowfocus --sync "$1" >/dev/null 2>&1 ||
        fail "could not give the keyboard to window $1 \"$(xdotool getwindowname "$1" 2>/dev/null)\""
}

press() { # WINDOW_ID KEY...: keys into that window
    local window=$1
    shift
    focus "$window"
    xdotool key "$@" || fail "xdotool could not press $*"
}

typein() { # WINDOW_ID TEXT: types TEXT into the focused control of the window
    focus "$1"
    xdotool type --delay 0 "$2" || fail "xdotool could not type $2"
}

scan() { # WINDOW_ID BARCODE: what a scanner does, the barcode then Enter
    focus "$1"
    xdotool type --delay 0 "$2" && xdotool key Return || fail "xdotool could not scan $2"
}

# A pause after keys whose effect cannot be observed from outside (a focus move inside a
# window); everything else waits on a condition.
settle() {
    sleep 0.3
}

# ---------------------------------------------------------------------------------------------
# The log.

log_lines() { # FILE: the number of lines (LF) in the file, 0 when it is missing
    if [ -f "$1" ]; then
        tr -cd '\n' <"$1" | wc -c
    else
        echo 0
    fi
}

# wait_log FILE COUNT WHAT: waits until the log holds COUNT lines, and not more.
wait_log() {
    local file=$1 count=$2 what=$3
    wait_until "$LOG_TIMEOUT" eval "[ \$(log_lines '$file') -ge $count ]" ||
        fail "$what: the log holds $(log_lines "$file") lines, $count expected"
    [ "$(log_lines "$file")" -eq "$count" ] ||
        fail "$what: the log holds $(log_lines "$file") lines, $count expected"
}

# check_log FILE STATION FROM TO TAIL...: every line of the log is a record of station number
# STATION (three digits): "D" + a stamp taken between the epoch seconds FROM and TO, the
# station, "R", a blank and exactly the given TAIL, in this order, each line ended by CR LF and
# nothing else in the file; stamps never go back.
check_log() {
    local file=$1 station=$2 from=$3 to=$4
    shift 4
    local expected=("$@") lines=() line number=0 stamp when previous=0
    [ -f "$file" ] || fail "there is no log $file"
    [ "$(tail -c 2 "$file" | od -An -c | tr -d ' ')" = '\r\n' ] ||
        fail "the log $file does not end with CR LF"
    mapfile -t lines <"$file"
    [ "${#lines[@]}" -eq "${#expected[@]}" ] ||
        fail "the log holds ${#lines[@]} lines, ${#expected[@]} expected: $(cat -A "$file")"
    for line in "${lines[@]}"; do
        number=$((number + 1))
        [[ $line == *$'\r' ]] || fail "log line $number does not end with CR LF: $line"
        line=${line%$'\r'}
        [[ $line != *$'\r'* ]] || fail "log line $number holds a CR inside: $(printf %q "$line")"
        [[ $line =~ ^D([0-9]{14})${station}R\ (.*)$ ]] ||
            fail "log line $number is not a record of station $station: $line"
        stamp=${BASH_REMATCH[1]}
        [ "${BASH_REMATCH[2]}" = "${expected[number - 1]}" ] ||
            fail "log line $number is wrong:
    found    ${BASH_REMATCH[2]}
    expected ${expected[number - 1]}"
        when=$(date -d "${stamp:0:4}-${stamp:4:2}-${stamp:6:2} ${stamp:8:2}:${stamp:10:2}:${stamp:12:2}" +%s 2>/dev/null) ||
            fail "log line $number has an impossible stamp: $line"
        [ "$when" -ge $((from - 1)) ] && [ "$when" -le $((to + 1)) ] ||
            fail "log line $number has the stamp $stamp, outside the time of the session: $line"
        [ "$when" -ge "$previous" ] || fail "log line $number has a stamp earlier than the line before: $line"
        previous=$when
    done
}

# record KIND FIELDS: the part of a record line after the stamp and its blank, for the station
# user BRENLOWICK and the library in $library.
record() {
    printf '%s' "^S01$1FFBRENLOWICK^FcNONE^FE$library^$2OM^^O"
}

# ---------------------------------------------------------------------------------------------
# Receipts.

home_dir=$(getent passwd "$(id -un)" | cut -d: -f6)
PDF_DIR=${home_dir:-/root}/PDF

pdf_list() { # the PDFs in the printer's output folder, oldest job first
    find "$PDF_DIR" -maxdepth 1 -name '*-job_*.pdf' 2>/dev/null |
        sed 's/.*-job_\([0-9]*\)\.pdf$/\1 &/' | sort -n | cut -d' ' -f2-
}

# new_pdfs BEFORE_FILE: the PDFs that were not listed in BEFORE_FILE, oldest job first
new_pdfs() {
    pdf_list | grep -vxF -f "$1" || true
}

# desk_receipts BEFORE_FILE: the new PDFs that are receipts of the desk of session 2, whose first
# line is its header MAIN LIBRARY. Other programs (another test) may print on the same printer
# meanwhile; their documents are left out. A PDF still being written is not taken yet.
desk_receipts() {
    local pdf first
    new_pdfs "$1" | while IFS= read -r pdf; do
        first=$(pdftotext "$pdf" - 2>/dev/null | sed 's/^[[:space:]]*//; s/[[:space:]]*$//' | grep -m 1 -v '^$')
        [ "$first" = "MAIN LIBRARY" ] && printf '%s\n' "$pdf"
    done
}

queue_empty() {
    [ -z "$(lpstat -o 2>/dev/null)" ]
}

# check_receipt PDF LINE...: the receipt's text lines, blank ones left out and each without
# its leading and trailing blanks, are exactly the given lines; a line given as ~REGEX is
# matched as an extended regular expression.
check_receipt() {
    local pdf=$1 text number=0 want
    shift
    local found=()
    text=$(pdftotext "$pdf" - 2>/dev/null) || fail "pdftotext could not read $pdf"
    mapfile -t found < <(printf '%s\n' "$text" | sed 's/^[[:space:]]*//; s/[[:space:]]*$//' | grep -v '^$')
    for want in "$@"; do
        number=$((number + 1))
        if [[ $want == '~'* ]]; then
            [[ ${found[number - 1]:-} =~ ${want#'~'} ]] && continue
        else
            [ "${found[number - 1]:-}" = "$want" ] && continue
        fi
        fail "receipt $(basename "$pdf"), line $number: found \"${found[number - 1]:-}\", expected \"${want#'~'}\"; the receipt reads:
$(printf '    %s\n' "${found[@]}")"
    done
    [ "${#found[@]}" -eq $# ] ||
        fail "receipt $(basename "$pdf") has ${#found[@]} lines, $# expected; it reads:
$(printf '    %s\n' "${found[@]}")"
}

# ---------------------------------------------------------------------------------------------
# The X server and the printer.

exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
exec 3>&-
wait_until 10 test -s "$WORK/display" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
DISPLAY=:$(head -n 1 "$WORK/display")
export DISPLAY
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "cannot reach the X server $DISPLAY"
say "Xvfb on $DISPLAY"

scheduler_running() {
    lpstat -r 2>/dev/null | grep -q "scheduler is running"
}
# This script needs its own scheduler: wait a while for one that someone else runs to stop.
if scheduler_running; then
    say "waiting for the cupsd that is already running to stop"
    wait_until 120 eval '! scheduler_running' ||
        fail "another cupsd is running; this test starts and stops its own"
fi
setsid /usr/sbin/cupsd -f >"$WORK/cupsd.log" 2>&1 &
CUPSD_PID=$!
wait_until 30 scheduler_running || fail "cupsd did not start: $(cat "$WORK/cupsd.log")"
kill -0 "$CUPSD_PID" 2>/dev/null || fail "cupsd ended at once: $(cat "$WORK/cupsd.log")"
# (lpadmin warns that printer drivers are deprecated; its output goes to a file.)
/usr/sbin/lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd >>"$WORK/lpadmin.log" 2>&1 ||
    fail "lpadmin could not add the cups-pdf printer: $(cat "$WORK/lpadmin.log")"
# Without this renderer the PDF's text cannot be read back.
/usr/sbin/lpadmin -p PDF -o pdftops-renderer-default=pdftocairo >>"$WORK/lpadmin.log" 2>&1 ||
    fail "lpadmin could not set the renderer: $(cat "$WORK/lpadmin.log")"
/usr/sbin/lpadmin -d PDF >>"$WORK/lpadmin.log" 2>&1 ||
    fail "lpadmin could not make PDF the default printer: $(cat "$WORK/lpadmin.log")"
mkdir -p "$PDF_DIR"
say "cupsd (pid $CUPSD_PID) with the default printer PDF, receipts in $PDF_DIR"

cc -O -o "$WORK/holdlock" "$here/holdlock.c" 2>"$WORK/holdlock.log" ||
    fail "could not compile the lock helper: $(cat "$WORK/holdlock.log")"

# Barcodes: patrons begin with 2, items with 3, each with its check digit.
P1=$(barcode 2000098765432)
P2=$(barcode 2000011112222)
P3=$(barcode 2000055556666)
I1=$(barcode 3000012345678)
I2=$(barcode 3000012345679)
I3=$(barcode 3000012345680)
I4=$(barcode 3000077770001)
BAD_ITEM=${I1:0:13}$(((${I1:13:1} + 1) % 10)) # the right body, a wrong check digit

# =============================================================================================
say "session 1: first start in an empty folder"

start_station first
wait_window first '^Brenlowick - Edit Settings$' "the settings editor"
editor=$WIN
shot settings-editor
expect_no_window first '^Library Chooser$' "the library chooser (before Accept)"

settings_text >"$WORK/expected-first.ini"
expect_file_bytes "$WORK/first/brenlowk.ini" "$WORK/expected-first.ini" \
    "the settings file written at the first start"
[ ! -e "$WORK/first/LOG" ] || fail "a log exists before anything was scanned"

press "$editor" alt+a
# The folder holds the program, an ordinary file, so the log drive C: is no question.
wait_window first '^Library Chooser$' "the library chooser after Accept"
chooser=$WIN
wait_gone "$editor" "the settings editor"
expect_no_window first '^Brenlowick$' "a message box (the log drive question?)"
shot library-chooser

press "$chooser" Return
wait_window first '^Brenlowick$' "the confirmation of the library"
confirm=$WIN
shot library-confirmation
press "$confirm" Return
wait_gone "$confirm" "the confirmation of the library"
wait_window first '^Brenlowick$' "the main menu" "$confirm"
menu=$WIN
wait_gone "$chooser" "the library chooser"
shot main-menu-first-start
press "$menu" alt+x
stop_station first

# The header stays "ORMIK LIBRARY|": the library is ORMIK. Nothing else changed.
expect_file_bytes "$WORK/first/brenlowk.ini" "$WORK/expected-first.ini" \
    "the settings file after the first run"
[ ! -e "$WORK/first/LOG" ] || fail "the first run left a log, with nothing scanned"
leftovers=$(find "$WORK/first" -mindepth 1 -maxdepth 1 -printf '%f\n' | grep -vxE 'brenlowick|brenlowk\.ini|\.brenlowick\.lock')
[ -z "$leftovers" ] || fail "the first run left other files in its folder: $leftovers"
say "session 1 passed"

# =============================================================================================
say "session 2: a day at the desk"

library=MAIN
settings_text DisplayProperties=0 Libraries=MAIN Profiles=CHILD,ADULT SelectedProfile=1 \
    CheckoutReceipt=1 ImmediatePrint=0 CheckinReceipt=0 RenewReceipt=0 >"$WORK/desk.ini"
pdf_list >"$WORK/pdfs-before"
today=$(date +%F)
session_from=$(date +%s)
due=$(date -d "$today +30 days" +%F)
backdated=$(date -d "$today -2 days" +%F)
desk_log="$WORK/desk/LOG"
expected=()

start_station desk "$WORK/desk.ini"
wait_window desk '^Library Chooser$' "the library chooser"
chooser=$WIN
expect_no_window desk '^Brenlowick - Edit Settings$' "the settings editor (DisplayProperties=0)"
press "$chooser" Return
wait_window desk '^Brenlowick$' "the confirmation of the library"
confirm=$WIN
press "$confirm" Return
wait_gone "$confirm" "the confirmation of the library"
wait_window desk '^Brenlowick$' "the main menu" "$confirm"
menu=$WIN
shot main-menu
# The default header is replaced by the library's at once, before any exit.
grep -q $'^ReceiptHeader=MAIN LIBRARY|\r$' "$WORK/desk/brenlowk.ini" ||
    fail "the main menu did not write the header MAIN LIBRARY| into the settings file: $(cat -A "$WORK/desk/brenlowk.ini")"

# --- checkout: two patrons
press "$menu" alt+o
wait_window desk '^Brenlowick - Checkout$' "the checkout screen"
checkout=$WIN
wait_gone "$menu" "the main menu (behind the checkout screen)"
scan "$checkout" "$P1"
scan "$checkout" "$I1"
expected+=("$(record CV "NQ$I1^CF$(record_date "$due")^UO$P1^")")
wait_log "$desk_log" ${#expected[@]} "checkout of $I1"
scan "$checkout" "$I2"
expected+=("$(record CV "NQ$I2^CF$(record_date "$due")^UO$P1^")")
wait_log "$desk_log" ${#expected[@]} "checkout of $I2"
shot checkout-first-patron

scan "$checkout" "$I1"
wait_window desk '^Brenlowick$' "the question about checking $I1 out twice"
question=$WIN
shot checkout-duplicate-question
press "$question" alt+n
wait_gone "$question" "the duplicate question"
wait_log "$desk_log" ${#expected[@]} "the refused duplicate"

scan "$checkout" "$BAD_ITEM"
wait_window desk '^Brenlowick$' "the message about the invalid barcode $BAD_ITEM"
message=$WIN
shot checkout-invalid-barcode
press "$message" Return
wait_gone "$message" "the invalid-barcode message"
wait_log "$desk_log" ${#expected[@]} "the invalid barcode"

press "$checkout" alt+n # Next Patron
# Next Patron closes the first patron's receipt: its document goes to the printer, which is
# also the sign that the screen is ready for the next patron.
wait_until "$PRINT_TIMEOUT" eval '[ $(desk_receipts "$WORK/pdfs-before" | wc -l) -ge 1 ]' ||
    fail "Next Patron printed no receipt (jobs: $(lpstat -o 2>&1))"
scan "$checkout" "$P2"
scan "$checkout" "$I3"
expected+=("$(record CV "NQ$I3^CF$(record_date "$due")^UO$P2^")")
wait_log "$desk_log" ${#expected[@]} "checkout of $I3"
# The same item for another patron is no repeat.
scan "$checkout" "$I1"
expected+=("$(record CV "NQ$I1^CF$(record_date "$due")^UO$P2^")")
wait_log "$desk_log" ${#expected[@]} "checkout of $I1 to the second patron"
expect_no_window desk '^Brenlowick$' "a message box after checking $I1 out to another patron"
shot checkout-second-patron
press "$checkout" alt+d
wait_window desk '^Brenlowick$' "the main menu after checkout"
[ "$WIN" = "$menu" ] || fail "Done did not bring back the main menu (window $WIN instead of $menu)"
wait_gone "$checkout" "the checkout screen"

# --- check-in, one item back-dated by two days
press "$menu" alt+i
wait_window desk '^Brenlowick - Checkin$' "the check-in screen"
checkin=$WIN
scan "$checkin" "$I1"
expected+=("$(record EV "NQ$I1^CO$(record_date "$today")^")")
wait_log "$desk_log" ${#expected[@]} "check-in of $I1"
press "$checkin" alt+c
wait_window desk '^Brenlowick - Date Chooser$' "the check-in date chooser"
datechooser=$WIN
# "Today" is selected and has the focus; two steps down is "2 Days Ago".
press "$datechooser" Down Down
settle # for the screenshot only: the log line below shows which date was taken
shot checkin-date-chooser
press "$datechooser" Return
wait_gone "$datechooser" "the check-in date chooser"
scan "$checkin" "$I2"
expected+=("$(record EV "NQ$I2^CO$(record_date "$backdated")^")")
wait_log "$desk_log" ${#expected[@]} "back-dated check-in of $I2"
shot checkin
press "$checkin" alt+d
wait_gone "$checkin" "the check-in screen"
wait_window desk '^Brenlowick$' "the main menu after check-in"
[ "$WIN" = "$menu" ] || fail "Done did not bring back the main menu"

# --- renewals
press "$menu" alt+r
wait_window desk '^Brenlowick - Renew$' "the renew screen"
renew=$WIN
scan "$renew" "$I1"
expected+=("$(record RV "NQ$I1^CF$(record_date "$due")^")")
wait_log "$desk_log" ${#expected[@]} "renewal of $I1"
scan "$renew" "$I2"
expected+=("$(record RV "NQ$I2^CF$(record_date "$due")^")")
wait_log "$desk_log" ${#expected[@]} "renewal of $I2"
shot renew
press "$renew" alt+d
wait_gone "$renew" "the renew screen"
wait_window desk '^Brenlowick$' "the main menu after renewals"

# --- reserve checkout and reserve check-in
press "$menu" alt+v
wait_window desk '^Brenlowick - Reserves$' "the reserve checkout screen"
reserves=$WIN
scan "$reserves" "$P1"
scan "$reserves" "$I4"
expected+=("$(record CX "NQ$I4^UO$P1^")")
wait_log "$desk_log" ${#expected[@]} "reserve checkout of $I4"
shot reserve-checkout
press "$reserves" alt+d
wait_gone "$reserves" "the reserve checkout screen"
wait_window desk '^Brenlowick$' "the main menu after reserve checkout"

press "$menu" alt+n
wait_window desk '^Brenlowick - Check in Reserve$' "the reserve check-in screen"
reservein=$WIN
scan "$reservein" "$I4"
expected+=("$(record EV "NQ$I4^")")
wait_log "$desk_log" ${#expected[@]} "reserve check-in of $I4"
shot reserve-checkin
press "$reservein" alt+d
wait_gone "$reservein" "the reserve check-in screen"
wait_window desk '^Brenlowick$' "the main menu after reserve check-in"

# --- a new patron: the profile box is sorted (ADULT, CHILD) and SelectedProfile 1 is CHILD
press "$menu" alt+p
wait_window desk '^Brenlowick - Add New Patron$' "the add-patron screen"
addpatron=$WIN
typein "$addpatron" "smith"
press "$addpatron" Tab
typein "$addpatron" "JOHN"
press "$addpatron" Tab
typein "$addpatron" "quincy"
press "$addpatron" Tab
typein "$addpatron" "$P3"
press "$addpatron" Return # in the barcode box: on to the profile box
settle # for the screenshot only
shot add-patron
press "$addpatron" Return # in the profile box: adds the patron
wait_window desk '^Brenlowick$' "the message \"Patron Added.\""
added=$WIN
expected+=("$(record JY "UO$P3^UMMAIN^UASmith, John Q.^UVNOACCESS^UXGENERIC^PECHILD^UTCHECKEDOUT^")")
wait_log "$desk_log" ${#expected[@]} "the new patron"
shot patron-added
press "$added" Return
wait_gone "$added" "the message \"Patron Added.\""
press "$addpatron" alt+d
wait_gone "$addpatron" "the add-patron screen"
wait_window desk '^Brenlowick$' "the main menu after adding a patron"

press "$menu" alt+x
stop_station desk
session_to=$(date +%s)
[ "$(date +%F)" = "$today" ] || fail "the session ran past midnight; its dates cannot be checked: run it again"

keep "$desk_log" log-desk.txt
check_log "$desk_log" 001 "$session_from" "$session_to" "${expected[@]}"
say "the desk's log holds the ${#expected[@]} expected lines"

settings_text DisplayProperties=0 Libraries=MAIN Profiles=CHILD,ADULT SelectedProfile=1 \
    CheckoutReceipt=1 ImmediatePrint=0 CheckinReceipt=0 RenewReceipt=0 \
    'ReceiptHeader=MAIN LIBRARY|' >"$WORK/expected-desk.ini"
expect_file_bytes "$WORK/desk/brenlowk.ini" "$WORK/expected-desk.ini" "the settings file after the desk's day"

# --- the receipts: one PDF for each patron of the checkout
wait_until "$PRINT_TIMEOUT" eval '[ $(desk_receipts "$WORK/pdfs-before" | wc -l) -ge 2 ] && queue_empty' ||
    fail "two receipt PDFs expected in $PDF_DIR, found: $(desk_receipts "$WORK/pdfs-before"); jobs: $(lpstat -o 2>&1)"
mapfile -t printed < <(desk_receipts "$WORK/pdfs-before")
# Into the artifacts folder, out of the printer's: kept for a look, whatever the checks say.
receipts=()
for ((n = 0; n < ${#printed[@]}; n++)); do
    mv "${printed[n]}" "$ARTIFACTS/receipt-$((n + 1)).pdf" || fail "cannot move ${printed[n]}"
    receipts+=("$ARTIFACTS/receipt-$((n + 1)).pdf")
done
[ "${#receipts[@]}" -eq 2 ] || fail "two receipts expected, ${#receipts[@]} printed: ${printed[*]}"
date_line="~^DATE: $(screen_date "$today") [0-9]{1,2}:[0-9]{2}:[0-9]{2} (AM|PM)$"
footer=("Please retain this receipt." "Thank you for visiting." "Have a great day!")
check_receipt "${receipts[0]}" "MAIN LIBRARY" "Checkout Receipt" "$date_line" \
    "PATRON BARCODE: $P1" \
    "Item barcode: $I1" "DUE DATE: $(screen_date "$due")" \
    "Item barcode: $I2" "DUE DATE: $(screen_date "$due")" \
    "TOTAL ITEMS: 2" "${footer[@]}"
check_receipt "${receipts[1]}" "MAIN LIBRARY" "Checkout Receipt" "$date_line" \
    "PATRON BARCODE: $P2" \
    "Item barcode: $I3" "DUE DATE: $(screen_date "$due")" \
    "Item barcode: $I1" "DUE DATE: $(screen_date "$due")" \
    "TOTAL ITEMS: 2" "${footer[@]}"
# The time in each receipt's date line is a time of this session.
for receipt in "${receipts[@]}"; do
    dated=$(pdftotext "$receipt" - | sed -n 's/^[[:space:]]*DATE: //p' | head -n 1)
    dated_at=$(date -d "$dated" +%s 2>/dev/null) || fail "the receipt's date \"$dated\" cannot be read"
    [ "$dated_at" -ge $((session_from - 1)) ] && [ "$dated_at" -le $((session_to + 1)) ] ||
        fail "the receipt's date \"$dated\" is not a time of this session"
done
say "both checkout receipts came out of the printer as expected"

# --- the next start finds the log and, answered No, archives it under its modification date
cp -p "$desk_log" "$WORK/desk-log-copy"
archive="$WORK/desk/LOG$(date -r "$desk_log" +%Y%m%d)"
restart_station desk
wait_window desk '^Brenlowick$' "the question about the existing log"
question=$WIN
expect_no_window desk '^Library Chooser$' "the library chooser (before the log question is answered)"
shot existing-log-question
press "$question" alt+n
wait_gone "$question" "the question about the existing log"
wait_window desk '^Library Chooser$' "the library chooser after the log question"
chooser=$WIN
[ ! -e "$desk_log" ] || fail "the log is still there after answering No"
[ -f "$archive" ] || fail "no archive $(basename "$archive"); the folder holds: $(ls "$WORK/desk")"
cmp -s "$archive" "$WORK/desk-log-copy" || fail "the archive $(basename "$archive") differs from the log it replaced"
others=$(find "$WORK/desk" -mindepth 1 -maxdepth 1 -printf '%f\n' |
    grep -vxE "brenlowick|brenlowk\.ini|\.brenlowick\.lock|$(basename "$archive")")
[ -z "$others" ] || fail "unexpected files beside the archive: $others"
press "$chooser" Return
wait_window desk '^Brenlowick$' "the confirmation of the library"
confirm=$WIN
press "$confirm" Return
wait_gone "$confirm" "the confirmation of the library"
wait_window desk '^Brenlowick$' "the main menu" "$confirm"
menu=$WIN
[ ! -e "$desk_log" ] || fail "a new log appeared before anything was scanned"
session_from=$(date +%s)
press "$menu" alt+n
wait_window desk '^Brenlowick - Check in Reserve$' "the reserve check-in screen"
reservein=$WIN
scan "$reservein" "$I3"
wait_log "$desk_log" 1 "the first scan after archiving"
press "$reservein" alt+d
wait_gone "$reservein" "the reserve check-in screen"
wait_window desk '^Brenlowick$' "the main menu after reserve check-in"
press "$menu" alt+x
stop_station desk
keep "$desk_log" log-desk-after-archiving.txt
check_log "$desk_log" 001 "$session_from" "$(date +%s)" "$(record EV "NQ$I3^")"
cmp -s "$archive" "$WORK/desk-log-copy" || fail "the archive changed after the new log was started"
say "session 2 passed"

# =============================================================================================
say "session 3: two stations, one shared log"

library=MAIN
shared="$WORK/shared"
mkdir "$shared"
# The log drive must hold an ordinary file, or the program asks about the drive.
echo "shared log folder of the end-to-end test" >"$shared/README.txt"
for station in 1 2; do
    settings_text StationNumber=$station DisplayProperties=0 Libraries=MAIN 'LogDrive=N:\' \
        CheckinReceipt=0 CheckoutReceipt=0 RenewReceipt=0 "[Drives]N=$shared" >"$WORK/station$station.ini"
    start_station "station$station" "$WORK/station$station.ini"
done
declare -A screen_of=()
for station in 1 2; do
    name=station$station
    wait_window "$name" '^Library Chooser$' "the library chooser"
    chooser=$WIN
    press "$chooser" Return
    wait_window "$name" '^Brenlowick$' "the confirmation of the library"
    confirm=$WIN
    press "$confirm" Return
    wait_gone "$confirm" "the confirmation of the library"
    wait_window "$name" '^Brenlowick$' "the main menu" "$confirm"
    press "$WIN" alt+i
    wait_window "$name" '^Brenlowick - Checkin$' "the check-in screen"
    screen_of[$name]=$WIN
done
shot two-stations

# Each station scans its own run of items; the scans go to the two windows turn about, without
# waiting for one to finish before the next, so that both programs append at the same time.
# Part-way through, a third writer holds the log for two seconds: both stations then wait in
# their retries with scans queued behind, and race for the log when it is let go.
count=30
held_from=10 # the scans from this pair on are made while the log is held...
held_to=15   # ...up to this pair
hold_ms=2000
items1=()
items2=()
for ((n = 0; n < count; n++)); do
    items1+=("$(barcode "$(printf '31000000%05d' "$n")")")
    items2+=("$(barcode "$(printf '32000000%05d' "$n")")")
done
session_from=$(date +%s)
for ((n = 0; n < count; n++)); do
    if [ "$n" -eq "$held_from" ]; then
        wait_log "$shared/LOG" $((2 * n)) "the scans before the log was held"
        "$WORK/holdlock" "$shared/LOG" "$WORK/shared.locked" 2>"$WORK/holdlock.out" &
        HOLDER_PID=$!
        wait_until 10 test -e "$WORK/shared.locked" ||
            fail "the lock helper did not take the lock: $(cat "$WORK/holdlock.out")"
        locked_at=$(date +%s%N)
    fi
    scan "${screen_of[station1]}" "${items1[n]}"
    scan "${screen_of[station2]}" "${items2[n]}"
    if [ "$n" -eq "$held_to" ]; then
        # The other writer's time with the log: a set time, not a condition to wait for.
        rest_ms=$((hold_ms - ($(date +%s%N) - locked_at) / 1000000))
        [ "$rest_ms" -gt 0 ] && sleep "$(printf '%d.%03d' $((rest_ms / 1000)) $((rest_ms % 1000)))"
        [ "$(log_lines "$shared/LOG")" -eq $((2 * held_from)) ] ||
            fail "a station wrote to the log while another process held it"
        stop_pid "$HOLDER_PID" 5
        HOLDER_PID=
    fi
done
wait_log "$shared/LOG" $((2 * count)) "the scans of both stations"
shot two-stations-after-scans
for station in 1 2; do
    name=station$station
    expect_no_window "$name" '^Brenlowick\)?$' "a message box after the scans"
    press "${screen_of[$name]}" alt+d
    wait_gone "${screen_of[$name]}" "the check-in screen"
    wait_window "$name" '^Brenlowick$' "the main menu"
    press "$WIN" alt+x
done
stop_station station1
stop_station station2
session_to=$(date +%s)
[ "$(date +%F)" = "$today" ] || fail "the session ran past midnight; its dates cannot be checked: run it again"

keep "$shared/LOG" log-shared.txt
# Every line whole and of one of the two stations; none lost; each station's in its order.
mapfile -t all_lines <"$shared/LOG"
[ "${#all_lines[@]}" -eq $((2 * count)) ] ||
    fail "the shared log holds ${#all_lines[@]} lines, $((2 * count)) expected"
for station in 1 2; do
    grep -a "^D[0-9]\{14\}00${station}R " "$shared/LOG" >"$WORK/station$station.lines"
    expected=()
    declare -n items=items$station
    for item in "${items[@]}"; do
        expected+=("$(record EV "NQ$item^CO$(record_date "$today")^")")
    done
    unset -n items
    check_log "$WORK/station$station.lines" 00$station "$session_from" "$session_to" "${expected[@]}"
done
# The test itself: the two stations' lines must be mixed in the log, or they did not write at
# the same time and this session proved nothing. (How mixed depends on the machine's load: a
# station that lags writes a few lines in a row; at least a few changes of hands are needed.)
switches=$(grep -ao '^D[0-9]\{14\}00[12]R' "$shared/LOG" | cut -c16-18 | uniq | wc -l)
[ "$switches" -ge 6 ] ||
    fail "the stations' lines are hardly mixed ($switches runs): the scans did not overlap"
other=$(grep -av '^D[0-9]\{14\}00[12]R ' "$shared/LOG" | head -n 3)
[ -z "$other" ] || fail "the shared log holds lines of neither station: $other"
[ "$(tail -c 2 "$shared/LOG" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "the shared log does not end with CR LF"
say "session 3 passed: $((2 * count)) lines in $switches runs, whole and in each station's order"

# =============================================================================================
say "session 4: a scan while another process holds the log"

library=MAIN
settings_text DisplayProperties=0 Libraries=MAIN CheckinReceipt=0 CheckoutReceipt=0 RenewReceipt=0 \
    >"$WORK/held.ini"
start_station held "$WORK/held.ini"
held_log="$WORK/held/LOG"
wait_window held '^Library Chooser$' "the library chooser"
chooser=$WIN
press "$chooser" Return
wait_window held '^Brenlowick$' "the confirmation of the library"
confirm=$WIN
press "$confirm" Return
wait_gone "$confirm" "the confirmation of the library"
wait_window held '^Brenlowick$' "the main menu" "$confirm"
menu=$WIN
press "$menu" alt+n
wait_window held '^Brenlowick - Check in Reserve$' "the reserve check-in screen"
reservein=$WIN

"$WORK/holdlock" "$held_log" "$WORK/held.locked" 2>"$WORK/holdlock.out" &
HOLDER_PID=$!
wait_until 10 test -e "$WORK/held.locked" || fail "the lock helper did not take the lock: $(cat "$WORK/holdlock.out")"
session_from=$(date +%s)
scanned_at=$(date +%s%N)
scan "$reservein" "$I2"
wait_window held '^Brenlowick\)$' 'the "in use" message (titled "Brenlowick)")'
inuse=$WIN
waited=$((($(date +%s%N) - scanned_at) / 1000000))
shot log-in-use
# Six attempts one second apart: about five seconds.
[ "$waited" -ge 4900 ] ||
    fail "the \"in use\" message came after $waited ms; the program should retry for about 5 s"
[ "$waited" -le 12000 ] || fail "the \"in use\" message came only after $waited ms; about 5 s expected"
say "the \"in use\" message came $waited ms after the scan"
[ "$(log_lines "$held_log")" -eq 0 ] || fail "a line was written while the log was held"
press "$inuse" Return
wait_gone "$inuse" 'the "in use" message'
stop_pid "$HOLDER_PID" 5
HOLDER_PID=
[ "$(log_lines "$held_log")" -eq 0 ] || fail "a line was written while the log was held"
# The barcode stayed in the box: Enter alone repeats the transaction.
press "$reservein" Return
wait_log "$held_log" 1 "the retry after the lock was let go"
expect_no_window held '^Brenlowick\)?$' "a message box after the retry"
shot after-retry
press "$reservein" alt+d
wait_gone "$reservein" "the reserve check-in screen"
wait_window held '^Brenlowick$' "the main menu"
press "$WIN" alt+x
stop_station held
keep "$held_log" log-held.txt
check_log "$held_log" 001 "$session_from" "$(date +%s)" "$(record EV "NQ$I2^")"
say "session 4 passed"

# =============================================================================================
say "session 5: a desk under en_GB"

# The screens show dd/MM/yyyy; every record date stays month-first, whatever the day.
library=MAIN
# The checkout receipt shows the screens' dates, which tells that the locale is in effect.
settings_text DisplayProperties=0 Libraries=MAIN CheckinReceipt=0 CheckoutReceipt=1 RenewReceipt=0 \
    ImmediatePrint=0 CheckoutDate=4 RenewDate=1 >"$WORK/gb.ini"
pdf_list >"$WORK/pdfs-before-gb"
today=$(date +%F)
session_from=$(date +%s)
gb_log="$WORK/gb/LOG"
expected=()
start_station gb "$WORK/gb.ini" en_GB.UTF-8
wait_window gb '^Library Chooser$' "the library chooser"
chooser=$WIN
press "$chooser" Return
wait_window gb '^Brenlowick$' "the confirmation of the library"
confirm=$WIN
press "$confirm" Return
wait_gone "$confirm" "the confirmation of the library"
wait_window gb '^Brenlowick$' "the main menu" "$confirm"
menu=$WIN
shot en-gb-main-menu

press "$menu" alt+o
wait_window gb '^Brenlowick - Checkout$' "the checkout screen"
checkout=$WIN
scan "$checkout" "$P1"
scan "$checkout" "$I1"
expected+=("$(record CV "NQ$I1^CF$(record_date "$today +30 days")^UO$P1^")")
wait_log "$gb_log" ${#expected[@]} "en_GB checkout of $I1"
shot en-gb-checkout
press "$checkout" alt+d
wait_gone "$checkout" "the checkout screen"
wait_window gb '^Brenlowick$' "the main menu after checkout"

press "$menu" alt+i
wait_window gb '^Brenlowick - Checkin$' "the check-in screen"
checkin=$WIN
scan "$checkin" "$I1"
expected+=("$(record EV "NQ$I1^CO$(record_date "$today")^")")
wait_log "$gb_log" ${#expected[@]} "en_GB check-in of $I1"
press "$checkin" alt+c
wait_window gb '^Brenlowick - Date Chooser$' "the check-in date chooser"
datechooser=$WIN
press "$datechooser" Down Down # "2 Days Ago"
settle # for the screenshot only
shot en-gb-checkin-date-chooser
press "$datechooser" Return
wait_gone "$datechooser" "the check-in date chooser"
scan "$checkin" "$I2"
expected+=("$(record EV "NQ$I2^CO$(record_date "$today -2 days")^")")
wait_log "$gb_log" ${#expected[@]} "en_GB back-dated check-in of $I2"
shot en-gb-checkin
press "$checkin" alt+d
wait_gone "$checkin" "the check-in screen"
wait_window gb '^Brenlowick$' "the main menu after check-in"

press "$menu" alt+r
wait_window gb '^Brenlowick - Renew$' "the renew screen"
renew=$WIN
scan "$renew" "$I2"
expected+=("$(record RV "NQ$I2^CF$(record_date "$today +7 days")^")")
wait_log "$gb_log" ${#expected[@]} "en_GB renewal of $I2"
shot en-gb-renew
press "$renew" alt+d
wait_gone "$renew" "the renew screen"
wait_window gb '^Brenlowick$' "the main menu after renewal"
press "$menu" alt+x
stop_station gb
[ "$(date +%F)" = "$today" ] || fail "the session ran past midnight; its dates cannot be checked: run it again"
keep "$gb_log" log-en-gb.txt
check_log "$gb_log" 001 "$session_from" "$(date +%s)" "${expected[@]}"
wait_until "$PRINT_TIMEOUT" eval '[ $(desk_receipts "$WORK/pdfs-before-gb" | wc -l) -ge 1 ] && queue_empty' ||
    fail "the en_GB desk's checkout receipt did not come out of the printer; jobs: $(lpstat -o 2>&1)"
mapfile -t printed < <(desk_receipts "$WORK/pdfs-before-gb")
[ "${#printed[@]}" -eq 1 ] || fail "one en_GB receipt expected, found: ${printed[*]}"
mv "${printed[0]}" "$ARTIFACTS/receipt-en-gb.pdf" || fail "cannot move ${printed[0]}"
check_receipt "$ARTIFACTS/receipt-en-gb.pdf" "MAIN LIBRARY" "Checkout Receipt" \
    "~^DATE: $(date -d "$today" +%d/%m/%Y) [0-9]{2}:[0-9]{2}:[0-9]{2}$" \
    "PATRON BARCODE: $P1" "Item barcode: $I1" "DUE DATE: $(date -d "$today +30 days" +%d/%m/%Y)" \
    "TOTAL ITEMS: 1" "${footer[@]}"
say "session 5 passed: the en_GB desk's receipt shows $(date -d "$today" +%d/%m/%Y), its records month-first dates ($(record_date "$today") today)"

# A list of blocked patrons on the shared log drive, made from the central system's patron
# export as the README shows: the start-up message about its one unusable line, the question at
# checkout (a scan's Enter on it says No; Yes takes the patron), a new export dropped in while
# the program runs, and the question at add-patron.
session_blocked_patrons() {
    say "blocked-patrons session: a list of blocked patrons on the shared drive"
    library=MAIN
    local shared="$WORK/blocks-shared" today due log question checkout menu addpatron added from
    local expected=()
    today=$(date +%F)
    due=$(date -d "$today +30 days" +%F)
    log="$shared/LOG"
    mkdir "$shared" || fail "cannot create $shared"
    # The export: barcode, name, status, note; one row carries a mistyped barcode.
    {
        printf 'barcode,name,status,note\r\n'
        printf '%s,Smith John,BLOCKED,Lost card\r\n' "$P1"
        printf '%s,Doe Jane,OK,\r\n' "$P2"
        printf '%s,Roe Rick,BLOCKED,Unpaid fines\r\n' "${P3:0:13}X"
    } >"$WORK/patrons.csv"
    awk -F, '{ sub(/\r$/, "") } NR > 1 && $3 == "BLOCKED" { print $1 "\t" $4 }' "$WORK/patrons.csv" \
        >"$shared/BLOCKS"
    grep -qx "$P1	Lost card" "$shared/BLOCKS" || fail "the README's one-liner made: $(cat -A "$shared/BLOCKS")"

    settings_text DisplayProperties=0 Libraries=MAIN 'LogDrive=N:\' CheckinReceipt=0 \
        CheckoutReceipt=0 RenewReceipt=0 "[Drives]N=$shared" >"$WORK/blocks.ini"
    start_station blocks "$WORK/blocks.ini"
    wait_window blocks '^Brenlowick$' "the message about the list's unusable line"
    shot blocks-startup-message
    expect_no_window blocks '^Library Chooser$' "the library chooser (before the message is answered)"
    press "$WIN" Return
    wait_window blocks '^Library Chooser$' "the library chooser"
    press "$WIN" Return
    wait_window blocks '^Brenlowick$' "the confirmation of the library"
    question=$WIN
    press "$question" Return
    wait_gone "$question" "the confirmation of the library"
    wait_window blocks '^Brenlowick$' "the main menu" "$question"
    menu=$WIN
    from=$(date +%s)

    press "$menu" alt+o
    wait_window blocks '^Brenlowick - Checkout$' "the checkout screen"
    checkout=$WIN
    scan "$checkout" "$P1"
    wait_window blocks '^Brenlowick$' "the question about the blocked patron $P1" "$menu"
    question=$WIN
    shot blocks-checkout-question
    # The next patron's card scanned while the question is open: its Enter must not say Yes.
    scan "$question" "$P2"
    wait_gone "$question" "the question about the blocked patron"
    [ "$(log_lines "$log")" -eq 0 ] || fail "a line was written for the refused blocked patron"
    # The patron box was emptied: the next scan is a patron of its own.
    scan "$checkout" "$P2"
    scan "$checkout" "$I1"
    expected+=("$(record CV "NQ$I1^CF$(record_date "$due")^UO$P2^")")
    wait_log "$log" ${#expected[@]} "checkout of $I1 to $P2 after the refused blocked patron"

    press "$checkout" alt+n
    settle
    scan "$checkout" "$P1"
    wait_window blocks '^Brenlowick$' "the question about the blocked patron $P1" "$menu"
    press "$WIN" alt+y
    wait_gone "$WIN" "the question about the blocked patron"
    scan "$checkout" "$I2"
    expected+=("$(record CV "NQ$I2^CF$(record_date "$due")^UO$P1^")")
    wait_log "$log" ${#expected[@]} "checkout of $I2 to the blocked patron after Yes"

    # A new export dropped into the folder takes effect at the next patron.
    printf '%s\tLost card\n%s\tStolen card\n' "$P1" "$P2" >"$shared/BLOCKS.new"
    mv "$shared/BLOCKS.new" "$shared/BLOCKS"
    press "$checkout" alt+n
    settle
    scan "$checkout" "$P2"
    wait_window blocks '^Brenlowick$' "the question about $P2, blocked by the new export" "$menu"
    question=$WIN
    press "$question" alt+n
    wait_gone "$question" "the question about $P2"
    expect_no_window blocks '^Brenlowick$' "a message box after No" "$menu"
    press "$checkout" alt+d
    wait_gone "$checkout" "the checkout screen"
    wait_window blocks '^Brenlowick$' "the main menu after checkout"

    press "$menu" alt+p
    wait_window blocks '^Brenlowick - Add New Patron$' "the add-patron screen"
    addpatron=$WIN
    typein "$addpatron" "smith"
    press "$addpatron" Tab
    typein "$addpatron" "john"
    press "$addpatron" Tab Tab
    typein "$addpatron" "$P2"
    press "$addpatron" Return Return # on to the profile box, then Add
    wait_window blocks '^Brenlowick$' "the question about registering the blocked $P2" "$menu"
    question=$WIN
    shot blocks-add-patron-question
    press "$question" alt+y
    wait_gone "$question" "the question about registering $P2"
    wait_window blocks '^Brenlowick$' "the message \"Patron Added.\"" "$menu"
    added=$WIN
    expected+=("$(record JY "UO$P2^UMMAIN^UASmith, John^UVNOACCESS^UXGENERIC^PEPUBLIC^UTCHECKEDOUT^")")
    wait_log "$log" ${#expected[@]} "the new patron"
    press "$added" Return
    wait_gone "$added" "the message \"Patron Added.\""
    press "$addpatron" alt+d
    wait_gone "$addpatron" "the add-patron screen"
    wait_window blocks '^Brenlowick$' "the main menu after adding a patron"
    press "$menu" alt+x
    stop_station blocks
    keep "$log" log-blocks.txt
    check_log "$log" 001 "$from" "$(date +%s)" "${expected[@]}"
    say "blocked-patrons session passed"
}
session_blocked_patrons
