# SPDX-FileCopyrightText: 2026 Brimsel
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The Qt builds the project builds with, each known by the name of its folder:
# ~/.cache/kwindel/NAME, and as a prebuilt copy NAME.tar.xz holding the folder
# NAME/ in the toolchains folder beside the clone (../shared/toolchains).
# Sourced, not run.
#
# A name stands for its recipe: the script that builds it, with every option
# and patch. Change the name whenever the recipe changes, so that a copy of the
# old recipe, cached or prebuilt, is never used again, and Qt is built from
# source until a prebuilt copy of the new one is placed.
# shellcheck disable=SC2034 # for the scripts that source this
qt_mingw_name=qt6.4.2-win64-static    # scripts/mingw-qt
qt_wasm_full_name=qt6.8.2-wasm-static-3 # scripts/wasm-qt
qt_wasm_slim_name=qt6.8.2-wasm-slim-3   # scripts/wasm-qt --slim

qt_cache=$HOME/.cache/kwindel
qt_toolchains=$(realpath -m "$(dirname "${BASH_SOURCE[0]}")/../../../shared/toolchains")

# Whether the folder $1 holds a built Qt (it is installed last).
qt_is_built() {
  [ -f "$1/lib/cmake/Qt6/qt.toolchain.cmake" ] && [ -x "$1/bin/qt-cmake" ]
}

# Unpacks the prebuilt copy of the Qt named $1 into the cache unless the cache
# has it: only from $1.tar.xz, and only when that holds the folder $1 alone.
# Succeeds when the cache then has that Qt.
qt_unpack_prebuilt() {
  local name=$1 tarball=$qt_toolchains/$1.tar.xz unpacked
  qt_is_built "$qt_cache/$name" && return 0
  [ -f "$tarball" ] || return 1
  if [ -e "$qt_cache/$name" ]; then
    echo "$qt_cache/$name is there but not built: the prebuilt $name is not unpacked over it" >&2
    return 1
  fi
  echo "Unpacking the prebuilt $name from $tarball"
  mkdir -p "$qt_cache"
  # Unpacked beside the cache's folder and moved in whole: an interrupted
  # unpacking leaves no Qt that looks built.
  unpacked=$(mktemp -d "$qt_cache/.unpacking.XXXXXX")
  if ! tar -xJf "$tarball" -C "$unpacked" || [ "$(ls -A "$unpacked")" != "$name" ] ||
    ! qt_is_built "$unpacked/$name"; then
    echo "$tarball does not hold the folder $name with a built Qt: not used" >&2
    rm -rf "$unpacked"
    return 1
  fi
  mv "$unpacked/$name" "$qt_cache/$name"
  rmdir "$unpacked"
}
