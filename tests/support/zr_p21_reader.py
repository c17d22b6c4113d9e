#!/usr/bin/python3
"""A strict reader of our SXF drawing files, both forms, for the SXF tests.

Independent of the writer: it reads the file as bytes and parses the ISO 10303-21 exchange
structure (the opening keyword, a HEADER section that starts with FILE_DESCRIPTION, FILE_NAME and
FILE_SCHEMA, one DATA section, the closing keyword, nothing after it; texts only of the
characters 0x20-0x7E with '' , \\\\ and the \\X\\, \\X2\\ and \\X4\\ escapes; every reference
defined). The DATA section of a ".sfc" file holds feature comments only (/*SXF ... SXF*/, CP932
texts walked character by character, so the trail byte 0x5C of a double-byte character is never
a backslash), that of any other file the AP202 entities of the drawing.

From either form it rebuilds the drawing as the records the program wrote, in the order the
program writes them: the tables (layers, colours, line types, widths, fonts), each composite
curve followed by its members, the sheet followed by its elements.

    zr_p21_reader.py FILE   prints the drawing as JSON on stdout, or a fault on stderr (status 1)

JSON: {"form": "sfc" or "p21", "header": [{"name", "params"}], "instances": [{"id", "name",
"params"}], "counts": {name: n}}. A header parameter is an integer, {"real": x}, {"str": text},
{"enum": word}, null ($) or a list. The records are LAYER (name, shown), PREDEFINED_COLOUR
(name), USERDEFINED_COLOUR (red, green, blue), PREDEFINED_LINETYPE (name), LINE_WIDTH (width),
TEXT_FONT (name), COMPOSITE_CURVE (colour, line type, width, shown), SHEET (name, type,
orientation, width, height), TEXT (layer, colour, font, text, x, y, height, width, spacing,
angle, slant, base point, direction), CIRCLE (style, x, y, radius), ARC (style, x, y, radius,
clockwise, start, end in degrees), POLYLINE (style, number, xs, ys) and FILL_AREA_STYLE_COLOUR
(layer, colour, boundary curve, holes, hole curves); the style is layer, colour, line type and
width as {"ref": id} of the records (null for the members of a composite curve), reals as
{"real": x}.
"""
import json
import math
import re
import sys


class Fault(Exception):
    pass


KEYWORD = re.compile(rb"!?[A-Z_][A-Z0-9_]*")
REAL = re.compile(rb"[+-]?[0-9]+\.[0-9]*(E[+-]?[0-9]+)?")
INTEGER = re.compile(rb"[+-]?[0-9]+")
ENUM = re.compile(rb"\.[A-Z_][A-Z0-9_]*\.")
DIGITS = re.compile(rb"[0-9]+")
X2 = re.compile(rb"\\X2\\((?:[0-9A-F]{4})+)\\X0\\")
X4 = re.compile(rb"\\X4\\((?:[0-9A-F]{8})+)\\X0\\")
X1 = re.compile(rb"\\X\\([0-9A-F]{2})")
PLAIN = re.compile(rb"[\x20-\x26\x28-\x5B\x5D-\x7E]+")
SPACE = re.compile(rb"[ \t\r\n]+")


def is_lead(byte):
    return 0x81 <= byte <= 0x9F or 0xE0 <= byte <= 0xFC


