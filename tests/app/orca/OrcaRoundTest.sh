#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brimsel
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind teacher's round through Kwindel with Debian's screen reader Orca: orca_round.py types
# the keys and reads what Orca says, in the session that tests/support/orca_session.sh makes (a
# private X server and buses, Orca, and with --window-manager openbox). The report is "opened"
# by an xdg-open of the check's own.
# Usage: OrcaRoundTest.sh KWINDEL [--window-manager]
# With KWINDEL_ORCA_LOG set, Orca's debug file is kept there.
set -euo pipefail
program=$(realpath "$1")
manager=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

# Inside the session: the program runs from a folder of its own, where it writes its report
# and settings.
if [ "$manager" = --round ]; then
  work=$ORCA_ROUND_WORK
  mkdir "$work/program" "$work/lijsten" "$work/bin"
  cp "$program" "$work/program/Kwindel"
  printf '; groep 7\r\nAnna\r\nBram\r\nChaimae\r\nDaan\r\nEmma\r\n' >"$work/lijsten/groep 7.lll"
  # The desktop's opener: records what it is given, and is done.
  cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$@" >"$work/opened"
OPENER
  chmod +x "$work/bin/xdg-open"
  PATH=$work/bin:$PATH QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    exec /usr/bin/python3 "$here/orca_round.py" --log "$ORCA_DEBUG_FILE" \
    --program "$work/program/Kwindel" --program-log "$work/program.log" \
    --list "$work/lijsten/groep 7.lll" --opened "$work/opened"
fi

exec "$here/../../support/orca_session.sh" ${manager:+"$manager"} -- "$0" "$program" --round
