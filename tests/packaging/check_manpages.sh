#!/usr/bin/env bash
# Renders every installed manual page as man does and fails on any roff warning.
set -euo pipefail
dir=$1
pages=("$dir"/*.1)
[ -e "${pages[0]}" ] || { echo "no manual pages in $dir" >&2; exit 1; }
for page in "${pages[@]}"; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$page:" >&2
    echo "$warnings" >&2
    exit 1
  fi
  grep -q '^\.SH NAME' "$page" || { echo "$page has no NAME section" >&2; exit 1; }
done
echo "manpages: ${#pages[@]} rendered without warnings"
