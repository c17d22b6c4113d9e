#!/bin/sh
# Makes the laboratory-test definition fixtures with iconv, independent of the suite's codecs:
# one list of three definitions (the last with blanks around every field) in three encodings,
# each with its own line ends.
#
#   labotest-cp932.lts      CP932, no byte-order mark, CR LF
#   labotest-utf8-bom.lts   UTF-8 with its mark, LF
#   labotest-utf16be.lts    UTF-16 big-endian with its mark, CR alone
set -e
cd "$(dirname "$0")"
printf '粒度,粒,土の粒度試験\r\n一軸,qu,土の一軸圧縮試験\r\n 含水 , w ,土粒子の密度試験 \r\n' | iconv -f UTF-8 -t CP932 > labotest-cp932.lts
{ printf '\357\273\277'; printf '粒度,粒,土の粒度試験\n一軸,qu,土の一軸圧縮試験\n 含水 , w ,土粒子の密度試験 \n'; } > labotest-utf8-bom.lts
{ printf '\376\377'; printf '粒度,粒,土の粒度試験\r一軸,qu,土の一軸圧縮試験\r 含水 , w ,土粒子の密度試験 \r' | iconv -f UTF-8 -t UTF-16BE; } > labotest-utf16be.lts
