#pragma once
// Stratsum's reading of site daily reports (".srd") through the library Reportbridge: a report
// as a borehole document, and the take-off data a report carries beyond it (the boring's
// further holes, its in-situ tests and samplings) merged into a take-off record. The library is
// loaded from the program's folder for each call and freed (its texts flushed) before the call
// returns, after a failure too.

#include <QString>

class TAccumulateData;
class TBoringLogData;

// Converts the report with `conv_srd_to_acc`: true with copies of the exchange XML (`bedXml`)
// and the take-off XML (`takeoffXml`); false, both unchanged, when the report or the library
// or an export is missing or the conversion fails. Nothing is shown.
bool ConvertSiteReportForTakeoff(const QString& path, QString& bedXml, QString& takeoffXml);

// Replaces the record's further holes, in-situ tests and samplings by those of the take-off
// XML, each only when the text has its container: the first hole stays and the text's holes
// follow it, numbered on (1, 2, ...), each with one diameter of 66 mm down to its bottom; tests
// and samplings without a test name are skipped. Lists are built aside and assigned at the end.
// False, the record unchanged, when the text is no XML (one message shown).
bool ReadTakeoffXml(const QString& text, TAccumulateData& data);
// The same on a copy of the text.
bool ReadTakeoffXmlText(const QString& text, TAccumulateData& data);

// The boring name (ボーリング名) of an exchange XML text, unescaped; empty when it has none.
QString GetBoringNameOfBedText(const QString& text);

// A report as a borehole document (the one loader ReadSiteReportFile of exchange/).
bool ReadSiteReportBoringLog(const QString& path, TBoringLogData& data);
// Converts with `conv_srd_to_acc` and reads the exchange XML into the document; the take-off
// text is handed out whenever the conversion succeeded. True when both succeeded.
bool ReadSiteReportWithTakeoff(const QString& path, TBoringLogData& data, QString& takeoffXml);
// The command "ボーリング日報データをインポート(&S)": converts the report, asks
// "孔名が異なりますがインポートを続行しますか?" (Yes/No) when the report's boring name is not
// the record's, then ReadTakeoffXml. False, nothing changed, on a failure or an answer but Yes.
bool ImportSiteReportTakeoff(const QString& path, TAccumulateData& data);
