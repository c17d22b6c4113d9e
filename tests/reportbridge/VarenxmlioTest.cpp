// The library's XML text output: the lines of a document and their bytes in each encoding
// code, decoded by programs outside the suite (Python's codecs, iconv) so that a fault of our
// own codec cannot hide behind the same fault in the check.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QProcess>

#include "Varenxmlio.h"
#include "Zrxmldata.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;
using namespace reportbridge;

namespace {

// A document declared in `encoding` (0: no declaration, and no code of its own).
std::unique_ptr<TZrXmlNode> Document(std::int32_t encoding) {
  auto document = std::make_unique<TZrXmlNode>();
  if (encoding != 0) {
    document->InitDocument(1, 0, encoding);
  } else {
    document->Encoding = 0;
  }
  TZrXmlNode* root = document->AddChild(u"root"_s);
  root->AddChild(u"試験名"_s)->Text = u"孔内水平載荷試験 0.00m～5.20m"_s;
  root->AddChild(u"empty"_s);
  return document;
}

// The text every encoding must carry, declaration aside: each line ended by CR LF.
QString Body() {
  return u"<root>\r\n  <試験名>孔内水平載荷試験 0.00m～5.20m</試験名>\r\n  <empty />\r\n</root>\r\n"_s;
}
QString Declaration(const QString& name) { return u"<?xml version=\"1.0\" encoding=\""_s + name + u"\"?>\r\n"_s; }

// The bytes decoded by an outside program (its UTF-8 output), or a note of its failure.
QString Outside(const QString& program, const QStringList& arguments, const QByteArray& bytes) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForStarted()) return u"<not started>"_s;
  process.write(bytes);
  process.closeWriteChannel();
  if (!process.waitForFinished() || process.exitCode() != 0) return u"<failed>"_s;
  return QString::fromUtf8(process.readAllStandardOutput());
}
QString PythonDecode(const QString& codec, const QByteArray& bytes) {
  return Outside(u"/usr/bin/python3"_s,
                 {u"-c"_s,
                  u"import sys, codecs; sys.stdout.buffer.write(codecs.decode(sys.stdin.buffer.read(), sys.argv[1]).encode('utf-8'))"_s,
                  codec},
                 bytes);
}
QString IconvDecode(const QString& from, const QByteArray& bytes) {
  return Outside(u"iconv"_s, {u"-f"_s, from, u"-t"_s, u"UTF-8"_s}, bytes);
}

QByteArray Save(TZrXmlNode& document, std::int32_t code, bool& ok) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ok = SaveXmlToStream(buffer, document, code, true);
  return bytes;
}

struct TEncodingCase {
  const char* Name;
  std::int32_t Declared;   // the document's own code
  std::int32_t Code;       // the code asked for
  QByteArray Mark;         // the byte-order mark expected first
  const char* Codec;       // Python codec of the bytes after the mark, or null for iconv
  const char* IconvName;
};

void PrintTo(const TEncodingCase& c, std::ostream* os) { *os << c.Name; }

class SaveXmlToStreamEncoding : public ::testing::TestWithParam<TEncodingCase> {};

}  // namespace

TEST_P(SaveXmlToStreamEncoding, BytesDecodeOutsideToTheLines) {
  const TEncodingCase& c = GetParam();
  auto document = Document(c.Declared);
  bool ok = false;
  const QByteArray bytes = Save(*document, c.Code, ok);
  ASSERT_TRUE(ok);
  ASSERT_TRUE(bytes.startsWith(c.Mark)) << c.Name;
  const QByteArray body = bytes.mid(c.Mark.size());
  const QString decoded = c.Codec ? PythonDecode(QString::fromLatin1(c.Codec), body)
                                  : IconvDecode(QString::fromLatin1(c.IconvName), body);
  const QString declaration = c.Declared == 0 ? QString() : Declaration(TZrXmlNode::EncodingName(c.Declared));
  EXPECT_EQ(decoded, declaration + Body()) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SaveXmlToStreamEncoding,
    ::testing::Values(
        // a document declared utf-8 written with its own code, and with code 1
        TEncodingCase{"Utf8Own", 3, 0, QByteArray("\xEF\xBB\xBF"), "utf_8", nullptr},
        TEncodingCase{"Utf8AsCode1", 3, 1, QByteArray("\xFF\xFE"), "utf_16_le", nullptr},
        TEncodingCase{"Utf16BE", 1, 2, QByteArray("\xFE\xFF"), "utf_16_be", nullptr},
        TEncodingCase{"Utf7", 1, 4, QByteArray(), "utf_7", nullptr},
        TEncodingCase{"AnsiCp932", 5, 5, QByteArray(), nullptr, "CP932"},
        // no declaration and no code of its own: UTF-16 little-endian
        TEncodingCase{"Undeclared", 0, 0, QByteArray("\xFF\xFE"), "utf_16_le", nullptr}),
    [](const ::testing::TestParamInfo<TEncodingCase>& info) { return std::string(info.param.Name); });

TEST(SaveXmlToStream, RefusedCodesWriteNothing) {
  for (const std::int32_t code : {6, 7, 8, -1}) {
    auto document = Document(1);
    QByteArray bytes("kept");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    buffer.seek(2);
    EXPECT_FALSE(SaveXmlToStream(buffer, *document, code, true)) << code;
    EXPECT_EQ(bytes, QByteArray("kept")) << code;
    EXPECT_EQ(buffer.pos(), 2) << code;
  }
  // A document of its own code 6 ("jis") asked with code 0 is refused the same way.
  auto jis = Document(6);
  bool ok = true;
  EXPECT_TRUE(Save(*jis, 0, ok).isEmpty());
  EXPECT_FALSE(ok);
}

TEST(SaveXmlToStream, WritesFromTheStreamPosition) {
  auto document = Document(3);
  QByteArray bytes("head|tail");
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadWrite);
  buffer.seek(5);
  ASSERT_TRUE(SaveXmlToStream(buffer, *document, 0, true));
  EXPECT_TRUE(bytes.startsWith("head|\xEF\xBB\xBF<?xml"));
  EXPECT_TRUE(bytes.endsWith("</root>\r\n"));
  // A stream not open for writing takes nothing.
  QByteArray closed;
  QBuffer reader(&closed);
  reader.open(QIODevice::ReadOnly);
  EXPECT_FALSE(SaveXmlToStream(reader, *document, 0, true));
}

TEST(XmlNodeToLines, CodeZeroBecomesTheDocumentsAndLinesReplaceTheList) {
  auto document = Document(3);
  QStringList lines{u"old"_s, u"lines"_s};
  std::int32_t code = 0;
  ASSERT_TRUE(XmlNodeToLines(lines, *document, code, false));
  EXPECT_EQ(code, 3);
  EXPECT_EQ(lines, QStringList({u"<?xml version=\"1.0\" encoding=\"utf-8\"?>"_s, u"<root>"_s,
                                u"  <試験名>孔内水平載荷試験 0.00m～5.20m</試験名>"_s, u"  <empty></empty>"_s,
                                u"</root>"_s}));
  code = 2;  // a code given stays
  ASSERT_TRUE(XmlNodeToLines(lines, *document, code, true));
  EXPECT_EQ(code, 2);
  EXPECT_EQ(lines.value(3), u"  <empty />"_s);
}
