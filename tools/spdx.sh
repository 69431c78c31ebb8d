#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VARELTA developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every tracked file its copyright and licence in the REUSE way: a two-line SPDX header in
# the files that take comments (sources, scripts, CMake files, the launcher, the metainfo), and
# .reuse/dep5 for the rest (pictures, pages, word lists, test data). Adding is idempotent: a file
# that already names its licence is left as it is.
#
#   bash tools/spdx.sh                 every tracked file
#   bash tools/spdx.sh FILE...         those files only
#   bash tools/spdx.sh --check [FILE...]
#
# --check changes nothing and fails on a file that names no licence, neither in a header nor in
# .reuse/dep5. The files named in tools/spdx-pending.txt are not checked: they are the ones that
# had no header yet when the check came, and the run over every tracked file gives them one and
# removes the list. Without the list, and when Debian's reuse is installed, `reuse lint` checks
# the whole tree as well.
set -euo pipefail
cd "$(dirname "$0")/.."
# Read whole before it runs: the run over every file heads this file too.
{

# The tags are written in two pieces, so that no tool reading this file takes them for its own.
tag_copyright="SPDX-FileCopyrightText"
tag_licence="SPDX-License""-Identifier"
owner="2026 VARELTA developers"
pending=tools/spdx-pending.txt

check=0
if [ "${1:-}" = --check ]; then
  check=1
  shift
fi
if [ $# -gt 0 ]; then
  files=("$@")
  whole=0
else
  git rev-parse --is-inside-work-tree >/dev/null 2>&1 || {
    echo "spdx: not a git work tree; the tracked files are unknown" >&2
    exit 77
  }
  mapfile -t files < <(git ls-files)
  whole=1
fi

# How a file takes the header: "//", "#", "xml", or "dep5" (no comments, or comments the
# program reads: the pages, the pictures, the data).
style() {
  case "$1" in
    LICENSES/* | .reuse/*) echo none ;;
    *.cpp | *.h | *.mjs | *.js) echo // ;;
    *.sh | CMakeLists.txt | */CMakeLists.txt | *.cmake | *.py | .gitignore | .clang-format | .ci/run | *.desktop) echo '#' ;;
    *.metainfo.xml) echo xml ;;
    *) echo dep5 ;;
  esac
}

# The licence of a file with a header: the metainfo is CC0 (its readers copy it into catalogues).
licence_of() {
  case "$1" in
    *.metainfo.xml) echo CC0-1.0 ;;
    *) echo GPL-3.0-or-later ;;
  esac
}

has_header() { head -n 12 -- "$1" | grep -q "$tag_licence:"; }

# The patterns of .reuse/dep5's Files fields (a pattern's * matches any characters, / included).
dep5_patterns=()
if [ -f .reuse/dep5 ]; then
  while IFS= read -r pattern; do dep5_patterns+=("$pattern"); done < <(
    awk '/^Files:/ { f = 1; sub(/^Files:/, ""); } /^[^ \t]/ && !/^Files:/ { f = 0 } f { n = split($0, p, /[ \t]+/); for (i = 1; i <= n; i++) if (p[i] != "") print p[i] }' .reuse/dep5)
fi
in_dep5() {
  local pattern
  for pattern in "${dep5_patterns[@]}"; do
    # shellcheck disable=SC2053
    [[ $1 == $pattern ]] && return 0
  done
  return 1
}

is_pending() { [ -f "$pending" ] && grep -qxF -- "$1" "$pending"; }

add_header() {
  local f=$1 s=$2 lic tmp
  lic=$(licence_of "$f")
  tmp=$(mktemp)
  case "$s" in
    //) { printf '// %s: %s\n// %s: %s\n\n' "$tag_copyright" "$owner" "$tag_licence" "$lic"; cat -- "$f"; } >"$tmp" ;;
    '#')
      if head -n 1 -- "$f" | grep -q '^#!'; then
        { head -n 1 -- "$f"; printf '# %s: %s\n# %s: %s\n' "$tag_copyright" "$owner" "$tag_licence" "$lic"; tail -n +2 -- "$f"; } >"$tmp"
      else
        { printf '# %s: %s\n# %s: %s\n' "$tag_copyright" "$owner" "$tag_licence" "$lic"; cat -- "$f"; } >"$tmp"
      fi ;;
    xml)
      if head -n 1 -- "$f" | grep -q '^<?xml'; then
        { head -n 1 -- "$f"; printf '<!-- %s: %s -->\n<!-- %s: %s -->\n' "$tag_copyright" "$owner" "$tag_licence" "$lic"; tail -n +2 -- "$f"; } >"$tmp"
      else
        { printf '<!-- %s: %s -->\n<!-- %s: %s -->\n' "$tag_copyright" "$owner" "$tag_licence" "$lic"; cat -- "$f"; } >"$tmp"
      fi ;;
  esac
  # Keep the file's mode (the scripts stay executable).
  cat "$tmp" >"$f"
  rm -f "$tmp"
}

missing=0
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  s=$(style "$f")
  [ "$s" = none ] && continue
  if [ "$s" = dep5 ]; then
    in_dep5 "$f" && continue
    [ -f "$f.license" ] && continue
    if [ $check -eq 1 ] && ! is_pending "$f"; then
      echo "spdx: $f: no licence (neither a .license file nor a pattern of .reuse/dep5)"
      missing=1
    elif [ $check -eq 0 ]; then
      echo "spdx: $f: add a pattern for it to .reuse/dep5" >&2
      missing=1
    fi
    continue
  fi
  has_header "$f" && continue
  if [ $check -eq 1 ]; then
    if ! is_pending "$f"; then
      echo "spdx: $f: no $tag_licence header"
      missing=1
    fi
  else
    add_header "$f" "$s"
    echo "spdx: $f: header added"
  fi
done

if [ $check -eq 0 ]; then
  # The files headed now are checked like any other from now on.
  if [ $whole -eq 1 ]; then
    [ $missing -eq 0 ] && rm -f "$pending"
  elif [ -f "$pending" ]; then
    for f in "${files[@]}"; do
      grep -vxF -- "$f" "$pending" >"$pending.new" || true
      mv "$pending.new" "$pending"
    done
  fi
  exit $missing
fi

[ $missing -eq 0 ] || exit 1
if [ -f "$pending" ]; then
  echo "spdx: the files of $pending are not checked yet: bash tools/spdx.sh heads them"
elif command -v reuse >/dev/null 2>&1 && [ $# -eq 0 ]; then
  reuse lint
fi
exit
}
