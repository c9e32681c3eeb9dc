"""Driving the real program the way an operator and a barcode scanner do.

Shared by the end-to-end tests (tests/e2e) and the package test (tests/package/test_package.py):
the stations' settings file (one base text and each test's values), an Xvfb X server, a cupsd
with a cups-pdf default printer, the program's windows found and typed into with xdotool, the
log's lines waited for, the log held by the project's lock helper (loghelper hold),
screenshots, and the clean-up of every process started here, by its pid, however the test
ends.
"""

import atexit
import os
import pwd
import select
import signal
import subprocess
import time

WINDOW_TIMEOUT = 20  # seconds a window may take to appear or go away
LOG_TIMEOUT = 20  # seconds a log line may take to arrive
PRINT_TIMEOUT = 90  # seconds printed documents may take

CUPS_PDF_PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"


# The settings file of a first start: the twenty keys with their defaults and the record-date
# order decided under en_US (en_GB decides the same). Every end-to-end
# test's settings file is this one with some values changed (settings_file).
DEFAULT_SETTINGS = r"""
[Default]
StationNumber=1
StationUser=BRENLOWICK
Libraries=ORMIK
Profiles=PUBLIC
PatronCode=2
ItemCode=3
UseCheckDigits=1
EnableListEdit=1
ReceiptHeader=ORMIK LIBRARY|
FeedLines=8
ImmediatePrint=1
LogDrive=C:\
DisplayProperties=1
[Internal]
CheckinReceipt=1
CheckoutReceipt=1
RenewReceipt=1
SelectedLibrary=0
SelectedProfile=1
CheckoutDate=4
RenewDate=4
RecordDayFirst=0
"""


def with_values(lines, what, drives=None, **values):
    """The lines of a settings file with the values given by key replaced (a key they do not
    hold once is an error naming what), then a [Drives] section with a line letter=folder for
    each of drives."""
    lines = list(lines)
    for key, value in values.items():
        found = [i for i, line in enumerate(lines) if line.startswith(f"{key}=")]
        if len(found) != 1:
            raise KeyError(f"{what} holds no key {key}")
        lines[found[0]] = f"{key}={value}"
    if drives:
        lines += ["[Drives]"] + [f"{letter}={folder}" for letter, folder in drives.items()]
    return lines


def settings_file(drives=None, **values):
    """A settings file as the program writes it: DEFAULT_SETTINGS with the values given by key
    (a key it does not hold is an error), then a [Drives] section with a line letter=folder for
    each of drives; every line ended by CR LF."""
    lines = with_values(DEFAULT_SETTINGS.strip("\n").split("\n"), "the settings file", drives,
                        **values)
    return "".join(line + "\r\n" for line in lines).encode("ascii")


def run(*command, check=True, **kwargs):
    """Runs a command to its end; with check, a non-zero exit is a failure that shows its
    output."""
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if check and result.returncode != 0:
        raise AssertionError(
            f"{' '.join(command)} ended with {result.returncode}:\n{result.stdout}{result.stderr}")
    return result


