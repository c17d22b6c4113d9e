#!/usr/bin/env python3
"""scripts/check-test-names.sh on a build folder of its own, with a stand-in ctest that lists the
names it is given and, as CTest's -N does, writes a LastTest.log of a run of nothing: a name with
a parameter's bytes, a space or GetParam() fails, and after a run so does a test that passed in
it without a cost line of more than 0 runs that CTest reads back as its own; disabled tests and
tests the run left out are not asked for, and the run's own log is put back."""
import os
import stat
import subprocess
import sys
import tempfile
import unittest

CTEST = """#!/bin/sh
# ctest --test-dir <build> -N
echo "Start testing: (listing only)" > "$2/Testing/Temporary/LastTest.log"
echo "Test project $2"
n=0
while IFS= read -r name; do
  n=$((n + 1))
  echo "  Test #$n: $name"
done < "$ZR_LISTED"
echo
echo "Total Tests: $n"
"""


def record(number, total, name, passed=True, output="Running main()\n[  PASSED  ] 1 test.\n"):
    """One test's record in CTest's LastTest.log."""
    lines = [f"{number}/{total} Testing: {name}", f"{number}/{total} Test: {name}",
             f'Command: "/build/tests/t" "--gtest_filter={name}"', "Directory: /build/tests",
             f'"{name}" start time: Dec 30 21:00 UTC', "Output:", "-" * 58, output + "<end of output>",
             "Test time =   0.01 sec", "-" * 58,
             "Test Passed." if passed else "Test Failed.", f'"{name}" end time: Dec 30 21:00 UTC',
             f'"{name}" time elapsed: 00:00:00', "-" * 58, ""]
    return "\n".join(lines)


class CheckTestNames(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(subprocess.run, ["rm", "-rf", self.root])
        self.build = os.path.join(self.root, "build")
        self.temporary = os.path.join(self.build, "Testing", "Temporary")
        os.makedirs(self.temporary)
        tools = os.path.join(self.root, "tools")
        os.makedirs(tools)
        ctest = os.path.join(tools, "ctest")
        with open(ctest, "w") as f:
            f.write(CTEST)
        os.chmod(ctest, os.stat(ctest).st_mode | stat.S_IXUSR)
        self.listed = os.path.join(self.root, "listed")
        self.env = dict(os.environ, PATH=tools + os.pathsep + os.environ["PATH"], ZR_LISTED=self.listed)
        self.script = os.path.join(os.environ["ZR_SOURCE_DIR"], "scripts", "check-test-names.sh")

    def write(self, name, text):
        with open(os.path.join(self.temporary, name), "w") as f:
            f.write(text)

    def check(self, names):
        with open(self.listed, "w") as f:
            f.write("".join(n + "\n" for n in names))
        return subprocess.run(["bash", self.script, self.build], env=self.env, capture_output=True, text=True,
                              timeout=60)

    def test_names_that_would_not_keep_their_cost_or_change_between_runs_fail(self):
        good = ["TBdfFileTest.ReadsTwoGenerations", "Samples/SampleDepthTexts.ReadAsWritten/spt_4_90_5_15",
                "Rfc6229/KeyStreamTest.MatchesTheTable/0", "Lists/TAgencyListTest/0.Loads"]
        cases = [
            ("parameter_printed_after_its_name",
             "Samples/SampleDepthTexts.ReadAsWritten/spt_4_90_5_15  # GetParam() = spt_4_90_5_15"),
            ("value_with_spaces", "Rfc6229/KeyStreamTest.MatchesTheTable/key 0102030405 at 0"),
            ("type_name_with_a_space", "Lists/TAgencyListTest/0.Loads  # TypeParam = (anonymous namespace)::A"),
            ("parameter_bytes", "Cases/TCaseTest.Runs/0  # GetParam() = 16-byte object <01-00 00-00>"),
        ]
        result = self.check(good)
        self.assertEqual(result.returncode, 0, result.stderr)
        for case, bad in cases:
            with self.subTest(case):
                result = self.check(good + [bad])
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(bad, result.stderr)
                for name in good:
                    self.assertNotIn(name + "\n", result.stderr)

    def test_after_a_run_every_test_that_passed_in_it_has_a_cost_of_its_own(self):
        listed = ["A.Slow", "A.Fast", "A.Disabled", "A.LeftOut", "A.Failed"]
        log = "Start testing: Dec 30 21:00 UTC\n" + "-" * 58 + "\n"
        # A test's output may hold lines that look like a record's own.
        log += record(1, 4, "A.Slow", output="1/4 Test: A.Phantom\nTest Passed.\n")
        log += record(2, 4, "A.Fast") + record(3, 4, "A.Disabled") + record(4, 4, "A.Failed", passed=False)
        log += "\nEnd testing: Dec 30 21:01 UTC\n"
        self.write("LastTestsDisabled.log", "3:A.Disabled\n")
        good_costs = "A.Slow 3 12.5\nA.Fast 1 0.01\nA.Disabled 0 0\n---\nA.Failed\n"
        cases = [
            ("all_kept", good_costs, None),
            ("no_run_counted", "A.Slow 3 12.5\nA.Fast 0 0\nA.Disabled 0 0\n---\nA.Failed\n", "A.Fast"),
            ("no_line", "A.Slow 3 12.5\nA.Disabled 0 0\n---\nA.Failed\n", "A.Fast"),
            # CTest stops reading its cost data at a line of fewer than three parts.
            ("line_ctest_stops_at", "A.Slow 3 12.5\nbroken\nA.Fast 1 0.01\n---\n", "A.Fast"),
            ("only_after_the_failed_list", "A.Slow 3 12.5\n---\nA.Fast 1 0.01\n", "A.Fast"),
        ]
        for case, costs, missing in cases:
            with self.subTest(case):
                self.write("LastTest.log", log)
                self.write("CTestCostData.txt", costs)
                result = self.check(listed)
                if missing is None:
                    self.assertEqual(result.returncode, 0, result.stderr)
                else:
                    self.assertEqual(result.returncode, 1, result.stdout)
                    self.assertIn("\n" + missing + "\n", result.stderr)
                    for name in ("A.Disabled", "A.LeftOut", "A.Failed", "A.Phantom"):
                        self.assertNotIn(name, result.stderr)
                with open(os.path.join(self.temporary, "LastTest.log")) as f:
                    self.assertEqual(f.read(), log)

    def test_a_name_cut_at_its_space_in_the_cost_data_has_no_cost(self):
        name = "Samples/SampleDepthTexts.ReadAsWritten/spt_4_90_5_15  # GetParam() = spt_4_90_5_15"
        self.write("LastTest.log", record(1, 1, name))
        # CTest writes the whole name, and reads back its first word.
        cut = "Samples/SampleDepthTexts.ReadAsWritten/spt_4_90_5_15"
        self.write("CTestCostData.txt", f"{name} 4 2.5\n{cut} 1 0\n---\n")
        result = self.check([name])
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("have no cost", result.stderr)
        self.assertIn("\n" + name + "\n", result.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
