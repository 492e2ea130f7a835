#!/usr/bin/env python3
"""tools/run.sh as a fresh clone runs it, with the build's programs stood in
for: install-deps.sh and cmake record how they are called, and the build
makes the shipped house and a Lumiva and an ovthost that record their
arguments. The configure line must be tools/test.sh's, so that the two
scripts share build/.

    python3 tests/scripts/run_script_test.py CHECKOUT
"""
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKOUT = Path(sys.argv.pop(1) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])

RECORDER = """#!/usr/bin/env bash
printf '%s' "$(basename "$0")" >> "$LOG"
for word in "$@"; do printf ' %s' "$word" >> "$LOG"; done
printf '\\n' >> "$LOG"
"""

# cmake --build makes the program folder's shipped house and the programs.
CMAKE = RECORDER + """if [ "$1" = --build ]; then
  mkdir -p build/bin/USER
  echo house > build/bin/USER/SAMPLE.HDF
  for program in Lumiva ovthost; do
    printf '%s' "$RECORDER_TEXT" > build/bin/$program
    chmod +x build/bin/$program
  done
fi
"""


def configure_line(script):
    """The words of the script's line that configures build/."""
    for line in script.read_text().splitlines():
        words = shlex.split(line)
        if words[:3] == ["cmake", "-S", "."]:
            return words
    raise AssertionError(f"{script} configures no build folder")


class FreshClone(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        self.clone = self.folder / "clone"
        (self.clone / "tools").mkdir(parents=True)
        shutil.copy(CHECKOUT / "tools/run.sh", self.clone / "tools/run.sh")
        stubs = self.folder / "stubs"
        stubs.mkdir()
        (stubs / "cmake").write_text(CMAKE)
        (stubs / "cmake").chmod(0o755)
        (self.clone / "tools/install-deps.sh").write_text(RECORDER)
        self.log = self.folder / "log"

    def run_script(self, arguments, started_in, display=":99"):
        environment = dict(os.environ, LOG=str(self.log), RECORDER_TEXT=RECORDER,
                           PATH=f"{self.folder / 'stubs'}:{os.environ['PATH']}")
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            environment.pop(name, None)
        if display:
            environment["DISPLAY"] = display
        result = subprocess.run(["bash", str(self.clone / "tools/run.sh"), *arguments], cwd=started_in,
                                env=environment, capture_output=True, text=True, timeout=60)
        return result, self.log.read_text().splitlines()

    def test_the_house_named_opens_in_lumiva_on_the_first_run(self):
        result, log = self.run_script(["build/bin/USER/SAMPLE.HDF"], self.clone)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(log[-1], f"Lumiva {self.clone.resolve() / 'build/bin/USER/SAMPLE.HDF'}", log)

    def test_a_house_named_from_another_folder_is_taken_from_there(self):
        elsewhere = self.folder / "elsewhere"
        elsewhere.mkdir()
        result, log = self.run_script(["../clone/build/bin/USER/SAMPLE.HDF"], elsewhere)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(log[-1], f"Lumiva {self.clone.resolve() / 'build/bin/USER/SAMPLE.HDF'}", log)

    def test_other_arguments_are_host_commands(self):
        cases = [(["calc"], ":99", "ovthost calc"),
                 (["NOSUCH.HDF"], ":99", "ovthost NOSUCH.HDF"),
                 ([], None, "ovthost"),
                 ([], ":99", "Lumiva")]
        for arguments, display, called in cases:
            with self.subTest(arguments=arguments, display=display):
                self.log.unlink(missing_ok=True)
                result, log = self.run_script(arguments, self.clone, display)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(log[-1], called, log)

    def test_the_build_is_configured_as_the_test_script_configures_it(self):
        _, log = self.run_script([], self.clone)
        test_script = CHECKOUT / "tools/test.sh"
        configured = [line.split() for line in log if line.startswith("cmake -S")]
        self.assertEqual(configured, [configure_line(test_script)], log)
        installs = [line for line in log if line.startswith("install-deps.sh")]
        wanted = [line.split()[2:] for line in test_script.read_text().splitlines()
                  if line.startswith("bash tools/install-deps.sh")]
        self.assertEqual([line.split()[1:] for line in installs], wanted, log)


if __name__ == "__main__":
    unittest.main()
