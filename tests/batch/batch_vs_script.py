#!/usr/bin/python3
"""Every calculator window, in both unit systems: three cases run through --batch in one window
give, row by row, what the same cases give run one at a time in script mode, each in a window
opened afresh (set, check, select, then the Calculate click or the Enter the batch run uses).

    batch_vs_script.py PROGRAM SOURCE_DIR WORK_DIR [WINDOW...]

The cases are made from the window's own columns (--columns): numbers from the values the
window opens with (scaled per row), choices other than the opening one, and a third row that
leaves its choices and its first box out, so that it computes with the window's opening values
after two rows that changed them.
"""
import csv
import io
import os
import re
import subprocess
import sys

PROGRAM, SOURCE, WORK = sys.argv[1:4]
ONLY = set(sys.argv[4:])
ENV = dict(os.environ, QT_QPA_PLATFORM="offscreen")
STATS = {"rows": 0, "computed": 0}


def run(args, stdin=None):
    return subprocess.run([PROGRAM] + args, input=stdin, capture_output=True, text=True,
                          env=ENV, timeout=300)


def menu_commands():
    """Window name -> the menu object that opens it (a window command where there is one)."""
    text = open(os.path.join(SOURCE, "src/shell/MenuCatalogue.cpp"), encoding="utf-8").read()
    found = {}
    for obj, kind, window in re.findall(r'\{\d+, "[^"]*", "([^"]+)", K::(Window|Shape), "([^"]+)"', text):
        if window not in found or (kind == "Window" and found[window][1] != "Window"):
            found[window] = (obj, kind)
    return found


def columns(window, units):
    out = run(["--batch", window, "--columns", "--units", units])
    assert out.returncode == 0, f"{window} {units}: --columns failed: {out.stderr}"
    rows = list(csv.reader(io.StringIO(out.stdout), delimiter="\t"))
    header = rows[0]
    assert header == ["role", "name", "caption", "takes", "opens with"], header
    return [dict(zip(header, r)) for r in rows[1:]]


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


def scaled(opening, row, index):
    """A number for a box: its opening value scaled per row, or a small one of its own."""
    v = number(opening)
    if v is None or v == 0:
        v = 2 + index % 5
    return "%g" % (v * (1.0, 1.5, 0.75)[row])


def choices_of(takes):
    """'one of: A [opt_a] | B [opt_b]' -> [(caption, name)]."""
    body = takes.split(": ", 1)[1].split("; Enter calculates")[0]
    out = []
    for part in body.split(" | "):
        m = re.match(r"^(.*) \[([^\]]*)\]$", part)
        out.append((m.group(1), m.group(2)) if m else (part, part))
    return out


def entries_of(c):
    body = c["takes"].split("one of: ", 1)[1].split("; Enter calculates")[0]
    return body.split(" | ") if body else []


def make_cases(cols, every_choice, skip):
    """The header, three rows, and for each row the script lines that set it up."""
    inputs = [c for c in cols if c["role"] == "input" and c["name"] not in skip]
    boxes = [c for c in inputs if c["takes"].startswith(("number", "text"))]
    checks = [c for c in inputs if c["takes"] == "1 or 0"]
    picks = [c for c in inputs if "one of: " in c["takes"]]
    options = [c for c in picks if all(re.search(r" \[[^\]]*\]$", p) for p in
                                       c["takes"].split("one of: ", 1)[1].split(" | "))]
    lists = [c for c in picks if c not in options and entries_of(c)]
    # A group without a name is named by its caption.
    header = [c["name"] or c["caption"] for c in options + checks + lists + boxes]
    rows, scripts = [], []
    for r in range(3):
        row, choose, fill = [], [], []
        for c in options:
            picks = choices_of(c["takes"])
            caption, name = picks[(1, 0, 0)[r] % len(picks)]
            if r == 2 and not every_choice:
                row.append("")
            else:
                row.append(caption)
                choose.append(f"check {name} 1")
        for c in checks:
            on = ("1", "0", "")[r] if not every_choice else ("1", "0", "1")[r]
            row.append(on)
            if on:
                choose.append(f"check {c['name']} {on}")
        for c in lists:
            entries = entries_of(c)
            index = (1, 0, 0)[r] % len(entries)
            if r == 2 and not every_choice:
                row.append("")
            else:
                row.append(f"#{index}")
                choose.append(f"select {c['name']} #{index}")
        for i, c in enumerate(boxes):
            if r == 2 and i == 0:
                row.append("")
                continue
            value = scaled(c["opens with"], r, i)
            row.append(value)
            fill.append(f"set {c['name']} {value}")
        rows.append(row)
        scripts.append(choose + fill)
    return header, rows, scripts


