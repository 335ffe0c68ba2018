#!/usr/bin/python3
"""Whole-process timing of `orbexe --report b --csv --sites FILE` for many sites against the
same month of day summaries vectorised in numpy, both started as processes (start-up, reading
the parameter and sites files, computing and writing the CSV included), and the ratio; with
the time to orbexe's first byte, and orbexe's peak memory for text and CSV.

The numpy side computes what report b's tables hold for every site and day of the month,
in single precision as the package does: declination, sunset hour angle, E.T. radiation
normal to the sun's rays, sunrise, sunset and solar noon, day length, and the daily E.T.
total on the horizontal plane. A few of its numbers are checked against orbexe's CSV before
anything is timed, so that both sides do the same work.

For each number of sites the two programs run in turn, round after round (interleaved, so a
change in the machine's load falls on both), and the medians are compared. Each run's output
goes through a pipe that the script reads and drops; the first byte is timed from the start
of the process. Peak memory is /usr/bin/time -v's maximum resident set size, output to
/dev/null.

Usage (the Debian python3, which python3-numpy is for):
  sites_vs_numpy.py ORBEXE ORB_DFT [--sites 1000,10000,100000] [--rounds 5]
                    [--memory 1000,100000,1000000]
--memory with no counts (or "") measures no memory; --sites "" times nothing.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import numpy as np

F = np.float32
MONTH_START = [0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334]


def fnrad(x):
    return x * F(3.14159) / F(180)


def fndeg(x):
    return x * F(180) / F(3.14159)


def arc_cos(x):
    """The model's arc cosine with its clamps for polar day and night."""
    x = x.astype(F)
    excess = x * x - F(1)
    near = np.abs(excess) < F(0.00001)
    inside = np.clip(F(1) - x * x, F(1e-30), None)
    r = F(1.5708) - np.arctan(x / np.sqrt(inside))
    r = np.where((x > 0) & ((excess >= 0) | near), F(0), r)
    r = np.where((x < 0) & near, F(3.14159), r)
    r = np.where((x < 0) & (excess >= 0), F(3.141593), r)
    return r.astype(F)


def read_params(path):
    with open(path) as f:
        return [float(v) for v in f.read().replace(",", " ").split()[:19]]


def day_summaries(params, lat, lloc, lst):
    """Arrays [site, day] of report b's quantities for the month of the parameters."""
    month = int(round(params[3]))
    days = 28 if month == 2 else 30 if month in (4, 6, 9, 11) else 31
    dst_on, dst_start, dst_end = (F(v) for v in params[13:16])
    n = (np.arange(days, dtype=F) + F(MONTH_START[month - 1] + 1))[None, :]
    lat, lloc, lst = (a.astype(F)[:, None] for a in (lat, lloc, lst))
    gsc = np.cos(fnrad(n * F(360) / F(365))) * F(44.649) + F(1353)
    sd = np.sin(fnrad((F(284) + n) * F(360) / F(365))) * F(23.45)
    b = fnrad((n * F(360) - F(29160)) / F(364))
    eoft = np.sin(F(2) * b) * F(9.87) - np.cos(b) * F(7.53) - np.sin(b) * F(1.5)
    dst_hr = np.where((dst_on == 1) & (dst_start <= n) & (n <= dst_end), F(1), F(0))
    offset = (lst - lloc) * F(4) + eoft
    noon = dst_hr - offset / F(60) + F(12)
    phi, delta = fnrad(lat), fnrad(sd)
    ws = arc_cos(-np.tan(phi) * np.tan(delta))
    sunset_ha = fndeg(ws)
    day_len = sunset_ha * F(2) / F(15)
    rise = noon - sunset_ha / F(15)
    sets = sunset_ha / F(15) + noon
    day_k = gsc * F(86400) / F(3.14159) / F(1000000)
    hday = (np.sin(ws) * (np.cos(phi) * np.cos(delta)) + ws * (np.sin(phi) * np.sin(delta))) * day_k
    hday = np.maximum(hday, F(0))
    shape = np.broadcast_shapes(lat.shape, n.shape)
    return {k: np.broadcast_to(v, shape) for k, v in dict(
        n=n, sd=sd, sunset_ha=sunset_ha, gsc=gsc, rise=rise, set=sets, noon=noon,
        day_len=day_len, hday=hday).items()}


def hours_minutes(t):
    h = np.floor(t)
    return h.astype(int), np.floor((t - h) * F(60)).astype(int)


