#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VARELTA developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The cost of one position of the lesson's page-19 sweep on a real X server: bench_licao's
# VarrimentoDaPagina19 run under xcb on its own Xvfb (with openbox when installed), at scale 1
# and 2. The X server's CPU time (user + system, from /proc/PID/stat) is read before and after
# the run; the figure per position is the client's time (the benchmark's counter) plus the
# server's time over all positions run.
#
# With --memoria it runs bench_memoria there instead, at scale 1 and 2: under X the windows'
# backing stores are memory shared with the server, and more libraries are mapped.
#
#   bash bench/xcb.sh                    # this tree's build/bin/bench_licao
#   bash bench/xcb.sh BENCH_LICAO...     # those programs, one after the other, in the same run
#   bash bench/xcb.sh --memoria [BENCH_MEMORIA...]
#   XCB_DISPLAY=:97 bash bench/xcb.sh    # another display number (the default is :96)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v Xvfb >/dev/null || { echo "Falta o Xvfb (apt-get install xvfb)." >&2; exit 1; }

memoria=0
if [ "${1:-}" = "--memoria" ]; then
  memoria=1
  shift
fi
programas=("$@")
if [ ${#programas[@]} -eq 0 ]; then
  if [ "$memoria" = 1 ]; then programas=(build/bin/bench_memoria); else programas=(build/bin/bench_licao); fi
fi
ecra="${XCB_DISPLAY:-:96}"
iteracoes=5
posicoes=8002

Xvfb "$ecra" -screen 0 2600x1800x24 -nolisten tcp >/dev/null 2>&1 &
servidor=$!
gestor=""
terminar() {
  [ -n "$gestor" ] && kill "$gestor" 2>/dev/null || true
  kill "$servidor" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap terminar EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${ecra#:}" ] && break
  sleep 0.1
done
if command -v openbox >/dev/null; then
  DISPLAY="$ecra" openbox >/dev/null 2>&1 &
  gestor=$!
  sleep 0.5
fi

if [ "$memoria" = 1 ]; then
  for programa in "${programas[@]}"; do
    echo "== $programa"
    env -u QT_SCALE_FACTOR DISPLAY="$ecra" QT_QPA_PLATFORM=xcb "$programa" 2>/dev/null
  done
  exit 0
fi

# The server's CPU time so far, in clock ticks (fields 14 and 15 of its stat line).
tiques() { awk '{print $14 + $15}' "/proc/$servidor/stat"; }
hz=$(getconf CLK_TCK)

printf '%-40s %6s %12s %12s %12s\n' "programa" "escala" "cliente ms" "servidor ms" "total ms"
for programa in "${programas[@]}"; do
  for escala in 1 2; do
    antes=$(tiques)
    if [ "$escala" = 1 ]; then
      saida=$(env -u QT_SCALE_FACTOR DISPLAY="$ecra" QT_QPA_PLATFORM=xcb "$programa" \
        --benchmark_filter=VarrimentoDaPagina19 --benchmark_format=csv 2>/dev/null)
    else
      saida=$(env DISPLAY="$ecra" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$escala" "$programa" \
        --benchmark_filter=VarrimentoDaPagina19 --benchmark_format=csv 2>/dev/null)
    fi
    depois=$(tiques)
    # The counter column "posição" holds seconds a position.
    cliente=$(echo "$saida" | awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i ~ /posi/) c = i }
                                      NR == 2 { printf "%.4f", $c * 1000 }')
    servidor_ms=$(awk -v t=$((depois - antes)) -v hz="$hz" -v n=$((iteracoes * posicoes)) \
      'BEGIN { printf "%.4f", t / hz * 1000 / n }')
    total=$(awk -v a="$cliente" -v b="$servidor_ms" 'BEGIN { printf "%.4f", a + b }')
    printf '%-40s %6s %12s %12s %12s\n' "$programa" "$escala" "$cliente" "$servidor_ms" "$total"
  done
done
