#!/usr/bin/env bash
# Renders the program's icon, data/icons/brenlowick.svg, to the PNG files beside it that the
# executable carries (16 to 256 pixels), and gathers them into brenlowick.ico, the icon of the
# Windows program's file and of its Start-menu entry. Needs ImageMagick (install-deps.sh test). The SVG is
# drawn on a 16-unit grid, so it is rendered once at 256 pixels and scaled down by averaging
# whole blocks of pixels: the small sizes stay sharp.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"

full=$(mktemp --suffix=.png)
trap 'rm -f "$full"' EXIT
convert -background none -density 96 brenlowick.svg "$full"
for size in 16 32 48 64 128 256; do
    convert "$full" -filter Box -resize "${size}x${size}" -strip "PNG32:brenlowick-$size.png"
done
convert brenlowick-{16,32,48,64,128,256}.png brenlowick.ico
