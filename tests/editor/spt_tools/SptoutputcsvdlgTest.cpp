/*
 * Checks the export of standard penetration tests to CP932 text, from single cells and lines up to
 * files written through the dialog. The static line builders are called directly with hand-made
 * tests, while the later cases go through SetData or ExportSPTData and press the export button in
 * code. Two process-wide hooks stand in for the user: ModalHook receives the dialog, and the file
 * dialog hook answers the save request. Both outlive a single test, so they have to be put back
 * before the locals they capture go away. Two of the written files are also read back by Python's
 * csv module, as an independent judge of the quoting.
 */
#include "Sptoutputcsvdlg.h"

#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Soileditsheetsettingdlg.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A test from its start depth text, three intervals (blows, mm; -1 unset) and totals.
TSPT Spt(const QString& start, const QString& end, std::array<std::pair<int, int>, 3> intervals, int blows,
         int penetration, const QString& remark = QString()) {
  TSPT spt;
  spt.UpperDepth = TDepth(start);
  spt.Depth = TDepth(end);
  // Only negative numbers leave a field at its default; 0 is stored as a real value. Passing {}
  // for the intervals therefore gives three set intervals of 0 blows over 0 mm, not three unset
  // ones.
  for (int i = 0; i < 3; ++i) {
    if (intervals[i].first >= 0) spt.Blows[i] = TTaggedInt(intervals[i].first, 1);
    if (intervals[i].second >= 0) spt.Penetration[i] = TTaggedInt(intervals[i].second, 1);
  }
  if (blows >= 0) spt.TotalBlows = TTaggedInt(blows, 1);
  if (penetration >= 0) spt.TotalPenetration = TTaggedInt(penetration, 1);
  spt.Remark = remark;
  return spt;
}

// The save dialog answered with a fixed path; the requests kept.
class TSaveAnswer {
 public:
  explicit TSaveAnswer(const QString& path, bool ok = true) {
    // The hook captures this, so the object must stay where it was built for as long as the hook
    // is installed. The hook returned here is the one that was active before, kept for the
    // destructor.
    FPrevious = SetFileDialogHook([this, path, ok](const TZrFileDialogRequest& request, QString& name) {
      Requests.push_back(request);
      // On a cancel the name is left untouched and only the false result tells the caller.
      if (ok) name = path;
      return ok;
    });
  }
  // Restoring the earlier hook limits the answer to the enclosing block. Nested answers unwind
  // correctly because locals are destroyed in reverse order.
  ~TSaveAnswer() { SetFileDialogHook(FPrevious); }
  std::vector<TZrFileDialogRequest> Requests;

 private:
  TZrFileDialogHook FPrevious;
};

// Runs python3 over the CP932 file and gives its csv rows, one line of fields joined by "|".
QStringList PythonCsvRows(const QString& path) {
  QProcess python;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Python would otherwise print in the locale's encoding, and the fromUtf8 below would garble the
  // Japanese text.
  environment.insert(u"PYTHONIOENCODING"_s, u"utf-8"_s);
  python.setProcessEnvironment(environment);
  // newline='' hands line ends inside quoted fields to the csv reader unchanged. A line feed
  // within a field is then printed as <LF>, so that one csv record stays one output line.
  python.start(u"python3"_s, {u"-c"_s, u"import csv,sys\n"
                                       "with open(sys.argv[1], encoding='cp932', newline='') as f:\n"
                                       "    for row in csv.reader(f): print('|'.join(row).replace(chr(10), '<LF>'))\n"_s,
                              path});
  // If Python can't start, or fails before it prints, the list comes back empty, so callers check
  // its size or emptiness before they index it.
  python.waitForFinished(30000);
  return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QString Cp932Text(const QString& path) {
  QString text;
  ZrDecodeText(ZrReadFileBytes(path), TZrTextEncoding::ShiftJis, text);
  return text;
}

}  // namespace

