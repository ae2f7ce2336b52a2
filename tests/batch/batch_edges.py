#!/usr/bin/python3
"""The edges of --batch: a column that names no control, a row that fails among good ones,
quoting that survives the trip through a run, --columns, --raw, -o, and the exit statuses.

    batch_edges.py PROGRAM
"""
import csv
import io
import os
import subprocess
import sys
import tempfile
import unittest

PROGRAM = sys.argv.pop(1)
ENV = dict(os.environ, QT_QPA_PLATFORM="offscreen")


def batch(*args, stdin=None):
    return subprocess.run([PROGRAM, "--batch", *args], input=stdin, capture_output=True, text=True,
                          env=ENV, timeout=120)


def table(text):
    return list(csv.reader(io.StringIO(text)))


class Columns(unittest.TestCase):
    def test_unknown_column_stops_before_the_first_row(self):
        out = batch("HP_TORQUE", "-", stdin="TORQUE,SPEED\r\n100,1750\r\n")
        self.assertEqual(out.returncode, 2)
        self.assertEqual(out.stdout, "")
        self.assertIn('"SPEED"', out.stderr)
        for valid in ("TORQUE", "RPM", "HP", "Torque (in-lb)"):
            self.assertIn(valid, out.stderr)

    def test_result_box_is_no_input(self):
        out = batch("torsion", "-", stdin="txt_J\r\n1\r\n")
        self.assertEqual(out.returncode, 2)
        self.assertIn("result", out.stderr)

    def test_caption_names_a_box_as_displayed(self):
        for units, caption in (("US", "Torque (in-lb)"), ("SI", "Torque (N-m)")):
            out = batch("HP_TORQUE", "-", "--units", units, stdin=f"{caption},RPM\r\n100,1000\r\n")
            self.assertEqual(out.returncode, 0, out.stderr)
            rows = table(out.stdout)
            self.assertEqual(rows[0][:2], [caption, "RPM"])
            self.assertNotEqual(dict(zip(rows[0], rows[1]))["HP"], "")

    def test_columns_lists_inputs_results_and_what_they_take(self):
        out = batch("torsion", "--columns", "--units", "SI")
        self.assertEqual(out.returncode, 0, out.stderr)
        rows = [line.split("\t") for line in out.stdout.splitlines()]
        self.assertEqual(rows[0], ["role", "name", "caption", "takes", "opens with"])
        roles = {r[1]: r[0] for r in rows[1:]}
        self.assertEqual(roles.get("txt_L"), "input")
        self.assertEqual(roles.get("txt_J"), "result")
        captions = {r[1]: r[2] for r in rows[1:]}
        self.assertIn("(mm)", captions["txt_L"])

    def test_excluded_window_says_why(self):
        for window, why in (("DISPLAY", "menu command"), ("IP_Codes", "reference window")):
            out = batch(window, "--columns")
            self.assertEqual(out.returncode, 2)
            self.assertIn(why, out.stderr)
        listed = batch("--list").stdout.split()
        self.assertIn("Beam_Calc", listed)
        self.assertNotIn("DISPLAY", listed)


class Rows(unittest.TestCase):
    def test_bad_row_gets_an_error_and_the_run_goes_on(self):
        out = batch("HP_TORQUE", "-", stdin="TORQUE,RPM\r\n63025,1\r\n12x,1750\r\n1200,1750\r\n")
        self.assertEqual(out.returncode, 1)
        rows = [dict(zip(*(table(out.stdout)[0], r))) for r in table(out.stdout)[1:]]
        self.assertEqual([r["error"] != "" for r in rows], [False, True, False])
        self.assertIn("TORQUE", rows[1]["error"])
        self.assertIn("12x", rows[1]["error"])
        self.assertEqual(rows[0]["HP"], "1.00")
        self.assertNotEqual(rows[2]["HP"], "")

    def test_message_box_text_becomes_the_error(self):
        # A case the window refuses (x beyond L/2): its message is the row's error, and the next
        # row computes as if nothing had happened.
        out = batch("Beam_Calc", "-", stdin="txt_E,txt_I,txt_Z,Text(0),Text(1),Text(2)\r\n"
                    "29000000,100,20,120,1000,61\r\n29000000,100,20,120,1000,30\r\n")
        rows = [dict(zip(*(table(out.stdout)[0], r))) for r in table(out.stdout)[1:]]
        self.assertEqual(out.returncode, 1, out.stdout + out.stderr)
        self.assertEqual(rows[0]["error"], "Distance x must be less than L/2")
        self.assertEqual(rows[1]["error"], "")
        self.assertEqual(rows[1]["Text(15)"], "0.008534")

    def test_all_good_rows_exit_0_and_write_the_output_file(self):
        with tempfile.TemporaryDirectory() as d:
            source, target = os.path.join(d, "in.csv"), os.path.join(d, "out.csv")
            with open(source, "w", newline="") as f:
                f.write("TORQUE,RPM\r\n63025,1\r\n")
            out = batch("HP_TORQUE", source, "-o", target)
            self.assertEqual(out.returncode, 0, out.stderr)
            self.assertEqual(out.stdout, "")
            with open(target, newline="", encoding="utf-8") as f:
                self.assertEqual(dict(zip(*table(f.read())))["HP"], "1.00")

    def test_missing_file_is_a_usage_error(self):
        self.assertEqual(batch("HP_TORQUE", "/nonexistent/cases.csv").returncode, 2)
        self.assertEqual(batch("HP_TORQUE").returncode, 2)
        self.assertEqual(batch("HP_TORQUE", "-", "--units", "metric", stdin="").returncode, 2)

    def test_quoting_survives_the_run(self):
        # Cells with commas, quotes and line breaks come back as they went in, in the file's
        # columns and in the error text that quotes them.
        cells = ['a,b', 'say "2"', 'two\r\nlines', '"']
        text = io.StringIO()
        csv.writer(text, lineterminator="\r\n").writerows([["TORQUE", "RPM"]] + [[c, "1750"] for c in cells])
        out = subprocess.run([PROGRAM, "--batch", "HP_TORQUE", "-"], input=text.getvalue().encode(),
                             capture_output=True, env=ENV, timeout=120)
        self.assertEqual(out.returncode, 1)
        written = out.stdout.decode("utf-8")
        self.assertTrue(all(line.endswith("\r") for line in written.split("\n")[:-1]))  # CR LF
        rows = table(written)
        self.assertEqual([r[0] for r in rows[1:]], cells)
        errors = [dict(zip(rows[0], r))["error"] for r in rows[1:]]
        for cell, error in zip(cells, errors):
            self.assertIn(" ".join(cell.split()), error)


