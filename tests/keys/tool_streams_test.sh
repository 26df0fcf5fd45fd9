#!/usr/bin/env bash
# cenke-keys as a script uses it: help and version, errors of its output and input streams,
# and keys streamed from standard input.
set -uo pipefail
tool="$1"
fail() { echo "FAIL: $*"; exit 1; }

out=$("$tool" --help) || fail "--help exit $?"
grep -q -- '--rounding' <<<"$out" || fail "--help lacks the options"
out=$("$tool" --version) || fail "--version exit $?"
[[ "$out" =~ ^cenke-keys\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$out'"

"$tool" 1 + 2 = >/dev/full 2>err.txt
status=$?
[ "$status" -eq 1 ] || fail "a full disk gave exit $status"
grep -q 'cannot write' err.txt || fail "no message for a full disk: $(cat err.txt)"

"$tool" </ >/dev/null 2>err.txt
status=$?
[ "$status" -eq 2 ] || fail "a directory as input gave exit $status"
grep -q 'cannot read' err.txt || fail "no message for an unreadable input: $(cat err.txt)"

# Standard input runs as it is read: the keys before an unknown token have run.
out=$(printf '1 + \001x 2' | "$tool" 2>err.txt)
status=$?
[ "$status" -eq 2 ] || fail "an unknown streamed token gave exit $status"
grep -qF "unknown key '\\x01x'" err.txt || fail "unknown token not escaped: $(cat err.txt)"
[ "$(wc -l <<<"$out")" -eq 2 ] || fail "expected the lines of 1 and ＋, got '$out'"

# Tokens split across read chunks still come out whole.
out=$(yes '123 +' | head -n 20000 | "$tool" | tail -n 1)
[ "$out" = "$(printf '＋\t2460000\t ＋\t')" ] || fail "streamed sum was '$out'"
# Conversion mode reads its keys from standard input too, and --json adds both rows.
out=$(printf '2 5\n' | "$tool" --convert 长度换算 '米(m)' '英尺(ft)' | tail -n 1)
[ "$out" = "$(printf '5\t25\t米(m)\t82.0209975\t英尺(ft)')" ] || fail "converted stdin was '$out'"
out=$(printf '3' | "$tool" --json --convert 长度换算 '丈' '英尺(ft)')
grep -qF '"before":"3","beforeUnit":"丈","after":"32.808399","afterUnit":"英尺(ft)"' <<<"$out" ||
  fail "converted --json was '$out'"
grep -q -- '--convert' <<<"$("$tool" --help)" || fail "--help lacks --convert"
"$tool" --units >/dev/full 2>err.txt
[ $? -eq 1 ] || fail "--units to a full disk did not fail"

# A long replay can still correct its first calculation, though the desktop's tape would long
# have let its lines go: 7 + 1, then 300 calculations of five lines each.
keys=(7 + 1 = AC)
for _ in $(seq 1 300); do keys+=(2 + 3 = AC); done
out=$("$tool" --tape-only "${keys[@]}" --correct 1=9 2>err.txt) ||
  fail "--correct after a long replay: $(cat err.txt)"
grep -qF "更正 7 → 9" <<<"$out" || fail "no correction block after a long replay"
grep -qE "^ +10 ✱ +改$" <<<"$out" || fail "the corrected total is not 10: $(tail -n 5 <<<"$out")"
echo "tool streams: all passed"
