#!/usr/bin/env python3
"""The Windows installer under wine, as a library's IT staff deploy it and a desk uses it.

    tests/windows/test_installer.py SETUP.exe ZIP WORK-FOLDER SCREENSHOT.png

scripts/windows.sh runs it after the Windows tests. In a wine prefix of its own
(WORK-FOLDER/wine, made afresh) it installs SETUP.exe silently (/S), as IT departments do,
and checks what it put where: the program's files in Program Files (64-bit), the Start-menu
entry, the entry in the list of installed programs, the station folder
C:\\ProgramData\\Brenlowick and the command that gave the Users group its right there. Then the
desk session: the installed program started from its folder under Xvfb and driven with real
keys (xdotool), the settings file written in the station folder, the library chosen, a
checkout through the real window whose log line and settings file are checked byte for byte,
a second copy refused. Then the silent uninstall, which removes the program and keeps the
station folder with the settings file and the log. Finally the copied program's folder from
ZIP: its settings file beside it, drive C: the real C:\ (whose root holds no ordinary file, so
the drive question comes), and mapped to a folder by a [Drives] line. A picture of the checkout window goes to
SCREENSHOT.png; the pictures of every step and the files of a failure to WORK-FOLDER/artifacts.

Where wine does not stand in for Windows (access rights), the test says so and checks what
wine can show. Needs: wine, Xvfb, xdotool, ImageMagick's import.
"""

import datetime
import glob
import os
import re
import shutil
import subprocess
import sys
import time
import unittest
import zipfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import desk  # noqa: E402  (the desk-driving pieces the end-to-end sessions use too)
from desk import read_bytes, run, settings_file, wait_until  # noqa: E402

SETUP = None  # from the command line
ZIP = None
WORK = None
SCREENSHOT = None

PROGRAM_FOLDER = "Program Files/Brenlowick"  # under drive_c
STATION_FOLDER = "ProgramData/Brenlowick"
SHORTCUT = "ProgramData/Microsoft/Windows/Start Menu/Programs/Brenlowick.lnk"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brenlowick"
USERS_SID = "*S-1-5-32-545"

# Barcodes with their check digits: patrons begin with 2, items with 3.
PATRON = "20000987654320"
ITEM = "30000123456786"
# The station's desk once the librarian has set it up: library MAIN, no settings editor at the
# start, no receipt (a wine prefix has no printer).
DESK = dict(Libraries="MAIN", DisplayProperties=0, CheckoutReceipt=0)


class Wine:
    """Windows programs in the test's own wine prefix, on the test's X server."""

    def __init__(self, prefix, screen):
        self.prefix = prefix
        self.env = {**os.environ, "WINEPREFIX": prefix, "DISPLAY": screen.display,
                    "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml=",
                    "LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8"}

    def drive_c(self, path=""):
        return os.path.join(self.prefix, "drive_c", path)

    def run(self, *command, check=True, debug=None, timeout=300):
        """A Windows program to its end; with debug, wine's trace channels (WINEDEBUG)."""
        env = dict(self.env, WINEDEBUG=debug) if debug else self.env
        result = subprocess.run(["wine", *command], capture_output=True, env=env,
                                timeout=timeout)
        if check and result.returncode != 0:
            raise AssertionError(f"wine {' '.join(command)} ended with {result.returncode}:\n"
                                 f"{result.stdout.decode(errors='replace')}"
                                 f"{result.stderr.decode(errors='replace')}")
        return result

    def stop(self):
        subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True)
        subprocess.run(["wineserver", "-w"], env=self.env, capture_output=True)


class InstalledDesk(desk.Station):
    """The program in a folder of drive C: (by default the installed one), started from its
    folder as the Start-menu entry starts it."""

    def __init__(self, wine, screen, name, folder=PROGRAM_FOLDER):
        program = "C:\\" + folder.replace("/", "\\") + "\\brenlowick.exe"
        super().__init__(screen, name, ["wine", program], wine.env,
                         wine.drive_c(folder), os.path.join(WORK, f"{name}.out"))

    def windows(self, title):
        # Wine's windows carry no process id xdotool could match; the screen is the test's
        # own, so its windows are this program's.
        return self.screen.xdotool("search", "--all", "--onlyvisible", "--name", title,
                                   check=False).split()


