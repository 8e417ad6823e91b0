"""Finds every source's assets and bakes, in parallel, those whose fingerprint has changed."""

import fcntl
import hashlib
import importlib
import json
import multiprocessing
import re
import sys
import time
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent
_MANIFEST = ".manifest.json"


def bake(folder, scenes=(), jobs=None):
    """Brings `folder` up to date with the sources of `scenes` (default: all). Returns whether all went well."""
    folder.mkdir(parents=True, exist_ok=True)
    started = time.monotonic()
    # The rasteriser starts threads, which do not survive a fork.
    context = multiprocessing.get_context("forkserver")
    with open(folder / ".lock", "w") as lock, ProcessPoolExecutor(jobs, context) as pool:
        fcntl.flock(lock, fcntl.LOCK_EX)  # all build presets share the folder
        manifest = _read_manifest(folder)
        wanted, faults = _collect(pool, scenes)
        if not scenes and not faults:
            _remove_files(folder, manifest, set(manifest) - set(wanted))
        stale = [entry for name, entry in wanted.items() if not _is_current(folder, manifest.get(name), entry[2])]
        _remove_files(folder, manifest, [asset.name for _, asset, _ in stale])
        faults += _bake_all(pool, stale, folder, manifest)
        (folder / _MANIFEST).write_text(json.dumps(manifest, sort_keys=True))
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"Baked {len(stale)} of {len(wanted)} assets in {time.monotonic() - started:.1f} s, {len(faults)} faults.")
    return not faults


def _read_manifest(folder):
    try:
        return json.loads((folder / _MANIFEST).read_text())
    except (OSError, ValueError):
        return {}


def _is_current(folder, record, digest):
    return record is not None and record["digest"] == digest and all((folder / f).exists() for f in record["files"])


def _remove_files(folder, manifest, names):
    for name in names:
        for file in manifest.pop(name, {"files": []})["files"]:
            (folder / file).unlink(missing_ok=True)


def _collect(pool, scenes):
    """By name, (source, asset, digest) of all that the sources yield; and the faults met on the way."""
    sources = [path.relative_to(SOURCES) for path in sorted(SOURCES.glob("*/*.py"))
               if (not scenes or path.parent.name in scenes) and re.search(r"^def assets\(", path.read_text(), re.M)]
    wanted, faults = {}, []
    for source, (assets, fault) in zip(sources, pool.map(_list_assets, sources)):
        faults += [fault] if fault else []
        for asset, digest in assets:
            if asset.name in wanted:
                faults.append(f"{source}: {asset.name} is already made by {wanted[asset.name][0]}")
            wanted[asset.name] = (source, asset, digest)
    return wanted, faults


def _list_assets(source):
    try:
        module = importlib.import_module(".".join(source.with_suffix("").parts))
        return [(asset, _digest(asset)) for asset in module.assets()], None
    except Exception:  # whatever a source raises is that source's fault, and the others go on
        return [], f"{source}: {traceback.format_exc()}"


def _digest(asset):
    recipe = Path(sys.modules[type(asset).__module__].__file__).read_text() + (SOURCES / "baker/raster.py").read_text()
    return hashlib.sha1((recipe + asset.fingerprint()).encode()).hexdigest()


def _bake_all(pool, stale, folder, manifest):
    slowest_first = sorted(stale, key=lambda entry: entry[1].name.endswith(".png"))
    running = {pool.submit(entry[1].bake, folder): entry for entry in slowest_first}
    faults = []
    for count, job in enumerate(as_completed(running), 1):
        source, asset, digest = running[job]
        if job.exception():
            faults.append(f"{source}: {asset.name}: {job.exception()}")
        else:
            manifest[asset.name] = {"digest": digest, "files": job.result()}
        if count % 100 == 0:
            print(f"Baking assets: {count} of {len(running)}", flush=True)
    return faults
