#!/usr/bin/env python3
"""The layering checker on small trees: what a display-free file, a window file and a window test may include."""
import os
import subprocess
import sys
import tempfile

CHECKER = sys.argv[1]

# (area of the including file, its folder below the area, included header, whether the checker must refuse it)
CASES = [
    ("low", "", "high/High.h", True),           # display-free code never reaches up
    ("low", "ui", "high/High.h", False),        # a window joins an area named after UI_USES
    ("low", "ui", "high/ui/HighWnd.h", False),  # ... and its windows
    ("low", "", "high/ui/HighWnd.h", True),
    ("high", "", "low/Low.h", False),           # ordinary USES
    ("high", "", "low/ui/LowWnd.h", True),      # display-free code never includes a window header
    ("high", "ui", "other/Other.h", True),      # undeclared in both lists
    ("bench", "", "low/ui/LowWnd.h", True),     # benchmark tools are display-free...
    ("bench", "ui", "low/ui/LowWnd.h", False),  # ... but for those that run the program's windows
]


def tree(root, area_file, include):
    for area, call in (("low", "vd_area(low USES UI_USES high LIBS m)"), ("high", "vd_area(high USES low)"),
                       ("other", "vd_area(other)")):
        os.makedirs(os.path.join(root, "src", area, "ui"), exist_ok=True)
        open(os.path.join(root, "src", area, "CMakeLists.txt"), "w").write(call + "\n")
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
print("all cases as expected" if not failures else f"{failures} case(s) wrong")
sys.exit(1 if failures else 0)
