#!/usr/bin/env python3
"""Checks that every include in src/ keeps to the layers the build declares.

    scripts/check-layers.py LAYERS_JSON [--src SRC] [--readme README.md]

Each folder of src/ is one library, made by a brenlowick_add_layer call in
src/core/CMakeLists.txt or src/gui/CMakeLists.txt; its DEPENDS name the libraries it builds on.
CMake writes those calls into LAYERS_JSON (build/<preset>/layers.json): each layer's folder,
the folders it depends on directly, and the include directories it compiles with. A file may
include, in quotes or angle brackets:
  - a header of its own folder, by its bare name in quotes ("Receipt.h");
  - a header of a folder its library depends on, directly or through another, named from src/
    ("core/settings/StationSettings.h");
  - a Qt header of a module its library links; the core (src/core) links QtCore alone;
  - the form class uic generates from its folder's .ui files ("ui_Checkout.h"), and headers of
    the system and the compiler.
Headers named in .ui files (promoted widgets) count as includes of the folder's code.

With --readme, the Layout section's list of src/ folders must name every layer, each after the
folders it depends on.

Prints every include that breaks a rule and exits 1 when there is one.
"""

import argparse
import json
import os
import posixpath
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.MULTILINE)
UI_HEADER = re.compile(r"<header[^>]*>([^<]+)</header>")
QT_MODULE = re.compile(r"^(Qt[A-Z][A-Za-z]*)(/|$)")
CORE_QT_MODULES = {"QtCore"}


class Layers:
    """The layers of layers.json: folder -> the folders it may include from, and the Qt modules
    it compiles against."""

    def __init__(self, path, src=None):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        self.src = os.path.abspath(src or data["source_dir"])
        self.qt_headers = data["qt_headers"]
        self.order = [layer["folder"] for layer in data["layers"]]
        self.tops = {folder.split("/")[0] for folder in self.order}
        self.target = {layer["folder"]: layer["target"] for layer in data["layers"]}
        self.depends = {layer["folder"]: layer["depends"] for layer in data["layers"]}
        self.qt_modules = {
            layer["folder"]: {
                os.path.basename(d) for d in layer["includes"]
                if os.path.dirname(d) == self.qt_headers and QT_MODULE.match(os.path.basename(d))
            }
            for layer in data["layers"]
        }
        self.reach = {folder: self._reach(folder) for folder in self.order}
        try:
            self.all_qt_modules = sorted(
                module for module in os.listdir(self.qt_headers) if QT_MODULE.match(module))
        except OSError:
            self.all_qt_modules = []

    def _reach(self, folder):
        reached, todo = set(), list(self.depends[folder])
        while todo:
            below = todo.pop()
            if below not in reached:
                reached.add(below)
                todo.extend(self.depends.get(below, []))
        return reached

    def qt_module_of(self, header):
        """The Qt module a header belongs to (<QWidget> and <QtWidgets/QWidget> -> QtWidgets,
        <QtGlobal> -> QtCore), or None for a header that is not Qt's."""
        if "/" in header:
            match = QT_MODULE.match(header)
            return match.group(1) if match else None
        if not header.startswith("Q"):
            return None
        for module in self.all_qt_modules:
            if os.path.isfile(os.path.join(self.qt_headers, module, header)):
                return module
        return None


def include_fault(layers, path, own, bracket, included):
    """What is wrong with one include of the file path (from src/) in the folder own, or None."""
    name = layers.target[own]
    quoted = bracket == '"'
    where = f"{path}: includes " + (f'"{included}"' if quoted else f"<{included}>")
    if quoted and "/" not in included:
        if included.startswith("ui_") or os.path.isfile(os.path.join(layers.src, own, included)):
            return None
    if included.startswith(("../", "./")) or "/../" in included or "/./" in included:
        return f"{where} by a relative path: name the folder from src/"
    folder = posixpath.dirname(included)
    if included.split("/")[0] in layers.tops and "/" in included:
        if folder == own:
            return f"{where} from its own folder by full path: name it bare, in quotes"
        if folder not in layers.depends:
            return f"{where}: {folder} is not one of the layers"
        if folder not in layers.reach[own]:
            return f"{where}: {name} does not depend on {folder} (DEPENDS of {name})"
        return None
    module = layers.qt_module_of(included)
    if module:
        if module not in layers.qt_modules[own]:
            return f"{where}: {module} is a Qt module {name} does not link"
    elif quoted and "/" in included:
        return f"{where} from outside the layers"
    return None


def check_sources(layers):
    faults = []
    for own in layers.order:
        if own.startswith("core/"):
            extra = layers.qt_modules[own] - CORE_QT_MODULES
            if extra:
                faults.append(f"{layers.target[own]} compiles against {', '.join(sorted(extra))}: "
                              f"the core links QtCore alone")
    for root, dirs, files in os.walk(layers.src):
        dirs.sort()
        for file_name in sorted(files):
            if not file_name.endswith((".h", ".cpp", ".ui")):
                continue
            path = os.path.relpath(os.path.join(root, file_name), layers.src).replace(os.sep, "/")
            own = posixpath.dirname(path)
            if own not in layers.depends:
                faults.append(f"{path}: the folder {own} is not one of the layers")
                continue
            with open(os.path.join(layers.src, path), encoding="utf-8") as f:
                text = f.read()
            if file_name.endswith(".ui"):
                includes = [('"', header.strip()) for header in UI_HEADER.findall(text)]
            else:
                includes = INCLUDE.findall(text)
            for bracket, included in includes:
                fault = include_fault(layers, path, own, bracket, included)
                if fault:
                    faults.append(fault)
    return faults


def readme_layers(readme):
    """The src/ folders the README's Layout section lists, in its order."""
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    section = text.split("\n## Layout\n", 1)
    if len(section) < 2:
        return None
    folders, top = [], None
    for line in section[1].split("\n## ", 1)[0].splitlines():
        entry = re.match(r"^    (\S+)/\s", line)
        if entry:
            top = entry.group(1) if entry.group(1).startswith("src/") else None
            continue
        sub = re.match(r"^      ([a-z]+)/\s", line)
        if sub and top:
            folders.append(f"{top[len('src/'):]}/{sub.group(1)}")
    return folders


def check_readme(layers, readme):
    listed = readme_layers(readme)
    if listed is None:
        return [f"{readme}: no Layout section"]
    faults = []
    for folder in sorted(set(layers.order) - set(listed)):
        faults.append(f"{readme}: the Layout list lacks the layer src/{folder}")
    for folder in sorted(set(listed) - set(layers.order)):
        faults.append(f"{readme}: the Layout list names src/{folder}, which is not a layer")
    for i, folder in enumerate(listed):
        for below in sorted(layers.depends.get(folder, [])):
            if below in listed[i + 1:]:
                faults.append(f"{readme}: the Layout list names src/{folder} before "
                              f"src/{below}, which it depends on")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("layers", help="layers.json of a configured build")
    parser.add_argument("--src", help="the source folder to check (default: the build's src/)")
    parser.add_argument("--readme", help="README.md whose Layout list is checked too")
    args = parser.parse_args()
    layers = Layers(args.layers, args.src)
    faults = check_sources(layers)
    if args.readme:
        faults += check_readme(layers, args.readme)
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"check-layers: {len(layers.order)} folders, every include within its layer's "
          f"dependencies")
    return 0


if __name__ == "__main__":
    sys.exit(main())
