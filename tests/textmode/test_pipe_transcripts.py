"""Whole runs of korvtext through a pipe, compared byte for byte."""

import unittest

from korvtext_session import Session, TranscriptTest
from korvtext_texts import SATELLITE, STOP, Game, end_box

# Two satellites in one row, and one in each far corner.
FIRST = [(2, 3), (6, 3), (0, 0), (8, 6)]


def first_game():
    return Game(9, 7, FIRST)


class Commands(TranscriptTest):
    def test_checks_marks_refusals_and_quit(self):
        # Random numbers are taken modulo the size, column first, and a
        # square drawn twice is drawn again.
        randoms = [2 + 9 * 100, 3 + 7 * 50, 6, 3, 2, 3, 0, 0, 8 + 9, 6 + 7]
        s = Session(first_game(), randoms=randoms)
        s.check(b"cA3", 0, 3)
        s.check(b"cE3", 4, 3)
        s.check(b"cE0", 4, 0)
        s.play(b"mB1", lambda g: g.mark(1, 1))
        s.play(b"mB1", lambda g: g.mark(1, 1))  # marked again: stays marked, no help
        s.refuse(b"cB1")  # marked
        s.refuse(b"mA3")  # checked
        s.refuse(b"cA3")  # checked: no counter moves
        s.play(b"uD5")  # not marked: nothing happens, no help
        s.play(b"uE3")  # checked: nothing happens, no help
        s.play(b"uB1", lambda g: g.unmark(1, 1))
        s.check(b"cB1", 1, 1)
        s.check(b"cC3", 2, 3)  # a satellite
        s.refuse(b"mC3")
        s.refuse(b"h")
        s.quit()
        self.assert_session(s)

    def test_letters_of_either_case(self):
        s = Session(first_game())
        for line, x in [(b"cB4", 1), (b"cc4", 2), (b"CD4", 3), (b"Ce4", 4)]:
            s.check(line, x, 4)
        s.quit(b"Q")
        self.assert_session(s)

    def test_row_is_one_digit_or_two(self):
        s = Session(first_game())
        s.check(b"cB1x", 1, 1)  # the letter after the digit ends the row
        s.check(b"cA06", 0, 6)  # two digits, the first a zero
        s.refuse(b"cB12", b"Y-coordinate out of range!")  # row 12, not 1
        s.refuse(b"mI10", b"Y-coordinate out of range!")
        s.quit()
        self.assert_session(s)

    def test_refused_lines_and_their_messages(self):
        cases = [
            (b"", b"Bad command syntax!"),
            (b"c", b"Bad command syntax!"),
            (b"x", b"Bad command syntax!"),
            (b"xyz", b"Unknown command!"),
            (b" cB4", b"Unknown command!"),
            (b"\xe9B4", b"Unknown command!"),
            (b"c B4", b"Bad x-coordinate!"),
            (b"c4B", b"Bad x-coordinate!"),
            (b"c\xc1" + b"4", b"Bad x-coordinate!"),
            (b"c\x00B4", b"Bad command syntax!"),  # the zero byte ends the text
            (b"cB", b"Bad y-coordinate!"),
            (b"cB\xb2", b"Bad y-coordinate!"),
            (b"cJ0", b"X-coordinate out of range!"),
            (b"cJ9", b"X-coordinate out of range!"),
            (b"mZ0", b"X-coordinate out of range!"),
            (b"cA7", b"Y-coordinate out of range!"),
            (b"uA99", b"Y-coordinate out of range!"),
            (b"h", None),
            (b"Help", None),
        ]
        s = Session(first_game())
        for line, message in cases:
            with self.subTest(line=line):
                s.refuse(line, message)
        s.quit(b"quit")
        self.assert_session(s)

    def test_new_game_keeps_the_size(self):
        s = Session(first_game())
        s.check(b"cA1", 0, 1)
        s.type(b"n\n")
        s.start(Game(9, 7, [(1, 1), (2, 2), (3, 3), (4, 4)]))
        s.type(b"nonsense\n")
        s.start(Game(9, 7, [(8, 0), (0, 6), (5, 5), (1, 4)]))
        s.quit()
        self.assert_session(s)


