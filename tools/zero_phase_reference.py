#!/usr/bin/python3
"""Writes the reference outputs of the line chart's zero-phase band-pass filter.

SciPy designs the Butterworth band-passes and runs filtfilt with odd padding
over 3 * (nfilt - 1) samples at each end, on three test signals that the C++
test builds the same way. Run by hand after changing a signal (Debian's
python3-scipy); the tests only read the file:

    tools/zero_phase_reference.py > QuorV12/linechart/analysis/tests/data/zero_phase_reference.txt

Each line is a name followed by numbers: "design <n> <f1> <f2>" and its "b" and
"a" lines, then "<signal> <design>" lines with the filtered samples.
"""

import math
import sys

import numpy as np
from scipy import signal

LENGTH = 1000
DESIGNS = {"bp": (2, 0.0016, 0.006), "wide": (3, 0.1, 0.3)}
RUNS = [("chirp", "bp"), ("step", "bp"), ("noise", "bp"), ("noise", "wide")]


def chirp():
    # Frequency rising linearly from 0.0005 to 0.02 of Nyquist.
    f0, f1 = 0.0005, 0.02
    return [math.sin(math.pi * (f0 * i + (f1 - f0) * i * i / (2 * LENGTH))) for i in range(LENGTH)]


def step():
    return [2.0 if i < 300 else 5.0 for i in range(LENGTH)]


def noise():
    # 64-bit linear congruential generator, seed 25; uniform in [-0.5, 0.5).
    state, mask, out = 25, (1 << 64) - 1, []
    for _ in range(LENGTH):
        state = (state * 6364136223846793005 + 1442695040888963407) & mask
        out.append((state >> 11) / float(1 << 53) - 0.5)
    return out


def line(name, values):
    return name + "".join(" %.17g" % v for v in values)


def main():
    out = sys.stdout
    signals = {"chirp": chirp(), "step": step(), "noise": noise()}
    coefficients = {}
    for name, (n, f1, f2) in DESIGNS.items():
        b, a = signal.butter(n, [f1, f2], btype="band")
        coefficients[name] = (b, a)
        out.write("design %s %d %.17g %.17g\n" % (name, n, f1, f2))
        out.write(line("b", b) + "\n")
        out.write(line("a", a) + "\n")
    for signal_name, design in RUNS:
        b, a = coefficients[design]
        nfilt = max(len(a), len(b))
        y = signal.filtfilt(b, a, np.array(signals[signal_name]), padtype="odd", padlen=3 * (nfilt - 1))
        out.write(line("%s %s" % (signal_name, design), y) + "\n")


if __name__ == "__main__":
    main()
