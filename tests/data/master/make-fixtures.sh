#!/bin/sh
# Makes the enciphered fixtures of the master lists with tools independent of the suite.
# Key: the first 16 bytes of SHA-1 over the pass phrase's UTF-16LE code units (no salt, no
# terminator); cipher: OpenSSL's RC4 (Debian 12 needs the legacy provider).
#
#   GEV_Engineers.dat        engineers-plain.txt as UTF-16LE plus one code unit 0, key of "#kvt!"
#                            (edc15f7e7de2c5f6d107691f936d7ce3)
#   GEV_Engineers-empty.dat  the list saved from no entries: the code unit 0 alone
#   MlitTecris1.dat          tecris-tree.json as it stands (UTF-8), key of "vuqk"
#   MlitTecris0.dat          the same tree as the table of the oldest edition
#   MaffTecris0.dat          the same tree as the agriculture ministry's table
set -e
cd "$(dirname "$0")"
key() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | openssl dgst -sha1 -r | cut -c1-32; }
rc4() { openssl enc -rc4 -provider legacy -provider default -nosalt -K "$1" -in "$2" -out "$3"; }
ENGINEERS=$(key '#kvt!')
CODES=$(key 'vuqk')
{ iconv -f UTF-8 -t UTF-16LE engineers-plain.txt; printf '\000\000'; } > engineers-plain.utf16
rc4 "$ENGINEERS" engineers-plain.utf16 GEV_Engineers.dat
printf '\000\000' > empty.utf16
rc4 "$ENGINEERS" empty.utf16 GEV_Engineers-empty.dat
rc4 "$CODES" tecris-tree.json MlitTecris1.dat
rc4 "$CODES" tecris-tree.json MlitTecris0.dat
rc4 "$CODES" tecris-tree.json MaffTecris0.dat
rm -f engineers-plain.utf16 empty.utf16