def numpy_worker(folder):
    """What the timed numpy process does: read, compute, write the CSV to standard output."""
    params = read_params(os.path.join(folder, "orb.dft"))
    sites = np.loadtxt(os.path.join(folder, "sites.csv"), delimiter=",", skiprows=1, dtype=F,
                       ndmin=2)
    s = day_summaries(params, sites[:, 0], sites[:, 1], sites[:, 2])
    columns = [np.repeat(np.arange(1, len(sites) + 1), s["n"].shape[1]), s["n"].ravel()]
    for key in ("sd", "sunset_ha", "gsc"):
        columns.append(s[key].ravel())
    for key in ("rise", "set", "noon", "day_len"):
        columns.extend(hours_minutes(s[key].ravel()))
    columns.append(s["hday"].ravel())
    table = np.column_stack(columns)
    out = sys.stdout.buffer
    out.write(b"site,day,decl,sunset HA,Gsc,rise h,rise m,set h,set m,noon h,noon m,"
              b"length h,length m,Hday\r\n")
    np.savetxt(out, table, delimiter=",", newline="\r\n",
               fmt=["%d", "%d", "%.8g", "%.8g", "%.8g"] + ["%d"] * 8 + ["%.8g"])


def csv_tables(text):
    """orbexe's CSV as blocks of (header, rows)."""
    blocks, block = [], []
    for line in text.split("\r\n"):
        if line == "":
            if block:
                blocks.append(block)
            block = []
        else:
            block.append(line.split(","))
    if block:
        blocks.append(block)
    return blocks


# Report b's columns by the start of their CSV header, and the quantity each holds.
NUMBER_COLUMNS = {"declination [": "sd", "sunset hour angle [": "sunset_ha",
                  "e.t. radiation normal to the rays [": "gsc",
                  "e.t. radiation on the horizontal plane [mj/m2-day]": "hday"}
CLOCK_COLUMNS = {"sunrise [": "rise", "sunset [": "set", "solar noon [": "noon",
                 "day length [": "day_len"}


def site_starts(data):
    """Where each site's heading table begins in orbexe's CSV (bytes)."""
    return [m.start() for m in re.finditer(rb"(?m)^site,", data)]


