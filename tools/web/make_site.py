#!/usr/bin/env python3
"""Assembles the browser build's site: a folder of static files that any static host serves.

index.html, the page's runtime (partida.js) and program (partida_web.js, .wasm), the content
(resources/), the fonts (as WOFF2 when Debian's woff2 is there), the icons rendered from our
art, the web app manifest, the service worker (versioned by a hash of everything it keeps) and
site.json, which tells the page what to unpack and the fonts' metrics. Files whose bytes did not
change keep their time; files of an older build that no longer belong are removed.
"""

import argparse
import base64
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys
from pathlib import Path

THEME_COLOR = "#7B3FF2"
BACKGROUND_COLOR = "#1A1030"
ICON_SIZES = (192, 512)
# The faces the desktop draws with (backends/sdl/FontFiles): Comfortaa for titles, Open Sans
# for the rest; the browser's own fonts stand in for characters these lack.
FONTS = {
    "title": {"regular": "Comfortaa-Regular.ttf", "bold": "Comfortaa-Bold.ttf"},
    "body": {
        "regular": "OpenSans-Regular.ttf",
        "bold": "OpenSans-Bold.ttf",
        "regularItalic": "OpenSans-Italic.ttf",
        "boldItalic": "OpenSans-BoldItalic.ttf",
    },
}
FAMILIES = {"title": "Partida Title", "body": "Partida Body"}
FONT_FOLDERS = ("comfortaa", "open-sans")


class SiteError(Exception):
    pass


def font_folders():
    folders = []
    if os.environ.get("PARTIDA_FONT_DIR"):
        folders.append(Path(os.environ["PARTIDA_FONT_DIR"]))
    folders += [Path("/usr/share/fonts/truetype") / name for name in FONT_FOLDERS]
    return folders


def find_font(name):
    for folder in font_folders():
        if (folder / name).is_file():
            return folder / name
    raise SiteError(f"font {name} not found (install fonts-comfortaa and fonts-open-sans)")


def font_metrics(data):
    """unitsPerEm and the horizontal header's ascender, descender and line gap of a TTF."""
    count = struct.unpack(">H", data[4:6])[0]
    tables = {}
    for i in range(count):
        tag, _, offset, _ = struct.unpack(">4sLLL", data[12 + 16 * i: 28 + 16 * i])
        tables[tag] = offset
    if b"head" not in tables or b"hhea" not in tables:
        raise SiteError("font without head or hhea table")
    units = struct.unpack(">H", data[tables[b"head"] + 18: tables[b"head"] + 20])[0]
    ascender, descender, gap = struct.unpack(">hhh", data[tables[b"hhea"] + 4: tables[b"hhea"] + 10])
    return {"unitsPerEm": units, "ascender": ascender, "descender": descender, "lineGap": gap}


class Site:
    def __init__(self, out):
        self.out = out
        self.files = {}

    def put(self, relative, data):
        self.files[relative] = data

    def write(self):
        for relative, data in self.files.items():
            target = self.out / relative
            if target.is_file() and target.read_bytes() == data:
                continue
            target.parent.mkdir(parents=True, exist_ok=True)
            partial = target.with_name(target.name + ".partial")
            partial.write_bytes(data)
            partial.replace(target)
        for path in sorted(self.out.rglob("*"), reverse=True):
            relative = path.relative_to(self.out).as_posix()
            if path.is_file() and relative not in self.files:
                path.unlink()
            elif path.is_dir() and not any(path.iterdir()):
                path.rmdir()


def add_fonts(site, work):
    metrics = {}
    faces = []
    preloads = []
    compress = shutil.which("woff2_compress")
    for face, styles in FONTS.items():
        metrics[face] = {}
        for style, name in styles.items():
            source = find_font(name)
            data = source.read_bytes()
            metrics[face][style] = font_metrics(data)
            file = "fonts/" + name
            if compress:
                copy = work / name
                if not copy.is_file() or copy.read_bytes() != data:
                    copy.write_bytes(data)
                    subprocess.run([compress, str(copy)], check=True, capture_output=True)
                file = file[:-4] + ".woff2"
                data = copy.with_suffix(".woff2").read_bytes()
            site.put(file, data)
            font_format = "woff2" if compress else "truetype"
            faces.append(
                "@font-face { font-family: '%s'; src: url('%s') format('%s'); font-weight: %d; "
                "font-style: %s; font-display: block; }"
                % (FAMILIES[face], file, font_format, 700 if style.startswith("bold") else 400,
                   "italic" if style.endswith("Italic") else "normal"))
            preloads.append('<link rel="preload" href="%s" as="font" type="font/%s" crossorigin>'
                            % (file, font_format))
    return metrics, "\n".join(faces), "\n".join(preloads)


