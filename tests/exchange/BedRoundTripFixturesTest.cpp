// Small documents whose values a save in their own version used to lose or change: each reads,
// is written as public XML of its version, and reads back to the same document; the written
// file holds the stated element texts, is valid against its DTD, and writing the re-read
// document again gives the same bytes. The real files keep to their DTD in the same way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <utility>
#include <vector>

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// Texts of an element name in the written file, in document order.
using TElementTexts = std::pair<QString, QStringList>;

struct TRoundTripCase {
  const char* File;
  QStringList Warnings;  // of the first read, as "message|place|value"
  std::vector<TElementTexts> Written;
  bool ValidOnInput = true;
};

QStringList Repeated(const QStringList& pattern, int times) {
  QStringList list;
  for (int i = 0; i < times; ++i) list << pattern;
  return list;
}

QStringList WaterLevelDates() {
  QStringList dates;
  for (int day = 1; day <= 12; ++day) {
    const QString date = u"2023-06-"_s + QString::number(day).rightJustified(2, u'0');
    dates << date << date;
  }
  return dates;
}

QStringList SampleNumbers() {
  QStringList numbers;
  for (const char16_t* depth :
       {u"0.20", u"0.50", u"1.00", u"1.50", u"2.00", u"2.50", u"3.00", u"3.50", u"4.00", u"4.50"}) {
    numbers << u"S"_s + QString::fromUtf16(depth) + u"-1"_s << u"S"_s + QString::fromUtf16(depth) + u"-2"_s;
  }
  return numbers;
}

std::vector<TRoundTripCase> Cases() {
  return {
      {"speeds.xml",
       {u"掘進速度_掘進速度は数値でありません|2.00|120～150"_s},
       {{u"掘進速度_下端深度"_s, {u"1.00"_s, u"2.00"_s}}, {u"掘進速度_掘進速度"_s, {u"80"_s, QString()}}}},
      {"recoveries.xml",
       {},
       {{u"コア採取率_下端深度"_s, {u"1.00"_s, u"2.00"_s, u"3.00"_s}},
        {u"コア採取率_採取率"_s, {u"100"_s, QString(), u"80"_s}},
        {u"掘進速度_下端深度"_s, {}}}},
      {"period-no-start.xml",
       {},
       {{u"調査期間_開始年月日"_s, {QString()}}, {u"調査期間_終了年月日"_s, {u"2023-06-12"_s}}}},
      {"period-no-end.xml",
       {},
       {{u"調査期間_開始年月日"_s, {u"2023-06-05"_s}}, {u"調査期間_終了年月日"_s, {QString()}}}},
      {"period-zero-start.xml",
       {},
       {{u"調査期間_開始年月日"_s, {u"0000-00-00"_s}}, {u"調査期間_終了年月日"_s, {u"2023-06-12"_s}}}},
      {"period-month-end.xml",
       {},
       {{u"調査期間_開始年月日"_s, {QString()}}, {u"調査期間_終了年月日"_s, {u"2023-06"_s}}}},
      {"period-empty.xml", {}, {{u"調査期間_開始年月日"_s, {QString()}}, {u"調査期間_終了年月日"_s, {QString()}}}},
      {"codes-missing.xml",
       {},
       {{u"試錐機_方法"_s, {QString()}},
        {u"ハンマー落下用具_コード"_s, {QString()}},
        {u"N値記録用具_コード"_s, {QString()}},
        {u"ルジオン試験_圧力管理方法コード"_s, {QString()}},
        {u"ルジオン試験_ルジオン値区分"_s, {QString()}},
        {u"孔内水平載荷試験_試験方法コード"_s, {QString()}}}},
      {"codes-empty-method.xml", {}, {{u"試錐機_方法"_s, {QString()}}}},
      {"sort-water-levels.xml",
       {},
       {{u"孔内水位_測定年月日"_s, WaterLevelDates()},
        {u"孔内水位_掘削状況コード"_s, Repeated({u"1"_s, u"3"_s}, 12)}}},
      {"sort-samplings.xml",
       {},
       {{u"試料採取_試料番号"_s, SampleNumbers()}, {u"試料採取_採取方法コード"_s, Repeated({u"200"_s, u"100"_s}, 10)}}},
      {"pressures.xml",
       {},
       {{u"給圧条件_給圧"_s, {u"1.25"_s, u"0.2"_s, u"0.0"_s}}, {u"送水条件_送水圧"_s, {u"0.05"_s}}}},
      {"casing.xml", {}, {{u"掘削工程_ケーシング下端深度"_s, {QString()}}}},
      {"bare-points.xml",
       {},
       {{u"孔内水位_孔内水位"_s, {u"0.70"_s}},
        {u"掘削工程_掘進深度"_s, {u"54.00"_s}},
        {u"掘削工程_ケーシング下端深度"_s, {QString()}}}},
      {"water-remark-400.xml", {}, {{u"孔内水位_水位種別備考"_s, {u"清水被圧"_s}}}},
      {"free-info.xml",
       {},
       {{u"フリー情報"_s, {u"自由記述"_s, u"2013/10/30 17:53 ver2.10→ver3.00 XML変換実施"_s}}},
       false},
  };
}

