#!/usr/bin/env python3
"""Draws the command picture strips as SVG: one picture per id of the picture order, 16 units square each, in a
normal, a disabled (grey, faded) and a toggled (framed) form. The build renders each at 16, 32 and 64 pixels.

usage: DrawCommandStrips.py ORDER_DEF COMMAND_ROWS_DEF OUTPUT_FOLDER
"""
import re
import sys

GROUP_COLOURS = {
    "File": "#3b6fb6", "Edit": "#7a4fb0", "View": "#2f8f83", "Merge": "#2e8b3a", "Session": "#c07a16",
    "Mode": "#b5562d", "Window": "#56708a", "Folder": "#b08a1e", "GIT": "#d2492a", "Options": "#6b6b6b",
    "Help": "#2f7fc1", "Table": "#1f7a5a", "Tools": "#8a5a2b",
}
DEFAULT_COLOUR = "#5b6470"
INK = "#2b2f36"
# The pale edge of line art (see line_art).
HALO = "#eef1f5"


def page(fill="#ffffff", lines=True, x=3, y=1.5, w=10, h=13):
    s = (f'<path d="M{x} {y}h{w - 3}l3 3v{h - 3}h-{w}z" fill="{fill}" stroke="{INK}" stroke-width="1"/>'
         f'<path d="M{x + w - 3} {y}v3h3" fill="none" stroke="{INK}" stroke-width="1"/>')
    if lines:
        for i in range(3):
            s += f'<path d="M{x + 2} {y + 5.5 + 2.5 * i}h{w - 4}" stroke="#8a94a3" stroke-width="1"/>'
    return s


def folder(fill="#e8b43a"):
    return (f'<path d="M1.5 4.5h5l1.5 1.5h6.5v7.5h-13z" fill="{fill}" stroke="{INK}" stroke-width="1"/>'
            f'<path d="M1.5 7.5h13" stroke="{INK}" stroke-width="0.8"/>')


def disk(colour):
    return (f'<path d="M2.5 2.5h9l2 2v9h-11z" fill="{colour}" stroke="{INK}" stroke-width="1"/>'
            '<rect x="5" y="3" width="5.5" height="4" fill="#ffffff"/>'
            '<rect x="4.5" y="9" width="7" height="4.5" fill="#e6e9ee"/>')


def arrow(direction, colour):
    # A right-pointing arrow turned to the direction, in degrees.
    angle = {"right": 0, "down": 90, "left": 180, "up": 270, "upright": 315, "downright": 45, "upleft": 225,
             "downleft": 135}[direction]
    return (f'<g transform="rotate({angle} 8 8)"><path d="M2 6.5h6.5v-3.5l5.5 5-5.5 5v-3.5h-6.5z" '
            f'fill="{colour}" stroke="{INK}" stroke-width="0.8" stroke-linejoin="round"/></g>')


def cross(colour):
    return (f'<path d="M4 4l8 8M12 4l-8 8" stroke="{colour}" stroke-width="3" stroke-linecap="round"/>')


def plus_badge(colour="#2e8b3a"):
    return (f'<circle cx="12" cy="12" r="3.8" fill="{colour}" stroke="#ffffff" stroke-width="0.8"/>'
            '<path d="M12 9.8v4.4M9.8 12h4.4" stroke="#ffffff" stroke-width="1.4"/>')


def minus_badge(colour="#c0392b"):
    return (f'<circle cx="12" cy="12" r="3.8" fill="{colour}" stroke="#ffffff" stroke-width="0.8"/>'
            '<path d="M9.8 12h4.4" stroke="#ffffff" stroke-width="1.4"/>')


def text_badge(text, colour):
    return (f'<circle cx="12" cy="12" r="4" fill="{colour}" stroke="#ffffff" stroke-width="0.8"/>'
            f'<text x="12" y="14.3" font-family="DejaVu Sans" font-weight="bold" font-size="6.4" '
            f'text-anchor="middle" fill="#ffffff">{text}</text>')


def line_art(shapes):
    """Shapes drawn by their strokes alone, each (element, attributes, stroke width), inked over a pale edge: with
    no light body of their own they would vanish on a dark menu, and on a light one the edge does not show."""
    drawn = []
    for element, attributes, width in shapes:
        bare = re.sub(r' ?fill="[^"]*"', "", attributes)
        drawn.insert(0, f'<{element} {bare} fill="none" stroke="{HALO}" stroke-width="{width + 1.6}" '
                        'stroke-linecap="round"/>')
        drawn.append(f'<{element} {attributes} stroke="{INK}" stroke-width="{width}" stroke-linecap="round"/>')
    return "".join(drawn)


