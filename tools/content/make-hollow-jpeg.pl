#!/usr/bin/env perl
# A hollow JPEG for the picture readers' fuzz seeds: a JPEG's headers and tables through its first
# scan header, 16 bytes of its scan and the end marker, its frame made to claim 8192 x 8192 (the
# picture limit) over a few hundred bytes, as a damaged or crafted file can.
#   perl tools/content/make-hollow-jpeg.pl <jpeg> <out file>
use strict;
use warnings;

my ($in, $out) = @ARGV;
die "usage: $0 <jpeg> <out file>\n" unless defined $out;
open my $fh, '<:raw', $in or die "$in: $!\n";
my $bytes = do { local $/; <$fh> };
close $fh;
die "$in: not a JPEG\n" unless substr($bytes, 0, 2) eq "\xFF\xD8";
my ($at, $framed) = (2, 0);
while ($at + 4 <= length $bytes) {
  my $marker = ord substr($bytes, $at + 1, 1);
  my $length = unpack 'n', substr($bytes, $at + 2, 2);
  if ($marker >= 0xC0 && $marker <= 0xC2) {
    substr($bytes, $at + 5, 4) = pack 'nn', 8192, 8192;
    $framed = 1;
  }
  if ($marker == 0xDA) {
    die "$in: no frame before its scan\n" unless $framed;
    my $end = $at + 2 + $length + 16;
    open my $o, '>:raw', $out or die "$out: $!\n";
    print {$o} substr($bytes, 0, $end) . "\xFF\xD9";
    close $o;
    exit 0;
  }
  $at += 2 + $length;
}
die "$in: no scan\n";
