#!/usr/bin/env python3
"""Fails when a source file includes a program folder that its own folder may not use, or a
toolkit (Qt) header outside the folders that may use the toolkit, and when a folder with
sources, or an included folder, is one the rule does not know.

Every include counts, quoted or angled, found as the compiler finds it: a quoted name first
next to the including file, then any name in the source root (the build's one include folder),
then in Qt's header folders; a name found in none of them is a system header.

The window and tool folders are those of TERVOX_CORE_DIRS in CMakeLists.txt other than
app/, so a new window folder is named in CMakeLists.txt alone."""
import functools
import pathlib
import re
import subprocess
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
# Folders that may include Qt: the toolkit layer, and the tests and benchmarks that drive its
# widgets.
TOOLKIT = {"ui", "tests", "bench"}
# Folders without sources of the program.
OTHER = {"scripts"}

CORE_DIRS = re.compile(r"^set\(TERVOX_CORE_DIRS\s+([^)]*)\)", re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s*(<[^>]+>|"[^"]+")', re.M)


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


def toolkit_folders():
    """Qt's header folder and its module folders, which the build adds as include folders."""
    query = ["qtpaths6", "--query", "QT_INSTALL_HEADERS"]
    try:
        answer = subprocess.run(query, capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        sys.exit(f"{' '.join(query)} failed: Qt's headers are needed (scripts/setup.sh)")
    top = pathlib.Path(answer.stdout.strip())
    if not top.is_dir():
        sys.exit(f"Qt's header folder {top} is missing (scripts/setup.sh)")
    top = top.resolve()
    return (top, *sorted(p for p in top.iterdir() if p.is_dir()))


def folders(root):
    return {p.name for p in root.iterdir() if p.is_dir() and not p.name.startswith((".", "build"))}


def sources(root, folder):
    return sorted(p for p in (root / folder).rglob("*") if p.suffix in (".cpp", ".h"))


def locate(name, bases):
    for base in bases:
        if (base / name).is_file():
            return (base / name).resolve()
    return None


def included_folder(root, target):
    """The tree's folder that holds an included file; "." for the root itself."""
    parts = target.relative_to(root).parts
    return parts[0] if len(parts) > 1 else "."


def fault(root, allowed, folder, target, toolkit):
    """Why a file of folder may not include target, a file found or None; None when it may."""
    if target is None:
        return None
    if target.is_relative_to(toolkit[0]):
        return None if folder in TOOLKIT else "a toolkit header outside ui/"
    if not target.is_relative_to(root):
        return None
    top = included_folder(root, target)
    if top == folder:
        return None
    if top not in allowed and top not in OTHER:
        return "a folder the rule does not know"
    if allowed[folder] is not None and top not in allowed[folder]:
        return "a folder it may not use"
    return None


def faults(root):
    root = root.resolve()
    allowed = rule(root)
    toolkit = toolkit_folders()
    # Many files of a folder include the same headers.
    cached = functools.cache(locate)
    for folder in sorted(folders(root)):
        files = sources(root, folder)
        if folder not in allowed:
            if files:
                yield f"{folder}/: a folder with sources that the include rule does not know"
            continue
        for path in files:
            for written in INCLUDE.findall(path.read_text(encoding="utf-8")):
                bases = (path.parent, root) if written[0] == '"' else (root,)
                why = fault(root, allowed, folder, cached(written[1:-1], bases + toolkit), toolkit)
                if why:
                    yield f"{path.relative_to(root)}: includes {written}, {why}"


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    found = list(faults(root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
