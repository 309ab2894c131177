"""A zero byte in a line of input ends the text that korvtext looks at, but
the read counts it like any other byte: towards the four characters it takes,
and in telling whether the line was cut and its rest must be dropped."""

import unittest

from korvtext_run import run_file, run_pipe
from korvtext_session import Session, TranscriptTest
from korvtext_texts import PROMPT, Game

FIRST = [(2, 3), (6, 3), (0, 0), (8, 6)]
SYNTAX = b"Bad command syntax!"

# Each line with what it brings: the message of a refused line, None for the
# help pages alone, or the square it checks. No line is longer than the four
# characters a command read takes.
LINES = [
    # At the start: a good read with an empty text, not the end of the input.
    (b"\x00", SYNTAX),
    (b"\x00\x00\x00", SYNTAX),
    (b"\x00cB4", SYNTAX),
    (b"\x00q", SYNTAX),
    # After the command letter.
    (b"c\x00B4", SYNTAX),
    (b"x\x00yz", SYNTAX),
    (b"h\x00", None),
    # Between or after the coordinates. Without its zero byte, cB and the
    # line feed would be three characters and give the y message.
    (b"cB\x00", SYNTAX),
    (b"cB\x004", SYNTAX),
    (b"xyz\x00", b"Unknown command!"),
    (b"c B\x00", b"Bad x-coordinate!"),
    (b"cBx\x00", b"Bad y-coordinate!"),
    (b"cB4\x00", (1, 4)),
    (b"CA6\x00", (0, 6)),
    (b"cJ9\x00", b"X-coordinate out of range!"),
    (b"cA7\x00", b"Y-coordinate out of range!"),
    (b"cA1\x00", (0, 1)),
]


class FromAFile(Session):
    """The same run read from a file: a read takes at most four characters and
    a file loses nothing, so a line of four needs no line feed after it, which
    would otherwise be read as the next line."""

    def type(self, text):
        if len(text) == 5 and text.endswith(b"\n"):
            text = text[:-1]
        super().type(text)


RUNS = [(Session, run_pipe), (FromAFile, run_file)]


def first_game():
    return Game(9, 7, FIRST)


def play_lines(s, lines):
    for line, outcome in lines:
        if isinstance(outcome, tuple):
            s.check(line, *outcome)
        else:
            s.refuse(line, outcome)


class ZeroBytes(TranscriptTest):
    def test_commands_through_a_pipe_and_from_a_file(self):
        for kind, run in RUNS:
            with self.subTest(run=run.__name__):
                s = kind(first_game())
                play_lines(s, LINES)
                s.quit(b"Q\x00x")
                self.assert_session(s, run=run)

    def test_satellite_answers(self):
        # An answer that ends before its digits counts as 0 and is asked again.
        for kind, run in RUNS:
            with self.subTest(run=run.__name__):
                s = kind(first_game())
                game = Game(10, 9, [(0, 0), (9, 8), (5, 5), (3, 7), (9, 0)])
                s.resize(b"sJ8", [b"\x00", b"\x005", b"-\x00", b"5\x00"], game)
                s.check(b"cB1", 1, 1)
                s.quit()
                self.assert_session(s, run=run)

    def test_rest_of_a_cut_line_is_dropped_from_a_pipe(self):
        s = Session(first_game())
        play_lines(s, [
            (b"c\x00B4" + b"\x00" * 5000, SYNTAX),
            (b"cB4\x00" + b"y" * 100000, (1, 4)),
            (b"\x00\x00\x00\x00" + b"cA1", SYNTAX),
        ])
        game = Game(10, 9, [(n, n) for n in range(7)])
        s.resize(b"sJ8", [b"\x00\x00\x00\x00\x00", b"0\x0099", b"\x0077", b"7\x009"], game)
        s.quit()
        self.assert_session(s)

    def test_rest_of_a_cut_line_is_read_on_from_a_file(self):
        typed = b"cB4\x00cA2\nq\n"
        from_file = Session(first_game())
        from_file.type(typed)
        for x, y in [(1, 4), (0, 2)]:
            from_file.game.check(x, y)
            from_file.expect(from_file.game.board() + PROMPT)
        from_file.status = 0
        self.assert_session(from_file, run=run_file)
        through_pipe = Session(first_game())
        through_pipe.type(typed)
        through_pipe.game.check(1, 4)
        through_pipe.expect(through_pipe.game.board() + PROMPT)
        through_pipe.status = 0
        self.assert_session(through_pipe)


if __name__ == "__main__":
    unittest.main()
