#!/usr/bin/env bash
# Builds Quenvale and runs every test inside a Debian 13 (trixie) root made with debootstrap.
# The root is kept outside the checkout and reused: later runs only install what is missing and
# build incrementally. QUENVALE_DEBIAN13_ROOT overrides where it lives. Needs root (or sudo).
# With arguments, runs them in the root instead, in the checkout (/src) after the build in /build
# exists, e.g. `scripts/test-debian13.sh bench/whole_program.sh`. The build leaves out the
# benchmarks, which no test runs; QUENVALE_BUILD_BENCHMARKS=ON builds them for such a run.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
target=${QUENVALE_DEBIAN13_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/quenvale/debian13-root}
suite=trixie

if [ "$(id -u)" -ne 0 ]; then
  # The path is fixed before sudo, which would change HOME.
  exec sudo QUENVALE_DEBIAN13_ROOT="$target" CI="${CI:-}" \
    QUENVALE_BUILD_BENCHMARKS="${QUENVALE_BUILD_BENCHMARKS:-}" bash "$0" "$@"
fi
mkdir -p "$(dirname "$target")"
target=$(cd "$(dirname "$target")" && pwd)/$(basename "$target")
# Written only after a complete debootstrap; without it the root is made anew.
marker="$target/.quenvale-root-complete"

# The URI apt uses for a suite of the host's sources, security or not: deb822 first, then the
# one-line format.
host_uri() {
  local want=$1 f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v want="$want" '
      function done_stanza() {
        if (uri != "" && deb && ((want == "security") == security)) { print uri; found = 1; exit }
        uri = ""; deb = 0; security = 0
      }
      /^[ \t]*$/ { done_stanza(); next }
      /^Types:/ { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1 }
      /^URIs:/ { uri = $2 }
      /^Suites:/ { for (i = 2; i <= NF; i++) if ($i ~ /-security$/) security = 1 }
      /^Enabled:[ \t]*no/ { deb = 0 }
      END { if (!found) done_stanza() }' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -E 's/\[[^]]*\]//' "$f" | awk -v want="$want" '
      $1 == "deb" && ((want == "security") == ($3 ~ /-security$/)) { print $2; exit }'
  done
}
mirror=$(host_uri archive | head -n1)
security=$(host_uri security | head -n1)
if [ -z "$mirror" ]; then
  echo "No Debian archive found in the host's apt sources" >&2
  exit 1
fi

# Mount points under the root, deepest first: a bind mount left there would let `rm -rf` of the
# root reach the host's files.
mounts_under() {
  awk -v t="$target" '$5 == t || index($5, t "/") == 1 { print $5 }' /proc/self/mountinfo |
    sort -r
}
# Processes still running in the root (a test's X server, say) would keep its mounts busy.
stop_root_processes() {
  local p pids=()
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$target" ] && pids+=("${p#/proc/}")
  done
  [ ${#pids[@]} -eq 0 ] && return 0
  kill -TERM "${pids[@]}" 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "${pids[@]}" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "${pids[@]}" 2>/dev/null || true
}
unmount_all() {
  local m
  stop_root_processes
  while IFS= read -r m; do
    m=$(printf '%b' "$m")
    umount "$m" 2>/dev/null || umount -l "$m"
  done < <(mounts_under)
}
trap unmount_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# One run at a time: a second one would unmount the first one's mounts.
exec 9>"$target.lock"
flock 9
# Left behind by a run that was killed.
unmount_all

if ! command -v debootstrap >/dev/null || ! command -v gpgv >/dev/null; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap gpgv
fi
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
# debootstrap checks the Release file's signature against this keyring. An old bookworm keyring
# lacks trixie's keys; the bookworm archive's current one has them.
if [ ! -f /usr/share/keyrings/debian-archive-trixie-stable.gpg ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debian-archive-keyring
  if [ ! -f /usr/share/keyrings/debian-archive-trixie-stable.gpg ]; then
    echo "The host's debian-archive-keyring has no Debian 13 keys" >&2
    exit 1
  fi
fi

if [ ! -f "$marker" ]; then
  if [ -n "$(mounts_under)" ]; then
    echo "Still mounted under $target; not removing it" >&2
    exit 1
  fi
  rm -rf --one-file-system "$target"
  echo "Making a Debian 13 root in $target from $mirror"
  made=$SECONDS
  debootstrap --variant=minbase --keyring="$keyring" "$suite" "$target" "$mirror"
  # Nothing in the root may start services on the host.
  printf '#!/bin/sh\nexit 101\n' >"$target/usr/sbin/policy-rc.d"
  chmod 755 "$target/usr/sbin/policy-rc.d"
  touch "$marker"
  echo "test-debian13.sh: making the root took $((SECONDS - made)) s"
fi
# The host's archive on every run, so the root follows a change of apt's sources.
{
  printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\n' \
    "$mirror" "$suite" "$suite"
  printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
  if [ -n "$security" ]; then
    printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\n' "$security" "$suite"
    printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
  fi
} >"$target/etc/apt/sources.list.d/debian.sources"
rm -f "$target/etc/apt/sources.list"
# Removed first: copied onto a symlink, it would land on the host's file the link names.
rm -f "$target/etc/resolv.conf"
cp -L /etc/resolv.conf "$target/etc/resolv.conf"

# A /dev of its own, not the host's bound in: only the nodes the build and tests use.
mount -t tmpfs -o mode=755,nosuid tmpfs "$target/dev"
for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
  IFS=: read -r name major minor <<<"$node"
  mknod -m 666 "$target/dev/$name" c "$major" "$minor"
done
mkdir "$target/dev/pts" "$target/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$target/dev/pts"
ln -s pts/ptmx "$target/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$target/dev/shm"
ln -s /proc/self/fd "$target/dev/fd"
ln -s /proc/self/fd/0 "$target/dev/stdin"
ln -s /proc/self/fd/1 "$target/dev/stdout"
ln -s /proc/self/fd/2 "$target/dev/stderr"
mount -t proc proc "$target/proc"
mount -t sysfs -o ro sysfs "$target/sys"
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$target/tmp"
# The checkout at a fixed path, so the build in /build is reused wherever CI cloned it; read-only,
# as the build writes only to /build.
mkdir -p "$target/src" "$target/build"
mount --bind "$src" "$target/src"
mount -o remount,bind,ro "$target/src"

# A checkout swapped in at /src may hold files older than the objects built from another one, which
# ninja would not rebuild: a build of other sources starts afresh.
stamp=$( (git -C "$src" rev-parse HEAD && git -C "$src" diff HEAD) 2>/dev/null | sha1sum)
if [ $# -eq 0 ] && [ "$stamp" != "$(cat "$target/build/.quenvale-sources" 2>/dev/null)" ]; then
  find "$target/build" -mindepth 1 -maxdepth 1 -exec rm -rf --one-file-system {} +
  echo "$stamp" >"$target/build/.quenvale-sources"
fi

run=(bash /src/scripts/test.sh)
[ $# -gt 0 ] && run=(bash -c 'cd /src && exec "$@"' run "$@")
chroot "$target" /usr/bin/env -i \
  HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" QUENVALE_BUILD_DIR=/build QUENVALE_BUILD=/build \
  QUENVALE_BUILD_BENCHMARKS="${QUENVALE_BUILD_BENCHMARKS:-OFF}" "${run[@]}"
