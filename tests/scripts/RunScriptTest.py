#!/usr/bin/env python3
"""./run on a copy of the script in a temporary tree whose set-up, cmake and programs are
stand-ins that leave a mark: a wrong name must be refused before anything is installed or
built, and the list of programs is the suite's eleven whether built or not."""
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

PROGRAMS = ["stratview", "stratedit", "siteboard", "coreshelf", "sharedesk", "stratsum", "quicklog",
            "wellgauge", "hatchsmith", "photowarp", "toolhop"]

SETUP = """zr_install_packages() { echo install >> "$ZR_ROOT/marks"; }
zr_configure() { echo configure >> "$ZR_ROOT/marks"; }
zr_jobs() { echo 1; }
"""


def executable(path, text):
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


class RunScript(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        source = os.environ["ZR_SOURCE_DIR"]
        shutil.copy(os.path.join(source, "run"), self.root)
        os.makedirs(os.path.join(self.root, "scripts"))
        with open(os.path.join(self.root, "scripts", "setup.sh"), "w") as f:
            f.write(SETUP)
        tools = os.path.join(self.root, "tools")
        os.makedirs(tools)
        executable(os.path.join(tools, "cmake"), '#!/bin/sh\necho build >> "$ZR_MARKS"\n')
        self.env = dict(os.environ, PATH=tools + os.pathsep + os.environ["PATH"],
                        ZR_MARKS=os.path.join(self.root, "marks"))

    def run_script(self, *args):
        return subprocess.run([os.path.join(self.root, "run"), *args], env=self.env, capture_output=True,
                              text=True, timeout=60)

    def marks(self):
        path = os.path.join(self.root, "marks")
        return open(path).read().split() if os.path.exists(path) else []

    def listed(self, stderr):
        return [line.split()[0] for line in stderr.splitlines() if line.startswith("  ")]

    def build_bin(self, *names):
        folder = os.path.join(self.root, "build", "bin")
        os.makedirs(folder, exist_ok=True)
        for name in names:
            executable(os.path.join(folder, name), '#!/bin/sh\necho "started $0 $*"\n')

    def test_a_wrong_name_is_refused_before_anything_is_installed_or_built(self):
        for built in (False, True):
            with self.subTest(built=built):
                if built:
                    self.build_bin("fakepreviewviewer", "toolhop")
                result = self.run_script("fakepreviewviewer")
                self.assertEqual(result.returncode, 2)
                self.assertIn("no program named 'fakepreviewviewer'", result.stderr)
                self.assertEqual(self.listed(result.stderr), PROGRAMS)
                self.assertEqual(self.marks(), [])

    def test_no_name_lists_the_eleven_programs_built_or_not(self):
        result = self.run_script()
        self.assertEqual(result.returncode, 2)
        self.assertIn("usage: ./run <program>", result.stderr)
        self.assertEqual(self.listed(result.stderr), PROGRAMS)
        self.assertIn("  siteboard (not built yet)", result.stderr)
        self.build_bin("siteboard", "fakepreviewviewer", "libcommon_lib.so")
        result = self.run_script()
        self.assertEqual(self.listed(result.stderr), PROGRAMS)
        self.assertIn("  siteboard\n", result.stderr)
        self.assertIn("  toolhop (not built yet)", result.stderr)
        self.assertNotIn("fakepreviewviewer", result.stderr)
        self.assertEqual(self.marks(), [])

    def test_a_program_of_the_suite_is_installed_built_and_started_with_its_arguments(self):
        self.build_bin("wellgauge")
        result = self.run_script("wellgauge", "B-1.gwd")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.marks(), ["install", "configure", "build"])
        self.assertIn("bin/wellgauge B-1.gwd", result.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
