#!/usr/bin/env python3
"""End-to-end: the desk as assistive technology (a screen reader) sees it, through AT-SPI.

    tests/e2e/test_accessibility.py --program PATH/TO/brenlowick [unittest arguments]

(CTest runs it as the test e2e_accessibility, label e2e.)

The real program runs under Xvfb with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, on a D-Bus session of
its own (dbus-run-session, which starts the accessibility bus of at-spi2-core on demand); the
test reads the program's accessibility tree with Debian's pyatspi, the library a screen reader
uses. For every window it opens, it fails on a control that takes the keyboard and has no name
(neither its own nor a label's), on a drop-down list or nameless box that no label is tied to
(the label's buddy), and on a control of a form whose role is not the one listed for its
widget class.
It drives one checkout with AT-SPI alone (actions on buttons, text set into the boxes, Enter
sent through the accessibility registry, no xdotool), hears the line added to the list of items
checked out (children-changed), and finds the checkout in the log.

Needs: xvfb, dbus (dbus-run-session), at-spi2-core, python3-pyatspi (Debian's Python).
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
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True
import desk  # noqa: E402  (beside this file)
from desk import read_bytes, wait_log, wait_until  # noqa: E402

PROGRAM = None  # from the command line
REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FORMS = os.path.join(REPO, "src", "gui")
# pyatspi is Debian's, for Debian's Python.
SYSTEM_PYTHON = "/usr/bin/python3"
# Set once the test runs on a D-Bus session of its own.
OWN_BUS = "BRENLOWICK_A11Y_OWN_BUS"

PATRON = "20000987654320"
ITEM = "30000123456786"

# Library MAIN, no receipts, the due-date options on One Month, the settings editor first.
SETTINGS = desk.settings_file(Libraries="MAIN", DisplayProperties=1, CheckinReceipt=0,
                              CheckoutReceipt=0, RenewReceipt=0)

# The role assistive technology is given for each widget class of the forms.
ROLES = {
    "QPushButton": "push button",
    "QRadioButton": "radio button",
    "QCheckBox": "check box",
    "QLineEdit": "text",
    "QPlainTextEdit": "text",
    "QComboBox": "combo box",
    "QListWidget": "list",
    "QLabel": "label",
}


def form_controls(form):
    """The controls of a .ui file whose name assistive technology can be expected to give: each
    as (widget class, object name, expected name). The name is the control's accessibleName,
    else a button's caption, else the text of the label whose buddy it is; access keys ("&")
    are not spoken."""
    root = ElementTree.parse(os.path.join(FORMS, form)).getroot()

    def prop(widget, name):
        for element in widget.findall("property"):
            if element.get("name") == name and len(element):
                return element[0].text or ""
        return None

    widgets = list(root.iter("widget"))[1:]
    captions = {prop(w, "buddy"): prop(w, "text") for w in widgets
                if w.get("class") == "QLabel" and prop(w, "buddy")}
    controls = []
    for widget in widgets:
        kind, name = widget.get("class"), widget.get("name")
        if kind not in ROLES or kind == "QLabel":
            continue
        spoken = prop(widget, "accessibleName")
        if not spoken and kind in ("QPushButton", "QRadioButton", "QCheckBox"):
            spoken = prop(widget, "text")
        if not spoken:
            spoken = captions.get(name)
        if spoken:
            controls.append((kind, name, spoken.replace("&&", "\0").replace("&", "")
                             .replace("\0", "&")))
    return controls


def names_alike(form_name, shown_name):
    """Whether a control shows the name its form gives it; the program adds the date to the
    captions of the due-date options (whose form ends in "(" or a blank date) and of the
    check-in date options ("Today (12/13/2026)")."""
    if "(" in form_name:
        return shown_name.startswith(form_name.split("(")[0] + "(")
    return shown_name == form_name or shown_name.startswith(form_name + " (")


class AccessibilityTree(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        desk.require(["Xvfb", "dbus-run-session", "/usr/libexec/at-spi-bus-launcher"],
                     ["xvfb", "dbus", "at-spi2-core", "python3-pyatspi"])
        if not (PROGRAM and os.path.isfile(PROGRAM) and os.access(PROGRAM, os.X_OK)):
            raise AssertionError(f"the program {PROGRAM} is not an executable file")
        cls.work = tempfile.mkdtemp(prefix="brenlowick-e2e-a11y-")
        cls.screen = desk.Screen(os.path.join(cls.work, "xvfb.log"))
        # The accessibility registry, started by the session bus on the first use of pyatspi,
        # sends the keys it is asked for to this display.
        desk.run("dbus-update-activation-environment", f"DISPLAY={cls.screen.display}")
        global pyatspi, GLib
        import pyatspi  # noqa: F401
        from gi.repository import GLib  # noqa: F401

    @classmethod
    def tearDownClass(cls):
        cls.screen.stop()
        shutil.rmtree(cls.work, ignore_errors=True)

    def setUp(self):
        self.station = None
        self.events = []

    def tearDown(self):
        if self.station:
            self.station.stop()

    # -- the program and its tree --------------------------------------------------------------

    def start(self):
        folder = os.path.join(self.work, self._testMethodName)
        os.mkdir(folder)
        os.mkdir(folder + ".runtime", 0o700)
        shutil.copy(PROGRAM, os.path.join(folder, "brenlowick"))
        with open(os.path.join(folder, "brenlowk.ini"), "wb") as file:
            file.write(SETTINGS)
        env = {key: value for key, value in os.environ.items()
               if key not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
        env.update(LANG="en_US.UTF-8", XDG_RUNTIME_DIR=folder + ".runtime",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.folder = folder
        self.station = desk.Station(self.screen, "desk", ["./brenlowick"], env, folder,
                                    folder + ".out")
        return self.station

    def application(self):
        def found():
            if self.station.process.poll() is not None:
                raise AssertionError(f"the program ended: {self.station.output_tail()}")
            registry = pyatspi.Registry.getDesktop(0)
            return next((app for app in registry if app is not None
                         and app.get_process_id() == self.station.process.pid), None)
        return wait_until(found, "the program did not appear on the accessibility bus")

    def window(self, title, roles=None):
        """Waits for the program's showing window of this title (and one of these roles) and
        returns it."""
        def found():
            self.pump()
            for window in self.application():
                if (window is not None and window.name == title
                        and window.getState().contains(pyatspi.STATE_SHOWING)
                        and (roles is None or window.getRoleName() in roles)):
                    return window
            return None
        return wait_until(found, lambda: f"no window \"{title}\" (windows: "
                                         f"{[(w.name, w.getRoleName()) for w in self.application() if w]})")

    def window_gone(self, window):
        wait_until(lambda: not self.showing(window), f"the window \"{window.name}\" stayed")

    @staticmethod
    def showing(node):
        try:
            return node.getState().contains(pyatspi.STATE_SHOWING)
        except Exception:  # the window is gone from the tree
            return False

    @staticmethod
    def nodes(node):
        yield node
        for child in node:
            if child is not None:
                yield from AccessibilityTree.nodes(child)

    def find(self, window, role, name):
        def found():
            return next((node for node in self.nodes(window)
                         if node.getRoleName() == role and node.name == name), None)
        return wait_until(found, f"no {role} \"{name}\" in \"{window.name}\"")

    @staticmethod
    def related(node, relation):
        return [target for group in node.getRelationSet()
                if group.getRelationType() == relation
                for target in (group.getTarget(i) for i in range(group.getNTargets()))]

    def spoken_name(self, node):
        """What a screen reader says of the control: its name, else its labels' text."""
        if node.name:
            return node.name
        return " ".join(label.name for label in self.related(node, pyatspi.RELATION_LABELLED_BY)
                        if label is not None and label.name)

    @staticmethod
    def description(node):
        """The control's description as it is now (not as the library cached it)."""
        node.clearCache()
        return node.description

    def names(self, node):
        """Every name the control is known by: its own and each of its labels'."""
        return {node.name} | {label.name for label in
                              self.related(node, pyatspi.RELATION_LABELLED_BY)
                              if label is not None}

    def check_window(self, window, form=None):
        """The checks every window must pass; with form, its controls' roles too."""
        problems = []
        for node in self.nodes(window):
            role = node.getRoleName()
            state = node.getState()
            if (state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_SHOWING)
                    and role not in ("list item",) and not self.spoken_name(node)):
                problems.append(f"a focusable {role} has no name")
            # A drop-down list's name is its current entry: what it is for comes from the
            # label tied to it (its buddy), as it does for a box without a name of its own.
            if (role == "combo box" or (role == "text" and not node.name)) and \
                    state.contains(pyatspi.STATE_SHOWING) and \
                    not self.related(node, pyatspi.RELATION_LABELLED_BY):
                problems.append(f"a {role} ({node.name!r}) is tied to no label")
        if form:
            for kind, name, spoken in form_controls(form):
                # The control itself, not the label that names it.
                matches = [node for node in self.nodes(window)
                           if node.getRoleName() != "label"
                           and any(names_alike(spoken, name) for name in self.names(node))]
                if not matches:
                    problems.append(f"{form} {name}: nothing named \"{spoken}\"")
                elif not any(node.getRoleName() == ROLES[kind] for node in matches):
                    problems.append(f"{form} {name} ({kind}): role "
                                    f"{matches[0].getRoleName()}, {ROLES[kind]} expected")
        self.assertEqual(problems, [], f"the window \"{window.name}\"")

    # -- acting through AT-SPI -------------------------------------------------------------------

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def press(self, node):
        """The control's default action, as a screen reader's "activate" gives it."""
        actions = node.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        index = next((i for i, name in enumerate(names) if name in ("Press", "press", "click")),
                     0)
        self.assertTrue(actions.doAction(index), f"{node.name}: action {names[index]} failed")

    def scan(self, box, barcode):
        """A barcode set into the box and Enter, through the accessibility registry."""
        box.queryComponent().grabFocus()
        wait_until(lambda: box.getState().contains(pyatspi.STATE_FOCUSED),
                   f"the box \"{self.spoken_name(box)}\" did not take the focus")
        box.queryEditableText().setTextContents(barcode)
        pyatspi.Registry.generateKeyboardEvent(0xff0d, None, pyatspi.KEY_SYM)  # Return

    def listen(self, event_type):
        def heard(event):
            self.events.append((event.type, event.source.getRoleName(), event.source.name))
        pyatspi.Registry.registerEventListener(heard, event_type)
        self.addCleanup(pyatspi.Registry.deregisterEventListener, heard, event_type)

    # -- the test ------------------------------------------------------------------------------

    def test_every_window_and_a_checkout(self):
        self.start()
        log = os.path.join(self.folder, "LOG")

        settings = self.window("Brenlowick - Edit Settings")
        self.check_window(settings, "settings/SettingEdit.ui")
        self.press(self.find(settings, "push button", "Edit Libraries"))
        editor = self.window("Brenlowick - List Editor")
        self.check_window(editor, "settings/EditList.ui")
        self.press(self.find(editor, "push button", "Done"))
        self.window_gone(editor)
        self.press(self.find(settings, "push button", "Accept"))

        chooser = self.window("Library Chooser")
        self.check_window(chooser, "app/LibChooser.ui")
        self.press(self.find(chooser, "push button", "Ok"))
        # The confirmation is read with its text.
        confirm = self.window("Brenlowick", ("alert", "dialog"))
        self.assertIn("MAIN", confirm.description)
        self.check_window(confirm)
        buttons = [node for node in self.nodes(confirm) if node.getRoleName() == "push button"]
        self.press(next(b for b in buttons if b.name in ("OK", "Yes")))
        self.window_gone(confirm)

        menu = self.window("Brenlowick", ("frame", "window", "filler"))
        self.check_window(menu, "app/Chooser.ui")

        for button, title, form in (
                ("Check In", "Brenlowick - Checkin", "screens/Checkin.ui"),
                ("Renew", "Brenlowick - Renew", "screens/Renew.ui"),
                ("Check Out Reserves", "Brenlowick - Reserves", "screens/CheckoutReserve.ui"),
                ("Check In Reserves", "Brenlowick - Check in Reserve",
                 "screens/CheckinReserve.ui"),
                ("Add Patron", "Brenlowick - Add New Patron", "patrons/CreateUser.ui")):
            self.press(self.find(menu, "push button", button))
            screen = self.window(title)
            self.check_window(screen, form)
            self.press(self.find(screen, "push button", "Done"))
            self.window_gone(screen)

        # One checkout, with the line added to the list heard as it comes.
        self.press(self.find(menu, "push button", "Check Out"))
        checkout = self.window("Brenlowick - Checkout")
        self.check_window(checkout, "screens/Checkout.ui")
        options = [node for node in self.nodes(checkout) if node.getRoleName() == "radio button"]
        due = today_plus(30)
        descriptions = [self.description(option) for option in options]
        self.assertTrue(any(due in text for text in descriptions),
                        f"no due-date option says it is due on {due}: {descriptions}")
        self.listen("object:children-changed")
        self.scan(self.find(checkout, "text", "Scan Patron Barcode:"), PATRON)
        # The patron shown, and the caption "Patron:" tied to it.
        shown = self.find(checkout, "label", PATRON)
        caption = self.find(checkout, "label", "Patron:")
        self.assertIn(PATRON, [target.name for target in
                               self.related(caption, pyatspi.RELATION_LABEL_FOR)])
        copy = self.find(checkout, "text", "Scan Copy Barcode:")
        self.assertTrue(shown.getState().contains(pyatspi.STATE_SHOWING))
        time.sleep(0.5)
        self.scan(copy, ITEM)
        wait_log(log, 1, "the checkout driven through AT-SPI")
        line = read_bytes(log).decode("cp1252")
        self.assertIn(f"NQ{ITEM}^CF{today_plus(30, '%m/%d/%Y')}^UO{PATRON}^", line)

        def announced():
            self.pump()
            return any(kind.startswith("object:children-changed:add") and role == "list"
                       and name == "Items checked out" for kind, role, name in self.events)
        wait_until(announced, lambda: f"the list did not announce its new line: {self.events}")
        items = self.find(checkout, "list", "Items checked out")
        self.assertEqual(items.childCount, 1)
        self.assertTrue(items[0].name.startswith(ITEM), items[0].name)

        # The two date choosers.
        self.press(self.find(checkout, "push button", "Change"))
        chooser = self.window("Brenlowick - Date Chooser")
        self.check_window(chooser, "screens/DateChooser.ui")
        self.press(self.find(chooser, "push button", "Ok"))
        self.window_gone(chooser)
        self.press(self.find(checkout, "push button", "Done"))
        self.window_gone(checkout)
        self.press(self.find(menu, "push button", "Check In"))
        checkin = self.window("Brenlowick - Checkin")
        self.press(self.find(checkin, "push button", "Change"))
        chooser = self.window("Brenlowick - Date Chooser")
        self.check_window(chooser, "screens/CheckinDateChooser.ui")
        self.press(self.find(chooser, "push button", "Ok"))
        self.window_gone(chooser)
        self.press(self.find(checkin, "push button", "Done"))
        self.window_gone(checkin)

        # The menu's Exit ends the program.
        self.press(self.find(menu, "push button", "Exit"))
        self.station.wait_ended()


def today_plus(days, form=None):
    day = datetime.date.today() + datetime.timedelta(days)
    if form:
        return day.strftime(form)
    # The locale's long form, as a screen reader hears a due date (en_US: "Saturday, January
    # 9, 2027").
    return f"{day.strftime('%A, %B')} {day.day}, {day.year}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    arguments, rest = parser.parse_known_args()
    if not os.environ.get(OWN_BUS):
        # A D-Bus session of its own, on which the accessibility bus starts when first asked.
        os.execvpe("dbus-run-session",
                   ["dbus-run-session", "--", SYSTEM_PYTHON, os.path.abspath(__file__),
                    *sys.argv[1:]], {**os.environ, OWN_BUS: "1"})
    global PROGRAM
    PROGRAM = os.path.abspath(arguments.program)
    desk.stop_on_signals()
    unittest.main(argv=[sys.argv[0], *rest])


if __name__ == "__main__":
    main()
