#!/usr/bin/env bash
# SDL and OpenGL belong to platform/ alone: fail when any other source includes their headers.
set -euo pipefail
cd "$(dirname "$0")/.."
hits=$(grep -rnE '#\s*include\s*[<"](SDL|SDL2/|GL/|GLES|EGL/|KHR/)' \
        --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.c' \
        core2 app game anims tools bench tests 2>/dev/null || true)
if [ -n "$hits" ]; then
  echo "SDL or OpenGL headers outside platform/:" >&2
  echo "$hits" >&2
  exit 1
fi
