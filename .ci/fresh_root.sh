#!/usr/bin/env bash
# Runs a command as root on a minimal Debian, made fresh for it with debootstrap from
# the archive that apt uses on this machine, in a clean clone of this repository: what a
# newcomer's new machine has, and nothing that this machine happens to have. The root
# lives in a temporary folder that is removed at the end; /proc, /sys and /dev are
# mounted into it only while the command runs, and unmounted whatever happens. So is
# this machine's cache of the Windows build's Qt, which a new machine does not have yet
# and which lasts for the next run. The release is Debian 12 (bookworm) unless another
# is named, such as trixie for Debian 13.
#   fresh_root.sh COMMAND [SUITE]
set -euo pipefail
cd "$(dirname "$0")/.."
command="$1"
suite="${2:-bookworm}"

dpkg-query -W -f='${Status}' debootstrap 2>/dev/null | grep -q "install ok installed" || {
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
}
# Debian's archive that holds bookworm holds its other releases as well.
mirror=$(bash scripts/apt-archives.sh | awk '$2 == "bookworm" { print $1; exit }')
[ -n "$mirror" ] || { echo "fresh_root: apt kennt kein Archiv für bookworm" >&2; exit 1; }

top=$(mktemp -d /var/tmp/fresh-root.XXXXXX)
root="$top/root"
mounts=()
cleanup() {
  local status=$? m
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    m=${mounts[i]}
    mountpoint -q "$m" && { umount "$m" || umount -l "$m"; }
  done
  # Removed only when nothing is mounted below it any more, and never across into
  # another file system.
  if findmnt -rn -o TARGET | grep -q "^$top/"; then
    echo "fresh_root: $top bleibt, da noch etwas eingehängt ist" >&2
  else
    rm -rf --one-file-system "$top"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

echo "fresh_root: debootstrap --variant=minbase $suite von $mirror"
debootstrap --variant=minbase "$suite" "$root" "$mirror" > "$top/debootstrap.log" 2>&1 ||
  { tail -n 20 "$top/debootstrap.log"; exit 1; }
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The certificate authorities this machine adds of its own (a network that passes its
# traffic through a proxy needs them), which Debian's ca-certificates takes in when a
# script installs it, as on the machine.
if [ -d /usr/local/share/ca-certificates ]; then
  mkdir -p "$root/usr/local/share/ca-certificates"
  cp -r /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
fi
git clone -q . "$root/root/vadoredizavoz"

mount_into() {  # mount_into TARGET MOUNT-ARGUMENTS...
  mount "${@:2}" "$root$1"
  mounts+=("$root$1")
}
# The root is a mount point of its own, as on a machine, so that a mount namespace made
# inside it can be made private.
mount_into "" --bind "$root"
mount_into /proc -t proc proc
mount_into /sys -t sysfs sysfs
mount_into /dev --bind /dev
mount_into /dev/shm -t tmpfs tmpfs
mkdir -p /var/cache/vadoredizavoz "$root/var/cache/vadoredizavoz"
mount_into /var/cache/vadoredizavoz --bind /var/cache/vadoredizavoz

chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin CI=true \
  bash -c "cd /root/vadoredizavoz && $command"
