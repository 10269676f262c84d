# SPDX-FileCopyrightText: 2026 Brimsel
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Waiting in the shell checks: for a state, never for a fixed time, so that a
# busy machine makes a check slower, not fail. Each fails, with a message on
# standard error, when its state has not come within the given seconds.
# Sourced, not run.
#
#   wait_for WHAT SECONDS COMMAND [ARG...]  until the command succeeds
#   wait_for_file FILE TEXT SECONDS          until FILE holds exactly TEXT
#   wait_for_exit PID SECONDS                until process PID has ended
#   The X server of $DISPLAY (xdotool, xwininfo):
#   wait_for_window NAME SECONDS             until a window whose name matches
#                                            the extended regular expression
#                                            NAME is mapped; prints its id
#   wait_for_no_window NAME SECONDS          until none such is mapped
#   wait_for_focus WINDOW SECONDS            until WINDOW (or a window inside
#                                            it) has the keyboard focus
#   give_focus WINDOW SECONDS                gives WINDOW the keyboard focus,
#                                            as a window manager would, and
#                                            waits until it has it
#   wait_for_keyboard NAME SECONDS           until a window named NAME is
#                                            mapped and has the keyboard focus,
#                                            given as above; prints its id
#   wait_for_top WINDOW SECONDS              until no other mapped window lies
#                                            above WINDOW
# The checks run on an X server without a window manager: nobody else moves
# the keyboard focus, and a key would go to whatever window the pointer is on.
# A program under Wine takes a window with the X focus for its active one, as
# on Windows, before it reads the keys that follow.

wait_for() {
  local what=$1 seconds=$2 deadline=$((SECONDS + $2))
  shift 2
  until "$@"; do
    if ((SECONDS >= deadline)); then
      echo "FAIL: no $what within $seconds s" >&2
      return 1
    fi
    sleep 0.05
  done
}

# shellcheck disable=SC2317 # the probes are called through wait_for
_file_holds() { [ -f "$1" ] && [ "$(cat "$1"; echo .)" = "$2." ]; }
wait_for_file() {
  wait_for "$2 in $1" "$3" _file_holds "$1" "$2"
}

_has_ended() { ! kill -0 "$1" 2>/dev/null; }
wait_for_exit() {
  wait_for "end of process $1" "$2" _has_ended "$1"
}

# The mapped windows whose name matches, one id a line.
_windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
_window_named() { _windows_named "$1" | grep -q .; }
_no_window_named() { ! _window_named "$1"; }
wait_for_window() {
  wait_for "window named '$1'" "$2" _window_named "$1" && _windows_named "$1" | head -n 1
}
wait_for_no_window() {
  wait_for "end of the window named '$1'" "$2" _no_window_named "$1"
}

# Whether the focus is on window $1 or on one of its descendants (a toolkit
# may give the keyboard to an inner window of its own).
_has_focus() {
  local focus
  focus=$(xdotool getwindowfocus -f 2>/dev/null) || return 1
  while [ -n "$focus" ] && [ "$focus" != 0 ]; do
    [ "$focus" = "$1" ] && return 0
    focus=$(_parent "$focus")
  done
  return 1
}
_parent() {
  xwininfo -tree -id "$1" 2>/dev/null |
    sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p' | { read -r id && echo $((id)); }
}
wait_for_focus() {
  wait_for "keyboard focus on window $1" "$2" _has_focus "$1"
}
_take_focus() {
  xdotool windowfocus "$1" 2>/dev/null
  _has_focus "$1"
}
give_focus() {
  wait_for "keyboard focus on window $1" "$2" _take_focus "$1"
}
wait_for_keyboard() {
  local id
  id=$(wait_for_window "$1" "$2") && give_focus "$id" "$2" && echo "$id"
}

# The root's mapped children, top first, in decimal.
_stack() {
  xwininfo -root -children 2>/dev/null | awk '/^ +0x/ { print $1 }' |
    while read -r id; do
      xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo $((id))
    done
}
_on_top() {
  [ "$(_stack | head -n 1)" = "$1" ]
}
wait_for_top() {
  wait_for "window $1 on top" "$2" _on_top "$1"
}
