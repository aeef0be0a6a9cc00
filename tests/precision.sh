#!/bin/sh
# The number writer takes only precisions it can honour, and the compiler
# says so: precision.cpp compiles as the course uses it, and each line marked
# "refused" fails to compile once REFUSED is set.
#
#   precision.sh COMPILER FLAGS-FILE precision.cpp
set -u
compiler=$1
flags=$(cat "$2")
source=$3
log=$(mktemp)
trap 'rm -f "$log"' EXIT

compile() {
    # shellcheck disable=SC2086 # one flag a word
    "$compiler" -std=c++20 -fsyntax-only -fPIC $flags "$@" "$source" >"$log" 2>&1
}

if ! compile; then
    echo "the writer's ordinary precisions do not compile:"
    cat "$log"
    exit 1
fi
if compile -DREFUSED; then
    echo "precisions out of range compile"
    exit 1
fi
status=0
name=$(basename "$source")
for line in $(grep -n '// refused' "$source" | cut -d: -f1); do
    call=$(sed -n "${line}p" "$source" | sed 's/^ *//')
    # gcc names the line in the expansion that fails, clang in the error.
    if grep -q "$name:$line:" "$log"; then
        echo "refused: $call"
    else
        echo "compiles, but should not: $call"
        status=1
    fi
done
for reason in significantFiguresOutOfRange decimalsOutOfRange; do
    grep -q "$reason" "$log" || { echo "no error names $reason"; status=1; }
done
[ $status -eq 0 ] || cat "$log"
exit $status