class Exchange:
    """The exchange structure: header entities, instances and the comments of the DATA section."""

    def __init__(self, data):
        self.data = data
        self.pos = 0
        self.comments = []
        self.in_data = False

    def fail(self, what):
        line = self.data.count(b"\n", 0, self.pos) + 1
        raise Fault(f"line {line}: {what}")

    def skip(self):
        while self.pos < len(self.data):
            c = self.data[self.pos]
            if c in b" \t\r\n":
                self.pos = SPACE.match(self.data, self.pos).end()
            elif self.data.startswith(b"/*", self.pos):
                end = self.data.find(b"*/", self.pos + 2)
                if end < 0:
                    self.fail("comment without its end")
                body = self.data[self.pos + 2:end]
                if self.in_data:
                    self.comments.append(body)
                elif any(b >= 0x80 for b in body):
                    self.fail("8-bit bytes in a header comment")
                self.pos = end + 2
            elif c >= 0x80 or (c < 0x20 and c not in b"\t\r\n"):
                self.fail(f"byte 0x{c:02X} outside texts and comments")
            else:
                return

    def at(self, text):
        self.skip()
        return self.data.startswith(text, self.pos)

    def expect(self, text):
        if not self.at(text):
            self.fail(f"{text.decode()} expected")
        self.pos += len(text)

    def match(self, pattern):
        self.skip()
        m = pattern.match(self.data, self.pos)
        if not m:
            return None
        self.pos = m.end()
        return m.group(0)

    def keyword(self):
        word = self.match(KEYWORD)
        if word is None:
            self.fail("keyword expected")
        return word.decode("ascii")

    def string(self):
        self.expect(b"'")
        out = []
        d = self.data
        while True:
            if self.pos >= len(d):
                self.fail("text without its closing apostrophe")
            m = PLAIN.match(d, self.pos)
            if m:
                out.append(m.group(0).decode("ascii"))
                self.pos = m.end()
                continue
            c = d[self.pos]
            if c == 0x27:
                if d.startswith(b"''", self.pos):
                    out.append("'")
                    self.pos += 2
                    continue
                self.pos += 1
                return "".join(out)
            if c == 0x5C:
                if d.startswith(b"\\\\", self.pos):
                    out.append("\\")
                    self.pos += 2
                    continue
                m = X2.match(d, self.pos)
                if m:
                    digits = m.group(1).decode()
                    out.extend(chr(int(digits[i:i + 4], 16)) for i in range(0, len(digits), 4))
                    self.pos = m.end()
                    continue
                m = X4.match(d, self.pos)
                if m:
                    digits = m.group(1).decode()
                    out.extend(chr(int(digits[i:i + 8], 16)) for i in range(0, len(digits), 8))
                    self.pos = m.end()
                    continue
                m = X1.match(d, self.pos)
                if m:
                    out.append(chr(int(m.group(1), 16)))
                    self.pos = m.end()
                    continue
                self.fail("a lone backslash in a text")
            if c < 0x20 or c > 0x7E:
                self.fail(f"byte 0x{c:02X} in a text")
            out.append(chr(c))
            self.pos += 1

    def parameter(self, refs):
        self.skip()
        c = self.data[self.pos:self.pos + 1]
        if c == b"(":
            return self.parameters(refs)
        if c == b"'":
            return {"str": self.string()}
        if c == b"$":
            self.pos += 1
            return None
        if c == b"*":
            self.pos += 1
            return "*"
        if c == b"#":
            self.pos += 1
            digits = self.match(DIGITS)
            if digits is None:
                self.fail("instance name expected after #")
            refs.append(int(digits))
            return {"ref": int(digits)}
        if c == b".":
            enum = self.match(ENUM)
            if enum is not None:
                return {"enum": enum[1:-1].decode()}
        real = self.match(REAL)
        if real is not None:
            return {"real": float(real)}
        integer = self.match(INTEGER)
        if integer is not None:
            return int(integer)
        word = self.match(KEYWORD)
        if word is not None:
            return {"typed": word.decode(), "value": self.parameters(refs)}
        self.fail("parameter expected")

    def parameters(self, refs):
        self.expect(b"(")
        values = []
        if self.at(b")"):
            self.pos += 1
            return values
        while True:
            values.append(self.parameter(refs))
            self.skip()
            c = self.data[self.pos:self.pos + 1]
            if c == b",":
                self.pos += 1
                continue
            if c != b")":
                self.fail(") expected")
            self.pos += 1
            return values

    def read(self):
        self.expect(b"ISO-10303-21;")
        self.expect(b"HEADER;")
        header = []
        while not self.at(b"ENDSEC;"):
            refs = []
            name = self.keyword()
            params = self.parameters(refs)
            self.expect(b";")
            if refs:
                self.fail("a reference in the header")
            header.append({"name": name, "params": params})
        self.expect(b"ENDSEC;")
        names = [entity["name"] for entity in header]
        if names != ["FILE_DESCRIPTION", "FILE_NAME", "FILE_SCHEMA"]:
            raise Fault(f"the header holds {names}")
        self.expect(b"DATA;")
        self.in_data = True
        instances = {}
        refs = []
        while not self.at(b"ENDSEC;"):
            self.expect(b"#")
            digits = self.match(DIGITS)
            if digits is None:
                self.fail("instance name expected")
            ident = int(digits)
            if ident in instances or ident <= 0:
                self.fail(f"instance #{ident} defined twice")
            self.expect(b"=")
            if self.at(b"("):
                self.pos += 1
                parts = []
                while not self.at(b")"):
                    name = self.keyword()
                    parts.append((name, self.parameters(refs)))
                self.pos += 1
                if [p[0] for p in parts] != sorted(p[0] for p in parts):
                    self.fail(f"#{ident}: partial entities out of order")
            else:
                name = self.keyword()
                parts = [(name, self.parameters(refs))]
            self.expect(b";")
            instances[ident] = parts
        self.expect(b"ENDSEC;")
        self.in_data = False
        self.expect(b"END-ISO-10303-21;")
        self.skip()
        if self.pos != len(self.data):
            self.fail("text after the end of the exchange structure")
        for ref in refs:
            if ref not in instances:
                raise Fault(f"#{ref} is referenced but not defined")
        return header, instances