def magnifier():
    return line_art([("circle", 'cx="6.5" cy="6.5" r="4" fill="#dfeefc"', 1.6), ("path", 'd="M9.5 9.5l4.5 4.5"', 2.4)])


def bookmark(colour="#2f7fc1"):
    return f'<path d="M4 1.5h8v13l-4-3.5-4 3.5z" fill="{colour}" stroke="{INK}" stroke-width="0.8"/>'


def refresh(colour):
    return (f'<path d="M12.5 8a4.5 4.5 0 1 1-1.4-3.3" fill="none" stroke="{colour}" stroke-width="2.2"/>'
            f'<path d="M13.5 1.8v5h-5z" fill="{colour}"/>')


def undo(colour, flip=False):
    g = (f'<path d="M4 6.5h6a3.5 3.5 0 0 1 0 7h-4" fill="none" stroke="{colour}" stroke-width="2.2"/>'
         f'<path d="M1.5 6.5l4-4v8z" fill="{colour}"/>')
    return f'<g transform="matrix(-1 0 0 1 16 0)">{g}</g>' if flip else g


def copy_pages():
    return (page("#ffffff", False, 1.5, 1, 8, 10) + page("#ffffff", True, 6, 5, 8.5, 10))


def printer():
    return ('<rect x="4" y="1.5" width="8" height="5" fill="#ffffff" stroke="' + INK + '"/>'
            '<rect x="1.5" y="6" width="13" height="6" rx="1" fill="#8a94a3" stroke="' + INK + '"/>'
            '<rect x="4" y="10" width="8" height="4.5" fill="#ffffff" stroke="' + INK + '"/>')


def gear(colour):
    teeth = "".join(f'<rect x="7" y="0.8" width="2" height="3" fill="{colour}" transform="rotate({a} 8 8)"/>'
                    for a in range(0, 360, 45))
    return (teeth + f'<circle cx="8" cy="8" r="5" fill="{colour}"/>'
            '<circle cx="8" cy="8" r="2" fill="#ffffff"/>')


def round_sign(text, colour):
    return (f'<circle cx="8" cy="8" r="6.5" fill="{colour}" stroke="{INK}" stroke-width="0.6"/>'
            f'<text x="8" y="12" font-family="DejaVu Sans" font-weight="bold" font-size="11" '
            f'text-anchor="middle" fill="#ffffff">{text}</text>')


def panes(layout, colour, count=2):
    s = ""
    for i in range(count):
        if layout == "vertical":
            w = 13 / count
            s += f'<rect x="{1.5 + i * w}" y="2" width="{w - 1}" height="12" fill="#ffffff" stroke="{colour}"/>'
        else:
            h = 12 / count
            s += f'<rect x="1.5" y="{2 + i * h}" width="13" height="{h - 1}" fill="#ffffff" stroke="{colour}"/>'
    return s


def lines_view(kind):
    colours = {"all": ["#8a94a3", "#e05a4f", "#8a94a3", "#e05a4f"], "diff": ["#e05a4f"] * 4,
               "match": ["#8a94a3"] * 4}[kind]
    return "".join(f'<path d="M2 {3 + 3.3 * i}h12" stroke="{c}" stroke-width="2"/>' for i, c in enumerate(colours))


def monogram(text, colour):
    size = 9 if len(text) < 2 else 7
    return (f'<rect x="1" y="1" width="14" height="14" rx="3" fill="{colour}"/>'
            f'<text x="8" y="{8 + size * 0.36}" font-family="DejaVu Sans" font-weight="bold" font-size="{size}" '
            f'text-anchor="middle" fill="#ffffff">{text}</text>')


def branch(colour):
    return (f'<path d="M5 3v10M5 10c0-3 6-2 6-5" fill="none" stroke="{colour}" stroke-width="1.8"/>'
            f'<circle cx="5" cy="3" r="1.8" fill="{colour}"/><circle cx="5" cy="13" r="1.8" fill="{colour}"/>'
            f'<circle cx="11" cy="4.5" r="1.8" fill="{colour}"/>')


