#!/usr/bin/env python3
"""Writes the seeds that inflate past the readers' bounds, from the small seeds beside them:
  seeds/inflates-past-bound.bdf   a container whose generation inflates to 1 MiB + 1 bytes, one
                                  past the container target's own bound (the readers' 64 MiB
                                  would cost a second an input)
  seeds/inflates-past-bound.cpd   a core-photo container whose data and one photograph entry
                                  inflate to 65 MiB each
  seeds/range-past-photo.cpd      a core-photo container whose records ask for 40000 x 40000
                                  cut-outs of small photographs (one with a stored cut-out)
Run from the fuzz folder: python3 make-inflation-seeds.py"""
import zipfile
import zlib

MIB = 1024 * 1024


def utf16(text):
    return text.encode('utf-16-le')


def container(generation):
    compressed = zlib.compress(generation, 9)
    line = '0001,0000019A,%08X,2024/04/01 10:00:00,1,1899/12/30,1899/12/30,1899/12/30,1899/12/30,' % len(compressed)
    line += ' ' * 100
    return utf16('00000410') + utf16('0100\r\n' + line + '\r\n') + utf16('0001') + compressed


def core_photo(path, data, entries, org, cutoffs):
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        z.writestr('version', b'10100000')
        z.writestr('data.zvcorepic', data)
        for name, content in entries:
            z.writestr(name, content)
        quoted = lambda names: ', '.join('"%s"' % n for n in names)
        z.writestr('file_list.json', ('{"core_boxs": [%s], "cutoffs": [%s]}' % (quoted(org), quoted(cutoffs))).encode())


def data_document(photos, padding=0):
    body = ''.join(
        '<コア写真><コア写真_ファイル名>%s</コア写真_ファイル名><コア写真_属性>採用</コア写真_属性>'
        '<コア写真_コア箱範囲_上端>%d</コア写真_コア箱範囲_上端><コア写真_コア箱範囲_左端>%d</コア写真_コア箱範囲_左端>'
        '<コア写真_コア箱範囲_右端>40000</コア写真_コア箱範囲_右端><コア写真_コア箱範囲_下端>40000</コア写真_コア箱範囲_下端>'
        '</コア写真>' % (name, top, left) for name, top, left in photos)
    text = ('<?xml version="1.0" encoding="UTF-16"?>\r\n<!DOCTYPE data SYSTEM "ZVCOREPIC0100.DTD">\r\n'
            + ('<!--' + ' ' * padding + '-->\r\n' if padding else '')
            + '<data DTD_version="1.00">\r\n<コア箱セット><コア箱><コア箱_上端深度>0</コア箱_上端深度>'
            '<コア箱_下端深度>5</コア箱_下端深度><コア箱_連結画像番号>0</コア箱_連結画像番号><コア箱_コア写真>'
            + body + '</コア箱_コア写真></コア箱></コア箱セット>\r\n</data>\r\n')
    return b'\xff\xfe' + utf16(text)


jpeg = zipfile.ZipFile('seeds/corephoto.cpd').read('org/a.jpg')
with open('seeds/inflates-past-bound.bdf', 'wb') as f:
    f.write(container(bytes(MIB + 1)))
core_photo('seeds/inflates-past-bound.cpd', data_document([('a.jpg', 0, 0)], padding=33 * MIB),
           [('org/a.jpg', jpeg), ('org/z.jpg', bytes(65 * MIB))], ['org/a.jpg', 'org/z.jpg'], [])
core_photo('seeds/range-past-photo.cpd', data_document([('a.jpg', -100, -100), ('c.jpg', 0, 0)]),
           [('org/a.jpg', jpeg), ('org/c.jpg', jpeg), ('cutoff/c.jpg', jpeg)], ['org/a.jpg', 'org/c.jpg'],
           ['cutoff/c.jpg'])