def wait_until(condition, what, timeout=WINDOW_TIMEOUT):
    """Polls condition every 0.1 s until it returns something true, and returns that; a failure
    naming what was awaited when it does not within timeout seconds. what may be a callable
    that tells more at the moment of the failure."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"{what() if callable(what) else what} "
                                 f"(waited {timeout} s)")
        time.sleep(0.1)


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def require(tools, packages, files=(), root_for=None):
    """Fails, naming what is missing, unless every tool is on the PATH (or is an executable
    absolute path), every file exists and, with root_for, the test runs as root."""
    missing = [tool for tool in tools
               if not (os.access(tool, os.X_OK) if os.path.isabs(tool) else _on_path(tool))]
    missing += [file for file in files if not os.path.isfile(file)]
    if missing:
        raise AssertionError(f"missing: {', '.join(missing)} (install the packages "
                             f"{' '.join(packages)}, or run scripts/install-deps.sh test)")
    if root_for and os.geteuid() != 0:
        raise AssertionError(f"this test {root_for}, which needs root; run it as root")


def _on_path(tool):
    return any(os.access(os.path.join(folder, tool), os.X_OK)
               for folder in os.environ.get("PATH", "/usr/bin:/bin").split(os.pathsep))


# ---------------------------------------------------------------------------------------------
# Processes: each one started here is stopped by its pid when the test ends, also when it is
# interrupted (SIGINT, SIGTERM) or fails half-way.

_started = []


def start_process(command, **kwargs):
    process = subprocess.Popen(command, **kwargs)
    _started.append(process)
    return process


def stop_process(process, seconds=5):
    """TERM, up to seconds to end, then KILL; the process is reaped either way."""
    if process is None:
        return
    if process.poll() is None:
        try:
            process.send_signal(signal.SIGTERM)
            process.wait(seconds)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    if process in _started:
        _started.remove(process)


def _stop_all():
    # Newest first: the programs before the servers they use.
    for process in reversed(list(_started)):
        stop_process(process, 5)


def _interrupted(signum, frame):
    raise KeyboardInterrupt(f"signal {signum}")


atexit.register(_stop_all)


def stop_on_signals():
    """SIGTERM ends the test like Ctrl+C does, so that what it started is stopped on the way
    out."""
    signal.signal(signal.SIGTERM, _interrupted)


# ---------------------------------------------------------------------------------------------
# The X server.

class Screen:
    """An Xvfb of its own, on a display number it picks itself."""

    def __init__(self, log_path):
        reader, writer = os.pipe()
        with open(log_path, "ab") as log:
            # -noreset: without it the server starts afresh whenever its last client goes, and a
            # station started at that moment cannot connect ("could not load the Qt platform
            # plugin xcb").
            self.process = start_process(
                ["Xvfb", "-displayfd", str(writer), "-screen", "0", "1024x768x24",
                 "-nolisten", "tcp", "-noreset"], pass_fds=(writer,), stdout=log, stderr=log)
        os.close(writer)
        number = b""
        deadline = time.monotonic() + 10
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            if select.select([reader], [], [], 0.1)[0]:
                chunk = os.read(reader, 16)
                if not chunk:
                    break
                number += chunk
        os.close(reader)
        if not number.strip():
            stop_process(self.process)
            raise AssertionError(f"Xvfb did not start: {read_bytes(log_path).decode(errors='replace')}")
        self.display = ":" + number.decode().strip()
        self.env = {**os.environ, "DISPLAY": self.display}
        self.xdotool("getdisplaygeometry")

    def stop(self):
        stop_process(self.process, 5)

    def xdotool(self, *arguments, check=True):
        result = run("xdotool", *arguments, check=False, env=self.env)
        if check and result.returncode != 0:
            raise AssertionError(f"xdotool {' '.join(arguments)} failed: {result.stderr.strip()}")
        return result.stdout

    def visible(self):
        """The ids of every window on the screen."""
        return self.xdotool("search", "--onlyvisible", "--name", "", check=False).split()

    def title(self, window):
        return self.xdotool("getwindowname", window, check=False).strip()

    def focus(self, window):
        # There is no window manager: windowfocus, not windowactivate.
        result = run("timeout", "10", "xdotool", "windowfocus", "--sync", window, check=False,
                     env=self.env)
        if result.returncode != 0:
            raise AssertionError(
                f"could not give the keyboard to window {window} \"{self.title(window)}\"")

    def screenshot(self, path):
        """The whole screen into a PNG file; whether that worked."""
        return run("import", "-window", "root", path, check=False, env=self.env).returncode == 0


# ---------------------------------------------------------------------------------------------
# The printer.

class PrintServer:
    """A cupsd of its own with the cups-pdf printer PDF as the server's default printer; the
    documents land as PDF files in the folder pdf_dir."""

    def __init__(self, work):
        self.log_path = os.path.join(work, "cupsd.log")
        # The scheduler is one for the machine: wait a while for one that someone else runs.
        if self.running():
            wait_until(lambda: not self.running(),
                       "another cupsd is running; this test starts and stops its own", 120)
        with open(self.log_path, "ab") as log:
            self.process = start_process(["/usr/sbin/cupsd", "-f"], stdout=log, stderr=log,
                                         start_new_session=True)
        wait_until(self.running, lambda: f"cupsd did not start: {self._log()}", 30)
        if self.process.poll() is not None:
            raise AssertionError(f"cupsd ended at once: {self._log()}")
        # (lpadmin warns that printer drivers are deprecated; its output is only shown on a
        # failure.)
        run("/usr/sbin/lpadmin", "-p", "PDF", "-E", "-v", "cups-pdf:/",
            "-m", "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd")
        # Without this renderer the PDF's text cannot be read back.
        run("/usr/sbin/lpadmin", "-p", "PDF", "-o", "pdftops-renderer-default=pdftocairo")
        run("/usr/sbin/lpadmin", "-d", "PDF")
        # cups-pdf writes into the home folder of the job's user, whatever HOME says.
        self.pdf_dir = os.path.join(pwd.getpwuid(os.getuid()).pw_dir or "/root", "PDF")
        os.makedirs(self.pdf_dir, exist_ok=True)

    def _log(self):
        return read_bytes(self.log_path).decode(errors="replace")

    @staticmethod
    def running():
        return "scheduler is running" in run("lpstat", "-r", check=False).stdout

    def stop(self):
        stop_process(self.process, 15)

    def pdfs(self):
        """The documents in the printer's output folder, oldest job first."""
        def job(name):
            return int(name.rsplit("-job_", 1)[1][:-len(".pdf")])
        names = [name for name in os.listdir(self.pdf_dir)
                 if "-job_" in name and name.endswith(".pdf")
                 and name.rsplit("-job_", 1)[1][:-len(".pdf")].isdigit()]
        return [os.path.join(self.pdf_dir, name) for name in sorted(names, key=job)]

    @staticmethod
    def queue_empty():
        return run("lpstat", "-o", check=False).stdout.strip() == ""

    @staticmethod
    def jobs():
        result = run("lpstat", "-o", check=False)
        return (result.stdout + result.stderr).strip() or "none"


