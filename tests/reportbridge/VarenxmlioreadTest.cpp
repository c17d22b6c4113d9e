// Reading XML text from bytes: each operation gives what its exchange-file twin gives, over
// fixtures whose bytes iconv made, and a text that does not parse gives one message and false.

#include <gtest/gtest.h>

#include <QProcess>

#include "Borxmlio.h"
#include "Varenxmlio.h"
#include "ZrMessage.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

using namespace Qt::Literals::StringLiterals;
using namespace reportbridge;

namespace {

// The UTF-8 text in another encoding, as iconv writes it.
QByteArray Iconv(const QString& to, const QString& text) {
  QProcess process;
  process.start(u"iconv"_s, {u"-f"_s, u"UTF-8"_s, u"-t"_s, to});
  if (!process.waitForStarted()) return QByteArray();
  process.write(text.toUtf8());
  process.closeWriteChannel();
  if (!process.waitForFinished() || process.exitCode() != 0) return QByteArray();
  return process.readAllStandardOutput();
}

const QString kBody = u"<root><name>孔名 試料</name></root>"_s;

struct TDetectCase {
  const char* Label;
  QByteArray Bytes;
  std::int32_t Encoding;  // -1: whatever the twin finds
};

std::vector<TDetectCase> DetectCases() {
  const QString jisBody = u"<root><name>孔名 試料</name></root>"_s;
  return {
      {"Utf16LeMark", QByteArray("\xFF\xFE", 2) + Iconv(u"UTF-16LE"_s, kBody), 1},
      {"Utf16BeMark", QByteArray("\xFE\xFF", 2) + Iconv(u"UTF-16BE"_s, kBody), 2},
      {"Utf8Mark", QByteArray("\xEF\xBB\xBF") + kBody.toUtf8(), 3},
      {"ShiftJisBytes", Iconv(u"CP932"_s, kBody), 5},
      {"JisEscape", Iconv(u"ISO-2022-JP"_s, jisBody), 6},
      {"EucJpBytes", Iconv(u"EUC-JP"_s, u"<root><name>漢字漢字漢字漢字</name></root>"_s), 7},
      {"AsciiDeclaredUtf8", QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root/>"), -1},
      {"AsciiDeclaredEucInSingleQuotes", QByteArray("<?xml version='1.0' encoding='euc-jp'?><root/>"), -1},
  };
}

}  // namespace

TEST(VarenXmlRead, EncodingOfEachFixtureIsTheTwinsAndTheTextLoads) {
  for (const TDetectCase& c : DetectCases()) {
    SCOPED_TRACE(c.Label);
    ASSERT_FALSE(c.Bytes.isEmpty());
    const std::int32_t found = DetectXmlStreamEncoding(c.Bytes);
    EXPECT_EQ(found, DetectXmlEncoding(c.Bytes));
    if (c.Encoding >= 0) {
      EXPECT_EQ(found, c.Encoding);
    }
    const QByteArray sample = c.Bytes.left(256);
    EXPECT_EQ(GuessXmlBytesEncoding(sample), GuessJapaneseEncoding(sample));
    EXPECT_EQ(ReadXmlDeclaredEncoding(sample), ReadDeclaredEncoding(sample));

    QByteArray stream = c.Bytes;
    TZrXmlNode document;
    ASSERT_TRUE(LoadXmlStream(stream, document, 0));
    ASSERT_FALSE(document.Children.empty());
    const TZrXmlNode& root = *document.Children.back();
    EXPECT_EQ(root.Name, u"root"_s);
    if (c.Encoding >= 1 && c.Encoding != 7) {
      ASSERT_FALSE(root.Children.empty());
      EXPECT_EQ(root.Children[0]->Text, u"孔名 試料"_s);
    } else if (c.Encoding == 7) {
      ASSERT_FALSE(root.Children.empty());
      EXPECT_EQ(root.Children[0]->Text, u"漢字漢字漢字漢字"_s);
    }
  }
}

TEST(VarenXmlRead, JisAndEucPairsBecomeShiftJisWithCrLfAsTheTwinWrites) {
  struct TCase {
    const char* Label;
    QByteArray Bytes;
    bool Jis;
    QByteArray Expected;
  } cases[] = {
      {"JisPair", QByteArray("\x1B$B\x30\x21\x1B(B"), true, QByteArray("\x88\x9F")},
      {"EucPair", QByteArray("\xB0\xA1"), false, QByteArray("\x88\x9F")},
      {"JisLineEnds", QByteArray("a\nb\r\nc"), true, QByteArray("a\r\nb\r\nc")},
      {"EucLineEnds", QByteArray("a\nb\r\nc"), false, QByteArray("a\r\nb\r\nc")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Label);
    QByteArray ours = c.Bytes;
    QByteArray twin = c.Bytes;
    if (c.Jis) {
      ConvertJisStreamToShiftJis(ours);
      ConvertJisToShiftJis(twin);
    } else {
      ConvertEucStreamToShiftJis(ours);
      ConvertEucJpToShiftJis(twin);
    }
    EXPECT_EQ(ours, c.Expected);
    EXPECT_EQ(ours, twin);
  }
}

TEST(VarenXmlRead, StringsTakeTheFoundEncodingAndRefuseUnknownOnes) {
  QByteArray stream = QByteArray("\xFF\xFE", 2) + Iconv(u"UTF-16LE"_s, u"<a>\r\n<b/>\r\n</a>"_s);
  QStringList lines{u"kept"_s};
  std::int32_t encoding = 0;
  ASSERT_TRUE(LoadXmlStreamToStrings(stream, lines, encoding));
  EXPECT_EQ(encoding, 1);
  EXPECT_EQ(lines, (QStringList{u"<a>"_s, u"<b/>"_s, u"</a>"_s}));

  for (std::int32_t bad : {8, -1}) {
    lines = QStringList{u"kept"_s};
    encoding = bad;
    EXPECT_FALSE(LoadXmlStreamToStrings(stream, lines, encoding));
    EXPECT_EQ(lines, QStringList{u"kept"_s});
  }
  // No encoding found: false, no message.
  TZrMessageRecorder recorder(ZrMsgOk);
  QByteArray control("\x01\x02\x03");
  TZrXmlNode document;
  EXPECT_FALSE(LoadXmlStream(control, document, 0));
  EXPECT_EQ(recorder.Count(), 0);
}

TEST(VarenXmlRead, BrokenTextShowsOneMessageAndGivesFalse) {
  SetShowErrorMessage(true);
  TZrMessageRecorder recorder(ZrMsgOk);
  QByteArray stream = QByteArray("\xEF\xBB\xBF") + u"<root><a></root>"_s.toUtf8();
  TZrXmlNode document;
  EXPECT_FALSE(LoadXmlStream(stream, document, 0));
  ASSERT_EQ(recorder.Count(), 1);
  EXPECT_EQ(recorder.Texts().value(0), u"XMLファイルの解析に失敗しました"_s);
}