def initials(label):
    words = re.findall(r"[A-Za-z0-9]+", label.replace("&", ""))
    if not words:
        return "?"
    if len(words) == 1:
        return words[0][:2].capitalize()
    return (words[0][0] + words[1][0]).upper()


def draw(ident, label, group):
    """The picture of one command, chosen from what its id string says it does."""
    c = GROUP_COLOURS.get(group, DEFAULT_COLOUR)
    u = ident.upper()
    has = lambda *words: any(w in u for w in words)
    if has("GIT") and not has("SHOW_REPOS", "REFRESH", "_ADD", "HIDE"):
        return branch(GROUP_COLOURS["GIT"]) + text_badge(initials(label)[:1], "#6b6b6b")
    if has("PRINT_PREVIEW"):
        return printer() + '<circle cx="11" cy="11" r="2.6" fill="#dfeefc" stroke="' + INK + '"/>'
    if has("PRINT"):
        return printer()
    if has("SAVE_HTML"):
        return disk(c) + text_badge("H", "#d2492a")
    if has("SAVE_RESULT_IN_UNICODE"):
        return disk(c) + text_badge("U", "#2f7fc1")
    if has("SAVE_RESULT"):
        return disk(c) + text_badge("R", "#2f7fc1")
    if has("SAVE"):
        return disk(c) + (plus_badge() if has("GROUP") else "")
    if has("MERGE_FIRST_TO_SECOND_BEFORE", "LEFT_TO_RIGHT_BEFO"):
        return arrow("upright", "#2e8b3a")
    if has("MERGE_FIRST_TO_SECOND_AFTER", "LEFT_TO_RIGHT_AFTE"):
        return arrow("downright", "#2e8b3a")
    if has("SECOND_FIRST_TO_BEFORE", "RIGHT_TO_LEFT_BEFO"):
        return arrow("upleft", "#2e8b3a")
    if has("SECOND_FIRST_TO_AFTER", "RIGHT_TO_LEFT_AFTE"):
        return arrow("downleft", "#2e8b3a")
    if has("FIRST_TO_SECOND", "LEFT_TO_RIGHT", "TAKE_ALL_FROM_LOCAL"):
        return arrow("right", "#2e8b3a")
    if has("SECOND_TO_FIRST", "RIGHT_TO_LEFT", "TAKE_ALL_FROM_REMOTE"):
        return arrow("left", "#2e8b3a")
    if has("UNDO_ALL"):
        return undo("#c07a16") + text_badge("A", "#c07a16")
    if has("UNDO"):
        return undo("#c07a16")
    if has("NEXT_DIFFERENCE_CHAR"):
        return arrow("down", "#e05a4f") + text_badge("c", "#7a4fb0")
    if has("PREVIOUS_DIFFERENCE_CHAR"):
        return arrow("up", "#e05a4f") + text_badge("c", "#7a4fb0")
    if has("NEXT_BOOKMARK"):
        return bookmark() + text_badge("&#x2193;", "#2f7fc1")
    if has("PREV_BOOKMARK"):
        return bookmark() + text_badge("&#x2191;", "#2f7fc1")
    if has("ADD_BOOKMARK"):
        return bookmark() + plus_badge()
    if has("DELETE_BOOKMARK"):
        return bookmark() + minus_badge()
    if has("BOOKMARK"):
        return bookmark("#7a4fb0")
    if has("NEXT", "GO_NEXT"):
        return arrow("down", c)
    if has("PREVIOUS", "GO_PREV"):
        return arrow("up", c)
    if has("FIND_DUPLICATES"):
        return copy_pages() + text_badge("=", "#b5562d")
    if has("FIND"):
        return magnifier()
    if has("GO_TO_LINE"):
        return page() + text_badge("#", c)
    if has("STOP"):
        return '<path d="M5 1.5h6l4.5 4.5v4l-4.5 4.5h-6l-4.5-4.5v-4z" fill="#c0392b"/>' + cross("#ffffff")
    if has("EXIT"):
        return '<rect x="2" y="2" width="8" height="12" fill="#e6e9ee" stroke="' + INK + '"/>' + arrow("right", "#c0392b")
    if has("CLOSE_ALL_EXCEPT"):
        return page() + text_badge("1", "#c0392b")
    if has("CLOSE_ALL"):
        return page() + text_badge("A", "#c0392b")
    if has("CLOSE", "DELETE", "HIDE_REPOSITORY", "REPOSITORY_HIDE"):
        return page() + minus_badge()
    if has("REFRESH"):
        return refresh(c)
    if has("COPY"):
        return copy_pages()
    if has("CUT"):
        return line_art([("circle", 'cx="4.5" cy="12" r="2.5" fill="none"', 1.4),
                         ("circle", 'cx="11.5" cy="12" r="2.5" fill="none"', 1.4),
                         ("path", 'd="M5.5 10l6-8.5M10.5 10l-6-8.5"', 1.4)])
    if has("PASTE"):
        return ('<rect x="2.5" y="2.5" width="9" height="12" rx="1" fill="#c8955a" stroke="' + INK + '"/>'
                + page("#ffffff", True, 6, 5, 8.5, 10))
    if has("PREFERENCES", "OPTIONS_COMPARE", "OPTIONS_IGNORE"):
        return gear(c) + (text_badge("I", "#c0392b") if has("IGNORE") else "")
    if has("ABOUT"):
        return round_sign("i", "#2f7fc1")
    if has("HELP"):
        return round_sign("?", "#2f7fc1")
    if has("WARNING"):
        return '<path d="M8 1.5l7 13h-14z" fill="#e8b43a" stroke="' + INK + '"/>' + \
            '<path d="M8 6v4.5M8 12v1" stroke="' + INK + '" stroke-width="1.6"/>'
    if has("FONT_PLUS"):
        return monogram("A", "#56708a") + plus_badge()
    if has("FONT_MINUS"):
        return monogram("A", "#56708a") + minus_badge()
    if has("VIEW_ALL"):
        return lines_view("all")
    if has("VIEW_DIFFERENCES"):
        return lines_view("diff")
    if has("VIEW_MATCHING"):
        return lines_view("match")
    if has("3_WAY_VERTICAL"):
        return panes("vertical", c, 3)
    if has("3_WAY_HORIZONTAL"):
        return panes("horizontal", c, 3)
    if has("VERTICAL_LAYOUT", "SYNCHORNIZED_VERTICAL"):
        return panes("vertical", c) + ("" if has("LAYOUT") else arrow("down", "#2f7fc1"))
    if has("HORIZONTAL_LAYOUT", "SYNCHORNIZED_HORIZONTAL"):
        return panes("horizontal", c) + ("" if has("LAYOUT") else arrow("right", "#2f7fc1"))
    if has("MAXIMIZE_FIRST", "MAXIMIZE_SECOND", "MAXIMIZE_THIRD"):
        n = "1" if has("FIRST") else "2" if has("SECOND") else "3"
        return panes("vertical", c) + text_badge(n, c)
    if has("PARENT_DIRECTORY"):
        return folder() + arrow("up", "#2e8b3a")
    if has("OPEN_FIRST", "OPEN_SECOND", "OPEN_THIRD"):
        n = "1" if has("FIRST") else "2" if has("SECOND") else "3"
        return folder() + text_badge(n, "#3b6fb6")
    if has("FTP"):
        return '<circle cx="8" cy="8" r="6.5" fill="#dfeefc" stroke="' + c + '" stroke-width="1.2"/>' + \
            '<path d="M1.5 8h13M8 1.5c-3 3-3 10 0 13M8 1.5c3 3 3 10 0 13" fill="none" stroke="' + c + '"/>' + \
            text_badge(initials(label)[:1], c)
    if has("NEW_FOLDER", "OPEN_FOLDER", "ADD_NEW_GROUP"):
        return folder() + (plus_badge() if has("NEW") else "")
    if has("NEW_FILE", "NEW_SESSION", "ADD_NEW_SESSION"):
        return page() + plus_badge()
    if has("FOLDER"):
        return folder() + (text_badge("3", c) if has("THREE") else text_badge("S", c) if has("SYNC") else "")
    if has("BINARY"):
        return monogram("01", c) + (text_badge("S", "#56708a") if has("SMART") else "")
    if has("TABLE", "MSEXCEL"):
        return ('<rect x="1.5" y="2.5" width="13" height="11" fill="#ffffff" stroke="' + c + '"/>'
                '<path d="M1.5 6h13M1.5 9.5h13M6 2.5v11M10.5 2.5v11" stroke="' + c + '"/>')
    if has("TEXT_MODE", "MSWORD", "PDF"):
        return page() + (text_badge("3", c) if has("THREE") else text_badge("P", "#c0392b") if has("PDF") else
                         text_badge("W", "#3b6fb6") if has("MSWORD") else "")
    if has("SESSION"):
        return '<rect x="1.5" y="3" width="13" height="10" rx="1.5" fill="#ffffff" stroke="' + c + '"/>' + \
            '<rect x="1.5" y="3" width="6" height="3" fill="' + c + '"/>' + text_badge(initials(label)[:1], c)
    if has("EXPAND_ALL"):
        return '<rect x="2" y="2" width="12" height="12" fill="#ffffff" stroke="' + INK + '"/>' + \
            '<path d="M8 4.5v7M4.5 8h7" stroke="' + INK + '" stroke-width="1.6"/>'
    if has("COLLAPSE_ALL"):
        return '<rect x="2" y="2" width="12" height="12" fill="#ffffff" stroke="' + INK + '"/>' + \
            '<path d="M4.5 8h7" stroke="' + INK + '" stroke-width="1.6"/>'
    if has("WORD_WRAP"):
        return '<path d="M2 4h12M2 8h9a2.5 2.5 0 0 1 0 5h-3" fill="none" stroke="' + c + '" stroke-width="1.6"/>' + \
            '<path d="M9 10.5v5l-3-2.5z" fill="' + c + '"/>'
    if has("BROWSER"):
        return '<rect x="1.5" y="2" width="13" height="12" rx="1" fill="#ffffff" stroke="' + c + '"/>' + \
            '<rect x="1.5" y="2" width="13" height="3" fill="' + c + '"/>' + \
            (text_badge(u[-1], c) if u[-1].isdigit() else "")
    return monogram(initials(label), c)