QStringList Warnings() {
  QStringList texts;
  for (int i = 0; i < GetWarningCount(); ++i) {
    const ErrorRecord& w = GetWarning(i);
    texts << w.Message + u'|' + w.Place + u'|' + w.Value;
  }
  return texts;
}

// The whole document as the extended form gives it, from a copy (the writer sorts).
QString ExtendedText(const TBoringLogData& data) {
  TBoringLogData copy = data;
  QString text;
  WriteBedText(text, copy, data.Version);
  return text;
}

void CollectTexts(const TZrXmlNode* node, const QString& name, QStringList& texts) {
  std::vector<const TZrXmlNode*> pending{node};
  while (!pending.empty()) {
    const TZrXmlNode* current = pending.back();
    pending.pop_back();
    if (current->Name == name) texts << current->Text;
    for (auto it = current->Children.rbegin(); it != current->Children.rend(); ++it) pending.push_back(it->get());
  }
}

QStringList WrittenTexts(const QString& path, const QString& name) {
  TZrXmlNode document;
  bool fromContainer = false;
  QStringList texts;
  if (LoadBedXml(path, document, fromContainer)) CollectTexts(&document, name, texts);
  return texts;
}

class RoundTripFixtures : public testing::Test {
 protected:
  void SetUp() override {
    TBoringLogSetting::StaticObject();
    ASSERT_TRUE(Dir.isValid());
    ZrSetProgramFolder(ZrTestBinDir());
    ClearErrors();
    Xmllint = QStandardPaths::findExecutable(u"xmllint"_s);
  }
  QString PathOf(const QString& name) const { return Dir.filePath(name); }

