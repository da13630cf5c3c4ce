#!/usr/bin/env python3
"""Checks that the manual page and tavi --help describe the same options.

Every option of the help (with its value name) must be an entry of the page's
section OPTIONEN, and every entry there an option of the help; the page's
title line must name the version tavi --version prints.

    check_manual_page.py --tavi build/test/tavi --page docs/tavi.1
"""
import argparse
import re
import shlex
import subprocess
import sys


def run(tavi, option):
    result = subprocess.run([tavi, option], capture_output=True, text=True, check=False)
    if result.returncode != 0:
        sys.exit(f"{tavi} {option} ended with {result.returncode}: {result.stderr}")
    return result.stdout


def help_options(help_text):
    """The option column of the help's "Optionen:" block: "-h, --help", "--seed N"."""
    options = []
    in_block = False
    for line in help_text.splitlines():
        if line == "Optionen:":
            in_block = True
        elif in_block and not line.strip():
            break
        elif in_block and line.startswith("  -"):
            options.append(re.split(r"\s{2,}", line.strip())[0])
    if not options:
        sys.exit("tavi --help shows no block \"Optionen:\"")
    return options


def plain(roff_line):
    """The text of a one-line font macro (.B, .BR, .BI ...) or of a text line."""
    text = roff_line.replace("\\-", "-").replace("\\ ", " ")
    text = re.sub(r"\\f[BIRP]", "", text)
    if not text.startswith("."):
        return text.strip()
    macro, _, rest = text.partition(" ")
    words = shlex.split(rest)
    alternating = len(macro) == 3  # .BR, .BI, .IR ...: arguments joined without blanks
    return ("" if alternating else " ").join(words).strip()


def page_options(page):
    """The tags of the .TP entries in the section OPTIONEN of the page."""
    options = []
    lines = page.splitlines()
    in_section = False
    for number, line in enumerate(lines):
        if line.startswith(".SH"):
            in_section = line.split(maxsplit=1)[1:] == ["OPTIONEN"]
        elif in_section and line == ".TP" and number + 1 < len(lines):
            options.append(plain(lines[number + 1]))
    if not options:
        sys.exit("the manual page has no entries in a section OPTIONEN")
    return options


def page_version(page):
    for line in page.splitlines():
        if line.startswith(".TH"):
            fields = shlex.split(line[3:])
            return fields[3] if len(fields) > 3 else ""
    sys.exit("the manual page has no .TH line")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tavi", required=True)
    parser.add_argument("--page", required=True)
    args = parser.parse_args()
    with open(args.page, encoding="utf-8") as f:
        page = f.read()

    in_help = help_options(run(args.tavi, "--help"))
    in_page = page_options(page)
    failures = [f"tavi --help shows \"{o}\", the manual page does not" for o in in_help
                if o not in in_page]
    failures += [f"the manual page shows \"{o}\", tavi --help does not" for o in in_page
                 if o not in in_help]
    version = run(args.tavi, "--version").strip()
    if page_version(page) != version:
        failures.append(f"the manual page is of \"{page_version(page)}\", the program is "
                        f"\"{version}\": update its .TH line")
    for failure in failures:
        print(f"{args.page}: {failure}")
    if failures:
        sys.exit(1)
    print(f"{len(in_help)} options in both, version {version}")


if __name__ == "__main__":
    main()
