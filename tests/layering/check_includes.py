#!/usr/bin/env python3
"""Checks every #include of src/ against the libraries the including folder
links, as CMake recorded them in layers.txt.

A file of src/<folder>/ may include the headers of its own folder and those of
the folders whose libraries its library links, directly or through others.
The headers of an installed library that the program wraps (curses, SDL2,
Cairo, CLI11, the Hershey fonts) may be included only by a library that links
it itself: everyone else goes through that library. The links themselves must
form no cycle. Every fault names the file, the line and the include, and the
test fails. Files outside src/ (tests, benchmarks) are not checked.
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<([^>]+)>')

# The installed libraries whose headers only the library linking them may
# include: a pattern of their headers and the CMake target that links them.
WRAPPED = [
    (re.compile(r'^(n?curses(w)?\.h|term\.h|ncursesw?/.*)$'), "PkgConfig::NCURSESW"),
    (re.compile(r'^SDL2?/?[^/]*\.h$|^SDL[_.]'), "PkgConfig::SDL2"),
    (re.compile(r'^X11/'), "PkgConfig::X11"),
    (re.compile(r'^cairo(-[a-z]+)?\.h$|^cairo/'), "PkgConfig::CAIRO"),
    (re.compile(r'^CLI/'), "CLI11::CLI11"),
    (re.compile(r'^hersheyfont\.h$'), "hersheyfont::hersheyfont"),
]


def wrapping_target(header):
    for pattern, target in WRAPPED:
        if pattern.search(header):
            return target
    return None


def read_layers(path):
    folder_of = {}
    links_of = {}
    for line in pathlib.Path(path).read_text().splitlines():
        if not line.strip():
            continue
        name, folder, *rest = line.split(" ")
        folder_of[name] = folder
        links_of[name] = [link for link in ",".join(rest).split(",") if link]
    return folder_of, links_of


def reachable(name, links_of, trail=()):
    if name in trail:
        raise ValueError(" -> ".join(trail + (name,)))
    found = set()
    for link in links_of.get(name, []):
        if link in links_of:
            found.add(link)
            found |= reachable(link, links_of, trail + (name,))
    return found


def header_folder(include, folders):
    """The longest known folder the included path lies in, or None."""
    best = None
    for folder in folders:
        if include.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--layers", required=True)
    parser.add_argument("--src", required=True)
    args = parser.parse_args()

    folder_of, links_of = read_layers(args.layers)
    library_of = {folder: name for name, folder in folder_of.items()}
    try:
        allowed = {
            folder_of[name]: {folder_of[link] for link in reachable(name, links_of)}
            for name in folder_of
        }
    except ValueError as cycle:
        print(f"the libraries link each other in a cycle: {cycle}")
        return 1

    src = pathlib.Path(args.src)
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        own = str(path.parent.relative_to(src))
        if own not in library_of:
            faults.append(f"{path.relative_to(src)}: the folder {own} is no library")
            continue
        for number, text in enumerate(path.read_text().splitlines(), 1):
            system = SYSTEM_INCLUDE.match(text)
            if system:
                target = wrapping_target(system.group(1))
                if target and target not in links_of[library_of[own]]:
                    faults.append(f"src/{path.relative_to(src)}:{number}: includes "
                                  f"<{system.group(1)}>, but {library_of[own]} ({own}) does not "
                                  f"link {target} itself")
                continue
            match = INCLUDE.match(text)
            if not match:
                continue
            include = match.group(1)
            target = header_folder(include, library_of)
            if target is None:
                faults.append(f"src/{path.relative_to(src)}:{number}: includes {include}, "
                              "which is in no library folder")
            elif target != own and target not in allowed[own]:
                faults.append(f"src/{path.relative_to(src)}:{number}: includes {include}, but "
                              f"{library_of[own]} ({own}) does not link {library_of[target]} "
                              f"({target})")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) across the layers; see docs/ARCHITECTURE.md")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
