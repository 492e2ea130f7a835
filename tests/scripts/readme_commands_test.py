#!/usr/bin/env python3
"""README.md's commands run as the README prints them.

The commands are the README's indented command blocks and the code spans of
its text that start in the checkout (`build/bin/...` or `cd build/bin && ...`),
in the README's order. They run from a stand-in checkout in a temporary
folder: a fresh copy of the program folder as build/bin and a copy of
data/examples. The plain host's commands run first, then Lumiva's, headless
(offscreen), each ended with SIGTERM once it has started. Checked: each
command ends with status 0 (or as the README says it fails), each file it
names exists afterwards, and the figures the README states.

    python3 tests/scripts/readme_commands_test.py CHECKOUT PROGRAM-FOLDER
"""
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

CHECKOUT = Path(sys.argv.pop(1) if len(sys.argv) > 2 else Path(__file__).resolve().parents[2])
PROGRAM_FOLDER = Path(sys.argv.pop(1) if len(sys.argv) > 1 else CHECKOUT / "build/bin")

# The build scripts install, configure and build: tests/scripts/run_script_test.py
# runs run.sh on a stand-in build, and test.sh is what runs this test.
BUILD_SCRIPTS = ("bash tools/run.sh", "bash tools/test.sh")
# The virtual X server's recipe around Lumiva: here Lumiva runs headless.
X_SERVER_RECIPE = ("Xvfb ", "DISPLAY=:99 openbox", "DISPLAY=:99 import ", "kill ")
# Commands the README says fail, with the exit status and what the README
# says they print: the message it quotes and the status of the core it gives.
WALL_CODE_MISSING = "Foundation 1 (Basement): the basement wall code is missing."
STATED_FAILURES = {
    "build/bin/ovthost open house.hdf code-mode code-check house-mode":
        (1, ["Main wall 2: RSI 1.76 is below the required 2.31"]),
    "build/bin/ovthost open h.hdf code-mode energy-code ec.txt house-mode":
        (1, ["Main wall 2: RSI 1.76 is below the required 2.31", "did not complete, status 4 "]),
    "build/bin/ovthost quick wall.txt build code-mode code-check house-mode":
        (1, [WALL_CODE_MISSING, "energy-code check: status 220"]),
    "build/bin/ovthost quick wall.txt build code-mode energy-code house-mode":
        (1, [WALL_CODE_MISSING, "did not complete, status 1 "]),
    "build/bin/ovthost quick wall.txt build code-mode energy-code ec.txt house-mode":
        (1, [WALL_CODE_MISSING, "did not complete, status 4 "]),
    # Run here on the house new build saved, which only Lumiva's Energy
    # Upgrade gives an upgrade case.
    "build/bin/ovthost --type 2001 open house.hdf savings":
        (1, ["the house has no upgrade case: there are no savings to calculate"]),
}
# Files a command writes beyond those it names, as the README says.
STATED_FILES = {
    " results h.hdf": ["h.Txt", "SCHEMA.INI", "build/bin/TolvarTabulo.OVT"],
    " export h.hdf": ["h.TSV"],
}
FILE_NAME = re.compile(r"^[\w./-]*\w\.[A-Za-z]{2,4}$")


# What runs leave in the program folder, and the test and benchmark programs
# built beside it: a fresh program folder has none of them.
RUN_STATE = {"Lumiva.INI", "CONFIG.OVT", "TolvarTabulo.OVT", "Browse.Rpt", "Browse.Txt", "FAVOURIT.DAT"}


def not_shipped(folder, names):
    return [n for n in names if n in RUN_STATE or n.endswith(("_tests", "_bench", "_probe"))]


class Command:
    def __init__(self, text):
        self.text = text        # as printed, continuation lines joined
        self.output_lines = []  # an output block the README shows after it


def readme_items(readme):
    """The commands of the README in its order, and its blocks that are no commands."""
    items, others = [], []
    paragraphs = re.split(r"\n\s*\n", readme)
    for number, paragraph in enumerate(paragraphs):
        lines = paragraph.strip("\n").split("\n")
        if all(line.startswith("    ") for line in lines):
            block = [line[4:] for line in lines]
            previous = paragraphs[number - 1] if number else ""
            if block[0].startswith("platform <"):
                others.append("the floors of the core")
            elif previous.rstrip().endswith("output ending with"):
                items[-1].output_lines = block
            else:
                joined = "\n".join(block).replace("\\\n", " ")
                for line in joined.split("\n"):
                    line = line.split("  #")[0].strip() if not line.startswith("#") else ""
                    if line:
                        items.append(Command(" ".join(line.split())))
            continue
        for span in re.finditer(r"`([^`]+)`", paragraph):
            text = " ".join(span.group(1).split())
            if text.startswith(("build/bin/ovthost ", "build/bin/Lumiva ", "cd build/bin && ")):
                items.append(Command(text))
    return items, others


