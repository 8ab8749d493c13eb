#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The command line against its floors, in CPU time and page faults.

Runs, interleaved, `vellumor --shade 20 --output x.ppm` and `x.png`,
`vellumor --version`, their floors (bench/floor.cpp: the picture with
nothing around it; bench/hello.cpp: a C++ program that prints a line) and
netpbm's `pgmnoise 256 256` beside them, each as a whole process, and prints
for each the median of its CPU time (user and system, from the kernel's
accounting of the process) and of its minor page faults, and the ratios to
its floor and to pgmnoise; then the page faults each further picture costs
in one run: 100 PNGs written, 100 files verified, against one. A benchmark,
never a test: it asserts nothing.

Usage: bench/floor.py [build folder] [runs, at least 21]
"""

import os
import shutil
import statistics
import sys
import tempfile


def measure(argv):
    """CPU seconds and minor page faults of one run of argv, its output dropped."""
    actions = [(os.POSIX_SPAWN_OPEN, 1, "/dev/null", os.O_WRONLY, 0)]
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
    _, status, usage = os.wait4(pid, 0)
    if status != 0:
        raise SystemExit(f"{' '.join(argv)} failed: status {status}")
    return usage.ru_utime + usage.ru_stime, usage.ru_minflt


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    runs = max(21, int(sys.argv[2]) if len(sys.argv) > 2 else 41)
    pgmnoise = shutil.which("pgmnoise")
    if not pgmnoise:
        raise SystemExit("bench/floor.py needs netpbm's pgmnoise")
    vellumor = os.path.join(build, "bin", "vellumor")
    floor = os.path.join(build, "bench", "floor")
    hello = os.path.join(build, "bench", "hello")
    with tempfile.TemporaryDirectory() as work:
        def out(name):
            return os.path.join(work, name)
        # Each row: its name, its command, and the floor it is held against.
        commands = {
            "--shade 20 --output x.ppm": [vellumor, "--shade", "20", "--output", out("x.ppm")],
            "floor, PPM": [floor, "--shade", "20", "--output", out("f.ppm")],
            "--shade 20 --output x.png": [vellumor, "--shade", "20", "--output", out("x.png")],
            "floor, PNG": [floor, "--shade", "20", "--output", out("f.png")],
            "--version": [vellumor, "--version"],
            "hello": [hello],
            "pgmnoise 256 256": [pgmnoise, "256", "256"],
        }
        floors = {"--shade 20 --output x.ppm": "floor, PPM",
                  "--shade 20 --output x.png": "floor, PNG",
                  "--version": "hello"}
        # One run writing 100 PNGs, and one verifying them, against one of each.
        many = [vellumor]
        for i in range(100):
            many += ["--shade", "20", "--output", out(f"{i}.png")]
        commands["100 PNG outputs"] = many
        commands["--verify of 100 PNGs"] = [vellumor, "--verify"] + [out(f"{i}.png") for i in range(100)]
        commands["--verify of 1 PNG"] = [vellumor, "--verify", out("x.png")]
        cpu = {name: [] for name in commands}
        faults = {name: [] for name in commands}
        for name, argv in commands.items():  # once each, unmeasured, to warm the caches
            measure(argv)
        for _ in range(runs):
            for name, argv in commands.items():
                seconds, minor = measure(argv)
                cpu[name].append(seconds)
                faults[name].append(minor)
    median_cpu = {name: statistics.median(values) for name, values in cpu.items()}
    median_faults = {name: statistics.median(values) for name, values in faults.items()}
    noise = median_cpu["pgmnoise 256 256"]
    print(f"medians of {runs} interleaved runs, load {os.getloadavg()[0]:.1f}")
    print(f"{'command':28} {'CPU µs':>8} {'÷ floor':>8} {'÷ pgmnoise':>10} {'faults':>7} {'÷ floor':>8}")
    for name in commands:
        floor_name = floors.get(name)
        ratio = f"{median_cpu[name] / median_cpu[floor_name]:.2f}" if floor_name else ""
        fault_ratio = f"{median_faults[name] / median_faults[floor_name]:.2f}" if floor_name else ""
        print(f"{name:28} {median_cpu[name] * 1e6:8.0f} {ratio:>8} {median_cpu[name] / noise:10.2f} "
              f"{median_faults[name]:7.0f} {fault_ratio:>8}")
    for many, one in (("100 PNG outputs", "--shade 20 --output x.png"),
                      ("--verify of 100 PNGs", "--verify of 1 PNG")):
        extra = (median_faults[many] - median_faults[one]) / 99
        print(f"page faults for each picture after the first, {many}: {extra:.1f}")


if __name__ == "__main__":
    main()
