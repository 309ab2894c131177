"""When its standard output cannot be written, korvtext says so in one line
on standard error and ends at once with status 2, never as a good run."""

import errno
import os
import select
import signal
import subprocess
import tempfile
import time
import unittest

from korvtext_run import PROGRAM, TIMEOUT, environment
from korvtext_session import Session
from korvtext_texts import PROMPT, Game


def first_game():
    return Game(9, 7, [(2, 3), (6, 3), (0, 0), (8, 6)])


def short_game():
    """A game with a check and a mark that ends with q."""
    s = Session(first_game())
    s.check(b"cA1", 0, 1)
    s.play(b"mB2", lambda g: g.mark(1, 2))
    s.quit()
    return s.input()


def long_game():
    """Megabytes of help pages, far more than a pipe holds, then q."""
    s = Session(first_game())
    for _ in range(2000):
        s.refuse(b"h")
    s.quit()
    return s.input()


def complaint(code):
    return b"korvtext: cannot write to standard output: " + os.strerror(code).encode() + b"\n"


def ignore_sigpipe():
    signal.signal(signal.SIGPIPE, signal.SIG_IGN)


class Run:
    """korvtext with its standard error kept apart; input is data from a file
    unless a pipe is asked for."""

    def __init__(self, data, stdout, preexec_fn=None, input_pipe=False):
        self.errors = tempfile.TemporaryFile()
        with tempfile.TemporaryFile() as source:
            source.write(data)
            source.seek(0)
            self.process = subprocess.Popen([PROGRAM],
                                            stdin=subprocess.PIPE if input_pipe else source,
                                            stdout=stdout, stderr=self.errors,
                                            env=environment(), preexec_fn=preexec_fn)

    def finish(self):
        try:
            status = self.process.wait(timeout=TIMEOUT)
        finally:
            if self.process.poll() is None:
                self.process.kill()
                self.process.wait()
            for stream in (self.process.stdin, self.process.stdout):
                if stream:
                    stream.close()
        self.errors.seek(0)
        errors = self.errors.read()
        self.errors.close()
        return status, errors


def to_dev_full(data):
    with open("/dev/full", "wb") as full:
        return Run(data, full).finish()


def with_stdout_closed(data):
    return Run(data, subprocess.DEVNULL, preexec_fn=lambda: os.close(1)).finish()


def to_a_reader_that_leaves(data, preexec_fn=ignore_sigpipe):
    """The reader takes the first bytes and closes its end of the pipe."""
    run = Run(data, subprocess.PIPE, preexec_fn)
    ready = select.select([run.process.stdout], [], [], TIMEOUT)[0]
    if ready:
        os.read(run.process.stdout.fileno(), 1)
    run.process.stdout.close()
    return run.finish()


class OutputFails(unittest.TestCase):
    def assert_complains(self, result, code):
        status, errors = result
        self.assertEqual(errors, complaint(code))
        self.assertEqual(status, 2)

    def test_every_way_standard_output_can_fail(self):
        cases = [
            (to_dev_full, short_game(), errno.ENOSPC),
            (to_dev_full, long_game(), errno.ENOSPC),
            (to_dev_full, b"", errno.ENOSPC),
            (with_stdout_closed, short_game(), errno.EBADF),
            (with_stdout_closed, b"", errno.EBADF),
            (to_a_reader_that_leaves, long_game(), errno.EPIPE),
        ]
        for way, data, code in cases:
            with self.subTest(way=way.__name__, size=len(data)):
                self.assert_complains(way(data), code)

    def test_stop_message_that_cannot_be_written(self):
        # Everything up to the prompt arrives; the reader then leaves, and the
        # end of the input brings the stop message, which is lost.
        run = Run(b"", subprocess.PIPE, ignore_sigpipe, input_pipe=True)
        run.process.stdin.write(b"\n\n")
        run.process.stdin.flush()
        output = b""
        deadline = time.monotonic() + TIMEOUT
        while not output.endswith(PROMPT) and time.monotonic() < deadline:
            if select.select([run.process.stdout], [], [], deadline - time.monotonic())[0]:
                chunk = os.read(run.process.stdout.fileno(), 65536)
                if not chunk:
                    break
                output += chunk
        self.assertTrue(output.endswith(PROMPT))
        run.process.stdout.close()
        run.process.stdin.close()
        self.assert_complains(run.finish(), errno.EPIPE)

    def test_reader_that_leaves_ends_the_program_by_default(self):
        # Without the program's say, a write to a pipe nobody reads kills it.
        status, errors = to_a_reader_that_leaves(long_game(), preexec_fn=None)
        self.assertEqual(status, -signal.SIGPIPE)
        self.assertEqual(errors, b"")


if __name__ == "__main__":
    unittest.main()
