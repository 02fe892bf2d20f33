#!/usr/bin/env python3
"""The layering checker on small trees: what a display-free file, a window file and a window test may include."""
import os
import subprocess
import sys
import tempfile

CHECKER = sys.argv[1]

# (area of the including file, its folder below the area, included header, whether the checker must refuse it)
CASES = [
    ("low", "", "side/Side.h", True),           # display-free code cannot use what only the windows join
    ("low", "ui", "side/Side.h", False),        # a window joins an area named after UI_USES
    ("low", "ui", "side/ui/SideWnd.h", False),  # ... and its windows
    ("low", "", "side/ui/SideWnd.h", True),
    ("low", "", "high/High.h", True),           # code never reaches up
    ("low", "ui", "high/High.h", True),
    ("high", "", "low/Low.h", False),           # ordinary USES
    ("high", "", "low/ui/LowWnd.h", True),      # display-free code never includes a window header
    ("high", "ui", "other/Other.h", True),      # undeclared in both lists
    ("bench", "", "low/ui/LowWnd.h", True),     # benchmark tools are display-free...
    ("bench", "ui", "low/ui/LowWnd.h", False),  # ... but for those that run the program's windows
]


# (the other area's declaration, the file of it that includes the low area's header or none, refused)
USE_CASES = [
    ("vd_area(other USES low)", None, True),             # a declared use no file needs
    ("vd_area(other USES low)", "ui", False),            # a use the windows alone need still counts
    ("vd_area(other UI_USES low)", "", True),            # display-free code cannot justify a window-only use
    ("vd_area(other UI_USES low)", None, True),
    ("vd_area(other TEST_USES low)", None, False),       # the tests' own uses are not the area's
    ("vd_area(other USES low TEST_USES high)", "", False),
]


# Areas and their declarations, each use needed by a file of the area (core or window, as declared); whether the
# checker must refuse the order they form.
ORDER_CASES = [
    ({"a": "USES b", "b": "USES c", "c": ""}, False),
    ({"a": "USES b", "b": "UI_USES a"}, True),           # a loop through the windows alone still is one
    ({"a": "USES b", "b": "USES c", "c": "USES a"}, True),
    ({"a": "UI_USES b c", "b": "USES c", "c": ""}, False),
]


# (the sub-folders of an area that orders "a b" bottom-up, the including file, the included header, refused)
SUBFOLDER_CASES = [
    (["a", "b"], "b/B.cpp", "low/a/A.h", False),  # down the order
    (["a", "b"], "a/A.cpp", "low/b/B.h", True),   # up the order
    (["a", "b"], "a/A.cpp", "low/a/A2.h", False),
    (["a", "b", "c"], "a/A.cpp", "low/a/A2.h", True),  # a sub-folder the order does not name
    (["a", "b"], "Top.cpp", "low/a/A.h", True),   # a file outside the ordered sub-folders
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, "w").write(text)


def tree(root, area_file, include, other_call="vd_area(other)"):
    for area, call in (("low", "vd_area(low UI_USES side LIBS m)"), ("side", "vd_area(side)"),
                       ("high", "vd_area(high USES low)"), ("other", other_call)):
        os.makedirs(os.path.join(root, "src", area, "ui"), exist_ok=True)
        open(os.path.join(root, "src", area, "CMakeLists.txt"), "w").write(call + "\n")
    # The uses the tree declares are each needed by one file.
    write(os.path.join(root, "src", "low", "ui", "Needs.cpp"), '#include "side/Side.h"\n')
    write(os.path.join(root, "src", "high", "Needs.cpp"), '#include "low/Low.h"\n')
    if area_file is None:
        return
    area, folder = area_file
    base = os.path.join(root, "bench") if area == "bench" else os.path.join(root, "src", area)
    os.makedirs(os.path.join(base, folder), exist_ok=True)
    path = os.path.join(base, folder, "File.cpp")
    open(path, "w").write(f'#include "{include}"\n')


failures = 0
for area, folder, include, refused in CASES:
    with tempfile.TemporaryDirectory() as root:
        tree(root, (area, folder), include)
        run = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
        if (run.returncode != 0) != refused:
            failures += 1
            print(f"FAIL {area}/{folder or '.'} including {include}: exit {run.returncode}\n{run.stdout}")
for call, folder, refused in USE_CASES:
    with tempfile.TemporaryDirectory() as root:
        tree(root, None, None, call)
        if folder is not None:
            write(os.path.join(root, "src", "other", folder, "File.cpp"), '#include "low/Low.h"\n')
        run = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
        if (run.returncode != 0) != refused:
            failures += 1
            print(f"FAIL {call} with a file in {folder!r}: exit {run.returncode}\n{run.stdout}")
for areas, refused in ORDER_CASES:
    with tempfile.TemporaryDirectory() as root:
        for area, decl in areas.items():
            write(os.path.join(root, "src", area, "CMakeLists.txt"), f"vd_area({area} {decl})\n")
            kind, used = None, []
            for word in decl.split():
                if word in ("USES", "UI_USES"):
                    kind = word
                else:
                    used.append((kind, word))
            for n, (kind, other) in enumerate(used):
                folder = "ui" if kind == "UI_USES" else ""
                write(os.path.join(root, "src", area, folder, f"Needs{n}.cpp"), f'#include "{other}/X.h"\n')
        run = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
        if (run.returncode != 0) != refused:
            failures += 1
            print(f"FAIL areas {areas}: exit {run.returncode}\n{run.stdout}")
for folders, source, include, refused in SUBFOLDER_CASES:
    with tempfile.TemporaryDirectory() as root:
        write(os.path.join(root, "src", "low", "CMakeLists.txt"), "vd_area(low SUBFOLDERS a b LIBS m)\n")
        for folder in folders:
            os.makedirs(os.path.join(root, "src", "low", folder), exist_ok=True)
        write(os.path.join(root, "src", "low", source), f'#include "{include}"\n')
        run = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
        if (run.returncode != 0) != refused:
            failures += 1
            print(f"FAIL low/{source} including {include} with {folders}: exit {run.returncode}\n{run.stdout}")
print("all cases as expected" if not failures else f"{failures} case(s) wrong")
sys.exit(1 if failures else 0)
