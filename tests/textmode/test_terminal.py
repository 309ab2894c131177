"""korvtext on a pseudo-terminal, typed at as a player would."""

import unittest

from korvtext_session import Session, TranscriptTest
from korvtext_texts import PROMPT, SATELLITE, SATELLITE_UTF8, Game


def first_game():
    return Game(9, 7, [(2, 3), (6, 3), (0, 0), (8, 6)])


def found_satellite(symbol):
    s = Session(first_game(), symbol)
    s.check(b"cA3", 0, 3)
    s.check(b"cC3", 2, 3)
    s.quit()
    return s


class OnATerminal(TranscriptTest):
    def test_satellite_sign_follows_the_locale(self):
        cases = [
            ({"LC_ALL": "C.UTF-8"}, SATELLITE_UTF8),
            ({"LANG": "C.UTF-8"}, SATELLITE_UTF8),
            ({"LC_CTYPE": "C.UTF-8", "LANG": "C"}, SATELLITE_UTF8),
            ({"LC_ALL": "C"}, SATELLITE),
            ({"LC_ALL": "C", "LANG": "C.UTF-8"}, SATELLITE),
            ({}, SATELLITE),
        ]
        for variables, symbol in cases:
            with self.subTest(variables=variables):
                self.assert_on_terminal(found_satellite(symbol), **variables)

    def test_pipe_keeps_the_byte_under_a_utf8_locale(self):
        self.assert_session(found_satellite(SATELLITE), LC_ALL="C.UTF-8")

    def test_tail_of_a_long_line_is_dropped_and_typed_ahead_lines_stay(self):
        s = Session(first_game())
        s.type(b"cA1" + b"x" * 1000 + b"\ncB2\n")
        s.game.check(0, 1)
        s.expect(s.game.board() + PROMPT)
        s.game.check(1, 2)
        s.expect(s.game.board() + PROMPT)
        s.refuse(b"h", answers=(b"RETURN\n", b"\n"))
        s.resize(b"sJ8", [b"12345", b"4"], Game(10, 9, [(0, 0), (1, 1), (2, 2), (3, 3)]))
        s.quit()
        self.assert_on_terminal(s)

    def test_end_of_input_at_the_prompt(self):
        s = Session(first_game())
        s.type(b"\x04")  # the terminal's end of file
        s.stop()
        self.assert_on_terminal(s)


if __name__ == "__main__":
    unittest.main()
