# SPDX-FileCopyrightText: 2026 Brimsel
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says, read from its debug file, and the keys a teacher types, for the rounds that
tests/support/orca_session.sh runs: the desktop program's and the page's."""

import re
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The sentence, then the voice Orca chose for it.
SENTENCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?(?:None|\[?\{.*\}\]?)?$")


class Failure(Exception):
    pass


def role_word(role):
    """What the installed Orca calls a kind of control, in the language the round runs in, which
    is Orca's: Orca speaks AT-SPI's localized name of the role; with an AT-SPI that has none, it
    speaks ATK's, which spells the status bar's as one word."""
    if hasattr(Atspi, "role_get_localized_name"):
        return Atspi.role_get_localized_name(role)
    gi.require_version("Atk", "1.0")
    from gi.repository import Atk

    name = Atspi.role_get_name(role)
    atk_role = Atk.role_for_name(name)
    if atk_role == Atk.Role.INVALID:
        atk_role = Atk.role_for_name(name.replace(" ", ""))
    return Atk.role_get_localized_name(atk_role)


class Said:
    """Something Orca says: the parts, each as words of their own, the first one opening a
    sentence (as a control's name does), the others after it in the order the Orca release has
    them. A sentence that holds nothing but such parts may go on in the next one: some releases
    speak a role by itself, then the rest."""

    def __init__(self, *parts):
        self.parts = parts
        self.patterns = [re.compile(rf"(?<!\w){re.escape(part)}(?!\w)") for part in parts]

    def __str__(self):
        return " ... ".join(f"'{part}'" for part in self.parts)

    def heard_from(self, heard, position):
        """The position of the sentence it ends in, if what is heard from position on opens
        with it; otherwise None."""
        [first, *others] = self.patterns
        found = first.match(heard[position])
        if not found:
            return None
        rest = heard[position][found.end():]
        while True:
            still = [part for part in others if not part.search(rest)]
            if not still:
                return position
            for part in others:
                rest = part.sub("", rest)
            if rest.strip(" .,:;") or position + 1 == len(heard):
                return None
            position += 1
            if not any(part.match(heard[position]) for part in still):
                return None
            others, rest = still, heard[position]


class Orca:
    """What Orca has said, read from its debug file as it grows."""

    def __init__(self, log):
        self.log = log
        self.offset = 0
        self.partial = ""
        self.said = []

    def read(self):
        """Takes in what the debug file has grown by; whether it grew."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as file:
                file.seek(self.offset)
                grown = file.read()
                self.offset = file.tell()
        except FileNotFoundError:
            return False
        lines = (self.partial + grown).split("\n")
        self.partial = lines.pop()
        for line in lines:
            found = SENTENCE.search(line)
            if found:
                self.said.append(found.group(1))
        return bool(grown)

    def listen(self, press, done, quiet=1.0, patience=5, limit=25):
        """What Orca says after press() until it has been quiet for `quiet` seconds, which is when
        it has handled what press() brought about: its debug file has not grown for that long
        (busy or not, it logs each event it takes). Once done(heard) holds, at the first such
        quiet; until then, not before `patience` seconds, for a screen reader that is slow to
        hear; never longer than `limit`."""
        self.read()
        start = len(self.said)
        press()
        began = last = time.monotonic()
        while True:
            time.sleep(0.05)
            now = time.monotonic()
            if self.read():
                last = now
            heard = self.said[start:]
            if now - last >= quiet and (now - began >= patience or done(heard)):
                return heard
            if now - began >= limit:
                return heard

    def wait_for(self, step, expected, seconds=15, in_order=True):
        """Waits until each expected text has been said since the step began (in order, unless
        told otherwise: where a window comes back, what Orca says of it and of its focus may come
        before or after the window's announcement)."""
        start = len(self.said)
        deadline = time.monotonic() + seconds
        while True:
            self.read()
            heard = self.said[start:]
            if in_order:
                missing = first_missing(heard, expected)
            else:
                missing = next(filter(None, (first_missing(heard, [text])
                                             for text in expected)), None)
            if missing is None:
                # What follows at once belongs to this step too.
                time.sleep(0.3)
                self.read()
                heard = self.said[start:]
                print(f"ok: {step}")
                for sentence in heard:
                    print(f"    SPEECH OUTPUT: '{sentence}'")
                return heard
            if time.monotonic() > deadline:
                raise Failure(f"{step}: Orca did not say {missing}; it said: {heard}")
            time.sleep(0.05)


def first_missing(heard, expected):
    """The first expected text not said after the ones before it, or None."""
    position = 0
    for text in expected:
        said = text if isinstance(text, Said) else Said(text)
        while position < len(heard) and said.heard_from(heard, position) is None:
            position += 1
        if position == len(heard):
            return said
        position = said.heard_from(heard, position) + 1
    return None


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, capture_output=True, timeout=20)


def keys(*names):
    xdotool("key", "--delay", "60", *names)


def orca_command(*names):
    """Keys pressed with Orca's own modifier (Insert) held."""
    xdotool("keydown", "Insert", "key", "--delay", "60", *names, "keyup", "Insert")


