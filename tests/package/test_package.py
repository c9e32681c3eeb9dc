#!/usr/bin/env python3
"""The Debian package on a real system, as a library's IT staff deploy it.

    tests/package/test_package.py PATH/TO/brenlowick_<version>_amd64.deb

Installs the package with apt-get, checks what it put where (the station folder, the menu
entry, the AppStream metainfo, lintian's verdict), then runs the installed program under Xvfb
as two desk operators, two ordinary accounts that are members of the group "brenlowick":
the first start as one, a checkout as the other, then a checkout as the first again, so that
both append to the same log and both save the settings file. A copy started by the second
operator while the first one's copy runs is refused. Finally removes and purges the package
and checks that the settings file and the log are still there.

Needs root (apt-get, useradd), and: xvfb, xdotool, lintian, desktop-file-utils, appstream.
The accounts it creates are deleted again; the station folder /var/lib/brenlowick is one the
test made itself (it refuses to run where a station folder of a real station exists).
"""

import grp
import os
import pwd
import re
import shutil
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import desk  # noqa: E402  (the desk-driving pieces the end-to-end sessions use too)
from desk import read_bytes, run, wait_until  # noqa: E402

DEB = None  # set from the command line
STATION = "/var/lib/brenlowick"
MARKER = os.path.join(STATION, ".made-by-the-package-test")
GROUP = "brenlowick"
OPERATORS = ("brenlowick-desk1", "brenlowick-desk2")
PROGRAM = "/usr/bin/brenlowick"
APP_ID = "org.brenlowick.Brenlowick"

# Barcodes with their check digits: patrons begin with 2, items with 3.
PATRON = "20000987654320"
ITEMS = ("30000123456786", "30000123456794")


def log_lines():
    try:
        with open(os.path.join(STATION, "LOG"), "rb") as log:
            return log.read().split(b"\r\n")[:-1]
    except FileNotFoundError:
        return []


class Desk(desk.Station):
    """The installed program run by one operator's account, driven with xdotool."""

    def __init__(self, account, screen, scratch):
        self.account = account
        user = pwd.getpwnam(account)
        runtime = tempfile.mkdtemp(prefix=f"{account}-runtime-", dir=scratch)
        os.chown(runtime, user.pw_uid, user.pw_gid)
        os.chmod(runtime, 0o700)
        environment = {
            "PATH": "/usr/bin:/bin", "HOME": user.pw_dir, "USER": account, "LOGNAME": account,
            "LANG": "en_US.UTF-8", "XDG_RUNTIME_DIR": runtime,
            # Qt names each window in its output as it comes on the screen: how the test reads
            # what a message box says (showed()).
            "QT_LOGGING_RULES": "qt.accessibility.cache.debug=true",
        }
        # setpriv runs the program itself (no process in between), with the account's groups.
        super().__init__(
            screen, account,
            ["setpriv", f"--reuid={account}", f"--regid={account}", "--init-groups", PROGRAM],
            environment, "/", os.path.join(scratch, f"{account}-{time.monotonic_ns()}.out"))

    def reach_main_menu(self, existing_log=False):
        """From the start to the main menu: Accept in the settings editor, Yes (append) to the
        question about an existing log, then the library."""
        editor = self.wait_window("^Brenlowick - Edit Settings$")
        self.press(editor, "alt+a")
        if existing_log:
            question = self.wait_window("^Brenlowick$")
            self.press(question, "Return")
            self.wait_gone(question)
        chooser = self.wait_window("^Library Chooser$")
        self.press(chooser, "Return")
        confirm = self.wait_window("^Brenlowick$")
        self.press(confirm, "Return")
        self.wait_gone(confirm)
        return self.wait_window("^Brenlowick$", excluded=(confirm,))

    def exit(self, menu):
        self.press(menu, "alt+x")
        self.wait_ended(0)


def set_setting_in_place(key, value):
    """Changes one setting in the station's settings file without replacing the file, so that
    its owner, group and mode stay what the program made them."""
    path = os.path.join(STATION, "brenlowk.ini")
    with open(path, "r+b") as settings:
        lines = settings.read().split(b"\r\n")
        lines = [key.encode() + b"=" + value.encode() if line.startswith(key.encode() + b"=")
                 else line for line in lines]
        settings.seek(0)
        settings.write(b"\r\n".join(lines))
        settings.truncate()


