#!/usr/bin/env python3
"""End-to-end desk sessions: the real program under Xvfb, driven with xdotool the way an
operator and a barcode scanner do, printing receipts on a real CUPS printer (cups-pdf); the
checks read what comes out: the settings file, every line of the log, the log archive and the
receipt PDFs.

    tests/e2e/test_sessions.py --program PATH/TO/brenlowick --loghelper PATH/TO/loghelper
        --logtool PATH/TO/brenlowick-log [unittest arguments, e.g. -k held]

(CTest runs it as the test e2e_sessions, label e2e.)

Sessions:
  1. first start in an empty folder: settings editor, Accept, library chooser, main menu, Exit;
     the settings file byte for byte, no log;
  2. a day at the desk: checkout for two patrons (with a refused duplicate and an invalid
     barcode), back-dated check-in, renewals, reserve checkout and check-in, a new patron; every
     log line and both receipt PDFs; then a second start that archives the log;
  3. two stations writing to one shared log at the same time, with a third writer holding it
     for a while;
  4. a scan while another process holds the log's lock: the "in use" message, then a retry
     that writes the record;
  5. a desk under en_GB (dates dd/MM/yyyy on the screens and the receipt): checkout, check-in
     (also back-dated) and renewal, whose records all carry month-first dates;
  6. a list of blocked patrons on the shared drive, made from a patron export: the start-up
     message, the question at checkout and add-patron, a new export taking effect at once;
  7. the station folder on a tmpfs that fills up after start-up: the save at Exit fails, is told,
     and the settings file keeps exactly its bytes; with room again the next Exit saves;
  8. the librarian's guide followed literally: an empty shared folder set up for a group, two
     stations under two accounts of it, a block list imported from a CSV export with quoted
     names, an outage (one station on its own C: with its copy of the list), the share back,
     and the end-of-outage steps with the log tool (check, summary --blocks, merge, check).

Each station is the executable copied alone into a fresh folder, run with its own
XDG_RUNTIME_DIR, LANG=en_US.UTF-8 (dates M/d/yyyy; en_GB.UTF-8 for session 5) and
QT_QPA_PLATFORM=xcb; session 8's two stations run under two accounts of one group (made-up
ids, setpriv, umask 022). The test starts its own Xvfb and its own cupsd with a cups-pdf default
printer, and stops them and every program it started, also when a session fails. Another
writer's hold on the log is the project's lock helper, loghelper hold.

Screenshots of every window the sessions pass through go to E2E_ARTIFACTS (default
build/e2e-artifacts), with the logs and receipts; on a failure also the screen at that moment
and the stations' files (failure-<session>-*).

Needs root (cupsd, lpadmin, setpriv to other accounts) and: xvfb, xdotool, imagemagick
(import), cups, printer-driver-cups-pdf, poppler-utils (pdftotext), util-linux (setpriv). Without them it fails, saying what is
missing.
"""

import argparse
import datetime
import errno
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True
import desk  # noqa: E402  (beside this file)
from desk import read_bytes, settings_file, settle, wait_log, wait_until  # noqa: E402

PROGRAM = None  # from the command line
LOGHELPER = None
LOGTOOL = None
REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ARTIFACTS = os.path.abspath(os.environ.get("E2E_ARTIFACTS")
                            or os.path.join(REPO, "build", "e2e-artifacts"))

# Barcodes with their check digits: patrons begin with 2, items with 3.
P1 = "20000987654320"
P2 = "20000111122228"
P3 = "20000555566666"
I1 = "30000123456786"
I2 = "30000123456794"
I3 = "30000123456802"
I4 = "30000777700018"
BAD_ITEM = "30000123456787"  # the body of I1 with a wrong check digit
# The items each of the two stations of session 3 checks in.
STATION1_ITEMS = (
    "31000000000003", "31000000000011", "31000000000029", "31000000000037", "31000000000045",
    "31000000000052", "31000000000060", "31000000000078", "31000000000086", "31000000000094",
    "31000000000102", "31000000000110", "31000000000128", "31000000000136", "31000000000144",
    "31000000000151", "31000000000169", "31000000000177", "31000000000185", "31000000000193",
    "31000000000201", "31000000000219", "31000000000227", "31000000000235", "31000000000243",
    "31000000000250", "31000000000268", "31000000000276", "31000000000284", "31000000000292",
)
STATION2_ITEMS = (
    "32000000000002", "32000000000010", "32000000000028", "32000000000036", "32000000000044",
    "32000000000051", "32000000000069", "32000000000077", "32000000000085", "32000000000093",
    "32000000000101", "32000000000119", "32000000000127", "32000000000135", "32000000000143",
    "32000000000150", "32000000000168", "32000000000176", "32000000000184", "32000000000192",
    "32000000000200", "32000000000218", "32000000000226", "32000000000234", "32000000000242",
    "32000000000259", "32000000000267", "32000000000275", "32000000000283", "32000000000291",
)

FOOTER = ("Please retain this receipt.", "Thank you for visiting.", "Have a great day!")


# What the desks of sessions 2 to 6 share: library MAIN, no settings editor at the start, no
# receipt for check-ins and renewals.
DESK_BASE = dict(Libraries="MAIN", DisplayProperties=0, CheckinReceipt=0, RenewReceipt=0)
# Session 2's desk: two profiles, a checkout receipt for each patron.
DESK_SETTINGS = dict(DESK_BASE, Profiles="CHILD,ADULT", ImmediatePrint=0)
# Session 4's desk: the log beside the program, no receipts.
NO_RECEIPT_SETTINGS = dict(DESK_BASE, CheckoutReceipt=0)
# A station whose log drive N: is a shared folder (drives={"N": folder}); no receipts.
SHARED_DRIVE_SETTINGS = dict(NO_RECEIPT_SETTINGS, LogDrive="N:\\")
# Session 5's desk: a checkout receipt (it shows the screens' dates), renewals for 7 days.
EN_GB_SETTINGS = dict(DESK_BASE, ImmediatePrint=0, RenewDate=1)


# Session 8's operator accounts and their group: ids no account of this machine has, so the
# test adds nothing to the system's account files.
CIRCULATION_GROUP = 3_950_300
ALICE = 3_950_301
BOB = 3_950_302


def edit_settings(path, drives=None, **values):
    """What a librarian does in an editor: the values given by key replaced in the settings
    file (each key must be there), and a [Drives] section added at its end."""
    with open(path, "rb") as file:
        lines = file.read().decode("cp1252").split("\r\n")[:-1]
    lines = desk.with_values(lines, path, drives, **values)
    with open(path, "wb") as file:
        file.write("".join(line + "\r\n" for line in lines).encode("cp1252"))


def said(station, text):
    """Whether a window of the station showed the text (in its title or a message box's
    text; see desk.Station.showed), also as part of a longer one."""
    station.output.flush()
    return text.encode() in read_bytes(station.output_path)


def log_tool(*arguments, status=0):
    """brenlowick-log with the arguments, as the librarian runs it; its exit status must be
    status. Its standard output."""
    result = subprocess.run([LOGTOOL, *arguments], capture_output=True, text=True)
    if result.returncode != status:
        raise AssertionError(f"brenlowick-log {' '.join(arguments)} ended with "
                             f"{result.returncode}, {status} expected:\n"
                             f"{result.stdout}{result.stderr}")
    return result.stdout


def record(kind, fields, library="MAIN"):
    """The part of a record line after the stamp and its blank, for the station user
    BRENLOWICK."""
    return f"^S01{kind}FFBRENLOWICK^FcNONE^FE{library}^{fields}OM^^O"


def record_date(day):
    """The date as the records carry it, whatever the locale: MM/DD/YYYY."""
    return day.strftime("%m/%d/%Y")


