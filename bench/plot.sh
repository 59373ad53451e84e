#!/usr/bin/env bash
# Plots CPU seconds and peak memory against input size from the figures
# bench/run.sh wrote, as a PNG (needs gnuplot; Debian package gnuplot-nox).
#
#   bench/plot.sh RESULTS_TSV OUTPUT_PNG
set -euo pipefail
results=${1:?usage: plot.sh RESULTS_TSV OUTPUT_PNG}
output=${2:?usage: plot.sh RESULTS_TSV OUTPUT_PNG}
command -v gnuplot >/dev/null || { echo "plot needs gnuplot (Debian package gnuplot-nox)" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# One file per command: size, CPU seconds, peak MiB.
for name in "line_copy refs.bib" "quendral" "line_copy records.ibd" "dralquen" "sort -m main new" "quenjoin"; do
  awk -F'\t' -v n="$name" '$1 == n { print $2, $3, $4 / 1024 }' "$results" | sort -g >"$data/${name// /_}.dat"
done
gnuplot <<GNUPLOT
set terminal pngcairo size 1200,500 font ",10"
set output "$output"
set multiplot layout 1,2 title "Cost against input size (median of the runs, one machine)"
set logscale xy
set grid
set key top left
set xlabel "input MB"
set ylabel "CPU seconds (user + system)"
plot "$data/line_copy_refs.bib.dat" using 1:2 with linespoints title "line copy (bibliography)", \
     "$data/quendral.dat" using 1:2 with linespoints title "quendral", \
     "$data/line_copy_records.ibd.dat" using 1:2 with linespoints title "line copy (record file)", \
     "$data/dralquen.dat" using 1:2 with linespoints title "dralquen", \
     "$data/sort_-m_main_new.dat" using 1:2 with linespoints title "sort -m (two files)", \
     "$data/quenjoin.dat" using 1:2 with linespoints title "quenjoin (two files)"
unset logscale y
set yrange [0:10]
set ylabel "peak resident MiB"
plot "$data/line_copy_refs.bib.dat" using 1:3 with linespoints title "line copy (bibliography)", \
     "$data/quendral.dat" using 1:3 with linespoints title "quendral", \
     "$data/dralquen.dat" using 1:3 with linespoints title "dralquen", \
     "$data/sort_-m_main_new.dat" using 1:3 with linespoints title "sort -m (two files)", \
     "$data/quenjoin.dat" using 1:3 with linespoints title "quenjoin (two files)", \
     8 with lines dashtype 2 lc rgb "red" title "8 MiB"
unset multiplot
GNUPLOT