TEST(SptConvertedN, FollowsTheWorkedCellsAndTheThirdCharacterRule) {
  struct TRow {
    int Blows, Penetration;
    const char16_t* Text;
  };
  // The value is blows * 300 / penetration: 50 over 150 gives 100, and 2 over 330 gives 1.82,
  // shown as 1.8. An exact result has no decimal, as 21 over 630 gives "10", but 10 over 301 is
  // 9.97 and rounds to "10.0". A penetration of 0 gives "-" instead of a division.
  const TRow rows[] = {{18, 300, u"18"}, {50, 150, u"100"}, {2, 330, u"1.8"}, {3, 300, u"3"},
                       {5, 0, u"-"},     {10, 301, u"10.0"}, {21, 630, u"10"}, {0, 300, u"0"}};
  for (const TRow& row : rows)
    EXPECT_EQ(ConvertedNText(row.Blows, row.Penetration), QString::fromUtf16(row.Text)) << row.Blows << "/" << row.Penetration;
}

TEST(SptExportLines, BuildTheOrganisationPartOfEveryCase) {
  struct TRow {
    const char* Case;
    TSPT Test;
    bool Breakdown, LengthMust, Converted, Cm;
    const char16_t* Line;
  };
  // A length is left out when it is the nominal one, 100 mm for an interval or 300 mm for the
  // total, unless LengthMust is set, as in 15/30. Centimetres are cut, not rounded: 85 mm gives 8
  // and 5 mm gives 0. An unset count prints "-" even where its length is known. The comma at the
  // end of most rows is the empty remark field.
  const TRow rows[] = {
      {"worked cells", Spt(u"1.00"_s, u"1.30"_s, {{{5, 100}, {6, 100}, {7, 100}}}, 18, 300), true, false, true, true,
       u"1.00～1.30,5,6,7,18,18,"},
      {"50 over 150", Spt(u"2.00"_s, u"2.15"_s, {{{50, 150}, {-1, -1}, {-1, -1}}}, 50, 150), true, false, true, true,
       u"2.00～2.15,50/15,-,-,50/15,100,"},
      {"unset count, 85 and 5 mm", Spt(u"3.00"_s, u"3.09"_s, {{{-1, 100}, {3, 85}, {1, 5}}}, 4, 90), true, false, false,
       true, u"3.00～3.09,-,3/8,1/0,4/9,"},
      {"millimetres", Spt(u"3.00"_s, u"3.09"_s, {{{2, 100}, {3, 85}, {1, 5}}}, 6, 190), true, false, false, false,
       u"3.00～3.09,2,3/85,1/5,6/190,"},
      {"total always", Spt(u"4.00"_s, u"4.30"_s, {{{5, 100}, {5, 100}, {5, 100}}}, 15, 300), false, true, false, true,
       u"4.00～4.30,15/30,"},
      {"penetration 0", Spt(u"5.00"_s, u"5.00"_s, {{{-1, -1}, {-1, -1}, {-1, -1}}}, 5, 0), false, false, true, true,
       u"5.00～5.00,5/0,-,"},
      {"remark", Spt(u"6.00"_s, u"6.30"_s, {{{1, 100}, {1, 100}, {1, 100}}}, 3, 300, u"自沈"_s), false, false, true, true,
       u"6.00～6.30,3,3,自沈"},
  };
  for (const TRow& row : rows)
    EXPECT_EQ(TSPTOutputCsvDialog::MakeOrganizeLine(row.Test, row.Breakdown, row.LengthMust, row.Converted, row.Cm),
              QString::fromUtf16(row.Line))
        << row.Case;
}

