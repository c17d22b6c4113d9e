#!/usr/bin/env python3
"""./run and ./test on copies of the scripts and of the real scripts/setup.sh in a temporary
tree, with stand-ins for cmake (it notes each call and keeps a cache of the -D options it is
given), ctest and the package query: both scripts configure build/ with the same options in
either order, a folder configured otherwise is configured again, one already configured so is
left alone, and the sanitizer build of scripts/extra-tests.sh takes the same options with its
own on top; a source the own-includes check names fails ./test, whose tests still run. Nothing
is built."""
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

# cmake: "-S <src> -B <dir> -G Ninja -D..." writes <dir>/build.ninja and keeps each -D in
# <dir>/CMakeCache.txt as cmake does (NAME:TYPE=VALUE, earlier values of other names kept);
# A compiler named without a folder is kept as the path found for it, as cmake keeps it.
# "--build ..." builds nothing. Every call is noted as a line of its arguments.
CMAKE = r'''#!/usr/bin/env python3
import os, shutil, sys
args = sys.argv[1:]
with open(os.environ["ZR_MARKS"], "a") as f:
    f.write("cmake\t" + "\t".join(args) + "\n")
if args[0] != "--build":
    folder = args[args.index("-B") + 1]
    os.makedirs(folder, exist_ok=True)
    cache = os.path.join(folder, "CMakeCache.txt")
    held = {}
    if os.path.exists(cache):
        for line in open(cache):
            name, _, value = line.rstrip("\n").partition("=")
            held[name.split(":")[0]] = (name.split(":")[1], value)
    for a in args:
        if a.startswith("-D"):
            name, _, value = a[2:].partition("=")
            name = name.split(":")[0]
            if name.endswith("_COMPILER") and "/" not in value:
                value = shutil.which(value)
            held[name] = ("STRING", value)
    with open(cache, "w") as f:
        for name, (kind, value) in held.items():
            f.write(f"{name}:{kind}={value}\n")
    open(os.path.join(folder, "build.ninja"), "w").close()
'''

TOOLS = {
    "cmake": CMAKE,
    "ctest": '#!/bin/sh\nprintf "ctest\\t%s\\n" "$*" >> "$ZR_MARKS"\n',
    # Every package counts as installed: nothing is asked of apt.
    "dpkg-query": "#!/bin/sh\necho 'install ok installed'\n",
    # The sanitizer build's compilers, found on the path.
    "clang": "#!/bin/sh\n",
    "clang++": "#!/bin/sh\n",
}
# The checks ./test runs after the tests, and a program for ./run to start.
STAND_INS = {
    "scripts/check-test-names.sh": "#!/bin/sh\n",
    "scripts/check-own-includes.py": "#!/bin/sh\n",
    "build/bin/quicklog": "#!/bin/sh\necho started\n",
}


def executable(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


class ConfigureAlike(unittest.TestCase):
    def tree(self):
        """A copy of the scripts with the stand-ins; a new one for each call."""
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        source = os.environ["ZR_SOURCE_DIR"]
        for name in ("run", "test", "scripts/setup.sh", "scripts/extra-tests.sh"):
            os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
            shutil.copy(os.path.join(source, name), os.path.join(root, name))
        for name, text in STAND_INS.items():
            executable(os.path.join(root, name), text)
        for name, text in TOOLS.items():
            executable(os.path.join(root, "tools", name), text)
        return root

    def run_script(self, root, *args, expected=0):
        env = dict(os.environ, PATH=os.path.join(root, "tools") + os.pathsep + os.environ["PATH"],
                   ZR_MARKS=os.path.join(root, "marks"), HOME=root)
        result = subprocess.run([os.path.join(root, args[0]), *args[1:]], cwd=root, env=env, capture_output=True,
                                text=True, timeout=60)
        self.assertEqual(result.returncode, expected, result.stdout + result.stderr)

    def calls(self, root, tool="cmake"):
        with open(os.path.join(root, "marks")) as f:
            return [line.rstrip("\n").split("\t")[1:] for line in f if line.startswith(tool + "\t")]

    def configured(self, root, folder="build"):
        """The options of each configure call for a folder, in order."""
        return [[a for a in call if a.startswith("-D")] for call in self.calls(root)
                if "-B" in call and call[call.index("-B") + 1] == folder]

    def builds(self, root):
        return [call for call in self.calls(root) if call[0] == "--build"]

    def test_run_and_test_configure_a_new_folder_alike(self):
        run_first, test_first = self.tree(), self.tree()
        self.run_script(run_first, "run", "quicklog")
        self.run_script(test_first, "test")
        [by_run] = self.configured(run_first)
        [by_test] = self.configured(test_first)
        self.assertEqual(by_run, by_test)
        # ./run builds the programs alone, ./test everything in both folders.
        self.assertEqual([call[-2:] for call in self.builds(run_first)], [["--target", "zr_programs"]])
        self.assertEqual([(call[1], "--target" in call) for call in self.builds(test_first)],
                         [("build", False), ("build-asan", False)])

    def test_a_folder_configured_by_the_other_script_is_not_configured_again(self):
        for first, second in (("run", "test"), ("test", "run")):
            with self.subTest(first=first):
                root = self.tree()
                self.run_script(root, first, *(["quicklog"] if first == "run" else []))
                self.run_script(root, second, *(["quicklog"] if second == "run" else []))
                self.assertEqual(len(self.configured(root)), 1)

    def test_a_folder_configured_otherwise_is_configured_with_the_scripts_options(self):
        reference = self.tree()
        self.run_script(reference, "test")
        [options] = self.configured(reference)
        for script in ("run", "test"):
            with self.subTest(script=script):
                root = self.tree()
                # A folder as a plain configure leaves it, options off, build type alone.
                with open(os.path.join(root, "build", "CMakeCache.txt"), "w") as f:
                    f.write("CMAKE_BUILD_TYPE:STRING=RelWithDebInfo\n")
                    for option in options:
                        name = option[2:].partition("=")[0].split(":")[0]
                        if name != "CMAKE_BUILD_TYPE":
                            f.write(f"{name}:BOOL=OFF\n")
                open(os.path.join(root, "build", "build.ninja"), "w").close()
                self.run_script(root, script, *(["quicklog"] if script == "run" else []))
                self.assertEqual(self.configured(root), [options])

    def test_a_source_off_its_own_includes_fails_test_after_the_tests_ran(self):
        root = self.tree()
        executable(os.path.join(root, "scripts/check-own-includes.py"), "#!/bin/sh\nexit 1\n")
        self.run_script(root, "test", expected=1)
        self.assertEqual(len(self.calls(root, "ctest")), 1)

    def test_the_sanitizer_build_takes_the_same_options_with_its_own_on_top(self):
        root = self.tree()
        self.run_script(root, "test")
        [options] = self.configured(root)
        [sanitizer] = self.configured(root, "build-asan")
        self.assertLessEqual(set(options), set(sanitizer))
        self.assertIn("-DZR_FUZZ=ON", sanitizer)
        # Its cache holds the compilers' paths, not their names: a second run leaves it as it is.
        self.run_script(root, "test")
        self.assertEqual(len(self.configured(root, "build-asan")), 1)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
