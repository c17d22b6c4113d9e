/*
 * Parses report XML into node trees for the tests, finds and edits elements by name, and writes a
 * tree back as UTF-8. RootOf and BodyOf go down through Child, which answers a null parent with
 * null, so a missing element anywhere in a chain of lookups ends as null. The pointers handed out
 * belong to the tree and last only as long as its document.
 */
#include "SitereportTestTree.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Borxmlio.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;

namespace sitereporttest {

std::unique_ptr<TZrXmlNode> ParseXml(const QString& text) {
  auto document = std::make_unique<TZrXmlNode>();
  EXPECT_TRUE(document->LoadFromText(text, kBorEncodingUtf8));
  return document;
}

QByteArray FixtureBytes() { return ZrReadFileBytes(ZrTestDataPath(u"reportbridge/report-100.srd"_s)); }

std::unique_ptr<TZrXmlNode> ParseFixture() {
  const QByteArray bytes = FixtureBytes();
  EXPECT_FALSE(bytes.isEmpty());
  return ParseXml(QString::fromUtf8(bytes));
}

TZrXmlNode* RootOf(TZrXmlNode& document) { return Child(&document, u"ボーリング情報"_s); }

TZrXmlNode* BodyOf(TZrXmlNode& document) { return Child(RootOf(document), u"作業日報"_s); }

TZrXmlNode* Child(TZrXmlNode* parent, const QString& name, int index) {
  if (parent == nullptr) return nullptr;
  for (const TZrXmlNodePtr& child : parent->Children) {
    // The index counts down only on elements of the right name, so index 1 passes over the first
    // match and returns the second.
    if (child->Kind == xkElement && child->Name == name && index-- == 0) return child.get();
  }
  return nullptr;
}

void RemoveChildren(TZrXmlNode* parent, const QString& name) {
  auto& children = parent->Children;
  // Goes by name alone, whatever the node's kind, and needs a parent that is not null.
  children.erase(std::remove_if(children.begin(), children.end(),
                                [&](const TZrXmlNodePtr& child) { return child->Name == name; }),
                 children.end());
}

TZrXmlNode* AddText(TZrXmlNode* parent, const QString& name, const QString& text) {
  TZrXmlNode* node = parent->AddChild(name);
  node->Text = text;
  return node;
}

QByteArray SerialiseUtf8(TZrXmlNode& document) {
  QString text;
  EXPECT_TRUE(document.SaveToText(text, u"  "_s, false));
  return text.toUtf8();
}

}  // namespace sitereporttest