TEST(SptExportLines, BuildTheAnalysisPartAndTheHeaders) {
  const TSPT test = Spt(u"1.00"_s, u"1.30"_s, {{{5, 100}, {6, 100}, {7, 100}}}, 18, 300);
  EXPECT_EQ(TSPTOutputCsvDialog::MakeAnalyzeLine(test, false, true), u"1.15,18"_s);
  EXPECT_EQ(TSPTOutputCsvDialog::MakeAnalyzeLine(test, true, true), u"1.15,18,18,30"_s);
  // The middle of 3.15 and 3.46 is 3.305, which is cut to 3.30, and 3 * 300 / 315 = 2.86 rounds to
  // 2.9.
  EXPECT_EQ(TSPTOutputCsvDialog::MakeAnalyzeLine(Spt(u"3.15"_s, u"3.46"_s, {}, 3, 315), true, false),
            u"3.30,2.9,3,315"_s);

  struct TRow {
    bool Organize, Breakdown, Converted, Analyze, CountLength, Cm;
    const char16_t* Header;
  };
  // With both layouts on, an empty column separates them and the remark belongs to the first. The
  // remark moves to the end only when the analysis layout stands alone. Breakdown adds no columns
  // without the organisation layout, as the third row shows.
  const TRow rows[] = {
      {true, true, true, true, true, true,
       u"試験深度(m),0～10,10～20,20～30,N値(回/cm),換算N値,備考,,中央深度(m),換算N値,総打撃回数(回),総貫入量(cm)"},
      {true, true, false, false, false, false, u"試験深度(m),0～100,100～200,200～300,N値(回/mm),備考"},
      {false, true, true, true, true, false, u"中央深度(m),換算N値,総打撃回数(回),総貫入量(mm),備考"},
      {true, false, true, true, false, true, u"試験深度(m),N値(回/cm),換算N値,備考,,中央深度(m),換算N値"},
  };
  for (const TRow& row : rows)
    EXPECT_EQ(TSPTOutputCsvDialog::MakeHeaderLine(row.Organize, row.Breakdown, row.Converted, row.Analyze,
                                                  row.CountLength, row.Cm),
              QString::fromUtf16(row.Header));
  // The range sign is the full-width tilde.
  EXPECT_TRUE(TSPTOutputCsvDialog::MakeHeaderLine(true, true, true, true, true, true).contains(QChar(0xFF5E)));
}

TEST(SptExportData, KeepsTestsWithDepthAndTotalsAndProposesTheDocumentsName) {
  TBoringLogData doc;
  doc.DataLists.SPTs = {Spt(u"1.00"_s, u"1.30"_s, {}, 10, 300), Spt(u"2.00"_s, u"2.30"_s, {}, -1, 300),
                        Spt(u"3.00"_s, u"3.30"_s, {}, 10, -1), Spt(u"4.00"_s, u"4.30"_s, {}, 12, 300)};
  // The third test was built without a penetration; it gets one here and loses its upper depth
  // instead. It is thus dropped for the depth alone, while the second is dropped for its missing
  // blow count.
  doc.DataLists.SPTs.at(2).UpperDepth.SetNoValue();
  doc.DataLists.SPTs.at(2).TotalPenetration = TTaggedInt(300, 1);
  TSPTOutputCsvDialog dialog;
  EXPECT_TRUE(dialog.SetData(u"/data/site/No.1.bdf"_s, &doc));
  // An assertion that stops the test, since the next line reads the second element.
  ASSERT_EQ(dialog.Tests().size(), 2u);
  EXPECT_EQ(dialog.Tests().at(1).TotalBlows.GetValue(), 12);
  // The proposal keeps the document's folder and base name and replaces only the extension.
  EXPECT_EQ(dialog.SaveCsvDialog.FileName, u"/data/site/No.1.txt"_s);
  EXPECT_EQ(dialog.SaveCsvDialog.Title, u"N値の保存"_s);
  EXPECT_EQ(dialog.SaveCsvDialog.DefaultExt, u"txt"_s);
  // A new dialog, so that the name proposed above can't carry over.
  TSPTOutputCsvDialog fresh;
  EXPECT_TRUE(fresh.SetData(QString(), &doc));
  EXPECT_TRUE(fresh.SaveCsvDialog.FileName.isEmpty());
}

TEST(SptExportData, ShowsItsMessageInsteadOfTheDialogWhenNothingCanBeExported) {
  TZrMessageRecorder messages;
  int shown = 0;
  TSPTOutputCsvDialog::ModalHook = [&shown](TSPTOutputCsvDialog&) { ++shown; };
  ExportSPTData(QString(), nullptr);
  TBoringLogData doc;
  ExportSPTData(QString(), &doc);
  doc.DataLists.SPTs = {Spt(u"1.00"_s, u"1.30"_s, {}, -1, 300)};
  ExportSPTData(QString(), &doc);
  // The hook refers to the local counter, so it must be cleared before this test returns.
  TSPTOutputCsvDialog::ModalHook = nullptr;
  EXPECT_EQ(shown, 0);
  // Three calls but two messages, so one of the calls ends silently.
  EXPECT_EQ(messages.Texts(), QStringList(2, u"エクスポートする標準貫入試験データがありません"_s));
}

