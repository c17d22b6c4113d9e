#!/usr/bin/env python3
"""Fails when a folder's README does not name one of its units.

A unit is a header or source file of the products by its name without the ending
("Zrxmldata" for Zrxmldata.h and Zrxmldata.cpp, "Coreimagereader_data" for a second source
of a unit); a generated table (".inc") goes by its whole file name. A folder without a
README of its own is described by the nearest README above it. The name must appear as a
whole word.

    scripts/check-readmes.py [source root]            check the tree
    scripts/check-readmes.py --planted [source root]  check that planted omissions are found
"""
import os
import re
import sys

import treecheck


def unit_name(file_name):
    if file_name.endswith(".inc"):
        return file_name
    if file_name.endswith((".h", ".cpp")):
        return os.path.splitext(file_name)[0]
    return None


def folders(root):
    """(folder relative to root, sorted unit names) of every product folder with units."""
    for folder, names in treecheck.product_folders(root):
        units = sorted({unit for unit in map(unit_name, names) if unit})
        if units:
            yield folder, units


def readme_of(root, folder):
    """The README (relative to root) that describes folder: its own, else the nearest above."""
    while True:
        readme = f"{folder}/README.md" if folder else "README.md"
        if os.path.exists(os.path.join(root, readme)) or not folder:
            return readme
        folder = os.path.dirname(folder)


def check(root, planted_units=None, planted_readmes=None):
    """The faults of the tree; planted_units maps a folder to unit names taken to be in it,
    planted_readmes a README to the text taken to be in it."""
    planted_units = planted_units or {}
    planted_readmes = planted_readmes or {}
    texts = {}
    faults = []
    found = dict(folders(root))
    for folder, units in planted_units.items():
        found[folder] = sorted(set(found.get(folder, [])) | set(units))
    for folder in sorted(found):
        readme = readme_of(root, folder)
        if readme not in texts:
            if readme in planted_readmes:
                texts[readme] = planted_readmes[readme]
            elif os.path.exists(os.path.join(root, readme)):
                with open(os.path.join(root, readme), encoding="utf-8") as text:
                    texts[readme] = text.read()
            else:
                texts[readme] = ""
        for unit in found[folder]:
            if not re.search(r"(?<![A-Za-z0-9_])" + re.escape(unit) + r"(?![A-Za-z0-9_])", texts[readme]):
                faults.append(f"{readme}: does not name the unit {unit} of {folder or '.'}/")
    return faults


def check_planted(root):
    """0 when both planted omissions, and nothing else, are reported: a new unit nobody wrote
    down, and a unit struck from its README."""
    with open(os.path.join(root, "platform/README.md"), encoding="utf-8") as text:
        struck = re.sub(r"(?<![A-Za-z0-9_])ZrApplication(?![A-Za-z0-9_])", "", text.read())
    before = set(check(root))
    found = [f for f in check(root, {"photo": ["Plantedphotounit"]}, {"platform/README.md": struck}) if f not in before]
    expected = ["photo/README.md: does not name the unit Plantedphotounit of photo/",
                "platform/README.md: does not name the unit ZrApplication of platform/"]
    for fault in found:
        print(f"reported: {fault}")
    for fault in expected:
        if fault not in found:
            print(f"not reported: {fault}")
    return 0 if sorted(found) == sorted(expected) else 1


if __name__ == "__main__":
    sys.exit(treecheck.run(check, check_planted, "{} unit(s) missing from their README"))
