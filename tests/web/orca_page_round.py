#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Brimsel
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind teacher's round through a page in Chromium, heard through Orca.

Usage: orca_page_round.py PAGE_FOLDER...
Run inside tests/support/orca_session.sh --window-manager. Each folder is served on the loopback
and opened in a Chromium of its own, with a fresh profile and one tab, by typing its address as a
teacher does. The round then types the teacher's keys and, after each, waits until Orca has been
quiet for a second and checks what it said: each control with its Dutch name and the number's
value, each change of the number once, the chosen list with its count and whether Kwindel is
offered, the button shown or hidden, the report written once, and Tab through the report's
buttons and back into the window. A failed step is told with what was heard instead, and the
round goes on. The first folder should be tests/web/plain-page: the same controls in plain HTML,
which proves the round can hear a page at all. Exits 0 when every step of every page is heard.
"""

import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import devtools  # noqa: E402
from devtools import Browser, StaticServer  # noqa: E402
from orca_speech import (  # noqa: E402
    Atspi, Failure, Orca, Said, first_missing, keys, role_word, xdotool)

FLAGS = [
    "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--no-default-browser-check", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--password-store=basic", "--disable-features=MediaRouter",
    "--remote-debugging-port=0", "--ozone-platform=x11", "--window-position=0,0",
    "--window-size=800,600",
    # Chromium builds the tree a screen reader reads only when asked.
    "--force-renderer-accessibility",
]
# Kwindel's pages are Dutch, and a browser in English would offer to translate them, in a bar
# that Orca reads out between the page's own words.
PREFERENCES = {"translate": {"enabled": False}}
PUPILS = 5


class Once:
    """Said exactly once in the step: said twice, a change of the number is heard as two."""

    def __init__(self, said):
        self.said = said

    def __str__(self):
        return f"{self.said} once"

    def fails(self, heard):
        times = sum(self.said.heard_from(heard, position) is not None
                    for position in range(len(heard)))
        return None if times == 1 else f"{self.said} once, not {times} times"


def failing(heard, expected):
    """What of the expected is not heard, or None; each text on its own, in any order (Orca
    speaks a change of the number and what it brings in the order the browser's events come)."""
    for item in expected:
        if isinstance(item, Once):
            fault = item.fails(heard)
            if fault:
                return fault
        elif first_missing(heard, [item]) is not None:
            return str(item)
    return None


def chromium_window(seconds=30):
    deadline = time.monotonic() + seconds
    while True:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "chromium"],
                               capture_output=True, text=True, timeout=20).stdout.split()
        if found:
            return found[-1]
        if time.monotonic() > deadline:
            raise Failure(f"no Chromium window within {seconds} s")
        time.sleep(0.1)


