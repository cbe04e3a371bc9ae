"""Where a study's runs go, timed: 2000 runs of the soft-clay example in a plain
loop, on the engine's threads in this process, on a local Dask cluster of 2
worker processes and on a separately started scheduler with 2 workers (runs
grouped into chunks); then 10,000 Monte Carlo runs of the drilled-shaft example.

    PYTHONPATH=build/default/python /usr/bin/python3 bench/python/study_execution.py [RUNS]

Prints seconds and runs per second for each, and the ratios to the loop.
"""
import os
import subprocess
import sys
import time

import quarn
from quarn import uncertainty as uq
from quarn._execution import map_runs

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 2000
    text = open(os.path.join(ROOT, "examples", "soft-clay-pipe-pile.qin")).read()
    items = [text] * runs

    def one(t):
        return quarn.analyse(t, check=False).cases[0].head["deflection"]

    timings = {}
    t = time.perf_counter()
    loop = [one(x) for x in items]
    timings["plain loop"] = time.perf_counter() - t
    t = time.perf_counter()
    threaded = map_runs(one, items, threads=2, progress=False)
    timings["engine threads (2)"] = time.perf_counter() - t
    assert threaded == loop
    t = time.perf_counter()
    local = map_runs(_Deflection(), items, dask=True, workers=2, progress=False)
    timings["LocalCluster, 2 workers (incl. start)"] = time.perf_counter() - t
    assert local == loop
    scheduler = subprocess.Popen(["dask-scheduler", "--host", "127.0.0.1", "--port", "8799", "--no-dashboard"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = dict(os.environ)
    workers = subprocess.Popen(["dask-worker", "tcp://127.0.0.1:8799", "--nworkers", "2", "--nthreads", "1",
                                "--no-dashboard"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    try:
        from distributed import Client
        with Client("tcp://127.0.0.1:8799") as client:
            client.wait_for_workers(2, timeout=60)
            t = time.perf_counter()
            remote = map_runs(_Deflection(), items, client=client, progress=False)
            timings["scheduler + 2 workers (started before)"] = time.perf_counter() - t
            assert remote == loop
    finally:
        workers.terminate()
        scheduler.terminate()
        workers.wait()
        scheduler.wait()
    base = timings["plain loop"]
    print(f"{runs} runs of the soft-clay example")
    for name, seconds in timings.items():
        print(f"  {name:40s} {seconds:7.2f} s  {runs / seconds:8.0f} runs/s  loop/this = {base / seconds:5.2f}")
    t = time.perf_counter()
    study = uq.sample(os.path.join(ROOT, "examples", "cased-drilled-shaft-clay-over-sand.qin"),
                      {"soilLayers[0].undrainedShearStrength": uq.LogNormal(1.0, 0.3),
                       "soilLayers[1].frictionAngle": uq.Normal(1.0, 0.05, truncate=(0.85, 1.15))},
                      n=10000, method="mc", seed=1, threads=2, profiles=False)
    seconds = time.perf_counter() - t
    failed = int((study.table.filter(like="return_code_") > 0).any(axis=1).sum())
    print(f"10000 Monte Carlo runs of the drilled-shaft example (3 cases each): {seconds:.1f} s on 2 threads, "
          f"{failed} runs with a failed case")


class _Deflection:
    def __call__(self, t):
        return quarn.analyse(t, check=False).cases[0].head["deflection"]


if __name__ == "__main__":
    main()
