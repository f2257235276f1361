#!/usr/bin/env python3
"""The include rule fails on what it must: each case is a small tree of sources."""
import pathlib
import runpy
import sys
import tempfile

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "checkincludes.py"
CMAKE = "set(TERVOX_CORE_DIRS data app engine plotdata plots wickdrain)\n"

# (case, files as path: included path, fails)
CASES = [
    ("window includes engine and plots", {"wickdrain/a.cpp": "engine/b.h", "plots/b.h": ""}, False),
    ("window includes app", {"wickdrain/a.cpp": "app/b.h"}, True),
    ("engine includes a window", {"engine/a.cpp": "wickdrain/b.h"}, True),
    ("ui includes resources", {"ui/a.cpp": "resources/b.h"}, False),
    ("ui includes data", {"ui/a.cpp": "data/b.h"}, True),
    ("a folder the rule does not know", {"newtool/a.cpp": "data/b.h"}, True),
    ("engine includes a folder the rule does not know", {"engine/a.cpp": "newtool/b.h"}, True),
    ("tests include anything", {"tests/a.cpp": "app/b.h"}, False),
]


def load():
    return runpy.run_path(str(SCRIPT))


def tree(root, files):
    (root / "CMakeLists.txt").write_text(CMAKE)
    for path, included in files.items():
        for name in (path, included):
            if name:
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).touch()
        if included:
            (root / path).write_text(f'#include "{included}"\n')


def main():
    check = load()
    wrong = 0
    for case, files, fails in CASES:
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            tree(root, files)
            found = list(check["faults"](root))
        if bool(found) != fails:
            wrong += 1
            print(f"{case}: expected {'a fault' if fails else 'none'}, found {found}")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
