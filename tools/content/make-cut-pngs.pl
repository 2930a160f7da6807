#!/usr/bin/env perl
# PNGs cut short where a damaged download or disk leaves them, for the picture readers' fuzz seeds:
# a whole 8 x 4 picture with the ancillary chunks pictures often carry (cHRM, gAMA, tEXt) before
# its data, and that picture ended after each chunk and inside each.
#   perl tools/content/make-cut-pngs.pl <out folder>
use strict;
use warnings;
use Compress::Zlib;

my $out = shift or die "usage: $0 <out folder>\n";
sub chunk {
  my ($type, $data) = @_;
  return pack('N', length $data) . $type . $data . pack('N', crc32($type . $data));
}
my ($width, $height) = (8, 4);
my $rows = '';
for my $y (0 .. $height - 1) {
  $rows .= "\0" . join '', map { pack 'C4', $_ * 32, $y * 64, 255 - $_ * 32, 128 + $_ * 16 } 0 .. $width - 1;
}
my @chunks = (['IHDR', pack('NNC5', $width, $height, 8, 6, 0, 0, 0)],
              ['cHRM', pack('N8', 31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000)],
              ['gAMA', pack('N', 45455)],
              ['tEXt', "Comment\0cut here"],
              ['IDAT', compress($rows)],
              ['IEND', '']);
my $png = "\x89PNG\r\n\x1a\n";
my %files;
for my $c (@chunks) {
  my $bytes = chunk(@$c);
  $files{"cut-in-$c->[0]"} = $png . substr($bytes, 0, 8 + int(length($c->[1]) / 2));
  $png .= $bytes;
  $files{"cut-after-$c->[0]"} = $png unless $c->[0] eq 'IEND';
}
$files{'whole'} = $png;
for my $name (sort keys %files) {
  open(my $fh, '>:raw', "$out/$name.png") or die "$out/$name.png: $!\n";
  print $fh $files{$name};
  close($fh) or die "$out/$name.png: $!\n";
}
