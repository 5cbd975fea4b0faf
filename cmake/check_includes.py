#!/usr/bin/env python3
"""Checks that every source under src/ includes only from the rows above its own.

The rows are the layer table of docs/architecture.md (the table under "## Targets"), read as it
stands, so that the document and the rule cannot drift apart. The first cell of a row names one or
more folders in backticks; `<name>` stands for any one folder, each a unit of its own, so that no
plug-in includes from another. A file belongs to the most specific folder that holds it, and may
include from its own folder and from the folders of every row above. A source under src/ that no
row holds is an error too: the table must name every folder.

Usage: check_includes.py <source root> <architecture.md> [<stamp file>]
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
FOLDER = re.compile(r"`(src/[^`]*)/`")
SOURCE_SUFFIXES = {".cpp", ".h"}


class Folder:
    def __init__(self, pattern, row):
        self.pattern = pattern
        self.parts = pattern.split("/")
        self.row = row

    def unit_of(self, parts):
        """The folder's unit that holds a file of these path parts, or None."""
        if len(parts) <= len(self.parts):
            return None
        for want, have in zip(self.parts, parts):
            if want != "<name>" and want != have:
                return None
        return "/".join(parts[: len(self.parts)])

    def specificity(self):
        return (len(self.parts), sum(part != "<name>" for part in self.parts))


def read_rows(architecture):
    """The folders of the layer table, each with the index of its row."""
    lines = architecture.read_text(encoding="utf-8").splitlines()
    start = lines.index("## Targets")
    folders = []
    row = 0
    for line in lines[start + 1 :]:
        if line.startswith("## "):
            break
        if not line.startswith("|"):
            continue
        first_cell = line.split("|")[1]
        patterns = FOLDER.findall(first_cell)
        if not patterns:
            continue
        folders.extend(Folder(pattern, row) for pattern in patterns)
        row += 1
    if not folders:
        sys.exit(f"{architecture}: no layer table under '## Targets'")
    return folders


def place(folders, parts):
    """(unit, folder) of the most specific folder that holds a file, or None."""
    best = None
    for folder in folders:
        unit = folder.unit_of(parts)
        if unit is not None and (best is None or folder.specificity() > best[1].specificity()):
            best = (unit, folder)
    return best


def allowed_rows(folders, row):
    names = []
    for folder in folders:
        if folder.row < row and folder.pattern not in names:
            names.append(folder.pattern)
    return ", ".join(name.removeprefix("src/") for name in names) or "nothing else"


def check(root, folders):
    faults = []
    for path in sorted(root.joinpath("src").rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(root)
        own = place(folders, relative.parts)
        if own is None:
            faults.append(f"{relative}: lies in no folder of the layer table in docs/architecture.md")
            continue
        own_unit, own_folder = own
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            name = match.group(1)
            target = path.parent / name
            if not target.is_file():
                target = root / "src" / name
            if not target.is_file():
                continue  # a generated or outside header
            target_parts = target.resolve().relative_to(root.resolve()).parts
            theirs = place(folders, target_parts)
            if theirs is None:
                continue  # reported for the target itself
            their_unit, their_folder = theirs
            if their_unit == own_unit or their_folder.row < own_folder.row:
                continue
            own_name = own_unit.removeprefix("src/")
            faults.append(
                f"{relative}:{number}: includes {name} but {own_name} may include only from "
                f"{allowed_rows(folders, own_folder.row)}"
            )
    return faults


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    root = Path(sys.argv[1])
    folders = read_rows(Path(sys.argv[2]))
    faults = check(root, folders)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    if len(sys.argv) == 4:
        Path(sys.argv[3]).write_text("")
    return 0


if __name__ == "__main__":
    sys.exit(main())