def round_through(folder, orca, pupil_list):
    """The teacher's round through the page in folder; the failed steps."""
    button = role_word(Atspi.Role.PUSH_BUTTON)
    spin_button = role_word(Atspi.Role.SPIN_BUTTON)

    def number(value):
        return Said("Aantal groepjes", str(value), spin_button)

    offered = Said(f"Knop Kwindel beschikbaar: 4 groepjes uit {PUPILS} leerlingen.")
    hidden = Said(f"Knop Kwindel verborgen: het aantal groepjes (5) is niet kleiner dan het "
                  f"aantal leerlingen ({PUPILS}).")
    def chosen(groups):
        return Said(f"{os.path.basename(pupil_list)}: {PUPILS} leerlingen. "
                    f"Knop Kwindel beschikbaar: {groups} groepjes uit {PUPILS} leerlingen.")
    name = os.path.basename(os.path.normpath(folder))
    failed = []
    server = StaticServer(folder)
    browser = Browser(FLAGS, PREFERENCES)
    try:
        window = chromium_window()
        # The window manager activates a new window; asked again, in case it was slow to map.
        xdotool("windowactivate", "--sync", window)
        orca.listen(lambda: None, lambda heard: True)
        page = None

        def open_page():
            nonlocal page
            # Typed, so that the page's document gets the keyboard as a teacher's does.
            keys("ctrl+l")
            xdotool("type", "--delay", "30", server.url)
            keys("Return")
            page = browser.shown_page()
            page.wait_for(f"location.href === '{server.url}' && document.body &&"
                          " document.body.dataset.state === 'klaar'", what="the page started")
            # The page's file chooser answers with the list, as the teacher's choice would.
            page.send("Page.enable")
            page.send("Page.setInterceptFileChooserDialog", enabled=True)

        # A page that has loaded is read from its first line, where the reader then stands: a
        # teacher who then presses Tab and lands there hears nothing new. What the opening says
        # counts toward the first Tab.
        opening = orca.listen(open_page, lambda heard: True)

        def choose():
            keys("space")
            try:
                chooser = page.wait_event("Page.fileChooserOpened", seconds=15)
            except devtools.Failure:
                print("    (no file chooser opened)")
                return
            page.send("DOM.setFileInputFiles", files=[pupil_list],
                      backendNodeId=chooser["backendNodeId"])

        back = ("shift+Tab",)
        steps = [
            ("start: the page opens, Tab to Stop", ("Tab",), [Said("Stop", button)]),
            ("Tab to Kies", ("Tab",), [Said("Kies", button)]),
            ("Tab to the number, 2", ("Tab",), [number(2)]),
            ("Up to 3", ("Up",), [Once(Said("3"))]),
            ("Up to 4", ("Up",), [Once(Said("4"))]),
            ("Shift+Tab back to Kies", back, [Said("Kies", button)]),
            (f"Kies: a list of {PUPILS}, Kwindel offered", choose, [chosen(4)]),
            ("Tab to the number, 4", ("Tab",), [number(4)]),
            ("Up to 5 hides Kwindel", ("Up",), [Once(Said("5")), hidden]),
            ("Down to 4 shows Kwindel", ("Down",), [Once(Said("4")), offered]),
            ("Tab to Kwindel", ("Tab",), [Said("Kwindel", button)]),
            ("Kwindel pressed: the report is written", ("space",),
             [Once(Said("Het verslag"))]),
            # The window starts over after a division, on Kies: the number back at 2, Kwindel
            # hidden until the next list.
            ("Kies after the report: the list again, Kwindel offered", choose, [chosen(2)]),
            ("Tab to the number after the report, 2", ("Tab",), [number(2)]),
            ("Tab to Kwindel after the report", ("Tab",), [Said("Kwindel", button)]),
            ("Tab to the report's Opslaan", ("Tab",), [Said("Opslaan als Kwindel.txt", button)]),
            ("Tab to Afdrukken", ("Tab",), [Said("Afdrukken", button)]),
            ("Tab to Sluiten", ("Tab",), [Said("Sluiten", button)]),
            ("Shift+Tab, Shift+Tab back to Opslaan", back * 2,
             [Said("Opslaan als Kwindel.txt", button)]),
            ("Shift+Tab back to Kwindel", back, [Said("Kwindel", button)]),
        ]
        for number_of_step, (step, press, expected) in enumerate(steps):
            heard = opening + orca.listen(
                press if callable(press) else lambda press=press: keys(*press),
                lambda heard, expected=expected: failing(opening + heard, expected) is None,
                patience=4)
            opening = []
            fault = failing(heard, expected)
            print(f"{'ok' if fault is None else 'FAIL'}: {name}: {step}")
            if fault is not None:
                print(f"    not heard: {fault}")
                failed.append(step)
            for sentence in heard:
                print(f"    SPEECH OUTPUT: '{sentence}'")
            # A key that reached Stop has ended the program: the rest of the round is not made.
            state = page.evaluate("document.body.dataset.state")
            if state != "klaar":
                print(f"FAIL: {name}: after '{step}' the page is '{state}', not 'klaar'; "
                      "the round ends here")
                failed += [later for later, _, _ in steps[number_of_step + 1:]]
                break
    except (Failure, devtools.Failure, subprocess.SubprocessError) as failure:
        print(f"FAIL: {name}: {failure}")
        failed.append(str(failure))
    finally:
        browser.close()
        server.stop()
    return failed


def main():
    if len(sys.argv) < 2:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    orca = Orca(os.environ["ORCA_DEBUG_FILE"])
    summary = []
    with tempfile.TemporaryDirectory(prefix="kwindel-orca-") as work:
        pupil_list = os.path.join(work, "klas.lll")
        with open(pupil_list, "wb") as file:
            file.write(b"; groep 7\r\nAnna\r\nBram\r\nChaimae\r\nDaan\r\nEmma\r\n")
        try:
            orca.wait_for("Orca starts", ["Screen reader on"], seconds=30)
        except Failure as failure:
            print(f"FAIL: {failure}")
            return 1
        for folder in sys.argv[1:]:
            summary.append((folder, round_through(folder, orca, pupil_list)))
    print("Summary:")
    for folder, failed in summary:
        print(f"  {os.path.basename(os.path.normpath(folder))}: "
              + ("every step heard" if not failed else f"not heard: {'; '.join(failed)}"))
    return 0 if all(not failed for _, failed in summary) else 1


if __name__ == "__main__":
    sys.exit(main())