def real(x):
    return {"real": x}


class Drawing:
    """The records rebuilt, with ids 1, 2, ... in the program's writing order."""

    def __init__(self):
        self.records = []

    def add(self, name, params):
        self.records.append({"id": len(self.records) + 1, "name": name, "params": params})
        return len(self.records)


# ---- the feature-comment form ------------------------------------------------------------------

PREDEFINED_COLOURS = ["black", "red", "green", "blue", "yellow", "magenta", "cyan", "white",
                      "deeppink", "brown", "orange", "lightgreen", "lightblue", "lavender",
                      "lightgray", "darkgray"]
PREDEFINED_LINETYPES = ["continuous", "dashed", "dashed spaced", "long dashed dotted",
                        "long dashed double-dotted", "long dashed triplicate-dotted", "dotted",
                        "chain", "chain double dash", "dashed dotted", "double-dashed dotted",
                        "dashed double-dotted", "double-dashed double-dotted",
                        "dashed triplicate-dotted", "double-dashed triplicate-dotted"]
PREDEFINED_WIDTHS = [0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0]


def feature_params(text):
    """The name and parameters of '#n = name(...)': ('s', text) or ('v', value)."""
    m = re.match(r"#([0-9]+) = ([a-z_0-9]+)\(", text)
    if not m:
        raise Fault(f"not a feature: {text[:40]!r}")
    i, n, params = m.end(), len(text), []
    while True:
        if text.startswith("\\'", i):
            j, buf = i + 2, []
            while True:
                if j >= n:
                    raise Fault("a string without its end")
                if text.startswith("\\'", j):
                    j += 2
                    break
                if text.startswith("\\\\", j):
                    buf.append("\\")
                    j += 2
                    continue
                if text[j] == "\\":
                    raise Fault("a lone backslash in a feature string")
                buf.append(text[j])
                j += 1
            params.append(("s", "".join(buf)))
        elif text.startswith("'", i):
            j = text.index("'", i + 1)
            params.append(("v", text[i + 1:j]))
            j += 1
        else:
            raise Fault(f"unquoted parameter in {m.group(2)}")
        i = j
        if text.startswith(",", i):
            i += 1
            continue
        if text[i:] != ")":
            raise Fault(f"{m.group(2)}: {text[i:][:20]!r} after a parameter")
        return int(m.group(1)), m.group(2), params


