#pragma once
// The parsed fixture report and small edits of its tree, for the reader tests: a case changes
// the tree and reads it again instead of keeping a copy of the file.

#include <QByteArray>
#include <QString>

#include <memory>

#include "Zrxmldata.h"

namespace sitereporttest {

// A parsed document; the text is taken as UTF-8 and must parse.
std::unique_ptr<TZrXmlNode> ParseXml(const QString& text);
// The fixture tests/data/reportbridge/report-100.srd, parsed.
std::unique_ptr<TZrXmlNode> ParseFixture();
// The fixture's bytes as stored.
QByteArray FixtureBytes();
// The root ボーリング情報 and its body 作業日報.
TZrXmlNode* RootOf(TZrXmlNode& document);
TZrXmlNode* BodyOf(TZrXmlNode& document);
// The index-th child element of that name (null when there is none).
TZrXmlNode* Child(TZrXmlNode* parent, const QString& name, int index = 0);
// Removes every child of that name.
void RemoveChildren(TZrXmlNode* parent, const QString& name);
// Appends a child with the text.
TZrXmlNode* AddText(TZrXmlNode* parent, const QString& name, const QString& text);
// The document as UTF-8 bytes with the text it was parsed from (its declaration included).
QByteArray SerialiseUtf8(TZrXmlNode& document);

}  // namespace sitereporttest