def pdf_lines(path):
    """The text lines of a PDF, blank ones left out and each without its leading and trailing
    blanks; None while it cannot be read (a document still being written)."""
    result = run("pdftotext", path, "-", check=False)
    if result.returncode != 0:
        return None
    return [line.strip() for line in result.stdout.splitlines() if line.strip()]


# ---------------------------------------------------------------------------------------------
# The program and its windows.

class Station:
    """One running program, driven with xdotool on the screen; its output goes to
    output_path."""

    def __init__(self, screen, name, command, env, cwd, output_path):
        self.screen = screen
        self.name = name
        self.output_path = output_path
        self.output = open(output_path, "ab")
        self.process = start_process(
            command, env={**env, "DISPLAY": screen.display, "QT_QPA_PLATFORM": "xcb"},
            cwd=cwd, stdout=self.output, stderr=self.output)

    def output_tail(self, lines=5):
        self.output.flush()
        return b"\n".join(read_bytes(self.output_path).splitlines()[-lines:]).decode(
            errors="replace")

    def showed(self, text):
        """Whether the program's output names a window with this text (its title, or a message
        box's text); the program's environment must ask Qt for that
        (QT_LOGGING_RULES=qt.accessibility.cache.debug=true)."""
        self.output.flush()
        return f'name="{text}"'.encode() in read_bytes(self.output_path)

    def windows(self, title):
        """The program's visible windows whose title matches the regular expression."""
        return self.screen.xdotool("search", "--all", "--onlyvisible", "--pid",
                                   str(self.process.pid), "--name", title, check=False).split()

    def describe_windows(self):
        return "; ".join(f'{window} "{self.screen.title(window)}"'
                         for window in self.windows("")) or "none"

    def find_window(self, title, excluded=()):
        return next((window for window in self.windows(title) if window not in excluded), None)

    def wait_window(self, title, what=None, excluded=()):
        """Waits for a visible window of the program whose title matches, other than the
        excluded ones, and returns its id."""
        what = what or f"the window {title!r}"

        def found():
            if self.process.poll() is not None:
                raise AssertionError(f"{self.name}: the program ended while {what} was awaited: "
                                     f"{self.output_tail()}")
            return self.find_window(title, excluded)
        return wait_until(found, lambda: f"{self.name}: {what} did not appear (visible: "
                                         f"{self.describe_windows()})")

    def wait_gone(self, window, what=None):
        wait_until(lambda: window not in self.screen.visible(),
                   f"{self.name}: {what or f'window {window}'} did not go away")

    def expect_no_window(self, title, what, excluded=()):
        window = self.find_window(title, excluded)
        if window is not None:
            raise AssertionError(f"{self.name}: {what} is on the screen (visible: "
                                 f"{self.describe_windows()})")

    def confirm_library(self):
        """Accepts the confirmation of the chosen library with Enter; returns the main menu."""
        confirm = self.wait_window("^Brenlowick$", "the confirmation of the library")
        self.press(confirm, "Return")
        self.wait_gone(confirm, "the confirmation of the library")
        return self.wait_window("^Brenlowick$", "the main menu", excluded=(confirm,))

    def press(self, window, *keys):
        """Keys into that window."""
        self.screen.focus(window)
        self.screen.xdotool("key", *keys)

    def typein(self, window, text):
        """Types text into the focused control of the window."""
        self.screen.focus(window)
        self.screen.xdotool("type", "--delay", "0", text)

    def scan(self, window, barcode):
        """What a scanner does: the barcode, then Enter."""
        self.screen.focus(window)
        self.screen.xdotool("type", "--delay", "0", barcode)
        self.screen.xdotool("key", "Return")

    def wait_ended(self, status=0, timeout=WINDOW_TIMEOUT):
        """Waits for the program to end by itself (after Exit) with this status."""
        try:
            self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{self.name}: the program did not end within {timeout} s")
        stop_process(self.process)
        if self.process.returncode != status:
            raise AssertionError(f"{self.name}: the program ended with status "
                                 f"{self.process.returncode}, {status} expected: "
                                 f"{self.output_tail()}")

    def stop(self):
        stop_process(self.process, 5)
        self.output.close()


