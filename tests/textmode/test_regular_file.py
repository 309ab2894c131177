"""korvtext reading from a regular file loses nothing of a long line, where
a pipe drops its tail."""

import unittest

from korvtext_run import run_file
from korvtext_session import Session, TranscriptTest
from korvtext_texts import PROMPT, Game, error

FIRST = [(2, 3), (6, 3), (0, 0), (8, 6)]


def session():
    return Session(Game(9, 7, FIRST))


def shown(s):
    s.expect(s.game.board() + PROMPT)


class FromAFile(TranscriptTest):
    def test_command_line_goes_on_where_the_last_read_stopped(self):
        typed = b"cB1cA2\nq\n"
        # From the file, "A2" is the next command; the pauses take q and the
        # line feed, and the input then ends.
        from_file = session()
        from_file.type(typed)
        from_file.game.check(1, 1)
        shown(from_file)
        from_file.expect(error(b"Unknown command!"))
        from_file.help(answers=(b"", b""))
        shown(from_file)
        from_file.stop()
        self.assert_session(from_file, run=run_file)
        # Through a pipe the rest of the first line is dropped.
        through_pipe = session()
        through_pipe.type(typed)
        through_pipe.game.check(1, 1)
        shown(through_pipe)
        through_pipe.status = 0
        self.assert_session(through_pipe)

    def test_rest_of_a_satellite_answer_is_read_as_a_command(self):
        s = session()
        full = Game(10, 10, [(x, y) for y in range(10) for x in range(10)])
        s.resize(b"sJ9", [b"1000"], full)
        s.expect(error(b"Bad command syntax!"))  # the "0" left over
        s.help()
        shown(s)
        s.quit()
        self.assert_session(s, run=run_file)

    def test_rest_of_a_pause_line_feeds_the_next_reads(self):
        s = session()
        s.refuse(b"h", answers=(b"ab\n", b""))  # a and b pass the two pauses
        s.expect(error(b"Bad command syntax!"))  # the line feed after them
        s.help()
        shown(s)
        s.quit()
        self.assert_session(s, run=run_file)


if __name__ == "__main__":
    unittest.main()
