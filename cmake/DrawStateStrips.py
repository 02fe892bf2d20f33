#!/usr/bin/env python3
"""Draws the picture strips beside the command strips as SVG: folder-status pictures, compare-status pictures,
merge-button arrows, the general pictures of dialogs and panes, and the Git pictures. Each strip is written as
<stem>.svg in its base size; the build renders it at the heights the program asks for.

usage: DrawStateStrips.py OUTPUT_FOLDER
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from DrawCommandStrips import (INK, arrow, bookmark, branch, copy_pages, cross, folder, magnifier,  # noqa: E402
                               minus_badge, monogram, page, plus_badge, refresh, round_sign, strip, text_badge)

GREEN = "#2e8b3a"
RED = "#c0392b"
ORANGE = "#e08a1e"
BLUE = "#2f7fc1"
GREY = "#8a94a3"
PURPLE = "#7a4fb0"


def dashed_page():
    return (f'<path d="M3 1.5h7l3 3v10h-10z" fill="none" stroke="{GREY}" stroke-width="1" '
            'stroke-dasharray="1.5 1"/>')


def dashed_folder():
    return (f'<path d="M1.5 4.5h5l1.5 1.5h6.5v7.5h-13z" fill="none" stroke="{GREY}" stroke-width="1" '
            'stroke-dasharray="1.5 1"/>')


def equal_badge(colour=GREEN):
    return text_badge("=", colour)


def unequal_badge(colour=RED):
    return text_badge("&#x2260;", colour)


def hidden_badge():
    # Entries inside that the view does not show: three dots in the corner.
    return "".join(f'<circle cx="{2 + 2.2 * i}" cy="2" r="0.9" fill="{PURPLE}"/>' for i in range(3))


def drive(colour="#56708a"):
    return (f'<rect x="1.5" y="5" width="13" height="7" rx="1.5" fill="#e6e9ee" stroke="{INK}"/>'
            f'<circle cx="12" cy="8.5" r="1" fill="{colour}"/><path d="M3.5 8.5h5" stroke="{colour}"/>')


# Folder-status pictures by position: what the folder compare shows for a row (file or folder, and its verdict).
def fms_pictures():
    file_kinds = {
        9: dashed_page(), 10: page() + text_badge("~", ORANGE), 11: page(), 12: page() + equal_badge(),
        13: page() + arrow_badge("up", ORANGE), 14: page() + arrow_badge("down", BLUE),
        15: page() + plus_badge(), 16: page() + text_badge("~", PURPLE), 25: page() + text_badge("p", PURPLE),
        30: page() + unequal_badge(),
    }
    folder_kinds = {
        1: dashed_folder(), 2: folder() + unequal_badge(), 3: folder() + equal_badge(),
        4: folder() + text_badge("~", PURPLE), 5: folder() + arrow_badge("up", ORANGE),
        6: folder() + arrow_badge("down", BLUE), 7: folder() + plus_badge(), 8: folder() + text_badge("~", ORANGE),
        26: folder() + text_badge("p", PURPLE),
    }
    pictures = []
    for position in range(43):
        if position in file_kinds:
            body = file_kinds[position]
        elif position in folder_kinds:
            body = folder_kinds[position]
        elif 32 <= position <= 38 and position - 30 in folder_kinds:
            body = folder_kinds[position - 30] + hidden_badge()
        elif position == 29:
            body = drive()
        elif position == 39:
            body = drive() + hidden_badge()
        elif position == 40:
            body = folder("#d9c48f")
        elif position == 41:
            body = folder("#d9c48f") + hidden_badge()
        elif position == 42:
            body = dashed_page() + dashed_folder()
        else:
            body = page("#f2f3f5", False)
        pictures.append(body)
    return pictures


def arrow_badge(direction, colour):
    return (f'<circle cx="12" cy="12" r="4" fill="{colour}" stroke="#ffffff" stroke-width="0.8"/>'
            f'<g transform="translate(8 8) scale(0.5)">{arrow(direction, "#ffffff")}</g>')


# Compare-status pictures (24 x 16): a mark per verdict; positions 7-22 show the two parts of a three-way result.
def status_mark(kind, x):
    centre = x + 6
    if kind == "cannot":
        return (f'<circle cx="{centre}" cy="8" r="5.5" fill="{RED}"/>'
                f'<path d="M{centre - 2.5} 5.5l5 5M{centre + 2.5} 5.5l-5 5" stroke="#ffffff" stroke-width="1.6"/>')
    if kind == "different":
        return (f'<circle cx="{centre}" cy="8" r="5.5" fill="{ORANGE}"/>'
                f'<path d="M{centre - 3} 6.5h6M{centre - 3} 9.5h6M{centre + 1.5} 4l-3 8" stroke="#ffffff" '
                'stroke-width="1.3"/>')
    if kind == "match":
        return (f'<circle cx="{centre}" cy="8" r="5.5" fill="{GREEN}"/>'
                f'<path d="M{centre - 3} 8l2 2.5 4-5" fill="none" stroke="#ffffff" stroke-width="1.6"/>')
    if kind == "nothing":
        return (f'<circle cx="{centre}" cy="8" r="5.5" fill="{GREY}"/>'
                f'<path d="M{centre - 3} 8h6" stroke="#ffffff" stroke-width="1.6"/>')
    if kind == "progress":
        return (f'<circle cx="{centre}" cy="8" r="5.5" fill="{BLUE}"/>'
                f'<path d="M{centre + 3} 8a3 3 0 1 1-1-2.2" fill="none" stroke="#ffffff" stroke-width="1.4"/>'
                f'<path d="M{centre + 3.4} 3.6v3h-3z" fill="#ffffff"/>')
    return ""


def compare_status_pictures():
    single = {1: "cannot", 2: "different", 3: "match", 4: "nothing", 5: "progress", 23: "progress"}
    order = ["cannot", "different", "match", "nothing"]
    pictures = []
    for position in range(24):
        if 7 <= position <= 22:
            n = position - 7
            pictures.append(status_mark(order[n // 4], 0) + status_mark(order[n % 4], 12))
        elif position in single:
            pictures.append(status_mark(single[position], 6))
        else:
            pictures.append("")
    return pictures


# Merge-button arrows (9 x 9): 0 right, 1 left, 2 down, 3 up, 4 up-right, 5 down-right, 6 up-left, 7 down-left.
MERGE_DIRECTIONS = ["right", "left", "down", "up", "upright", "downright", "upleft", "downleft"]


def merge_pictures(colour):
    return [f'<g transform="scale(0.5625)">{arrow(d, colour)}</g>' for d in MERGE_DIRECTIONS]


def options_page(symbol, colour):
    return (f'<rect x="1.5" y="1.5" width="13" height="13" rx="2" fill="#ffffff" stroke="{colour}"/>'
            f'<rect x="1.5" y="1.5" width="13" height="3.5" rx="1" fill="{colour}"/>'
            f'<g transform="translate(2 4) scale(0.75)">{symbol}</g>')


# The options pages, positions 0-14.
def preference_pictures():
    c = "#56708a"
    return [
        options_page(copy_pages(), c),                                   # compare
        options_page(cross(RED), c),                                     # ignore
        options_page(monogram("S", "#c07a16"), c),                       # sessions
        options_page(monogram("A", "#2f8f83"), c),                       # display
        options_page(page() + page("#ffffff", False, 8, 1.5, 6, 13), c),  # layout
        options_page(round_sign("t", BLUE), c),                          # timestamps
        options_page(folder(), c),                                       # file handling
        options_page(bookmark(GREEN), c),                                # backup and save
        options_page('<rect x="1" y="3" width="14" height="4" fill="#8a94a3"/>'
                     '<rect x="1" y="9" width="14" height="4" fill="#c8cdd5"/>', c),  # toolbar and menu bar
        options_page(monogram("K", PURPLE), c),                          # key mapping
        options_page(monogram("R", "#3b6fb6"), c),                       # remote
        options_page(copy_pages() + text_badge("=", "#b5562d"), c),      # find duplicates
        options_page(monogram("&gt;_", INK), c),                         # shell integration
        options_page(monogram("E", "#1f7a5a"), c),                       # editor integration
        options_page(branch("#d2492a"), c),                              # Git integration
    ]


def window_button(colour, hover, sign):
    fill = colour if hover else "#ffffff"
    ink = "#ffffff" if hover else colour
    return (f'<circle cx="8" cy="8" r="6" fill="{fill}" stroke="{colour}" stroke-width="1.4"/>'
            f'<path d="{sign}" stroke="{ink}" stroke-width="1.8" fill="none"/>')


# The miscellaneous pictures, positions 15-49.
def misc_pictures():
    close, minimise, maximise = "M5.5 5.5l5 5M10.5 5.5l-5 5", "M5 8h6", "M5 5h6v6h-6z"
    sort_lines = '<path d="M2 4h7M2 8h5M2 12h3" stroke="' + INK + '" stroke-width="1.4"/>'
    return [
        '<path d="M2 8l6-5.5 6 5.5M4 7v7h8v-7" fill="#ffffff" stroke="' + INK + '" stroke-width="1.2"/>',  # home
        arrow("left", BLUE),                                             # previous
        arrow("right", BLUE),                                            # next
        refresh(GREEN),                                                  # refresh
        folder() + arrow_badge("up", GREEN),                             # up folder
        '<rect x="1.5" y="2" width="13" height="12" rx="1" fill="#ffffff" stroke="' + INK + '"/>'
        '<rect x="1.5" y="2" width="13" height="3" fill="#3b6fb6"/>',    # application
        folder() + text_badge("&#x2026;", "#56708a"),                    # browse
        page() + folder("#e8b43a"),                                      # project files
        page() + text_badge("S", BLUE),                                  # show source file
        page() + text_badge("T", "#c07a16"),                             # show tooltips
        sort_lines + text_badge("A", GREEN),                             # sort A to Z
        sort_lines + text_badge("Z", RED),                               # sort Z to A
        page() + text_badge("#", PURPLE),                                # show character counts
        page() + text_badge("P", "#2f8f83"),                             # show primary selection
        folder() + arrow_badge("right", GREEN),                          # open and close
        folder() + arrow_badge("left", GREEN),                           # open and close, flipped
        '<path d="M8 3v10M3 8h10" stroke="' + GREEN + '" stroke-width="2.6"/>',  # plus
        '<path d="M3 8h10" stroke="' + RED + '" stroke-width="2.6"/>',   # minus
        arrow("down", "#56708a"),                                        # down
        arrow("up", "#56708a"),                                          # up
        '<circle cx="8" cy="5.5" r="3" fill="#c8955a" stroke="' + INK + '"/>'
        '<path d="M2.5 14.5c0-4 11-4 11 0z" fill="#3b6fb6" stroke="' + INK + '"/>',  # account
        '<path d="M6.5 9.5l3-3M5 7l-1.5 1.5a2.5 2.5 0 0 0 3.5 3.5l1.5-1.5M11 9l1.5-1.5a2.5 2.5 0 0 0-3.5-3.5'
        'l-1.5 1.5" fill="none" stroke="' + BLUE + '" stroke-width="1.5"/>',  # link
        window_button(RED, False, close),                                # close
        window_button(RED, True, close),                                 # close, under the mouse
        window_button(ORANGE, False, minimise),                          # minimise
        window_button(ORANGE, True, minimise),                           # minimise, under the mouse
        window_button(GREEN, False, maximise),                           # maximise
        window_button(GREEN, True, maximise),                            # maximise, under the mouse
        '<rect x="1.5" y="3" width="13" height="10" rx="1.5" fill="#ffffff" stroke="#c07a16"/>'
        '<path d="M4 6h8M4 8.5h8M4 11h5" stroke="#c07a16"/>',            # session manager
        '<path d="M8 1.5v13" stroke="' + GREY + '" stroke-width="1.2"/>',  # separator
        "",                                                              # none
        '<path d="M8 1.5l7 13h-14z" fill="#e8b43a" stroke="' + INK + '"/>'
        '<path d="M8 6v4.5M8 12v1" stroke="' + INK + '" stroke-width="1.6"/>',  # warning
        round_sign("?", "#2f8f83"),                                      # prompt
        round_sign("!", RED),                                            # error
        round_sign("i", BLUE),                                           # information
    ]


# The Git pictures, positions as the Git panes address them.
def git_pictures():
    g = "#d2492a"
    repo = ('<rect x="2" y="2" width="10" height="12" rx="1" fill="#f3d9cf" stroke="' + g + '"/>'
            '<path d="M4 5h6M4 8h6" stroke="' + g + '"/>')

    def check(fill, ticked, colour):
        tick = f'<path d="M4.5 8l2.5 2.5 4.5-5" fill="none" stroke="{colour}" stroke-width="1.8"/>' if ticked else ""
        return f'<rect x="2.5" y="2.5" width="11" height="11" rx="1.5" fill="{fill}" stroke="{colour}"/>' + tick

    return [
        branch(g) + text_badge("V", "#3b6fb6"),            # new Git version session
        branch(g) + text_badge("M", "#2e8b3a"),            # new Git merge session
        branch(g) + text_badge("C", RED),                  # new Git conflict session
        arrow("down", g),                                  # take all from
        arrow("left", GREEN),                              # take all from remote
        arrow("right", GREEN),                             # take all from local
        branch(g) + text_badge("&#x2713;", GREEN),         # resolve conflict
        arrow("up", RED),                                  # previous conflict
        arrow("down", RED),                                # next conflict
        repo,                                              # show repositories
        repo + text_badge("!", RED),                       # show conflicts
        repo + text_badge("&#x00B1;", ORANGE),             # show changes and conflicts
        branch(g),                                         # show branches
        refresh(g),                                        # refresh
        repo + text_badge("R", GREEN),                     # refresh repository
        refresh(RED),                                      # refresh conflicts
        branch(g) + text_badge("R", GREEN),                # refresh branch
        repo + minus_badge(),                              # hide repository
        repo + plus_badge(),                               # add repository
        repo + text_badge("*", ORANGE),                    # repository with uncommitted changes
        repo + text_badge("=", GREEN),                     # repository without changes
        repo + text_badge("C", RED),                       # repository with conflicts
        refresh("#56708a") + text_badge("b", g),           # refresh repository branch
        refresh("#56708a") + text_badge("a", g),           # refresh active repository
        page() + text_badge("C", "#1f7a5a"),               # open in the code viewer
        page() + text_badge("H", "#3b6fb6"),               # open in the editor
        repo + cross(RED),                                 # hide repository
        branch(GREEN),                                     # Git enabled
        page() + text_badge("V", "#3b6fb6"),               # file version compare
        page() + text_badge("&#x2713;", GREEN),            # file: resolve conflicts
        page() + text_badge("&#x00B1;", ORANGE),           # file diff
        page() + text_badge("B", PURPLE),                  # file blame
        copy_pages() + text_badge("!", RED),               # diff conflicts
        copy_pages() + text_badge("/", "#56708a"),         # copy path
        copy_pages() + text_badge("V", "#3b6fb6"),         # compare versions
        repo + cross("#56708a"),                           # clear all repositories
        branch(g) + magnifier(),                           # branch tree review mode
        branch(g) + text_badge("B", PURPLE),               # branch tree blame
        branch(PURPLE) + magnifier(),                      # branch review mode
        check("#ffffff", False, INK),                      # check box none
        check("#e6e9ee", False, GREY),                     # unchecked, grey
        check("#e6e9ee", True, GREY),                      # checked, grey
        check("#e3f4e6", False, GREEN),                    # unchecked, green
        check("#e3f4e6", True, GREEN),                     # checked, green
    ]


# Overlays drawn over a file picture by the Git panes: a coloured corner badge each.
# Git overlays by the panes' overlay numbers: 0 unchanged, 1 conflict, 2 untracked, 3 modified, 4 added, 5 ignored;
# the repository states 6 clean, 7 modified, 8 with conflicts; 9 a branch, 10 the checked-out branch.
def git_overlay_pictures():
    marks = [("=", "#56708a"), ("U", RED), ("?", PURPLE), ("M", ORANGE), ("A", GREEN), ("I", GREY),
             ("\u2713", GREEN), ("M", BLUE), ("!", RED), ("B", "#1f7a5a"), ("H", BLUE)]
    return [text_badge(text, colour) for text, colour in marks]


# Expand and collapse boxes (9 x 9), by colour: minus (an expanded folder), plus (a collapsed one); ink, grey, blue.
def git_minus_plus_pictures():
    out = []
    for colour in (INK, GREY, BLUE):
        for sign in ("M2.5 4.5h4", "M2.5 4.5h4M4.5 2.5v4"):
            out.append(f'<rect x="0.5" y="0.5" width="8" height="8" fill="#ffffff" stroke="{colour}"/>'
                       f'<path d="{sign}" stroke="{colour}" stroke-width="1"/>')
    return out


def main():
    out = sys.argv[1]
    strips = {
        "FMSSTATUS": strip(fms_pictures(), "", "Folder-status pictures"),
        "COMPARE_STATUS": strip(compare_status_pictures(), "", "Compare-status pictures", 24, 16),
        "RELPANE_MERGE_BUTTONS": strip(merge_pictures(GREEN), "", "Merge-button arrows", 9, 9),
        "RELPANE_MERGE_BUTTONS_BW": strip(merge_pictures(GREY), "", "Merge-button arrows, grey", 9, 9),
        "GIT": strip(git_pictures(), "", "Git pictures"),
        "GIT_OVRL": strip(git_overlay_pictures(), "", "Git overlay pictures"),
        "GIT_MINUS_PLUS": strip(git_minus_plus_pictures(), "", "Git expand and collapse boxes", 9, 9),
    }
    for state in "NDT":
        strips[f"PREFERENCES_{state}"] = strip(preference_pictures(), state, "Options page pictures")
        strips[f"MISC_{state}"] = strip(misc_pictures(), state, "Pane and dialog pictures")
    for stem, svg in strips.items():
        with open(f"{out}/{stem}.svg", "w", encoding="utf-8") as f:
            f.write(svg)


if __name__ == "__main__":
    main()
