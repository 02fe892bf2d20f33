#!/usr/bin/python3
# Checks HTML pages with three parsers: xmllint's HTML parser, tidy and html5lib in strict mode. Prints each
# complaint with its parser's name and exits 1 when there was any.
import subprocess
import sys

import html5lib


def check(path):
    problems = []
    with open(path, "rb") as f:
        data = f.read()
    try:
        data.decode("utf-8")
    except UnicodeDecodeError as e:
        problems.append(f"utf-8: {e}")
    lint = subprocess.run(["xmllint", "--html", "--noout", path], capture_output=True, text=True, errors="replace")
    if lint.returncode != 0 or lint.stderr.strip():
        problems.append("xmllint: " + lint.stderr.strip())
    tidy = subprocess.run(["tidy", "-q", "-e", path], capture_output=True, text=True, errors="replace")
    if tidy.returncode != 0 or tidy.stderr.strip():
        problems.append("tidy: " + tidy.stderr.strip())
    try:
        html5lib.HTMLParser(strict=True).parse(data)
    except Exception as e:  # the strict parser raises on the first parse error
        problems.append(f"html5lib: {e}")
    return problems


def main():
    failed = False
    for path in sys.argv[1:]:
        for p in check(path):
            print(f"{path}: {p}")
            failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