def commands_of_kind(items):
    """The plain commands and Lumiva's, without the build scripts and the X server's recipe."""
    plain, lumiva = [], []
    for c in items:
        if c.text.startswith(BUILD_SCRIPTS) or c.text.startswith(X_SERVER_RECIPE):
            continue
        (lumiva if "build/bin/Lumiva" in c.text else plain).append(c)
    return plain, lumiva


def exists_in_any_case(path):
    """The file on disk that path names, compared without regard to case."""
    if path.exists():
        return path
    folder = path.parent
    if not folder.is_dir():
        return None
    for entry in folder.iterdir():
        if entry.name.lower() == path.name.lower():
            return entry
    return None


def files_named(command, root):
    """The files a command names, each against the folder it runs in."""
    folder, named = root, []
    for part in command.split("&&"):
        words = shlex.split(part)
        if words[:1] == ["cd"]:
            folder = (folder / words[1]).resolve()
            continue
        named += [folder / w for w in words[1:] if FILE_NAME.match(w) and not w.startswith("-")]
    return named


def total_line(output):
    """Energy and cost of the Total line that calc prints."""
    found = re.findall(r"^Total\s+([\d.]+) (\S+)\s+([\d.]+)$", output, re.M)
    return found[-1] if found else None


def catches_term(pid):
    try:
        for line in Path(f"/proc/{pid}/status").read_text().splitlines():
            if line.startswith("SigCgt:"):
                return (int(line.split()[1], 16) >> (signal.SIGTERM - 1)) & 1
    except OSError:
        pass
    return False


