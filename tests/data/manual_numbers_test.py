#!/usr/bin/env python3
"""Every number a worked example or an exercise answer of the manual quotes, against the
programs.

Each row of the table (manual_numbers.tsv) names a topic, a text the topic holds with one
number in braces, the program and its arguments that make that number, and where the number
stands in the program's output. A row fails when the topic no longer holds the text, or when
the program no longer prints the number: a change of the model that moves a number fails here
until the manual says the new one.

Columns, separated by tabs (a line starting with # is a comment):
  stem     the topic, data/manual/<stem>.txt
  quote    its text, blanks and line ends folded to one blank; {..} marks the number
  command  "orbexe ARGS", "orbgraph GRAPH ARGS" (the graph's texts, from its SVG
           picture), "zod ARGS" or "vesper ARGS" (the view's texts, from its SVG
           picture, one a line); the parameters are the delivered orb.dft, or the
           file that --param-file names, beside the table
  table    a table of `orbexe --csv --table` to read, "csv" for zod's --csv output,
           or - for the text output
  field    with a table: the column, its name without the unit (with it where two
           columns share a name); with -: a regular
           expression whose first group is the number
  row      with a table: the record whose first column is this, or - for the first

Run: manual_numbers_test.py TABLE MANUAL_DIR ORBEXE ORBGRAPH ZOD VESPER ORB_DFT
"""

import csv
import decimal
import io
import os
import re
import subprocess
import sys
import tempfile


def fold(text):
    return " ".join(text.split())


def decimals(number):
    return len(number.split(".")[1]) if "." in number else 0


def as_quoted(value, quoted):
    """The program's value in the quoted number's form, or the value itself if not a number."""
    try:
        float(quoted)
        exact = decimal.Decimal(value)
    except (ValueError, decimal.InvalidOperation):
        return [value.strip()]
    places = decimal.Decimal(1).scaleb(-decimals(quoted))
    # The screens round the value's seven-digit text; CSV gives the value in full.
    seven = decimal.Decimal(f"{float(value):.7g}")
    return [str(v.quantize(places, rounding=decimal.ROUND_HALF_UP)) for v in (exact, seven)]


def read_csv_field(output, field, row):
    records = list(csv.reader(io.StringIO(output)))
    if not records:
        return None, "no CSV table"
    names = records[0] if "[" in field else [name.split(" [")[0] for name in records[0]]
    if field not in names:
        return None, f"no column \"{field}\" in {records[0]}"
    for record in records[1:]:
        if record and (row == "-" or record[0] == row):
            return record[names.index(field)], None
    return None, f"no record \"{row}\""


def check_row(topic, quote, output, table, field, row):
    """What is wrong with one row (empty when nothing is)."""
    found = re.fullmatch(r"([^{}]*)\{([^{}]+)\}([^{}]*)", quote)
    if not found:
        return "the quote marks no number with {..}"
    quoted = found.group(2)
    signed = quoted.startswith("+")  # a quoted "+0.5" is the value 0.5
    if fold(quote.replace("{", "").replace("}", "")) not in fold(topic):
        return "the topic no longer says this"
    if table == "-":
        match = re.search(field, output)
        if not match:
            return f"the output has nothing like /{field}/"
        value = match.group(1)
    else:
        value, fault = read_csv_field(output, field, row)
        if fault:
            return fault
    shown = as_quoted(value, quoted.lstrip("+"))
    if signed:
        shown = ["+" + v for v in shown if not v.startswith("-")]
    if quoted not in shown:
        return f"the manual says {quoted}, the program prints {shown[-1]} ({value})"
    return ""


