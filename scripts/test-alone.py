#!/usr/bin/env python3
"""Runs the test functions of a build as no ordinary run does, to find a test that passes
only after another: every test function alone, each in a process of its own (its class run
with that function only, as ctest runs the class: the same command, folder, environment and
time limit), and every class with its functions in reverse order, one process a class.

Usage: scripts/test-alone.py [--build DIR] [--jobs N] [--alone] [--reverse] [-R REGEX]
  --build DIR  a built test build (default: build/ beside this script's folder)
  --jobs N     processes at once (default: 4)
  --alone      only every function alone
  --reverse    only the classes in reverse order
  -R REGEX     only the classes whose ctest name matches (as ctest -R)

It builds the programs that the classes need first (the ctest entries "build.<target>"),
writes each failing run's output into DIR/test-alone/ and ends with one line
"N passed, N failed"; exit 0 when nothing failed. Not part of scripts/test.sh: every
function alone takes about three and a half minutes with four jobs on eight processors,
several times that on two.
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import time


def ctest_entries(build):
    listing = subprocess.run(
        ["ctest", "--test-dir", build, "--show-only=json-v1"],
        check=True, capture_output=True, text=True).stdout
    return json.loads(listing)["tests"]


def properties(entry):
    return {item["name"]: item["value"] for item in entry.get("properties", [])}


class TestClass:
    def __init__(self, entry):
        self.name = entry["name"]
        self.command = entry["command"]
        props = properties(entry)
        self.timeout = float(props.get("TIMEOUT", 1500))
        self.folder = props.get("WORKING_DIRECTORY", os.getcwd())
        self.fixtures = props.get("FIXTURES_REQUIRED", [])
        self.environment = dict(os.environ)
        for pair in props.get("ENVIRONMENT", []):
            key, _, value = pair.partition("=")
            self.environment[key] = value
        self.functions = []

    def run(self, arguments, timeout=None):
        started = time.monotonic()
        try:
            done = subprocess.run(
                self.command + arguments, cwd=self.folder, env=self.environment,
                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                timeout=timeout or self.timeout)
            return done.returncode, done.stdout.decode(errors="replace"), \
                time.monotonic() - started
        except subprocess.TimeoutExpired as expired:
            output = (expired.output or b"").decode(errors="replace")
            return "timeout", output, time.monotonic() - started


def list_functions(test_class):
    code, output, _ = test_class.run(["-functions"], timeout=120)
    if code != 0:
        raise RuntimeError(f"{test_class.name} -functions failed ({code}):\n{output}")
    return [line[:-2] for line in output.splitlines() if re.fullmatch(r"\w+\(\)", line)]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(root, "build"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--alone", action="store_true")
    parser.add_argument("--reverse", action="store_true")
    parser.add_argument("-R", dest="only", default="")
    options = parser.parse_args()
    if not options.alone and not options.reverse:
        options.alone = options.reverse = True
    build = os.path.abspath(options.build)
    logs = os.path.join(build, "test-alone")
    os.makedirs(logs, exist_ok=True)
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

    entries = ctest_entries(build)
    classes = [TestClass(entry) for entry in entries
               if "-class" in entry.get("command", [])
               and re.search(options.only, entry["name"])]
    fixtures = sorted({fixture for test_class in classes for fixture in test_class.fixtures})
    if fixtures:
        built = subprocess.run(
            ["ctest", "--test-dir", build, "--output-on-failure", "-R",
             "^(" + "|".join(re.escape(fixture) for fixture in fixtures) + ")$"])
        if built.returncode != 0:
            print("The programs the tests need did not build", file=sys.stderr)
            return 2

    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for test_class, functions in zip(classes, pool.map(list_functions, classes)):
            test_class.functions = functions

    runs = []
    if options.alone:
        runs += [(test_class, [function], f"{test_class.name}::{function}")
                 for test_class in classes for function in test_class.functions]
    if options.reverse:
        runs += [(test_class, list(reversed(test_class.functions)), f"{test_class.name} reversed")
                 for test_class in classes if len(test_class.functions) > 1]
    # The longest classes first, so that the last minutes are not one class alone.
    runs.sort(key=lambda run: -run[0].timeout)

    started = time.monotonic()
    passed = failed = 0
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        futures = {pool.submit(test_class.run, arguments): name
                   for test_class, arguments, name in runs}
        for future in concurrent.futures.as_completed(futures):
            name = futures[future]
            code, output, seconds = future.result()
            if code == 0:
                passed += 1
                continue
            failed += 1
            log = os.path.join(logs, re.sub(r"[^\w.]+", "_", name) + ".log")
            with open(log, "w", encoding="utf-8") as file:
                file.write(output)
            print(f"FAILED ({code}, {seconds:.0f} s): {name}; see {log}", flush=True)
            for line in output.splitlines():
                if line.startswith(("FAIL!", "   Loc:", "QFATAL", "Totals:")):
                    print("    " + line)
    load = os.getloadavg()[0]
    alone = sum(1 for run in runs if not run[2].endswith(" reversed"))
    print(f"{alone} functions alone and {len(runs) - alone} classes reversed in "
          f"{time.monotonic() - started:.0f} s, load {load:.1f} at the end")
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
