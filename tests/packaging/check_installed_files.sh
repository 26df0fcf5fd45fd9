#!/usr/bin/env bash
# Checks that the installed desktop entry, metainfo, icon and programs name each other
# consistently: a launcher finds the program and the icon, software centres find the entry.
set -euo pipefail
prefix=$1 bindir=$2 datadir=$3 id=$4
entry="$prefix/$datadir/applications/$id.desktop"
metainfo="$prefix/$datadir/metainfo/$id.metainfo.xml"
fail() { echo "installed files: $*" >&2; exit 1; }

field() { sed -n "s/^$1=//p" "$entry"; }
[ "$(field Icon)" = "$id" ] || fail "the entry's Icon is '$(field Icon)', not $id"
[ -f "$prefix/$datadir/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable $id.svg"
for key in Exec TryExec; do
  program=$(field "$key" | cut -d' ' -f1)
  [ -x "$prefix/$bindir/$program" ] || fail "$key names '$program', which is not installed"
done
[ "$(field StartupWMClass)" = cenke-calc ] || fail "StartupWMClass is '$(field StartupWMClass)'"
grep -q "^Name\[zh_CN\]=岑柯财务计算器$" "$entry" || fail "no Chinese name in the entry"

grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
grep -q '<image>https\?://[^<]*/docs/screenshots/normal.png</image>' "$metainfo" ||
  fail "the metainfo shows no screenshot of docs/screenshots"

# The newest release named in the metainfo is the version the program reports.
release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
reported=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/$bindir/cenke-calc" --version)
[ "$reported" = "cenke-calc $release" ] ||
  fail "the metainfo's newest release is $release, the program says '$reported'"
echo "installed files: entry, metainfo, icon and programs agree"
