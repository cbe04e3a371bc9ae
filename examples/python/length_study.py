"""How long must the pipe pile be?

A length study of the bundled 24-inch steel pipe pile in soft clay
(examples/soft-clay-pipe-pile.qin): the same pile and loads, analysed for pile
lengths from 16 to 60 ft on a local Dask cluster. A laterally loaded pile
needs only a certain length: below the depth where the deflection dies out,
more pile adds nothing to the head response, while a shorter pile rotates in
the soil and its head deflection grows quickly. The figure shows where that
happens for the free head (load case 1, 20 kips) and the fixed head (load
case 2, 30 kips).

Run it from the root of the project after a build:

    PYTHONPATH=build/default/python python3 examples/python/length_study.py

It prints the table and writes length_study.png beside this script.
"""

import os

from matplotlib.backends.backend_agg import FigureCanvasAgg
from matplotlib.figure import Figure

from quarn import study

HERE = os.path.dirname(os.path.abspath(__file__))
PILE = os.path.join(HERE, "..", "soft-clay-pipe-pile.qin")


def main():
    # Run the study: one analysis per length, spread over the local cores.
    lengths = [16, 18, 20, 22, 24, 27, 30, 35, 40, 50, 60]  # feet
    table = study.run(PILE, vary={"length": lengths})
    units = table.attrs["units"]

    # The numbers: head deflection and largest moment of both load cases.
    columns = ["length", "head_deflection_1", "max_moment_1", "head_deflection_2", "max_moment_2", "return_code"]
    print(table[columns].to_string(index=False))
    print(f"(length in ft, deflection in {units['head_deflection_1']}, moment in {units['max_moment_1']})")

    # The figure: head deflection and largest moment against pile length.
    ok = table[table["return_code"] <= 0]
    fig = Figure(figsize=(10, 4.2), layout="constrained")
    FigureCanvasAgg(fig)
    deflection, moment = fig.subplots(1, 2)
    for case, name in ((1, "Load case 1: free head, 20 kips"), (2, "Load case 2: fixed head, 30 kips")):
        deflection.plot(ok["length"], ok[f"head_deflection_{case}"], marker="o", label=name)
        moment.plot(ok["length"], ok[f"max_moment_{case}"].abs() / 12000.0, marker="o", label=name)
    deflection.set_xlabel("Pile length (ft)")
    deflection.set_ylabel(f"Pile-head deflection ({units['head_deflection_1']})")
    moment.set_xlabel("Pile length (ft)")
    moment.set_ylabel("Largest bending moment (kip-ft)")
    for ax in (deflection, moment):
        ax.grid(True, lw=0.4, alpha=0.5)
        ax.legend()
    fig.suptitle("24-inch pipe pile in soft clay: response against pile length")
    fig.savefig(os.path.join(HERE, "length_study.png"), dpi=120)
    print("figure: length_study.png")


# The guard matters: the local Dask cluster starts worker processes that import
# this file again, and they must not start a study of their own.
if __name__ == "__main__":
    main()
