#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VARELTA developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch folder and checks that the desktop finds the program there:
# the launcher, the icon at every size and the metainfo in their places, and the metainfo valid
# for `appstreamcli validate --pedantic` (without the network; its screenshots are on the site).
#
#   instalacao.sh BUILD_DIR
set -euo pipefail
build=$1
if ! command -v appstreamcli >/dev/null 2>&1; then
  echo "appstreamcli is missing (Debian's appstream): the metainfo is not validated"
  exit 77
fi
destino=$(mktemp -d)
trap 'rm -rf "$destino"' EXIT
cmake --install "$build" --prefix "$destino/usr" >/dev/null
falhas=0
for f in bin/varelta share/applications/pt.varelta.Varelta.desktop \
         share/metainfo/pt.varelta.Varelta.metainfo.xml \
         share/icons/hicolor/scalable/apps/pt.varelta.Varelta.svg \
         share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/pt.varelta.Varelta.png; do
  [ -f "$destino/usr/$f" ] || { echo "not installed: $f"; falhas=1; }
done
# Each PNG is drawn at its own size.
for n in 16 32 48 64 128 256; do
  f="$destino/usr/share/icons/hicolor/${n}x${n}/apps/pt.varelta.Varelta.png"
  [ -f "$f" ] || continue
  tamanho=$(file -b "$f" | grep -o '[0-9]* x [0-9]*' || true)
  [ "$tamanho" = "$n x $n" ] || { echo "icon ${n}x${n} is $tamanho"; falhas=1; }
done
# The launcher too, where desktop-file-utils is installed.
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$destino/usr/share/applications/pt.varelta.Varelta.desktop" || falhas=1
fi
appstreamcli validate --pedantic --no-net "$destino/usr/share/metainfo/pt.varelta.Varelta.metainfo.xml" || falhas=1
appstreamcli validate-tree --pedantic --no-net "$destino" || falhas=1
exit $falhas
