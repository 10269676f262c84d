# SPDX-FileCopyrightText: 2026 Brimsel
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The Debian archive the chroots and Qt's sources come from: the one this
# machine's own apt uses, so that a school's mirror or a proxy works for them
# too. KWINDEL_DEBIAN_MIRROR="ARCHIVE [SECURITY]" names others: the archive,
# and the security archive, which otherwise comes from the host's apt
# configuration, when it has one. Sourced, not run.

# The archives of the host's apt sources, deb822 or one-line, as apt itself reads
# them: "URI SUITE" a line.
host_debian_archives() {
  # shellcheck disable=SC2016 # apt's own fields
  apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE)' 2>/dev/null | sort -u
}

# The Debian archive's address, e.g. http://mirror.example/debian/.
debian_mirror() {
  local archive codename
  if [ -n "${KWINDEL_DEBIAN_MIRROR:-}" ]; then
    read -r archive _ <<<"$KWINDEL_DEBIAN_MIRROR"
    echo "$archive"
    return 0
  fi
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  # The archive of the host's own release, not a vendor's archive beside it.
  archive=$(host_debian_archives |
    awk -v release="$codename" '$2 == release || $2 ~ /^(old)*stable$|^testing$|^unstable$|^sid$/ {
      print $1; exit }')
  if [ -z "$archive" ]; then
    echo "No Debian archive in this machine's apt sources: name one in KWINDEL_DEBIAN_MIRROR" >&2
    return 1
  fi
  echo "$archive"
}

# The security archive's address, or nothing when there is none to use.
debian_security_mirror() {
  local archive security
  if [ -n "${KWINDEL_DEBIAN_MIRROR:-}" ]; then
    read -r archive security _ <<<"$KWINDEL_DEBIAN_MIRROR"
    [ -z "$security" ] || { echo "$security"; return 0; }
  fi
  host_debian_archives | awk '$2 ~ /-security$|\/updates$/ { print $1; exit }'
}

# The host's apt proxy for plain HTTP, if it has one: debootstrap and the
# chroots' apt go through it too.
host_apt_proxy() {
  local proxy=
  eval "$(apt-config shell proxy Acquire::http::Proxy 2>/dev/null)"
  echo "$proxy"
}
