#!/usr/bin/env python3
"""Checks delivery BORING.XML files written by the project-file tests against the tables of the
management XML: the DOCTYPE, DTD_version, the top-level children and the boring's children in
order, and the file link names.

    check_boring_xml.py <folder>

Every sub-folder is named "<exchange version>-<agency kind>-<borings>" and holds one BORING.XML
of the ten-sample project (odd positions have a ".sfc" simplified log, even ones ".p21"; every
boring but the first has one comment; the project has two comments). Exit 0 when all agree.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

# exchange version -> (BRG version, DTD file, DTD_version), and the agriculture variants
EDITIONS = {
    110: (120, "BRG0120.DTD", "1.20"),
    200: (130, "BRG0130.DTD", "1.30"),
    201: (140, "BRG0140.DTD", "1.40"),
    210: (150, "BRG0150.DTD", "1.50"),
    300: (150, "BRG0150.DTD", "1.50"),
    400: (200, "BRG0200.DTD", "2.00"),
}
AGRICULTURE = {200: ("BRG0130N.DTD", "1.30_200304"), 201: ("BRG0140N.DTD", "1.40_200404")}


def expected_top(brg, borings, agency):
    names = []
    if brg <= 149:
        names.append("ソフトウェア情報")
    # agencies 2 and 3 have no guideline text below BRG 150
    if brg >= 150 or agency not in (2, 3):
        names.append("基礎情報")
    names += ["ボーリング情報"] * borings
    names += ["コメント"] * 2
    return names


def expected_boring(brg, position):
    names = []
    if brg >= 130:
        names.append("ボーリング名")
    names.append("ボーリング連番")
    if brg <= 120:
        names.append("ボーリング番号")
    names += ["経度", "緯度"]
    if brg >= 140:
        names.append("測地系")
    names.append("孔口標高")
    names.append("総削孔長" if brg > 150 else "掘進長")
    names += ["柱状図区分", "ボーリング交換用データ", "電子柱状図", "電子簡略柱状図"]
    if position > 1:
        names.append("ボーリングコメント")
    return names


def check(path, edition, agency, borings):
    problems = []
    raw = open(path, "rb").read()
    text = raw.decode("cp932")
    brg, dtd, version = EDITIONS[edition]
    if agency == 3 and edition in AGRICULTURE:
        dtd, version = AGRICULTURE[edition]
    if not re.match(r'<\?xml version="1.0" encoding="shift_jis"\?>', text):
        problems.append("declaration")
    doctype = re.search(r'<!DOCTYPE\s+(\S+)\s+SYSTEM\s+"([^"]+)"\s*>', text)
    if not doctype or doctype.group(1) != "BORING" or doctype.group(2) != dtd:
        problems.append("DOCTYPE %s, want BORING %s" % (doctype.groups() if doctype else None, dtd))
    body = text[doctype.end():] if doctype else text
    root = ET.fromstring(body)
    if root.tag != "BORING" or root.attrib != {"DTD_version": version}:
        problems.append("root %s %s, want DTD_version %s" % (root.tag, root.attrib, version))
    top = [child.tag for child in root]
    if top != expected_top(brg, borings, agency):
        problems.append("top-level %s" % top)
    for n, boring in enumerate(root.findall("ボーリング情報"), start=1):
        names = [child.tag for child in boring]
        if names != expected_boring(brg, n):
            problems.append("boring %d children %s" % (n, names))
        links = {
            "ボーリング交換用データ": "BED%04d.XML" % n,
            "電子柱状図": "BRG%04d.PDF" % n,
            "電子簡略柱状図": "BRG%04d.%s" % (n, "SFC" if n % 2 == 1 else "P21"),
        }
        for group, name in links.items():
            written = boring.findtext("%s/%sファイル名" % (group, group))
            if written != name:
                problems.append("boring %d %s %r, want %s" % (n, group, written, name))
            if boring.findtext("%s/%s作成ソフトウェア名" % (group, group)) != "ZVボーリング・柱状図作成支援ツール":
                problems.append("boring %d %s creator" % (n, group))
            has_version = boring.find("%s/%s作成ソフトウェアバージョン" % (group, group)) is not None
            if has_version != (brg <= 120):
                problems.append("boring %d %s creator version" % (n, group))
    return problems


def main():
    folder = sys.argv[1]
    failed = False
    cases = sorted(os.listdir(folder))
    if not cases:
        print("no cases")
        return 1
    for case in cases:
        edition, agency, borings = (int(part) for part in case.split("-"))
        problems = check(os.path.join(folder, case, "BORING.XML"), edition, agency, borings)
        for problem in problems:
            print("%s: %s" % (case, problem))
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
