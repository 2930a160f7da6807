#!/usr/bin/env bash
# The namespace check: every floor declares its names in its own namespace, and the engine's
# namespace Core is declared in core2/ alone. Forward declarations of another floor's names
# (`namespace Core { class CLabel; }`) are fine anywhere. Fails naming the file and the namespace.
#   bash tools/checks/check-namespaces.sh [ROOT]     ROOT defaults to this checkout (tests pass a fixture)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="${1:-$here/../..}"
cd "$root"
# The folders of the game and its engine.
source "$here/floors.sh"
# The tree's own list of files still waiting to move (a fixture tree has none).
known="tools/checks/known-namespace-strays.txt"

# Which namespace a floor declares its names in: the longest matching path prefix wins.
read -r -d '' floors <<'EOF2' || true
state/           State
anims/           Anims
game/minigames/  Minigames
game/scene/      ISpy
game/screens/    Screens
game/            Screens
families/        Anims
catalogue/       Anims
EOF2

folders=()
for d in "${product_folders[@]}"; do
  [ -d "$d" ] && folders+=("$d")
done
[ ${#folders[@]} -gt 0 ] || { echo "check-namespaces: no source folders under $root" >&2; exit 2; }
status=0
check_table_folders || status=1
out=$(find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | sort |
  FLOORS="$floors" perl -e '
    my @floors = map { [split] } grep { /\S/ } split /\n/, $ENV{FLOORS};
    @floors = sort { length $b->[0] <=> length $a->[0] } @floors;
    while (my $file = <STDIN>) {
        chomp $file;
        my ($ns) = map { $_->[1] } grep { index($file, $_->[0]) == 0 } @floors;
        open my $fh, "<", $file or next; local $/; my $t = <$fh>; close $fh;
        # comments, strings and preprocessor lines say nothing about namespaces
        $t =~ s{//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|\x27(?:[^\x27\\\n]|\\.)*\x27}{ }gs;
        $t =~ s{^[ \t]*#(?:[^\n]*\\\n)*[^\n]*}{}gm;
        my $global = "";
        while ($t =~ /\G(.*?)\bnamespace\s+([\w:]*)\s*\{/gcs) {
            $global .= $1; my $name = $2; my $start = pos $t; my $depth = 1;
            while ($depth && $t =~ /\G[^{}]*([{}])/gc) { $depth += $1 eq "{" ? 1 : -1 }
            my $body = substr($t, $start, pos($t) - $start - 1);
            # a block of forward declarations only declares nothing of its own
            (my $rest = $body) =~ s/\bnamespace\s+[\w:]+\s*\{|[{}]|\b(?:class|struct)\s+\w+\s*;|\benum\s+class\s+\w+\s*(?::\s*[\w:]+)?\s*;//g;
            next if $name eq "" || $rest !~ /\S/;
            my $top = (split /::/, $name)[0];
            if ($top eq "Core" && $file !~ m{^core2/}) {
                print "$file: declares namespace $name outside core2/\n";
            } elsif (defined $ns && $top ne $ns) {
                print "$file: declares namespace $name on the floor of namespace $ns\n";
            }
        }
        $global .= substr($t, pos($t) // 0);
        $global =~ s/\busing\s+namespace\s+[\w:]+\s*;|\bextern\s+template\b[^;]*;|\bstatic_assert\s*\([^;]*\)\s*;//g;
        $global =~ s/^\s*namespace\s+\w+\s*=\s*[\w:]+\s*;//gm;
        $global =~ s/\b(?:class|struct)\s+\w+\s*;//g;
        if (defined $ns && $file =~ /\.h$/ && $global =~ /\S/) {
            (my $first = $global) =~ s/^\s+//; $first =~ s/\s+/ /g;
            print "$file: declares at file scope, outside namespace $ns: ", substr($first, 0, 60), "\n";
        }
    }')
while IFS= read -r line; do
  [ -n "$line" ] || continue
  file="${line%%:*}"
  if [ -f "$known" ] && grep -qxF "$file" "$known"; then
    echo "known stray, to move: $line"
  else
    echo "$line" >&2
    status=1
  fi
done <<< "$out"
exit $status
