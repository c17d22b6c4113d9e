#!/usr/bin/env python3
"""Fails, naming the source, where a source does not compile on its own includes.

In the build that ./test makes, a test source is compiled after a precompiled header of Qt and
GoogleTest, and most sit in a batch behind other sources (ZR_TESTS_PCH, ZR_TESTS_UNITY): a
class the source only declares, or a header it never includes, is then still at hand, and the
source stops compiling in a folder configured without them. Each source is compiled here on
its own with -fsyntax-only and its target's flags from the build folder's compile_commands.json,
a batch's command for each source it holds, the precompiled header's flags left out, through the
compiler cache where there is one.

    scripts/check-own-includes.py [-j N] [--programs] [--source <tree>] [build folder]

The test sources (under tests/) unless told; --programs checks the sources of the libraries and
programs too (bench/ and fuzz/ stay out). Exit code 0 when every source compiles, 1 when one does
not, 2 when the build folder has no compile_commands.json.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import time

# A batch of CMake's unity build names each of its sources by an absolute include.
BATCHED = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCE = re.compile(r"\.(cpp|cc|cxx)$")


def own_arguments(arguments):
    """The compile command's arguments without the output, the precompiled header and the
    source, for -fsyntax-only."""
    kept = []
    i = 0
    while i < len(arguments):
        a = arguments[i]
        if a in ("-o", "-c", "-MF", "-MT", "-MQ"):
            i += 2
            continue
        if a in ("-MD", "-MMD", "-Winvalid-pch"):
            i += 1
            continue
        # gcc's `-include <dir>/cmake_pch.hxx`; clang's `-Xclang -include-pch -Xclang <file>` and
        # `-Xclang -include -Xclang <dir>/cmake_pch.hxx`.
        if a == "-include" and i + 1 < len(arguments) and "cmake_pch" in arguments[i + 1]:
            i += 2
            continue
        if a == "-Xclang" and i + 3 < len(arguments) and arguments[i + 1] in ("-include-pch", "-include") \
                and "cmake_pch" in arguments[i + 3]:
            i += 4
            continue
        if a.startswith("-include") and "cmake_pch" in a:
            i += 1
            continue
        kept.append(a)
        i += 1
    return kept


def sources_of(entry):
    """The sources one compile_commands.json entry compiles: a batch's, or its own file."""
    path = os.path.join(entry["directory"], entry["file"])
    if "/Unity/unity_" in path:
        with open(path, encoding="utf-8") as f:
            return BATCHED.findall(f.read())
    return [path]


def wanted(path, root, build, programs):
    path = os.path.realpath(path)
    if not SOURCE.search(path) or path.startswith(build + os.sep):
        return False
    if not path.startswith(root + os.sep):
        return False
    top = os.path.relpath(path, root).split(os.sep)[0]
    if top == "tests":
        return True
    return programs and top not in ("bench", "fuzz", "cmake")


def jobs_to_check(build, root, programs):
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    jobs = {}
    for entry in entries:
        if not SOURCE.search(entry["file"]):
            continue
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        flags = tuple(own_arguments(arguments[1:]))
        for source in sources_of(entry):
            if wanted(source, root, build, programs):
                # One check for each source and set of flags (a source built into two targets
                # with other definitions is compiled with each).
                jobs.setdefault((os.path.realpath(source), arguments[0], flags), entry["directory"])
    return jobs


def compile_alone(job, directory, launcher):
    source, compiler, flags = job
    command = launcher + [compiler, *flags, "-fsyntax-only", source]
    started = time.monotonic()
    result = subprocess.run(command, cwd=directory, capture_output=True, text=True)
    return source, result.returncode, result.stderr, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=None)
    parser.add_argument("-j", "--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("--programs", action="store_true", help="check the libraries' and programs' sources too")
    parser.add_argument("--source", help="the source tree (the one holding this script unless told)")
    args = parser.parse_args()
    root = os.path.realpath(args.source or os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    build = os.path.realpath(args.build or os.path.join(root, "build"))
    if not os.path.isfile(os.path.join(build, "compile_commands.json")):
        print(f"{build} has no compile_commands.json: configure it first", file=sys.stderr)
        return 2
    ccache = shutil.which("ccache")
    launcher = [ccache] if ccache and not os.environ.get("CCACHE_DISABLE") else []
    jobs = jobs_to_check(build, root, args.programs)
    started = time.monotonic()
    failed = []
    summed = 0.0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(compile_alone, job, directory, launcher) for job, directory in jobs.items()]
        for future in concurrent.futures.as_completed(futures):
            source, rc, errors, seconds = future.result()
            summed += seconds
            if rc != 0:
                failed.append((os.path.relpath(source, root), errors))
    sources = len({job[0] for job in jobs})
    what = "sources" if args.programs else "test sources"
    for source, errors in sorted(failed):
        print(f"does not compile on its own includes: {source}")
        lines = [line for line in errors.splitlines() if "error" in line] or errors.splitlines()
        print("\n".join("    " + line for line in lines[:10]))
    print(f"{sources - len({s for s, _ in failed})} of {sources} {what} compile on their own includes "
          f"({len(jobs)} compiles, {time.monotonic() - started:.0f} s on {args.jobs} cores, {summed:.0f} s summed)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
