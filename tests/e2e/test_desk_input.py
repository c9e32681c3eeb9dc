#!/usr/bin/env python3
"""End-to-end: a desk under a window manager, driven by the mouse and the keyboard the way an
operator is, and the log read afterwards.

    tests/e2e/test_desk_input.py --program PATH/TO/brenlowick [unittest arguments]

(CTest runs it as the test e2e_desk_input, label e2e.)

The real program runs under Xvfb with Debian's openbox as its window manager, so windows are
activated, framed and placed as on a desk. xdotool double-clicks the buttons that open and
close windows (the second click lands on the window that opened, or on the one that came
back), moves between the due-date options with the arrow keys, leaves a few keys typed in a
scan box, and scans with the keyboard. The checks read the log's lines and the settings file
the program saved: no double-click chose an option, toggled a receipt box, left the program
or answered a question, an arrow key's choice is what the next scan writes, and no scan is
glued to text left in a box.

Needs: xvfb, openbox, xdotool, imagemagick (import). Screenshots of the windows go to
E2E_ARTIFACTS (default build/e2e-artifacts), named input-*; on a failure also the screen at
that moment.
"""

import argparse
import datetime
import os
import re
import shutil
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True
import desk  # noqa: E402  (beside this file)
from desk import read_bytes, settle, wait_log, wait_until  # noqa: E402

PROGRAM = None  # from the command line
REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ARTIFACTS = os.path.abspath(os.environ.get("E2E_ARTIFACTS")
                            or os.path.join(REPO, "build", "e2e-artifacts"))

# Barcodes with their check digits: patrons begin with 2, items with 3.
PATRON = "20000987654320"
ITEMS = ("30000123456786", "30000123456794", "30000123456802", "30000777700018")

# Library MAIN, no receipts, the due-date options on One Month; the log beside the program.
SETTINGS = desk.settings_file(Libraries="MAIN", DisplayProperties=0, CheckinReceipt=0,
                              CheckoutReceipt=0, RenewReceipt=0)

# The double-click: two clicks this many milliseconds apart, well inside the system's
# double-click interval, long enough for the window the first one opens to be on the screen.
DOUBLE_CLICK_DELAY_MS = 150


def record(kind, fields):
    """A record line after its stamp and blank, for the station user BRENLOWICK, library MAIN."""
    return f"^S01{kind}FFBRENLOWICK^FcNONE^FEMAIN^{fields}OM^^O"


def record_date(day):
    return day.strftime("%m/%d/%Y")


def control_centre(ui_file, name):
    """The middle of a control as its form places it, in pixels from the window's corner."""
    text = read_bytes(os.path.join(REPO, "src", "gui", ui_file)).decode()
    # The control's geometry, after whatever properties come before it (accessibility texts).
    match = re.search(rf'name="{re.escape(name)}">(?:(?!</widget>).)*?<property name="geometry">'
                      r"\s*<rect><x>(\d+)</x><y>(\d+)</y><width>(\d+)</width>"
                      r"<height>(\d+)</height>", text, re.DOTALL)
    if not match:
        raise AssertionError(f"no control {name} in {ui_file}")
    x, y, width, height = map(int, match.groups())
    return x + width // 2, y + height // 2


class WindowManagerScreen(desk.Screen):
    """The X server with openbox managing its windows: a window is given the keyboard by
    activating it, as a desk does."""

    def __init__(self, log_path):
        super().__init__(log_path)
        with open(log_path, "ab") as log:
            self.window_manager = desk.start_process(
                ["openbox", "--sm-disable"], env=self.env, stdout=log, stderr=log)
        # Ready once its own (unmapped) window is there.
        wait_until(lambda: self.xdotool("search", "--classname", "openbox",
                                        check=False).strip(),
                   "openbox did not start")

    def stop(self):
        desk.stop_process(self.window_manager, 5)
        super().stop()

    def focus(self, window):
        result = desk.run("timeout", "10", "xdotool", "windowactivate", "--sync", window,
                          check=False, env=self.env)
        if result.returncode != 0:
            raise AssertionError(
                f"could not activate window {window} \"{self.title(window)}\"")

    def click(self, window, ui_file, name):
        """One click with the left button on the control of that name, a moment after the
        window appeared (see double_click)."""
        time.sleep(0.6)
        x, y = control_centre(ui_file, name)
        self.xdotool("mousemove", "--window", window, "--sync", str(x), str(y))
        self.xdotool("click", "1")

    def double_click(self, window, ui_file, name):
        """Two clicks with the left button on the control of that name, the way a hurried hand
        gives them: the pointer stays where it is for the second. The first comes a moment
        after the window appeared, as an operator's does: a click sooner than the system's
        double-click interval after a window came or went is not taken."""
        time.sleep(0.6)
        x, y = control_centre(ui_file, name)
        self.xdotool("mousemove", "--window", window, "--sync", str(x), str(y))
        self.xdotool("click", "--repeat", "2", "--delay", str(DOUBLE_CLICK_DELAY_MS), "1")


