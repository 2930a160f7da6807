#!/usr/bin/env perl
# A unity batch compiles several sources of one target as one unit, so two of them that define the
# same file-local name (in an anonymous namespace, static, a namespace-scope constant, a class or a
# macro of the source) fail to build together. Fail when two sources of one target define such a
# name in the same namespace: a copied helper belongs in a shared header, two different things
# deserve two names.
#   perl tools/checks/check-local-names.pl <build folder>   (its compile_commands.json names the targets)
use strict;
use warnings;
use JSON::PP;
use FindBin;

my $build = shift @ARGV or die "usage: $0 <build folder>\n";
my $commands_file = "$build/compile_commands.json";
open(my $fh, '<', $commands_file) or die "$commands_file: $!\n";
my $commands = decode_json(do { local $/; <$fh> });
close $fh;

# target => { source path => 1 }; a unity batch stands for the sources it includes.
my %sources_of;
for my $entry (@$commands) {
    my ($target) = $entry->{command} =~ m{\s-o\s+\S*?CMakeFiles/([^/\s]+)\.dir/} or next;
    my $file = Absolute($entry->{file}, $entry->{directory});
    my @files = $file =~ m{/Unity/unity_[^/]*$} ? UnityMembers($file) : ($file);
    $sources_of{$target}{$_} = 1 for @files;
}

