#!/usr/bin/env bash
# Fails when a source folder includes a header of a folder above it: each folder may include
# its own headers and those of the folders of a lower rank.
set -euo pipefail
src="$1/src"

declare -A rank=(
  [engine]=0
  [conversion]=1 [shortcuts]=1 [tape]=1
  [settings]=2
  [session]=3
  [keys]=4 [kit]=4 [keyboard]=4
  [display]=5
  [shell]=6
  [app]=7
)

# Which folder each project header lives in.
declare -A home
for folder in "${!rank[@]}"; do
  [ -d "$src/$folder" ] || continue
  while IFS= read -r header; do
    home[$(basename "$header")]=$folder
  done < <(find "$src/$folder" -name '*.h' -o -name '*.h.in')
done
home[build_settings.h]=engine

status=0
for folder in "${!rank[@]}"; do
  [ -d "$src/$folder" ] || continue
  while IFS=: read -r file header; do
    owner=${home[$(basename "$header")]:-}
    [ -n "$owner" ] || continue
    if [ "$owner" != "$folder" ] && [ "${rank[$owner]}" -ge "${rank[$folder]}" ]; then
      echo "layering: ${file#"$src"/} includes $header from $owner/"
      status=1
    fi
  done < <(grep -rHo --include='*.h' --include='*.cpp' '^#include "[^"]*"' "$src/$folder" |
           sed 's/#include "\(.*\)"/\1/')
done
if [ "$status" -eq 0 ]; then echo "layering: every folder includes only itself and lower folders"; fi
exit "$status"
