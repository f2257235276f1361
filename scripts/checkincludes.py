#!/usr/bin/env python3
"""Fails when a source file includes a program folder that its own folder may not use, and
when a folder with sources, or an included folder, is one the rule does not know.

The window and tool folders are those of TERVOX_CORE_DIRS in CMakeLists.txt other than the
lower ones below and app/, so a new window folder is named in CMakeLists.txt alone."""
import pathlib
import re
import sys

# Folders each lower folder may include besides its own.
LOWER = {
    "data": set(),
    "resources": set(),
    "ui": {"resources"},
    "engine": {"data"},
    "plotdata": {"data"},
}
# Folders that may include any program folder.
ANY = {"app", "tests", "bench", "fuzz"}
# Folders without sources of the program.
OTHER = {"scripts"}

CORE_DIRS = re.compile(r"^set\(TERVOX_CORE_DIRS\s+([^)]*)\)", re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def page_folders(root):
    found = CORE_DIRS.search((root / "CMakeLists.txt").read_text(encoding="utf-8"))
    if not found:
        sys.exit("CMakeLists.txt: no set(TERVOX_CORE_DIRS ...)")
    return set(found.group(1).split()) - set(LOWER) - ANY


def rule(root):
    """Folders each folder may include besides its own; None means any."""
    pages = page_folders(root)
    allowed = dict(LOWER)
    allowed.update({folder: None for folder in ANY})
    allowed.update({page: set(LOWER) | pages for page in pages})
    return allowed


def folders(root):
    return {p.name for p in root.iterdir() if p.is_dir() and not p.name.startswith((".", "build"))}


def sources(root, folder):
    return sorted(p for p in (root / folder).rglob("*") if p.suffix in (".cpp", ".h"))


def faults(root):
    allowed = rule(root)
    known = set(allowed) | OTHER
    present = folders(root)
    for folder in sorted(present):
        files = sources(root, folder)
        if folder not in allowed:
            if files:
                yield f"{folder}/: a folder with sources that the include rule does not know"
            continue
        for path in files:
            for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
                top = target.split("/")[0]
                if top not in present or top == folder:
                    continue
                if top not in known:
                    yield f"{path.relative_to(root)}: includes {target}, a folder the rule does not know"
                elif allowed[folder] is not None and top not in allowed[folder]:
                    yield f"{path.relative_to(root)}: includes {target}"


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    found = list(faults(root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
