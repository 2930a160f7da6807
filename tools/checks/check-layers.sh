#!/usr/bin/env bash
# The layer check: every include runs down the floors (floors.sh) as the table below allows, no
# files reach each other through their includes (a header and its source counted as one), SDL and
# OpenGL stay in platform/, and the C library's doors to the system (file opening, exit, the
# environment) are opened only in platform/, and a test includes no file of another test folder.
# Fails naming the file and what it includes or calls, or the files of the loop.
#   bash tools/checks/check-layers.sh [ROOT]     ROOT defaults to this checkout (tests pass a fixture)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="${1:-$here/../..}"
cd "$root"
# The tree's own list of known back-arrows (a fixture tree has none).
known="tools/checks/known-back-arrows.txt"

# The floors and the folders that hold them.
source "$here/floors.sh"

# Who may include whom (besides its own floor), lowest first.
# The generated classes stand on both sides of the game. anims/ is under it: the registry (builder,
# rows, glue), the looks, and the classes that derive from engine classes alone (base controls,
# puzzle pieces), which game/ may name. families/ is over it: the classes that derive from a game
# base (a puzzle core, a scene control, a screen). catalogue/ registers every family, over them
# all. game/ reaches the families only by name, through the registry and the accessor bases.
read -r -d '' allowed <<'EOF' || true
platform           -
platform-gl        platform
core2              platform
state              core2 platform
anims-registry     state core2 platform
anims-looks        anims-registry core2 platform
anims-controls     anims-looks anims-registry core2 platform
anims-pieces       anims-controls anims-looks anims-registry core2 platform
game-minigames     anims-pieces anims-controls anims-registry state core2 platform
game-scene         game-minigames anims-pieces anims-controls anims-registry state core2 platform
game-screens       game-scene game-minigames anims-pieces anims-controls anims-registry state core2 platform
families-ambience  game-scene game-minigames anims-pieces anims-controls anims-looks anims-registry state core2 platform
families-minigames families-ambience game-scene game-minigames anims-pieces anims-controls anims-looks anims-registry state core2 platform
families-layouts   families-minigames families-ambience game-screens game-scene game-minigames anims-pieces anims-controls anims-looks anims-registry state core2 platform
families-insets    families-layouts families-minigames families-ambience game-screens game-scene game-minigames anims-pieces anims-controls anims-looks anims-registry state core2 platform
families-comics    families-insets families-layouts families-minigames families-ambience game-screens game-scene game-minigames anims-pieces anims-controls anims-looks anims-registry state core2 platform
families-journal   families-insets families-layouts families-minigames families-ambience game-screens game-scene game-minigames anims-pieces anims-controls anims-looks anims-registry state core2 platform
catalogue          families-journal families-comics families-insets families-layouts families-minigames families-ambience game-screens game-scene game-minigames anims-pieces anims-controls anims-looks anims-registry state core2 platform
app                catalogue families-journal families-comics families-insets families-layouts families-minigames families-ambience game-screens game-scene game-minigames anims-pieces anims-controls anims-looks anims-registry state core2 platform-gl platform
EOF

folders=()
for d in "${product_folders[@]}" tools bench tests fuzz; do
  [ -d "$d" ] && folders+=("$d")