def check_the_checker():
    """The check itself on small cases: it must see a moved number and a changed text."""
    topic = "\nThe day is\n14 h 53 min long, H0 = 41.475\nMJ/m2.\n"
    screen = "Day Length :  14 hrs 53 min"
    table = "a [MJ/m2],b [h:mm]\r\n41.47506,4:32\r\n"
    moved = "a [MJ/m2],b [h:mm]\r\n41.4771,4:33\r\n"
    length = r"Length : +\d+ hrs (\d+)"
    cases = [  # quote, output, table, field, row, the fault it starts with
        ("H0 = {41.475} MJ/m2.", table, "x", "a", "-", ""),
        ("H0 = 41.{48} MJ/m2.", table, "x", "a", "-", "the topic no longer says this"),
        ("H0 = {41.475} MJ/m2.", moved, "x", "a", "-", "the manual says 41.475"),
        ("H0 = {41.475} MJ/m2.", table, "x", "a", "41.47506", ""),
        ("H0 = {41.475} MJ/m2.", table, "x", "c", "-", "no column"),
        ("H0 = {41.475} MJ/m2.", table, "x", "a", "9", "no record"),
        ("H0 = 41.475 MJ/m2.", table, "x", "a", "-", "the quote marks no number"),
        ("is 14 h {53} min", screen, "-", length, "-", ""),
        ("is 14 h {54} min", screen, "-", length, "-", "the topic no longer says this"),
        ("is {14} h 53 min", screen, "-", length, "-", "the manual says 14"),
        ("is 14 h {53} min", screen, "-", r"H0 (\S+)", "-", "the output has nothing like"),
    ]
    faults = 0
    for quote, output, tbl, field, row, want in cases:
        got = check_row(topic, quote, output, tbl, field, row)
        if not (got.startswith(want) if want else got == ""):
            print(f"the check: {quote!r} gave {got!r}, not {want!r}")
            faults += 1
    return faults


def main():
    table_path, manual, orbexe, orbgraph, zod, vesper, orb_dft = map(os.path.abspath,
                                                                      sys.argv[1:8])
    faults = check_the_checker()
    outputs = {}
    rows = 0
    with tempfile.TemporaryDirectory() as scratch:
        for number, line in enumerate(open(table_path, encoding="utf-8"), 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != 6:
                print(f"{table_path}:{number}: {len(cells)} columns, not 6")
                faults += 1
                continue
            stem, quote, command, table, field, row = cells
            words = command.split()
            # A case's own parameter file stands beside the table; else the delivered one.
            if "--param-file" in words:
                at = words.index("--param-file") + 1
                words[at] = os.path.join(os.path.dirname(table_path), words[at])
            else:
                words += ["--param-file", orb_dft]
            if words[0] == "orbexe":
                args = [orbexe] + words[1:]
                if table != "-":
                    args += ["--csv", "--table", table]
            elif words[0] == "zod" and table in ("-", "csv"):
                args = [zod] + words[1:] + (["--csv"] if table == "csv" else [])
            elif words[0] == "orbgraph" and table == "-":
                picture = os.path.join(scratch, "graph.svg")
                args = [orbgraph, "--graph"] + words[1:] + ["--svg", picture]
            elif words[0] == "vesper" and table == "-":
                picture = os.path.join(scratch, "view.svg")
                args = [vesper] + words[1:] + ["--svg", picture]
            else:
                print(f"{table_path}:{number}: no such command: {command}")
                faults += 1
                continue
            key = tuple(args)
            if key not in outputs:
                run = subprocess.run(args, capture_output=True, text=True, cwd=scratch)
                if run.returncode != 0:
                    outputs[key] = f"exit {run.returncode}: {run.stderr.strip()}"
                elif words[0] in ("orbgraph", "vesper"):
                    svg = open(picture, encoding="utf-8").read()
                    texts = re.findall(r"<text[^>]*>([^<]*)</text>", svg)
                    outputs[key] = "\n".join(t.replace("&amp;", "&").replace("&lt;", "<")
                                             for t in texts)
                else:
                    outputs[key] = run.stdout
            path = os.path.join(manual, stem + ".txt")
            topic = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
            fault = check_row(topic, quote, outputs[key], table, field, row)
            rows += 1
            if fault:
                print(f"{table_path}:{number}: {stem}: \"{quote}\" ({command}): {fault}")
                faults += 1
    print(f"{rows} quoted numbers checked, {faults} faults")
    return 1 if faults or rows == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
