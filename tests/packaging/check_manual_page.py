#!/usr/bin/env python3
"""Checks that the manual page and tavi --help describe the same options.

Every option of the help (with its value name) must be an entry of the page's
section OPTIONEN, and every entry there an option of the help; the page's
title line must name the version tavi --version prints. The algorithms that
the entry of --algorithms names, with their numbers, must be those of the
help's list, which the program prints from its table; where the page says how
many there are, in digits or in words, it must say what the help says. The
keys of the help's block "Tasten während eines Films" must be the entries of
the page's subsection "Filme", and the other way round.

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


def help_algorithms(help_text):
    """The numbered names of the help's list "Algorithmen (--algorithms) ...", two columns."""
    algorithms = []
    in_list = False
    for line in help_text.splitlines():
        if line.startswith("Algorithmen (--algorithms)"):
            in_list = True
        elif in_list and not line.strip():
            break
        elif in_list:
            algorithms += [(int(n), name) for n, name in
                           re.findall(r"(\d+) (.+?)(?=\s{2,}\d+ |\s*$)", line)]
    if not algorithms:
        sys.exit("tavi --help shows no list \"Algorithmen (--algorithms)\"")
    return sorted(algorithms)


def help_option_text(help_text, option):
    """The description of one option in the help's "Optionen:" block, its lines joined."""
    lines = help_text.split("\nOptionen:\n", 1)[-1].split("\n\n", 1)[0].splitlines()
    text = []
    for line in lines:
        if line.startswith("  -"):
            if text:
                break
            tag, _, rest = line.strip().partition("  ")
            if tag.split()[0] == option:
                text.append(rest.strip())
        elif text:
            text.append(line.strip())
    return " ".join(text)


def page_entry_text(page, option):
    """The text of the entry of one option in the section OPTIONEN, without its tag."""
    lines = page.splitlines()
    for number, line in enumerate(lines):
        if line == ".TP" and plain(lines[number + 1]).split()[0] == option:
            body = []
            for text in lines[number + 2:]:
                if text == ".TP" or text.startswith(".SH"):
                    break
                body.append(plain(text))
            return " ".join(body)
    sys.exit(f"the manual page has no entry {option}")


def page_algorithms(entry):
    """The numbered names after "Die Namen:": "1 Bubble Sort, 2 ..., 14 Straight Radix Sort."."""
    names = entry.partition("Die Namen:")[2].strip().rstrip(".")
    return sorted((int(n), name.strip()) for n, name in
                  re.findall(r"(\d+) (.+?)(?:,\s+(?=\d+ )|$)", names))


# A count in digits or in German words from zwei to neunundneunzig.
COUNT = (r"\d+|(?:(?:ein|zwei|drei|vier|fünf|sechs|sieben|acht|neun)und)?"
         r"(?:zwanzig|dreißig|vierzig|fünfzig|sechzig|siebzig|achtzig|neunzig)"
         r"|zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn|elf|zwölf"
         r"|dreizehn|vierzehn|fünfzehn|sechzehn|siebzehn|achtzehn|neunzehn")


def count_failures(page, entry, count, word):
    """Where the page names how many algorithms there are, it must be count or word."""
    text = " ".join(plain(line) for line in page.splitlines() if not line.startswith(".SH"))
    phrases = [(entry, r"Nummern 1 bis (\d+)"), (entry, r"Vorgabe: alle (\w+)"),
               (text, rf"\b({COUNT}) Sortierverfahren"), (text, rf"\bder ({COUNT}) Algorithmen"),
               (text, rf"\(({COUNT}) Algorithmen\b")]
    said = [(match[0], match[1].lower()) for where, pattern in phrases
            for match in re.finditer(pattern, where, re.IGNORECASE)]
    return [f"the manual page says \"{phrase}\", the program has {count} ({word}) algorithms"
            for phrase, m in said if m not in (str(count), word)]


def algorithm_failures(help_text, page):
    in_help = help_algorithms(help_text)
    entry = page_entry_text(page, "--algorithms")
    in_page = page_algorithms(entry)
    failures = [f"tavi --help lists algorithm {n} \"{name}\", the manual page does not"
                for n, name in in_help if (n, name) not in in_page]
    failures += [f"the manual page lists algorithm {n} \"{name}\", tavi --help does not"
                 for n, name in in_page if (n, name) not in in_help]
    option = help_option_text(help_text, "--algorithms")
    count = re.search(r"Nummern 1 bis (\d+)", option)
    word = re.search(r"Vorgabe: alle (\S+)", option)
    if not count or not word or int(count[1]) != len(in_help):
        return failures + [f"tavi --help describes --algorithms as \"{option}\", which does not "
                           f"name the numbers 1 to {len(in_help)} and their count"]
    return failures + count_failures(page, entry, len(in_help), word[1])


def key_symbols(tag):
    """The keys a tag names, "+, -" and "+ −" alike: {"+", "-"}."""
    return frozenset(tag.replace("−", "-").replace(",", " ").split())


def help_film_keys(help_text):
    """The key column of the help's block "Tasten während eines Films"."""
    block = help_text.partition("\nTasten während eines Films")[2].split("\n\n", 1)[0]
    keys = [key_symbols(re.split(r"\s{2,}", line.strip())[0])
            for line in block.splitlines() if line.startswith("  ")]
    if not keys:
        sys.exit("tavi --help shows no block \"Tasten während eines Films\"")
    return keys


def page_film_keys(page):
    """The tags of the .TP entries in the page's subsection "Filme"."""
    keys = []
    lines = page.splitlines()
    in_section = False
    for number, line in enumerate(lines):
        if line.startswith(".SH") or line.startswith(".SS"):
            in_section = line == ".SS Filme"
        elif in_section and line == ".TP" and number + 1 < len(lines):
            keys.append(key_symbols(plain(lines[number + 1])))
    return keys


def film_key_failures(help_text, page):
    in_help = help_film_keys(help_text)
    in_page = page_film_keys(page)
    failures = [f"tavi --help lists the film key {' '.join(sorted(k))}, the manual page does not"
                for k in in_help if k not in in_page]
    return failures + [f"the manual page lists the film key {' '.join(sorted(k))}, "
                       f"tavi --help does not" for k in in_page if k not in in_help]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tavi", required=True)
    parser.add_argument("--page", required=True)
    args = parser.parse_args()
    with open(args.page, encoding="utf-8") as f:
        page = f.read()

    help_text = run(args.tavi, "--help")
    in_help = help_options(help_text)
    in_page = page_options(page)
    failures = [f"tavi --help shows \"{o}\", the manual page does not" for o in in_help
                if o not in in_page]
    failures += [f"the manual page shows \"{o}\", tavi --help does not" for o in in_page
                 if o not in in_help]
    version = run(args.tavi, "--version").strip()
    if page_version(page) != version:
        failures.append(f"the manual page is of \"{page_version(page)}\", the program is "
                        f"\"{version}\": update its .TH line")
    failures += algorithm_failures(help_text, page)
    failures += film_key_failures(help_text, page)
    for failure in failures:
        print(f"{args.page}: {failure}")
    if failures:
        sys.exit(1)
    print(f"{len(in_help)} options, {len(help_algorithms(help_text))} algorithms and "
          f"{len(help_film_keys(help_text))} film keys in both, version {version}")


if __name__ == "__main__":
    main()
