#!/usr/bin/env python3
"""scripts/check-layers.py finds each kind of fault planted into a copy of src/, of the
README and of the build's layers.json, and passes the same copy without the fault.

    tests/layering/test_check_layers.py LAYERS_JSON README [unittest arguments]

(CTest runs it as the test layering_planted.)
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                      "check-layers.py")
LAYERS = None  # from the command line
README = None

# Includes planted at the top of a file of src/: the file, the include line, and a piece of the
# fault expected, or None where the include is allowed.
PLANTED_INCLUDES = [
    # A sideways include between the sibling layers core/receipt and core/barcode, which the
    # build does not declare, in quotes and in angle brackets.
    ("core/receipt/ReceiptPrinting.cpp", '#include "core/barcode/Barcode.h"',
     'includes "core/barcode/Barcode.h": brenlowick_core_receipt does not depend on core/barcode'),
    ("core/receipt/ReceiptPrinting.cpp", "#include <core/barcode/Barcode.h>",
     "includes <core/barcode/Barcode.h>: brenlowick_core_receipt does not depend on core/barcode"),
    # Upward, in angle brackets.
    ("core/log/Records.cpp", "#include <gui/app/Chooser.h>",
     "includes <gui/app/Chooser.h>: brenlowick_core_log does not depend on gui/app"),
    ("gui/platform/Forms.cpp", "#  include <gui/screens/Checkout.h>",
     "brenlowick_gui_platform does not depend on gui/screens"),
    # Qt's widget, painting and printing modules in the core, by class and by module path.
    ("core/receipt/ReceiptPrinting.cpp", "#include <QWidget>",
     "includes <QWidget>: QtWidgets is a Qt module brenlowick_core_receipt does not link"),
    ("core/platform/Clock.h", "#include <QtWidgets/QPushButton>",
     "includes <QtWidgets/QPushButton>: QtWidgets is a Qt module brenlowick_core_platform"),
    ("core/station/Station.h", "#include <QtWidgets>",
     "includes <QtWidgets>: QtWidgets is a Qt module"),
    ("core/receipt/ReceiptPrinting.cpp", "#include <QPainter>", "QtGui is a Qt module"),
    ("core/receipt/ReceiptPrinting.cpp", "#include <QFont>", "QtGui is a Qt module"),
    ("core/receipt/ReceiptPrinting.cpp", "#include <QPrinter>", "QtPrintSupport is a Qt module"),
    # Other ways around the layers.
    ("core/receipt/ReceiptPrinting.cpp", '#include "../barcode/Barcode.h"', "by a relative path"),
    ("core/receipt/ReceiptPrinting.cpp", '#include "core/receipt/ReceiptPrinter.h"',
     "from its own folder by full path"),
    ("core/receipt/ReceiptPrinting.cpp", '#include "core/extra/Extra.h"',
     "core/extra is not one of the layers"),
    ("core/receipt/ReceiptPrinting.cpp", '#include "common/TestStation.h"', "from outside the layers"),
    # Allowed: a layer below, reached through another; QtCore in the core; widgets in gui/.
    ("core/station/Station.cpp", '#include "core/platform/Clock.h"', None),
    ("core/station/Station.cpp", "#include <core/settings/TextLists.h>", None),
    ("core/log/Records.cpp", "#include <QtCore/QDate>", None),
    ("core/log/Records.cpp", "#include <QtGlobal>", None),
    ("gui/screens/Checkout.cpp", "#include <QPrinter>", None),
    ("gui/app/Chooser.cpp", '#include "core/barcode/Barcode.h"', None),
]


class CheckLayers(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.scratch = scratch.name
        with open(LAYERS, encoding="utf-8") as f:
            self.layers = json.load(f)
        self.src = os.path.join(self.scratch, "src")
        shutil.copytree(self.layers["source_dir"], self.src)
        self.readme = os.path.join(self.scratch, "README.md")
        shutil.copyfile(README, self.readme)

    def check(self, layers=None):
        """Runs the check over the copy: its exit status and what it printed."""
        layers_file = os.path.join(self.scratch, "layers.json")
        with open(layers_file, "w", encoding="utf-8") as f:
            json.dump(layers or self.layers, f)
        run = subprocess.run([sys.executable, SCRIPT, layers_file, "--src", self.src,
                              "--readme", self.readme], capture_output=True, text=True)
        self.assertEqual(run.stderr, "")
        return run.returncode, run.stdout

    def assertFault(self, expected):
        """The check fails with one fault, the one expected."""
        status, output = self.check()
        self.assertEqual(status, 1, output)
        self.assertEqual(len(output.splitlines()), 1, output)
        self.assertIn(expected, output)
        return output

    def test_unchanged_copy_passes(self):
        status, output = self.check()
        self.assertEqual(status, 0, output)
        self.assertTrue(output.startswith("check-layers: "), output)

    def test_planted_include(self):
        for path, line, expected in PLANTED_INCLUDES:
            with self.subTest(path=path, line=line):
                file = os.path.join(self.src, path)
                with open(file, encoding="utf-8") as f:
                    original = f.read()
                with open(file, "w", encoding="utf-8") as f:
                    f.write(line + "\n" + original)
                if expected is None:
                    status, output = self.check()
                    self.assertEqual(status, 0, output)
                else:
                    output = self.assertFault(expected)
                    self.assertTrue(output.startswith(f"{path}: includes "), output)
                with open(file, "w", encoding="utf-8") as f:
                    f.write(original)

    def test_header_named_in_a_form(self):
        form = os.path.join(self.src, "core", "receipt", "Planted.ui")
        with open(form, "w", encoding="utf-8") as f:
            f.write("<ui><customwidgets><customwidget><header>gui/screens/ScanList.h</header>"
                    "</customwidget></customwidgets></ui>\n")
        self.assertFault("core/receipt/Planted.ui: includes \"gui/screens/ScanList.h\"")

    def test_folder_that_is_not_a_layer(self):
        os.makedirs(os.path.join(self.src, "core", "extra"))
        with open(os.path.join(self.src, "core", "extra", "Extra.h"), "w") as f:
            f.write("#pragma once\n")
        self.assertFault("core/extra/Extra.h: the folder core/extra is not one of the layers")

    def test_core_layer_linking_widgets(self):
        layers = json.loads(json.dumps(self.layers))
        receipt = next(layer for layer in layers["layers"] if layer["folder"] == "core/receipt")
        receipt["includes"].append(os.path.join(layers["qt_headers"], "QtWidgets"))
        status, output = self.check(layers)
        self.assertEqual(status, 1, output)
        self.assertEqual(output.strip(), "brenlowick_core_receipt compiles against QtWidgets: "
                                         "the core links QtCore alone")

    def test_readme_list(self):
        with open(self.readme, encoding="utf-8") as f:
            original = f.read()
        cases = [
            # core/log named where core/settings, which it builds on, was, and the other way.
            (lambda text: text.replace("\n      settings/", "\n      swap/", 1)
                              .replace("\n      log/", "\n      settings/", 1)
                              .replace("\n      swap/", "\n      log/", 1),
             "names src/core/log before src/core/settings, which it depends on"),
            (lambda text: re.sub(r"\n      barcode/[^\n]*", "", text, count=1),
             "the Layout list lacks the layer src/core/barcode"),
            (lambda text: text.replace("\n      barcode/", "\n      scales/       weighing"
                                                          "\n      barcode/", 1),
             "the Layout list names src/core/scales, which is not a layer"),
        ]
        for change, expected in cases:
            with self.subTest(expected=expected):
                changed = change(original)
                self.assertNotEqual(changed, original)
                with open(self.readme, "w", encoding="utf-8") as f:
                    f.write(changed)
                self.assertFault(expected)


if __name__ == "__main__":
    LAYERS = os.path.abspath(sys.argv[1])
    README = os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