done
[ ${#folders[@]} -gt 0 ] || { echo "check-layers: no source folders under $root" >&2; exit 2; }
mapfile -t files < <(find "${folders[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.c' \))
# The game's own sources: everything but platform/ and the tools, tests, benchmarks and fuzz targets.
product=()
for f in "${files[@]}"; do
  case "$f" in platform/*|tools/*|bench/*|tests/*|fuzz/*) ;; *) product+=("$f") ;; esac
done
status=0
check_table_folders || status=1

# SDL and OpenGL headers belong to platform/ alone.
hits=$(printf '%s\n' "${files[@]}" | grep -v '^platform/' | xargs -r grep -nE \
        '#\s*include\s*[<"](SDL|SDL2/|GL/|GLES|EGL/|KHR/)' /dev/null || true)
if [ -n "$hits" ]; then
  echo "SDL or OpenGL headers outside platform/:" >&2
  echo "$hits" >&2
  status=1
fi

# The system's doors: opening files, ending the process, reading the environment.
doors='\b(std::)?(fopen|freopen|fdopen|opendir|getenv|secure_getenv|exit|_Exit|_exit|quick_exit)\s*\(|\bstd::(i|o)?fstream\b|\b(i|o)fstream\b|::open\s*\('
hits=$(printf '%s\n' "${product[@]}" | xargs -r grep -nE "$doors" /dev/null \
        | grep -vE '^[^:]+:[0-9]+:\s*//' || true)
declare -A known_call=()
if [ -f "$known" ]; then
  while read -r kind file _; do
    [ "$kind" = call ] && known_call[$file]=1
  done <"$known"
fi
while IFS= read -r hit; do
  file=${hit%%:*}
  if [ -n "$hit" ] && [ -z "${known_call[$file]:-}" ]; then
    echo "$file: calls the system outside platform/: ${hit#*:}" >&2
    status=1
  fi
done <<<"$hits"

# The include table.
printf '%s\n' "${files[@]}" | grep -vE '^(tools|bench|tests|fuzz)/' | xargs -r grep -nE '^\s*#\s*include\s*["<][^">]+[">]' /dev/null \
  | awk -v layers="$layers" -v allowed="$allowed" -v knownfile="$known" '
function floor_of(path,    best, bestlen, i) {
  best = ""; bestlen = 0
  for (i = 1; i <= np; i++)
    if (index(path, prefix[i]) == 1 && length(prefix[i]) > bestlen) { best = pl[i]; bestlen = length(prefix[i]) }
  return best
}
BEGIN {
  n = split(layers, rows, "\n")
  for (r = 1; r <= n; r++) {
    c = split(rows[r], f, /[ \t]+/)
    for (k = 2; k <= c; k++) if (f[k] != "") { np++; pl[np] = f[1]; prefix[np] = f[k] }
  }
  n = split(allowed, rows, "\n")
  for (r = 1; r <= n; r++) {
    c = split(rows[r], f, /[ \t]+/)
    may[f[1], f[1]] = 1
    for (k = 2; k <= c; k++) may[f[1], f[k]] = 1
  }
  while ((getline line < knownfile) > 0) {
    c = split(line, f, /[ \t]+/)
    if (f[1] == "include") known[f[2], f[3]] = 1
  }
}
{
  file = $0; sub(/:.*/, "", file)
  inc = $0; sub(/^[^#]*#[ \t]*include[ \t]*["<]/, "", inc); sub(/[">].*/, "", inc)
  from = floor_of(file); to = floor_of(inc)
  if (from == "" && !(file in lost)) {
    lost[file] = 1
    printf "%s: stands on no floor of the layer table\n", file > "/dev/stderr"
    bad = 1
  }
  if (from == "" || to == "" || may[from, to]) next
  if ((file, inc) in known) { used[file, inc] = 1; next }
  printf "%s: includes %s (%s may not include %s)\n", file, inc, from, to > "/dev/stderr"
  bad = 1
}
END {
  # A paid debt is only a note, so that a change removing an include does not fail for it.
  for (k in known) if (!(k in used)) {
    split(k, f, SUBSEP)
    printf "note: the back-arrow %s -> %s is gone; drop its line from %s\n", f[1], f[2], knownfile > "/dev/stderr"
  }
  exit bad
}' || status=1

# The test folders: a test includes from its own folder, tests/support/ or the sources, never a file
# of another test folder (a fixture that two folders use lives in tests/support/). A folder inside a
# test folder (tests/structure/tidy/) is a folder of its own. Quoted includes name a file from the
# including file's folder, the root or tests/.
if [ -d tests ]; then
  printf '%s\n' "${files[@]}" | grep '^tests/[^/]*/' | sort | KNOWN="$known" perl -e '
    my %known;
    if (open my $k, "<", $ENV{KNOWN}) { while (<$k>) { $known{"$1 $2"} = 1 if /^fixture\s+(\S+)\s+(\S+)/ } }
    my $bad = 0;
    while (my $file = <STDIN>) {
        chomp $file;
        my ($label) = $file =~ m{^tests/(.+)/[^/]+$};
        open my $fh, "<", $file or next;
        (my $dir = $file) =~ s{/[^/]*$}{};
        while (my $line = <$fh>) {
            next unless $line =~ /^\s*#\s*include\s*"([^"]+)"/;
            my $inc = $1;
            my ($to) = grep { -f $_ } ("$dir/$inc", $inc, "tests/$inc");
            next unless defined $to;
            1 while $to =~ s{(^|/)(?!\.\./)[^/]+/\.\./}{$1};
            my ($other) = $to =~ m{^tests/(.+)/[^/]+$};
            next if !defined $other || $other eq $label || $other =~ m{^support(/|$)} || $known{"$file $inc"};
            print STDERR "$file: includes $to (a file of the test folder $other; a fixture two folders use lives in tests/support/)\n";
            $bad = 1;
        }
        close $fh;
    }
    exit $bad;' || status=1
fi

# Include loops: a file that reaches itself through the includes of the files it includes. A header
# and its source are one unit here (what the source includes, the unit's users depend on too), so
# that a loop closed in a source file counts: Sheet.cpp including a header whose unit reaches
# back to Sheet.h is a loop. Quoted includes name a file from the root, the including file's
# folder or tests/.
printf '%s\n' "${files[@]}" | sort | perl -e '
    my (%edge, %via);
    sub unit { (my $u = shift) =~ s/\.(h|hpp|cpp|c)$//; $u }
    while (my $file = <STDIN>) {
        chomp $file;
        open my $fh, "<", $file or next;
        (my $dir = $file) =~ s{/[^/]*$}{};
        while (my $line = <$fh>) {
            next unless $line =~ /^\s*#\s*include\s*"([^"]+)"/;
            my $inc = $1;
            my ($to) = grep { -f $_ } ($inc, "$dir/$inc", "tests/$inc");
            next unless defined $to;
            1 while $to =~ s{(^|/)(?!\.\./)[^/]+/\.\./}{$1};
            my ($from, $unit) = (unit($file), unit($to));
            next if $from eq $unit || $edge{$from}{$unit};
            $edge{$from}{$unit} = 1;
            $via{$from}{$unit} = "$file includes $to";
        }
        close $fh;
    }
    # Strongly connected units (Tarjan): every group of more than one unit holds a loop.
    my ($next, %index, %low, %open, @stack, @groups) = (0);
    my $visit;
    $visit = sub {
        my $v = shift;
        $index{$v} = $low{$v} = $next++;
        push @stack, $v; $open{$v} = 1;
        for my $w (sort keys %{$edge{$v} || {}}) {
            if (!exists $index{$w}) { $visit->($w); $low{$v} = $low{$w} if $low{$w} < $low{$v} }
            elsif ($open{$w}) { $low{$v} = $index{$w} if $index{$w} < $low{$v} }
        }
        return unless $low{$v} == $index{$v};
        my @group; my $w;
        do { $w = pop @stack; $open{$w} = 0; push @group, $w } while ($w ne $v);
        push @groups, [sort @group] if @group > 1;
    };
    $visit->($_) for grep { !exists $index{$_} } sort keys %edge;
    my $bad = 0;
    for my $group (sort { $a->[0] cmp $b->[0] } @groups) {
        # The shortest way from the first unit of the group back to it.
        my %in = map { $_ => 1 } @$group;
        my $start = $group->[0];
        my %back = ($start => undef); my @queue = ($start); my $last;
        while (defined(my $v = shift @queue)) {
            for my $w (sort keys %{$edge{$v}}) {
                next unless $in{$w};
                if ($w eq $start) { $last = $v; @queue = (); last }
                next if exists $back{$w};
                $back{$w} = $v; push @queue, $w;
            }
        }
        my @loop;
        for (my $v = $last; $v ne $start; $v = $back{$v}) { unshift @loop, $v }
        @loop = ($start, @loop, $start);
        print STDERR "include loop: ", join(" -> ", @loop), "\n";
        print STDERR "  $via{$loop[$_]}{$loop[$_ + 1]}\n" for 0 .. $#loop - 1;
        $bad = 1;
    }
    exit $bad;' || status=1

exit $status
