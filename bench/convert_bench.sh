#!/usr/bin/env bash
# The whole picture conversion as a person runs it, beside ImageMagick's:
#   wzstudio --convert PHOTO --width 999 --threads 90 --output OUT.chart
#   convert PHOTO -resize 999xH! -dither FloydSteinberg -colors 90 png24:OUT.png
# each a process of its own (reading the photo included), ImageMagick with
# as many threads as ours use (one a core), taking turns, min of 3 runs of
# wall and CPU (user + system) time. Photos: fractal plasmas made by
# ImageMagick as 16-bit PNG and as JPEG (quality 90) at four sizes.
#
#   bench/convert_bench.sh [WZSTUDIO ...]   # default build/bin/wzstudio
#
# Several programs (say one built before a change and one after) are timed
# in the same turns, each in a column of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=("$root/build/bin/wzstudio")
magick=/usr/bin/convert
[ -x "$magick" ] || magick=convert
runs=${RUNS:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Photos are made once into PHOTOS when it names a folder (making the
# biggest takes a while), else into the run's own temporary folder.
photos=${PHOTOS:-$work}
MAGICK_THREAD_LIMIT=$(nproc)
export MAGICK_THREAD_LIMIT

# Prints "wall cpu" of one command, its output thrown away.
timed() {
  /usr/bin/time -f '%e %U %S' -o "$work/time" "$@" >/dev/null 2>&1 || echo "failed: $*" >&2
  awk '{ printf "%s %.2f\n", $1, $2 + $3 }' "$work/time"
}

min() { sort -n | head -1; }

printf '%-16s' photo
# A program is named by the tree it was built in (…/TREE/build/bin/wzstudio).
for p in "${programs[@]}"; do printf ' | %-22s' "$(basename "${p%/build/bin/*}") wall/CPU"; done
printf ' | %-18s' "ImageMagick wall/CPU"
for p in "${programs[@]}"; do printf ' | %-11s' "ratio w/CPU"; done
echo
for size in 500x375 1000x750 2000x1500 4000x3000; do
  w=${size%x*} h=${size#*x}
  [ -f "$photos/$size.png" ] ||
    "$magick" -size "$size" -seed 3 plasma:fractal -blur 0x2 "$photos/$size.png"
  [ -f "$photos/$size.jpg" ] || "$magick" "$photos/$size.png" -depth 8 -quality 90 "$photos/$size.jpg"
  height=$(((999 * h + w / 2) / w))
  for kind in png jpg; do
    photo="$photos/$size.$kind"
    : >"$work/im"
    for i in "${!programs[@]}"; do : >"$work/ours$i"; done
    for _ in $(seq "$runs"); do
      timed "$magick" "$photo" -resize "999x$height!" -dither FloydSteinberg -colors 90 \
        "png24:$work/out.png" >>"$work/im"
      for i in "${!programs[@]}"; do
        timed "${programs[$i]}" --convert "$photo" --width 999 --threads 90 \
          --output "$work/out$i.chart" >>"$work/ours$i"
      done
    done
    imWall=$(cut -d' ' -f1 "$work/im" | min) imCpu=$(cut -d' ' -f2 "$work/im" | min)
    printf '%-16s' "$size ${kind^^}"
    ratios=()
    for i in "${!programs[@]}"; do
      wall=$(cut -d' ' -f1 "$work/ours$i" | min) cpu=$(cut -d' ' -f2 "$work/ours$i" | min)
      printf ' | %-22s' "$wall s / $cpu s"
      ratios+=("$(awk -v a="$wall" -v b="$imWall" -v c="$cpu" -v d="$imCpu" \
        'BEGIN { printf "%.2f / %.2f", a / b, c / d }')")
    done
    printf ' | %-18s' "$imWall s / $imCpu s"
    for r in "${ratios[@]}"; do printf ' | %-11s' "$r"; done
    echo
  done
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
