#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brimsel
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind teacher's round through Kwindel.exe under Wine (run it through tests/windows/wine-session),
# heard through UI Automation: what Windows would hand NVDA or Narrator. Wine's own UI Automation
# cannot serve as the screen reader, so the recording stand-in for uiautomationcore.dll built
# beside this script takes its place in the program's prefix and logs every event the program
# raises. The round is typed with the keyboard; each moment is then checked, in order, in the log:
# the same Dutch sentences Orca speaks on Linux, and each number change told once.
# Usage: tests/windows/ScreenReaderRoundTest.sh Kwindel.exe uiautomationcore.dll
set -euo pipefail
. "$(dirname "$0")/../support/wait.sh"
program=$(realpath "$1")
recorder=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/kwindel-uia.XXXXXX")
# Qt loads UI Automation from the system folder only: the stand-in goes there, for this round.
core="$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll"
cp "$core" "$work/uiautomationcore.dll.wine"
trap 'wineserver -k 2>/dev/null || true; cp "$work/uiautomationcore.dll.wine" "$core"; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  echo "--- what the program raised:"
  cat "$work/uia.log" 2>/dev/null || true
  exit 1
}
cp "$recorder" "$core"
mkdir "$work/program" "$work/klas 5"
cp "$program" "$work/program/Kwindel.exe"
printf 'Anna\r\nBram\r\nCas\r\nDaan\r\nEva\r\n' >"$work/klas 5/klas.lll"
windows() { echo "Z:${1//\//\\}"; }  # the Linux root is drive Z: under Wine
log="$work/uia.log"
touch "$log"
export KWINDEL_UIA_LOG
KWINDEL_UIA_LOG=$(windows "$log")

# Waits until a window of this title is shown and returns it.
window_named() { wait_for_window "^$1\$" 60; }
# Waits until the window has the keyboard, giving it the keyboard first.
focus() { give_focus "$1" 30 || fail "the window $1 did not get the keyboard"; }
# Waits until the log holds a line matching this pattern (grep -E) after the $seen lines already
# heard; that line is heard then.
seen=0
heard() {
  local at
  for _ in $(seq 300); do
    at=$(tail -n "+$((seen + 1))" "$log" | grep -Enm 1 -- "$1" | cut -d: -f1) || true
    if [ -n "$at" ]; then
      seen=$((seen + at))
      return 0
    fi
    sleep 0.1
  done
  fail "within 30 s, no line like: $1"
}
keys() { xdotool key --delay 80 "$@"; }

(cd "$work/program" && WINEDLLOVERRIDES=uiautomationcore=n exec wine Kwindel.exe \
  >"$work/wine.log" 2>&1) &
disown  # the end of the round kills Wine's side of it: no news of that
window=$(window_named Kwindel) || fail "no window called Kwindel"
focus "$window"
# A screen reader first asks the window for its element.
WINEDLLOVERRIDES=uiautomationcore=n wine rundll32 "$(windows "$core"),AskWindow" Kwindel ||
  fail "the window was not found to be asked"
heard '^root "Kwindel"$'

keys Tab space  # Kies, and no list at first
dialog=$(window_named 'Kies een leerlingenlijst') || fail "no file dialog"
focus "$dialog"
keys Escape
heard '^notification "Geen lijst gekozen\."'
focus "$window"
keys space  # Kies again
dialog=$(window_named 'Kies een leerlingenlijst') || fail "no file dialog the second time"
focus "$dialog"
xdotool type --delay 20 "$(windows "$work/klas 5/klas.lll")"
keys Return
heard '^notification ".*klas\.lll: 5 leerlingen\. Knop Kwindel beschikbaar: 2 groepjes uit 5 leerlingen\."'
focus "$window"
keys Tab  # the number
heard '^focus "Aantal groepjes"$'
keys Up
heard '^value "Aantal groepjes" = 3$'
keys Up
heard '^value "Aantal groepjes" = 4$'
keys Up
heard '^value "Aantal groepjes" = 5$'
heard '^notification "Knop Kwindel verborgen: het aantal groepjes \(5\) is niet kleiner dan het aantal leerlingen \(5\)\."'
keys Down
heard '^value "Aantal groepjes" = 4$'
heard '^notification "Knop Kwindel beschikbaar: 4 groepjes uit 5 leerlingen\."'
keys Tab space  # Kwindel
heard '^focus "Kwindel"$'
# The window is back as it began: the number too, the sentence last.
heard '^value "Aantal groepjes" = 2$'
heard '^notification "Het verslag is geschreven en geopend\."'

# The whole round in order, from the start: each value told once, each sentence for the window.
python3 - "$log" <<'PY' || fail "the round as a whole"
import re, sys
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
values = [line.split(" = ")[1] for line in lines if line.startswith('value "Aantal groepjes"')]
assert values == ["3", "4", "5", "4", "2"], f"the number was told as {values}"
said = [re.match(r'notification "(.*)" on "(.*)" kind=(\d) processing=(\d) activity="(.*)"$', line)
        for line in lines if line.startswith("notification ")]
assert all(said), f"a notification without its parts: {lines}"
assert {(m[2], m[3], m[4], m[5]) for m in said} == {("Kwindel", "2", "1", "Kwindel")}, \
    [m.groups() for m in said]
sentences = [m[1] for m in said]
expected = [r"Geen lijst gekozen\.",
            r".*klas\.lll: 5 leerlingen\. Knop Kwindel beschikbaar: 2 groepjes uit 5 leerlingen\.",
            r"Knop Kwindel verborgen: het aantal groepjes \(5\) is niet kleiner dan het aantal "
            r"leerlingen \(5\)\.",
            r"Knop Kwindel beschikbaar: 4 groepjes uit 5 leerlingen\.",
            r"Het verslag is geschreven en geopend\."]
assert len(sentences) == len(expected) and all(
    re.fullmatch(e, s) for e, s in zip(expected, sentences)), f"the sentences were {sentences}"
print("heard in order:", *sentences, "values " + " ".join(values), sep="\n  ")
PY
