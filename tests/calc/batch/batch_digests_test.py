#!/usr/bin/env python3
"""orbexe's batch output, byte for byte: every command of the table below is run in a folder
of its own (the delivered orb.dft and the files it names), and the SHA-256 digest of what it
writes to standard output is compared with the one recorded in batch_digests.txt. Any changed
byte of any report, text or CSV, for one site or a thousand, fails here and names the command.

The thousand sites are pseudo-random from a fixed seed, every one inside what the sites file
and the reports take, so the run ends with status 0; their file is the same on every machine,
and its digest is recorded too.

Options after the three arguments are added to every command (extra_options): a way of
running that must not change a byte, as a number of threads, is checked against the same
digests.

A deliberate change of the output is recorded anew (only without extra options) by
  ORB_RECORD_BATCH_DIGESTS=1 batch_digests_test.py ORBEXE ORB_DFT DIGESTS_FILE
which rewrites DIGESTS_FILE; the diff of that file then shows which commands changed.

Run: batch_digests_test.py ORBEXE ORB_DFT DIGESTS_FILE [OPTION...]
"""

import hashlib
import os
import random
import shutil
import subprocess
import sys
import tempfile

RECORD_VARIABLE = "ORB_RECORD_BATCH_DIGESTS"
SITE_COUNT = 1000
SEED = 22
SITES_KEY = "random.csv"

# The command-line tests' small files, as they write them.
FILES = {
    "sites.csv": "latitude,longitude,standard meridian\n40.78,73.97,75\n"
                 "\n-33.9,-151.2,-150\r\n64.1,21.9,0\n",
    "named.csv": "40.78,73.97,75,\"New York, NY\"\n64.1,21.9,0\n",
}

# (arguments, file for standard input or None). "random.csv" is the thousand sites.
COMMANDS = [
    # Every report and table of the command-line tests, on the delivered parameters.
    ("--report d", None),
    ("--report=d --csv", None),
    ("--report D --date 3/21 --dst on --tilt 30", None),
    ("--report d --csv --table plane", None),
    ("--report d --lat -33.9 --azimuth 180", None),
    ("--report a --kt 0.5 --rho 0.3 --tilt 30", None),
    ("--report a --ground 20 --date 3/21", None),
    ("--report c --table tilted-wave-band", None),
    ("--report d --param-file far.dft --lat 40", None),
    ("--report d --sites sites.csv", None),
    ("--report b --csv --sites sites.csv", None),
    ("--report b --csv --sites -", "sites.csv"),
    ("--report d --date 12/21 --tilt 60 --sites sites.csv", None),
    ("--report d --date 12/21 --tilt 60 --csv --sites sites.csv", None),
    ("--report d --sites named.csv", None),
    ("--report d --csv --sites named.csv", None),
] + [
    # Every report at a thousand sites, text and CSV.
    (f"--report {report}{csv} --sites random.csv", None)
    for report in "abcd" for csv in ("", " --csv")
] + [
    # Another day, daylight saving and a plane facing north; single tables.
    ("--report a --date 12/21 --dst on --kt 0.4 --rho 0.6 --tilt 20 --azimuth 180 --csv "
     "--sites random.csv", None),
    ("--report b --date 2/1 --csv --table month-sums --sites random.csv", None),
    ("--report c --date 9/23 --tilt 90 --azimuth -45 --csv --sites random.csv", None),
    ("--report d --date 3/21 --dst on --table incidence --sites random.csv", None),
]


def random_sites(seed, count):
    """A sites file of count rows: latitudes pole to pole, longitudes round the Earth with a
    standard meridian near each (some a zone off or on a half hour, as real zones are), a
    number of decimals of their own, some rows named, a few with quotes and commas."""
    rng = random.Random(seed)
    rows = ["latitude,longitude,standard meridian,name"]
    for k in range(count):
        lat = round(rng.uniform(-90, 90), rng.randint(0, 4))
        lon = round(rng.uniform(-180, 180), rng.randint(0, 4))
        lst = 15 * round(lon / 15) + rng.choice([0] * 8 + [-15, 15, -7.5, 7.5])
        name = rng.choice(["", "", "", f"site {k}", f"\"Place {k}, region {k % 7}\""])
        rows.append(f"{lat},{lon},{lst:g}" + (f",{name}" if name else ""))
    return "\n".join(rows) + "\n"


