# Shared by the scripts that run a step on the other supported Debian release: a Debian system
# made from Debian's own packages with mmdebstrap into a folder, entered with chroot inside
# private mount and process namespaces, so that nothing it mounts or starts outlives the step.
# shellcheck shell=bash

# The supported releases: Debian 12 (bookworm) and Debian 13 (trixie).
declare -A ZORVANE_DEBIAN_CODENAMES=([12]=bookworm [13]=trixie)
# The release whose clang-format and clang-tidy judge the source, whichever release runs them.
ZORVANE_LINT_RELEASE=13

other_debian_release() {
  case "$(debian_release)" in
    13) echo 12 ;;
    *) echo 13 ;;
  esac
}

# Makes the calling script run on Debian $1: there this returns and the script goes on; elsewhere
# the script is run again, with its arguments, in a system of that release (scripts/in-debian).
#   run_on_debian 13 scripts/tidy "$@"
run_on_debian() {
  local release="$1"
  shift
  [ "$(debian_release)" = "$release" ] || exec "$ZORVANE_ROOT/scripts/in-debian" "$release" "$@"
}

# A developer's systems are kept, packed, between runs: CI makes each anew.
debian_system_cache() {
  [ "${CI:-}" = true ] && return 1
  echo "${ZORVANE_SYSTEM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zorvane}"
}

# Makes a fresh Debian system of release $1 in the empty folder $2 with the packages that
# scripts/test needs on Linux. A developer's second run unpacks the kept copy and brings it up
# to date instead.
debian_system_make() {
  local release="$1" root="$2" codename="${ZORVANE_DEBIAN_CODENAMES[$1]:-}" cache kept=""
  [ -n "$codename" ] || {
    echo "error: Debian $release is not a supported release (12 or 13)" >&2
    return 1
  }
  ensure_packages "${ZORVANE_SYSTEM_PACKAGES[@]}"
  if cache="$(debian_system_cache)" && [ -s "$cache/debian-$release.tar" ]; then
    kept="$cache/debian-$release.tar"
    echo "Unpacking the kept Debian $release system ($kept)"
    tar -xf "$kept" -C "$root"
  else
    echo "Making a Debian $release ($codename) system in $root"
    local mirror=http://deb.debian.org/debian
    # A system made for one run needs no fsync after every file that dpkg unpacks.
    mmdebstrap --quiet --variant=minbase --include=ca-certificates --dpkgopt=force-unsafe-io \
      "$codename" "$root" \
      "deb $mirror $codename main" "deb $mirror $codename-updates main" \
      "deb http://deb.debian.org/debian-security $codename-security main"
  fi
  # The same install step as on a fresh machine of that release.
  debian_system_run "$root" bash -c \
    'source scripts/common.sh && ensure_linux_test_packages && as_root apt-get clean'
  if [ -z "$kept" ] && cache="$(debian_system_cache)"; then
    mkdir -p "$cache"
    tar -cf "$cache/debian-$release.tar.partial" -C "$root" . &&
      mv "$cache/debian-$release.tar.partial" "$cache/debian-$release.tar"
  fi
}

# Runs a command inside the system at $1, in this checkout (bound at its own path), as root with
# a clean environment. Its build folders are its own: build/debian-<release>/<preset>.
debian_system_run() {
  local root="$1" release
  shift
  release="$(. "$root/etc/os-release" && echo "$VERSION_ID")"
  local command=("$@")
  # Mounts and processes end with the namespaces: no mount is ever seen outside, and a test's
  # leftover process cannot hold the folder.
  unshare --mount --pid --fork --kill-child --propagation private -- bash -euo pipefail -c '
    root="$1" checkout="$2" build_dir="$3"
    shift 3
    # The root of the system is a mount of its own, as on a machine: a test that makes its
    # mounts private from / needs one there.
    mount --bind "$root" "$root"
    mount --rbind /dev "$root/dev"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mkdir -p "$root/run/user" "$root$checkout"
    mount --bind "$checkout" "$root$checkout"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    exec chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin CI="${CI:-}" \
      ZORVANE_BUILD_DIR="$build_dir" ZORVANE_FUZZ_SECONDS="${ZORVANE_FUZZ_SECONDS:-}" \
      CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-2}" \
      /bin/bash -c "cd \"\$0\" && exec \"\$@\"" "$checkout" "$@"
  ' debian-system "$root" "$ZORVANE_ROOT" "$ZORVANE_ROOT/build/debian-$release" "${command[@]}"
}

# Removes a system made by debian_system_make; it never crosses into another file system.
debian_system_remove() {
  [ -n "${1:-}" ] && [ -d "$1" ] && rm -rf --one-file-system "$1"
}
