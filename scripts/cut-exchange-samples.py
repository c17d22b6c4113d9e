#!/usr/bin/env python3
"""Cut real exchange files down to small ones that stay valid against their DTD.

    scripts/cut-exchange-samples.py SOURCE_FOLDER DTD_FOLDER OUT_FOLDER

Every .xml file of SOURCE_FOLDER gives up to three cuts: each list of its core data (layers,
colours, notes, tests, drilling records) kept to its first half, quarter and eighth (at least
one entry of each), the header and the title kept whole. The file keeps its encoding, prolog and
line ends. A cut under 80 kB that xmllint finds valid against the file's DTD is written as
NAME-cutK.xml (K = 2, 4, 8); others are left out. Real exchange files are mostly small, while
the published samples are not: these are the small and middle-sized files of the reading bench.
"""
import os
import re
import subprocess
import sys
import tempfile

LIMIT = 80000
CORE = "コア情報"


def encoding_of(data):
    head = data[:200].decode("ascii", "replace").lower()
    return "cp932" if "shift_jis" in head else "utf-8"


def children(text, start, end):
    """The top-level elements of text[start:end]: (name, first, past) each."""
    found = []
    at = start
    pattern = re.compile(r"<([^\s/>!?]+)[^>]*?(/?)>")
    while True:
        m = pattern.search(text, at, end)
        if not m:
            return found
        name = m.group(1)
        if m.group(2) == "/":
            found.append((name, m.start(), m.end()))
            at = m.end()
            continue
        depth = 1
        scan = m.end()
        tag = re.compile(r"<(/?)" + re.escape(name) + r"(?=[\s/>])[^>]*?(/?)>")
        while depth:
            t = tag.search(text, scan, end)
            if not t:
                raise ValueError("unclosed " + name)
            if t.group(1):
                depth -= 1
            elif not t.group(2):
                depth += 1
            scan = t.end()
        found.append((name, m.start(), scan))
        at = scan


def cut(text, keep):
    """The text with each run of one element name inside the core section cut to 1/keep."""
    m = re.search("<" + CORE + r"[\s>]", text)
    close = text.rfind("</" + CORE + ">")
    if not m or close < 0:
        return None
    inner = text.index(">", m.start()) + 1
    items = children(text, inner, close)
    counts = {}
    for name, _, _ in items:
        counts[name] = counts.get(name, 0) + 1
    seen = {}
    pieces = []
    at = inner
    for name, first, past in items:
        seen[name] = seen.get(name, 0) + 1
        limit = max(1, counts[name] // keep)
        if seen[name] > limit:
            # the element and the white space before it go
            pieces.append(text[at:first].rstrip(" \t\r\n") if text[at:first].strip() else "")
            at = past
            continue
        pieces.append(text[at:past])
        at = past
    pieces.append(text[at:close])
    return text[:inner] + "".join(pieces) + text[close:]


def valid(text, dtd_folder, name):
    """Whether xmllint finds the text valid against its DTD (checked as UTF-8: libxml2's
    Shift_JIS lacks characters of Windows' code page that real files hold)."""
    dtd = re.search(r'(BED0[0-9]{3})\.DTD', text[:400], re.IGNORECASE)
    if not dtd:
        return False
    path = os.path.join(dtd_folder, dtd.group(1).upper() + ".DTD")
    utf8 = re.sub(r'encoding="[^"]*"', 'encoding="utf-8"', text, count=1).encode("utf-8")
    with tempfile.NamedTemporaryFile(suffix=".xml", delete=False) as f:
        f.write(utf8)
        probe = f.name
    try:
        run = subprocess.run(["xmllint", "--noout", "--nonet", "--dtdvalid", path, probe], capture_output=True)
        if run.returncode != 0:
            sys.stderr.write("%s: not valid\n%s\n" % (name, run.stderr.decode("utf-8", "replace")[:400]))
        return run.returncode == 0
    finally:
        os.unlink(probe)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, dtd_folder, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    for name in sorted(os.listdir(source)):
        if not name.lower().endswith(".xml"):
            continue
        data = open(os.path.join(source, name), "rb").read()
        encoding = encoding_of(data)
        text = data.decode(encoding)
        for keep in (2, 4, 8):
            small = cut(text, keep)
            if small is None:
                continue
            bytes_ = small.encode(encoding)
            target = "%s-cut%d.xml" % (name[:-4], keep)
            if len(bytes_) >= LIMIT or not valid(small, dtd_folder, target):
                continue
            with open(os.path.join(out, target), "wb") as f:
                f.write(bytes_)
            print("%s %d bytes %s" % (target, len(bytes_), encoding))


if __name__ == "__main__":
    main()