class Sizes(TranscriptTest):
    def test_boards_of_every_shape(self):
        cases = [
            (b"sJ8", 10, 9),
            (b"sZ0", 26, 1),
            (b"sA25", 1, 26),
            (b"sz99", 26, 26),
            (b"Sa0", 1, 1),
            (b"sC1", 3, 2),
        ]
        s = Session(first_game())
        for line, width, height in cases:
            game = Game(width, height, [(width - 1, height - 1)])
            s.resize(line, [b"1"], game)
            if width * height > 1:
                s.check(b"cA0", 0, 0)
        s.quit()
        self.assert_session(s)

    def test_satellite_question_asks_again_until_the_answer_fits(self):
        game = Game(10, 9, [(0, 0), (9, 8), (5, 5), (3, 7), (9, 0)])
        s = Session(first_game())
        s.resize(b"sJ8", [b"0", b"91", b"-3", b"abc", b"", b"+-3", b"123456", b"5"], game)
        s.check(b"cJ0", 9, 0)
        s.type(b"n\n")
        s.start(Game(10, 9, [(1, 0), (2, 0), (3, 0), (4, 0), (5, 0)]))
        s.quit()
        self.assert_session(s)

    def test_answer_is_read_as_its_first_three_characters(self):
        full = Game(10, 10, [(x, y) for y in range(10) for x in range(10)])
        s = Session(first_game())
        s.resize(b"sJ9", [b"1000"], full)  # 100; the 0 left over is dropped
        s.check(b"cD7", 3, 7)
        s.resize(b"sC2", [b" 17", b"\t+3"], Game(3, 3, [(0, 0), (1, 1), (2, 2)]))
        s.quit()
        self.assert_session(s)


class Boards(TranscriptTest):
    def test_the_three_by_two_example(self):
        game = Game(3, 2, [(0, 1), (0, 0), (1, 0), (2, 1)])
        s = Session(first_game())
        s.resize(b"sC1", [b"4"], game)
        s.play(b"mB0", lambda g: g.mark(1, 0))
        s.check(b"cC0", 2, 0)
        s.check(b"cA1", 0, 1)
        expected = (b"\n\n     A   B   C \n"
                    b"   +---+---+---+\n"
                    b" 0 |   | m | 2 |\n"
                    b"   +---+---+---+\n"
                    b" 1 | " + SATELLITE + b" |   |   |\n"
                    b"   +---+---+---+\n"
                    b"\n"
                    b"Satellites left to find: 3\n"
                    b"You have checked 1 empty squares!\n"
                    b"\n")
        self.assertEqual(game.board(), expected)
        s.quit()
        self.assert_session(s)

    def test_won_game_shows_the_box_and_starts_again_without_help(self):
        s = Session(first_game())
        for line, x, y in [(b"cA3", 0, 3), (b"cC3", 2, 3), (b"cG3", 6, 3), (b"cA1", 0, 1),
                           (b"cB1", 1, 1), (b"cA0", 0, 0)]:
            s.check(line, x, y)
        s.check(b"cI6", 8, 6, next_game=Game(9, 7, [(4, 4), (5, 5), (6, 6), (7, 0)]))
        self.assertEqual(end_box(3, 4), b"**********************************************\n"
                         b"*                                            *\n"
                         b"* After 3 misses you found the 4 satellites! *\n"
                         b"*                                            *\n"
                         b"**********************************************\n\n")
        s.check(b"cA0", 0, 0)
        s.quit()
        self.assert_session(s)

    def test_the_box_holds_counts_of_two_and_three_digits(self):
        # Two satellites in the last two squares; every other check misses.
        cases = [(b"sJ9", 10, 10, 10), (b"sL9", 12, 10, 100)]
        for line, width, height, misses in cases:
            with self.subTest(line=line):
                squares = [(x, y) for y in range(height) for x in range(width)]
                game = Game(width, height, squares[-2:])
                s = Session(first_game())
                s.resize(line, [b"2"], game)
                for x, y in squares[:misses] + squares[-2:-1]:
                    s.check(b"c%c%d" % (ord("A") + x, y), x, y)
                x, y = squares[-1]
                s.check(b"c%c%d" % (ord("A") + x, y), x, y,
                        next_game=Game(width, height, [(0, 0), (1, 0)]))
                s.quit()
                self.assert_session(s)
        self.assertEqual(end_box(100, 2).split(b"\n")[2],
                         b"* After 100 misses you found the 2 satellites! *")

    def test_one_square_game_is_won_with_one_check(self):
        s = Session(first_game())
        s.resize(b"sA0", [b"2", b"1"], Game(1, 1, [(0, 0)]))
        s.check(b"cA0", 0, 0, next_game=Game(1, 1, [(0, 0)]))
        self.assertEqual(len(end_box(0, 1).split(b"\n")[0]), 46)
        s.check(b"cA0", 0, 0, next_game=Game(1, 1, [(0, 0)]))
        s.quit()
        self.assert_session(s)

    def test_size_and_count_outlive_a_won_game(self):
        s = Session(first_game())
        s.resize(b"sB1", [b"4"], Game(2, 2, [(0, 0), (1, 0), (0, 1), (1, 1)]))
        s.check(b"cA0", 0, 0)
        s.check(b"cB0", 1, 0)
        s.check(b"cA1", 0, 1)
        s.check(b"cB1", 1, 1, next_game=Game(2, 2, [(1, 1), (0, 1), (1, 0), (0, 0)]))
        s.quit()
        self.assert_session(s)


