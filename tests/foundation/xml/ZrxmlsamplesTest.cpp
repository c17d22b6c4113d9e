/*
 * Runs each *.xml sample of the boring-xml data folder through decoding, a parse, a write, a
 * second parse and a second write. The encoding named in the file's own declaration selects the
 * decoder and gives the code passed to both parses. The first tree must have the expected head and
 * over a hundred nodes; the second must dump alike and write the same text. Errors gather in one
 * shared list, cleared before each first parse.
 */
#include "XmlTestHelpers.h"
#include "Zrerror.h"
#include "ZrTextCodec.h"
#include "Zrxmldata.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {
// The encoding code of the document model for a codec encoding.
int EncodingCode(TZrTextEncoding e) {
  switch (e) {
    case TZrTextEncoding::Utf16LE: return 1;
    case TZrTextEncoding::Utf16BE: return 2;
    case TZrTextEncoding::Utf8: return 3;
    case TZrTextEncoding::Utf7: return 4;
    case TZrTextEncoding::ShiftJis: return 5;
    case TZrTextEncoding::Jis: return 6;
    case TZrTextEncoding::EucJp: return 7;
  }
  return 0;
}

// Decodes a sample by the encoding its declaration names.
bool DecodeByDeclaration(const QByteArray& bytes, QString& text, int& code, QString& declared) {
  // Latin-1 turns every byte into one character, so the declaration can be searched before its
  // encoding is known. Without a > in the bytes indexOf gives -1, the head is empty and the
  // function returns false.
  const QByteArray head = bytes.left(bytes.indexOf('>') + 1);
  static const QRegularExpression re(u"encoding\\s*=\\s*[\"']([^\"']+)[\"']"_qs);
  const auto m = re.match(QString::fromLatin1(head));
  if (!m.hasMatch()) return false;
  declared = m.captured(1);
  TZrTextEncoding encoding;
  if (!ZrEncodingFromName(declared, encoding)) return false;
  code = EncodingCode(encoding);
  return ZrDecodeText(bytes, encoding, text).Ok;
}

// Walks the tree with its own stack instead of recursion. The root is counted and taken off at the
// end: a root with one child that has two children visits four nodes and returns 3.
int CountNodes(const TZrXmlNode& root) {
  int count = 0;
  std::vector<const TZrXmlNode*> todo{&root};
  while (!todo.empty()) {
    const TZrXmlNode* n = todo.back();
    todo.pop_back();
    count += 1;
    for (const auto& c : n->Children) todo.push_back(c.get());
  }
  return count - 1;
}
}  // namespace

TEST(XmlSamples, PublicExchangeFilesLoadAndSurviveAWriteAndRead) {
  const QDir dir(ZrTestDataPath(u"boring-xml"_qs));
  const QStringList files = dir.entryList({u"*.xml"_qs}, QDir::Files, QDir::Name);
  ASSERT_GE(files.size(), 10);
  QStringList declaredNames;
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    const QByteArray bytes = ZrReadFileBytes(dir.filePath(file));
    ASSERT_FALSE(bytes.isEmpty());
    QString text, declared;
    int code = 0;
    ASSERT_TRUE(DecodeByDeclaration(bytes, text, code, declared));
    declaredNames << declared;

    ClearErrors();
    TZrXmlNode doc;
    ASSERT_TRUE(doc.LoadFromText(text, code));
    EXPECT_EQ(GetErrorCount(), 0);
    EXPECT_EQ(doc.Encoding, code);
    ASSERT_GE(doc.Children.size(), 3u);
    EXPECT_EQ(doc.Children[0]->Kind, xkDeclaration);
    EXPECT_EQ(doc.Children[0]->Name, u"xml"_qs);
    EXPECT_EQ(doc.Children[1]->Kind, xkMarkup);
    EXPECT_EQ(doc.Children[1]->Name, u"DOCTYPE"_qs);
    QStringList items;
    doc.Children[1]->Attribute.GetItems(items);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], u"ボーリング情報"_qs);
    EXPECT_NE(doc.FindFirst(u"ボーリング情報"_qs), nullptr);
    EXPECT_GT(CountNodes(doc), 100);

    QString written;
    ASSERT_TRUE(doc.SaveToText(written, u"  "_qs, true));
    TZrXmlNode back;
    ASSERT_TRUE(back.LoadFromText(written, code));
    // The list was last cleared before the first parse, so an error from the write or the second
    // parse shows here.
    EXPECT_EQ(GetErrorCount(), 0);
    EXPECT_EQ(DumpTree(back), DumpTree(doc));
    // The written text is a fixed point: writing the re-read tree gives the same text.
    QString again;
    ASSERT_TRUE(back.SaveToText(again, u"  "_qs, true));
    EXPECT_EQ(again, written);
  }
  EXPECT_TRUE(declaredNames.contains(u"SHIFT_JIS"_qs));  // the name compares case-insensitively
  ClearErrors();
}
