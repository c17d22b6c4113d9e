#!/usr/bin/python3
# Writes python-written.cpd: a core-photo container made by Python's zipfile module rather than
# by our own writer (older "100" version entry, entries in another order, a Japanese entry name,
# one entry stored instead of deflated). Run from this folder.
import json
import zipfile

data = """<?xml version="1.0" encoding="UTF-16"?>
<!DOCTYPE data SYSTEM "ZVCOREPIC0100.DTD">
<data DTD_version="1.00">
  <コア箱写真_画像幅>800</コア箱写真_画像幅>
  <コア箱セット>
    <コア箱>
      <コア箱_上端深度>1.20</コア箱_上端深度>
      <コア箱_下端深度>2.00</コア箱_下端深度>
      <コア箱_コア写真>
        <コア写真>
          <コア写真_ファイル名>写真_001.jpg</コア写真_ファイル名>
          <コア写真_属性>採用</コア写真_属性>
          <コア写真_コア箱範囲_左端>1</コア写真_コア箱範囲_左端>
          <コア写真_コア箱範囲_上端>1</コア写真_コア箱範囲_上端>
          <コア写真_コア箱範囲_右端>4</コア写真_コア箱範囲_右端>
          <コア写真_コア箱範囲_下端>4</コア写真_コア箱範囲_下端>
          <コア写真_撮影日>2021-03-04</コア写真_撮影日>
          <コア写真_撮影時間>09:05:30</コア写真_撮影時間>
          <コア写真_コメント>礫混じり</コア写真_コメント>
        </コア写真>
        <コア写真>
          <コア写真_ファイル名>写真_002.jpg</コア写真_ファイル名>
          <コア写真_属性>その他</コア写真_属性>
        </コア写真>
      </コア箱_コア写真>
    </コア箱>
  </コア箱セット>
</data>
"""

with open("../photos/exif-rotated.jpg", "rb") as f:
    jpeg = f.read()

with zipfile.ZipFile("python-written.cpd", "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("file_list.json", json.dumps({"core_boxs": ["org/写真_001.jpg"], "cutoffs": []}))
    z.writestr("org/写真_001.jpg", jpeg, compress_type=zipfile.ZIP_STORED)
    z.writestr("data.zvcorepic", data.replace("\n", "\r\n").encode("utf-16"))
    z.writestr("version", "100")
