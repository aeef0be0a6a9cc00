#!/bin/sh
# Every C++ source of the course is as clang-format 14 writes it with the
# repository's .clang-format. Another version formats differently, so the
# check is skipped (77) where version 14 is not installed.
set -u
source_dir=$1
format=""
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null 2>&1 &&
        "$candidate" --version | grep -q 'version 14\.'; then
        format=$candidate
        break
    fi
done
if [ -z "$format" ]; then
    echo "SKIPPED: clang-format 14 is not installed (Debian: clang-format-14)"
    exit 77
fi
cd "$source_dir" || exit 1
files=$(find app course widgets families laboratory resultsheet pages exercise physics teacher tests tools bench fuzz -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
# shellcheck disable=SC2086 # one word per file; the names hold no blanks
if ! "$format" --dry-run -Werror $files; then
    echo "Some sources are not formatted: run $format -i on them." >&2
    exit 1
fi
echo "$(echo "$files" | wc -l) sources formatted"
