# SPDX-FileCopyrightText: 2026 Brimsel
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# apt-get that waits for another apt or dpkg, such as a new machine's automatic
# updates, up to 15 minutes, instead of failing at once. Sourced, not run.

apt_lock_seconds=900
# dpkg's locks and the download cache's wait by this option; apt 2.6 has no wait
# for the package lists' lock of apt-get update, which apt_wait covers.
# shellcheck disable=SC2034 # for the scripts that source this
apt_lock_options=(-o "DPkg::Lock::Timeout=$apt_lock_seconds")

# Runs the command, an apt-get through sudo, env or chroot, and runs it again
# while it fails for want of a lock held elsewhere, until 15 minutes are over.
apt_wait() {
  local deadline=$((SECONDS + apt_lock_seconds)) errors status
  errors=$(mktemp)
  while :; do
    # The errors are shown as they come, and kept to be read.
    { "$@" 2>&1 >&3 3>&- | tee "$errors" >&2; } 3>&1 && status=0 || status=${PIPESTATUS[0]}
    if [ "$status" -ne 0 ] && ((SECONDS < deadline)) &&
      grep -q 'Could not get lock\|Unable to lock\|Unable to acquire' "$errors"; then
      echo "apt is busy elsewhere: trying again until its lock is free" >&2
      sleep 5
      continue
    fi
    rm -f "$errors"
    return "$status"
  done
}

# Makes every apt-get in the chroot $1 wait for dpkg's locks too.
apt_wait_in_root() {
  echo "DPkg::Lock::Timeout \"$apt_lock_seconds\";" >"$1/etc/apt/apt.conf.d/50kwindel-lock-wait"
}
