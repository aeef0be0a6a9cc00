#!/usr/bin/env bash
# Every file of the tree says its licence and copyright, and every licence
# named has its text under LICENSES/ (the REUSE rules, checked by `reuse`).
set -euo pipefail
source=$1
skip=77
if ! command -v reuse >/dev/null; then
    echo "skipped: reuse is not installed (Debian: reuse)"
    exit $skip
fi
# reuse tells the sources from build output by what git tracks and ignores.
if ! git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "skipped: $source is not a git checkout, so build output cannot be told from sources"
    exit $skip
fi
cd "$source"
reuse lint
