#!/usr/bin/env bash
# Builds the Debian package with cpack and checks its dependencies and contents.
set -euo pipefail
build=$1 out=$2 moduledir=$3
fail() { echo "debian package: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; fail "cpack failed"; }
debs=("$out"/cenke_*.deb)
[ "${#debs[@]}" = 1 ] && [ -f "${debs[0]}" ] || fail "expected one cenke_*.deb in $out"
deb=${debs[0]}

# From dpkg-shlibdeps: the Qt libraries the program and its audio and print modules link; named
# by hand: what is loaded at run time.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libc6 libqt6widgets6 libqt6multimedia6 libqt6printsupport6 \
  fonts-dseg fonts-wqy-microhei qt6-qpa-plugins; do
  [[ ", $depends," =~ ,\ $package[\ ,] ]] || fail "Depends lacks $package: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in usr/bin/cenke-calc usr/bin/cenke-keys "usr/$moduledir/libcenke_audio.so" \
  "usr/$moduledir/libcenke_print.so" \
  usr/share/applications/org.cenke.Calculator.desktop \
  usr/share/metainfo/org.cenke.Calculator.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/org.cenke.Calculator.svg \
  usr/share/man/man1/cenke-calc.1 usr/share/man/man1/cenke-keys.1; do
  grep -qxF "./$file" <<< "$contents" || fail "$file is not in the package"
done
echo "debian package: $(basename "$deb"), Depends: $depends"
