#!/usr/bin/env python3
"""fuzz/run on a copy of the script in a temporary tree whose fuzz targets are stand-ins that
report a number of inputs and exit at once: each target's inputs a second are printed, a target
below its floor fails the run as one that stopped on a time-out does, and a target without a
floor is printed as such."""
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

SETUP = "zr_jobs() { echo 2; }\n"

# A stand-in exits at once: its rate is its inputs over a few milliseconds at most a second,
# far above 1 a second for 100000 inputs and far below a million a second for 1.
TARGETS = {
    "fuzz_many": (100000, 0),
    "fuzz_few": (1, 0),
    "fuzz_timeout": (3, 70),
    "fuzz_unlisted": (1, 0),
}


def executable(path, text):
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


class FuzzRun(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        source = os.environ["ZR_SOURCE_DIR"]
        os.makedirs(os.path.join(self.root, "fuzz"))
        shutil.copy(os.path.join(source, "fuzz", "run"), os.path.join(self.root, "fuzz", "run"))
        os.makedirs(os.path.join(self.root, "scripts"))
        with open(os.path.join(self.root, "scripts", "setup.sh"), "w") as f:
            f.write(SETUP)
        targets = os.path.join(self.root, "build-asan", "fuzz")
        os.makedirs(targets)
        for name, (inputs, rc) in TARGETS.items():
            executable(os.path.join(targets, name),
                       f"#!/bin/sh\necho 'INFO: {name} ran'\necho 'stat::number_of_executed_units: {inputs}'\n"
                       f"exit {rc}\n")
        self.env = dict(os.environ, ZR_FUZZ_BUILT="1")

    def run_smoke(self, floors, only):
        with open(os.path.join(self.root, "fuzz", "rate-floors"), "w") as f:
            f.write("# target  inputs a second\n" + floors)
        env = dict(self.env, ZR_FUZZ_ONLY=" ".join(only))
        result = subprocess.run([os.path.join(self.root, "fuzz", "run"), "1"], cwd=self.root, env=env,
                                capture_output=True, text=True, timeout=60)
        lines = {line.split(":")[0]: line for line in result.stdout.splitlines() if line.startswith("fuzz_")}
        return result, lines

    def test_each_target_is_printed_with_its_rate_and_one_below_its_floor_fails(self):
        cases = [
            # (targets, floors, exit code, {target: line pattern})
            (["fuzz_many"], "fuzz_many 1\n", 0, {"fuzz_many": r"ok, 100000 inputs, \d+ a second \(floor 1\)$"}),
            (["fuzz_few"], "fuzz_few 1000000\n", 1,
             {"fuzz_few": r"FAILED, 1 inputs, \d+ a second, below its floor of 1000000$"}),
            (["fuzz_many", "fuzz_few"], "fuzz_many 1\nfuzz_few 1000000\n", 1,
             {"fuzz_many": r"ok, .*\(floor 1\)$", "fuzz_few": r"FAILED, .*below its floor"}),
            (["fuzz_timeout"], "fuzz_timeout 0.5\n", 1,
             {"fuzz_timeout": r"FAILED, 3 inputs, \d+ a second \(floor 0.5\)$"}),
            (["fuzz_unlisted"], "fuzz_many 1\n", 0,
             {"fuzz_unlisted": r"ok, 1 inputs, \d+ a second \(no floor in fuzz/rate-floors\)$"}),
        ]
        for targets, floors, rc, expected in cases:
            with self.subTest("_and_".join(targets) + "_floors_" + floors.split()[1]):
                result, lines = self.run_smoke(floors, targets)
                self.assertEqual(result.returncode, rc, result.stdout + result.stderr)
                self.assertEqual(sorted(lines), sorted(expected))
                for target, pattern in expected.items():
                    self.assertRegex(lines[target], "^" + target + ": " + pattern)
                # A target that stopped on its own shows the end of its log; a slow one is only named.
                self.assertEqual("INFO: fuzz_timeout ran" in result.stdout, "fuzz_timeout" in targets)
                self.assertNotIn("INFO: fuzz_few ran", result.stdout)

    def test_a_table_line_without_a_floor_stops_the_run_before_any_target(self):
        result, lines = self.run_smoke("fuzz_many fast\n", ["fuzz_many"])
        self.assertEqual(result.returncode, 1)
        self.assertIn("no floor for fuzz_many", result.stderr)
        self.assertEqual(lines, {})
        self.assertFalse(os.path.exists(os.path.join(self.root, "build-asan", "fuzz-work", "fuzz_many.log")))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
