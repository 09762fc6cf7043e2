"""Draws every bitmap and icon of the driver into a folder: draw.py <folder>."""

import sys
from pathlib import Path

import branding
import copies
import crop
import cut_previews
import layouts
import symbols
import tones


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for subject in (branding, copies, crop, cut_previews, layouts, symbols, tones):
        for name, picture in subject.pictures():
            picture.save(folder / f"{name}.bmp")
    for name, images in symbols.icons():
        sizes = [image.size for image in images]
        images[0].save(folder / f"{name}.ico", sizes=sizes, append_images=images[1:], bitmap_format="bmp")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
