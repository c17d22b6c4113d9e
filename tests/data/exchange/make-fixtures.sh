#!/bin/sh
# Makes the encoding fixtures enc-*.xml from source-utf8.xml (ASCII and JIS X 0208 characters
# only, so that every encoding holds the same text). Each fixture declares its own encoding.
# Run from anywhere: sh tests/data/exchange/make-fixtures.sh
set -eu
cd "$(dirname "$0")"

# fixture declared-name iconv-target [byte-order mark as printf octal escapes]
make_fixture() {
  out=$1
  sed "s/@ENCODING@/$2/" source-utf8.xml | iconv -f UTF-8 -t "$3" > "$out.body"
  if [ $# -ge 4 ]; then
    printf "$4" > "$out"
    cat "$out.body" >> "$out"
  else
    cat "$out.body" > "$out"
  fi
  rm -f "$out.body"
}

make_fixture enc-utf8.xml utf-8 UTF-8
make_fixture enc-cp932.xml Shift_JIS CP932
make_fixture enc-eucjp.xml EUC-JP EUC-JP
make_fixture enc-iso2022jp.xml ISO-2022-JP ISO-2022-JP
make_fixture enc-utf7.xml UTF-7 UTF-7
make_fixture enc-utf16le.xml UTF-16 UTF-16LE
make_fixture enc-utf16le-bom.xml UTF-16 UTF-16LE '\377\376'
make_fixture enc-utf16be.xml UTF-16BE UTF-16BE
make_fixture enc-utf16be-bom.xml UTF-16BE UTF-16BE '\376\377'
