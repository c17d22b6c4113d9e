#!/usr/bin/python3
"""A strict reader of ISO 10303-21 clear-text exchange structures, for the SXF tests.

Independent of the writer: it reads the file as bytes, checks the structure (the opening
keyword, a HEADER section of entities that starts with FILE_DESCRIPTION, FILE_NAME and
FILE_SCHEMA, one DATA section of instances, the closing keyword, nothing after it), decodes
texts from CP932 (walking characters, so the trail byte of a double-byte character is never
an apostrophe or a backslash; '' and \\ are the doubled marks, \\X\\hh one byte), and checks
that instance ids run 1, 2, ... and that every reference names an instance written before it.

    zr_p21_reader.py FILE   prints the file as JSON on stdout, or a fault on stderr (status 1)

JSON: {"header": [{"name", "params"}], "instances": [{"id", "name", "params"}], "counts": {name: n}};
a parameter is an integer, {"real": x}, {"str": text}, {"ref": id}, {"enum": word}, null ($),
"*", {"binary": digits}, {"typed": name, "value": parameter} or a list.
"""
import json
import re
import sys


class Fault(Exception):
    pass


KEYWORD = re.compile(rb"!?[A-Z_][A-Z0-9_]*")
REAL = re.compile(rb"[+-]?[0-9]+\.[0-9]*(E[+-]?[0-9]+)?")
INTEGER = re.compile(rb"[+-]?[0-9]+")
ENUM = re.compile(rb"\.[A-Z_][A-Z0-9_]*\.")
HEX = re.compile(rb"[0-9A-F]{2}")


def is_lead(byte):
    return 0x81 <= byte <= 0x9F or 0xE0 <= byte <= 0xFC


class Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def fail(self, what):
        line = self.data.count(b"\n", 0, self.pos) + 1
        raise Fault(f"line {line}: {what}")

    def skip(self):
        while self.pos < len(self.data):
            c = self.data[self.pos]
            if c in b" \t\r\n":
                self.pos += 1
            elif self.data.startswith(b"/*", self.pos):
                end = self.data.find(b"*/", self.pos + 2)
                if end < 0:
                    self.fail("comment without its end")
                self.pos = end + 2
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
        out = bytearray()
        while True:
            if self.pos >= len(self.data):
                self.fail("text without its closing apostrophe")
            c = self.data[self.pos]
            if is_lead(c):
                if self.pos + 1 >= len(self.data):
                    self.fail("a double-byte character cut short")
                out += self.data[self.pos:self.pos + 2]
                self.pos += 2
            elif c == 0x27:
                if self.data.startswith(b"''", self.pos):
                    out.append(0x27)
                    self.pos += 2
                else:
                    self.pos += 1
                    break
            elif c == 0x5C:
                if self.data.startswith(b"\\\\", self.pos):
                    out.append(0x5C)
                    self.pos += 2
                elif self.data.startswith(b"\\X\\", self.pos) and HEX.match(self.data, self.pos + 3):
                    out.append(int(self.data[self.pos + 3:self.pos + 5], 16))
                    self.pos += 5
                else:
                    self.fail("a lone backslash in a text")
            elif c < 0x20 or c == 0x7F:
                self.fail("a control byte in a text")
            else:
                out.append(c)
                self.pos += 1
        try:
            return out.decode("cp932")
        except UnicodeDecodeError as error:
            self.fail(f"a text that is not CP932: {error}")

    def parameter(self, refs):
        self.skip()
        if self.at(b"("):
            return self.parameters(refs)
        if self.at(b"'"):
            return {"str": self.string()}
        if self.at(b"$"):
            self.pos += 1
            return None
        if self.at(b"*"):
            self.pos += 1
            return "*"
        if self.at(b"#"):
            self.pos += 1
            digits = self.match(re.compile(rb"[0-9]+"))
            if digits is None:
                self.fail("instance name expected after #")
            refs.append(int(digits))
            return {"ref": int(digits)}
        if self.at(b'"'):
            end = self.data.find(b'"', self.pos + 1)
            if end < 0 or not re.fullmatch(rb"[0-3][0-9A-F]*", self.data[self.pos + 1:end]):
                self.fail("a malformed binary")
            value = self.data[self.pos + 1:end].decode()
            self.pos = end + 1
            return {"binary": value}
        enum = self.match(ENUM)
        if enum is not None:
            return {"enum": enum[1:-1].decode()}
        real = self.match(REAL)
        if real is not None:
            return {"real": float(real)}
        integer = self.match(INTEGER)
        if integer is not None:
            return int(integer)
        if self.match(KEYWORD) is not None:
            self.fail("typed parameters are not written by this suite")
        self.fail("parameter expected")

    def parameters(self, refs):
        self.expect(b"(")
        values = []
        if self.at(b")"):
            self.pos += 1
            return values
        while True:
            values.append(self.parameter(refs))
            if self.at(b","):
                self.pos += 1
                continue
            self.expect(b")")
            return values

    def entity(self, refs):
        name = self.keyword()
        params = self.parameters(refs)
        self.expect(b";")
        return name, params

    def read(self):
        self.expect(b"ISO-10303-21;")
        self.expect(b"HEADER;")
        header = []
        while not self.at(b"ENDSEC;"):
            refs = []
            name, params = self.entity(refs)
            if refs:
                self.fail("a reference in the header")
            header.append({"name": name, "params": params})
        self.expect(b"ENDSEC;")
        names = [entity["name"] for entity in header[:3]]
        if names != ["FILE_DESCRIPTION", "FILE_NAME", "FILE_SCHEMA"]:
            raise Fault(f"the header starts with {names}")
        self.expect(b"DATA;")
        instances = []
        while not self.at(b"ENDSEC;"):
            self.expect(b"#")
            digits = self.match(re.compile(rb"[0-9]+"))
            if digits is None:
                self.fail("instance name expected")
            ident = int(digits)
            if ident != len(instances) + 1:
                self.fail(f"instance #{ident} where #{len(instances) + 1} was due")
            self.expect(b"=")
            refs = []
            name, params = self.entity(refs)
            for ref in refs:
                if ref >= ident:
                    self.fail(f"#{ident} refers to #{ref}, not written before it")
            instances.append({"id": ident, "name": name, "params": params})
        self.expect(b"ENDSEC;")
        self.expect(b"END-ISO-10303-21;")
        self.skip()
        if self.pos != len(self.data):
            self.fail("text after the end of the exchange structure")
        counts = {}
        for instance in instances:
            counts[instance["name"]] = counts.get(instance["name"], 0) + 1
        return {"header": header, "instances": instances, "counts": counts}


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        with open(argv[1], "rb") as stream:
            result = Reader(stream.read()).read()
    except (OSError, Fault) as fault:
        print(f"{argv[1]}: {fault}", file=sys.stderr)
        return 1
    json.dump(result, sys.stdout, ensure_ascii=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
