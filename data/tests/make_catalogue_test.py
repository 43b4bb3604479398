"""The catalogue maker run as a user runs it: rows whose numbers do not fit
are left out and counted on standard error, the rest are written."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "threads", "make_catalogue.py")


class MakeCatalogue(unittest.TestCase):
    def run_script(self, rows, *options):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "list.csv")
            output = os.path.join(folder, "list.Threads")
            with open(source, "w", encoding="utf-8") as f:
                f.write("number,name,r,g,b\n" + "".join(r + "\n" for r in rows))
            done = subprocess.run([sys.executable, SCRIPT, *options, source, output],
                                  capture_output=True, text=True)
            written = b""
            if os.path.exists(output):
                with open(output, "rb") as f:
                    written = f.read()
        return done, written

    def test_numbers_that_do_not_fit_are_counted_and_left_out(self):
        cases = [
            ([], ["12345678901,Long,1,2,3", "1234567890,Ten,0,0,0"], 1,
             b'"1234567890","Ten",0\r\n'),
            (["--code=DMC"], ["12345678,Long,0,0,0", "1234567,Seven,0,0,1", "ABCDEFGH,X,0,0,0"], 2,
             b'"DMC1234567","Seven",65536\r\n'),
        ]
        for options, rows, skipped, kept in cases:
            with self.subTest(options=options):
                done, written = self.run_script(rows, *options)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertIn("%d rows left out" % skipped, done.stderr)
                self.assertEqual(written, kept + b'"STOP","",0\r\n')

    def test_nothing_left_out_says_nothing(self):
        done, written = self.run_script(["310,Black,0,0,0"], "--code=DMC")
        self.assertEqual((done.returncode, done.stderr), (0, ""))
        self.assertEqual(written, b'"DMC    310","Black",0\r\n"STOP","",0\r\n')


if __name__ == "__main__":
    unittest.main()