my $failed = 0;
for my $target (sort keys %sources_of) {
    my %defined;    # "scope::name" => [ "file:line", ... ]
    my %aliases;    # "scope::name" => { alias text => 1 }
    for my $file (sort keys %{ $sources_of{$target} }) {
        for my $name (LocalNames($file)) {
            push @{ $defined{ $name->[0] } }, "$file:$name->[1]";
            $aliases{ $name->[0] }{ $name->[2] // "\0$file" } = 1;
        }
    }
    for my $name (sort keys %defined) {
        my @places = @{ $defined{$name} };
        my %files = map { (split /:/)[0] => 1 } @places;
        next if keys %files < 2;
        # An alias may be declared again for the same type or namespace.
        next if keys %{ $aliases{$name} } == 1;
        print STDERR "$target: $name defined in ", join(', ', map { Short($_) } @places), "\n";
        $failed = 1;
    }
}
exit $failed;

# A compile command's file as an absolute path (CMake writes them absolute; a relative one is taken
# from the command's folder).
sub Absolute
{
    my ($file, $directory) = @_;
    return $file =~ m{^/} ? $file : "$directory/$file";
}

sub Short
{
    my ($place) = @_;
    # This script stands two folders below the checkout's root.
    (my $root = $FindBin::Bin) =~ s{/[^/]+/[^/]+/?$}{};
    $place =~ s{^\Q$root\E/}{};
    return $place;
}

sub UnityMembers
{
    my ($unity) = @_;
    open(my $in, '<', $unity) or return ();
    my @files = map { /^\s*#\s*include\s*"([^"]+)"/ ? ($1) : () } <$in>;
    close $in;
    return @files;
}

# The source without comments, string and character literals; newlines kept for line numbers.
sub Stripped
{
    my ($text) = @_;
    $text =~ s{
        (//[^\n]*) | (/\*.*?\*/) | (R"([^(\s]*)\(.*?\)\4") | ("(?:\\.|[^"\\\n])*") | ('(?:\\.|[^'\\\n])*')
    }{
        my $all = $&;
        defined $1 ? '' : defined $2 || defined $3 ? ("\n" x ($all =~ tr/\n//)) : '""'
    }gsex;
    return $text;
}

# [ "scope::name", line ] for each file-local name the source defines.
sub LocalNames
{
    my ($file) = @_;
    open(my $in, '<', $file) or return ();
    my $text = Stripped(do { local $/; <$in> });
    close $in;
    my @names;
    my %undefined = map { $_ => 1 } $text =~ /^[ \t]*#\s*undef\s+(\w+)/mg;
    my $line = 1;
    for my $row (split /\n/, $text) {
        push @names, [ "#define $1", $line ] if $row =~ /^\s*#\s*define\s+(\w+)/ && !$undefined{$1};
        $line++;
    }
    $text =~ s/^[ \t]*#[^\n]*(?:\\\n[^\n]*)*//mg;    # preprocessor lines (continued ones too)
    $text =~ s/\bextern\s*""\s*\{/{/g;            # an extern "C" block is transparent (literal blanked)

    my @tokens;
    $line = 1;
    while ($text =~ /(\n)|(\w+|::|->|[^\s\w])/g) {
        if (defined $1) { $line++; next; }
        push @tokens, [ $2, $line ];
    }
    return Declarations(\@tokens, \@names);
}

# Walks the tokens keeping a stack of braces: a named namespace, an anonymous one, or any other
# body. A statement at namespace scope yields its name when it is file-local.
sub Declarations
{
    my ($tokens, $names) = @_;
    my @stack;            # [ kind, name ] with kind 'ns', 'anon' or 'body'
    my @statement;        # tokens of the statement at namespace scope so far
    my $parens = 0;       # depth of ( and [ inside the statement
    my $close_ends = 0;   # the body being opened ends the statement when it closes (a function)
    my $body_depth = 0;   # braces inside a body opened at namespace scope
    for my $token (@$tokens) {
        my ($t) = @$token;
        if ($body_depth > 0) {
            $body_depth++ if $t eq '{';
            $body_depth-- if $t eq '}';
            @statement = () if $body_depth == 0 && $close_ends;
            next;
        }
        if ($parens > 0 || $t eq '(' || $t eq '[') {
            $parens++ if $t eq '(' || $t eq '[';
            $parens-- if $t eq ')' || $t eq ']';
            push @statement, $token;
            next;
        }
        if ($t eq '{') {
            my $words = join ' ', map { $_->[0] } @statement;
            if ($words =~ /^(?:inline\s+)?namespace(?:\s+([\w:\s]+))?$/) {
                my $name = defined $1 ? $1 =~ s/\s+//gr : '';
                push @stack, [ $name eq '' ? 'anon' : 'ns', $name ];
                @statement = ();
                next;
            }
            if (@statement == 0) {    # a bare block: nothing to name
                push @stack, [ 'body', '' ];
                next;
            }
            Record($names, \@stack, \@statement, 1);
            $close_ends = IsFunction(\@statement);
            $body_depth = 1;
            next;
        }
        if ($t eq '}') {
            pop @stack;
            @statement = ();
            next;
        }
        if ($t eq ';') {
            Record($names, \@stack, \@statement);
            @statement = ();
            next;
        }
        push @statement, $token;
    }
    return @$names;
}

sub IsFunction
{
    my ($statement) = @_;
    my @words = map { $_->[0] } @$statement;
    return 0 if join(' ', @words) =~ /^(?:template\b.*?>\s*)?(?:struct|class|union|enum)\b/;
    my $depth = 0;
    for my $word (@words) {
        return 1 if $word eq '(' && $depth == 0;
        return 0 if $word eq '=' && $depth == 0;
        $depth++ if $word eq '(' || $word eq '[';
        $depth-- if $word eq ')' || $word eq ']';
    }
    return 0;
}

# Adds the name a statement at namespace scope defines, when it is local to its file.
sub Record
{
    my ($names, $stack, $statement, $opens_body) = @_;
    return if !@$statement || grep { $_->[0] eq 'RECORDED' } @$statement;
    return if grep { $_->[0] eq 'body' } @$stack;
    my $anonymous = grep { $_->[0] eq 'anon' } @$stack;
    my $scope = join '::', map { $_->[1] } grep { $_->[0] eq 'ns' } @$stack;
    my @tokens = @$statement;
    # template <...>: the header names parameters only.
    if ($tokens[0][0] eq 'template' && @tokens > 1 && $tokens[1][0] eq '<') {
        my $depth = 0;
        my $i = 1;
        for (; $i < @tokens; $i++) {
            $depth++ if $tokens[$i][0] eq '<';
            $depth-- if $tokens[$i][0] eq '>';
            last if $depth == 0;
        }
        splice @tokens, 0, $i + 1;
    }
    return if !@tokens;
    my @words = map { $_->[0] } @tokens;
    my $first = $words[0];
    return if $first =~ /^(?:using|typedef|static_assert|friend|extern|template)$/ && $first ne 'using' && $first ne 'typedef';
    my ($name, $line, $local);
    my $alias;
    if ($first eq 'using' || $first eq 'namespace') {
        return if @words < 3 || $words[1] eq 'namespace' || $words[2] ne '=';
        ($name, $line, $local, $alias) = ($words[1], $tokens[1][1], 1, join(' ', @words));
    } elsif ($first eq 'typedef') {
        my ($last) = grep { $_->[0] =~ /^[A-Za-z_]\w*$/ } reverse @tokens;
        ($name, $line, $local, $alias) = ($last->[0], $last->[1], 1, join(' ', @words));
    } elsif ($first =~ /^(?:struct|class|union|enum)$/) {
        my $i = 1;
        $i++ while $i < @words && $words[$i] =~ /^(?:class|struct|alignas|final)$/;
        return if $i >= @words || $words[$i] !~ /^[A-Za-z_]\w*$/;
        return if $i + 1 < @words && $words[$i + 1] eq '::';
        # A declaration only ("struct X;") defines nothing.
        return if $i + 1 == @words && !$opens_body;
        ($name, $line, $local) = ($words[$i], $tokens[$i][1], 1);
    } else {
        my $marker = 0;
        $marker++ while $marker < @words && $words[$marker] !~ /^(?:=|\(|\{|\[)$/;
        return if $marker == 0 || $words[$marker - 1] !~ /^[A-Za-z_]\w*$/;
        return if $marker >= 2 && $words[$marker - 2] =~ /^(?:::|operator|~)$/;
        return if $marker >= 2 && $words[$marker - 2] =~ /^(?:=|\(|\{|\[)$/;
        my @specifiers = @words[0 .. $marker - 1];
        $name = $words[$marker - 1];
        $line = $tokens[$marker - 1][1];
        # A macro invoked at namespace scope (TEST(...), a registrar) names nothing of its own.
        return if $marker == 1 && $name =~ /^[A-Z][A-Z0-9_]*$/;
        return if grep { $_ eq 'extern' } @specifiers;
        my $function = $marker < @words && $words[$marker] eq '(';
        my $static = grep { $_ eq 'static' } @specifiers;
        my $constant = !$function && grep { /^(?:const|constexpr)$/ } @specifiers;
        my $inline = grep { $_ eq 'inline' } @specifiers;
        $local = $static || ($constant && !$inline);
        # A variable or function of the namespace, defined in two sources, fails to link anyway.
        $local ||= 0;
    }
    return if !$anonymous && !$local;
    push @$names, [ ($scope eq '' ? '' : "$scope\::") . $name, $line, $alias ];
    push @$statement, [ 'RECORDED', 0 ];
}