def read_sfc(comments):
    features = []
    for body in comments:
        m = re.fullmatch(rb"SXF(3\.1|3|)\r?\n(.*?)\r?\nSXF\1", body, re.S)
        if not m:
            raise Fault("a comment that is no feature comment")
        try:
            text = m.group(2).decode("cp932")
        except UnicodeDecodeError as error:
            raise Fault(f"a feature that is not CP932: {error}")
        features.append(feature_params(text.replace("\r\n", "")))
    numbers = [f[0] for f in features]
    if len(set(numbers)) != len(numbers):
        raise Fault("a feature number used twice")

    def value(p, kind):
        if p[0] != ("s" if kind == "s" else "v"):
            raise Fault(f"a parameter of the wrong kind: {p}")
        if kind == "s":
            return {"str": p[1]}
        if kind == "i":
            return int(p[1])
        if kind == "r":
            return real(float(p[1]))
        inner = p[1][1:-1]
        return [real(float(v)) for v in inner.split(",")] if inner else []

    d = Drawing()
    layers, colours, linetypes, widths, fonts = [], {}, {}, {}, []
    users = {"colour": 0, "width": 0}
    tables = {"layer_feature", "pre_defined_colour_feature", "user_defined_colour_feature",
              "pre_defined_font_feature", "width_feature", "text_font_feature"}
    for _, name, p in features:
        if name == "layer_feature":
            layers.append(d.add("LAYER", [value(p[0], "s"), value(p[1], "i")]))
        elif name == "pre_defined_colour_feature":
            colours[PREDEFINED_COLOURS.index(p[0][1]) + 1] = d.add("PREDEFINED_COLOUR", [value(p[0], "s")])
        elif name == "user_defined_colour_feature":
            users["colour"] += 1
            colours[16 + users["colour"]] = d.add("USERDEFINED_COLOUR", [value(x, "i") for x in p])
        elif name == "pre_defined_font_feature":
            linetypes[PREDEFINED_LINETYPES.index(p[0][1]) + 1] = d.add("PREDEFINED_LINETYPE", [value(p[0], "s")])
        elif name == "width_feature":
            w = float(p[0][1])
            code = next((k + 1 for k, v in enumerate(PREDEFINED_WIDTHS) if abs(v - w) <= 1e-6), None)
            if code is None:
                users["width"] += 1
                code = 10 + users["width"]
            widths[code] = d.add("LINE_WIDTH", [real(w)])
        elif name == "text_font_feature":
            fonts.append(d.add("TEXT_FONT", [value(p[0], "s")]))

    def ref(table, code):
        if code == 0:
            return None
        try:
            return {"ref": table[code - 1] if isinstance(table, list) else table[code]}
        except (KeyError, IndexError):
            raise Fault(f"code {code} of no declaration")

    def style(p):
        return [ref(layers, int(p[0][1])), ref(colours, int(p[1][1])), ref(linetypes, int(p[2][1])),
                ref(widths, int(p[3][1]))]

    def element(name, p):
        if name == "text_string_feature":
            return "TEXT", [ref(layers, int(p[0][1])), ref(colours, int(p[1][1])), ref(fonts, int(p[2][1])),
                            value(p[3], "s")] + [value(x, "r") for x in p[4:11]] + [value(p[11], "i"),
                                                                                  value(p[12], "i")]
        if name == "circle_feature":
            return "CIRCLE", style(p) + [value(x, "r") for x in p[4:7]]
        if name == "arc_feature":
            return "ARC", style(p) + [value(x, "r") for x in p[4:7]] + [value(p[7], "i"), value(p[8], "r"),
                                                                     value(p[9], "r")]
        if name == "polyline_feature":
            return "POLYLINE", style(p) + [value(p[4], "i"), value(p[5], "R"), value(p[6], "R")]
        if name == "fill_area_style_colour_feature":
            return "FILL_AREA_STYLE_COLOUR", [ref(layers, int(p[0][1])), ref(colours, int(p[1][1])),
                                              int(p[2][1]), value(p[3], "i"), p[4][1]]
        raise Fault(f"a feature this suite never writes: {name}")

    # Members gather until their definition: a composite curve or the sheet.
    pending, curves, sheet = [], [], None
    for _, name, p in features:
        if name in tables:
            continue
        if sheet is not None:
            raise Fault(f"{name} after the sheet")
        if name == "composite_curve_org_feature":
            curves.append(([ref(colours, int(p[0][1])), ref(linetypes, int(p[1][1])), ref(widths, int(p[2][1])),
                            value(p[3], "i")], pending))
            pending = []
        elif name == "drawing_sheet_feature":
            sheet = ([value(p[0], "s")] + [value(x, "i") for x in p[1:5]], pending)
            pending = []
        else:
            pending.append(element(name, p))
    if sheet is None or pending:
        raise Fault("no sheet closes the drawing")
    curve_ids = []
    for params, members in curves:
        curve_ids.append(d.add("COMPOSITE_CURVE", params))
        for name, mp in members:
            d.add(name, mp)
    d.add("SHEET", sheet[0])
    for name, mp in sheet[1]:
        if name == "FILL_AREA_STYLE_COLOUR":
            holes = mp[4][1:-1]
            mp = mp[:2] + [{"ref": curve_ids[mp[2] - 1]}, mp[3],
                           [{"ref": curve_ids[int(h) - 1]} for h in holes.split(",")] if holes else []]
        d.add(name, mp)
    return d


# ---- the AP202 form ----------------------------------------------------------------------------

