#!/usr/bin/env bash
# Compiler launcher that logs each unit's compile time, to find the units that make the build slow:
#   cmake -S . -B build-time -DCMAKE_CXX_COMPILER_LAUNCHER=$PWD/tools/measure/compile-timer.sh
#   QUENLITH_COMPILE_LOG=$PWD/units.log cmake --build build-time
#   sort -rn units.log | head -20
# A line is "cpu-seconds wall-seconds object" (cpu is user+system: the unit's cost on one core).
log=${QUENLITH_COMPILE_LOG:-/tmp/quenlith-units.log}
out=unknown
prev=
for arg in "$@"; do
  [[ $prev == -o ]] && out=$arg
  prev=$arg
done
start=$(date +%s.%N)
/usr/bin/time -f '%U %S' -o "$log.$$" "$@"
status=$?
end=$(date +%s.%N)
read -r user sys < "$log.$$"
rm -f "$log.$$"
awk -v u="$user" -v s="$sys" -v a="$start" -v b="$end" -v o="$out" \
  'BEGIN { printf "%.2f %.2f %s\n", u + s, b - a, o }' >> "$log"
exit $status
