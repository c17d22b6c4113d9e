// The core-photo shooting information editor: the photographs' dates, times and texts in the
// grid, the cell checks, and the rewrite of only the changed containers on "設定".
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Cellvalidate.h"
#include "Coreimageinfo.h"
#include "Coreimagereader.h"
#include "EditCoreImageInfoFrm.h"
#include "ZrAdvStringGrid.h"
#include "ZrCorePhotoFixture.h"
#include "ZrDateTime.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

QString E(const QString& name, const QString& text) { return CorePhotoElement(name, text); }

// Every entry of an archive as "name md5", in order, read by python's zipfile.
QStringList ZipDigests(const QString& path) {
  QProcess python;
  python.start(u"/usr/bin/python3"_s,
               {u"-c"_s, u"import sys,zipfile,hashlib\nz=zipfile.ZipFile(sys.argv[1])\n"
                         u"for n in z.namelist(): print(n, hashlib.md5(z.read(n)).hexdigest())"_s,
                path});
  if (!python.waitForFinished(30000) || python.exitCode() != 0) return {u"unreadable"_s};
  return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

class CoreImageInfoEditor : public testing::Test {
 protected:
  void TearDown() override {
    TEditCoreImageInfoForm::ModalHook = nullptr;
    SetCellValidateToday(QDate());
  }

  // A container of two boxes, each with one adopted photograph carrying `extra`.
  QString MakeContainer(const QString& name, const QString& firstExtra, const QString& secondExtra = {}) {
    TCorePhotoFixture f;
    f.AddPhoto(u"P001.jpg"_s, CorePhotoJpeg(40, 30));
    f.AddPhoto(u"P002.jpg"_s, CorePhotoJpeg(40, 30, Qt::green, Qt::yellow));
    auto box = [](const QString& top, const QString& bottom, const QString& photo, const QString& extra) {
      return CorePhotoBox(E(u"コア箱_上端深度"_s, top) + E(u"コア箱_下端深度"_s, bottom),
                          {CorePhotoPhoto(photo, u"採用"_s, extra)});
    };
    f.dataBody = CorePhotoBoxSet({box(u"0.00"_s, u"1.00"_s, u"P001.jpg"_s, firstExtra),
                                  box(u"1.00"_s, u"2.00"_s, u"P002.jpg"_s, secondExtra)});
    const QString path = QDir(Work.path()).filePath(name);
    EXPECT_TRUE(f.Write(path));
    return path;
  }

  static CoreImageInfoEntry Entry(const QString& path, const QString& name) {
    CoreImageInfoEntry entry;
    entry.path = path;
    entry.name = name;
    return entry;
  }

  TZrTempHome Home;
  QTemporaryDir Work;
  TZrMessageRecorder Messages;
};

TEST(CoreImageInfoTexts, DateAndTimeTextsRoundTripWithoutTheLocale) {
  const double value = ZrDateTimeValue(QDate(2019, 7, 5), QTime(14, 30));
  EXPECT_EQ(CoreImageDateText(value), u"2019/07/05"_s);
  EXPECT_EQ(CoreImageTimeText(value), u"14:30"_s);
  EXPECT_EQ(CoreImageDateText(0.0), u"1899/12/30"_s);
  EXPECT_EQ(CoreImageTimeText(0.0), u"00:00"_s);
  double back = -1;
  EXPECT_TRUE(CoreImageDateTimeFromTexts(u"2019/07/05"_s, u"14:30"_s, back));
  EXPECT_EQ(back, value);
  for (const auto& [date, time] : {std::pair{u"2019/02/30"_s, u"10:00"_s}, std::pair{u"2019-07-05"_s, u"10:00"_s},
                                   std::pair{u"2019/07/05"_s, u"25:00"_s}, std::pair{u"2019/07/05"_s, u"10"_s},
                                   std::pair{u"2019/07/x5"_s, u"10:00"_s}}) {
    back = -1;
    EXPECT_FALSE(CoreImageDateTimeFromTexts(date, time, back)) << date.toStdString() << " " << time.toStdString();
    EXPECT_EQ(back, -1);
  }
}

TEST_F(CoreImageInfoEditor, EmptyListShowsNoForm) {
  bool shown = false;
  TEditCoreImageInfoForm::ModalHook = [&](TEditCoreImageInfoForm&) { shown = true; };
  EXPECT_TRUE(EditCoreImageInfoList(nullptr, {}));
  EXPECT_FALSE(shown);
}

TEST_F(CoreImageInfoEditor, UndatedPhotoShowsTheZeroDateAndStaysUnchanged) {
  const QString path = MakeContainer(u"a.cpd"_s, E(u"コア写真_天候"_s, u"晴れ"_s));
  const QByteArray before = ZrReadFileBytes(path);
  QStringList row;
  bool changed = true;
  bool accepted = false;
  TEditCoreImageInfoForm::ModalHook = [&](TEditCoreImageInfoForm& form) {
    for (int col = 0; col < 7; ++col) row << form.InfoSheet->Cells(col, 1);
    form.ApplyButton->click();
    changed = form.Borings()[0].changed;
    accepted = form.result() == QDialog::Accepted;
  };
  EXPECT_TRUE(EditCoreImageInfoList(nullptr, {Entry(path, u"B-1"_s)}));
  EXPECT_EQ(row, (QStringList{u"1"_s, u"0.00 ～ 1.00"_s, u"1899/12/30"_s, u"00:00"_s, QString(), u"晴れ"_s, QString()}));
  EXPECT_FALSE(changed);
  EXPECT_TRUE(accepted);
  EXPECT_EQ(Messages.Count(), 0);
  EXPECT_EQ(ZrReadFileBytes(path), before);
  EXPECT_FALSE(QFileInfo::exists(path.chopped(4) + u".bak"_s));
}

TEST_F(CoreImageInfoEditor, DateCellTakesEraDatesAndKeepsFutureOnes) {
  const QString path = MakeContainer(u"a.cpd"_s, {});
  SetCellValidateToday(QDate(2024, 1, 10));
  TEditCoreImageInfoForm::ModalHook = [&](TEditCoreImageInfoForm& form) {
    struct TCase {
      int col;
      QString typed, expected;
      bool valid;
    };
    const TCase cases[] = {
        {2, u"令和2年3月4日"_s, u"2020/03/04"_s, true},
        {2, u"2024/12/01"_s, u"2024/12/01"_s, true},  // the editor's sheets would make it 2023
        {2, u"not a date"_s, u"1899/12/30"_s, false},
        {3, u"9:5"_s, u"09:05"_s, true},
        {3, u"24:00"_s, u"00:00"_s, false},
        {4, u"  現場  "_s, u"現場"_s, true},
    };
    for (const TCase& c : cases) {
      bool canSelect = true;
      form.InfoSheetSelectCell(form.InfoSheet, c.col, 2, canSelect);
      form.InfoSheetSelectCell(form.InfoSheet, c.col, 1, canSelect);
      QString value = c.typed;
      bool valid = true;
      form.InfoSheetCellValidate(form.InfoSheet, c.col, 1, value, valid);
      EXPECT_EQ(value, c.expected) << c.typed.toStdString();
      EXPECT_EQ(valid, c.valid) << c.typed.toStdString();
    }
    form.CancelButton->click();
  };
  EditCoreImageInfoList(nullptr, {Entry(path, u"B-1"_s)});
  QString editorSheets = u"2024/12/01"_s;
  ValidateDateText(editorSheets, QString());
  EXPECT_EQ(editorSheets, u"2023/12/01"_s);
}

TEST_F(CoreImageInfoEditor, OnlyTheChangedContainerIsRewrittenInItsOldOrder) {
  const QString dated = E(u"コア写真_撮影日"_s, u"2019-07-05"_s) + E(u"コア写真_撮影時間"_s, u"14:30:45"_s);
  const QString first = MakeContainer(u"first.cpd"_s, dated);
  const QString second = MakeContainer(u"second.cpd"_s, dated, E(u"コア写真_コメント"_s, u"old"_s));
  const QByteArray firstBytes = ZrReadFileBytes(first);
  const QStringList secondBefore = ZipDigests(second);
  Messages.SetAnswer(ZrMsgYes);
  std::vector<CoreImageInfoEntry> kept;
  TEditCoreImageInfoForm::ModalHook = [&](TEditCoreImageInfoForm& form) {
    EXPECT_EQ(form.BoringTab->tabText(0), u"B-1"_s);
    EXPECT_EQ(form.InfoSheet->Cells(3, 1), u"14:30"_s);
    form.BoringTab->setCurrentIndex(1);
    EXPECT_EQ(form.InfoSheet->Cells(6, 2), u"old"_s);
    form.InfoSheet->SetCells(6, 2, u"new comment"_s);
    form.BoringTab->setCurrentIndex(0);
    form.ApplyButton->click();
    kept = form.Borings();
  };
  EditCoreImageInfoList(nullptr, {Entry(first, u"B-1"_s), Entry(second, u"B-2"_s)});
  EXPECT_EQ(Messages.Texts(), QStringList{u"変更されたデータをコア写真管理ファイルに保存します"_s});
  ASSERT_EQ(kept.size(), 2u);
  // The seconds the grid does not show are not a change.
  EXPECT_FALSE(kept[0].changed);
  EXPECT_TRUE(kept[1].changed);
  EXPECT_EQ(ZrReadFileBytes(first), firstBytes);
  EXPECT_FALSE(QFileInfo::exists(QDir(Work.path()).filePath(u"first.bak"_s)));
  EXPECT_EQ(ZipDigests(QDir(Work.path()).filePath(u"second.bak"_s)), secondBefore);
  const QStringList after = ZipDigests(second);
  ASSERT_EQ(after.size(), secondBefore.size());
  for (qsizetype i = 0; i < after.size(); ++i) {
    const QString name = after[i].section(u' ', 0, 0);
    EXPECT_EQ(name, secondBefore[i].section(u' ', 0, 0));
    if (name != u"data.zvcorepic") {
      EXPECT_EQ(after[i], secondBefore[i]) << name.toStdString();
    }
  }
  std::vector<TCoreImageInfo> photos;
  TCoreImageReader reader;
  ASSERT_TRUE(reader.ReadAdoptedPhotos(second, photos));
  ASSERT_EQ(photos.size(), 2u);
  EXPECT_EQ(photos[1].comment, u"new comment"_s);
  EXPECT_EQ(photos[0].comment, QString());
}

TEST_F(CoreImageInfoEditor, UndoStepsBackACheckedCellAndNeverIntoAnotherBoring) {
  const QString path = MakeContainer(u"a.cpd"_s, E(u"コア写真_撮影場所"_s, u"旧"_s));
  // A first boring without a container: its "失敗" tab is shown first, with a disabled grid.
  QStringList shown;
  TEditCoreImageInfoForm::ModalHook = [&](TEditCoreImageInfoForm& form) {
    shown << QString::number(form.BoringTab->currentIndex()) << QString::number(form.InfoSheet->isEnabled());
    form.BoringTab->setCurrentIndex(1);
    shown << form.InfoSheet->Cells(4, 1);
    form.InfoSheet->setFocus();
    bool canSelect = true;
    form.InfoSheetSelectCell(form.InfoSheet, 4, 2, canSelect);
    form.InfoSheetSelectCell(form.InfoSheet, 4, 1, canSelect);
    QString value = u" 新 "_s;
    bool valid = true;
    form.InfoSheetCellValidate(form.InfoSheet, 4, 1, value, valid);
    form.InfoSheet->SetCells(4, 1, value);
    shown << form.InfoSheet->Cells(4, 1);
    form.isaUndoExecute();
    shown << form.InfoSheet->Cells(4, 1);
    form.isaUndoExecute();
    shown << form.InfoSheet->Cells(4, 1);
    form.CancelButton->click();
  };
  EditCoreImageInfoList(nullptr, {Entry(QString(), u"B-0"_s), Entry(path, u"B-1"_s)});
  EXPECT_EQ(shown, (QStringList{u"0"_s, u"0"_s, u"旧"_s, u"新"_s, u"旧"_s, u"旧"_s}));
}

TEST_F(CoreImageInfoEditor, NoThenNoKeepsTheFormWithItsEdits) {
  const QString path = MakeContainer(u"a.cpd"_s, {});
  Messages.QueueAnswers({ZrMsgNo, ZrMsgNo});
  bool visible = false;
  QString cell;
  TEditCoreImageInfoForm::ModalHook = [&](TEditCoreImageInfoForm& form) {
    form.InfoSheet->SetCells(5, 1, u"雨"_s);
    form.ApplyButton->click();
    visible = form.isVisible();
    cell = form.InfoSheet->Cells(5, 1);
    form.CancelButton->click();
  };
  EditCoreImageInfoList(nullptr, {Entry(path, u"B-1"_s)});
  EXPECT_EQ(Messages.Texts(), (QStringList{u"変更されたデータをコア写真管理ファイルに保存します"_s,
                                           u"変更を反映しないで画面を閉じても良いですか?"_s}));
  EXPECT_TRUE(visible);
  EXPECT_EQ(cell, u"雨"_s);
  EXPECT_FALSE(QFileInfo::exists(QDir(Work.path()).filePath(u"a.bak"_s)));
}

TEST_F(CoreImageInfoEditor, UnwritableContainerIsReportedAndTheNextOneSaved) {
  const QString place = E(u"コア写真_撮影場所"_s, QString());
  const QString first = MakeContainer(u"first.cpd"_s, place, place);
  const QString second = MakeContainer(u"second.cpd"_s, place, place);
  const QString broken = QDir(Work.path()).filePath(u"broken.cpd"_s);
  ASSERT_TRUE(ZrWriteFileBytes(broken, "not a container"));
  Messages.SetAnswer(ZrMsgYes);
  QStringList tabs;
  QList<bool> enabled;
  bool gridEnabled = true;
  TEditCoreImageInfoForm::ModalHook = [&](TEditCoreImageInfoForm& form) {
    for (int i = 0; i < form.BoringTab->count(); ++i) {
      tabs << form.BoringTab->tabText(i);
      enabled << form.BoringTab->isTabEnabled(i);
    }
    form.ShowBoring(2);
    gridEnabled = form.InfoSheet->isEnabled();
    form.ShowBoring(0);
    form.InfoSheet->SetCells(4, 1, u"A地点"_s);
    form.BoringTab->setCurrentIndex(1);
    form.InfoSheet->SetCells(4, 2, u"B地点"_s);
    // The first container goes away before it is saved.
    ASSERT_TRUE(ZrWriteFileBytes(first, "gone"));
    form.ApplyButton->click();
  };
  EditCoreImageInfoList(nullptr, {Entry(first, u"B-1"_s), Entry(second, u"B-2"_s), Entry(broken, u"B-3"_s),
                                  Entry(QString(), u"B-4"_s)});
  EXPECT_EQ(tabs, (QStringList{u"B-1"_s, u"B-2"_s, u"失敗"_s, u"失敗"_s}));
  EXPECT_EQ(enabled, (QList<bool>{true, true, false, false}));
  EXPECT_FALSE(gridEnabled);
  EXPECT_EQ(Messages.Texts(), (QStringList{u"変更されたデータをコア写真管理ファイルに保存します"_s,
                                           u"first.cpdの更新に失敗しました"_s}));
  std::vector<TCoreImageInfo> photos;
  TCoreImageReader reader;
  ASSERT_TRUE(reader.ReadAdoptedPhotos(second, photos));
  EXPECT_EQ(photos[1].shotPlace, u"B地点"_s);
  EXPECT_EQ(ZrReadFileBytes(broken), QByteArray("not a container"));
}

}  // namespace
