"""What the tree's own checks share: which folders hold the products' sources, and the command
line of a check (`[--planted] [source root]`)."""
import os
import sys

# Folders that are no part of the products.
SKIPPED = {".git", ".ci", "build", "build-asan", "tests", "bench", "fuzz", "scripts", "cmake"}


def product_folders(root):
    """(folder relative to root, "" for root itself; sorted file names) of every product folder."""
    for folder, subfolders, names in os.walk(root):
        rel = os.path.relpath(folder, root).replace(os.sep, "/")
        if rel.split("/")[0] in SKIPPED or rel.startswith("build"):
            subfolders[:] = []
            continue
        subfolders.sort()
        yield ("" if rel == "." else rel), sorted(names)


def run(check, check_planted, summary):
    """Runs a check from the command line: the tree's faults, one a line, and `summary` (with
    their count) when there are any; with --planted, check_planted's verdict instead."""
    args = sys.argv[1:]
    planted = bool(args) and args[0] == "--planted"
    if planted:
        args = args[1:]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    if planted:
        return check_planted(root)
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(summary.format(len(faults)))
        return 1
    return 0
