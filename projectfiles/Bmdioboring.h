#pragma once
// The boring element ボーリング情報 of both forms: identity, position, geodetic system,
// elevation and length, log kind, the links to the delivered files and the boring's comments.
// The project form's groups that follow them are in the project-groups unit.

#include <QString>

#include <cstdint>

#include "Bmdiofile.h"

class TZrXmlNode;

// The creator name of the file links and of ソフトウェア情報.
extern const QString kBmdSoftwareName;

// Reads one boring element and appends the boring to the record's borings.
void ReadBmdBoring(TBmdReadContext& context, TZrXmlNode* element);
// Adds one boring element for the boring at position n (from 1).
void WriteBmdBoring(const TBmdWriteContext& context, TZrXmlNode* root, const TBedManagerBoring& boring, int n);

// A degree or minute text as written: trimmed, an integer (else empty), by the pattern with
// zero padding or in decimal without; a zero keeps a leading "-" ("-000").
QString FormatBmdIntText(const QString& text, const QString& pattern, bool zeroPadding);
// A seconds text as written: the number (0 when none) by the pattern with zero padding, else by
// "0.0000"; empty for an empty text.
QString FormatBmdDecText(const QString& text, const QString& pattern, bool zeroPadding);
// The 柱状図区分 text of a log kind code for an exchange version.
QString BmdLogKindText(std::int32_t code, std::int32_t exchangeVersion, bool agricultureMinistry);
// The code of a 柱状図区分 text read at a BRG version (0 for an unknown text).
std::int32_t BmdLogKindCode(const QString& text, std::int32_t brgVersion);
// A boring's log style code as the project keeps it: written in the project's edition and read
// back, as a save and reopen do, so that a code of the other family (2.10's soil log in a 4.00
// project) becomes its counterpart at once. A project without an edition counts as 4.00.
std::int32_t BmdProjectLogStyle(std::int32_t code, const TBedManagerData& record);
// The 測地系 text of a geodetic system code at a BRG version.
QString BmdGeodeticText(std::int32_t code, std::int32_t brgVersion);
// Decimal degrees (at most 8 decimals significant) split into degree, minute and seconds
// texts, each part truncated toward zero, the seconds with four decimals. False, texts
// untouched, for a text that is no plain decimal number.
bool SplitBmdDecimalDegrees(const QString& text, QString& degrees, QString& minutes, QString& seconds);
// One file link group: group + ファイル名 (prefix + number + extension, empty when the file field
// is empty), group + 作成ソフトウェア名, and for BRG 120 or less group + 作成ソフトウェアバージョン.
void WriteBmdFileLink(const TBmdWriteContext& context, TZrXmlNode* element, const QString& group,
                      const QString& fileField, const QString& prefix, const QString& number, const QString& extension);