class Cases(unittest.TestCase):
    def test_beam_case_is_a_column(self):
        # Case 6, a simple beam under a uniform load: R = wL/2, M = wL^2/8, 5wL^4/(384EI),
        # after a row of case 1 and before a row that leaves the case at the opening one.
        cases = ("case,txt_E,txt_I,txt_Z,Text(0),Text(1),Text(2)\r\n"
                 "1,29000000,100,20,120,1000,30\r\n"
                 "6,29000000,100,20,120,10,60\r\n"
                 ",29000000,100,20,120,1000,30\r\n"
                 "33,29000000,100,20,120,10,60\r\n")
        out = batch("Beam_Calc", "-", stdin=cases)
        self.assertEqual(out.returncode, 1, out.stderr)
        rows = [dict(zip(*(table(out.stdout)[0], r))) for r in table(out.stdout)[1:]]
        self.assertEqual([r["Text(9)"] for r in rows[:3]], ["500.000000", "600.000000", "500.000000"])
        self.assertEqual(rows[1]["Text(13)"], "18000.000000")
        self.assertEqual(rows[1]["Text(14)"], "0.009310")
        self.assertEqual(rows[1]["txt_stress"], "900.000000")
        self.assertEqual(rows[0], rows[2] | {"case": "1"})
        self.assertIn("case", rows[3]["error"])


    def test_box_that_takes_text_takes_its_cell_as_it_stands(self):
        out = batch("DecFract", "-", stdin="FRACTION\r\n1-3/8\r\n")
        self.assertEqual(out.returncode, 0, out.stdout + out.stderr)
        self.assertEqual(float(dict(zip(*table(out.stdout)))["dec"]), 1.375)


class Raw(unittest.TestCase):
    def test_raw_columns_hold_the_value_before_display_rounding(self):
        out = batch("HP_TORQUE", "-", "--raw", stdin="TORQUE,RPM\r\n1200,1750\r\n1000,1\r\n")
        self.assertEqual(out.returncode, 0, out.stderr)
        rows = table(out.stdout)
        header = rows[0]
        self.assertEqual(header[-1], "error")
        shown = [n for n in header[2:-1] if not n.endswith(".raw")]
        self.assertEqual([n + ".raw" for n in shown], [n for n in header if n.endswith(".raw")])
        for r in rows[1:]:
            cells = dict(zip(header, r))
            hp, raw = cells["HP"], cells["HP.raw"]
            self.assertNotEqual(raw, hp)  # more figures than the display's two decimals
            self.assertEqual("%.2f" % float(raw), hp)


class Hostile(unittest.TestCase):
    """Every batch window, in both unit systems, takes rows of hostile numbers in every input box:
    the run ends (no crash, no hang), every row is written, and no value reads nan or inf."""

    HOSTILE = ["", "-", ".", "1e39", "-1", "0", "abc", "1e-45", "-3.4e38", "9" * 400]

    def test_every_window_takes_hostile_rows(self):
        windows = batch("--list").stdout.split()
        self.assertGreater(len(windows), 40)
        for window in windows:
            for units in ("US", "SI"):
                listing = batch(window, "--columns", "--units", units)
                self.assertEqual(listing.returncode, 0, f"{window}: {listing.stderr}")
                boxes = [line.split("\t")[1] for line in listing.stdout.splitlines()[1:]
                         if line.startswith("input\t") and line.split("\t")[3].startswith("number")]
                if not boxes:
                    continue
                buffer = io.StringIO()
                writer = csv.writer(buffer, lineterminator="\r\n")
                writer.writerow(boxes)
                for value in self.HOSTILE:
                    writer.writerow([value] * len(boxes))
                out = batch(window, "-", "--units", units, stdin=buffer.getvalue())
                self.assertIn(out.returncode, (0, 1), f"{window} {units}: {out.stderr[-400:]}")
                rows = table(out.stdout)
                self.assertEqual(len(rows), len(self.HOSTILE) + 1, f"{window} {units}")
                for row in rows[1:]:
                    for cell in row:
                        low = cell.lower()
                        self.assertFalse("nan" in low.split() or "inf" in low.split() or low in ("nan", "inf", "-inf"),
                                         f"{window} {units}: {row}")


if __name__ == "__main__":
    unittest.main(verbosity=1)
