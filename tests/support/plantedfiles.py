#!/usr/bin/env python3
"""Runs the real program as user 1234 in a shared sticky folder where user 1500 planted links
and pipes under the names the program writes, and checks that the user's own files are left as
they were and that the program runs on.

usage: plantedfiles.py TERVOX_SCENARIO SCRIPTS_FOLDER CASE
Needs root to take the users' ids; exits 77 (skipped) without it. The program, the scripts,
the fixture and the leak suppressions are copied where the user may read them, since the
build may lie in a folder only root may enter."""
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile

USER = 1234
OTHER = 1500
SKIPPED = 77
EXPORTS = ["export_default.dxf", "ExportSingle_default.dxf", "results.csv", "cpt.CPT"]


def folder(parent, owner, mode):
    path = tempfile.mkdtemp(prefix="tervox-planted-", dir=parent)
    os.chown(path, owner, owner)
    os.chmod(path, mode)
    return path


def give(path, text, owner):
    with open(path, "w") as out:
        out.write(text)
    os.chown(path, owner, owner)
    os.chmod(path, 0o600)


def plant_link(target, link):
    os.symlink(target, link)
    os.lchown(link, OTHER, OTHER)


def plant_pipe(path):
    os.mkfifo(path)
    os.chown(path, OTHER, OTHER)
    os.chmod(path, 0o666)


def staged(stage, program, scripts):
    """Copies of what the user's run reads, and its environment."""
    shutil.copy2(program, os.path.join(stage, "tervox-scenario"))
    shutil.copytree(scripts, os.path.join(stage, "scripts"))
    fixtures = os.path.join(stage, "fixtures")
    os.mkdir(fixtures)
    shutil.copy2(os.path.join(os.environ["TERVOX_FIXTURES"], "cpt-clay-sand.txt"), fixtures)
    env = dict(os.environ, TERVOX_FIXTURES=fixtures, QT_QPA_PLATFORM="offscreen")
    options = env.get("LSAN_OPTIONS", "")
    found = re.search(r"suppressions=([^:]+)", options)
    if found and os.path.exists(found.group(1)):
        shutil.copy2(found.group(1), os.path.join(stage, "lsan.supp"))
        env["LSAN_OPTIONS"] = options.replace(found.group(1), os.path.join(stage, "lsan.supp"))
    for root, dirs, files in os.walk(stage):
        for name in dirs + files:
            path = os.path.join(root, name)
            os.chmod(path, os.stat(path).st_mode | stat.S_IROTH | stat.S_IXOTH)
    os.chmod(stage, 0o755)
    return env


def run(stage, env, script, shared, home):
    env = dict(env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
    try:
        done = subprocess.run(
            [os.path.join(stage, "tervox-scenario"), os.path.join(stage, "scripts", script)],
            cwd=shared, env=env, user=USER, group=USER, extra_groups=[], timeout=90,
            capture_output=True, text=True)
    except subprocess.TimeoutExpired:
        return ["the program was still waiting after 90 s"]
    if done.returncode != 0:
        return ["the run failed (%d): %s%s" % (done.returncode, done.stdout, done.stderr)]
    return []


def slurp(path):
    with open(path, "rb") as f:
        return f.read()


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    program, scripts, case = sys.argv[1:]
    if os.geteuid() != 0:
        print("needs root to act as another user")
        return SKIPPED
    faults = []
    stage = tempfile.mkdtemp(prefix="tervox-stage-")
    private = folder(None, USER, 0o700)
    home = folder(None, USER, 0o700)
    shared = folder(None, 0, 0o1777)
    try:
        env = staged(stage, program, scripts)
        kind = case.split("-")[0]
        names = {"trace": ["debug"], "exports": EXPORTS, "saveas": []}[kind]
        notes = {}
        if kind == "saveas":
            project = os.path.join(private, "p.viZIV")
            give(project, "the user's project", USER)
            notes[project] = b"the user's project"
            plant_link(private, os.path.join(shared, "dirlink"))
        for name in names:
            planted = os.path.join(shared, name)
            if case.endswith("-pipe"):
                plant_pipe(planted)
                continue
            target = os.path.join(private, "notes-" + name)
            give(target, "the user's notes", USER)
            notes[target] = b"the user's notes"
            plant_link(target, planted)
        script = {"trace": "start.scn", "exports": "exports.scn", "saveas": "saveas.scn"}[kind]
        faults += run(stage, env, script, shared, home)
        for path, text in notes.items():
            if slurp(path) != text:
                faults.append("%s was written: %r" % (path, slurp(path)[:60]))
        for name in names:
            planted = os.path.join(shared, name)
            kept = stat.S_ISFIFO if case.endswith("-pipe") else stat.S_ISLNK
            if not kept(os.lstat(planted).st_mode):
                faults.append("%s is no longer what was planted" % planted)
        if kind == "trace":
            # The trace goes to the next of its names, the user's own new file.
            trace = os.path.join(shared, "debug.txt")
            if not os.path.exists(trace) or os.stat(trace).st_uid != USER:
                faults.append("no trace in debug.txt")
            elif not slurp(trace).startswith(b"Start from here"):
                faults.append("debug.txt holds %r" % slurp(trace)[:60])
        if kind == "saveas" and sorted(os.listdir(private)) != ["p.viZIV"]:
            faults.append("the private folder holds %s" % os.listdir(private))
    finally:
        for path in (stage, private, home, shared):
            shutil.rmtree(path, ignore_errors=True)
    for fault in faults:
        print(case + ": " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
