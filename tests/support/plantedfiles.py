"""Runs the real program as user 1234 in a shared sticky folder where user 1500 planted links,
pipes, files of their own or hard links to the user's files under the names the program writes,
and checks that what was planted and the user's own files are left as they were, that the
program says why it refused, and that it runs on.

usage: plantedfiles.py TERVOX_SCENARIO SCRIPTS_FOLDER CASE
CASE is WHAT-PLANT: WHAT (trace, exports, saveas, print) names the script and the names
planted; PLANT is link, pipe, theirs (user 1500's own file, mode 0666), hardlink (a hard link to
the user's file), grouplink (a link in a sticky folder of a group both users belong to) or
folderlink (a link to the user's private folder). The scripts' {why:NAME}, {target} and {why}
are filled with the name saved to and the reason the program is to give.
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
GROUP = 2000
SKIPPED = 77
EXPORTS = ["export_default.dxf", "ExportSingle_default.dxf", "results.csv", "cpt.CPT"]
NAMES = {"trace": ["debug"], "exports": EXPORTS, "saveas": ["p.viZIV"], "print": ["print.pdf"]}
PROJECT = "the user's project"


def folder(parent, owner, mode, group=None):
    path = tempfile.mkdtemp(prefix="tervox-planted-", dir=parent)
    os.chown(path, owner, owner if group is None else group)
    os.chmod(path, mode)
    return path


def give(path, text, owner, mode=0o600):
    with open(path, "w") as out:
        out.write(text)
    os.chown(path, owner, owner)
    os.chmod(path, mode)


def plant_link(target, link, group=OTHER):
    os.symlink(target, link)
    os.lchown(link, OTHER, group)


def plant_pipe(path):
    os.mkfifo(path)
    os.chown(path, OTHER, OTHER)
    os.chmod(path, 0o666)


def why(plant, shared, name):
    """The reason the program gives for what was planted as name."""
    if plant in ("link", "grouplink"):
        return ("the link %s/%s belongs to another user of a shared folder and is not followed"
                % (shared, name))
    return {"pipe": "it is not a regular file",
            "theirs": "it belongs to another user of a shared folder",
            "hardlink": "it has other links"}[plant]


def fill(path, plant, shared, target, reason):
    with open(path) as f:
        text = f.read()
    text = re.sub(r"\{why:([^}]*)\}", lambda m: why(plant, shared, m.group(1)), text)
    with open(path, "w") as f:
        f.write(text.replace("{target}", target).replace("{why}", reason))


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


def run(stage, env, script, shared, home, groups):
    env = dict(env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
    try:
        done = subprocess.run(
            [os.path.join(stage, "tervox-scenario"), os.path.join(stage, "scripts", script)],
            cwd=shared, env=env, user=USER, group=USER, extra_groups=groups, timeout=90,
            capture_output=True, text=True)
    except subprocess.TimeoutExpired:
        return ["the program was still waiting after 90 s"]
    if done.returncode != 0:
        return ["the run failed (%d): %s%s" % (done.returncode, done.stdout, done.stderr)]
    return []


def slurp(path):
    with open(path, "rb") as f:
        return f.read()


def plant(kind, how, shared, private):
    """Plants what the case names; returns the user's files with what they must keep holding,
    and what was planted with a test of what it must still be."""
    notes, planted = {}, {}
    group = GROUP if how == "grouplink" else OTHER
    if how == "folderlink":
        plant_link(private, os.path.join(shared, "dirlink"))
        planted[os.path.join(shared, "dirlink")] = lambda s: stat.S_ISLNK(s.st_mode)
    for name in NAMES[kind] if how != "folderlink" else []:
        path = os.path.join(shared, name)
        if how == "pipe":
            plant_pipe(path)
            planted[path] = lambda s: stat.S_ISFIFO(s.st_mode)
            continue
        if how == "theirs":
            give(path, "their " + name, OTHER, 0o666)
            planted[path] = lambda s: (stat.S_ISREG(s.st_mode) and s.st_uid == OTHER and
                                       stat.S_IMODE(s.st_mode) == 0o666)
            notes[path] = ("their " + name).encode()
            continue
        target = os.path.join(private, "notes-" + name)
        give(target, "the user's notes", USER)
        notes[target] = b"the user's notes"
        if how == "hardlink":
            os.link(target, path)
            planted[path] = lambda s: s.st_nlink == 2 and s.st_uid == USER
        else:
            plant_link(target, path, group)
            planted[path] = lambda s: stat.S_ISLNK(s.st_mode)
    return notes, planted


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    program, scripts, case = sys.argv[1:]
    if os.geteuid() != 0:
        print("needs root to act as another user")
        return SKIPPED
    kind, how = case.split("-")
    faults = []
    stage = tempfile.mkdtemp(prefix="tervox-stage-")
    private = folder(None, USER, 0o700)
    home = folder(None, USER, 0o700)
    grouped = how == "grouplink"
    shared = folder(None, 0, 0o1770 if grouped else 0o1777, GROUP if grouped else None)
    try:
        env = staged(stage, program, scripts)
        notes, planted = plant(kind, how, shared, private)
        if kind == "saveas":
            project = os.path.join(private, "p.viZIV")
            give(project, PROJECT, USER)
            notes[project] = PROJECT.encode()
        target = "dirlink/p.viZIV" if how == "folderlink" else "p.viZIV"
        reason = why("link", shared, "dirlink") if how == "folderlink" else why(how, shared, target)
        script = {"trace": "start.scn"}.get(kind, kind + ".scn")
        fill(os.path.join(stage, "scripts", script), how, shared, target, reason)
        made = sorted(os.listdir(private))
        faults += run(stage, env, script, shared, home, [GROUP] if grouped else [])
        for path, text in notes.items():
            if slurp(path) != text:
                faults.append("%s was written: %r" % (path, slurp(path)[:60]))
        for path, kept in planted.items():
            if not kept(os.lstat(path)):
                faults.append("%s is no longer what was planted" % path)
        if "debug" in NAMES[kind] and how != "folderlink":
            # The trace goes to the next of its names, the user's own new file.
            trace = os.path.join(shared, "debug.txt")
            if not os.path.exists(trace) or os.stat(trace).st_uid != USER:
                faults.append("no trace in debug.txt")
            elif not slurp(trace).startswith(b"Start from here"):
                faults.append("debug.txt holds %r" % slurp(trace)[:60])
        if sorted(os.listdir(private)) != made:
            faults.append("the private folder holds %s" % os.listdir(private))
    finally:
        for path in (stage, private, home, shared):
            shutil.rmtree(path, ignore_errors=True)
    for fault in faults:
        print(case + ": " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
