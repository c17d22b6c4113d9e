// Loading and saving exchange XML files: encodings, the prolog checks, the written encodings.
#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bedioreadinfo.h"
#include "Borxmlio.h"
#include "ZrCutBoreholeFixture.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

// Japanese text gets into the byte documents through this helper, so a test can put Shift_JIS
// bytes beside ASCII markup without spelling them out as escapes.
QByteArray Sjis(const QString& text) {
  QByteArray bytes;
  ZrEncodeText(text, TZrTextEncoding::ShiftJis, bytes);
  return bytes;
}

// A document whose first 255 bytes are plain ASCII: the declaration (or none), a DOCTYPE and a
// padding comment; the Japanese text comes later.
QByteArray AsciiProbeDocument(const QByteArray& declaration, const QByteArray& tail) {
  QByteArray bytes = declaration + "\r\n<!DOCTYPE root SYSTEM \"BED0400.DTD\">\r\n<root DTD_version=\"4.00\">\r\n";
  // The padding alone is longer than 255 bytes, so the tail lies behind the probe block even when
  // the declaration passed in is empty. Shortening it would let the tail's bytes decide the
  // detection and defeat the tests built on this document.
  bytes += "<!-- " + QByteArray(300, 'x') + " -->\r\n";
  // The document ends in exactly one CR LF. Tests that want a file without a break after its last
  // line cut these two bytes off with chop(2).
  bytes += "<a>" + tail + "</a>\r\n</root>\r\n";
  return bytes;
}

// Reads back the tail that AsciiProbeDocument put into the a element. The document's children are
// searched by name, because the root need not be the first of them. A missing root or a missing a
// gives an empty string, so a comparison with real text fails instead of dereferencing null.
QString TextOfA(TZrXmlNode& document) {
  for (const TZrXmlNodePtr& child : document.Children) {
    if (child->Name == u"root"_s) {
      TZrXmlNode* a = child->FindFirst(u"a"_s);
      return a != nullptr ? a->Text : QString();
    }
  }
  return QString();
}

}  // namespace

// ---- real files ---------------------------------------------------------------------------

TEST(BorXmlLoad, RealSamplesDecodePassThePrologAndReadTheHeaderInOrder) {
  // Encoding uses the loader's numbers, which the fixtures of the next test tie to encodings: 1
  // and 2 are UTF-16 little and big endian, 3 is UTF-8, 4 UTF-7, 5 Shift_JIS, 6 ISO-2022-JP and 7
  // EUC-JP. 0 means that none was found. Version is the form version as one number, 400 for the
  // VER4 files.
  struct Case {
    const char* File;
    int Encoding;
    int Version;
  };
  const Case cases[] = {
      {"BOREHOLE_FUKUI_18000230751502402-BED0001.xml", 5, 300},
      {"BOREHOLE_FUKUI_18000231551203996-BED0003.xml", 3, 300},
      {"BOREHOLE_FUKUI_18000231551801418-BED0002.xml", 3, 300},
      {"BOREHOLE_FUKUI_18000234650901407-BED0001.xml", 5, 300},
      {"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml", 3, 400},
      {"BOREHOLE_K-NET_BED10118000010002.xml", 5, 210},
      {"BOREHOLE_K-NET_BED10125000010003.xml", 5, 210},
      {"BOREHOLE_KIK-NET_BED10118000020002.xml", 3, 210},
      {"BOREHOLE_KIK-NET_BED10121000020005.xml", 3, 210},
      {"BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml", 3, 400},
  };
  TZrMessageRecorder messages;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    // The error list outlives a single load, so it is emptied for each file. Otherwise the warning
    // count checked further down could include entries of an earlier round.
    ClearErrors();
    TZrXmlNode document;
    ASSERT_TRUE(LoadBorXmlFile(ZrTestDataPath(u"boring-xml/"_s + QString::fromLatin1(c.File)), document));
    EXPECT_EQ(document.Encoding, c.Encoding);
    EXPECT_EQ(messages.Count(), 0);

    TZrXmlNode* root = document.FindFirst(u"ボーリング情報"_s);
    ASSERT_NE(root, nullptr);
    // NextChild walks a position kept in the node. It is reset once here, and the same position is
    // used again after the header has been read, to find the data element. Another NextChild call
    // in between would make that check look at the wrong child.
    root->ResetIteration();
    TBoringLogInfo info;
    TBoringVersion version(c.Version);
    // The version object is built from the number alone, so the agency is filled in by hand before
    // the header is read.
    version.Agency = kAgencyMlit;
    ASSERT_TRUE(ReadBedHeader(root->NextChild(), info, version, false, false));
    // The survey basics, the company and the boring basics were read.
    EXPECT_FALSE(info.SurveyName.isEmpty());
    EXPECT_FALSE(info.CompanyName.isEmpty());
    EXPECT_FALSE(info.TotalLength.IsNoValue());
    // The header is read from its first one or two children; the next one is the data element.
    TZrXmlNode* data = root->NextChild();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Name, u"コア情報"_s);
    EXPECT_EQ(GetWarningCount(), 0);
    // Only the two samples with version 400 are held to a public flag; for the older forms the
    // value is left unchecked.
    if (c.Version >= 400) {
      EXPECT_EQ(info.PublicFlagCode, 1);
    }
    // The decoded text is Japanese, not a misread of its bytes.
    TZrXmlNode* title = root->FindFirst(u"標題情報"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_NE(title->FindFirst(u"調査基本情報"_s), nullptr);
  }
}

// ---- encodings ----------------------------------------------------------------------------