def read_order(path):
    text = re.sub(r"//[^\n]*", "", open(path, encoding="utf-8").read())
    return [int(n) for n in re.findall(r"\d+", text)]


def read_rows(path):
    rows = {}
    for line in open(path, encoding="utf-8"):
        if line.startswith("VD_COMMAND_ROW"):
            f = re.findall(r'L"((?:[^"\\]|\\.)*)"', line)
            rows[int(f[2])] = (f[1], f[0] or f[9] or f[1], f[7])
    return rows


# Pictures of the two stock commands and of online help, which has no row of its own id.
STOCK = {5022: ("ID_EDIT_PREFERENCES", "Preferences", "Edit"), 5014: ("ID_HELP_ABOUT", "About", "Help"),
         30151: ("ID_HELP_ONLINE", "Online Help", "Help")}


def strip(pictures, state, title="Command pictures", width=16, height=16):
    """One strip of equally wide cells side by side; the disabled state greys and fades the whole strip, the
    toggled one frames each cell."""
    n = len(pictures)
    cells = []
    for i, body in enumerate(pictures):
        frame = ""
        if state == "T":
            frame = (f'<rect x="0.5" y="0.5" width="{width - 1}" height="{height - 1}" rx="2" fill="#cfe3ff" '
                     'stroke="#3a78c8"/>')
        cells.append(f'<g transform="translate({width * i} 0)">{frame}{body}</g>')
    body = "\n".join(cells)
    if state == "D":
        body = f'<g filter="url(#grey)" opacity="0.45">{body}</g>'
    state_name = {"N": "normal", "D": "disabled", "T": "toggled"}.get(state, "single")
    return (f'<!-- {title}, {state_name} state, drawn by the build. -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * n}" height="{height}" '
            f'viewBox="0 0 {width * n} {height}">\n'
            '<defs><filter id="grey"><feColorMatrix type="saturate" values="0"/></filter></defs>\n'
            f'{body}\n</svg>\n')


def main():
    order_def, rows_def, out = sys.argv[1:4]
    rows = read_rows(rows_def)
    rows.update(STOCK)
    pictures = []
    for cmd in read_order(order_def):
        ident, label, group = rows.get(cmd, (f"ID_{cmd}", str(cmd), ""))
        pictures.append(draw(ident, label, group))
    for state in "NDT":
        with open(f"{out}/CMDBAR_{state}.svg", "w", encoding="utf-8") as f:
            f.write(strip(pictures, state))


if __name__ == "__main__":
    main()