def render_icon(svg, size, maskable):
    converter = shutil.which("rsvg-convert")
    if not converter:
        raise SiteError("rsvg-convert not found (install librsvg2-bin)")
    if maskable:
        # The whole square is the icon's: our art sits inside the safe circle on its own colour.
        inner = base64.b64encode(svg).decode()
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
               f'width="512" height="512"><rect width="512" height="512" fill="{THEME_COLOR}"/>'
               f'<image x="72" y="72" width="368" height="368" '
               f'xlink:href="data:image/svg+xml;base64,{inner}"/></svg>').encode()
    result = subprocess.run([converter, "-w", str(size), "-h", str(size), "-f", "png"],
                            input=svg, check=True, capture_output=True)
    return result.stdout


def add_icons(site, source):
    svg = (source / "resources" / "icon.svg").read_bytes()
    icons = []
    for size in ICON_SIZES:
        for maskable in (False, True):
            name = f"icons/icon-{size}{'-maskable' if maskable else ''}.png"
            site.put(name, render_icon(svg, size, maskable))
            icons.append({"src": name, "sizes": f"{size}x{size}", "type": "image/png",
                          "purpose": "maskable" if maskable else "any"})
    return icons


def manifest(icons):
    return json.dumps({
        "name": "Partida",
        "short_name": "Partida",
        "description": "A party game for a group around one phone.",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "orientation": "portrait",
        "theme_color": THEME_COLOR,
        "background_color": BACKGROUND_COLOR,
        "icons": icons,
    }, indent=2).encode()


def build(source, program, version, out, work):
    site = Site(out)
    page = source / "backends" / "web" / "page"
    resources = sorted(p for p in (source / "resources").rglob("*") if p.is_file())
    for path in resources:
        site.put("resources/" + path.relative_to(source / "resources").as_posix(), path.read_bytes())
    for name in ("partida_web.js", "partida_web.wasm"):
        if not (program / name).is_file():
            raise SiteError(f"{program / name} is missing: build the web preset first")
        site.put(name, (program / name).read_bytes())
    site.put("partida.js", (page / "partida.js").read_bytes())
    metrics, faces, preloads = add_fonts(site, work)
    icons = add_icons(site, source)
    site.put("manifest.webmanifest", manifest(icons))
    site.put("site.json", json.dumps({
        "version": version,
        "resources": [p.relative_to(source / "resources").as_posix() for p in resources],
        "fonts": metrics,
    }, indent=1).encode())
    index = (page / "index.html").read_text()
    index = (index.replace("{{THEME_COLOR}}", THEME_COLOR).replace("{{FONT_FACES}}", faces)
             .replace("{{FONT_PRELOADS}}", preloads))
    site.put("index.html", index.encode())
    # The cache's name changes whenever any file it keeps does.
    kept = sorted(site.files)
    digest = hashlib.sha256()
    for name in kept:
        digest.update(name.encode() + b"\0" + site.files[name] + b"\0")
    worker = (page / "sw.js").read_text()
    worker = (worker.replace("{{VERSION}}", f"{version}-{digest.hexdigest()[:12]}")
              .replace("{{FILES}}", json.dumps(["./"] + kept)))
    site.put("sw.js", worker.encode())
    site.write()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=Path, required=True, help="the repository")
    parser.add_argument("--program", type=Path, required=True, help="folder of partida_web.js/.wasm")
    parser.add_argument("--version", required=True)
    parser.add_argument("--out", type=Path, required=True, help="the site folder to write")
    args = parser.parse_args()
    work = args.out.parent / (args.out.name + "-work")
    work.mkdir(parents=True, exist_ok=True)
    args.out.mkdir(parents=True, exist_ok=True)
    try:
        build(args.source.resolve(), args.program.resolve(), args.version, args.out.resolve(), work)
    except (SiteError, subprocess.CalledProcessError, OSError) as error:
        print(f"make_site: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