class EndOfInput(TranscriptTest):
    def test_at_the_prompt(self):
        s = Session(first_game())
        s.check(b"cA1", 0, 1)
        s.stop()
        self.assert_session(s)

    def test_at_the_start_every_pause_passes(self):
        s = Session(first_game())
        s.steps = [step for step in s.steps if step[0] == "out"]
        s.stop()
        self.assert_session(s)

    def test_at_the_satellite_question(self):
        s = Session(first_game())
        s.type(b"sJ8\n")
        s.expect(b"Number of satellites (1-90): ")
        s.type(b"0\n")
        s.expect(b"Number of satellites (1-90): " + STOP)
        s.status = 2
        self.assert_session(s)

    def test_at_the_help_pauses(self):
        s = Session(first_game())
        s.refuse(b"h", answers=(b"", b""))
        s.stop()
        self.assert_session(s)

    def test_at_the_pause_after_a_won_game(self):
        s = Session(first_game())
        s.resize(b"sA0", [b"1"], Game(1, 1, [(0, 0)]))
        s.check(b"cA0", 0, 0, next_game=Game(1, 1, [(0, 0)]))
        s.steps.pop(-2)  # no RETURN for the box
        s.stop()
        self.assert_session(s)

    def test_last_line_without_a_line_feed(self):
        s = Session(first_game())
        s.check(b"cA1", 0, 1)
        s.steps[-2] = ("in", b"cA1")
        s.stop()
        self.assert_session(s)


class LongLines(TranscriptTest):
    def test_the_tail_of_a_long_line_is_dropped(self):
        s = Session(first_game())
        s.resize(b"sM12", [b"3"], Game(13, 13, [(0, 0), (5, 5), (12, 12)]))
        s.check(b"cB123", 1, 12)
        s.check(b"cA1" + b"y" * 100000, 0, 1)
        s.refuse(b"h", answers=(b"z" * 5000 + b"\n", b"\n"))
        s.resize(b"sJ8", [b"9" * 5000, b"7"], Game(10, 9, [(n, n) for n in range(7)]))
        s.quit()
        self.assert_session(s)


if __name__ == "__main__":
    unittest.main()
