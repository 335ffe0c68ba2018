#!/usr/bin/python3
"""Whole-process timing of `orbexe --report b --csv --sites FILE` for many sites against the
same month of day summaries vectorised in numpy, both started as processes (start-up, reading
the parameter and sites files, computing and writing the CSV included), and the ratio.

The numpy side computes what report b's tables hold for every site and day of the month,
in single precision as the package does: declination, sunset hour angle, E.T. radiation
normal to the sun's rays, sunrise, sunset and solar noon, day length, and the daily E.T.
total on the horizontal plane. A few of its numbers are checked against orbexe's CSV before
anything is timed, so that both sides do the same work.

Usage (the Debian python3, which python3-numpy is for): sites_vs_numpy.py <orbexe> <orb.dft> [sites (1000)] [runs (5)]
"""
import os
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


def check_against_orbexe(orbexe_csv, params, sites):
    """Compares the numpy numbers with orbexe's for the first, a middle and the last site."""
    s = day_summaries(params, sites[:, 0], sites[:, 1], sites[:, 2])
    blocks = csv_tables(orbexe_csv)
    site_blocks = [i for i, b in enumerate(blocks) if b[0][0].lower() == "site"]
    assert len(site_blocks) == len(sites), (len(site_blocks), len(sites))
    checked = 0
    for k in (0, len(sites) // 2, len(sites) - 1):
        start = site_blocks[k]
        end = site_blocks[k + 1] if k + 1 < len(site_blocks) else len(blocks)
        for header, *rows in blocks[start + 1:end]:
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


def timed(command, cwd, runs):
    times = []
    for _ in range(runs):
        t0 = time.perf_counter()
        done = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        times.append(time.perf_counter() - t0)
        if done.returncode != 0:
            sys.exit(f"{command[0]} failed: {done.stderr.decode(errors='replace')}")
    return statistics.median(times), done.stdout


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "--numpy-worker":
        numpy_worker(sys.argv[2])
        return
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    orbexe, dft = os.path.abspath(sys.argv[1]), sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 5
    folder = tempfile.mkdtemp(prefix="orb_bench_sites_")
    try:
        shutil.copy(dft, os.path.join(folder, "orb.dft"))
        rng = np.random.default_rng(12)
        lat = np.round(rng.uniform(-66, 66, count), 2).astype(F)
        lon = np.round(rng.uniform(-180, 180, count), 2).astype(F)
        lst = (np.round(lon / 15) * 15).astype(F)
        with open(os.path.join(folder, "sites.csv"), "w") as f:
            f.write("latitude,longitude,standard meridian\n")
            for row in zip(lat, lon, lst):
                f.write("%.2f,%.2f,%g\n" % row)
        sites = np.column_stack([lat, lon, lst])

        orb_time, orb_out = timed([orbexe, "--report", "b", "--csv", "--sites", "sites.csv"],
                                  folder, runs)
        checked = check_against_orbexe(orb_out.decode(), read_params(dft), sites)
        np_time, np_out = timed([sys.executable, os.path.abspath(__file__), "--numpy-worker",
                                 folder], folder, runs)
        t0 = time.perf_counter()
        day_summaries(read_params(dft), lat, lon, lst)
        compute_only = time.perf_counter() - t0
        print(f"sites: {count}, runs: {runs} (medians), {checked} numbers checked against orbexe")
        print(f"orbexe --report b --csv --sites: {orb_time * 1e3:9.1f} ms whole, "
              f"{orb_time / count * 1e6:8.1f} us per site, {len(orb_out) / 1e6:.1f} MB")
        print(f"numpy (python3 process):         {np_time * 1e3:9.1f} ms whole, "
              f"{np_time / count * 1e6:8.1f} us per site, {len(np_out) / 1e6:.1f} MB "
              f"(of it the vectorised computation alone {compute_only * 1e3:.1f} ms)")
        print(f"ratio numpy / orbexe per site: {np_time / orb_time:.2f}")
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    main()
