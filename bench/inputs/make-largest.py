#!/usr/bin/env python3
"""Writes largest-legal.qin: an input at every capacity that the run's cost
grows with, for the benchmarks of whole calls.

    bench/inputs/make-largest.py [--ei-only] > bench/inputs/largest-legal.qin

20 drilled-shaft sections of 5 ft (a 100 ft shaft, 36 in, 12 to 31 bars),
100 load cases with 100 distinct axial thrusts (so 2000 moment-curvature
tables), 40 soil layers of 3 ft alternating soft clay, API sand and stiff
clay without free water, 500 increments and every node printed. With
--ei-only the same input asks for the bending stiffness only (the 2000
tables and no load cases analysed).
"""
import sys

ei_only = "--ei-only" in sys.argv[1:]
lines = ["QUARNX6", "TITLE",
         "Largest legal input: 20 drilled-shaft sections, 100 distinct thrusts,",
         "40 soil layers, 100 load cases, 500 increments, every node printed",
         "36 in shaft, 100 ft long, sections of 5 ft with 12 to 31 bars",
         "Soft clay, API sand and stiff clay in 3 ft layers to 120 ft",
         "Shear 20 to 69.5 kips with thrusts of 10 to 1000 kips",
         "OPTIONS", "Units USCS", "UseLRFD NO", "ComputeKmatrix NO", "UseTipShear NO",
         "UseSoilMovement NO", "UsePYModifiers NO",
         "ComputeEIOnly " + ("YES" if ei_only else "NO"),
         "Loading STATIC     0", "MaxIterations 200", "MaxDeflection 10.0", "Tolerance 1.0E-5",
         "Increments 500", "PrintSummaryOnly NO", "PrintIncrement 1", "PrintPYCurves NO",
         "ComputeInteraction NO", "SECTIONS", "20"]
for i in range(1, 21):
    lines += [str(i), "1", "5.0", "36.0", "4000.0", "0.75",
              "Use default concrete tensile strength",
              "Use internal stress-strain curve for concrete",
              "Rebar Arrangement Not Same As Section Above", "Rebar in circle",
              "60000.0", "29000000.0", str(11 + i), "1", "1.0", "0.79", "3.0", "0.0"]
lines += ["SOIL LAYERS", "40"]
for k in range(40):
    top, bottom = 3.0 * k, 3.0 * (k + 1)
    kind = k % 3
    if kind == 0:  # soft clay: unit weight, cohesion (psf), e50
        code = 1
        values = [(50.0, 400.0 + 20.0 * k, 0.02), (50.0, 420.0 + 20.0 * k, 0.02)]
    elif kind == 1:  # API sand: unit weight, friction angle, k (pci)
        code = 6
        values = [(62.6, 34.0, 90.0), (62.6, 35.0, 90.0)]
    else:  # stiff clay without free water: unit weight, cohesion (psf), e50
        code = 3
        values = [(120.0, 2000.0 + 25.0 * k, 0.005), (120.0, 2050.0 + 25.0 * k, 0.005)]
    lines.append(f"{code} {top:.1f} {bottom:.1f}")
    lines += [" ".join(f"{v}" for v in row) for row in values]
lines += ["LOADING", "100"]
for L in range(1, 101):
    shear = 20000.0 + 500.0 * (L - 1)
    thrust = 10000.0 * L
    lines.append(f"{L} 1 {shear:.1f} 0.0 {thrust:.1f} 1")
lines += ["0", "END"]
sys.stdout.write("\n".join(lines) + "\n")