TEST(SptExportDialog, RefusesBothLayoutsOffAndStaysOpenOnACancelledOrFailedSave) {
  TBoringLogData doc;
  doc.DataLists.SPTs = {Spt(u"1.00"_s, u"1.30"_s, {}, 10, 300)};
  QTemporaryDir dir;
  TZrMessageRecorder messages;
  TSPTOutputCsvDialog dialog;
  ASSERT_TRUE(dialog.SetData(QString(), &doc));
  dialog.show();
  dialog.ForOrganizeCheck->setChecked(false);
  dialog.ForAnalyzeCheck->setChecked(false);
  {
    // Installed although no request is expected: the empty list proves that the refusal comes
    // before the save dialog is opened.
    TSaveAnswer answer(dir.filePath(u"a.txt"_s));
    dialog.ExportButtonClick();
    EXPECT_TRUE(answer.Requests.empty());
  }
  EXPECT_EQ(messages.Texts(), QStringList{u"エクスポートするには整理用・解析用のどちらかを最低選択する必要があります"_s});
  EXPECT_TRUE(dialog.isVisible());
  dialog.ForAnalyzeCheck->setChecked(true);
  // Cleared so that the next check on the list covers both the cancel and the failed save: the
  // cancel must add no message of its own.
  messages.Clear();
  {
    TSaveAnswer cancel(QString(), false);
    dialog.ExportButtonClick();
    ASSERT_EQ(cancel.Requests.size(), 1u);
    EXPECT_TRUE(cancel.Requests.at(0).Save);
    EXPECT_EQ(cancel.Requests.at(0).Filter,
              u"テキストファイル(*.txt)|*.txt|CSVファイル(*.csv)|*.csv|すべてのファイル(*.*)|*.*"_s);
  }
  EXPECT_TRUE(dialog.isVisible());
  // The parent folders don't exist, so the write fails when its temporary file is created, before
  // any content is written.
  const QString missing = dir.filePath(u"no/such/folder/a.txt"_s);
  {
    TSaveAnswer failing(missing);
    dialog.ExportButtonClick();
  }
  // The system's own text for ENOENT is looked up rather than spelled out, as its wording depends
  // on the platform.
  EXPECT_EQ(messages.Texts(), QStringList{missing + u"の保存に失敗しました\n一時ファイルを作成できません: "_s +
                                          ZrSystemErrorText(ENOENT) + u": "_s + missing});
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  // Only the analysis layout: every line ends with the remark, and the dialog closes.
  const QString path = dir.filePath(u"a.txt"_s);
  {
    TSaveAnswer answer(path);
    dialog.ExportButtonClick();
  }
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // 1.15 is the middle of 1.00 and 1.30. The comma after 10 starts the empty remark, which
  // MakeAnalyzeLine alone doesn't give.
  EXPECT_EQ(Cp932Text(path), u"中央深度(m),換算N値,備考\r\n1.15,10,\r\n"_s);
}

TEST(SptExportDialog, QuotesARemarkThatWouldSplitItsLine) {
  // Skips before a hook is installed, so leaving early has nothing to restore.
  if (QStandardPaths::findExecutable(u"python3"_s).isEmpty()) GTEST_SKIP() << "no python3";
  TBoringLogData doc;
  // The remark holds the three characters that need csv quoting: a comma, double quotes and a line
  // feed.
  doc.DataLists.SPTs = {Spt(u"1.00"_s, u"1.30"_s, {}, 10, 300, u"礫混り, \"硬い\"\n下部"_s),
                        Spt(u"2.00"_s, u"2.30"_s, {}, 12, 300, u"普通"_s)};
  QTemporaryDir dir;
  const QString path = dir.filePath(u"q.txt"_s);
  TSPTOutputCsvDialog::ModalHook = [&path](TSPTOutputCsvDialog& dialog) {
    TSaveAnswer answer(path);
    dialog.ExportButtonClick();
  };
  ExportSPTData(QString(), &doc);
  TSPTOutputCsvDialog::ModalHook = nullptr;
  // The plain remark stays as the line gives it.
  EXPECT_TRUE(Cp932Text(path).endsWith(u"\r\n2.00～2.30,12,12,普通,,2.15,12\r\n"_s));
  const QStringList rows = PythonCsvRows(path);
  // The header and two tests. An unquoted line feed in the first remark would make a fourth row.
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows.at(1), u"1.00～1.30|10|10|礫混り, \"硬い\"<LF>下部||1.15|10"_s);
}

