#!/usr/bin/env bash
# LeavesNoTemporaryFiles.sh BENCHMARK [ARGS...]: runs the benchmark with a temporary folder of its own
# and fails when anything is left in it afterwards.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
TMPDIR="$scratch" "$@" > /dev/null
left=$(find "$scratch" -mindepth 1)
if [ -n "$left" ]; then
  echo "left behind in the temporary folder:" >&2
  echo "$left" >&2
  exit 1
fi
