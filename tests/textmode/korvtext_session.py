"""A planned run of korvtext: what the player types and what the program
should write in reply, step by step."""

import unittest

from korvtext_run import Terminal, run_pipe
from korvtext_texts import (HELP_PAGE_1, PROMPT, SATELLITE, STOP, end_box, error, help_page_2,
                            question)


class Session:
    def __init__(self, game, symbol=SATELLITE, randoms=None):
        self.symbol = symbol
        self.steps = []  # ("out", bytes) and ("in", bytes) in order
        self.randoms = []
        self.status = None
        self.game = None
        self.help()
        self.start(game, randoms)

    def expect(self, text):
        self.steps.append(("out", text))

    def type(self, text):
        self.steps.append(("in", text))

    def output(self):
        return b"".join(text for kind, text in self.steps if kind == "out")

    def input(self):
        return b"".join(text for kind, text in self.steps if kind == "in")

    def help(self, answers=(b"\n", b"\n")):
        self.expect(HELP_PAGE_1)
        self.type(answers[0])
        self.expect(help_page_2(self.symbol))
        self.type(answers[1])

    def start(self, game, randoms=None):
        """A new game begins: its board and the prompt."""
        self.game = game
        self.randoms += game.randoms() if randoms is None else randoms
        self.expect(game.board(self.symbol) + PROMPT)

    def play(self, line, action=None, next_game=None):
        """A command that is carried out; a won game needs the next game."""
        self.type(line + b"\n")
        if action:
            action(self.game)
        if self.game.won():
            self.expect(self.game.board(self.symbol)
                        + end_box(self.game.misses, self.game.found))
            self.type(b"\n")
            self.start(next_game)
        else:
            self.expect(self.game.board(self.symbol) + PROMPT)

    def check(self, line, x, y, next_game=None):
        self.play(line, lambda game: game.check(x, y), next_game)

    def refuse(self, line, message=None, answers=(b"\n", b"\n")):
        """A line that brings up the help pages, after its message if any."""
        self.type(line + b"\n")
        if message:
            self.expect(error(message))
        self.help(answers)
        self.expect(self.game.board(self.symbol) + PROMPT)

    def resize(self, line, answers, game):
        """The size command: every answer but the last is asked again."""
        self.type(line + b"\n")
        for answer in answers:
            self.expect(question(min(game.width * game.height, 676)))
            self.type(answer + b"\n")
        self.start(game)

    def quit(self, line=b"q"):
        self.type(line + b"\n")
        self.status = 0

    def stop(self):
        """End of input at the prompt."""
        self.expect(STOP)
        self.status = 2


class TranscriptTest(unittest.TestCase):
    maxDiff = None

    def assert_output(self, actual, expected):
        # Compared line by line, so a failure shows where the texts part.
        self.assertEqual(actual.split(b"\n"), expected.split(b"\n"))
        self.assertEqual(actual, expected)

    def assert_session(self, session, run=run_pipe, **variables):
        result = run(session.input(), session.randoms, **variables)
        self.assert_output(result.output, session.output())
        self.assertEqual(result.status, session.status)
        self.assertEqual(result.errors, b"")

    def assert_on_terminal(self, session, **variables):
        """Types each input only once everything before it is on the screen."""
        terminal = Terminal(session.randoms, **variables)
        expected = b""
        try:
            for kind, text in session.steps:
                if kind == "out":
                    expected += text
                    # Typed-ahead lines may already have brought more.
                    shown = terminal.read_until(expected)[:len(expected)]
                    self.assert_output(shown, expected)
                else:
                    terminal.type(text)
            status, errors = terminal.finish()
        except BaseException:
            terminal.kill()
            raise
        self.assert_output(terminal.output, expected)
        self.assertEqual(status, session.status)
        self.assertEqual(errors, b"")
