#!/usr/bin/env python3
"""Fails when a source file includes a program folder that its own folder may not use."""
import pathlib
import re
import sys

PAGES = {"plots", "singleplot", "sbtnchart", "multiplot", "pile", "liquefaction", "wickdrain"}
PROGRAM = {"data", "app", "engine", "plotdata", "ui", "resources"} | PAGES

# Folders each folder may include besides its own; None means any.
ALLOWED = {
    "data": set(),
    "resources": set(),
    "ui": {"resources"},
    "engine": {"data"},
    "plotdata": {"data"},
    "app": None,
    "tests": None,
    "bench": None,
    "fuzz": None,
}
for page in PAGES:
    ALLOWED[page] = PROGRAM - {"app"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def faults(root):
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".cpp", ".h") or "build" in path.relative_to(root).parts[:1]:
            continue
        folder = path.relative_to(root).parts[0]
        if folder not in ALLOWED:
            continue
        allowed = ALLOWED[folder]
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            top = target.split("/")[0]
            if allowed is None or top not in PROGRAM or top == folder or top in allowed:
                continue
            yield f"{path.relative_to(root)}: includes {target}"


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    found = list(faults(root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