def make_folder(folder, dft):
    shutil.copy(dft, os.path.join(folder, "orb.dft"))
    with open(dft, newline="") as f:
        delivered = f.read()
    files = dict(FILES)
    # Saved by the form, which takes any latitude; --lat gives the run one the Earth has.
    files["far.dft"] = " 100 " + delivered[delivered.index("\r"):]
    files[SITES_KEY] = random_sites(SEED, SITE_COUNT)
    for name, text in files.items():
        with open(os.path.join(folder, name), "w", newline="") as f:
            f.write(text)


def digest_of(orbexe, args, stdin_name, folder):
    stdin = open(os.path.join(folder, stdin_name), "rb") if stdin_name else subprocess.DEVNULL
    try:
        run = subprocess.run([orbexe] + args, cwd=folder, stdin=stdin, capture_output=True)
    finally:
        if stdin_name:
            stdin.close()
    if run.returncode != 0 or run.stderr:
        return None, f"ended with status {run.returncode}: {run.stderr.decode(errors='replace')}"
    return hashlib.sha256(run.stdout).hexdigest(), ""


def read_recorded(path):
    """The recorded digests by command: lines "<sha256>  <arguments>" (or the sites file's
    name for its own digest)."""
    recorded = {}
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                if line.strip() and not line.startswith("#"):
                    digest, command = line.rstrip("\n").split("  ", 1)
                    recorded[command] = digest
    return recorded


def write_recorded(path, digests):
    with open(path, "w") as f:
        f.write("# SHA-256 of orbexe's standard output for each command of batch_digests_test.py\n"
                "# (and of the sites file it makes), recorded by ORB_RECORD_BATCH_DIGESTS=1.\n")
        for command, digest in digests:
            f.write(f"{digest}  {command}\n")


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    orbexe, dft, digests_file = (os.path.abspath(a) for a in sys.argv[1:4])
    extra_options = sys.argv[4:]
    record = os.environ.get(RECORD_VARIABLE) == "1"
    if record and extra_options:
        sys.exit(f"digests are recorded without extra options, not with {extra_options}")
    recorded = read_recorded(digests_file)
    how_to_record = (f"if the change is meant, record the digests anew: {RECORD_VARIABLE}=1 "
                     f"{sys.argv[0]} {sys.argv[1]} {sys.argv[2]} {sys.argv[3]}")
    failures, digests = [], []
    with tempfile.TemporaryDirectory(prefix="orb_batch_digests_") as folder:
        make_folder(folder, dft)
        # The sites file is held too, so that a change of Python's random numbers is told
        # apart from a change of orbexe's output.
        with open(os.path.join(folder, SITES_KEY), "rb") as f:
            sites_digest = hashlib.sha256(f.read()).hexdigest()
        if not record and recorded.get(SITES_KEY) != sites_digest:
            failures.append(f"{SITES_KEY} is not the file the digests were recorded with (its "
                            f"digest {sites_digest}): the random sites changed, not orbexe")
        digests.append((SITES_KEY, sites_digest))
        for command, stdin_name in COMMANDS:
            args = command.split() + extra_options
            shown = " ".join(["orbexe"] + args) + (f" < {stdin_name}" if stdin_name else "")
            digest, problem = digest_of(orbexe, args, stdin_name, folder)
            if digest is None:
                failures.append(f"{shown}: {problem}")
            elif not record and recorded.get(command) != digest:
                failures.append(f"{shown}: the output changed (digest {digest}, recorded "
                                f"{recorded.get(command, 'none')})")
            digests.append((command, digest))
    stale = set(recorded) - {command for command, _ in digests}
    if not record and stale:
        failures.append(f"recorded for no command of the table: {sorted(stale)}")
    if failures:
        print("\n".join(["FAIL: " + f for f in failures] + [how_to_record]))
        return 1
    if record:
        write_recorded(digests_file, digests)
        print(f"recorded {len(digests)} digests in {digests_file}")
    else:
        print(f"{len(COMMANDS)} commands print what they always have")
    return 0


if __name__ == "__main__":
    sys.exit(main())
