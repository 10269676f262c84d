#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Brimsel
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind teacher's round through Kwindel, heard through Orca.

Starts the program, types the teacher's keys with xdotool and, after each step, waits until Orca
has said what the teacher needs to hear, reading the SPEECH OUTPUT lines of Orca's debug file.
Prints every sentence, step by step. Run it where OrcaRoundTest.sh sets it up (an X server, the
session and accessibility buses, Orca). Exits 0 when all holds, 1 with the reason otherwise.
"""

import argparse
import contextlib
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from orca_speech import (  # noqa: E402
    Atspi, Failure, Orca, Said, keys, orca_command, role_word, xdotool)


def window_ids(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True, timeout=20)
    return found.stdout.split()


def wait_for_window(title, shown=True, seconds=15):
    deadline = time.monotonic() + seconds
    while bool(window_ids(title)) != shown:
        if time.monotonic() > deadline:
            raise Failure(f"the window '{title}' was {'not ' if shown else ''}shown "
                          f"within {seconds} s")
        time.sleep(0.1)
    return window_ids(title)


def round_of_the_teacher(orca, arguments):
    # The parts of Orca's sentences that are Orca's own, from the Orca that is installed.
    frame = role_word(Atspi.Role.FRAME)
    button = role_word(Atspi.Role.PUSH_BUTTON)
    spin_button = role_word(Atspi.Role.SPIN_BUTTON)
    dialog = role_word(Atspi.Role.DIALOG)
    status_bar = role_word(Atspi.Role.STATUS_BAR)
    notification = role_word(Atspi.Role.NOTIFICATION)

    def announced(sentence):
        return Said(notification, sentence)

    def value(number):
        return Said(str(number))

    hidden = announced("Knop Kwindel verborgen: het aantal groepjes (5) is niet kleiner dan het "
                       "aantal leerlingen (5).")
    offered = announced("Knop Kwindel beschikbaar: 4 groepjes uit 5 leerlingen.")

    orca.wait_for("Orca starts", ["Screen reader on"], seconds=30)
    with open(arguments.program_log, "w", encoding="utf-8") as log:
        program = subprocess.Popen([arguments.program], stdout=log, stderr=log)
    try:
        [window] = wait_for_window("Kwindel")
        # Without a window manager nothing gives the new window the keyboard.
        xdotool("windowfocus", "--sync", window)
        orca.wait_for("the window gets the keyboard", [Said("Kwindel", frame), Said("Stop", button)])
        orca_command("KP_Enter")
        orca.wait_for("Orca reads the title", ["Kwindel"])

        keys("Tab")
        orca.wait_for("Tab to Kies", [Said("Kies", button)])
        keys("space")
        wait_for_window("Kies een leerlingenlijst")
        orca.wait_for("the dialog opens", [Said("Kies een leerlingenlijst", dialog)])
        # As a teacher types: each character is echoed before the next, which keeps Orca's
        # queue of events from the dialog short (Orca drops events when it floods).
        xdotool("type", "--delay", "120", arguments.list)
        # Orca's echo of the last keys; how it names the dot differs from release to release.
        orca.wait_for("the name is typed", [Said(key) for key in ("space", "7", "l", "l", "l")])
        keys("Return")
        try:
            wait_for_window("Kies een leerlingenlijst", shown=False, seconds=3)
        except Failure:
            keys("Return")  # the first one took the completer's suggestion
            wait_for_window("Kies een leerlingenlijst", shown=False)
        # Back in a window, Orca names it (with its role or not, as the release has it), then
        # what has the keyboard.
        orca.wait_for("a list is chosen: the window is back, and the list is announced",
                      [Said("Kwindel"), Said("Kies", button),
                       announced(f"{arguments.list}: 5 leerlingen. "
                                 "Knop Kwindel beschikbaar: 2 groepjes uit 5 leerlingen.")],
                      in_order=False)
        keys("KP_Enter")
        orca.wait_for("where am I: on Kies", [Said("Kies", button)])

        # Orca's review of the window, line by line, from the focused Kies.
        keys("KP_Home")
        orca.wait_for("review: the line above Kies, the chosen list", [arguments.list])
        keys("KP_Page_Up", "KP_Page_Up")
        orca.wait_for("review: the line below Kies, the count", ["Kies", "5 leerlingen"])
        keys("Tab")
        orca.wait_for("Tab to the number of groups", [Said("Aantal groepjes", "2", spin_button)])
        for number in (3, 4):
            keys("Up")
            orca.wait_for(f"Up to {number}", [value(number)])
        keys("Up")
        # Orca speaks the new number and the sentence it brings in the order its release
        # handles their events.
        orca.wait_for("Up to 5 hides Kwindel", [value(5), hidden], in_order=False)
        keys("Down")
        orca.wait_for("Down to 4 brings it back", [value(4), offered], in_order=False)
        keys("9")
        orca.wait_for("typing 9 shows 5 and hides Kwindel", ["9", value(5), hidden],
                      in_order=False)
        keys("Down")
        orca.wait_for("Down to 4", [value(4), offered], in_order=False)
        keys("Down")
        orca.wait_for("Down to 3", [value(3)])

        keys("Tab")
        orca.wait_for("Tab to Kwindel", [Said("Kwindel", button)])
        keys("space")
        # The check's opener returns at once: the window is hidden and shown so quickly that an
        # Orca may take it for never having left, and name only the focus.
        orca.wait_for("the division: the window is back, and the report announced",
                      [Said("Kies", button), announced("Het verslag is geschreven en geopend.")],
                      in_order=False)
        keys("KP_Enter")
        orca.wait_for("where am I: on Kies", [Said("Kies", button)])
        with open(arguments.opened, encoding="utf-8") as opened:
            report = os.path.join(os.path.dirname(arguments.program), "Kwindel.txt")
            if report not in opened.read():
                raise Failure(f"the report {report} was not opened")
        orca_command("KP_Enter", "KP_Enter")
        orca.wait_for("Orca reads the status bar",
                      [Said("Brimsel, Nederlandstalige educatieve software", status_bar)])
    finally:
        program.terminate()
        program.wait(timeout=10)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--program-log", required=True)
    parser.add_argument("--list", required=True)
    parser.add_argument("--opened", required=True)
    arguments = parser.parse_args()
    orca = Orca(arguments.log)
    try:
        round_of_the_teacher(orca, arguments)
    except (Failure, subprocess.SubprocessError, OSError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        with contextlib.suppress(FileNotFoundError), \
                open(arguments.program_log, encoding="utf-8", errors="replace") as log:
            print("What the program said:", file=sys.stderr)
            sys.stderr.writelines(log.readlines()[-20:])
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
