#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brimsel
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a round that Debian's screen reader Orca listens to: COMMAND runs on a private X server
# with a private session bus and accessibility bus, Orca and, with --window-manager, an X window
# manager (openbox). Orca speaks through a server that says nothing (silent_speech.py) and writes
# each sentence to its debug file as it speaks it, which the round reads. Nothing lands in the
# real home, and everything started here is ended, and the temporary folder removed, however the
# round ends.
# Usage: orca_session.sh [--window-manager] [--seconds N] -- COMMAND [ARG...]
# COMMAND finds Orca's debug file in $ORCA_DEBUG_FILE and a folder of its own, removed
# afterwards, in $ORCA_ROUND_WORK; its output is this script's. --seconds (default 120) ends the
# whole session, COMMAND included. Exits with COMMAND's status; 77 when the installed Orca is not
# one this script knows how to listen to. With KWINDEL_ORCA_LOG set, Orca's debug file is kept
# there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR
. "$here/atspi_session.sh"
skip=77  # ctest's SKIP_RETURN_CODE

manager=
seconds=120
while [ $# -gt 0 ]; do
  case "$1" in
    --window-manager) manager=yes; shift ;;
    --seconds) seconds=$2; shift 2 ;;
    --session) break ;;
    --) shift; break ;;
    *) echo "usage: orca_session.sh [--window-manager] [--seconds N] -- COMMAND [ARG...]" >&2
       exit 2 ;;
  esac
done

# Inside the private session bus: the accessibility bus, the window manager, Orca, then the
# round. Run by this script again, under dbus-run-session. The buses, the window manager and
# Orca write to the session's log, the round to this script's own output (4).
session() {
  local status=0
  pids=()
  orca=""
  # Orca's own clean-up on a signal may wait for what is gone already; the bus launcher must end
  # as asked, so that it ends the accessibility bus it started.
  trap '[ -z "$orca" ] || kill -KILL "$orca" 2>/dev/null; kill "${pids[@]}" 2>/dev/null; wait
        [ -z "${KWINDEL_ORCA_LOG:-}" ] || cp "$work/orca.log" "$KWINDEL_ORCA_LOG"' EXIT
  "$launcher" --launch-immediately >&2 &
  pids+=($!)
  wait_for "accessibility bus" 10 a11y_bus_is_up
  if [ -n "$manager" ]; then
    openbox --sm-disable >&2 &
    pids+=($!)
  fi
  PYTHONPATH=$here /usr/bin/python3 "$work/orca" --debug-file "$work/orca.log" >&2 &
  orca=$!
  ORCA_DEBUG_FILE=$work/orca.log ORCA_ROUND_WORK=$work/round "$@" >&4 2>&4 || status=$?
  return "$status"
}
if [ "${1:-}" = --session ]; then
  work=$2 manager=$3
  shift 3
  session "$@"
  exit
fi
[ $# -gt 0 ] || { echo "orca_session.sh: no COMMAND" >&2; exit 2; }

for tool in Xvfb dbus-run-session dbus-send "$launcher" /usr/bin/python3 /usr/bin/orca xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; run scripts/setup" >&2; exit 1; }
done
if [ -n "$manager" ]; then
  command -v openbox >/dev/null || { echo "FAIL: openbox is missing; run scripts/setup" >&2; exit 1; }
fi
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "FAIL: python3-pyatspi is missing; run scripts/setup" >&2; exit 1; }

work=$(mktemp -d)
xvfb=""
trap 'exit 143' INT TERM
trap '[ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; }; rm -rf "$work"' EXIT

# Nothing the buses, Orca or the round write lands in the real home.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
mkdir "$work/round" "$work/tmp"
# Nor in the real temporary folder, which a browser leaves folders of its own in.
export TMPDIR=$work/tmp
export GSETTINGS_BACKEND=memory  # the bus launcher and Orca read desktop settings: no dconf
export PYTHONDONTWRITEBYTECODE=1  # Orca imports silent_speech.py from the source tree
# Orca's own words (roles, commands) in English, and the role words the round expects too.
export LANG=C.UTF-8 LANGUAGE=C
# Toolkits' own dialogs and looks, whatever the desktop running the check asks for.
unset LC_ALL QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR WAYLAND_DISPLAY

# Orca's launcher, with two changes: its debug file is written line by line, so each sentence
# can be read as soon as it is spoken, and an Orca the user runs elsewhere does not stop it.
# An Orca whose launcher differs is one this check does not know.
sed -e "s/open(args.debug_file, 'w')/open(args.debug_file, 'w', buffering=1)/" \
  -e 's/^\(\s*\)if otherOrcas():/\1if False:/' /usr/bin/orca >"$work/orca"
if ! grep -q "buffering=1" "$work/orca" || ! grep -q "if False:" "$work/orca"; then
  echo "SKIP: this Orca's launcher ($(orca --version 2>/dev/null)) is not one the check knows" >&2
  exit "$skip"
fi
# Orca's settings for this home: the silent speech server.
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'SETTINGS'
{"general": {"speechServerFactory": "silent_speech", "speechServerInfo": null,
             "enableSpeech": true, "enableBraille": false, "enableSound": false,
             "sayAllOnLoad": false, "pageSummaryOnLoad": false,
             "orcaModifierKeys": ["Insert", "KP_Insert"], "keyboardLayout": 1,
             "activeProfile": ["Default", "default"], "startingProfile": ["Default", "default"]},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "keybindings": {}, "pronunciations": {}}
SETTINGS

# Xvfb picks a free display and writes its number once it takes clients.
: >"$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
wait_for "X server" 10 grep -q . "$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY

# The timeout ends the whole session, its buses, Orca and the round included.
status=0
timeout "$seconds" dbus-run-session -- "$0" --session "$work" "$manager" "$@" 4>&2 \
  2>"$work/session.log" || status=$?
if ((status != 0)); then
  ((status != 124)) || echo "FAIL: the round took more than $seconds s" >&2
  echo "What the buses, the window manager and Orca said:" >&2
  tail -n 50 "$work/session.log" >&2
fi
exit "$status"
