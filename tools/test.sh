#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VARELTA developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test:
# first the whole program's tests, then the interpreter alone under AddressSanitizer
# and UndefinedBehaviorSanitizer, and the reading and layout of the pages' formulas (with Qt),
# the canvases' list of kept points and the drawing surface itself (its pixels written through
# raw pointers, its images kept as runs) under the same sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure --timeout 300 -j "$jobs"

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARELTA_WITH_QT=OFF -DVARELTA_SANITIZE=ON >/dev/null
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize-paginas -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARELTA_SANITIZE=ON >/dev/null
cmake --build build/sanitize-paginas -j "$jobs" --target tests_formulas tests_pontos tests_canvas
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  build/sanitize-paginas/bin/tests_formulas
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  build/sanitize-paginas/bin/tests_pontos
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  build/sanitize-paginas/bin/tests_canvas
