#!/usr/bin/env bash
# Narrow and wide text convert through Core::WideCopy and Core::NarrowCopy (core2/StringUtils.cpp)
# and nowhere else: fail on a wide string built from a narrow one's iterators (a char above 0x7F
# sign-extends) and on a loop that copies text a character at a time between the two widths.
# Tests are left out: they build their cases by hand on purpose.
#   bash tools/checks/check-wide-copies.sh [source root]   (default: this checkout)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "${1:-$here/../..}"
# The folders of the game and its engine.
source "$here/floors.sh"
table=0
check_table_folders || table=1
home=core2/StringUtils.cpp
dirs=()
for dir in "${product_folders[@]}"; do [ -d "$dir" ] && dirs+=("$dir"); done
[ ${#dirs[@]} -eq 0 ] && exit $table
hits=$(find "${dirs[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | sort | { grep -vxF "$home" || true; } | xargs -r perl -0777 -ne '
    my $file = $ARGV;
    my $line = sub { 1 + (substr($_, 0, $_[0]) =~ tr/\n//) };
    # std::wstring w(s.begin(), s.end()) and std::wstring(s.begin(), s.end())
    while (/\bwstring\b[^;{}]*?[({]\s*([\w.>-]+?)\.c?begin\(\)\s*,\s*\1\.c?end\(\)\s*[)}]/g) {
        print "$file:", $line->($-[0]), ": wide string built from iterators (use Core::WideCopy)\n";
    }
    # for (wchar_t c : wide) ... static_cast<char>(c ...)   and the widening twin
    while (/for\s*\(\s*(?:const\s+)?(wchar_t|(?:unsigned\s+)?char)\s*&?\s*(\w+)\s*:[^)]*\)(.{0,200})/gs) {
        my ($type, $var, $body, $at) = ($1, $2, $3, $-[0]);
        my $to = $type eq "wchar_t" ? "char" : "wchar_t";
        next unless $body =~ /static_cast<$to>\(\s*(?:static_cast<unsigned char>\(\s*)?\Q$var\E\b/;
        my $use = $to eq "char" ? "Core::NarrowCopy" : "Core::WideCopy";
        print "$file:", $line->($at), ": text copied a character at a time (use $use)\n";
    }
    close ARGV;' )
if [ -n "$hits" ]; then
  echo "Text converted by hand between narrow and wide:" >&2
  printf '%s\n' "$hits" >&2
  exit 1
fi
exit $table
