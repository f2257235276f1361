#!/usr/bin/env python3
"""The include rule fails on what it must: each case is a small tree of sources."""
import pathlib
import runpy
import sys
import tempfile

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "checkincludes.py"
CMAKE = "set(TERVOX_CORE_DIRS app plots wickdrain)\n"

# (case, files as path: the include it holds as written or "" for none, fails)
CASES = [
    ("window includes engine and plots",
     {"wickdrain/a.cpp": '"engine/b.h"', "engine/b.h": "", "plots/b.h": ""}, False),
    ("window includes app", {"wickdrain/a.cpp": '"app/b.h"', "app/b.h": ""}, True),
    ("engine includes a window", {"engine/a.cpp": '"wickdrain/b.h"', "wickdrain/b.h": ""}, True),
    ("engine includes a header beside it", {"engine/a.cpp": '"b.h"', "engine/b.h": ""}, False),
    ("engine includes a system header", {"engine/a.cpp": "<cmath>"}, False),
    ("engine includes ui in angle brackets", {"engine/a.cpp": "<ui/kit.h>", "ui/kit.h": ""}, True),
    ("engine includes ui by a relative path",
     {"engine/a.cpp": '"../ui/graphics.h"', "ui/graphics.h": ""}, True),
    ("engine includes a page by a relative path",
     {"engine/a.cpp": '"../plots/profilepage.h"', "plots/profilepage.h": ""}, True),
    ("engine includes data by a relative path",
     {"engine/a.cpp": '"../data/b.h"', "data/b.h": ""}, False),
    ("engine includes Qt", {"engine/a.cpp": "<QString>"}, True),
    ("engine includes Qt through its module folder", {"engine/a.cpp": "<QtCore/QString>"}, True),
    ("engine includes Qt's lower-case header", {"engine/a.cpp": "<qglobal.h>"}, True),
    ("app includes Qt", {"app/a.cpp": '"QWidget"'}, True),
    ("fuzz includes Qt", {"fuzz/a.cpp": "<QString>"}, True),
    ("ui includes Qt", {"ui/a.cpp": "<QWidget>"}, False),
    ("tests and bench include Qt", {"tests/a.cpp": "<QWidget>", "bench/a.cpp": "<QWidget>"}, False),
    ("ui includes resources", {"ui/a.cpp": '"resources/b.h"', "resources/b.h": ""}, False),
    ("ui includes data", {"ui/a.cpp": '"data/b.h"', "data/b.h": ""}, True),
    ("a folder the rule does not know", {"newtool/a.cpp": "", "data/b.h": ""}, True),
    ("engine includes a folder the rule does not know",
     {"engine/a.cpp": '"newtool/b.h"', "newtool/b.h": ""}, True),
    ("engine includes a file at the top", {"engine/a.cpp": '"../b.h"', "b.h": ""}, True),
    ("tests include anything", {"tests/a.cpp": '"app/b.h"', "app/b.h": ""}, False),
]


def load():
    return runpy.run_path(str(SCRIPT))


def tree(root, files):
    (root / "CMakeLists.txt").write_text(CMAKE)
    for path, included in files.items():
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        (root / path).write_text(f"#include {included}\n" if included else "")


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