def settle():
    """A pause after keys whose effect cannot be observed from outside (a focus move inside a
    window); everything else waits on a condition."""
    time.sleep(0.3)


# ---------------------------------------------------------------------------------------------
# The log.

def log_line_count(path):
    """The number of lines (LF) in the file, 0 when it is missing."""
    try:
        return read_bytes(path).count(b"\n")
    except FileNotFoundError:
        return 0


def wait_log(path, count, what):
    """Waits until the log holds count lines, and not more."""
    wait_until(lambda: log_line_count(path) >= count,
               lambda: f"{what}: the log holds {log_line_count(path)} lines, {count} expected",
               LOG_TIMEOUT)
    if log_line_count(path) != count:
        raise AssertionError(f"{what}: the log holds {log_line_count(path)} lines, "
                             f"{count} expected")


class HeldLog:
    """Another writer holding the log's lock, the kind every station takes before it appends:
    the project's lock helper, `loghelper hold FILE`, which says "locked" and keeps the lock
    until its standard input closes. A station that is writing at that moment makes the helper
    fail; it is started again until it has the lock."""

    def __init__(self, loghelper, path, timeout=10):
        deadline = time.monotonic() + timeout
        while True:
            self.process = start_process([loghelper, "hold", path], stdin=subprocess.PIPE,
                                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            said = self._first_line(deadline)
            if said == b"locked":
                return
            stop_process(self.process, 2)
            problem = self.process.stderr.read().decode(errors="replace").strip()
            self.process.stdin.close()
            if time.monotonic() > deadline:
                raise AssertionError(f"the lock helper did not take the lock of {path}: "
                                     f"{problem or said}")
            time.sleep(0.1)

    def _first_line(self, deadline):
        line = b""
        stdout = self.process.stdout.fileno()
        while not line.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([stdout], [], [], left)[0]:
                break
            chunk = os.read(stdout, 64)
            if not chunk:
                break
            line += chunk
        return line.strip()

    def release(self):
        """Lets the lock go: the helper ends when its standard input closes."""
        if self.process is None:
            return
        self.process.stdin.close()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            pass
        stop_process(self.process, 2)
        self.process.stdout.close()
        self.process.stderr.close()
        self.process = None


# ---------------------------------------------------------------------------------------------
# What a test leaves for a look.

class Artifacts:
    """The folder for screenshots of the windows a test passes through, numbered in order, and
    copies of the files the program wrote."""

    def __init__(self, folder, screen=None):
        self.folder = folder
        self.screen = screen
        self.number = 0
        os.makedirs(folder, exist_ok=True)

    def path(self, name):
        return os.path.join(self.folder, name)

    def shot(self, label):
        self.number += 1
        path = self.path(f"{self.number:02d}-{label}.png")
        if not self.screen.screenshot(path):
            raise AssertionError(f"could not take the screenshot {label}")
        return path