TEST(SptExportDialog, WritesTheLongSampleWithTheDefaults) {
  if (QStandardPaths::findExecutable(u"python3"_s).isEmpty()) GTEST_SKIP() << "no python3";
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s), doc, false));
  QTemporaryDir dir;
  const QString path = dir.filePath(u"BED0002.txt"_s);
  // Copied out inside the hook, because the answer object and its list are gone when the hook
  // returns.
  std::vector<TZrFileDialogRequest> requests;
  TSPTOutputCsvDialog::ModalHook = [&](TSPTOutputCsvDialog& dialog) {
    TSaveAnswer answer(path);
    dialog.ExportButtonClick();
    requests = answer.Requests;
  };
  ExportSPTData(u"/site/BED0002.xml"_s, &doc);
  TSPTOutputCsvDialog::ModalHook = nullptr;
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests.at(0).FileName, u"/site/BED0002.txt"_s);
  EXPECT_EQ(requests.at(0).Title, u"N値の保存"_s);
  const QByteArray bytes = ZrReadFileBytes(path);
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  // Equal counts mean that no line feed stands without its carriage return.
  EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
  const QStringList rows = PythonCsvRows(path);
  ASSERT_FALSE(rows.isEmpty());
  EXPECT_EQ(rows.front(), u"試験深度(m)|N値(回/cm)|換算N値|備考||中央深度(m)|換算N値"_s);
  EXPECT_EQ(bytes.count("\r\n"), 53);  // the header and 52 tests
  EXPECT_TRUE(rows.contains(u"1.15～1.45|5|5|||1.30|5"_s));
  // The total is 31 cm rather than 30, so the length is shown: 3 * 300 / 310 = 2.90 gives 2.9. In
  // the next row, 50 blows over 3 cm give 500, and the middle 49.015 is cut to 49.01.
  EXPECT_TRUE(rows.contains(u"3.15～3.46|3/31|2.9|||3.30|2.9"_s));
  EXPECT_TRUE(rows.contains(u"49.00～49.03|50/3|500|||49.01|500"_s));
}

TEST(SptExportDialog, DialogIsShownOnTheScreen) {
  TBoringLogData doc;
  doc.DataLists.SPTs = {Spt(u"1.00"_s, u"1.30"_s, {}, 10, 300)};
  TSPTOutputCsvDialog::ModalHook = [](TSPTOutputCsvDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), u"標準貫入試験結果のエクスポート"_s);
    EXPECT_TRUE(dialog.ForOrganizeCheck->isChecked());
    EXPECT_FALSE(dialog.ExportBreakdownDataCheck->isChecked());
    EXPECT_FALSE(dialog.LengthMustCheck->isChecked());
    EXPECT_TRUE(dialog.ExportConvertedValueCheck->isChecked());
    EXPECT_TRUE(dialog.ForAnalyzeCheck->isChecked());
    EXPECT_FALSE(dialog.ExportCountLengthCheck->isChecked());
    // The long sample is exported with untouched settings and its header reads cm, so index 1 is
    // the centimetre choice.
    EXPECT_EQ(dialog.UnitRadio->ItemIndex(), 1);
    // The search is recursive, so positions are mapped to the dialog's coordinates before the
    // comparison. Hidden widgets are passed over, since they need no room on the screen.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
      if (w->isVisible()) {
        EXPECT_TRUE(dialog.rect().contains(QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size())))
            << w->objectName().toStdString();
      }
    }
    // With ZR_SCREENSHOT_DIR set, keeps a picture of the dialog there and holds it on the screen.
    if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
      dialog.activateWindow();
      // Lets pending activation and paint events run before the picture is taken.
      QApplication::processEvents();
      dialog.grab().save(shots + u"/spt-export-dialog.png"_s);
      // An unset or non-numeric variable reads as 0, so there is no hold by default.
      QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
    }
    // Closes the dialog without exporting, so no save request is made.
    dialog.reject();
  };
  ExportSPTData(QString(), &doc);
  TSPTOutputCsvDialog::ModalHook = nullptr;
}
