#!/usr/bin/env python3
"""Checks every #include of engine/ and game/ against the include rules of docs/architecture.md.

The rules are the table under the heading "### Include rules": one row per folder, the project folders it
may include (a folder always may include itself) and the libraries it may include ("any" for all).
The standard library is allowed everywhere. The row with the longest matching folder applies to a file;
an engine or game file without a row is an error too, so a new module has to be placed in the table.

Usage: check_includes.py SOURCE_ROOT   (exit status 1 and one line per forbidden include)
"""

import re
import sys
from pathlib import Path

CHECKED_ROOTS = ("engine", "game")
PROJECT_ROOTS = ("engine/", "game/", "app/", "tests/", "bench/")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
TOKEN = re.compile(r"`([^`]+)`")


class Rule:
    def __init__(self, folder, folders, libraries, any_library):
        self.folder = folder
        self.folders = [folder] + folders
        self.libraries = libraries
        self.any_library = any_library


def read_rules(architecture):
    rules = {}
    in_section = False
    for line in architecture.read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            in_section = line.strip() == "### Include rules"
            continue
        if not in_section or not line.startswith("|"):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) != 3 or set(cells[0]) <= set("-: "):
            continue
        folder = TOKEN.findall(cells[0])
        if len(folder) != 1 or not folder[0].endswith("/"):
            continue  # the header row
        libraries = TOKEN.findall(cells[2])
        any_library = re.match(r"\s*any\b", cells[2]) is not None
        rules[folder[0]] = Rule(folder[0], TOKEN.findall(cells[1]), libraries, any_library)
    return rules


def rule_for(path, rules):
    matches = [folder for folder in rules if path.startswith(folder)]
    return rules[max(matches, key=len)] if matches else None


def module_of(header):
    """The folder an include names: engine/<module>/ inside the engine, else the top folder."""
    parts = header.split("/")
    depth = 2 if parts[0] == "engine" and len(parts) > 2 else 1
    return "/".join(parts[:depth]) + "/"


def is_standard_library(header):
    return "/" not in header and "." not in header


def check_include(rule, kind, header):
    """The reason this include is forbidden, or None."""
    if kind == '"':
        if not header.startswith(PROJECT_ROOTS):
            return "is not a path from the project root"
        if any(header.startswith(folder) for folder in rule.folders):
            return None
        return f"{rule.folder} may not include {module_of(header)}"
    if is_standard_library(header) or rule.any_library:
        return None
    if any(header.startswith(library) for library in rule.libraries):
        return None
    return f"{rule.folder} may not include the library header <{header}>"


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    rules = read_rules(root / "docs" / "architecture.md")
    if not rules:
        print("docs/architecture.md: no include rules table found under '### Include rules'")
        return 1
    failures = []
    checked = 0
    for top in CHECKED_ROOTS:
        for file in sorted((root / top).rglob("*")):
            if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
                continue
            relative = file.relative_to(root).as_posix()
            rule = rule_for(relative, rules)
            if rule is None:
                failures.append(f"{relative}: no include rule covers this folder (add a row to the table)")
                continue
            checked += 1
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                reason = check_include(rule, match.group(1), match.group(2))
                if reason:
                    failures.append(f"{relative}:{number}: {line.strip()}: {reason}")
    for failure in failures:
        print(failure)
    print(f"{checked} files checked against {len(rules)} include rules: "
          + (f"{len(failures)} forbidden include(s)" if failures else "all includes allowed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
