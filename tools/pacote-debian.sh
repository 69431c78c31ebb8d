#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VARELTA developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks it with lintian, installs it in a fresh chroot of this
# machine's Debian release (debootstrap, from the mirror of this machine's apt sources) and
# starts the installed program there: --help and --version answer, the program starts offscreen,
# and under Xvfb and openbox it opens its main window and ends with status 0 when the window
# manager asks that window to close. Needs root, the network to the mirror and a few minutes.
#
#   sudo bash tools/pacote-debian.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# Read whole before it runs, so that an edit of the file meanwhile changes nothing.
{
[ "$(id -u)" -eq 0 ] || { echo "pacote-debian: run as root (debootstrap and chroot)" >&2; exit 1; }

need=()
for p in debootstrap lintian; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

# The package, built apart from the working build.
build=build-pacote
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target package -j "$(nproc)" >/dev/null
deb=$(ls "$build"/varelta_*.deb | head -n 1)
echo "== package: $deb"
dpkg-deb -f "$deb" Package Version Architecture Section Depends

echo "== lintian"
lintian --tag-display-limit 0 "$deb" || { echo "pacote-debian: lintian reports errors" >&2; exit 1; }
echo "lintian: no errors"

# This machine's release and the mirror its apt sources name for it.
. /etc/os-release
release=${VERSION_CODENAME:?no VERSION_CODENAME in /etc/os-release}
mirror=""
for f in /etc/apt/sources.list.d/*.sources; do
  [ -e "$f" ] || continue
  # deb822 stanzas: the first one of type deb whose suites hold the release itself.
  mirror=$(awk -v rel="$release" '
    BEGIN { RS = ""; FS = "\n" }
    {
      types = ""; uris = ""; suites = ""
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^Types:/) types = $i
        if ($i ~ /^URIs:/) { uris = $i; sub(/^URIs:[ \t]*/, "", uris) }
        if ($i ~ /^Suites:/) suites = " " $i " "
      }
      if (types ~ /[ \t]deb([ \t]|$)/ && suites ~ ("[ \t]" rel "[ \t]")) { split(uris, u, /[ \t]+/); print u[1]; exit }
    }' "$f")
  [ -n "$mirror" ] && break
done
if [ -z "$mirror" ]; then
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    mirror=$(awk -v rel="$release" '$1 == "deb" { i = 2; if ($2 ~ /^\[/) while ($i !~ /\]$/) i++; if ($2 ~ /^\[/) i++; if ($(i + 1) == rel) { print $i; exit } }' "$f")
    [ -n "$mirror" ] && break
  done
fi
[ -n "$mirror" ] || { echo "pacote-debian: no mirror for $release in /etc/apt/sources*" >&2; exit 1; }

root=$(mktemp -d /var/tmp/varelta-chroot.XXXXXX)
chmod 755 "$root" # apt's own user reads its lists there
montados=()
limpar() {
  for ((i = ${#montados[@]} - 1; i >= 0; i--)); do umount -l "${montados[i]}" 2>/dev/null || true; done
  rm -rf --one-file-system "$root"
}
trap limpar EXIT

echo "== debootstrap $release (minbase) into $root"
debootstrap --variant=minbase "$release" "$root" "$mirror" >"$root.log" 2>&1 || {
  tail -n 20 "$root.log" >&2
  exit 1
}
rm -f "$root.log"
for m in proc dev dev/pts; do
  mkdir -p "$root/$m"
  if [ "$m" = proc ]; then mount -t proc proc "$root/proc"; else mount --bind "/$m" "$root/$m"; fi
  montados+=("$root/$m")
done
cp "$deb" "$root/tmp/"

dentro() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  DEBIAN_FRONTEND=noninteractive "$@"; }

echo "== apt-get install ./$(basename "$deb")"
dentro apt-get update -qq
dentro sh -c "cd /tmp && apt-get install -y -qq --no-install-recommends ./$(basename "$deb")" >/dev/null
dentro dpkg-query -W -f='${Package} ${Version} ${Status}\n' varelta
for f in /usr/bin/varelta /usr/share/applications/pt.varelta.Varelta.desktop \
         /usr/share/metainfo/pt.varelta.Varelta.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/pt.varelta.Varelta.svg \
         /usr/share/icons/hicolor/48x48/apps/pt.varelta.Varelta.png; do
  [ -e "$root$f" ] || { echo "pacote-debian: $f not installed" >&2; exit 1; }
done
echo "installed files: present"

# What the check itself needs, installed after the package so that the package's own
# dependencies were enough to install it.
dentro apt-get install -y -qq --no-install-recommends xvfb openbox wmctrl procps >/dev/null

echo "== the installed program"
dentro bash -s <<'EOF'
set -u
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
falhas=0
varelta --version | head -n 1
varelta --help >/dev/null || { echo "--help: exit $?"; falhas=1; }
varelta --nada 2>/dev/null && { echo "--nada accepted"; falhas=1; }
echo "refusal of --nada: $(varelta --nada 2>&1 | head -n 1)"

# Offscreen: the program starts and keeps running until it is stopped.
varelta >/tmp/offscreen.log 2>&1 &
pid=$!
sleep 5
if kill -0 "$pid" 2>/dev/null; then
  echo "offscreen: running after 5 s"
  kill "$pid"; wait "$pid" 2>/dev/null
else
  echo "offscreen: ended early"; cat /tmp/offscreen.log; falhas=1
fi

# A real X server with a window manager: the main window appears, and the window manager's
# close request (WM_DELETE_WINDOW) ends the program with status 0.
unset QT_QPA_PLATFORM
export DISPLAY=:95
Xvfb :95 -screen 0 1280x1024x24 -nolisten tcp >/tmp/xvfb.log 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X95 ] && break; sleep 0.2; done
openbox >/tmp/openbox.log 2>&1 &
wm=$!
sleep 1
varelta >/tmp/x11.log 2>&1 &
pid=$!
janela=""
for _ in $(seq 100); do
  janela=$(wmctrl -l 2>/dev/null | awk '$NF == "VARELTA" { print $1; exit }')
  [ -n "$janela" ] && break
  sleep 0.2
done
if [ -z "$janela" ]; then
  echo "X11: no main window"; cat /tmp/x11.log; falhas=1; kill "$pid" 2>/dev/null
else
  echo "X11: main window $janela: $(wmctrl -l | awk -v w="$janela" '$1 == w')"
  wmctrl -i -c "$janela"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "X11: still running 10 s after the close request"; kill "$pid"; falhas=1
  else
    wait "$pid"; estado=$?
    echo "X11: ended on the close request, exit status $estado"
    [ "$estado" -eq 0 ] || { cat /tmp/x11.log; falhas=1; }
  fi
fi
kill "$wm" "$xvfb" 2>/dev/null
wait 2>/dev/null
exit $falhas
EOF
echo "pacote-debian: the package installs and runs on a fresh $release"
exit
}
