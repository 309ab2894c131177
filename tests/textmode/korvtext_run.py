"""Runs the built korvtext through a pipe, from a file or on a terminal."""

import os
import select
import subprocess
import tempfile
import termios
import time

PROGRAM = os.environ["KORVTEXT"]
PRELOAD = os.environ["KORVTEXT_PRELOAD"]
TIMEOUT = float(os.environ.get("KORVTEXT_TIMEOUT", "20"))

LOCALE_VARIABLES = ("LANG", "LANGUAGE") + tuple(
    name for name in os.environ if name.startswith("LC_"))


def environment(randoms=None, **variables):
    """The test's environment without locale settings, plus variables.

    With randoms the program's random() hands out exactly those numbers.
    """
    env = {k: v for k, v in os.environ.items() if k not in LOCALE_VARIABLES}
    # A sanitizer runtime would otherwise refuse a library preloaded before it.
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
    if randoms is not None:
        env["LD_PRELOAD"] = PRELOAD
        env["KORVANE_RANDOM"] = ",".join(str(n) for n in randoms)
    env.update(variables)
    return env


class Result:
    def __init__(self, output, errors, status):
        self.output, self.errors, self.status = output, errors, status


def run_pipe(data, randoms=None, **variables):
    done = subprocess.run([PROGRAM], input=data, capture_output=True, timeout=TIMEOUT,
                          env=environment(randoms, **variables))
    return Result(done.stdout, done.stderr, done.returncode)


def run_file(data, randoms=None, **variables):
    with tempfile.TemporaryFile() as source:
        source.write(data)
        source.seek(0)
        done = subprocess.run([PROGRAM], stdin=source, capture_output=True, timeout=TIMEOUT,
                              env=environment(randoms, **variables))
    return Result(done.stdout, done.stderr, done.returncode)


class Terminal:
    """korvtext on a pseudo-terminal that neither echoes nor rewrites output."""

    def __init__(self, randoms=None, **variables):
        self.master, slave = os.openpty()
        attributes = termios.tcgetattr(slave)
        attributes[1] &= ~termios.OPOST
        attributes[3] &= ~termios.ECHO
        termios.tcsetattr(slave, termios.TCSANOW, attributes)
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen([PROGRAM], stdin=slave, stdout=slave, stderr=self.errors,
                                        env=environment(randoms, **variables),
                                        start_new_session=True)
        os.close(slave)
        self.output = b""

    def read_until(self, expected):
        """Waits until the output so far is expected, failing at the first byte
        that differs or when nothing more comes in time."""
        deadline = time.monotonic() + TIMEOUT
        while len(self.output) < len(expected) and expected.startswith(self.output):
            if not self.take_output(deadline - time.monotonic()):
                break
        return self.output

    def take_output(self, wait):
        """Adds what the program wrote within wait seconds; false if nothing."""
        if wait < 0 or not select.select([self.master], [], [], wait)[0]:
            return False
        try:
            chunk = os.read(self.master, 65536)
        except OSError:  # the program has closed the terminal
            return False
        self.output += chunk
        return bool(chunk)

    def type(self, data):
        os.write(self.master, data)

    def finish(self):
        """Status of the program, after draining whatever it wrote last."""
        status = self.process.wait(timeout=TIMEOUT)
        while self.take_output(0):
            pass
        self.errors.seek(0)
        errors = self.errors.read()
        self.close()
        return status, errors

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.close()

    def close(self):
        if self.master >= 0:
            os.close(self.master)
            self.master = -1
        self.errors.close()