def us_date(day):
    """The date as the screens and receipts show it under en_US: M/d/yyyy."""
    return f"{day.month}/{day.day}/{day.year}"


def gb_date(day):
    """The date as the screens and receipts show it under en_GB: dd/MM/yyyy."""
    return day.strftime("%d/%m/%Y")


def days(number):
    return datetime.timedelta(days=number)


class DeskSessions(unittest.TestCase):
    """The seven sessions; they share the X server, the printer and the artifacts folder, each
    has its own folders and stations."""

    @classmethod
    def setUpClass(cls):
        desk.require(["Xvfb", "xdotool", "import", "pdftotext", "lpstat", "awk", "timeout",
                      "setpriv", "/usr/sbin/lpadmin", "/usr/sbin/cupsd"],
                     ["xvfb", "xdotool", "imagemagick", "poppler-utils", "cups",
                      "printer-driver-cups-pdf", "util-linux"], files=[desk.CUPS_PDF_PPD],
                     root_for="starts cupsd and adds a printer")
        for path, what in ((PROGRAM, "the program"), (LOGHELPER, "the lock helper"),
                           (LOGTOOL, "the log tool")):
            if not (path and os.path.isfile(path) and os.access(path, os.X_OK)):
                raise AssertionError(f"{what} {path} is not an executable file")
        os.makedirs(ARTIFACTS, exist_ok=True)
        # Only what an earlier run left there.
        for name in os.listdir(ARTIFACTS):
            if re.match(r"([0-9]{2}-.*\.png|failure-|receipt-|log-)", name):
                path = os.path.join(ARTIFACTS, name)
                shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
        cls.work = tempfile.mkdtemp(prefix="brenlowick-e2e-")
        cls.started_at = time.monotonic()
        cls.screen = desk.Screen(os.path.join(cls.work, "xvfb.log"))
        print(f"e2e: Xvfb on {cls.screen.display}", file=sys.stderr)
        cls.printer = desk.PrintServer(cls.work)
        print(f"e2e: cupsd (pid {cls.printer.process.pid}) with the default printer PDF, "
              f"receipts in {cls.printer.pdf_dir}", file=sys.stderr)
        cls.artifacts = desk.Artifacts(ARTIFACTS, cls.screen)

    @classmethod
    def tearDownClass(cls):
        cls.screen.stop()
        cls.printer.stop()
        shutil.rmtree(cls.work, ignore_errors=True)
        print(f"e2e: the sessions took {time.monotonic() - cls.started_at:.0f} s",
              file=sys.stderr)

    def setUp(self):
        self.folder = os.path.join(self.work, self._testMethodName)
        os.mkdir(self.folder)
        self.stations = {}
        self.langs = {}
        self.accounts = {}  # station name: the user id it runs under (none: this process's)
        self.shared_folders = []

    def tearDown(self):
        # Runs before the clean-ups stop the stations: the screen is still as the failure left it.
        # unittest tells a test's tearDown nothing about its outcome; the result it reports
        # to already holds the failure by now.
        result = self._outcome.result
        if not any(getattr(test, "test_case", test) is self
                   for test, _ in result.failures + result.errors):
            return
        prefix = os.path.join(ARTIFACTS, f"failure-{self._testMethodName}")
        if self.screen.screenshot(prefix + "-screen.png"):
            print(f"e2e: the screen at the failure: {prefix}-screen.png", file=sys.stderr)
        for name in self.stations:
            kept = os.path.join(prefix + "-stations", name)
            os.makedirs(kept, exist_ok=True)
            station_folder = os.path.join(self.folder, name)
            for file in os.listdir(station_folder):
                path = os.path.join(station_folder, file)
                if os.path.isfile(path) and file != "brenlowick":
                    shutil.copy2(path, kept)
            output = os.path.join(self.folder, name + ".out")
            if os.path.exists(output):
                shutil.copy2(output, os.path.join(kept, "program-output.txt"))
        for shared in self.shared_folders:
            shutil.copytree(shared, os.path.join(prefix + "-stations", os.path.basename(shared)),
                            dirs_exist_ok=True)

    # -----------------------------------------------------------------------------------------
    # Stations.

    def start_station(self, name, settings=None, lang="en_US.UTF-8", account=None,
                      tmpfs_room=None):
        """Copies the program alone into the fresh folder NAME, puts the settings file there
        when given, and starts it there under the locale lang; with account (a user id), as
        that account, whose own folder NAME then is (see restart_station). With tmpfs_room
        (bytes) the folder is a tmpfs of that much room beside the program, unmounted at the
        end."""
        folder = os.path.join(self.folder, name)
        os.mkdir(folder)
        if tmpfs_room is not None:
            size = os.path.getsize(PROGRAM) + tmpfs_room
            desk.run("mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", folder)
            # Registered before the station's stop, so it runs after it.
            self.addCleanup(desk.run, "umount", "--lazy", folder, check=False)
        os.mkdir(folder + ".runtime")
        os.chmod(folder + ".runtime", 0o700)
        shutil.copy(PROGRAM, os.path.join(folder, "brenlowick"))
        if settings is not None:
            with open(os.path.join(folder, "brenlowk.ini"), "wb") as file:
                file.write(settings)
        if account is not None:
            for path in (folder, folder + ".runtime"):
                os.chown(path, account, account)
            self.accounts[name] = account
        self.langs[name] = lang
        return self.restart_station(name)

    def restart_station(self, name):
        """Starts the station's program again in its folder, as it was left."""
        folder = os.path.join(self.folder, name)
        env = {key: value for key, value in os.environ.items()
               if key not in ("LC_ALL", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES", "LC_CTYPE",
                              "LANGUAGE")}
        env.update(LANG=self.langs[name], XDG_RUNTIME_DIR=folder + ".runtime",
                   # What a message box says, in the program's output (desk.Station.showed).
                   QT_LOGGING_RULES="qt.accessibility.cache.debug=true")
        command = ["./brenlowick"]
        account = self.accounts.get(name)
        if account is not None:
            # An operator's account: its own user and group, a member of the circulation
            # group, with the usual umask that leaves new files writable by their owner alone.
            # setpriv and sh exec, so the program keeps the pid the windows are found by.
            env.update(HOME=folder, USER=str(account), LOGNAME=str(account))
            command = ["setpriv", f"--reuid={account}", f"--regid={account}",
                       f"--groups={CIRCULATION_GROUP}", "sh", "-c",
                       "umask 022 && exec ./brenlowick"]
        station = desk.Station(self.screen, name, command, env, folder,
                               os.path.join(self.folder, name + ".out"))
        self.stations[name] = station
        self.addCleanup(station.stop)
        return station

    def fill_disk(self, folder):
        """Fills the disk that holds the folder: a file FILLER there grows until the disk
        takes no more, down to the last byte."""
        path = os.path.join(folder, "FILLER")
        fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
        try:
            for block in (b"f" * 65536, b"f"):
                try:
                    while os.write(fd, block) > 0:
                        pass
                except OSError as error:
                    self.assertEqual(error.errno, errno.ENOSPC, f"filling {folder}: {error}")
        finally:
            os.close(fd)
        return path

    def station_path(self, name, file):
        return os.path.join(self.folder, name, file)

    def choose_library(self, station):
        """From the library chooser to the main menu: Enter on the first library, Enter on the
        confirmation; returns the main menu."""
        chooser = station.wait_window("^Library Chooser$", "the library chooser")
        station.press(chooser, "Return")
        confirm = station.wait_window("^Brenlowick$", "the confirmation of the library")
        station.press(confirm, "Return")
        station.wait_gone(confirm, "the confirmation of the library")
        return station.wait_window("^Brenlowick$", "the main menu", excluded=(confirm,))

    def back_to_menu(self, station, screen, what):
        """Done on a screen: it goes, the main menu is there again."""
        station.press(screen, "alt+d")
        station.wait_gone(screen, what)
        return station.wait_window("^Brenlowick$", f"the main menu after {what}")

    # -----------------------------------------------------------------------------------------
    # What the program wrote.

    def shot(self, label):
        self.artifacts.shot(label)

    def keep(self, path, name):
        shutil.copy2(path, self.artifacts.path(name))

    def assertFileBytes(self, path, expected, what):
        try:
            found = read_bytes(path)
        except FileNotFoundError:
            self.fail(f"{what}: there is no file {path}")
        # Line by line, with the line ends, so that a difference shows where it is.
        self.assertEqual(found.split(b"\n"), expected.split(b"\n"), f"{what} is not as expected")

    def assertNothingElseIn(self, folder, names, what):
        self.assertEqual(sorted(set(os.listdir(folder)) - set(names)), [], what)

    def assertLog(self, data, station, start, end, expected):
        """Every line of the log is a record of the station (three digits): "D" + a stamp taken
        between the epoch seconds start and end, the station, "R", a blank and exactly the
        expected tail, in this order, each line ended by CR LF and nothing else; stamps never
        go back."""
        self.assertTrue(data.endswith(b"\r\n"), f"the log does not end with CR LF: {data[-40:]!r}")
        lines = data.split(b"\n")[:-1]
        self.assertEqual(len(lines), len(expected),
                         f"the log holds {len(lines)} lines, {len(expected)} expected: {data!r}")
        previous = 0
        for number, (line, tail) in enumerate(zip(lines, expected), 1):
            self.assertTrue(line.endswith(b"\r"), f"log line {number} does not end with CR LF")
            line = line[:-1].decode("cp1252")
            self.assertNotIn("\r", line, f"log line {number} holds a CR inside: {line!r}")
            match = re.fullmatch(rf"D([0-9]{{14}}){station}R (.*)", line)
            self.assertIsNotNone(match, f"log line {number} is not a record of station "
                                        f"{station}: {line}")
            self.assertEqual(match[2], tail, f"log line {number} is wrong")
            try:
                when = time.mktime(time.strptime(match[1], "%Y%m%d%H%M%S"))
            except ValueError:
                self.fail(f"log line {number} has an impossible stamp: {line}")
            self.assertTrue(start - 1 <= when <= end + 1,
                            f"log line {number} has the stamp {match[1]}, outside the time of "
                            f"the session: {line}")
            self.assertGreaterEqual(when, previous,
                                    f"log line {number} has a stamp earlier than the line "
                                    f"before: {line}")
            previous = when

    def assertLogFile(self, path, station, start, end, expected):
        self.assertTrue(os.path.isfile(path), f"there is no log {path}")
        self.assertLog(read_bytes(path), station, start, end, expected)

    def assertSameDay(self, today):
        if datetime.date.today() != today:
            self.fail("the session ran past midnight; its dates cannot be checked: run it again")

    def desk_receipts(self, before):
        """The new PDFs (not in before), oldest job first, that are receipts of a desk of
        library MAIN: their first line is the header MAIN LIBRARY. Other programs may print on
        the same printer meanwhile; their documents are left out, and a PDF still being
        written is not taken yet."""
        receipts = []
        for pdf in self.printer.pdfs():
            if pdf in before:
                continue
            lines = desk.pdf_lines(pdf)
            if lines and lines[0] == "MAIN LIBRARY":
                receipts.append(pdf)
        return receipts

    def wait_receipts(self, before, count, what):
        """Waits for count receipts and an empty queue; moves them into the artifacts folder,
        kept for a look whatever the checks say, under the given names."""
        wait_until(lambda: len(self.desk_receipts(before)) >= count
                   and self.printer.queue_empty(),
                   lambda: f"{what}: {count} receipt PDFs expected in {self.printer.pdf_dir}, "
                           f"found {self.desk_receipts(before)}; jobs: {self.printer.jobs()}",
                   desk.PRINT_TIMEOUT)
        return self.desk_receipts(before)

    def assertReceipt(self, pdf, *expected):
        """The receipt's text lines (blank ones left out, each stripped) are exactly the
        expected ones; an expected compiled pattern must match its whole line."""
        found = desk.pdf_lines(pdf)
        self.assertIsNotNone(found, f"pdftotext could not read {pdf}")
        reads = "; the receipt reads:\n" + "\n".join(f"    {line}" for line in found)
        for number, want in enumerate(expected, 1):
            line = found[number - 1] if number <= len(found) else ""
            ok = want.fullmatch(line) if isinstance(want, re.Pattern) else line == want
            self.assertTrue(ok, f"receipt {os.path.basename(pdf)}, line {number}: found "
                                f"{line!r}, expected {getattr(want, 'pattern', want)!r}{reads}")
        self.assertEqual(len(found), len(expected),
                         f"receipt {os.path.basename(pdf)} has {len(found)} lines, "
                         f"{len(expected)} expected{reads}")

    # =========================================================================================

    def test_1_first_start(self):
        """First start in an empty folder: the settings editor, Accept, the library chooser,
        the main menu, Exit; the settings file byte for byte, and no log."""
        station = self.start_station("first")
        ini = self.station_path("first", "brenlowk.ini")
        log = self.station_path("first", "LOG")
        expected = settings_file()

        editor = station.wait_window("^Brenlowick - Edit Settings$", "the settings editor")
        self.shot("settings-editor")
        station.expect_no_window("^Library Chooser$", "the library chooser (before Accept)")
        self.assertFileBytes(ini, expected, "the settings file written at the first start")
        self.assertFalse(os.path.exists(log), "a log exists before anything was scanned")

        station.press(editor, "alt+a")
        # The folder holds the program, an ordinary file, so the log drive C: is no question.
        chooser = station.wait_window("^Library Chooser$", "the library chooser after Accept")
        station.wait_gone(editor, "the settings editor")
        station.expect_no_window("^Brenlowick$", "a message box (the log drive question?)")
        self.shot("library-chooser")

        station.press(chooser, "Return")
        confirm = station.wait_window("^Brenlowick$", "the confirmation of the library")
        self.shot("library-confirmation")
        station.press(confirm, "Return")
        station.wait_gone(confirm, "the confirmation of the library")
        menu = station.wait_window("^Brenlowick$", "the main menu", excluded=(confirm,))
        station.wait_gone(chooser, "the library chooser")
        self.shot("main-menu-first-start")
        station.press(menu, "alt+x")
        station.wait_ended()

        # The header stays "ORMIK LIBRARY|": the library is ORMIK. Nothing else changed.
        self.assertFileBytes(ini, expected, "the settings file after the first run")
        self.assertFalse(os.path.exists(log), "the first run left a log, with nothing scanned")
        self.assertNothingElseIn(os.path.join(self.folder, "first"),
                               ["brenlowick", "brenlowk.ini", ".brenlowick.lock"],
                               "the first run left other files in its folder")

    def test_2_day_at_the_desk(self):
        """Checkout for two patrons (a refused duplicate, an invalid barcode), a back-dated
        check-in, renewals, reserve checkout and check-in, a new patron; every log line, the
        settings file and both receipt PDFs; then a second start that archives the log."""
        before = set(self.printer.pdfs())
        today = datetime.date.today()
        start = int(time.time())
        due = today + days(30)
        log = self.station_path("desk", "LOG")
        ini = self.station_path("desk", "brenlowk.ini")
        expected = []

        station = self.start_station(
            "desk", settings_file(ReceiptHeader="ORMIK LIBRARY|", **DESK_SETTINGS))
        station.wait_window("^Library Chooser$", "the library chooser")
        station.expect_no_window("^Brenlowick - Edit Settings$",
                                 "the settings editor (DisplayProperties=0)")
        menu = self.choose_library(station)
        self.shot("main-menu")
        # The default header is replaced by the library's at once, before any exit.
        self.assertIn(b"\r\nReceiptHeader=MAIN LIBRARY|\r\n", read_bytes(ini),
                      "the main menu did not write the header MAIN LIBRARY| into the settings "
                      "file")

        # --- checkout: two patrons
        station.press(menu, "alt+o")
        checkout = station.wait_window("^Brenlowick - Checkout$", "the checkout screen")
        station.wait_gone(menu, "the main menu (behind the checkout screen)")
        station.scan(checkout, P1)
        station.scan(checkout, I1)
        expected.append(record("CV", f"NQ{I1}^CF{record_date(due)}^UO{P1}^"))
        wait_log(log, len(expected), f"checkout of {I1}")
        station.scan(checkout, I2)
        expected.append(record("CV", f"NQ{I2}^CF{record_date(due)}^UO{P1}^"))
        wait_log(log, len(expected), f"checkout of {I2}")
        self.shot("checkout-first-patron")

        station.scan(checkout, I1)
        question = station.wait_window("^Brenlowick$",
                                       f"the question about checking {I1} out twice")
        self.shot("checkout-duplicate-question")
        station.press(question, "alt+n")
        station.wait_gone(question, "the duplicate question")
        wait_log(log, len(expected), "the refused duplicate")

        station.scan(checkout, BAD_ITEM)
        message = station.wait_window("^Brenlowick$",
                                      f"the message about the invalid barcode {BAD_ITEM}")
        self.shot("checkout-invalid-barcode")
        station.press(message, "Return")
        station.wait_gone(message, "the invalid-barcode message")
        wait_log(log, len(expected), "the invalid barcode")

        station.press(checkout, "alt+n")  # Next Patron
        # Next Patron closes the first patron's receipt: its document goes to the printer, which
        # is also the sign that the screen is ready for the next patron.
        wait_until(lambda: self.desk_receipts(before),
                   lambda: f"Next Patron printed no receipt (jobs: {self.printer.jobs()})",
                   desk.PRINT_TIMEOUT)
        station.scan(checkout, P2)
        station.scan(checkout, I3)
        expected.append(record("CV", f"NQ{I3}^CF{record_date(due)}^UO{P2}^"))
        wait_log(log, len(expected), f"checkout of {I3}")
        # The same item for another patron is no repeat.
        station.scan(checkout, I1)
        expected.append(record("CV", f"NQ{I1}^CF{record_date(due)}^UO{P2}^"))
        wait_log(log, len(expected), f"checkout of {I1} to the second patron")
        station.expect_no_window("^Brenlowick$",
                                 f"a message box after checking {I1} out to another patron")
        self.shot("checkout-second-patron")
        station.press(checkout, "alt+d")
        self.assertEqual(station.wait_window("^Brenlowick$", "the main menu after checkout"),
                         menu, "Done did not bring back the main menu")
        station.wait_gone(checkout, "the checkout screen")

        # --- check-in, one item back-dated by two days
        station.press(menu, "alt+i")
        checkin = station.wait_window("^Brenlowick - Checkin$", "the check-in screen")
        station.scan(checkin, I1)
        expected.append(record("EV", f"NQ{I1}^CO{record_date(today)}^"))
        wait_log(log, len(expected), f"check-in of {I1}")
        station.press(checkin, "alt+c")
        chooser = station.wait_window("^Brenlowick - Date Chooser$",
                                      "the check-in date chooser")
        # "Today" is selected and has the focus; two steps down is "2 Days Ago".
        station.press(chooser, "Down", "Down")
        settle()  # for the screenshot only: the log line below shows which date was taken
        self.shot("checkin-date-chooser")
        station.press(chooser, "Return")
        station.wait_gone(chooser, "the check-in date chooser")
        station.scan(checkin, I2)
        expected.append(record("EV", f"NQ{I2}^CO{record_date(today - days(2))}^"))
        wait_log(log, len(expected), f"back-dated check-in of {I2}")
        self.shot("checkin")
        self.assertEqual(self.back_to_menu(station, checkin, "the check-in screen"), menu,
                         "Done did not bring back the main menu")

        # --- renewals
        station.press(menu, "alt+r")
        renew = station.wait_window("^Brenlowick - Renew$", "the renew screen")
        for item in (I1, I2):
            station.scan(renew, item)
            expected.append(record("RV", f"NQ{item}^CF{record_date(due)}^"))
            wait_log(log, len(expected), f"renewal of {item}")
        self.shot("renew")
        self.back_to_menu(station, renew, "the renew screen")

        # --- reserve checkout and reserve check-in
        station.press(menu, "alt+v")
        reserves = station.wait_window("^Brenlowick - Reserves$", "the reserve checkout screen")
        station.scan(reserves, P1)
        station.scan(reserves, I4)
        expected.append(record("CX", f"NQ{I4}^UO{P1}^"))
        wait_log(log, len(expected), f"reserve checkout of {I4}")
        self.shot("reserve-checkout")
        self.back_to_menu(station, reserves, "the reserve checkout screen")

        station.press(menu, "alt+n")
        reserve_in = station.wait_window("^Brenlowick - Check in Reserve$",
                                         "the reserve check-in screen")
        station.scan(reserve_in, I4)
        expected.append(record("EV", f"NQ{I4}^"))
        wait_log(log, len(expected), f"reserve check-in of {I4}")
        self.shot("reserve-checkin")
        self.back_to_menu(station, reserve_in, "the reserve check-in screen")

        # --- a new patron: the profile box is sorted (ADULT, CHILD), SelectedProfile 1 is CHILD
        station.press(menu, "alt+p")
        add_patron = station.wait_window("^Brenlowick - Add New Patron$", "the add-patron screen")
        station.typein(add_patron, "smith")
        station.press(add_patron, "Tab")
        station.typein(add_patron, "JOHN")
        station.press(add_patron, "Tab")
        station.typein(add_patron, "quincy")
        station.press(add_patron, "Tab")
        station.typein(add_patron, P3)
        station.press(add_patron, "Return")  # in the barcode box: on to the profile box
        settle()  # for the screenshot only
        self.shot("add-patron")
        station.press(add_patron, "Return")  # in the profile box: adds the patron
        added = station.wait_window("^Brenlowick$", 'the message "Patron Added."')
        expected.append(record("JY", f"UO{P3}^UMMAIN^UASmith, John Q.^UVNOACCESS^UXGENERIC^"
                                     "PECHILD^UTCHECKEDOUT^"))
        wait_log(log, len(expected), "the new patron")
        self.shot("patron-added")
        station.press(added, "Return")
        station.wait_gone(added, 'the message "Patron Added."')
        self.back_to_menu(station, add_patron, "the add-patron screen")

        station.press(menu, "alt+x")
        station.wait_ended()
        end = int(time.time())
        self.assertSameDay(today)

        self.keep(log, "log-desk.txt")
        self.assertLogFile(log, "001", start, end, expected)
        self.assertFileBytes(ini, settings_file(ReceiptHeader="MAIN LIBRARY|", **DESK_SETTINGS),
                             "the settings file after the desk's day")

        # --- the receipts: one PDF for each patron of the checkout
        printed = self.wait_receipts(before, 2, "the desk's checkout receipts")
        receipts = []
        for number, pdf in enumerate(printed, 1):
            receipts.append(self.artifacts.path(f"receipt-{number}.pdf"))
            shutil.move(pdf, receipts[-1])
        self.assertEqual(len(receipts), 2, f"two receipts expected, printed: {printed}")
        date_line = re.compile(
            rf"DATE: {re.escape(us_date(today))} [0-9]{{1,2}}:[0-9]{{2}}:[0-9]{{2}} (AM|PM)")
        for receipt, patron, items in ((receipts[0], P1, (I1, I2)),
                                       (receipts[1], P2, (I3, I1))):
            self.assertReceipt(receipt, "MAIN LIBRARY", "Checkout Receipt", date_line,
                               f"PATRON BARCODE: {patron}",
                               f"Item barcode: {items[0]}", f"DUE DATE: {us_date(due)}",
                               f"Item barcode: {items[1]}", f"DUE DATE: {us_date(due)}",
                               "TOTAL ITEMS: 2", *FOOTER)
            # The time in the receipt's date line is a time of this session.
            dated = desk.pdf_lines(receipt)[2][len("DATE: "):]
            dated_at = time.mktime(time.strptime(dated, "%m/%d/%Y %I:%M:%S %p"))
            self.assertTrue(start - 1 <= dated_at <= end + 1,
                            f"the receipt's date {dated!r} is not a time of this session")

        # --- the next start finds the log and, answered No, archives it under its
        # modification date
        kept = read_bytes(log)
        archive = "LOG" + time.strftime("%Y%m%d", time.localtime(os.stat(log).st_mtime))
        station = self.restart_station("desk")
        question = station.wait_window("^Brenlowick$", "the question about the existing log")
        station.expect_no_window("^Library Chooser$",
                                 "the library chooser (before the log question is answered)")
        self.shot("existing-log-question")
        station.press(question, "alt+n")
        station.wait_gone(question, "the question about the existing log")
        station.wait_window("^Library Chooser$", "the library chooser after the log question")
        self.assertFalse(os.path.exists(log), "the log is still there after answering No")
        self.assertTrue(os.path.isfile(self.station_path("desk", archive)),
                        f"no archive {archive}; the folder holds: "
                        f"{sorted(os.listdir(os.path.join(self.folder, 'desk')))}")
        self.assertNothingElseIn(os.path.join(self.folder, "desk"),
                               ["brenlowick", "brenlowk.ini", ".brenlowick.lock", archive],
                               f"unexpected files beside the archive {archive}")
        self.assertEqual(read_bytes(self.station_path("desk", archive)), kept,
                         f"the archive {archive} differs from the log it replaced")
        menu = self.choose_library(station)
        self.assertFalse(os.path.exists(log), "a new log appeared before anything was scanned")
        start = int(time.time())
        station.press(menu, "alt+n")
        reserve_in = station.wait_window("^Brenlowick - Check in Reserve$",
                                         "the reserve check-in screen")
        station.scan(reserve_in, I3)
        wait_log(log, 1, "the first scan after archiving")
        self.back_to_menu(station, reserve_in, "the reserve check-in screen")
        station.press(menu, "alt+x")
        station.wait_ended()
        self.keep(log, "log-desk-after-archiving.txt")
        self.assertLogFile(log, "001", start, int(time.time()), [record("EV", f"NQ{I3}^")])
        self.assertEqual(read_bytes(self.station_path("desk", archive)), kept,
                         "the archive changed after the new log was started")

    def test_3_two_stations_one_log(self):
        """Two stations scanning at once into one shared log, a third writer holding it for two
        seconds part-way: every line whole, none lost, each station's in its order, and the
        two stations' lines mixed."""
        shared = os.path.join(self.folder, "shared")
        os.mkdir(shared)
        self.shared_folders.append(shared)
        log = os.path.join(shared, "LOG")
        # The log drive must hold an ordinary file, or the program asks about the drive.
        with open(os.path.join(shared, "README.txt"), "w") as file:
            file.write("shared log folder of the end-to-end test\n")
        stations = [self.start_station(
            f"station{number}", settings_file(StationNumber=number, drives={"N": shared},
                                              **SHARED_DRIVE_SETTINGS)) for number in (1, 2)]
        screens = []
        for station in stations:
            menu = self.choose_library(station)
            station.press(menu, "alt+i")
            screens.append(station.wait_window("^Brenlowick - Checkin$", "the check-in screen"))
        self.shot("two-stations")

        # Each station scans its own run of items; the scans go to the two windows turn about,
        # without waiting for one to finish before the next, so that both programs append at
        # the same time. Part-way through, a third writer holds the log for two seconds: both
        # stations then wait in their retries with scans queued behind, and race for the log
        # when it is let go.
        count = len(STATION1_ITEMS)
        held_from = 10  # the scans from this pair on are made while the log is held...
        held_to = 15  # ...up to this pair
        hold_seconds = 2.0
        today = datetime.date.today()
        start = int(time.time())
        holder = None
        try:
            for n, items in enumerate(zip(STATION1_ITEMS, STATION2_ITEMS)):
                if n == held_from:
                    wait_log(log, 2 * n, "the scans before the log was held")
                    holder = desk.HeldLog(LOGHELPER, log)
                    locked_at = time.monotonic()
                for station, screen, item in zip(stations, screens, items):
                    station.scan(screen, item)
                if n == held_to:
                    # The other writer's time with the log: a set time, not a condition.
                    time.sleep(max(0.0, hold_seconds - (time.monotonic() - locked_at)))
                    self.assertEqual(desk.log_line_count(log), 2 * held_from,
                                     "a station wrote to the log while another process held it")
                    holder.release()
        finally:
            if holder:
                holder.release()
        wait_log(log, 2 * count, "the scans of both stations")
        self.shot("two-stations-after-scans")
        for station, screen in zip(stations, screens):
            station.expect_no_window(r"^Brenlowick\)?$", "a message box after the scans")
            menu = self.back_to_menu(station, screen, "the check-in screen")
            station.press(menu, "alt+x")
        for station in stations:
            station.wait_ended()
        end = int(time.time())
        self.assertSameDay(today)

        self.keep(log, "log-shared.txt")
        data = read_bytes(log)
        lines = data.split(b"\n")[:-1]
        self.assertEqual(len(lines), 2 * count,
                         f"the shared log holds {len(lines)} lines, {2 * count} expected")
        self.assertTrue(data.endswith(b"\r\n"), "the shared log does not end with CR LF")
        others = [line for line in lines if not re.match(rb"D[0-9]{14}00[12]R ", line)]
        self.assertEqual(others, [], "the shared log holds lines of neither station")
        # Every line whole and in each station's order.
        for number, items in ((1, STATION1_ITEMS), (2, STATION2_ITEMS)):
            own = b"".join(line + b"\n" for line in lines
                           if re.match(rb"D[0-9]{14}00%dR " % number, line))
            with self.subTest(station=number):
                self.assertLog(own, f"00{number}", start, end,
                               [record("EV", f"NQ{item}^CO{record_date(today)}^")
                                for item in items])
        # The test itself: the two stations' lines must be mixed in the log, or they did not
        # write at the same time and this session proved nothing. (How mixed depends on the
        # machine's load: a station that lags writes a few lines in a row; at least a few
        # changes of hands are needed.)
        hands = [line[15:18] for line in lines]
        runs = 1 + sum(1 for a, b in zip(hands, hands[1:]) if a != b)
        self.assertGreaterEqual(runs, 6, f"the stations' lines are hardly mixed ({runs} runs): "
                                         "the scans did not overlap")
        print(f"e2e: {2 * count} lines in {runs} runs, whole and in each station's order",
              file=sys.stderr)

    def test_4_log_in_use(self):
        """A scan while another process holds the log: the "in use" message after about five
        seconds of retries, nothing written; Enter again once the lock is let go writes the
        record."""
        log = self.station_path("held", "LOG")
        station = self.start_station("held", settings_file(**NO_RECEIPT_SETTINGS))
        menu = self.choose_library(station)
        station.press(menu, "alt+n")
        reserve_in = station.wait_window("^Brenlowick - Check in Reserve$",
                                         "the reserve check-in screen")

        holder = desk.HeldLog(LOGHELPER, log)
        self.addCleanup(holder.release)
        start = int(time.time())
        scanned_at = time.monotonic()
        station.scan(reserve_in, I2)
        in_use = station.wait_window(r"^Brenlowick\)$",
                                     'the "in use" message (titled "Brenlowick)")')
        waited = time.monotonic() - scanned_at
        self.shot("log-in-use")
        # Six attempts one second apart: about five seconds.
        self.assertGreaterEqual(waited, 4.9, f'the "in use" message came after {waited:.3f} s; '
                                             "the program should retry for about 5 s")
        self.assertLessEqual(waited, 12.0, f'the "in use" message came only after '
                                           f"{waited:.3f} s; about 5 s expected")
        print(f'e2e: the "in use" message came {waited:.3f} s after the scan', file=sys.stderr)
        self.assertEqual(desk.log_line_count(log), 0, "a line was written while the log was held")
        station.press(in_use, "Return")
        station.wait_gone(in_use, 'the "in use" message')
        holder.release()
        self.assertEqual(desk.log_line_count(log), 0, "a line was written while the log was held")
        # The barcode stayed in the box: Enter alone repeats the transaction.
        station.press(reserve_in, "Return")
        wait_log(log, 1, "the retry after the lock was let go")
        station.expect_no_window(r"^Brenlowick\)?$", "a message box after the retry")
        self.shot("after-retry")
        menu = self.back_to_menu(station, reserve_in, "the reserve check-in screen")
        station.press(menu, "alt+x")
        station.wait_ended()
        self.keep(log, "log-held.txt")
        self.assertLogFile(log, "001", start, int(time.time()), [record("EV", f"NQ{I2}^")])

    def test_5_en_gb_desk(self):
        """A desk under en_GB: the screens and the receipt show dd/MM/yyyy, every record date
        stays month-first."""
        before = set(self.printer.pdfs())
        today = datetime.date.today()
        start = int(time.time())
        log = self.station_path("gb", "LOG")
        expected = []
        station = self.start_station("gb", settings_file(**EN_GB_SETTINGS), "en_GB.UTF-8")
        menu = self.choose_library(station)
        self.shot("en-gb-main-menu")

        station.press(menu, "alt+o")
        checkout = station.wait_window("^Brenlowick - Checkout$", "the checkout screen")
        station.scan(checkout, P1)
        station.scan(checkout, I1)
        expected.append(record("CV", f"NQ{I1}^CF{record_date(today + days(30))}^UO{P1}^"))
        wait_log(log, len(expected), f"en_GB checkout of {I1}")
        self.shot("en-gb-checkout")
        self.back_to_menu(station, checkout, "the checkout screen")

        station.press(menu, "alt+i")
        checkin = station.wait_window("^Brenlowick - Checkin$", "the check-in screen")
        station.scan(checkin, I1)
        expected.append(record("EV", f"NQ{I1}^CO{record_date(today)}^"))
        wait_log(log, len(expected), f"en_GB check-in of {I1}")
        station.press(checkin, "alt+c")
        chooser = station.wait_window("^Brenlowick - Date Chooser$",
                                      "the check-in date chooser")
        station.press(chooser, "Down", "Down")  # "2 Days Ago"
        settle()  # for the screenshot only
        self.shot("en-gb-checkin-date-chooser")
        station.press(chooser, "Return")
        station.wait_gone(chooser, "the check-in date chooser")
        station.scan(checkin, I2)
        expected.append(record("EV", f"NQ{I2}^CO{record_date(today - days(2))}^"))
        wait_log(log, len(expected), f"en_GB back-dated check-in of {I2}")
        self.shot("en-gb-checkin")
        self.back_to_menu(station, checkin, "the check-in screen")

        station.press(menu, "alt+r")
        renew = station.wait_window("^Brenlowick - Renew$", "the renew screen")
        station.scan(renew, I2)
        expected.append(record("RV", f"NQ{I2}^CF{record_date(today + days(7))}^"))
        wait_log(log, len(expected), f"en_GB renewal of {I2}")
        self.shot("en-gb-renew")
        self.back_to_menu(station, renew, "the renew screen")
        station.press(menu, "alt+x")
        station.wait_ended()
        self.assertSameDay(today)
        self.keep(log, "log-en-gb.txt")
        self.assertLogFile(log, "001", start, int(time.time()), expected)

        printed = self.wait_receipts(before, 1, "the en_GB desk's checkout receipt")
        self.assertEqual(len(printed), 1, f"one en_GB receipt expected, found: {printed}")
        receipt = self.artifacts.path("receipt-en-gb.pdf")
        shutil.move(printed[0], receipt)
        self.assertReceipt(
            receipt, "MAIN LIBRARY", "Checkout Receipt",
            re.compile(rf"DATE: {re.escape(gb_date(today))} [0-9]{{2}}:[0-9]{{2}}:[0-9]{{2}}"),
            f"PATRON BARCODE: {P1}", f"Item barcode: {I1}",
            f"DUE DATE: {gb_date(today + days(30))}", "TOTAL ITEMS: 1", *FOOTER)

    def test_6_blocked_patrons(self):
        """A list of blocked patrons on the shared log drive, made from the central system's
        patron export as the README shows: the start-up message about its one unusable line,
        the question at checkout (a scan's Enter on it says No; Yes takes the patron), a new
        export dropped in while the program runs, and the question at add-patron."""
        shared = os.path.join(self.folder, "blocks-shared")
        os.mkdir(shared)
        self.shared_folders.append(shared)
        log = os.path.join(shared, "LOG")
        blocks = os.path.join(shared, "BLOCKS")
        today = datetime.date.today()
        due = today + days(30)
        expected = []
        # The export: barcode, name, status, note; one row carries a mistyped barcode.
        export = os.path.join(self.folder, "patrons.csv")
        with open(export, "wb") as file:
            file.write(b"barcode,name,status,note\r\n"
                       b"20000987654320,Smith John,BLOCKED,Lost card\r\n"
                       b"20000111122228,Doe Jane,OK,\r\n"
                       b"2000055556666X,Roe Rick,BLOCKED,Unpaid fines\r\n")
        with open(blocks, "wb") as file:
            subprocess.run(["awk", "-F,", '{ sub(/\\r$/, "") } NR > 1 && $3 == "BLOCKED" '
                                          '{ print $1 "\\t" $4 }', export],
                           stdout=file, check=True)
        self.assertEqual(read_bytes(blocks),
                         b"20000987654320\tLost card\n2000055556666X\tUnpaid fines\n",
                         "the README's one-liner made something else")

        station = self.start_station("blocks", settings_file(StationNumber=1, drives={"N": shared},
                                                             **SHARED_DRIVE_SETTINGS))
        message = station.wait_window("^Brenlowick$",
                                      "the message about the list's unusable line")
        self.shot("blocks-startup-message")
        station.expect_no_window("^Library Chooser$",
                                 "the library chooser (before the message is answered)")
        station.press(message, "Return")
        menu = self.choose_library(station)
        start = int(time.time())

        station.press(menu, "alt+o")
        checkout = station.wait_window("^Brenlowick - Checkout$", "the checkout screen")
        station.scan(checkout, P1)
        question = station.wait_window("^Brenlowick$",
                                       f"the question about the blocked patron {P1}",
                                       excluded=(menu,))
        self.shot("blocks-checkout-question")
        # The next patron's card scanned while the question is open: its Enter must not say Yes.
        station.scan(question, P2)
        station.wait_gone(question, "the question about the blocked patron")
        self.assertEqual(desk.log_line_count(log), 0,
                         "a line was written for the refused blocked patron")
        # The patron box was emptied: the next scan is a patron of its own.
        station.scan(checkout, P2)
        station.scan(checkout, I1)
        expected.append(record("CV", f"NQ{I1}^CF{record_date(due)}^UO{P2}^"))
        wait_log(log, len(expected),
                 f"checkout of {I1} to {P2} after the refused blocked patron")

        station.press(checkout, "alt+n")
        settle()
        station.scan(checkout, P1)
        question = station.wait_window("^Brenlowick$",
                                       f"the question about the blocked patron {P1}",
                                       excluded=(menu,))
        station.press(question, "alt+y")
        station.wait_gone(question, "the question about the blocked patron")
        station.scan(checkout, I2)
        expected.append(record("CV", f"NQ{I2}^CF{record_date(due)}^UO{P1}^"))
        wait_log(log, len(expected), f"checkout of {I2} to the blocked patron after Yes")

        # A new export dropped into the folder takes effect at the next patron.
        with open(blocks + ".new", "wb") as file:
            file.write(b"20000987654320\tLost card\n20000111122228\tStolen card\n")
        os.rename(blocks + ".new", blocks)
        station.press(checkout, "alt+n")
        settle()
        station.scan(checkout, P2)
        question = station.wait_window("^Brenlowick$",
                                       f"the question about {P2}, blocked by the new export",
                                       excluded=(menu,))
        station.press(question, "alt+n")
        station.wait_gone(question, f"the question about {P2}")
        station.expect_no_window("^Brenlowick$", "a message box after No", excluded=(menu,))
        self.back_to_menu(station, checkout, "the checkout screen")

        station.press(menu, "alt+p")
        add_patron = station.wait_window("^Brenlowick - Add New Patron$", "the add-patron screen")
        station.typein(add_patron, "smith")
        station.press(add_patron, "Tab")
        station.typein(add_patron, "john")
        station.press(add_patron, "Tab", "Tab")
        station.typein(add_patron, P2)
        station.press(add_patron, "Return", "Return")  # on to the profile box, then Add
        question = station.wait_window("^Brenlowick$",
                                       f"the question about registering the blocked {P2}",
                                       excluded=(menu,))
        self.shot("blocks-add-patron-question")
        station.press(question, "alt+y")
        station.wait_gone(question, f"the question about registering {P2}")
        added = station.wait_window("^Brenlowick$", 'the message "Patron Added."',
                                    excluded=(menu,))
        expected.append(record("JY", f"UO{P2}^UMMAIN^UASmith, John^UVNOACCESS^UXGENERIC^"
                                     "PEPUBLIC^UTCHECKEDOUT^"))
        wait_log(log, len(expected), "the new patron")
        station.press(added, "Return")
        station.wait_gone(added, 'the message "Patron Added."')
        self.back_to_menu(station, add_patron, "the add-patron screen")
        station.press(menu, "alt+x")
        station.wait_ended()
        self.keep(log, "log-blocks.txt")
        self.assertLogFile(log, "001", start, int(time.time()), expected)

    def test_7_full_disk(self):
        """The station folder on a tmpfs that is filled after start-up: the save at Exit fails,
        is told, and leaves the settings file exactly as it was (its [Drives] section too),
        with no file left behind. With room again, the next run's Exit saves without a word."""
        settings = settings_file(drives={"N": "/mnt/circulation"},
                                 **dict(NO_RECEIPT_SETTINGS, ReceiptHeader="MAIN LIBRARY|"))
        ini = self.station_path("full", "brenlowk.ini")
        folder = self.station_path("full", "")
        station = self.start_station("full", settings, tmpfs_room=1024 * 1024)
        station.wait_window("^Library Chooser$", "the library chooser")
        filler = self.fill_disk(folder)

        menu = self.choose_library(station)
        station.expect_no_window("^Brenlowick$", "a message box before Exit", excluded=(menu,))
        self.assertFileBytes(ini, settings, "the settings file before Exit")
        station.press(menu, "alt+x")
        told = station.wait_window("^Brenlowick$", "the message that the save failed",
                                   excluded=(menu,))
        self.shot("settings-not-saved-full-disk")
        station.press(told, "Return")
        station.wait_ended()
        self.assertFileBytes(ini, settings, "the settings file after the failed save")
        self.assertNothingElseIn(folder, ["brenlowick", "brenlowk.ini", ".brenlowick.lock",
                                          "FILLER"], "the failed save left a file behind")

        os.remove(filler)
        station = self.restart_station("full")
        menu = self.choose_library(station)
        station.press(menu, "alt+x")
        station.wait_ended()
        self.assertFileBytes(ini, settings, "the settings file saved with room on the disk")
        self.assertNothingElseIn(folder, ["brenlowick", "brenlowk.ini", ".brenlowick.lock"],
                                 "the save left a file behind")

    def test_8_librarian_outage(self):
        """The librarian's guide followed literally on an empty shared folder: the folder given
        to the circulation group with a block list imported from the library system's CSV
        export in it, two stations set up under two operators' accounts (first start, Exit,
        [Drives] added by hand, start again), a checkout at each; an outage that puts one
        station on its own C: (its copy of the list still asks about the blocked patron, its
        settings keep the share), the share back (the desk is told of the records on C:), and
        the end-of-outage steps: check, summary --blocks, merge into a file not named LOG*,
        check again, loaded files moved out with a file left in the folder."""
        # The stations' folders lie in the test's folder: the accounts must reach them.
        for folder in (self.work, self.folder):
            os.chmod(folder, 0o711)
        shared = os.path.join(self.folder, "circulation")
        os.mkdir(shared)
        self.shared_folders.append(shared)
        log = os.path.join(shared, "LOG")
        blocks = os.path.join(shared, "BLOCKS")
        today = datetime.date.today()
        due = today + days(30)

        # 1. The folder belongs to the group and is writable by it.
        os.chown(shared, 0, CIRCULATION_GROUP)
        os.chmod(shared, 0o775)
        # 2. Its first file: the block list, from an export with quoted names holding commas
        #    and a note with a comma (the awk recipe of old left such a list empty).
        export = os.path.join(self.folder, "patrons.csv")
        with open(export, "wb") as file:
            file.write(b'"Barcode","Name","Status","Note"\r\n'
                       b'"20000987654320","Smith, John","BLOCKED","Lost card, reported"\r\n'
                       b'"20000555566666","M\xc3\xbcller, Zo\xc3\xab","BLOCKED","Fines"\r\n')
        self.assertEqual(log_tool("blocks", "--from-csv", export, "--barcode-column", "Barcode",
                                  "--reason-column", "Note", "-o", blocks + ".new"),
                         f"{blocks}.new: 2 patrons from 2 rows of {export}; 0 rows skipped\n")
        os.rename(blocks + ".new", blocks)

        # 3. to 5. Each station: a first start (settings editor, Accept, Exit in the library
        #    chooser, Yes), then [Drives], its number and the log drive added by hand, then a
        #    start that goes to the library chooser.
        for number, (name, account) in enumerate((("alice", ALICE), ("bob", BOB)), start=1):
            station = self.start_station(name, account=account)
            editor = station.wait_window("^Brenlowick - Edit Settings$", "the settings editor")
            station.press(editor, "alt+a")
            chooser = station.wait_window("^Library Chooser$", "the library chooser")
            station.press(chooser, "alt+x")
            question = station.wait_window("^Brenlowick$", "the question about exiting")
            station.press(question, "Return")
            station.wait_ended()
            # No receipts: this session has no printer to spare for them.
            edit_settings(self.station_path(name, "brenlowk.ini"), drives={"N": shared},
                          StationNumber=number, LogDrive="N:\\", DisplayProperties=0,
                          Libraries="MAIN", CheckoutReceipt=0)

        # Alice's station creates the log; Bob's, under another account, appends to it.
        expected = []
        start = int(time.time())
        alice = self.restart_station("alice")
        menu = self.choose_library(alice)
        self.checkout(alice, menu, P2, I1)
        expected.append(("001", record("CV", f"NQ{I1}^CF{record_date(due)}^UO{P2}^")))
        wait_log(log, len(expected), "Alice's checkout")
        status = os.stat(log)
        self.assertEqual((status.st_uid, status.st_gid, status.st_mode & 0o777),
                         (ALICE, CIRCULATION_GROUP, 0o664),
                         "the log is not the circulation group's to write")
        bob = self.restart_station("bob")
        question = bob.wait_window("^Brenlowick$", "the question about the existing log")
        bob.press(question, "Return")  # Yes: append
        bob.wait_gone(question, "the question about the existing log")
        bob_menu = self.choose_library(bob)
        self.checkout(bob, bob_menu, P1, I2, blocked=True)
        expected.append(("002", record("CV", f"NQ{I2}^CF{record_date(due)}^UO{P1}^")))
        wait_log(log, len(expected), "Bob's checkout to the blocked patron")
        for station, station_menu in ((alice, menu), (bob, bob_menu)):
            station.press(station_menu, "alt+x")
            station.wait_ended()
        bob_copy = self.station_path("bob", "BLOCKS.copy")
        self.assertFileBytes(bob_copy, read_bytes(blocks), "Bob's copy of the list")

        # The outage: the share is away (its mount point empty). Bob's station falls back to
        # its own C: and checks the blocked patron against its copy of the list.
        away = shared + ".mounted"
        os.rename(shared, away)
        os.mkdir(shared)
        bob = self.restart_station("bob")
        question = bob.wait_window("^Brenlowick$", "the question about the log drive")
        wait_until(lambda: said(bob, "could not be accessed."),
                   lambda: f"the question was not about the log drive: {bob.output_tail()}")
        bob.press(question, "Return")  # Yes: C:
        bob.wait_gone(question, "the question about the log drive")
        told = bob.wait_window("^Brenlowick$", "the message about the list's copy")
        wait_until(lambda: said(bob, "A patron blocked since then is not on it."),
                   lambda: f"the message about the copy was not the one expected: "
                           f"{bob.output_tail()}")
        self.shot("librarian-copy-of-the-list")
        bob.press(told, "Return")
        menu = self.choose_library(bob)
        self.checkout(bob, menu, P1, I3, blocked=True)
        bob_log = self.station_path("bob", "LOG")
        expected.append(("002", record("CV", f"NQ{I3}^CF{record_date(due)}^UO{P1}^")))
        wait_log(bob_log, 1, "Bob's checkout on C: to the blocked patron")
        bob.press(menu, "alt+x")
        bob.wait_ended()
        with open(self.station_path("bob", "brenlowk.ini"), "rb") as file:
            self.assertIn(b"\r\nLogDrive=N:\\\r\n", file.read(),
                          "the fallback to C: was saved in the settings")

        # The share is back: Bob's station writes there again and tells of its C: log.
        os.rmdir(shared)
        os.rename(away, shared)
        bob = self.restart_station("bob")
        told = bob.wait_window("^Brenlowick$", "the message about the records on C:")
        wait_until(lambda: said(bob, "Tell the system librarian, so that the records on drive "
                                     "C: are collected at the end of the outage."),
                   lambda: f"the message about C: was not the one expected: {bob.output_tail()}")
        self.shot("librarian-records-on-c")
        bob.press(told, "Return")
        bob.wait_gone(told, "the message about the records on C:")
        question = bob.wait_window("^Brenlowick$", "the question about the existing log")
        bob.press(question, "Return")
        chooser = bob.wait_window("^Library Chooser$", "the library chooser")
        bob.press(chooser, "alt+x")
        bob.press(bob.wait_window("^Brenlowick$", "the question about exiting"), "Return")
        bob.wait_ended()
        end = int(time.time())
        self.assertSameDay(today)

        # At the end of the outage: check every log, the summary with the list, the merge
        # into a file whose name does not begin with LOG, and a check of that file.
        station7 = os.path.join(self.folder, "collected-bob")
        os.mkdir(station7)
        shutil.copy2(bob_log, station7)
        bob_log = os.path.join(station7, "LOG")
        log_tool("check", log, bob_log)
        summary = log_tool("summary", "--blocks", blocks, log, bob_log)
        with open(self.artifacts.path("log-librarian-summary.txt"), "w") as file:
            file.write(summary)
        self.assertIn("Checkouts to patrons on the list. A desk asks before each one only while "
                      "it has the list; check these with the patron's record.", summary)
        self.assertEqual(summary.count(P1), 2, summary)
        merged = os.path.join(self.folder, "outage.log")
        self.assertEqual(log_tool("merge", "-o", merged, log, bob_log),
                         f"{merged}: 3 lines from 2 inputs; 0 lines found in more than one "
                         f"input kept once\n")
        log_tool("check", merged)
        self.keep(merged, "log-librarian-merged.txt")
        data = read_bytes(merged)
        lines = data.split(b"\n")[:-1]
        stamps = [line[1:15] for line in lines]
        self.assertEqual(stamps, sorted(stamps), "the merged lines are not in their stamps' order")
        for number in ("001", "002"):
            own = b"".join(line + b"\n" for line in lines
                           if re.match(rb"D[0-9]{14}%sR " % number.encode(), line))
            with self.subTest(station=number):
                self.assertLog(own, number, start, end,
                               [tail for station, tail in expected if station == number])

        # Loaded: the logs move out, the list stays, and the next start asks nothing.
        loaded = os.path.join(self.folder, "loaded")
        os.mkdir(loaded)
        os.rename(log, os.path.join(loaded, "LOG"))
        os.rename(self.station_path("bob", "LOG"), os.path.join(loaded, "LOG-bob"))
        alice = self.restart_station("alice")
        alice.wait_window("^Library Chooser$", "the library chooser after the load")
        alice.expect_no_window("^Brenlowick$", "a message box after the load")
        alice.press(alice.wait_window("^Library Chooser$"), "alt+x")
        alice.press(alice.wait_window("^Brenlowick$", "the question about exiting"), "Return")
        alice.wait_ended()

    def checkout(self, station, menu, patron, item, blocked=False):
        """At the checkout screen: the patron (with Yes to the question about a blocked one),
        the item; back to the main menu."""
        station.press(menu, "alt+o")
        screen = station.wait_window("^Brenlowick - Checkout$", "the checkout screen")
        station.scan(screen, patron)
        if blocked:
            question = station.wait_window("^Brenlowick$",
                                           f"the question about the blocked patron {patron}",
                                           excluded=(menu,))
            station.press(question, "alt+y")
            station.wait_gone(question, "the question about the blocked patron")
        station.scan(screen, item)
        settle()
        return self.back_to_menu(station, screen, "the checkout screen")


def main():
    global PROGRAM, LOGHELPER, LOGTOOL
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the brenlowick executable")
    parser.add_argument("--loghelper", required=True, help="the loghelper executable")
    parser.add_argument("--logtool", required=True, help="the brenlowick-log executable")
    arguments, rest = parser.parse_known_args()
    PROGRAM = os.path.abspath(arguments.program)
    LOGHELPER = os.path.abspath(arguments.loghelper)
    LOGTOOL = os.path.abspath(arguments.logtool)
    desk.stop_on_signals()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
