"""Input of any shape neither crashes nor hangs korvtext: every run ends by
itself, with status 0 after a quit or 2 with the stop message at the end of
the input, and writes nothing to standard error."""

import random
import unittest

from korvtext_run import run_file, run_pipe
from korvtext_session import Session
from korvtext_texts import STOP, Game

# Bytes a line is drawn from: command letters, coordinates, blanks, NUL,
# control characters and bytes from 0x80 up.
ALPHABET = b"cmushnq" + b"CMUSHNQ" + b"AJZaz" + b"0123456789" + b" \t+-\x00\x01\x7f\r" + bytes(
    range(0x80, 0x100, 7))


def random_input(rng):
    lines = []
    for _ in range(rng.randrange(1, 40)):
        length = rng.choice([0, 1, 2, 3, 4, 5, rng.randrange(6, 80), rng.randrange(4000, 70000)])
        lines.append(bytes(rng.choice(ALPHABET) for _ in range(length)))
    data = b"\n".join(lines)
    if rng.random() < 0.7:
        data += b"\n"
    return data


class BadInput(unittest.TestCase):
    def assert_ends_cleanly(self, result):
        self.assertEqual(result.errors, b"")
        self.assertIn(result.status, (0, 2))
        if result.status == 2:
            self.assertTrue(result.output.endswith(STOP))

    def test_random_bytes_through_a_pipe_and_from_a_file(self):
        rng = random.Random(20261227)
        for case in range(60):
            data = random_input(rng)
            for run in (run_pipe, run_file):
                with self.subTest(case=case, run=run.__name__):
                    self.assert_ends_cleanly(run(data))

    def test_end_of_input_anywhere(self):
        # A run through every state: pauses, commands, the satellite
        # question and the pause after a won game.
        s = Session(Game(9, 7, [(2, 3), (6, 3), (0, 0), (8, 6)]))
        s.check(b"cA3", 0, 3)
        s.refuse(b"x")
        s.resize(b"sA0", [b"0", b"1"], Game(1, 1, [(0, 0)]))
        s.check(b"cA0", 0, 0, next_game=Game(1, 1, [(0, 0)]))
        data = s.input()
        randoms = s.randoms + [0] * 10
        for cut in range(len(data)):
            with self.subTest(cut=cut):
                result = run_pipe(data[:cut], randoms)
                self.assert_ends_cleanly(result)
                self.assertEqual(result.status, 2)


if __name__ == "__main__":
    unittest.main()
