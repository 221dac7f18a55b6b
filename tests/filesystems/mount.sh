# SPDX-License-Identifier: MIT
# Sourced: makes one file system of a given kind in a small image and mounts
# it, and takes everything down again, also after a run that was killed.
#
#   fs_can_mount KIND        true, or prints why not (one line) and is false
#   fs_mount KIND WORKDIR    sets FS_ROOT, the mount point
#   fs_read_only             the same file system again, read-only
#   fs_mount_as_another_device  the same file system again, under another
#                            device number, as a USB stick that comes back
#   fs_unmount               unmounts and detaches all, removes WORKDIR
#
# Kinds: ext4 xfs btrfs (loop mounts), tmpfs, overlay (upper layer on a
# tmpfs, with a file and a folder in its lower layer under low/), exfat
# (exfat-fuse), ntfs (ntfs-3g) and ntfs-ignore-case (lowntfs-3g with
# ignore_case), all three through FUSE on a loop device.

fs_is_fuse() { case $1 in exfat|ntfs*) return 0 ;; *) return 1 ;; esac; }
fs_has_image() { [ "$1" != tmpfs ] && [ "$1" != overlay ]; }

fs_can_mount() {
  if [ "$(id -u)" -ne 0 ]; then echo "skipped: mounting $1 needs root"; return 1; fi
  if fs_has_image "$1" && [ ! -e /dev/loop-control ]; then echo "skipped: no loop devices"; return 1; fi
  if fs_is_fuse "$1" && [ ! -e /dev/fuse ]; then echo "skipped: no /dev/fuse"; return 1; fi
}

fs_mount() {
  FS_KIND=$1 FS_WORK=$2 FS_ROOT=$2/mnt FS_LOOP=
  fs_clear_leftovers
  mkdir -p "$FS_ROOT"
  case $FS_KIND in
    ext4) fs_image 64M mkfs.ext4 -q -F ;;
    xfs) fs_image 320M mkfs.xfs -q -f ;;  # the smallest that mkfs.xfs makes
    btrfs) fs_image 128M mkfs.btrfs -q -f ;;
    exfat) fs_image 64M mkfs.exfat ;;
    ntfs*) fs_image 64M mkntfs -F -Q -q ;;
    tmpfs|overlay) ;;
    *) echo "unknown file system $FS_KIND" >&2; return 1 ;;
  esac
  if [ "$FS_KIND" = overlay ]; then fs_layers; fi
  fs_attach rw
}

fs_image() {
  local size=$1; shift
  truncate -s "$size" "$FS_WORK/image"
  "$@" "$FS_WORK/image" >/dev/null
  FS_LOOP=$(losetup --find --show "$FS_WORK/image")
}

fs_layers() {
  local layers=$FS_WORK/layers
  mkdir -p "$layers"
  mount -t tmpfs -o size=16m tmpfs "$layers"
  mkdir -p "$layers/lower/low/photos.2019" "$layers/upper" "$layers/work"
  printf 'lower A' >"$layers/lower/low/a.txt"
  printf 'lower I' >"$layers/lower/low/photos.2019/in"
}

fs_attach() {
  local layers=$FS_WORK/layers
  case $FS_KIND in
    ext4|xfs|btrfs) mount -o "$1" "$FS_LOOP" "$FS_ROOT" ;;
    exfat) mount.exfat-fuse -o "$1" "$FS_LOOP" "$FS_ROOT" >/dev/null ;;
    ntfs) ntfs-3g -o "$1" "$FS_LOOP" "$FS_ROOT" ;;
    ntfs-ignore-case) lowntfs-3g -o "$1,ignore_case" "$FS_LOOP" "$FS_ROOT" ;;
    tmpfs) mount -t tmpfs -o "$1,size=16m" tmpfs "$FS_ROOT" ;;
    overlay) mount -t overlay overlay \
               -o "$1,lowerdir=$layers/lower,upperdir=$layers/upper,workdir=$layers/work" "$FS_ROOT" ;;
  esac
}

fs_read_only() {
  if fs_is_fuse "$FS_KIND"; then
    umount "$FS_ROOT"
    fs_attach ro
  else
    mount -o remount,ro "$FS_ROOT"
  fi
}

# The image is attached to a second loop device before the first is let go:
# its file system (FUSE ones on a block device too) then has the new
# device's number.
fs_mount_as_another_device() {
  umount "$FS_ROOT"
  if fs_has_image "$FS_KIND"; then
    local first=$FS_LOOP
    FS_LOOP=$(losetup --find --show "$FS_WORK/image")
    losetup -d "$first"
  fi
  fs_attach rw
}

# Everything mounted below WORKDIR, deepest first, and the loop devices on
# its image: what this run made, or what a killed run left.
fs_clear_leftovers() {
  [ -n "${FS_WORK:-}" ] || return 0
  local work mounts loops
  work=$(realpath -m "$FS_WORK")
  mounts=$(awk -v w="$work/" 'index($2 "/", w) == 1 { print $2 }' /proc/self/mounts | sort -r)
  for mount in $mounts; do umount "$mount" || umount -l "$mount"; done
  if [ -e "$work/image" ]; then
    loops=$(losetup -j "$work/image" | cut -d: -f1)
    for loop in $loops; do losetup -d "$loop"; done
  fi
  rm -rf "$work"
}

fs_unmount() { fs_clear_leftovers; }