class ReadmeCommands(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.readme = (CHECKOUT / "README.md").read_text()
        cls.items, cls.others = readme_items(cls.readme)
        cls.folder = Path(tempfile.mkdtemp())
        cls.root = cls.folder / "checkout"
        shutil.copytree(PROGRAM_FOLDER, cls.root / "build/bin", symlinks=True, ignore=not_shipped)
        shutil.copytree(CHECKOUT / "data/examples", cls.root / "data/examples")
        cls.environment = {k: v for k, v in os.environ.items()
                           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def write_described_inputs(self):
        """The input files the README's text describes beside its commands."""
        text = " ".join(self.readme.split())
        for name, first, second in re.findall(r"with a (\w+\.txt) of the two lines `([^`]+)` and `([^`]+)`", text):
            (self.root / name).write_text(f"{first}\n{second}\n")
        for name, line in re.findall(r"with (\w+\.txt) holding the line `([^`]+)`", text):
            (self.root / name).write_text(f"{line}\n")
        for name, first, second in re.findall(r"with (\w+\.txt) holding the lines `([^`]+)`[^`]*? and `([^`]+)`",
                                              text):
            (self.root / name).write_text(f"{first}\n{second}\n")

    def run_plain(self, command):
        result = subprocess.run(["bash", "-c", command.text], cwd=self.root, env=self.environment,
                                capture_output=True, text=True, timeout=600)
        return result.returncode, result.stdout, result.stdout + result.stderr

    def check_figures(self, command, printed, output, outputs):
        readme = " ".join(self.readme.split())
        text = command.text
        if text.endswith("open USER/SAMPLE.HDF calc"):
            energy, cost = re.search(r"open USER/SAMPLE.HDF calc` prints, ([\d.]+) GJ and \$([\d,.]+) a year",
                                     readme).groups()
            self.assertEqual(total_line(output), (energy, "GJ", cost.replace(",", "")), output)
        if text == "build/bin/ovthost new build rates ON-EL23 ON-NG23 0 0 0 calc":
            blocks = re.search(r"priced at its first block, here (\S+), (\S+) and (\S+);", readme).groups()
            for fuel, block in zip(("Oil", "Propane", "Wood"), blocks):
                self.assertRegex(output, re.compile(rf"^{fuel}\s+{re.escape(block)} ", re.M))
        if text == "build/bin/ovthost new build save house.hdf":
            area = re.search(r"has ([\d.]+) m2 a storey", readme).group(1)
            self.assertRegex(output, rf"first storey floor area\s+{re.escape(area)} m2")
        for line in command.output_lines:
            if line.startswith("Report /your/folder/"):
                line = f"Report {self.root / line.split('/')[-1]}"
            self.assertIn(" ".join(line.split()), " ".join(output.split()), f"{text}\n{output}")
        if " export-batch " in text:
            path = Path(printed.strip().splitlines()[-1])
            self.assertIn(path.name, os.listdir(path.parent), f"{printed}: not the spelling on disk")
        if " comparison " in text:
            self.check_comparison(text, output)
        if "./tabulo " in text:
            results = [o for c, o in outputs if " results h.hdf" in c.text]
            self.assertTrue(results, "the results command comes first")
            cost = total_line(results[-1])[2]
            whole, cents = cost.split(".")
            with_commas = f"{int(whole):,}.{cents}"
            self.assertTrue(cost in output or with_commas in output,
                            f"the report lacks the cost {cost} calc printed:\n{output}")

    def check_comparison(self, text, output):
        """Each house of the listing with the cost its own calc prints."""
        words = shlex.split(text)
        houses = [words[k + 1] for k, w in enumerate(words) if w == "compare"]
        listing = (self.root / words[words.index("comparison") + 1]).read_text(errors="replace")
        costs = listing[listing.find("ANNUAL FUEL COSTS"):]
        totals = re.search(r"^Total .+$", costs, re.M)
        self.assertIsNotNone(totals, listing)
        # A column of 10 characters a house, from the 31st on.
        line = totals.group(0)
        listed = [line[k:k + 10].strip() for k in range(30, len(line), 10)]
        for column, house in enumerate(houses):
            cost = self.calculated_cost(house)
            # A house without rates: calc prints "no rate", and so does the listing.
            self.assertEqual(listed[column], cost or "no rate", f"{house} in the listing:\n{costs}")

    def calculated_cost(self, house):
        """The total cost calc prints for the house, as the plain host or as
        Lumiva (the README prices the sample house with --type 2001)."""
        for application in ([], ["--type", "2001"]):
            calc = subprocess.run([str(self.root / "build/bin/ovthost"), *application, "open", house, "calc"],
                                  cwd=self.root, env=self.environment, capture_output=True, text=True, timeout=120)
            line = total_line(calc.stdout)
            if line:
                return line[2]
        return None

    def test_every_command_runs_as_printed(self):
        plain, lumiva = commands_of_kind(self.items)
        self.assertTrue(plain and lumiva, "the README names no commands")
        self.assertEqual(self.others, ["the floors of the core"], "a README block that is no command")
        self.write_described_inputs()
        outputs = []
        for command in plain:
            with self.subTest(command=command.text):
                status, printed, output = self.run_plain(command)
                outputs.append((command, output))
                failure = STATED_FAILURES.get(command.text)
                if failure:
                    self.assertEqual(status, failure[0], output)
                    for said in failure[1]:
                        self.assertIn(said, " ".join(output.split()))
                    continue
                self.assertEqual(status, 0, output)
                for path in files_named(command.text, self.root):
                    self.assertIsNotNone(exists_in_any_case(path), f"{path} is missing\n{output}")
                for key, files in STATED_FILES.items():
                    if key in command.text:
                        for name in files:
                            self.assertIsNotNone(exists_in_any_case(self.root / name), f"{name}\n{output}")
                self.check_figures(command, printed, output, outputs)
        for command in lumiva:
            with self.subTest(command=command.text):
                self.run_lumiva(command)

    def run_lumiva(self, command):
        """Lumiva headless, ended as a session ends once it has started; the
        file it names is then in its settings (a house among the recent
        files, a weather file's folder as the weather folder)."""
        words = shlex.split(command.text.rstrip("&").strip())
        while "=" in words[0]:
            words.pop(0)
        environment = dict(self.environment, QT_QPA_PLATFORM="offscreen")
        settings = self.root / "build/bin/Lumiva.INI"
        settings.unlink(missing_ok=True)
        lumiva = subprocess.Popen(words, cwd=self.root, env=environment, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, text=True)
        for _ in range(400):
            if catches_term(lumiva.pid) or lumiva.poll() is not None:
                break
            time.sleep(0.025)
        time.sleep(0.3)
        if lumiva.poll() is None:
            lumiva.send_signal(signal.SIGTERM)
        try:
            output, _ = lumiva.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            lumiva.kill()
            output, _ = lumiva.communicate()
            self.fail(f"{command.text}: Lumiva did not end\n{output}")
        self.assertEqual(lumiva.returncode, 0, output)
        named = (self.root / words[1]).resolve()
        kept = settings.read_bytes().decode(errors="replace") if settings.exists() else ""
        if named.suffix.upper() == ".WTH":
            self.assertIn(f"ORV_DIR_WTH={named.parent}\r\n", kept)
        else:
            self.assertIn(f"File1={named}\r\n", kept)


if __name__ == "__main__":
    unittest.main()
