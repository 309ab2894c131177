"""What korvtext writes, composed from the game's own texts."""

SATELLITE = b"\xcf"
SATELLITE_UTF8 = "\u00a4".encode()

PROMPT = b"\nYour command (cXY, mXY, uXY, sXY, n, q, h): "
STOP = b"\n*** Stopped due to error:\n***    Error reading from stdin!\n***\n\n"

DASHES = b"-" * 66


def lines(texts):
    """Each text followed by one line feed."""
    return b"".join(text + b"\n" for text in texts)


HELP_PAGE_1 = lines([
    b"\n" + DASHES,
    b"Syntax:\n=======\n",
    b"   <cmd>[x-coord][y-coord]\n",
    b"Commands:\n=========\n",
    b"   c - checks position (X,Y). Ex: cB4",
    b"   m - puts a mark over position (X,Y). Ex: mA2",
    b"   u - removes a mark from position (X,Y). Ex: uA2",
    b"   s - Changes the size of the board and restarts game. Ex: sJ8",
    b"   n - Restarts game whith current size",
    b"   q - Quits the game",
    b"   h - brings up this text",
    b"\n" + b" " * 17 + b"PRESS RETURN TO CONTINUE!\n",
])


def help_page_2(symbol=SATELLITE):
    return lines([
        b"Description:\n===========\n",
        b"   The goal is to find a given number of satellites. To check if",
        b"   there is a satellite on a position you use the c-command. If",
        b'   there is a satilite the square is marked with a "sun" (' + symbol + b")",
        b"   otherwise there comes a number indicating in how many of the",
        b"   eight directions from this square there is a satellite in. Notice",
        b"   the number DOES NOT say how many satellites there are in these",
        b"   directions, just how many DIRECTIONS there are satellites in!",
        b"   The mark and unmark commands are applied for the user to mark a",
        b"   sqaure he/she knows is empty.",
        DASHES,
        b"\nPRESS RETURN TO CONTINUE!\n",
    ])


def error(message):
    return b"\nERROR: " + message + b"\n"


def question(most):
    return b"Number of satellites (1-%d): " % most


def end_box(misses, found):
    sentence = b"* After %d misses you found the %d satellites! *" % (misses, found)
    width = len(sentence)
    edge = b"*" * width + b"\n"
    side = b"*" + b" " * (width - 2) + b"*\n"
    return edge + side + sentence + b"\n" + side + edge + b"\n"


# The eight directions as steps (dx, dy); y grows downwards.
STEPS = [(0, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1)]


class Game:
    """One game as the player sees it, kept apart from the program."""

    def __init__(self, width, height, satellites):
        assert len(set(satellites)) == len(satellites)
        self.width, self.height = width, height
        self.satellites = list(satellites)
        self.marked, self.checked = set(), set()
        self.misses = self.found = 0

    def randoms(self):
        """Numbers of random() that put the satellites where they are."""
        return [n for square in self.satellites for n in square]

    def on_board(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def directions(self, x, y):
        count = 0
        for dx, dy in STEPS:
            cx, cy = x + dx, y + dy
            while self.on_board(cx, cy):
                if (cx, cy) in self.satellites:
                    count += 1
                    break
                cx, cy = cx + dx, cy + dy
        return count

    def check(self, x, y):
        assert (x, y) not in self.marked | self.checked
        self.checked.add((x, y))
        if (x, y) in self.satellites:
            self.found += 1
        else:
            self.misses += 1

    def mark(self, x, y):
        assert (x, y) not in self.checked
        self.marked.add((x, y))

    def unmark(self, x, y):
        self.marked.discard((x, y))

    def won(self):
        return self.found == len(self.satellites)

    def cell(self, x, y, symbol):
        if (x, y) in self.checked:
            if (x, y) in self.satellites:
                return b" " + symbol + b" |"
            return b" %d |" % self.directions(x, y)
        if (x, y) in self.marked:
            return b" m |"
        return b"   |"

    def board(self, symbol=SATELLITE):
        border = b"\n   +" + b"---+" * self.width
        text = b"\n\n   " + b"".join(b"  %c " % (ord("A") + x) for x in range(self.width))
        for y in range(self.height):
            text += border + b"\n%2d |" % y
            text += b"".join(self.cell(x, y, symbol) for x in range(self.width))
        text += border
        text += b"\n\nSatellites left to find: %d\n" % (len(self.satellites) - self.found)
        text += b"You have checked %d empty squares!\n\n" % self.misses
        return text