TEST(BorXmlLoad, EncodingFixturesAreDetectedAndDecodedToTheSameText) {
  const struct {
    const char* File;
    int Encoding;
  } cases[] = {
      {"enc-utf8.xml", 3},        {"enc-cp932.xml", 5},       {"enc-eucjp.xml", 7},
      {"enc-iso2022jp.xml", 6},   {"enc-utf7.xml", 4},        {"enc-utf16le.xml", 1},
      {"enc-utf16le-bom.xml", 1}, {"enc-utf16be.xml", 2},     {"enc-utf16be-bom.xml", 2},
  };
  // The reference text goes through the text codec alone and not through the XML loader, so a
  // mistake in the loader's own decoding cannot appear on both sides of the comparison.
  QString source;
  ASSERT_TRUE(ZrDecodeText(ZrReadFileBytes(ZrTestDataPath(u"exchange/source-utf8.xml"_s)), TZrTextEncoding::Utf8,
                           source)
                  .Ok);
  // Everything after the declaration line, with CR LF after every line.
  QStringList expected = source.split(u'\n');
  // A text that ends in a line feed splits into one empty piece too many. It is no line of the
  // file and would make the lists differ in length.
  if (expected.last().isEmpty()) expected.removeLast();
  // The first line is left out here and by mid(1) below, so the fixtures may differ in their
  // declaration and must agree in all that follows.
  expected.removeFirst();

  TZrMessageRecorder messages;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    QByteArray bytes = ZrReadFileBytes(ZrTestDataPath(u"exchange/"_s + QString::fromLatin1(c.File)));
    ASSERT_FALSE(bytes.isEmpty());
    QStringList lines;
    // The start value is no valid code, so a decoder that returned true without setting the number
    // would fail the comparison.
    std::int32_t code = -1;
    ASSERT_TRUE(DecodeXmlStream(bytes, lines, code));
    EXPECT_EQ(code, c.Encoding);
    ASSERT_FALSE(lines.isEmpty());
    // A byte order mark has to be consumed while decoding. Left in place, it would stand before
    // the declaration as the character U+FEFF.
    EXPECT_FALSE(lines[0].startsWith(QChar(0xFEFF)));
    EXPECT_EQ(lines.mid(1), expected);

    TZrXmlNode document;
    // The same file goes through the whole loading path as well, which must arrive at the same
    // number as the decoding step alone.
    EXPECT_TRUE(LoadBorXmlFile(ZrTestDataPath(u"exchange/"_s + QString::fromLatin1(c.File)), document));
    EXPECT_EQ(document.Encoding, c.Encoding);
  }
  EXPECT_EQ(messages.Count(), 0);
}

