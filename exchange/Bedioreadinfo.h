#pragma once
// Reading the header of an exchange document: 基礎情報 (from format 3.00 on) and 標題情報 with
// its groups, in the fixed order of the format, with the version and form gates and the few
// structural faults that make a header read fail.
//
// The groups inside 標題情報 are read by the group readers of Bedioreadinfogroups, called
// one after the other in that order by ReadBedHeader.

#include <QString>

#include "Boringloginfo.h"

class TZrXmlNode;

// Reads the header from the root's first child. From version 300 that child must be 基礎情報
// and the root's iteration is moved on to 標題情報, so that the caller's next NextChild on the
// root gives the data element. False only for the structural faults of the format (see the
// source); every other finding is a warning.
bool ReadBedHeader(TZrXmlNode* node, TBoringLogInfo& info, TBoringVersion& version, bool extended,
                   bool headerOnly);
// Reads 基礎情報: at least one 適用規格 (the texts are not kept) and, for version 400 or the
// extended form, 公開フラグ with 公開フラグ_コード and the optional 公開フラグ_備考.
bool ReadBaseInformation(TZrXmlNode* node, TBoringLogInfo& info, const TBoringVersion& version, bool extended);
