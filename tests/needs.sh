#!/usr/bin/env bash
# Runs a test whose tools come from outside the build, or skips it (status 77,
# which CTest reports as skipped) naming each tool that is missing and the
# Debian package that has it. ./test.sh installs them all.
#
#   needs.sh TOOL:PACKAGE... -- COMMAND [ARGUMENT...]
set -euo pipefail
missing=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    command -v "${1%%:*}" >/dev/null 2>&1 || missing+=("${1%%:*} (Debian: ${1#*:})")
    shift
done
[ $# -gt 0 ] && shift
if [ ${#missing[@]} -ne 0 ]; then
    printf 'skipped: not installed: %s\n' "${missing[@]}"
    exit 77
fi
exec "$@"
