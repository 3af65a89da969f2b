#!/usr/bin/env python3
"""The accent-letter generator on small course texts of its own."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(ROOT, "tools", "course", "make-accent-letters.py")
NAMES = os.path.join(ROOT, "data", "accent-letters.tsv")


def record(number, german, *french):
    forms = list(french) + ["x"] * (7 - len(french))
    return "\n".join(["#%d#" % number, german] + forms) + "\n"


class AccentLettersGeneratorTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="lexamo-accents-")
        self.output = os.path.join(self.folder.name, "out", "AccentLetterTable.h")

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, content, encoding="utf-8"):
        path = os.path.join(self.folder.name, name)
        with open(path, "w", encoding=encoding) as f:
            f.write(content)
        return path

    def run_generator(self, *texts, names=NAMES):
        return subprocess.run(
            [sys.executable, GENERATOR, "--names", names, "--output", self.output, *texts],
            capture_output=True,
            text=True,
        )

    def letters(self):
        """The small letters of the header, in its order, from the comments of its rows."""
        with open(self.output, encoding="utf-8") as f:
            rows = [line for line in f if line.startswith("    {")]
        return [row.split("//")[1].strip() for row in rows]

    def test_french_lines_only_in_the_order_of_the_table(self):
        text = self.write(
            "t.txt",
            record(1, "schön sein", "être", "suis", "es", "est", "sommes", "êtes", "sont")
            + record(2, "größer werden", "grandir", "Ça", "reçois", "haïssons")
            + record(3, "übermäßig", "à"),
        )
        result = self.run_generator(text)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(
            self.letters(),
            [
                "latin small letter a with grave",
                "latin small letter c with cedilla",
                "latin small letter e with circumflex",
                "latin small letter i with diaeresis",
            ],
        )
        with open(self.output, encoding="utf-8") as f:
            header = f.read()
        self.assertIn('{"\\303\\247", "\\303\\207", "c mit Cedille"}', header)
        self.assertIn("std::array<AccentLetter, 4>", header)

    def test_a_letter_without_a_name_stops_with_file_and_line(self):
        good = self.write("good.txt", record(1, "sein", "être"))
        bad = self.write("bad.txt", record(1, "sein", "être") + record(2, "ärgern", "x", "x", "añ"))
        result = self.run_generator(good, bad)
        self.assertEqual(result.returncode, 1)
        self.assertIn("bad.txt:14:", result.stderr)
        self.assertIn("has no name in " + NAMES, result.stderr)
        self.assertIn("U+00F1", result.stderr)
        self.assertNotIn("good.txt", result.stderr)
        self.assertNotIn("U+00E4", result.stderr, "German prompts are not looked at")
        self.assertFalse(os.path.exists(self.output))

    def test_a_text_that_is_no_utf8_stops_with_its_line(self):
        text = self.write("latin1.txt", record(1, "sein", "être"), encoding="latin-1")
        result = self.run_generator(text)
        self.assertEqual(result.returncode, 1)
        self.assertIn("latin1.txt:3: not UTF-8", result.stderr)

    def test_a_malformed_table_stops_with_its_line(self):
        text = self.write("t.txt", record(1, "sein", "être"))
        for table, message in [
            ("ê\tÊ\n", "t.tsv:1: expected three"),
            ("# comment\nê\tE\te mit Zirkumflex\n", "t.tsv:2: the capital"),
            ("ê\tÊ\te mit Zirkumflex\nê\tÊ\tnochmal\n", "t.tsv:2:"),
            ("e\tE\te\n", "t.tsv:1:"),
        ]:
            with self.subTest(table=table):
                names = self.write("t.tsv", table)
                result = self.run_generator(text, names=names)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)

    def test_an_unchanged_header_is_not_written_again(self):
        text = self.write("t.txt", record(1, "sein", "être"))
        self.assertEqual(self.run_generator(text).returncode, 0)
        os.utime(self.output, (1, 1))
        self.assertEqual(self.run_generator(text).returncode, 0)
        self.assertEqual(os.stat(self.output).st_mtime, 1)


if __name__ == "__main__":
    unittest.main()