class PackageTest(unittest.TestCase):
    screen = None
    scratch = None
    desks = []

    @classmethod
    def setUpClass(cls):
        if os.geteuid() != 0:
            raise unittest.SkipTest("needs root")  # the test command runs as root
        if os.path.exists(STATION) and not os.path.exists(MARKER):
            raise AssertionError(f"{STATION} exists and was not made by this test: refusing to "
                                 "touch a real station's folder")
        run("dpkg", "--purge", "brenlowick", check=False)
        shutil.rmtree(STATION, ignore_errors=True)
        cls.scratch = tempfile.mkdtemp(prefix="brenlowick-package-")
        os.chmod(cls.scratch, 0o755)
        cls.screen = desk.Screen(os.path.join(cls.scratch, "xvfb.log"))

    @classmethod
    def tearDownClass(cls):
        for station in cls.desks:
            station.stop()
        if cls.screen:
            cls.screen.stop()
        for account in OPERATORS:
            run("userdel", "--remove", account, check=False)
        run("dpkg", "--purge", "brenlowick", check=False)
        if os.path.exists(MARKER):
            shutil.rmtree(STATION, ignore_errors=True)
        run("groupdel", GROUP, check=False)
        if cls.scratch:
            shutil.rmtree(cls.scratch, ignore_errors=True)

    def desk(self, account):
        station = Desk(account, self.screen, self.scratch)
        self.desks.append(station)
        return station

    def checkout(self, account, item):
        desk = self.desk(account)
        menu = desk.reach_main_menu(existing_log=bool(log_lines()))
        desk.press(menu, "alt+o")
        screen = desk.wait_window("^Brenlowick - Checkout$")
        before = len(log_lines())
        desk.scan(screen, PATRON)
        desk.scan(screen, item)
        wait_until(lambda: len(log_lines()) == before + 1,
                   f"{account}'s checkout of {item} wrote no line")
        desk.press(screen, "alt+d")
        desk.wait_gone(screen)
        desk.exit(desk.wait_window("^Brenlowick$"))
        last = log_lines()[-1]
        self.assertIn(f"NQ{item}^".encode(), last)
        self.assertIn(f"UO{PATRON}^".encode(), last)

    def assertShared(self, name):
        """The file is in the operators' group and writable by it."""
        status = os.stat(os.path.join(STATION, name))
        self.assertEqual(grp.getgrgid(status.st_gid).gr_name, GROUP, name)
        self.assertTrue(status.st_mode & 0o020, f"{name} is not group-writable")

    def test_installed_program_shared_by_two_operators(self):
        # Install from the file, as IT staff do; apt resolves what the package depends on.
        run("apt-get", "-o", "DPkg::Lock::Timeout=600", "install", "-y", "-q", os.path.abspath(DEB),
            env={**os.environ, "DEBIAN_FRONTEND": "noninteractive"})
        open(MARKER, "w").close()

        folder = os.stat(STATION)
        self.assertEqual(oct(folder.st_mode & 0o7777), oct(0o2775))
        self.assertEqual(grp.getgrgid(folder.st_gid).gr_name, GROUP)
        for path in (PROGRAM, "/usr/bin/brenlowick-log",
                     f"/usr/share/applications/{APP_ID}.desktop",
                     f"/usr/share/metainfo/{APP_ID}.metainfo.xml",
                     f"/usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
                     "/usr/share/man/man1/brenlowick.1.gz",
                     "/usr/share/doc/brenlowick/copyright"):
            self.assertTrue(os.path.exists(path), f"the package did not install {path}")
        # Both guides, each with every picture and guide it links to beside it.
        docs = "/usr/share/doc/brenlowick"
        for guide in ("desk-guide.md", "librarian-guide.md"):
            path = os.path.join(docs, guide)
            self.assertTrue(os.path.isfile(path), f"the package did not install {path}")
            with open(path, encoding="utf-8") as text:
                links = re.findall(r"\]\(([^)#:]+)(?:#[^)]*)?\)", text.read())
            self.assertTrue(any(link.endswith(".png") for link in links), f"{guide} shows no picture")
            for link in links:
                self.assertTrue(os.path.isfile(os.path.join(docs, link)),
                                f"{guide} links {link}, which the package did not install")
        run("desktop-file-validate", f"/usr/share/applications/{APP_ID}.desktop")
        run("appstreamcli", "validate", "--no-net", "--pedantic",
            f"/usr/share/metainfo/{APP_ID}.metainfo.xml")
        lintian = run("lintian", "--fail-on", "error", "--suppress-tags-from-file",
                      "/dev/null", os.path.abspath(DEB), check=False)
        self.assertEqual(lintian.returncode, 0, f"lintian:\n{lintian.stdout}{lintian.stderr}")

        for account in OPERATORS:
            run("useradd", "--create-home", "--groups", GROUP, account)

        # The first start, as the first operator: the settings file is created in the station
        # folder, which the installed program's own folder is not.
        first = self.desk(OPERATORS[0])
        first.wait_window("^Brenlowick - Edit Settings$")
        self.assertTrue(os.path.exists(os.path.join(STATION, "brenlowk.ini")))
        self.assertFalse(os.path.exists("/usr/bin/brenlowk.ini"))
        self.assertShared("brenlowk.ini")
        menu = first.reach_main_menu()

        # The second operator, logged in on the same machine, is refused while it runs.
        second = self.desk(OPERATORS[1])
        refusal = second.wait_window("^Brenlowick$")
        wait_until(lambda: second.showed("Brenlowick is already running."),
                   "the refusal did not say the program is already running")
        self.assertEqual(second.windows("^Brenlowick - Edit Settings$"), [])
        second.press(refusal, "Return")
        second.wait_ended(0)
        first.exit(menu)
        self.assertFalse(os.path.exists(os.path.join(STATION, "LOG")))

        set_setting_in_place("CheckoutReceipt", "0")
        # A checkout as the second operator, then as the first: both append to one log, and
        # each exit saves the settings file the other one saved last.
        self.checkout(OPERATORS[1], ITEMS[0])
        self.assertShared("LOG")
        self.assertShared("brenlowk.ini")
        self.checkout(OPERATORS[0], ITEMS[1])
        lines = log_lines()
        self.assertEqual(len(lines), 2)
        self.assertIn(f"NQ{ITEMS[0]}^".encode(), lines[0])
        self.assertIn(f"NQ{ITEMS[1]}^".encode(), lines[1])
        self.assertShared("LOG")
        self.assertShared("brenlowk.ini")
        self.assertShared(".brenlowick.lock")
        owners = {pwd.getpwuid(os.stat(os.path.join(STATION, name)).st_uid).pw_name
                  for name in ("brenlowk.ini", "LOG")}
        self.assertTrue(owners <= set(OPERATORS), owners)

        # Removing and purging the package keep the station's files.
        kept = {name: read_bytes(os.path.join(STATION, name)) for name in ("brenlowk.ini", "LOG")}
        run("apt-get", "-o", "DPkg::Lock::Timeout=600", "remove", "-y", "-q", "brenlowick",
            env={**os.environ, "DEBIAN_FRONTEND": "noninteractive"})
        self.assertFalse(os.path.exists(PROGRAM))
        purge = run("apt-get", "-o", "DPkg::Lock::Timeout=600", "purge", "-y", "-q", "brenlowick",
                    env={**os.environ, "DEBIAN_FRONTEND": "noninteractive"})
        self.assertIn(f"the station folder {STATION} was kept", purge.stdout + purge.stderr)
        for name, content in kept.items():
            self.assertEqual(read_bytes(os.path.join(STATION, name)), content,
                             f"{name} changed by removal or purge")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(f"usage: {sys.argv[0]} PATH/TO/brenlowick_<version>_amd64.deb")
    DEB = sys.argv.pop(1)
    desk.stop_on_signals()
    unittest.main(verbosity=2)