def read_p21(instances):
    def simple(ident, name=None):
        parts = instances[ident]
        if len(parts) != 1 or (name and parts[0][0] != name):
            raise Fault(f"#{ident} is not {name}")
        return parts[0][1]

    def part(ident, name):
        for pname, params in instances[ident]:
            if pname == name:
                return params
        raise Fault(f"#{ident} has no {name}")

    def of(name):
        return [i for i in sorted(instances) if name in (p[0] for p in instances[i])]

    def r(p):
        return p["real"]

    def point(ident):
        xs = simple(ident, "CARTESIAN_POINT")[1]
        return r(xs[0]), r(xs[1])

    def ref(p):
        return p["ref"]

    d = Drawing()
    hidden = set()
    for i in of("INVISIBILITY"):
        hidden.update(ref(p) for p in simple(i)[0])
    layer_of = {}
    layer_ids = {}
    for i in of("PRESENTATION_LAYER_ASSIGNMENT"):
        p = simple(i)
        layer_ids[i] = d.add("LAYER", [p[0], 0 if i in hidden else 1])
        for item in p[2]:
            layer_of[ref(item)] = {"ref": layer_ids[i]}
    table = {}
    for i in sorted(instances):
        name = instances[i][0][0] if len(instances[i]) == 1 else None
        p = instances[i][0][1]
        if name == "DRAUGHTING_PRE_DEFINED_COLOUR":
            table[i] = d.add("PREDEFINED_COLOUR", [p[0]])
        elif name == "COLOUR_RGB":
            if p[0]["str"].startswith("$$SXF_"):
                table[i] = d.add("PREDEFINED_COLOUR", [{"str": p[0]["str"][6:]}])
            else:
                table[i] = d.add("USERDEFINED_COLOUR", [round(r(x) * 255) for x in p[1:]])
        elif name == "DRAUGHTING_PRE_DEFINED_CURVE_FONT":
            table[i] = d.add("PREDEFINED_LINETYPE", [p[0]])
        elif name == "LENGTH_MEASURE_WITH_UNIT":
            table[i] = d.add("LINE_WIDTH", [p[0]["value"][0]])
        elif name == "EXTERNALLY_DEFINED_TEXT_FONT":
            table[i] = d.add("TEXT_FONT", [{"str": p[0]["value"][0]["str"]}])

    def tref(p):
        return {"ref": table[ref(p)]}

    occurrence_of = {}
    for i in of("STYLED_ITEM"):
        occurrence_of[ref(part(i, "STYLED_ITEM")[1])] = i

    def curve_style(occ):
        assignment = ref(part(occ, "STYLED_ITEM")[0][0])
        s = simple(ref(simple(assignment, "PRESENTATION_STYLE_ASSIGNMENT")[0][0]), "CURVE_STYLE")
        return s[1], s[2], s[3]  # font, width, colour

    def geometry(ident):
        """A curve's record name and its geometric parameters."""
        name, p = instances[ident][0]
        if name == "POLYLINE":
            pts = [point(ref(x)) for x in p[1]]
            return "POLYLINE", [len(pts), [real(x) for x, _ in pts], [real(y) for _, y in pts]]
        if name == "CIRCLE":
            c = point(ref(simple(ref(p[1]), "AXIS2_PLACEMENT_2D")[1]))
            return "CIRCLE", [real(c[0]), real(c[1]), p[2]]
        if name == "TRIMMED_CURVE":
            kind, circle = geometry(ref(p[1]))
            if kind != "CIRCLE" or p[5]["enum"] != "PARAMETER":
                raise Fault(f"#{ident}: a trimmed curve of no circle")
            a0 = math.degrees(r(p[2][0]["value"][0]))
            a1 = math.degrees(r(p[3][0]["value"][0]))
            return "ARC", circle + [0 if p[4]["enum"] == "T" else 1, real(round(a0, 9)), real(round(a1, 9))]
        raise Fault(f"#{ident}: a curve this suite never writes: {name}")

    curve_ids = {}
    for i in of("COMPOSITE_CURVE"):
        if len(instances[i]) != 1:
            continue
        occ = occurrence_of[i]
        font, width, colour = curve_style(occ)
        curve_ids[i] = d.add("COMPOSITE_CURVE", [tref(colour), tref(font), tref(width), 0 if occ in hidden else 1])
        for segment in simple(i)[1]:
            kind, params = geometry(ref(simple(ref(segment), "COMPOSITE_CURVE_SEGMENT")[2]))
            d.add(kind, [None] * 4 + params)

    sheets = of("DRAWING_SHEET_REVISION")
    if len(sheets) != 1:
        raise Fault("not one sheet")
    sheet = simple(sheets[0])
    title = simple(of("DRAUGHTING_TITLE")[0])[2]
    size = sheet[0]["str"]
    kind, orient = (9, 0) if size == "FREE" else (int(size[1]), 1 if size.endswith("horizontal") else 0)
    box = None
    for item in sheet[1]:
        if instances[ref(item)][0][0] == "PLANAR_BOX":
            box = simple(ref(item))
    d.add("SHEET", [title, kind, orient, round(r(box[1])), round(round(r(box[2])))])
    for item in sheet[1]:
        occ = ref(item)
        names = [p[0] for p in instances[occ]]
        if names == ["PLANAR_BOX"]:
            continue
        target = ref(part(occ, "STYLED_ITEM")[1])
        layer = layer_of.get(occ)
        if "ANNOTATION_CURVE_OCCURRENCE" in names:
            font, width, colour = curve_style(occ)
            kind, params = geometry(target)
            d.add(kind, [layer, tref(colour), tref(font), tref(width)] + params)
        elif "ANNOTATION_FILL_AREA_OCCURRENCE" in names:
            assignment = ref(part(occ, "STYLED_ITEM")[0][0])
            fill = simple(ref(simple(assignment, "PRESENTATION_STYLE_ASSIGNMENT")[0][0]), "FILL_AREA_STYLE")
            colour = simple(ref(fill[1][0]), "FILL_AREA_STYLE_COLOUR")[1]
            boundaries = [curve_ids[ref(b)] for b in simple(target, "ANNOTATION_FILL_AREA")[1]]
            d.add("FILL_AREA_STYLE_COLOUR", [layer, tref(colour), {"ref": boundaries[0]}, len(boundaries) - 1,
                                             [{"ref": b} for b in boundaries[1:]]])
        elif "ANNOTATION_TEXT_OCCURRENCE" in names:
            t = simple(target, "TEXT_LITERAL_WITH_EXTENT")
            m = re.fullmatch(r"\$\$SXF_(baseline|middleline|topline) (left|centre|right)", t[0]["str"])
            row = ["baseline", "middleline", "topline"].index(m.group(1))
            b_pnt = row * 3 + ["left", "centre", "right"].index(m.group(2)) + 1
            placement = simple(ref(t[2]), "AXIS2_PLACEMENT_2D")
            x, y = point(ref(placement[1]))
            extent = simple(ref(t[6]), "PLANAR_EXTENT")
            assignment = ref(part(occ, "STYLED_ITEM")[0][0])
            style = ref(simple(assignment, "PRESENTATION_STYLE_ASSIGNMENT")[0][0])
            colour = simple(ref(part(style, "TEXT_STYLE")[1]), "TEXT_STYLE_FOR_DEFINED_FONT")[0]
            box_values = {v["typed"]: r(v["value"][0]) for v in part(style, "TEXT_STYLE_WITH_BOX_CHARACTERISTICS")[0]}
            spacing = r(part(style, "TEXT_STYLE_WITH_SPACING")[0]["value"][0])
            h = box_values["BOX_HEIGHT"]
            angle = box_values["BOX_ROTATE_ANGLE"]
            shift = [h / 2, -h / 2, -h][row]
            x += math.sin(angle) * shift
            y -= math.cos(angle) * shift
            d.add("TEXT", [layer, tref(colour), tref(t[5]), t[1], real(round(x, 6)), real(round(y, 6)), real(h),
                           extent[1], real(spacing), real(round(math.degrees(angle), 9) % 360),
                           real(round(math.degrees(box_values["BOX_SLANT_ANGLE"]), 9)), b_pnt,
                           2 if t[4]["enum"] == "DOWN" else 1])
        else:
            raise Fault(f"#{occ}: an occurrence this suite never writes")
    return d


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        with open(argv[1], "rb") as stream:
            data = stream.read()
        exchange = Exchange(data)
        header, instances = exchange.read()
        description = header[0]["params"][0][0]["str"]
        if description == "SCADEC level2 feature_mode":
            if instances:
                raise Fault("entity instances in a feature-comment file")
            form, drawing = "sfc", read_sfc(exchange.comments)
        elif description == "SCADEC level2 AP202_mode":
            if exchange.comments:
                raise Fault("comments in an AP202 file")
            form, drawing = "p21", read_p21(instances)
        else:
            raise Fault(f"an unknown form {description!r}")
    except (OSError, Fault, KeyError, IndexError, ValueError, TypeError) as fault:
        print(f"{argv[1]}: {type(fault).__name__}: {fault}", file=sys.stderr)
        return 1
    counts = {}
    for record in drawing.records:
        counts[record["name"]] = counts.get(record["name"], 0) + 1
    sys.stdout.write(json.dumps({"form": form, "header": header, "instances": drawing.records, "counts": counts},
                                ensure_ascii=True))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
