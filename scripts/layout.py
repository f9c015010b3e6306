#!/usr/bin/env python3
"""The house rules of the source tree, checked from the files themselves.

  scripts/layout.py check
      Fails (exit 1) when a CMakeLists.txt names a source file outside its own
      folder tree, or when a file of common/, OrvDataProcessingCenter/,
      Telvane/, the firmware libraries, platform/, simulator/, the camera
      program QuorV12CameraApp/ or the spectrometer program ccd/ includes a
      header of QuorV12/ or links a library of it.

  scripts/layout.py arrows [--before REV]
      Lists the include arrows between the main program's libraries that run
      from a lower floor up to a higher one, and the cycles between libraries
      of one floor (production files; tests, test helpers, benchmarks and fuzz
      targets left out). With --before, the tree of an earlier commit is read
      instead and judged by today's floors.
"""

import collections
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The floors of the main program, bottom up; a folder may use its own floor
# and the floors below it. A file belongs to the longest folder that names it.
FLOORS = [
    ("ground", ["shell/base"]),
    ("kit", ["settings/fileviews", "dialogs", "charts", "shell/update", "collection/document", "browse/document",
             "web/store", "web/bridge", "web/messages", "linechart/analysis"]),
    ("pages", ["web", "acquisition", "devices", "collection/widgets", "collection", "linechart",
               "linechart/graphview", "linechart/view", "browse/playback", "browse", "settings"]),
    ("experiments", ["experiments", "web/launcher"]),
    ("roof", ["shell"]),
]
LOWER = ["common", "OrvDataProcessingCenter", "Telvane", "Orv_OTALibrary", "Orv_UpgradeLibrary", "platform",
         "simulator", "QuorV12CameraApp", "ccd"]
SOURCE = re.compile(r"\.(cpp|cc|c|h|hpp)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
NOT_PRODUCTION = re.compile(r"(^|/)(tests|testing|benchmarks|fuzz)(/|$)")


def git(*args):
    return subprocess.run(["git", *args], cwd=ROOT, check=True, capture_output=True, text=True).stdout


class Tree:
    """The tracked files of HEAD (the working tree) or of an earlier commit."""

    def __init__(self, rev=None):
        self.rev = rev
        listing = git("ls-tree", "-r", "--name-only", rev) if rev else git("ls-files")
        self.files = [f for f in listing.splitlines() if f]
        self.fileset = set(self.files)
        self.byname = collections.defaultdict(list)
        for f in self.files:
            self.byname[os.path.basename(f)].append(f)

    def read(self, path):
        if self.rev:
            return git("show", f"{self.rev}:{path}")
        with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
            return f.read()

    def resolve(self, includer, name):
        """The tracked file an include names: beside the includer, below QuorV12/ for the main
        program, else the one file of that name (one of the includer's own deliverable first)."""
        candidates = [os.path.normpath(os.path.join(os.path.dirname(includer), name))]
        if includer.startswith("QuorV12/"):
            candidates.append(os.path.normpath("QuorV12/" + name))
        for c in candidates:
            if c in self.fileset:
                return c
        found = [f for f in self.byname.get(os.path.basename(name), []) if f == name or f.endswith("/" + name)]
        own = [f for f in found if f.split("/")[0] == includer.split("/")[0]]
        found = own or found
        return found[0] if len(found) == 1 else None

    def includes(self, path):
        for line in self.read(path).splitlines():
            m = INCLUDE.match(line)
            if m:
                yield m.group(1), self.resolve(path, m.group(1))


def check():
    tree = Tree()
    faults = []
    # A CMakeLists names only sources of its own folder tree.
    variables = {"${CMAKE_CURRENT_SOURCE_DIR}": None, "${CMAKE_SOURCE_DIR}": ROOT, "${PROJECT_SOURCE_DIR}": ROOT}
    token = re.compile(r'[^\s()"]+')
    for cmake in (f for f in tree.files if os.path.basename(f) == "CMakeLists.txt"):
        folder = os.path.normpath(os.path.join(ROOT, os.path.dirname(cmake)))
        for number, line in enumerate(tree.read(cmake).splitlines(), 1):
            for word in token.findall(line.split("#", 1)[0]):
                if not SOURCE.search(word):
                    continue
                for name, value in variables.items():
                    word = word.replace(name, value or folder)
                if "$" in word:
                    continue
                path = os.path.normpath(word if os.path.isabs(word) else os.path.join(folder, word))
                if not (path + "/").startswith(folder + "/"):
                    faults.append(f"{cmake}:{number}: names {os.path.relpath(path, ROOT)}, outside its folder")
    # Nothing below the main program reaches into it.
    program_targets = set()
    for cmake in (f for f in tree.files if f.startswith("QuorV12/") and os.path.basename(f) == "CMakeLists.txt"):
        program_targets.update(re.findall(r"add_library\(\s*(\w+)", tree.read(cmake)))
    for path in (f for f in tree.files if f.split("/")[0] in LOWER):
        if SOURCE.search(path):
            for name, target in tree.includes(path):
                if target and target.startswith("QuorV12/"):
                    faults.append(f"{path}: includes {target} of the main program")
        elif os.path.basename(path) == "CMakeLists.txt":
            text = tree.read(path)
            for target in sorted(program_targets):
                if re.search(rf"\b{target}\b", text):
                    faults.append(f"{path}: uses {target} of the main program")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


def floor_of(path):
    """(floor number, library folder) of a production file of the main program, or None."""
    if not path.startswith("QuorV12/") or NOT_PRODUCTION.search(path):
        return None
    relative = path[len("QuorV12/"):]
    best = None
    for number, (_, folders) in enumerate(FLOORS):
        for folder in folders:
            if relative.startswith(folder + "/") and (best is None or len(folder) > len(best[1])):
                best = (number, folder)
    return best


def arrows(before):
    tree = Tree(before)
    up, pairs, edges = [], set(), collections.defaultdict(set)
    for path in tree.files:
        here = floor_of(path)
        if not here or not SOURCE.search(path):
            continue
        for _, target in tree.includes(path):
            there = floor_of(target) if target else None
            if not there or there[1] == here[1]:
                continue
            if there[0] > here[0]:
                up.append(f"{path} -> {target}  ({FLOORS[here[0]][0]} -> {FLOORS[there[0]][0]})")
                pairs.add((here[1], there[1]))
            elif there[0] == here[0]:
                edges[here[1]].add(there[1])
    # Cycles among the libraries of one floor: a library that reaches itself.
    cycles = set()
    for start in edges:
        stack, seen = [(start, [start])], set()
        while stack:
            node, trail = stack.pop()
            for nxt in edges.get(node, ()):
                if nxt == start:
                    cycles.add(" -> ".join(trail + [start]))
                elif nxt not in seen:
                    seen.add(nxt)
                    stack.append((nxt, trail + [nxt]))
    for line in up:
        print(line)
    for cycle in sorted(cycles):
        print(f"cycle: {cycle}")
    print(f"{len(up)} includes up, between {len(pairs)} pairs of folders; {len(cycles)} cycles")
    return 0


def main(argv):
    if argv[:1] == ["check"]:
        return check()
    if argv[:1] == ["arrows"]:
        before = argv[2] if argv[1:2] == ["--before"] and len(argv) > 2 else None
        return arrows(before)
    print(__doc__.strip(), file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
