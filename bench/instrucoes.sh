#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VARELTA developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions an evaluation in the workbench's drawing loop (x from -12 by 0.0005 while
# x <= 12, 48 000 samples), counted by callgrind for the eight expressions of the benchmark
# set, beside the same expressions compiled natively. The loop's own cost (the same loop
# with y = x) is subtracted from every figure. "por nome" sets x with Var("x", x), "pega"
# through the variable's handle, as the drawing loops do.
#
#   bash bench/instrucoes.sh                  # the interpreter of this tree
#   bash bench/instrucoes.sh --antes COMMIT   # and, in the same run, that of COMMIT
#                                             # (or of a source tree given by its folder)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v valgrind >/dev/null || { echo "Falta o valgrind (apt-get install valgrind)." >&2; exit 1; }

antes=""
if [ "${1:-}" = "--antes" ]; then
  antes="${2:?--antes COMMIT}"
fi
out=build/instrucoes
mkdir -p "$out"

# Builds the interpreter of source tree $1 in $2 and the loop against it as $2/laco.
build() {
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DVARELTA_WITH_QT=OFF -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$2" --target varelta_interpreter -j 4 >/dev/null
  local lib
  lib=$(find "$2" -name libvarelta_interpreter.a | head -n 1)
  # The measured tree's headers come first: clsEquation's inline calls are part of the cost.
  c++ -std=c++20 -O3 -DNDEBUG -I "$1" -I . bench/instrucoes/laco.cpp "$lib" -o "$2/laco"
}

build . "$out/depois"
if [ -n "$antes" ]; then
  if [ -d "$antes" ]; then
    fonte=$(cd "$antes" && pwd)
  else
    fonte="$out/antes-fonte"
    rm -rf "$fonte"
    mkdir -p "$fonte"
    git archive "$antes" CMakeLists.txt interpreter tools | tar -x -C "$fonte"
  fi
  rm -rf "$out/antes"
  build "$fonte" "$out/antes"
fi

# Instructions of the loop run by program $1 in way $2 on expression $3, and its samples.
count() {
  local file="$out/callgrind.out" samples
  samples=$(valgrind --tool=callgrind --toggle-collect='*DrawingLoop<*' --callgrind-out-file="$file" \
    "$1" "$2" "$3" 2>/dev/null | awk '{print $1}') || true
  [ -n "$samples" ] || { echo "-"; return; }
  echo "$(awk '/^totals:/ {print $2}' "$file") $samples"
}
# Per evaluation, the empty loop's cost subtracted.
per() {
  local r
  r=$(count "$@")
  [ "$r" = "-" ] && { echo "-"; return; }
  awk -v r="$r" -v e="$empty" 'BEGIN { split(r, a, " "); printf "%.1f", (a[1] - e) / a[2] }'
}

read -r empty_ir samples <<<"$(count "$out/depois/laco" empty x)"
empty=$empty_ir
echo "Instruções por avaliação (callgrind; o laço com y = x custa $(awk -v e="$empty" -v n="$samples" \
  'BEGIN { printf "%.1f", e / n }') por amostra e foi descontado; $samples amostras)"
expressions=("x*(1-cos(x))/2" "x*(1-cos(x))" "3sen(x)-cos(2x)" "(x+5)*(x+1)*(x-3)*(x-6)/30"
             "x^2/(x^2+x-12)" "1/cos(x)" "3sen(x)-sen(3x)" "5sen(x)/x")
if [ -n "$antes" ]; then
  printf '%-28s %8s %10s %10s %10s %8s\n' "expressão" "nativa" "antes" "por nome" "pega" "×nativa"
else
  printf '%-28s %8s %10s %10s %8s\n' "expressão" "nativa" "por nome" "pega" "×nativa"
fi
for e in "${expressions[@]}"; do
  native=$(per "$out/depois/laco" native "$e")
  byname=$(per "$out/depois/laco" var "$e")
  handle=$(per "$out/depois/laco" handle "$e")
  best=$handle
  [ "$best" = "-" ] && best=$byname
  ratio=$(awk -v b="$best" -v n="$native" 'BEGIN { printf "%.2f", b / n }')
  if [ -n "$antes" ]; then
    before=$(per "$out/antes/laco" var "$e")
    printf '%-28s %8s %10s %10s %10s %8s\n' "$e" "$native" "$before" "$byname" "$handle" "$ratio"
  else
    printf '%-28s %8s %10s %10s %8s\n' "$e" "$native" "$byname" "$handle" "$ratio"
  fi
done