class DeskInput(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        desk.require(["Xvfb", "openbox", "xdotool", "import", "timeout"],
                     ["xvfb", "openbox", "xdotool", "imagemagick"])
        if not (PROGRAM and os.path.isfile(PROGRAM) and os.access(PROGRAM, os.X_OK)):
            raise AssertionError(f"the program {PROGRAM} is not an executable file")
        os.makedirs(ARTIFACTS, exist_ok=True)
        for name in os.listdir(ARTIFACTS):
            if name.startswith("input-"):
                os.remove(os.path.join(ARTIFACTS, name))
        cls.work = tempfile.mkdtemp(prefix="brenlowick-e2e-input-")
        cls.screen = WindowManagerScreen(os.path.join(cls.work, "xvfb.log"))
        print(f"e2e: Xvfb on {cls.screen.display} with openbox", file=sys.stderr)
        cls.shots = 0

    @classmethod
    def tearDownClass(cls):
        cls.screen.stop()
        shutil.rmtree(cls.work, ignore_errors=True)

    def setUp(self):
        self.station = None

    def tearDown(self):
        result = self._outcome.result
        if any(getattr(test, "test_case", test) is self
               for test, _ in result.failures + result.errors):
            path = os.path.join(ARTIFACTS, f"input-failure-{self._testMethodName}.png")
            if self.screen.screenshot(path):
                print(f"e2e: the screen at the failure: {path}", file=sys.stderr)
        if self.station:
            self.station.stop()

    def shot(self, label):
        type(self).shots += 1
        self.screen.screenshot(os.path.join(ARTIFACTS, f"input-{self.shots:02d}-{label}.png"))

    def start(self):
        folder = os.path.join(self.work, self._testMethodName)
        os.mkdir(folder)
        os.mkdir(folder + ".runtime")
        os.chmod(folder + ".runtime", 0o700)
        shutil.copy(PROGRAM, os.path.join(folder, "brenlowick"))
        with open(os.path.join(folder, "brenlowk.ini"), "wb") as file:
            file.write(SETTINGS)
        env = {key: value for key, value in os.environ.items()
               if key not in ("LC_ALL", "LC_TIME", "LANGUAGE")}
        env.update(LANG="en_US.UTF-8", XDG_RUNTIME_DIR=folder + ".runtime")
        self.folder = folder
        self.station = desk.Station(self.screen, "desk", ["./brenlowick"], env, folder,
                                    folder + ".out")
        return self.station

    def saved_settings(self):
        text = read_bytes(os.path.join(self.folder, "brenlowk.ini")).decode("cp1252")
        return dict(line.split("=", 1) for line in text.split("\r\n") if "=" in line)

    def still_there(self, window, what):
        """After a pause for whatever a stray click would have done: the program runs and the
        window is on the screen."""
        time.sleep(0.6)
        if self.station.process.poll() is not None:
            self.fail(f"the program ended after {what}")
        self.assertIn(window, self.screen.visible(), f"the window went after {what}")

    def test_double_clicks_arrow_keys_and_left_over_text(self):
        """Double-clicks on the library chooser's Exit, the menu's buttons and the screens'
        Done; arrow keys on the due-date options of checkout and renew; keys left in the
        check-in box; then the log and the saved settings."""
        station = self.start()
        log = os.path.join(self.folder, "LOG")
        today = datetime.date.today()
        start = time.time()

        # The library chooser's Exit asks; the second click must not answer Yes.
        chooser = station.wait_window("^Library Chooser$", "the library chooser")
        self.screen.focus(chooser)
        self.screen.double_click(chooser, "app/LibChooser.ui", "Exit")
        question = station.wait_window("^Brenlowick$", "the exit question")
        self.still_there(question, "a double-click on the library chooser's Exit")
        self.shot("exit-question-after-double-click")
        station.press(question, "Escape")
        station.wait_gone(question, "the exit question")
        # The click left the focus on Exit, where Enter would press it again: Ok by the mouse.
        self.screen.click(chooser, "app/LibChooser.ui", "Ok")
        menu = station.confirm_library()

        # Check Out, double-clicked: the screen opens and nothing on it is chosen.
        self.screen.double_click(menu, "app/Chooser.ui", "bCheckout")
        checkout = station.wait_window("^Brenlowick - Checkout$", "the checkout screen")
        self.still_there(checkout, "a double-click on Check Out")
        self.shot("checkout-after-double-click")
        station.scan(checkout, PATRON)
        settle()
        station.scan(checkout, ITEMS[0])
        expected = [record("CV", f"NQ{ITEMS[0]}^CF{record_date(today + datetime.timedelta(30))}"
                                 f"^UO{PATRON}^")]
        wait_log(log, 1, "the first checkout (One Month, as the settings say)")

        # Shift+Tab to the selected option, One Month; Up chooses Three Weeks, and the next
        # scan is written with it.
        station.press(checkout, "shift+Tab")
        settle()
        station.press(checkout, "Up")
        settle()
        station.scan(checkout, ITEMS[1])
        expected.append(record("CV", f"NQ{ITEMS[1]}^CF{record_date(today + datetime.timedelta(21))}"
                                     f"^UO{PATRON}^"))
        wait_log(log, 2, "the checkout after Up on the due-date options")

        # Done, double-clicked: the menu comes back and takes no click.
        self.screen.double_click(checkout, "screens/Checkout.ui", "Done")
        station.wait_gone(checkout, "the checkout screen")
        self.still_there(menu, "a double-click on the checkout screen's Done")

        # Check In: keys left in the box, Done double-clicked (its place lies over the menu's
        # Exit), then Check In again and a scan.
        self.screen.double_click(menu, "app/Chooser.ui", "bCheckin")
        checkin = station.wait_window("^Brenlowick - Checkin$", "the check-in screen")
        self.still_there(checkin, "a double-click on Check In")
        station.typein(checkin, "30000")
        self.screen.double_click(checkin, "screens/Checkin.ui", "Done")
        station.wait_gone(checkin, "the check-in screen")
        self.still_there(menu, "a double-click on the check-in screen's Done")
        station.press(menu, "alt+i")
        checkin = station.wait_window("^Brenlowick - Checkin$", "the check-in screen again")
        self.shot("checkin-with-left-over-text")
        station.scan(checkin, ITEMS[2])
        expected.append(record("EV", f"NQ{ITEMS[2]}^CO{record_date(today)}^"))
        wait_log(log, 3, "the check-in after keys were left in the box")
        station.press(checkin, "alt+d")
        station.wait_gone(checkin, "the check-in screen")

        # Renew: Shift+Tab to One Month, Left chooses Two Weeks; Done double-clicked.
        self.screen.double_click(menu, "app/Chooser.ui", "bRenew")
        renew = station.wait_window("^Brenlowick - Renew$", "the renew screen")
        self.still_there(renew, "a double-click on Renew")
        station.press(renew, "shift+Tab")
        settle()
        station.press(renew, "Left")
        settle()
        station.scan(renew, ITEMS[3])
        expected.append(record("RV", f"NQ{ITEMS[3]}^CF{record_date(today + datetime.timedelta(14))}"
                                     "^"))
        wait_log(log, 4, "the renewal after Left on the due-date options")
        self.screen.double_click(renew, "screens/Renew.ui", "Done")
        station.wait_gone(renew, "the renew screen")
        self.still_there(menu, "a double-click on the renew screen's Done")
        self.shot("menu-after-renew")

        station.press(menu, "alt+x")
        station.wait_ended()
        if datetime.date.today() != today:
            self.fail("the session ran past midnight; its dates cannot be checked: run it again")

        lines = read_bytes(log).split(b"\r\n")
        self.assertEqual(lines[-1], b"", "the log does not end with CR LF")
        self.assertEqual(len(lines) - 1, len(expected), f"the log: {read_bytes(log)!r}")
        for number, (line, tail) in enumerate(zip(lines, expected), 1):
            match = re.fullmatch(rb"D([0-9]{14})001R (.*)", line)
            self.assertIsNotNone(match, f"log line {number} is no record of station 001: {line!r}")
            self.assertEqual(match[2].decode("cp1252"), tail, f"log line {number} is wrong")
            when = time.mktime(time.strptime(match[1].decode(), "%Y%m%d%H%M%S"))
            self.assertTrue(start - 1 <= when <= time.time() + 1,
                            f"log line {number} has a stamp outside the session: {line!r}")

        # The arrow keys' choices are remembered; no double-click changed a setting.
        settings = self.saved_settings()
        for key, value in (("CheckoutDate", "3"), ("RenewDate", "2"), ("CheckinReceipt", "0"),
                           ("CheckoutReceipt", "0"), ("RenewReceipt", "0")):
            self.assertEqual(settings.get(key), value, f"{key} in the saved settings")


def main():
    global PROGRAM
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the brenlowick executable")
    arguments, rest = parser.parse_known_args()
    PROGRAM = os.path.abspath(arguments.program)
    desk.stop_on_signals()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