TEST(BorXmlEncoding, FirstBytesDecideOrHandOverToTheContent) {
  // This row and the one with 128 blanks pin the limit on leading blanks: with 127 the plus sign
  // at offset 127 is still recognised as UTF-7, one blank more and the result is 0.
  const QByteArray blanks127(127, ' ');
  // Byte strings that contain a zero are given with their length, since a plain literal would end
  // at the first zero. The rows show that a leading blank is passed over while a leading tab or
  // line break gives 0, and that a plus sign counts as UTF-7 only when an A follows. The last row
  // declares utf-8 but holds a JIS escape, and the escape wins with 6.
  const struct {
    const char* Name;
    QByteArray Bytes;
    int Expected;
  } cases[] = {
      {"empty", QByteArray(), 0},
      {"line break first", "\n<?xml version=\"1.0\"?>", 0},
      {"tab first", "\t<?xml version=\"1.0\"?>", 0},
      {"UTF-16LE mark", QByteArray("\xFF\xFE<\0?\0", 6), 1},
      {"UTF-16BE mark", QByteArray("\xFE\xFF\0<\0?", 6), 2},
      {"FF without FE", QByteArray("\xFF\x00", 2), 0},
      {"UTF-8 mark", "\xEF\xBB\xBF<?xml?>", 3},
      {"EF without the mark", "\xEF\xBB<", 0},
      {"UTF-16LE '<' without mark", QByteArray("<\0?\0x\0", 6), 1},
      {"UTF-16LE blank without mark", QByteArray(" \0<\0", 4), 1},
      {"UTF-16BE '<' without mark", QByteArray("\0<\0?", 4), 2},
      {"UTF-16BE blank without mark", QByteArray("\0 \0<", 4), 2},
      {"zero then other", QByteArray("\0x", 2), 0},
      {"UTF-7", "+ADw-?xml", 4},
      {"plus without A", "+ZZZ", 0},
      {"blanks then UTF-7", "   +ADw-?xml", 4},
      {"127 blanks then plus", blanks127 + "+ADw-", 4},
      {"128 blanks", QByteArray(128, ' ') + "+ADw-", 0},
      {"letter first", "abc", 0},
      {"Shift_JIS content", "<a>" + Sjis(u"ボーリング"_s) + "</a>", 5},
      {"UTF-8 content", u"<a>ボーリング情報</a>"_s.toUtf8(), 3},
      {"JIS escape beats a declaration", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\x1B$B%\\\x1B(B", 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(DetectXmlEncoding(c.Bytes), c.Expected);
  }
}

TEST(BorXmlEncoding, DeclarationReaderFindsTheRealPseudoAttribute) {
  // 0 tells the caller that the declaration gives no usable answer. Quoted values have to be
  // skipped as a whole: in version="encoding='utf-8'" encoding="euc-jp" a mere search for the word
  // would find utf-8 and give 3, while the real attribute gives 7. The search for the '<' is
  // bounded too, as offset 200 is reached and offset 250 is not. "<?XML" gives 0 here, although
  // the prolog check lets "<?XmL" pass.
  const struct {
    const char* Name;
    QByteArray Bytes;
    int Expected;
  } cases[] = {
      {"plain", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", 5},
      {"single quotes, blanks, upper case", "<?xml version='1.0' encoding = 'SJIS'?>", 5},
      {"encoding inside a quoted value", "<?xml version=\"encoding='utf-8'\" encoding=\"euc-jp\"?>", 7},
      {"escaped quote inside a value", "<?xml a=\"x\\\"encoding='utf-8'\" encoding=\"jis\"?>", 6},
      {"after the end of the declaration", "<?xml version=\"1.0\"?><a encoding=\"utf-8\"/>", 0},
      {"no blank after xml", "<?xmlencoding=\"utf-8\"?>", 0},
      {"upper-case XML", "<?XML version=\"1.0\" encoding=\"utf-8\"?>", 0},
      {"no equals sign", "<?xml encoding \"utf-8\"?>", 0},
      {"unquoted name", "<?xml encoding=utf-8?>", 0},
      {"empty name", "<?xml encoding=\"\"?>", 0},
      {"unknown name", "<?xml encoding=\"latin1\"?>", 0},
      {"UTF-16 names", "<?xml encoding=\"UTF_16LE\"?>", 1},
      {"UTF-16BE", "<?xml encoding=\"utf16be\"?>", 2},
      {"no '<' at all", "hello", 0},
      {"'<' at offset 250", QByteArray(250, ' ') + "<?xml encoding=\"utf-8\"?>", 0},
      {"'<' at offset 200", QByteArray(200, ' ') + "<?xml encoding=\"utf-8\"?>", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ReadDeclaredEncoding(c.Bytes), c.Expected);
  }
}

// Plain ASCII in the first 255 bytes says nothing about the encoding: the declaration decides,
// and without a usable one the whole file.
TEST(BorXmlEncoding, AsciiProbeFollowsTheDeclarationThenTheWholeFile) {
  const QString japanese = u"暗灰色の礫混じり砂"_s;
  // The EUC-JP row has no tail, so only its declaration can lead to 7. The utf-16 row contradicts
  // itself: its markup is stored one byte per character, so the declared name is passed over and
  // the Shift_JIS tail decides, giving 5.
  const struct {
    const char* Name;
    QByteArray Declaration;
    QByteArray Tail;
    int Expected;
  } cases[] = {
      {"declared utf-8", "<?xml version=\"1.0\" encoding=\"utf-8\"?>", japanese.toUtf8(), 3},
      {"declared Shift_JIS", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", Sjis(japanese), 5},
      {"declared EUC-JP", "<?xml version=\"1.0\" encoding=\"EUC-JP\"?>", QByteArray(), 7},
      {"no declared encoding, UTF-8 text", "<?xml version=\"1.0\"?>", japanese.toUtf8(), 3},
      {"no declared encoding, Shift_JIS text", "<?xml version=\"1.0\"?>", Sjis(japanese), 5},
      {"declared UTF-16 in a byte file", "<?xml version=\"1.0\" encoding=\"utf-16\"?>", Sjis(japanese), 5},
  };
  TZrMessageRecorder messages;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    QByteArray bytes = AsciiProbeDocument(c.Declaration, c.Tail);
    EXPECT_EQ(DetectXmlEncoding(bytes), c.Expected);
    // Without a tail there is no text to compare; that row tests the detection alone.
    if (c.Tail.isEmpty()) continue;
    TZrXmlNode document;
    ASSERT_TRUE(ParseBorXml(bytes, document));
    EXPECT_EQ(TextOfA(document), japanese);
  }
}

// A valid UTF-8 file without a declared encoding must not be refused because the probe block
// ends inside one of its characters.
TEST(BorXmlEncoding, Utf8CharacterCutByTheProbeEndStillCountsAsUtf8) {
  // The characters take three bytes each, so three paddings cover every position of the cut. The
  // markup is 89 bytes and the first seven characters 21, so the filling starts at 110 plus pad.
  // Of the 255 probe bytes 145, 144 or 143 remain for it: the last character is cut after one
  // byte, not cut, or cut after two.
  for (int pad = 0; pad < 3; ++pad) {
    SCOPED_TRACE(pad);
    QByteArray bytes = "<?xml version=\"1.0\"?>\r\n<!DOCTYPE root SYSTEM \"BED0400.DTD\">\r\n";
    bytes += "<root DTD_version=\"4.00\"><a>";
    bytes += u"ボーリング情報"_s.toUtf8();  // not Shift_JIS
    bytes += QByteArray(pad, 'x');
    while (bytes.size() < 300) bytes += u"情"_s.toUtf8();
    bytes += "</a></root>\r\n";
    EXPECT_EQ(DetectXmlEncoding(bytes), 3);
    TZrXmlNode document;
    EXPECT_TRUE(ParseBorXml(bytes, document));
  }
}

// Both converters map a row and a cell to a Shift_JIS pair. For JIS 24 22 the lead byte is (24 +
// 1) / 2 + 70 = 82 and, the row being even, the second byte is 22 + 7E = A0, all in hex. EUC-JP A4
// A2 is the same pair with the high bits set and gives the same result. Rows above 5E go to the
// lead bytes from E0 on, so 60 21 becomes E0 9F.
TEST(BorXmlEncoding, JisAndEucJpBecomeShiftJisWithCrLf) {
  // Some literals are split in two, as in "\xA0" "b", because a hex escape takes in every hex
  // digit that follows it and would swallow the letter. The JIS line break row has no closing
  // escape: the break inside the two-byte part must come out as CR LF without ending that mode, so
  // the pair after it still converts.
  const struct {
    const char* Name;
    bool Jis;
    QByteArray In;
    QByteArray Out;
  } cases[] = {
      {"JIS pair", true, "a\x1B$B$\"\x1B(Bb", "a\x82\xA0" "b"},
      {"JIS odd row, high cell", true, "\x1B$B%s\x1B(B", "\x83\x93"},
      {"JIS row above 5E", true, "\x1B$B`!\x1B(B", "\xE0\x9F"},
      {"JIS pair out of range", true, "\x1B$B\x01\x02\x1B(B", "\x81\xA1"},
      {"JIS line breaks in both modes", true, "a\nb\rc\r\n\x1B$B\n$\"", "a\r\nb\r\nc\r\n\r\n\x82\xA0"},
      {"JIS stray escape", true, "\x1BXa", "\x1BXa"},
      {"EUC pair", false, "\xA4\xA2", "\x82\xA0"},
      {"EUC half-width katakana", false, "\x8E\xB1z", "\xB1z"},
      {"EUC stray 8E", false, "\x8E" "A", "A"},
      {"EUC bad second byte", false, "\xA4" "A", "\x81\xA1"},
      {"EUC line breaks", false, "a\rb\n", "a\r\nb\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    QByteArray bytes = c.In;
    // The conversion works in place and reports success for the malformed rows too. A pair that
    // cannot be mapped becomes 81 A1, and a stray 8E is dropped, so one bad character does not
    // cost the whole file.
    EXPECT_TRUE(c.Jis ? ConvertJisToShiftJis(bytes) : ConvertEucJpToShiftJis(bytes));
    // Compared as hex text, so a failure prints readable byte values.
    EXPECT_EQ(bytes.toHex(' '), c.Out.toHex(' '));
  }
}

// Finding no encoding and failing to open the file both return false in silence here, unlike the
// prolog checks. LoadBedXml is the one that names the path, as the next test shows.
TEST(BorXmlLoad, NoEncodingFoundFailsWithoutAMessage) {
  TZrMessageRecorder messages;
  for (QByteArray bytes : {QByteArray(), QByteArray("\t<?xml version=\"1.0\"?>"), QByteArray("\x01<a/>")}) {
    TZrXmlNode document;
    EXPECT_FALSE(ParseBorXml(bytes, document));
  }
  TZrXmlNode document;
  EXPECT_FALSE(LoadBorXmlFile(u"/nonexistent/folder/file.xml"_s, document));
  EXPECT_EQ(messages.Count(), 0);
}

// A file is read whole whatever its size says: a folder does not open, a file the system
// reports as empty but that has content (as /proc has them) is read to its end, and a missing
// document says that it could not be opened.
TEST(BorXmlLoad, FilesAreReadWholeOrSayWhyNot) {
  QTemporaryDir dir;
  const QString plain = dir.filePath(u"plain.xml"_s);
  // The body is longer than 64 KB, so a reader that stopped after one block of that size would
  // return too little. It need not be well-formed, as only the bytes are compared.
  const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n" + QByteArray(70000, 'x');
  ASSERT_TRUE(ZrWriteFileBytes(plain, body));
  const QString empty = dir.filePath(u"empty.xml"_s);
  ASSERT_TRUE(ZrWriteFileBytes(empty, QByteArray()));
  const QString one = dir.filePath(u"one.xml"_s);
  ASSERT_TRUE(ZrWriteFileBytes(one, QByteArray("<")));
  const QString folder = dir.filePath(u"folder.xml"_s);
  ASSERT_TRUE(QDir().mkdir(folder));
  // The /proc row ties this test to Linux. Being empty is no failure: the empty file gives Read
  // with no bytes, while CannotOpen is kept for the folder and the missing file.
  const struct {
    const char* What;
    QString Path;
    TBorFileRead Outcome;
  } cases[] = {
      {"a plain file", plain, TBorFileRead::Read},
      {"an empty file", empty, TBorFileRead::Read},
      {"a file of one byte", one, TBorFileRead::Read},
      {"a file whose size says 0", u"/proc/self/status"_s, TBorFileRead::Read},
      {"a folder", folder, TBorFileRead::CannotOpen},
      {"a missing file", dir.filePath(u"missing.xml"_s), TBorFileRead::CannotOpen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // The buffer starts with content, so the test also shows that a read replaces it rather than
    // appending, and that an empty file leaves it empty.
    QByteArray bytes("left over");
    EXPECT_EQ(ReadBorXmlFile(c.Path, bytes), c.Outcome);
    if (c.Path == plain) {
      EXPECT_EQ(bytes, body);
    } else if (c.Path == one) {
      EXPECT_EQ(bytes, QByteArray("<"));
    } else if (c.Path == empty) {
      EXPECT_TRUE(bytes.isEmpty());
    } else if (c.Path.startsWith(u"/proc"_s)) {
      // The content of this file changes from run to run, so only a field name that it is known to
      // hold is looked for.
      EXPECT_TRUE(bytes.contains("Name:"));
    }
  }
  for (const QString& path : {folder, dir.filePath(u"missing.xml"_s)}) {
    TZrMessageRecorder messages;
    ClearErrors();
    TZrXmlNode document;
    bool fromContainer = true;
    EXPECT_FALSE(LoadBedXml(path, document, fromContainer));
    // The reason may have been shown as a message or put into the error list, depending on the
    // message switch, and either place is accepted. The counts are asked first, so neither list is
    // read while empty.
    const QString said = messages.Count() > 0 ? messages.Texts().join(u'\n') : (GetErrorCount() > 0 ? GetError(0).Message : QString());
    EXPECT_TRUE(said.contains(u"ファイルを開けませんでした: "_s + path)) << said.toStdString();
  }
  // The two failed loads may have left entries in the shared error list, which must not reach
  // later tests.
  ClearErrors();
}

// ---- prolog checks ------------------------------------------------------------------------

TEST(BorXmlProlog, BrokenProloguesShowTheirMessage) {
  const QString head = u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"_s;
  // The DTD name carries the version as two digits of major and two of minor. The minor part is a
  // number and no fraction, so 4.0 fits BED0400, while 4.5 needs 0405 and is refused with BED0450.
  // A value without a dot is held against the last two digits: "00" fits BED0400 and "4" does not.
  // A suffix such as _200404 is accepted only with an N name, and major 10 is refused even though
  // BED1000 agrees with it.
  const struct {
    const char* Name;
    QString Text;
    QString Message;  // empty: passes
  } cases[] = {
      {"passes", head + u"<!DOCTYPE r SYSTEM \"BED0400.DTD\">\n<r DTD_version=\"4.00\"/>"_s, QString()},
      {"agriculture N file with suffix", head + u"<!DOCTYPE r SYSTEM \"BED0201N.DTD\">\n<r DTD_version=\"2.01_200404\"/>"_s, QString()},
      {"extended form", head + u"<!DOCTYPE r SYSTEM \"ZRBED0100.DTD\">\n<r DTD_version=\"1.00\"/>"_s, QString()},
      {"short minor", head + u"<!DOCTYPE r SYSTEM \"BED0400.DTD\">\n<r DTD_version=\"4.0\"/>"_s, QString()},
      {"system in lower case", head + u"<!DOCTYPE r system \"BED0400.DTD\">\n<r DTD_version=\"4.00\"/>"_s, QString()},
      {"declaration and DOCTYPE in other cases", u"<?XmL version=\"1.0\" encoding=\"utf-8\"?>\n"_s +
       u"<!doctype r SYSTEM \"BED0400.DTD\">\n<r DTD_version=\"4.00\"/>"_s, QString()},
      {"SYSTEM in full-width letters", head + u"<!DOCTYPE r ＳＹＳＴＥＭ \"BED0400.DTD\">\n<r/>"_s,
       u"DOCTYPE宣言でSYSTEMが宣言されていません"_s},
      {"no dot, last two digits", head + u"<!DOCTYPE r SYSTEM \"BED0400.DTD\">\n<r DTD_version=\"00\"/>"_s, QString()},
      {"unparsable", head + u"<a><b></a>"_s, u"XMLファイルの解析に失敗しました"_s},
      {"no declaration", u"<!DOCTYPE r SYSTEM \"BED0400.DTD\">\n<r DTD_version=\"4.00\"/>"_s, u"XML宣言から始まっていません"_s},
      {"no DOCTYPE", head + u"<r DTD_version=\"4.00\"/>"_s, u"DOCTYPE宣言が見つかりません"_s},
      {"node between declaration and DOCTYPE", head + u"<?pi x?>\n<!DOCTYPE r SYSTEM \"BED0400.DTD\">\n<r/>"_s, u"DOCTYPE宣言が見つかりません"_s},
      {"PUBLIC identifier", head + u"<!DOCTYPE r PUBLIC \"x\" \"BED0400.DTD\">\n<r/>"_s, u"DOCTYPE宣言の設定が異常です"_s},
      {"internal subset", head + u"<!DOCTYPE r SYSTEM \"BED0400.DTD\" [x]>\n<r/>"_s, u"DOCTYPE宣言の設定が異常です"_s},
      {"no SYSTEM", head + u"<!DOCTYPE r SYSTEX \"BED0400.DTD\">\n<r/>"_s, u"DOCTYPE宣言でSYSTEMが宣言されていません"_s},
      {"single quotes", head + u"<!DOCTYPE r SYSTEM 'BED0400.DTD'>\n<r/>"_s, u"DTDファイルの指定が\"\"で囲まれていません"_s},
      {"DTD name too short", head + u"<!DOCTYPE r SYSTEM \"0400.DT\">\n<r/>"_s, u"DOCTYPE宣言の設定が異常です"_s},
      {"root differs", head + u"<!DOCTYPE r SYSTEM \"BED0400.DTD\">\n<s DTD_version=\"4.00\"/>"_s, u"ルートの宣言がDOCTYPE中の定義と一致していません"_s},
      {"no DTD_version", head + u"<!DOCTYPE r SYSTEM \"BED0400.DTD\">\n<r/>"_s, u"DTD_versionがありません"_s},
      {"empty DTD_version", head + u"<!DOCTYPE r SYSTEM \"BED0400.DTD\">\n<r DTD_version=\"\"/>"_s, u"DTD_versionがありません"_s},
      {"no major number", head + u"<!DOCTYPE r SYSTEM \"BED0400.DTD\">\n<r DTD_version=\".00\"/>"_s, u"DTD_versionが不正です"_s},
      {"major 10", head + u"<!DOCTYPE r SYSTEM \"BED1000.DTD\">\n<r DTD_version=\"10.00\"/>"_s, u"DTD_versionが不正です"_s},
      {"suffix without N", head + u"<!DOCTYPE r SYSTEM \"BED0201.DTD\">\n<r DTD_version=\"2.01_200404\"/>"_s, u"DTD_versionが不正です"_s},
      {"version differs from file", head + u"<!DOCTYPE r SYSTEM \"BED0300.DTD\">\n<r DTD_version=\"4.00\"/>"_s, u"DTD_versionとDTDファイル名が一致しません"_s},
      {"4.5 needs 0405", head + u"<!DOCTYPE r SYSTEM \"BED0450.DTD\">\n<r DTD_version=\"4.5\"/>"_s, u"DTD_versionとDTDファイル名が一致しません"_s},
      {"no dot, other digits", head + u"<!DOCTYPE r SYSTEM \"BED0400.DTD\">\n<r DTD_version=\"4\"/>"_s, u"DTD_versionとDTDファイル名が一致しません"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A recorder for each row makes the counts below those of this row alone.
    TZrMessageRecorder messages;
    QByteArray bytes = c.Text.toUtf8();
    TZrXmlNode document;
    const bool ok = ParseBorXml(bytes, document);
    if (c.Message.isEmpty()) {
      EXPECT_TRUE(ok);
      EXPECT_EQ(messages.Count(), 0);
    } else {
      EXPECT_FALSE(ok);
      // Exactly one message means that the first failed check ends the work. Several rows with a
      // broken DOCTYPE lack DTD_version as well and still expect the DOCTYPE message, so the order
      // of the checks is part of what is tested.
      ASSERT_EQ(messages.Count(), 1);
      EXPECT_EQ(messages.Texts().first(), c.Message);
    }
  }
}

TEST(BorXmlCut, RootThatNeverClosesIsRefusedWithItsReason) {
  const QString head = u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE r SYSTEM \"BED0400.DTD\">\n"_s;
  // A refused row has to report the cut and not a general parse failure. The end tag must be
  // matched by its full name: "</rr>" begins like "</r" but does not close r, while "</r >" with a
  // blank does. Blanks, an end-of-file mark or a comment may follow a closed root, and a comment
  // after an open one must not hide the cut.
  const struct {
    const char* Name;
    QString Text;
    bool Refused;
  } cases[] = {
      {"closed", head + u"<r DTD_version=\"4.00\"><a>1</a></r>"_s, false},
      {"closed, blanks and an end-of-file mark after it", head + u"<r DTD_version=\"4.00\"><a/></r >\r\n\x1a"_s, false},
      {"closed, a comment after it", head + u"<r DTD_version=\"4.00\"><a/></r>\n<!-- after -->\n"_s, false},
      {"empty root", head + u"<r DTD_version=\"4.00\" />"_s, false},
      {"cut after a child", head + u"<r DTD_version=\"4.00\"><a>1</a>\n"_s, true},
      {"cut after an empty child", head + u"<r DTD_version=\"4.00\"><a/>"_s, true},
      {"cut in a text", head + u"<r DTD_version=\"4.00\"><a>12"_s, true},
      {"cut after the start tag", head + u"<r DTD_version=\"4.00\">"_s, true},
      {"a child whose name begins like the root's closes last", head + u"<r DTD_version=\"4.00\"><rr><b/></rr>"_s, true},
      {"cut behind a comment", head + u"<r DTD_version=\"4.00\"><a/><!-- note -->"_s, true},
      // The end of a file is looked at first; a comment reaching further back is read whole.
      {"closed, a long comment after it", head + u"<r DTD_version=\"4.00\"><a/></r><!-- "_s + QString(400, u'注') + u" -->"_s,
       false},
      {"cut behind a long comment", head + u"<r DTD_version=\"4.00\"><a/><!-- "_s + QString(400, u'注') + u" -->"_s,
       true},
      {"a Japanese root closed", u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE 情報 SYSTEM \"BED0400.DTD\">\n"_s +
       u"<情報 DTD_version=\"4.00\"><a/></情報>"_s, false},
  };
  for (const auto& c : cases) {
    // With line feeds alone, and with every line ended by CR LF as the files are written.
    for (const bool crLf : {false, true}) {
      SCOPED_TRACE(std::string(c.Name) + (crLf ? ", CR LF" : ", LF"));
      QString text = c.Text;
      // Existing CR LF pairs are first reduced to LF. Otherwise the row that already holds one
      // would end up with CR CR LF.
      if (crLf) text.replace(u"\r\n"_s, u"\n"_s).replace(u"\n"_s, u"\r\n"_s);
      TZrMessageRecorder messages;
      QByteArray bytes = text.toUtf8();
      TZrXmlNode document;
      EXPECT_EQ(ParseBorXml(bytes, document), !c.Refused);
      // Comparing whole lists checks the wording and the number of messages at once: one for a
      // refused text, none for an accepted one.
      EXPECT_EQ(messages.Texts(), c.Refused ? QStringList{kBorXmlCutMessage} : QStringList{});
    }
  }
}

TEST(BorXmlCut, BoreholeCutInTheMiddleIsRefusedInEveryVersion) {
  // The writer's safe save needs the suite's store; the layer names, the rock form reference.
  TBoringLogSetting::StaticObject();
  // The program folder is a setting of the whole process, so it is emptied again at the end of the
  // test.
  ZrSetProgramFolder(ZrTestBinDir());
  QTemporaryDir folder;
  TZrMessageRecorder messages;
  const std::vector<TZrCutBorehole> files = ZrWriteCutBoreholes(folder.path());
  // One pair of files is expected for each exchange version. Without this check a writer that
  // produced too few files would let the loop pass with versions untested.
  ASSERT_EQ(files.size(), ZrExchangeVersions().size());
  // Messages recorded while the files were written are dropped, since the rounds compare the
  // complete list.
  messages.Clear();
  for (const TZrCutBorehole& file : files) {
    SCOPED_TRACE(file.Version);
    TBoringLogData whole;
    EXPECT_TRUE(ReadBedFile(file.Whole, whole, false));
    EXPECT_EQ(whole.Version.Version, file.Version);
    EXPECT_EQ(messages.Texts(), QStringList{});
    TBoringLogData cut;
    EXPECT_FALSE(ReadBedFile(file.Cut, cut, false));
    EXPECT_EQ(messages.Texts(), QStringList{kBorXmlCutMessage});
    // Emptied before the second attempt, so the zero count at the end of the round speaks for the
    // silent read, and the next round starts clean.
    messages.Clear();
    // With the messages off the reason waits in the error list.
    ClearErrors();
    SetShowErrorMessage(false);
    EXPECT_FALSE(ReadBedFile(file.Cut, cut, false));
    // The switch is global and is turned on again before the next ASSERT, because a failing ASSERT
    // leaves the test at once and would keep the messages hidden for all tests after it.
    SetShowErrorMessage(true);
    ASSERT_GT(GetErrorCount(), 0);
    EXPECT_EQ(GetError(0).Message, kBorXmlCutMessage);
    EXPECT_EQ(messages.Count(), 0);
  }
  ZrSetProgramFolder(QString());
}

TEST(BorXmlProlog, MessagesStayHiddenWhileTheSwitchIsOff) {
  TZrMessageRecorder messages;
  SetShowErrorMessage(false);
  // This text lacks a DOCTYPE, which shows a message while the switch is on. The parse still has
  // to return false when it is off: hiding the message must not hide the failure.
  QByteArray bytes = "<?xml version=\"1.0\"?>\n<r/>";
  TZrXmlNode document;
  EXPECT_FALSE(ParseBorXml(bytes, document));
  SetShowErrorMessage(true);
  EXPECT_EQ(messages.Count(), 0);
}

// ---- writing ------------------------------------------------------------------------------

TEST(BorXmlSave, FilesAreWrittenInTheRecordedEncodingWithItsMark) {
  // UTF-7 has no mark of its own here: "+A" is the start of the encoded '<', which is what the
  // detection looks for. Shift_JIS has none either and begins directly with the declaration, so
  // reading it back depends on the declared name or the content.
  const struct {
    int Encoding;
    QByteArray Mark;
  } cases[] = {{1, QByteArray("\xFF\xFE", 2)}, {2, QByteArray("\xFE\xFF", 2)}, {3, "\xEF\xBB\xBF"}, {4, "+A"}, {5, "<?xml"}};
  QTemporaryDir dir;
  TZrMessageRecorder messages;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Encoding);
    TZrXmlNode document;
    document.InitDocument(1, 0, c.Encoding);
    // The DOCTYPE is added before the root, and its root name and DTD file agree with the element
    // and DTD_version set below. The file is loaded again further down, and the prolog check would
    // refuse it otherwise.
    document.AddDocType(u"BED0400.DTD"_s, u"ボーリング情報"_s);
    TZrXmlNode* root = document.AddChild(u"ボーリング情報"_s);
    root->Attribute.SetValue(u"DTD_version"_s, u"4.00"_s);
    root->AddChild(u"標題情報"_s)->Text = u"調査名（仮称）"_s;
    root->AddChild(u"コア情報"_s);
    const QString path = dir.filePath(u"out.xml"_s);
    ASSERT_TRUE(SaveBorXmlFile(path, document, true));
    const QByteArray bytes = ZrReadFileBytes(path);
    EXPECT_TRUE(bytes.startsWith(c.Mark));

    TZrXmlNode loaded;
    // The written file has to pass the loader's own detection and come back with the number it was
    // saved under.
    ASSERT_TRUE(LoadBorXmlFile(path, loaded));
    EXPECT_EQ(loaded.Encoding, c.Encoding);
    QString text;
    loaded.SaveToText(text, u"  "_s, true);
    // The element left without content must appear in the short form, and each child is indented
    // by the two blanks given to SaveToText.
    EXPECT_TRUE(text.contains(u"  <標題情報>調査名（仮称）</標題情報>\r\n  <コア情報 />\r\n"_s)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u"</ボーリング情報>\r\n"_s));
  }
  EXPECT_EQ(messages.Count(), 0);
}

TEST(BorXmlSave, UnsupportedEncodingsWriteNoFile) {
  QTemporaryDir dir;
  // 6 and 7 can be read but not written, so saving reports them in the same way as the number 8. 0
  // is refused too, but without a message.
  const struct {
    int Encoding;
    int Messages;
  } cases[] = {{0, 0}, {6, 1}, {7, 1}, {8, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Encoding);
    TZrMessageRecorder messages;
    TZrXmlNode document;
    // The document is set up with a supported encoding and only then given the number under test,
    // so it is the save that has to refuse it.
    document.InitDocument(1, 0, 1);
    document.Encoding = c.Encoding;
    document.AddChild(u"r"_s);
    const QString path = dir.filePath(u"none.xml"_s);
    EXPECT_FALSE(SaveBorXmlFile(path, document, false));
    // The refusal must come before anything is created, so that no empty file is left behind.
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(messages.Count(), c.Messages);
    if (c.Messages) {
      EXPECT_EQ(messages.Texts().first(), u"未対応のエンコード方式を選択しています"_s);
    }
  }
  TZrXmlNode document;
  // Shift_JIS can be written, so the missing folder is the only reason left for this save to fail.
  document.InitDocument(1, 0, 5);
  EXPECT_FALSE(SaveBorXmlFile(dir.filePath(u"missing/folder/x.xml"_s), document, false));
}

TEST(BorXmlSave, StreamIsUtf16WhateverTheDocumentRecords) {
  // The document records 7, which SaveBorXmlFile refuses to write. The stream form ignores that
  // number and still succeeds.
  QByteArray eucFile = ZrReadFileBytes(ZrTestDataPath(u"exchange/enc-eucjp.xml"_s));
  TZrXmlNode document;
  ASSERT_TRUE(ParseBorXml(eucFile, document));
  ASSERT_EQ(document.Encoding, 7);
  // Bytes already in the buffer must be kept. The text follows them with its own mark, so it
  // starts at offset 8: six bytes of prefix and two of mark.
  QByteArray stream = "prefix";
  ASSERT_TRUE(SaveBorXmlStream(stream, document, false));
  ASSERT_TRUE(stream.startsWith(QByteArray("prefix\xFF\xFE", 8)));
  QString text;
  ASSERT_TRUE(ZrDecodeText(stream.mid(8), TZrTextEncoding::Utf16LE, text).Ok);
  EXPECT_TRUE(text.contains(u"<公開フラグ_備考>一般公開可（図面のみ）</公開フラグ_備考>\r\n"_s));
  EXPECT_TRUE(text.endsWith(u"\r\n"_s));

  // The empty-element option decides the form of an element without text and children.
  TZrXmlNode small;
  // No DOCTYPE is needed here, as this document is only written and not parsed again.
  small.InitDocument(1, 0, 1);
  small.AddChild(u"r"_s)->AddChild(u"e"_s);
  for (bool shortForm : {true, false}) {
    QByteArray out;
    ASSERT_TRUE(SaveBorXmlStream(out, small, shortForm));
    QString written;
    ZrDecodeText(out.mid(2), TZrTextEncoding::Utf16LE, written);
    EXPECT_TRUE(written.contains(shortForm ? u"  <e />\r\n"_s : u"  <e></e>\r\n"_s)) << written.toStdString();
  }
}

// Line breaks at every place of texts longer than the blocks the line-end pass skips at once:
// the text read is the one of a plain character-by-character conversion.
TEST(BorXmlLoad, LineBreaksAnywhereInLongTextsBecomeCrLf) {
  // The fixed seed gives the same 300 texts in every run, so a failure can be repeated.
  std::mt19937 random(7);
  const char pieces[] = {'a', 'b', '\r', '\n', '.'};
  for (int round = 0; round < 300; ++round) {
    QByteArray tail;
    const int length = 1 + int(random() % 150);
    for (int i = 0; i < length; ++i) tail += pieces[random() % 5];
    tail = "[" + tail + "]";  // nothing for the parser to trim
    QString expected;
    for (qsizetype i = 0; i < tail.size(); ++i) {
      const char c = tail[i];
      if (c == '\r' || c == '\n') {
        expected += u"\r\n"_s;
        // A CR directly followed by LF is one break, so the LF is stepped over; any other CR or LF
        // is a break of its own. "a\r\r\nb" therefore has two breaks: the lone CR and then the
        // pair.
        if (c == '\r' && i + 1 < tail.size() && tail[i + 1] == '\n') ++i;
      } else {
        expected += QChar(c);
      }
    }
    // Of either byte encoding, with and without a break after the last line.
    QByteArray bytes = AsciiProbeDocument(round % 4 < 2 ? "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>"
                                                        : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                          tail);
    // Together with the choice of encoding this gives a cycle of four rounds: 0 and 1 are
    // Shift_JIS, 2 and 3 UTF-8, and the odd ones lose the CR LF after the root's end tag.
    if (round % 2 == 1) bytes.chop(2);
    TZrXmlNode document;
    ASSERT_TRUE(ParseBorXml(bytes, document));
    EXPECT_EQ(TextOfA(document), expected) << tail.toStdString();
  }
}

// Bytes that decode to no character beside line breaks, in both byte encodings: the text read
// is the decoded text with every line break made CR LF, whether or not the bytes' breaks were
// already all CR LF.
TEST(BorXmlLoad, LineBreaksBesideUndecodableBytesReadAsTheDecodedText) {
  struct Case {
    const char* Name;
    const char* Declaration;
    TZrTextEncoding Codec;
    QByteArray Tail;
  };
  // A lead byte must not take the CR or LF after it as its second byte, or the break would be
  // lost. In the last row E3 and 81 82 would form one character if the break between them were
  // dropped, so they must stay apart. The sequence at the end of the row before it is whole and
  // must still decode.
  const Case cases[] = {
      {"lead byte before CR LF", "Shift_JIS", TZrTextEncoding::ShiftJis, "[\x81\r\nx]"},
      {"lead byte before a lone LF", "Shift_JIS", TZrTextEncoding::ShiftJis, "[\x81\nx]"},
      {"lead byte before a lone CR", "Shift_JIS", TZrTextEncoding::ShiftJis, "[x\x9F\ry]"},
      {"lead byte of no characters between breaks", "Shift_JIS", TZrTextEncoding::ShiftJis, "[\r\n\x85\r\n\xA0]"},
      {"cut sequence before CR LF", "utf-8", TZrTextEncoding::Utf8, "[\xE3\x81\r\nx]"},
      {"cut sequence before a lone LF", "utf-8", TZrTextEncoding::Utf8, "[\xE3\nx]"},
      {"stray continuation bytes after CR LF", "utf-8", TZrTextEncoding::Utf8, "[\r\n\x80\x81\r\n\xE3\x81\x82]"},
      {"lead byte, break, its continuations", "utf-8", TZrTextEncoding::Utf8, "[\xE3\r\n\x81\x82]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    QString decoded;
    // The expected text takes its replacement characters from the codec itself, so the test does
    // not fix how many of them a broken sequence gives. It only demands that the loader yields the
    // same ones.
    ZrDecodeText(c.Tail, c.Codec, decoded, TZrCodecMode::Replace);
    QString expected;
    // Breaks are unified after decoding here, with the same rule as in the test above. The loader
    // has to reach this result in whatever order it does the two steps.
    for (qsizetype i = 0; i < decoded.size(); ++i) {
      const QChar ch = decoded[i];
      if (ch == u'\r' || ch == u'\n') {
        expected += u"\r\n"_s;
        if (ch == u'\r' && i + 1 < decoded.size() && decoded[i + 1] == u'\n') ++i;
      } else {
        expected += ch;
      }
    }
    ASSERT_TRUE(expected.contains(QChar(0xFFFD)));  // the case does hold an undecodable byte
    QByteArray bytes =
        AsciiProbeDocument("<?xml version=\"1.0\" encoding=\"" + QByteArray(c.Declaration) + "\"?>", c.Tail);
    TZrXmlNode document;
    ASSERT_TRUE(ParseBorXml(bytes, document));
    EXPECT_EQ(TextOfA(document), expected);
  }
}

TEST(BorXmlLoad, EveryLineBreakBecomesCrLfOnLoadAndSave) {
  // Lone CR, lone LF, CR LF and two breaks in a row, and no break after the last line.
  const QByteArray tails[] = {"x\ry\nz\r\nw", "x\r\r\ny\n\nz"};
  const QString texts[] = {u"x\r\ny\r\nz\r\nw"_s, u"x\r\n\r\ny\r\n\r\nz"_s};
  for (int i = 0; i < 2; ++i) {
    // The final CR LF is cut off and replaced by nothing, a lone LF or a lone CR, so the end of
    // the file is covered in each form beside the breaks inside the text.
    for (const QByteArray& lastBreak : {QByteArray(), QByteArray("\n"), QByteArray("\r")}) {
      QByteArray bytes = AsciiProbeDocument("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", tails[i]);
      bytes.chop(2);
      bytes += lastBreak;
      TZrXmlNode document;
      ASSERT_TRUE(ParseBorXml(bytes, document));
      EXPECT_EQ(TextOfA(document), texts[i]);
      QByteArray stream;
      ASSERT_TRUE(SaveBorXmlStream(stream, document, true));
      QString written;
      ASSERT_TRUE(ZrDecodeText(stream.mid(2), TZrTextEncoding::Utf16LE, written).Ok);
      // The saved text ends in CR LF even when the file that was read had no break after its last
      // line.
      EXPECT_TRUE(written.endsWith(u"</root>\r\n"_s));
      EXPECT_EQ(written.count(u'\r'), written.count(u'\n'));
      // Equal counts of CR, LF and CR LF pairs leave no room for a lone CR or LF anywhere in the
      // output.
      EXPECT_EQ(written.count(u'\r'), written.count(u"\r\n"_s));
    }
  }
}
