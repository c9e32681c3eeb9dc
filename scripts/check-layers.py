#!/usr/bin/env python3
"""Checks that the source folders stay layered: each folder of src/ is one library, and a file
may include only from its own folder or from a folder below it.

    scripts/check-layers.py [SRC]

The order, lowest first, is LAYERS below; src/core is QtCore alone, src/gui builds the windows
on it. Prints every include that runs sideways or upward and exits 1 when there is one.
"""

import os
import re
import sys

LAYERS = [
    "core/platform", "core/settings", "core/log", "core/barcode", "core/receipt", "core/station",
    "gui/platform", "gui/messages", "gui/settings", "gui/screens", "gui/patrons", "gui/app",
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_of(path):
    return os.path.dirname(path).replace(os.sep, "/")


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    src = os.path.abspath(src)
    rank = {folder: i for i, folder in enumerate(LAYERS)}
    faults = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(root, name), src).replace(os.sep, "/")
            own = folder_of(path)
            if own not in rank:
                faults.append(f"{path}: the folder {own} is not one of the layers")
                continue
            with open(os.path.join(src, path), encoding="utf-8") as f:
                text = f.read()
            for included in INCLUDE.findall(text):
                if included.startswith("ui_"):
                    continue  # the form class uic generates from this folder's .ui file
                target = folder_of(included) or own
                if target not in rank:
                    faults.append(f"{path}: includes {included} from outside the layers")
                elif rank[target] > rank[own]:
                    faults.append(f"{path}: includes {included}, from a higher folder")
                elif target == own and "/" in included:
                    faults.append(f"{path}: includes {included} from its own folder by full path")
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"check-layers: {len(LAYERS)} folders, every include runs downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