def compare(window, units, opening, cols, every_choice, skip=frozenset()):
    header, rows, setups = make_cases(cols, every_choice, skip)
    if not header:
        return [f"{window} {units}: no input column to vary"]
    named = set(header)
    written = [c["name"] for c in cols if c["role"] in ("input", "result") and c["name"] not in named
               and (c["role"] == "result" or c["takes"].startswith(("number", "text")))]
    results = [c["name"] for c in cols if c["role"] == "result"]
    calculate = [c["name"] for c in cols if c["role"] == "calculate"]
    entered = [n for n in header if any(c["name"] == n and "Enter calculates" in c["takes"] for c in cols)]

    text = io.StringIO()
    csv.writer(text, lineterminator="\r\n").writerows([header] + rows)
    batch = run(["--batch", window, "-", "--units", units], stdin=text.getvalue())
    if batch.returncode not in (0, 1):
        return [f"{window} {units}: batch run failed ({batch.returncode}): {batch.stderr.strip()}"]
    out = list(csv.reader(io.StringIO(batch.stdout)))
    problems = []
    STATS["rows"] += len(out) - 1
    STATS["computed"] += sum(1 for r in out[1:] if r and r[-1] == "")
    if out[0] != header + written + ["error"]:
        return [f"{window} {units}: batch header {out[0]} is not {header + written + ['error']}"]

    script = [f"units {units}"]
    for setup in setups:
        script += opening + setup
        if calculate:
            script.append(f"click {calculate[0]}")
        elif entered:
            script.append(f"enter {entered[-1]}")
        script += [f"get {n}" for n in written] + ["close"] * (len(opening) - 1)
    one_by_one = run(["--script", "-"], stdin="\n".join(script) + "\n")
    # A list whose entries follow another choice may have none left to pick: the cases leave
    # it out.
    missing = re.search(r"^error: line \d+: (\S+) has no entry", one_by_one.stdout, re.M)
    if missing and missing.group(1) not in skip:
        return compare(window, units, opening, cols, every_choice, skip | {missing.group(1)})
    if one_by_one.returncode != 0:
        return [f"{window} {units}: script failed ({one_by_one.returncode}): {one_by_one.stdout[-400:]}"]
    cases = one_by_one.stdout.split(f"opened: {window}\n")[1:]
    if len(cases) != 3:
        return [f"{window} {units}: script opened {len(cases)} windows, not 3"]
    for r, (case, got) in enumerate(zip(cases, out[1:])):
        values = dict(line.split("=", 1) for line in case.splitlines() if "=" in line and not line.startswith("message: "))
        messages = [" ".join(line.split("|", 2)[2].replace("\\n", " ").split())
                    for line in case.splitlines() if line.startswith("message: ")]
        cells = dict(zip(out[0], got))
        for n in written:
            want = values.get(n, "").replace("\\n", "\n").replace("\\t", "\t")
            if cells[n] != want:
                problems.append(f"{window} {units} row {r + 1}: {n} batch <{cells[n]}> script <{want}>")
        error = cells["error"]
        if messages:
            if error != " | ".join(messages):
                problems.append(f"{window} {units} row {r + 1}: error <{error}> but the script showed {messages}")
        elif error == "no result":
            if any(cells[n].strip() for n in results if n in cells):
                problems.append(f"{window} {units} row {r + 1}: 'no result' with a result shown")
        elif error:
            problems.append(f"{window} {units} row {r + 1}: error <{error}> where the script showed no message")
    return problems


def main():
    os.makedirs(WORK, exist_ok=True)
    listed = run(["--batch", "--list"])
    assert listed.returncode == 0, listed.stderr
    windows = [w for w in listed.stdout.split() if not ONLY or w in ONLY]
    assert len(windows) >= 40 or ONLY, f"only {len(windows)} calculator windows listed"
    menus = menu_commands()
    # Windows that another window opens: that window's command, then the button.
    opened_by = {"shape_generator": ("Section_Properties", "btn_shape_generator")}
    problems, checked = [], 0
    for window in windows:
        parent, button = opened_by.get(window, (window, None))
        if parent not in menus:
            problems.append(f"{window}: no menu command opens it")
            continue
        menu, kind = menus[parent]
        opening = [f"menu {menu}"] + ([f"click {button}"] if button else []) + ["# case"]
        for units in ("US", "SI"):
            # A window opened by a shape command starts with that command's choices: every row
            # gives its choices, so that both runs start from the same ones.
            problems += compare(window, units, opening, columns(window, units), every_choice=kind == "Shape")
            checked += 1
    for p in problems:
        print(p)
    print(f"{checked} window and unit pairs compared, {len(problems)} differences; "
          f"{STATS['computed']} of {STATS['rows']} rows computed without an error")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
