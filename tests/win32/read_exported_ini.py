#!/usr/bin/env python3
"""Reads a settings file exported under Wine with Python's configparser and checks every value
against the list written beside it (name, tab, value)."""
import configparser
import sys

path = sys.argv[1]
parser = configparser.ConfigParser(interpolation=None, strict=True)
parser.optionxform = str  # keys keep their spelling
with open(path, encoding="utf-16") as ini:  # the export writes UTF-16 with its byte-order mark
    parser.read_file(ini)
section = parser["Tessellum Settings"]

failures = []
with open(path + ".expected", encoding="utf-8") as expected:
    names = []
    for line in expected.read().splitlines():
        name, value = line.split("\t", 1)
        names.append(name)
        stored = section.get(name)
        # The profile functions drop one pair of quotes around a value; texts that would lose
        # something otherwise are written inside such a pair.
        if stored and len(stored) >= 2 and stored[0] in "\"'" and stored[-1] == stored[0]:
            stored = stored[1:-1]
        if stored != value:
            failures.append(f"{name}: {stored!r} instead of {value!r}")
if list(section.keys()) != names:
    failures.append(f"keys {list(section.keys())} instead of {names}")
if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"{len(names)} values read back")