def check_against_orbexe(orbexe_csv, params, sites):
    """Compares the numpy numbers with orbexe's for the first, a middle and the last site."""
    s = day_summaries(params, sites[:, 0], sites[:, 1], sites[:, 2])
    starts = site_starts(orbexe_csv) + [len(orbexe_csv)]
    assert len(starts) - 1 == len(sites), (len(starts) - 1, len(sites))
    checked = 0
    for k in (0, len(sites) // 2, len(sites) - 1):
        blocks = csv_tables(orbexe_csv[starts[k]:starts[k + 1]].decode())
        for header, *rows in blocks[1:]:
            names = [h.lower() for h in header]
            if not names[0].startswith("date"):
                continue  # the month's sums
            for i, name in enumerate(names):
                key = next((k for prefix, k in NUMBER_COLUMNS.items() if name.startswith(prefix)),
                           None)
                if key is not None:
                    got = np.array([float(r[i]) for r in rows], dtype=F)
                    ours = s[key][k][:len(got)]
                    # The CSV holds the value the screen shows, rounded to its field's decimals.
                    decimals = max(len(r[i].split(".")[1]) if "." in r[i] else 0 for r in rows)
                    tolerance = 0.5 * 10.0 ** -min(decimals, 3) + 1e-5 * np.abs(ours)
                    bad = np.abs(got - ours) > tolerance
                    assert not bad.any(), (k, header[i], got[bad][:3], ours[bad][:3])
                    checked += len(got)
                key = next((k for prefix, k in CLOCK_COLUMNS.items() if name.startswith(prefix)),
                           None)
                if key is not None:
                    h, m = hours_minutes(s[key][k][:len(rows)])
                    ours = ["%d:%02d" % hm for hm in zip(h, m)]
                    got = [r[i] for r in rows]
                    assert got == ours, (k, header[i], got[:3], ours[:3])
                    checked += len(got)
    assert checked > 0, "no column of orbexe's CSV was recognised"
    return checked


class Run:
    """One whole run of a process: its time, the time to its first byte, its output's size."""

    def __init__(self, command, cwd, keep=False):
        with tempfile.TemporaryFile() as err:
            t0 = time.perf_counter()
            child = subprocess.Popen(command, cwd=cwd, stdout=subprocess.PIPE, stderr=err,
                                     stdin=subprocess.DEVNULL)
            self.first_byte, self.size, kept = None, 0, []
            fd = child.stdout.fileno()
            while piece := os.read(fd, 1 << 20):
                if self.first_byte is None:
                    self.first_byte = time.perf_counter() - t0
                self.size += len(piece)
                if keep:
                    kept.append(piece)
            child.wait()
            self.whole = time.perf_counter() - t0
            child.stdout.close()
            if child.returncode != 0:
                err.seek(0)
                sys.exit(f"{command[0]} failed: {err.read().decode(errors='replace')}")
        self.output = b"".join(kept)


def write_sites(folder, count):
    """count pseudo-random sites (a fixed seed), between the polar circles, each on the
    meridian of its time zone's hour, as "sites.csv" in folder; and their numbers."""
    rng = np.random.default_rng(12)
    lat = np.round(rng.uniform(-66, 66, count), 2).astype(F)
    lon = np.round(rng.uniform(-180, 180, count), 2).astype(F)
    lst = (np.round(lon / 15) * 15).astype(F)
    with open(os.path.join(folder, "sites.csv"), "w") as f:
        f.write("latitude,longitude,standard meridian\n")
        f.writelines("%.2f,%.2f,%g\n" % row for row in zip(lat, lon, lst))
    return np.column_stack([lat, lon, lst])


def median(runs, what):
    return statistics.median(getattr(r, what) for r in runs)


def compare_with_numpy(orbexe, dft, count, rounds):
    folder = tempfile.mkdtemp(prefix="orb_bench_sites_")
    try:
        shutil.copy(dft, os.path.join(folder, "orb.dft"))
        sites = write_sites(folder, count)
        orb_command = [orbexe, "--report", "b", "--csv", "--sites", "sites.csv"]
        np_command = [sys.executable, os.path.abspath(__file__), "--numpy-worker", folder]
        checked = check_against_orbexe(Run(orb_command, folder, keep=True).output,
                                       read_params(dft), sites)
        orb_runs, np_runs = [], []
        for _ in range(rounds):
            orb_runs.append(Run(orb_command, folder))
            np_runs.append(Run(np_command, folder))
        t0 = time.perf_counter()
        day_summaries(read_params(dft), sites[:, 0], sites[:, 1], sites[:, 2])
        compute_only = time.perf_counter() - t0
    finally:
        shutil.rmtree(folder)
    orb_time, np_time = median(orb_runs, "whole"), median(np_runs, "whole")
    first = median(orb_runs, "first_byte")
    print(f"sites: {count}, rounds: {rounds} (medians), {checked} numbers checked against orbexe")
    print(f"  orbexe --report b --csv --sites: {orb_time * 1e3:9.1f} ms whole, "
          f"{orb_time / count * 1e6:8.1f} us per site, {orb_runs[0].size / 1e6:.1f} MB, "
          f"first byte at {first * 1e3:.1f} ms ({first / orb_time:.0%} of the run)")
    print(f"  numpy (python3 process):         {np_time * 1e3:9.1f} ms whole, "
          f"{np_time / count * 1e6:8.1f} us per site, {np_runs[0].size / 1e6:.1f} MB "
          f"(of it the vectorised computation alone {compute_only * 1e3:.1f} ms)")
    print(f"  ratio numpy / orbexe: {np_time / orb_time:.2f}", flush=True)


def peak_memory(orbexe, dft, count):
    """orbexe's peak resident memory (MiB) and time for report b over count sites, text and
    CSV, by /usr/bin/time -v with the output to /dev/null."""
    if not os.access("/usr/bin/time", os.X_OK):
        sys.exit("no /usr/bin/time to measure the peak memory with (Debian's package time)")
    folder = tempfile.mkdtemp(prefix="orb_bench_memory_")
    try:
        shutil.copy(dft, os.path.join(folder, "orb.dft"))
        write_sites(folder, count)
        for csv in ([], ["--csv"]):
            command = ["/usr/bin/time", "-v", orbexe, "--report", "b"] + csv + [
                "--sites", "sites.csv"]
            with open(os.devnull, "wb") as null:
                done = subprocess.run(command, cwd=folder, stdout=null, stderr=subprocess.PIPE)
            report = done.stderr.decode(errors="replace")
            if done.returncode != 0:
                sys.exit(f"{' '.join(command)} failed: {report}")
            kib = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", report)[1])
            wall = re.search(r"Elapsed \(wall clock\) time \(h:mm:ss or m:ss\): (\S+)", report)[1]
            print(f"peak memory, {count} sites, {'CSV' if csv else 'text'}: {kib / 1024:.1f} MiB "
                  f"(wall {wall})", flush=True)
    finally:
        shutil.rmtree(folder)


def counts(text):
    return [int(c) for c in text.split(",") if c.strip()]


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "--numpy-worker":
        numpy_worker(sys.argv[2])
        return
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("orbexe")
    parser.add_argument("dft")
    parser.add_argument("--sites", type=counts, default=[1000, 10000, 100000])
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--memory", type=counts, default=[1000, 100000, 1000000])
    args = parser.parse_args()
    orbexe, dft = os.path.abspath(args.orbexe), os.path.abspath(args.dft)
    for count in args.sites:
        compare_with_numpy(orbexe, dft, count, args.rounds)
    for count in args.memory:
        peak_memory(orbexe, dft, count)


if __name__ == "__main__":
    main()
