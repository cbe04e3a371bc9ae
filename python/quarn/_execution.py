"""Where the runs of a study go: the engine's own threads in this process, or a
Dask cluster with the runs grouped into chunks.

The engine releases the interpreter lock for the whole of a run and keeps no
global state, so threads of one process run analyses side by side; that is the
fastest way for studies of up to some thousands of runs on one machine. A Dask
task costs milliseconds of scheduling and transfer, as much as a run, so runs go
to a cluster in chunks of many runs each.
"""

from __future__ import annotations

import math
import os
import re
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from typing import Any, Callable, List, Optional, Sequence

GUARD_MESSAGE = (
    "quarn: this study starts worker processes, which import the main script again. The script "
    "has no `if __name__ == \"__main__\":` guard, so each worker would start the study anew. Put "
    "the study under the guard:\n\n    if __name__ == \"__main__\":\n        ...  # the study\n\n"
    "or run it on threads (leave out dask=True, client= and scheduler=).")


def check_main_guard() -> None:
    """Raise RuntimeError at once where worker processes would start the study
    again: in a worker that is re-importing the main script, and in a main
    script (a file) that has no main-module guard."""
    import multiprocessing

    main = sys.modules.get("__main__")
    if main is not None and getattr(main, "__name__", "") == "__mp_main__":
        raise RuntimeError(GUARD_MESSAGE)
    if multiprocessing.parent_process() is not None:
        raise RuntimeError(GUARD_MESSAGE)
    path = getattr(main, "__file__", None)
    if path and os.path.isfile(path) and not path.endswith(("pytest", "__main__.py")):
        with open(path, encoding="utf-8", errors="replace") as handle:
            source = handle.read()
        if not re.search(r"""^\s*if\s+__name__\s*==\s*['"]__main__['"]\s*:""", source, re.MULTILINE):
            raise RuntimeError(GUARD_MESSAGE)


def main_is_importable() -> bool:
    """Whether spawned worker processes can import the main module (a script
    piped to python3 or given with -c cannot be)."""
    main = sys.modules.get("__main__")
    path = getattr(main, "__file__", None)
    return bool(path) and os.path.isfile(path)


class Progress:
    """A progress line on the error output for long studies (on a terminal, or
    when asked): runs done, of how many, elapsed and remaining time."""

    def __init__(self, total: int, enabled: Optional[bool], label: str = "runs"):
        self.total = total
        self.done = 0
        self.label = label
        self.start = time.monotonic()
        self.last = 0.0
        if enabled is None:
            enabled = total >= 200 and sys.stderr.isatty()
        self.enabled = enabled

    def advance(self, count: int = 1) -> None:
        self.done += count
        if not self.enabled:
            return
        now = time.monotonic()
        if now - self.last < 0.2 and self.done < self.total:
            return
        self.last = now
        elapsed = now - self.start
        rate = self.done / elapsed if elapsed > 0 else 0.0
        left = (self.total - self.done) / rate if rate > 0 else float("nan")
        sys.stderr.write(f"\r{self.done}/{self.total} {self.label}, {elapsed:.1f} s, about {left:.0f} s left ")
        if self.done >= self.total:
            sys.stderr.write("\n")
        sys.stderr.flush()


def _chunks(items: Sequence[Any], size: int) -> List[List[Any]]:
    return [list(items[i:i + size]) for i in range(0, len(items), size)]


def run_chunk(function: Callable[[Any], Any], items: List[Any]) -> List[Any]:
    """One Dask task: a chunk of runs, one after the other."""
    return [function(item) for item in items]


def map_runs(function: Callable[[Any], Any], items: Sequence[Any], *, threads: Optional[int] = None,
             dask: bool = False, client=None, scheduler: Optional[str] = None, workers: Optional[int] = None,
             chunk: Optional[int] = None, progress: Optional[bool] = None) -> List[Any]:
    """function(item) for every item, in order.

    Without `dask`, `client` or `scheduler`: on `threads` threads of this
    process (default: one per core). With them: on a Dask cluster (the given
    client, a scheduler at the given address, or a local cluster of `workers`
    processes started for the call), `chunk` runs per task (default: enough
    for about four tasks per worker)."""
    items = list(items)
    bar = Progress(len(items), progress)
    if not (dask or client is not None or scheduler):
        threads = threads or os.cpu_count() or 1
        if threads == 1 or len(items) < 2:
            out = []
            for item in items:
                out.append(function(item))
                bar.advance()
            return out
        with ThreadPoolExecutor(max_workers=threads) as pool:
            futures = [pool.submit(function, item) for item in items]
            out = []
            for future in futures:
                out.append(future.result())
                bar.advance()
            return out

    from distributed import Client, LocalCluster, as_completed

    own_client = cluster = None
    if client is None:
        if scheduler:
            client = own_client = Client(scheduler)
        else:
            check_main_guard()
            # A main module the workers cannot import (a piped script, -c) runs
            # the cluster's workers as threads of this process.
            processes = main_is_importable()
            cluster = LocalCluster(n_workers=workers, threads_per_worker=1, processes=processes,
                                   dashboard_address=None)
            client = own_client = Client(cluster)
    try:
        count = max(1, len(client.scheduler_info().get("workers", {})) or (workers or os.cpu_count() or 1))
        size = chunk or max(1, math.ceil(len(items) / (4 * count)))
        pieces = _chunks(items, size)
        futures = [client.submit(run_chunk, function, piece, pure=False) for piece in pieces]
        index = {future.key: i for i, future in enumerate(futures)}
        results: List[Optional[List[Any]]] = [None] * len(pieces)
        for future in as_completed(futures):
            i = index[future.key]
            results[i] = future.result()
            bar.advance(len(pieces[i]))
        return [value for piece in results for value in piece]
    finally:
        if own_client is not None:
            own_client.close()
        if cluster is not None:
            cluster.close()