  // The DTD of the file's version as UTF-8 beside the files checked, so that their DOCTYPE
  // finds it; empty when the version has none.
  QString DtdFor(const QString& path) {
    const QByteArray head = ZrReadFileBytes(path).left(400);
    for (const char* name : {"BED0200", "BED0201", "BED0210", "BED0300", "BED0400"}) {
      if (!head.contains(name)) continue;
      const QString dtd = PathOf(QString::fromLatin1(name) + u".DTD"_s);
      if (!QFile::exists(dtd)) {
        const QByteArray utf16 = ZrReadFileBytes(ZrTestDataPath(u"dtd/"_s + QString::fromLatin1(name) + u".DTD"_s));
        QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.constData()), utf16.size() / 2);
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        ZrWriteFileBytes(dtd, text.toUtf8());
      }
      return dtd;
    }
    return QString();
  }

  // xmllint's complaints about the file, re-encoded to UTF-8 first; "no DTD" when it has none.
  QString ValidityErrors(const QString& path) {
    const QString dtd = DtdFor(path);
    if (dtd.isEmpty()) return u"no DTD"_s;
    QByteArray bytes = ZrReadFileBytes(path);
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    const qsizetype end = bytes.indexOf("?>");
    const QByteArray declaration = bytes.left(end).toLower();
    QString text;
    if (declaration.contains("shift_jis")) {
      ZrDecodeText(bytes.mid(end + 2), TZrTextEncoding::ShiftJis, text, TZrCodecMode::Replace);
    } else {
      text = QString::fromUtf8(bytes.mid(end + 2));
    }
    const QString copy = PathOf(u"checked.xml"_s);
    ZrWriteFileBytes(copy, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + text.toUtf8());
    QProcess process;
    process.start(Xmllint, {u"--noout"_s, u"--dtdvalid"_s, dtd, copy});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardError());
  }

  QTemporaryDir Dir;
  QString Xmllint;
  TZrMessageRecorder Messages;
};

}  // namespace

TEST_F(RoundTripFixtures, SavedInTheirOwnVersionFixturesReadBackEqualAndKeepTheirValues) {
  for (const TRoundTripCase& c : Cases()) {
    const QString file = QString::fromLatin1(c.File);
    SCOPED_TRACE(c.File);
    const QString source = ZrTestDataPath(u"exchange/roundtrip/"_s + file);
    ClearErrors();
    TBoringLogData data;
    ASSERT_TRUE(ReadBedFile(source, data, false));
    EXPECT_EQ(Warnings(), c.Warnings);

    const QString written = PathOf(u"written-"_s + file);
    TBoringLogData saved = data;
    ASSERT_TRUE(WriteBedFile(written, saved, data.Version, nullptr));
    ClearErrors();
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedFile(written, reread, false));
    EXPECT_EQ(Warnings(), QStringList{});
    EXPECT_EQ(reread.Version.Version, data.Version.Version);
    EXPECT_EQ(ExtendedText(reread), ExtendedText(data));
    for (const TElementTexts& expected : c.Written) {
      EXPECT_EQ(WrittenTexts(written, expected.first), expected.second) << expected.first.toStdString();
    }

    // A second save of what was read back gives the same file.
    const QString again = PathOf(u"again-"_s + file);
    TBoringLogData resaved = reread;
    ASSERT_TRUE(WriteBedFile(again, resaved, reread.Version, nullptr));
    EXPECT_TRUE(ZrReadFileBytes(again) == ZrReadFileBytes(written)) << "the second save differs";

    if (!Xmllint.isEmpty()) {
      EXPECT_EQ(ValidityErrors(source).isEmpty(), c.ValidOnInput) << ValidityErrors(source).toStdString();
      EXPECT_EQ(ValidityErrors(written), QString());
    }
  }
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u'\n').toStdString();
}

// Those valid on input stay valid; the two that are not (a child inside フリー情報, engineer
// elements of 3.00 in a 4.00 file) come out valid as well.
TEST_F(RoundTripFixtures, RealFilesWrittenInTheirOwnVersionAreValidAgainstTheirDtd) {
  if (Xmllint.isEmpty()) GTEST_SKIP() << "xmllint is not installed";
  const QStringList files = QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files);
  ASSERT_EQ(files.size(), 10);
  int valid = 0;
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    const QString source = ZrTestDataPath(u"boring-xml/"_s + file);
    if (ValidityErrors(source).isEmpty()) ++valid;
    TBoringLogData data;
    ASSERT_TRUE(ReadBedFile(source, data, false));
    const QString written = PathOf(u"written.xml"_s);
    QFile::remove(written);
    ASSERT_TRUE(WriteBedFile(written, data, data.Version, nullptr));
    EXPECT_EQ(ValidityErrors(written), QString());
  }
  EXPECT_EQ(valid, 8);
}
