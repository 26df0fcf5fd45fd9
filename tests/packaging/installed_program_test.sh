#!/usr/bin/env bash
# Starts the installed calculator under Xvfb, moved to another prefix, and the build-tree one;
# switches key sounds on with the keypad's 按键声 button and checks that each loaded the audio
# module from its own tree. Also checks that the windows carry the desktop entry's WM class
# and the icon, and that the installed program holds no path into the build tree.
set -euo pipefail
prefix=$(realpath "$1") bindir=$2 moduledir=$3 datadir=$4 build=$(realpath "$5")
built_exe=$(realpath "$6") built_module=$(realpath "$7")

source "$(dirname "$0")/../xvfb_sandbox.sh" "$0" "$@"
work=$SANDBOX
fail() { echo "installed program: $*" >&2; exit 1; }

# A search path for the module must not lead into the build tree (debug sections may name it).
objcopy -O binary --only-section=.rodata "$prefix/$bindir/cenke-calc" "$work/rodata"
if { strings -a "$work/rodata"; strings -a -e l "$work/rodata"; } | grep -F "$build" >&2; then
  fail "the installed cenke-calc names the build tree $build"
fi

# The installed tree, moved elsewhere: the program finds its module relative to itself. Both
# copies run under names of their own, so that a calculator the developer has open is not
# "another copy".
cp -a "$prefix" "$work/moved"
mv "$work/moved/$bindir/cenke-calc" "$work/moved/$bindir/cenke-calc-installed"
# The build tree keeps the module beside the program.
[ "$(dirname "$built_exe")" = "$(dirname "$built_module")" ] ||
  fail "the build tree has the module in $(dirname "$built_module"), not beside the program"
mkdir "$work/build-tree"
cp "$built_exe" "$work/build-tree/cenke-calc-built"
cp "$built_module" "$work/build-tree/"

entry="$prefix/$datadir/applications/org.cenke.Calculator.desktop"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")

keypad_of() {  # pid: prints "id x y" of the 232x295 keypad once the three windows map
  local i id n
  for i in $(seq 1 150); do
    kill -0 "$1" 2>/dev/null || return 1
    n=0
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
      n=$((n + 1))
      eval "$(xdotool getwindowgeometry --shell "$id")"
      [ "$WIDTH" = 232 ] && [ "$HEIGHT" = 295 ] && keypad="$id $X $Y"
    done
    if [ "$n" -ge 3 ] && [ -n "${keypad:-}" ]; then
      echo "$keypad"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

check_program() {  # program, module it must load
  local exe=$1 module id x y loaded=""
  module=$(realpath "$2")
  # Each copy starts as on a first run, sounds off: the settings the other kept at its end
  # would have the 按键声 click switch them off.
  XDG_CONFIG_HOME="$work/config-$(basename "$exe")" "$exe" > "$work/calc.log" 2>&1 &
  calc=$!
  read -r id x y <<< "$(keypad_of "$calc")" || { cat "$work/calc.log"; fail "$exe: no windows"; }

  # On X11 the desktop matches windows to the entry by WM class.
  local class icon
  class=$(xprop -id "$id" WM_CLASS)
  [[ "$class" == *"\"$wm_class\"" ]] || fail "$exe: $class, not the entry's StartupWMClass"
  # The icon comes just after the windows map.
  for _ in $(seq 1 30); do
    icon=$(xprop -id "$id" _NET_WM_ICON)
    [[ "$icon" == *"Icon (32 x 32)"* ]] && break
    sleep 0.1
  done
  [[ "$icon" == *"Icon (32 x 32)"* ]] || fail "$exe: the keypad has no icon"
  if grep libcenke_audio "/proc/$calc/maps"; then fail "$exe: the module loaded before a sound"; fi
  if grep -E "libcenke_print|libQt6PrintSupport" "/proc/$calc/maps"; then
    fail "$exe: print support loaded before printing"
  fi

  sleep 0.5
  xdotool mousemove $((x + 106)) $((y + 17)) click 1
  for _ in $(seq 1 50); do
    grep -F "$module" "/proc/$calc/maps" >/dev/null && { loaded=yes; break; }
    sleep 0.1
  done
  kill "$calc"
  wait "$calc" 2>/dev/null || true
  [ -n "$loaded" ] || { cat "$work/calc.log"; fail "$exe: $module not loaded after 按键声"; }
}

check_program "$work/moved/$bindir/cenke-calc-installed" "$work/moved/$moduledir/libcenke_audio.so"
check_program "$work/build-tree/cenke-calc-built" "$work/build-tree/libcenke_audio.so"
echo "installed program: module found in the moved prefix and beside the built program"
