#!/bin/sh
# Makes plain.json.rc4 from plain.json with tools independent of the suite:
# the key is the first 16 bytes of SHA-1 over the pass phrase's UTF-16LE code units,
# the cipher is OpenSSL's RC4 (Debian 12 needs the legacy provider), no salt.
# Pass phrase of this fixture: 試験用の合言葉  (key fd8b5a34dc4785826da4ad4870c71458)
set -e
cd "$(dirname "$0")"
KEY=$(python3 -c "import hashlib; print(hashlib.sha1('試験用の合言葉'.encode('utf-16-le')).hexdigest()[:32])")
openssl enc -rc4 -provider legacy -provider default -nosalt -K "$KEY" -in plain.json -out plain.json.rc4
