#!/usr/bin/env python3
"""Writes a small core photo file with python's zipfile: one box of 0 to 5 m holding one
adopted photograph (120 x 80) with its cut-out (60 x 40), the JPEGs made by cjpeg.

    write_cpd.py OUTPUT.cpd
"""
import json
import subprocess
import sys
import zipfile


def jpeg(width, height):
    pixels = bytearray()
    for y in range(height):
        for x in range(width):
            pixels += bytes((200, 40, 40) if x < width // 2 else (40, 40, 200))
    ppm = b"P6\n%d %d\n255\n" % (width, height) + bytes(pixels)
    return subprocess.run(["cjpeg", "-quality", "90"], input=ppm, stdout=subprocess.PIPE, check=True).stdout


DATA = """<?xml version="1.0" encoding="utf-16"?>
<!DOCTYPE data SYSTEM "ZVCOREPIC0100.DTD">
<data DTD_version="1.00">
  <コア箱セット>
    <コア箱>
      <コア箱_上端深度>0.00</コア箱_上端深度>
      <コア箱_下端深度>5.00</コア箱_下端深度>
      <コア箱_コア写真>
        <コア写真>
          <コア写真_ファイル名>P001_001.jpg</コア写真_ファイル名>
          <コア写真_属性>採用</コア写真_属性>
          <コア写真_撮影日>2020-01-02</コア写真_撮影日>
          <コア写真_撮影時間>03:04:05</コア写真_撮影時間>
        </コア写真>
      </コア箱_コア写真>
    </コア箱>
  </コア箱セット>
</data>
""".replace("\n", "\r\n")


def main():
    with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("version", b"10100000")
        archive.writestr("data.zvcorepic", DATA.encode("utf-16"))  # with its byte-order mark
        archive.writestr("org/P001_001.jpg", jpeg(120, 80))
        archive.writestr("cutoff/P001_001.jpg", jpeg(60, 40))
        archive.writestr("file_list.json", json.dumps(
            {"core_boxs": ["org/P001_001.jpg"], "cutoffs": ["cutoff/P001_001.jpg"]}, indent=2))


if __name__ == "__main__":
    main()
