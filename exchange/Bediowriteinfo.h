#pragma once
// Writing the header of an exchange document: 基礎情報 (from format 3.00 on) and 標題情報, whose
// groups the group writers of Bediowriteinfogroups add, called one after the other in the
// fixed order of the format by WriteBedHeader.

#include "Boringloginfo.h"

class TZrXmlNode;

// Appends 基礎情報 (when the version has it) and 標題情報 to the root and calls the group
// writers; `padDegrees` pads the degrees of the first position record. Always true.
bool WriteBedHeader(TZrXmlNode* root, TBoringLogInfo& info, const TBoringVersion& version, bool extended,
                    bool padDegrees);
// Appends 基礎情報: nothing below version 300; the two standards of the version; 公開フラグ for
// version 400 and above 399 generally, or the extended form.
bool WriteBaseInformation(TZrXmlNode* root, const TBoringLogInfo& info, const TBoringVersion& version,
                          bool extended);