class InstallerTest(unittest.TestCase):

    def desk(self, name, folder=PROGRAM_FOLDER):
        station = InstalledDesk(self.wine, self.screen, name, folder)
        self.addCleanup(station.stop)
        return station

    @classmethod
    def setUpClass(cls):
        desk.require(["wine", "wineserver", "Xvfb", "xdotool", "import"],
                     ["wine", "xvfb", "xdotool", "imagemagick"])
        shutil.rmtree(WORK, ignore_errors=True)
        os.makedirs(WORK)
        cls.artifacts = desk.Artifacts(os.path.join(WORK, "artifacts"))
        cls.screen = desk.Screen(os.path.join(WORK, "xvfb.log"))
        cls.artifacts.screen = cls.screen
        cls.wine = Wine(os.path.join(WORK, "wine"), cls.screen)
        run("wineboot", "--init", env=cls.wine.env)

    @classmethod
    def tearDownClass(cls):
        cls.wine.stop()
        cls.screen.stop()

    def tearDown(self):
        result = self._outcome.result
        if any(getattr(test, "test_case", test) is self
               for test, _ in result.failures + result.errors):
            self.screen.screenshot(self.artifacts.path("failure-screen.png"))
            station = self.wine.drive_c(STATION_FOLDER)
            if os.path.isdir(station):
                shutil.copytree(station, self.artifacts.path("failure-station-folder"),
                                dirs_exist_ok=True)

    def assertFileBytes(self, path, expected, what):
        self.assertTrue(os.path.isfile(path), f"{what}: there is no {path}")
        self.assertEqual(read_bytes(path), expected, what)

    def test_1_install_desk_session_uninstall(self):
        wine = self.wine
        program = wine.drive_c(PROGRAM_FOLDER)
        station = wine.drive_c(STATION_FOLDER)
        setup = "Z:" + os.path.abspath(SETUP).replace("/", "\\")

        # --- the silent install; wine's trace of the processes it starts shows the command
        # that gave the Users group its right on the station folder.
        install = wine.run(setup, "/S", debug="+process")
        trace = install.stderr.decode(errors="replace")
        icacls = [line for line in trace.splitlines()
                  if "icacls.exe" in line.lower() and "cmdline" in line]
        self.assertTrue(icacls, "the installer started no icacls.exe (wine's process trace)")
        # (nsExec starts it through a helper of its own, whose name comes first.)
        self.assertIn(rf'\"C:\\windows\\system32\\icacls.exe\" \"C:\\ProgramData\\Brenlowick\" '
                      rf'/grant {USERS_SID}:(OI)(CI)M"', icacls[0], "the installer's icacls command")
        print(f"installer: {icacls[0].strip()}", file=sys.stderr)

        files = sorted(os.path.relpath(path, program)
                       for path in glob.glob(os.path.join(program, "**"), recursive=True)
                       if os.path.isfile(path))
        self.assertEqual(files, sorted([
            "brenlowick.exe", "brenlowick-log.exe", "uninstall.exe",
            "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "Qt6PrintSupport.dll",
            "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll",
            "platforms/qwindows.dll", "styles/qwindowsvistastyle.dll",
            "imageformats/qico.dll"]), "the files in Program Files")
        self.assertFalse(os.path.exists(wine.drive_c("Program Files (x86)/Brenlowick")),
                         "installed into the 32-bit Program Files")
        shortcut = read_bytes(wine.drive_c(SHORTCUT))
        self.assertIn("C:\\Program Files\\Brenlowick\\brenlowick.exe".encode("utf-16-le"),
                      shortcut, "the Start-menu entry does not start the installed program")
        key = wine.run("reg", "query", UNINSTALL_KEY).stdout.decode(errors="replace")
        self.assertRegex(key, r"DisplayVersion\s+REG_SZ\s+\d+\.\d+\.\d+")
        self.assertIn(r'"C:\Program Files\Brenlowick\uninstall.exe" /S', key)
        self.assertTrue(os.path.isdir(station), "the station folder was not created")
        self.assertEqual(os.listdir(station), [], "the station folder is not empty")
        # Wine keeps no access rights (its files are the Unix user's): what its icacls shows of
        # the folder is told, not checked.
        shown = wine.run("icacls", "C:\\ProgramData\\Brenlowick", check=False)
        print(f"wine's icacls on the station folder: exit status {shown.returncode}, "
              f"{(shown.stdout + shown.stderr).decode(errors='replace').strip() or 'no output'}",
              file=sys.stderr)

        # --- the first start: the settings editor, the settings file in the station folder.
        first = self.desk("first-start")
        editor = first.wait_window("^Brenlowick - Edit Settings$", "the settings editor")
        self.artifacts.shot("settings-editor")
        ini = os.path.join(station, "brenlowk.ini")
        self.assertFileBytes(ini, settings_file(), "the settings file of the first start")
        self.assertFalse(os.path.exists(os.path.join(program, "brenlowk.ini")),
                         "the installed program wrote a settings file beside itself")
        first.press(editor, "alt+a")
        # The station folder holds the settings file, so its drive C: is no question.
        chooser = first.wait_window("^Library Chooser$", "the library chooser")
        first.press(chooser, "Return")
        menu = first.confirm_library()
        first.press(menu, "alt+x")
        first.wait_ended(0)
        self.assertFileBytes(ini, settings_file(), "the settings file after the first run")

        # --- the librarian sets the desk up, as in an editor.
        with open(ini, "wb") as file:
            file.write(settings_file(**DESK))

        # --- the desk: library MAIN, a checkout through the real window.
        start = time.time()
        today = datetime.date.today()
        station_desk = self.desk("desk")
        chooser = station_desk.wait_window("^Library Chooser$", "the library chooser")
        station_desk.press(chooser, "Return")
        menu = station_desk.confirm_library()
        station_desk.press(menu, "alt+o")
        checkout = station_desk.wait_window("^Brenlowick - Checkout$", "the checkout screen")
        station_desk.scan(checkout, PATRON)
        station_desk.scan(checkout, ITEM)
        log = os.path.join(station, "LOG")
        desk.wait_log(log, 1, f"the checkout of {ITEM}")
        end = time.time()
        desk.settle()
        self.artifacts.shot("checkout")
        # The window alone, for the README.
        run("import", "-window", checkout, SCREENSHOT, env=self.screen.env)

        due = (today + datetime.timedelta(days=30)).strftime("%m/%d/%Y")
        line = read_bytes(log)
        match = re.fullmatch(rb"D([0-9]{14})001R (.*)\r\n", line, re.DOTALL)
        self.assertIsNotNone(match, f"the log is not one record of station 001: {line!r}")
        self.assertEqual(match[2], f"^S01CVFFBRENLOWICK^FcNONE^FEMAIN^NQ{ITEM}^CF{due}"
                                   f"^UO{PATRON}^OM^^O".encode("cp1252"), "the checkout's record")
        stamp = time.mktime(time.strptime(match[1].decode(), "%Y%m%d%H%M%S"))
        self.assertTrue(start - 1 <= stamp <= end + 1, f"the record's stamp {match[1]!r}")

        # --- a second copy is refused while the desk runs, and leaves its files alone.
        second = self.desk("second-copy")
        refusal = second.wait_window("^Brenlowick$", "the refusal of a second copy",
                                     excluded=(menu,))
        self.artifacts.shot("second-copy-refused")
        self.assertEqual(station_desk.windows("^Library Chooser$"), [],
                         "the second copy showed the library chooser")
        second.press(refusal, "Return")
        second.wait_ended(0)
        self.assertEqual(read_bytes(log), line, "the second copy changed the log")

        station_desk.press(checkout, "alt+d")
        station_desk.wait_gone(checkout, "the checkout screen")
        station_desk.press(station_desk.wait_window("^Brenlowick$", "the main menu"), "alt+x")
        station_desk.wait_ended(0)
        self.assertFileBytes(ini, settings_file(ReceiptHeader="MAIN LIBRARY|", **DESK),
                             "the settings file after the desk's run")
        self.assertEqual(read_bytes(log), line, "the log after the desk's run")

        # --- the silent uninstall: the program goes, the station folder stays whole.
        kept = {name: read_bytes(os.path.join(station, name)) for name in os.listdir(station)}
        wine.run("C:\\Program Files\\Brenlowick\\uninstall.exe", "/S")
        # The uninstaller runs on from a copy of itself, which removes the folder last.
        wait_until(lambda: not os.path.exists(program),
                   lambda: f"the program folder is still there: {os.listdir(program)}", 60)
        self.assertFalse(os.path.exists(wine.drive_c(SHORTCUT)), "the Start-menu entry stayed")
        self.assertNotEqual(wine.run("reg", "query", UNINSTALL_KEY, check=False).returncode, 0,
                            "the entry in the list of installed programs stayed")
        self.assertEqual({name: read_bytes(os.path.join(station, name))
                          for name in os.listdir(station)}, kept,
                         "the uninstaller changed the station folder")
        self.assertIn("LOG", kept)

    def test_2_copied_folder(self):
        wine = self.wine
        with zipfile.ZipFile(ZIP) as archive:
            names = archive.namelist()
            archive.extractall(wine.drive_c("Desk"))
        top = {name.split("/")[0] for name in names}
        self.assertEqual(len(top), 1, f"the zip holds more than one folder: {top}")
        folder = "Desk/" + top.pop()
        ini = os.path.join(wine.drive_c(folder), "brenlowk.ini")

        # The first start: the settings file beside the program. Its log drive is the real
        # C:\, whose root holds folders alone, so the drive check asks; No ends the program.
        first = self.desk("copied-first-start", folder)
        editor = first.wait_window("^Brenlowick - Edit Settings$", "the settings editor")
        self.assertFileBytes(ini, settings_file(), "the copied program's settings file")
        first.press(editor, "alt+a")
        question = first.wait_window("^Brenlowick$", "the drive question about the real C:\\")
        self.artifacts.shot("copied-drive-question")
        first.press(question, "alt+n")
        first.wait_ended(0)
        self.assertFalse(os.path.exists(wine.drive_c("LOG")), "a log in the real C:\\")

        # C: mapped to the program's folder by [Drives]: no question, the library chooser.
        desk_c = "C:\\" + folder.replace("/", "\\")
        with open(ini, "wb") as file:
            file.write(settings_file(drives={"C": desk_c}, **DESK))
        mapped = self.desk("copied-mapped", folder)
        chooser = mapped.wait_window("^Library Chooser$", "the library chooser")
        mapped.expect_no_window("^Brenlowick$", "a message box (the drive question?)")
        mapped.press(chooser, "Return")
        menu = mapped.confirm_library()
        mapped.press(menu, "alt+x")
        mapped.wait_ended(0)
        self.assertFileBytes(ini, settings_file(drives={"C": desk_c}, ReceiptHeader="MAIN LIBRARY|",
                                                **DESK),
                             "the copied program's settings file after its run")


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(f"usage: {sys.argv[0]} SETUP.exe ZIP WORK-FOLDER SCREENSHOT.png")
    SETUP, ZIP, WORK, SCREENSHOT = (os.path.abspath(argument) for argument in sys.argv[1:5])
    del sys.argv[1:5]
    desk.stop_on_signals()
    unittest.main(verbosity=2)
