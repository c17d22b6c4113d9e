// A whole take-off in Stratsum's main window: the ten sample logs added through the boring
// list, a take-off class changed in every input sheet, saved and opened again: every sheet of
// every boring shows the same, a second save gives the same bytes, and every output opens.
#include "Accumulateboringsumsheet.h"
#include "Accumulatedata.h"
#include "Accumulatelabotestsumsheet.h"
#include "Accumulatepreview.h"
#include "Accumulatesumsheet.h"
#include "Boringlistfrm.h"
#include "TakeoffSheetTestSupport.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <map>

using namespace Qt::Literals::StringLiterals;
using stratsum::TBedAccumulateForm;

namespace {

class StratsumRoadTest : public TakeoffSheetTest {
 protected:
  void TearDown() override {
    TBoringListForm::ModalHook = nullptr;
    SetAccumulateSumHook(nullptr);
    SetAccumulateBoringSumHook(nullptr);
    SetAccumulateLaboTestSumHook(nullptr);
    SetAccumulatePreviewHook(nullptr);
    TakeoffSheetTest::TearDown();
  }

  static QStringList TenSamples() {
    const QDir dir(ZrTestDataPath(u"boring-xml"_s));
    QStringList files;
    for (const QString& name : dir.entryList({u"*.xml"_s}, QDir::Files, QDir::Name)) files.append(dir.filePath(name));
    return files;
  }

  // The ten samples through the boring list into a new take-off.
  void AddTenSamples(TBedAccumulateForm& form) {
    const QStringList files = TenSamples();
    ASSERT_EQ(files.size(), 10);
    SetFileDialogHook([files](const TZrFileDialogRequest& request, QString& fileName) {
      if (!request.MultiSelect) return false;
      fileName = files.join(u'\n');
      return true;
    });
    TBoringListForm::ModalHook = [](TBoringListForm& list) {
      if (list.isVisible()) list.ApplyButton->click();
    };
    form.mfSelectBoring->trigger();
    TBoringListForm::ModalHook = nullptr;
    SetFileDialogHook(nullptr);
  }

  // Every input grid of every boring, by the grid's name, tab by tab (each tab change stores the
  // boring left).
  std::map<QString, QStringList> Snapshot(TBedAccumulateForm& form) {
    std::map<QString, QStringList> shown;
    for (int tab = 0; tab < form.BoringTabs->count(); ++tab) {
      SelectBoring(tab);
      QList<TAdvStringGrid*> grids = form.findChildren<TAdvStringGrid*>();
      std::sort(grids.begin(), grids.end(),
                [](const TAdvStringGrid* a, const TAdvStringGrid* b) { return a->objectName() < b->objectName(); });
      for (const TAdvStringGrid* grid : grids) {
        QStringList& cells = shown[form.BoringTabs->tabText(tab) + u'/' + grid->objectName()];
        for (int r = 0; r < grid->RowCount(); ++r) {
          QStringList row;
          for (int c = 0; c < grid->ColCount(); ++c) row.append(grid->Cells(c, r));
          cells.append(row.join(u'\t'));
        }
      }
      // The boxes of the basic data and the hole panels (not a grid's in-place editors).
      QStringList& boxes = shown[form.BoringTabs->tabText(tab) + u"/boxes"_s];
      for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || InsideGrid(w)) continue;
        if (auto* radio = qobject_cast<QRadioButton*>(w))
          boxes.append(radio->objectName() + (radio->isChecked() ? u"=on"_s : u"=off"_s));
        else if (auto* combo = qobject_cast<QComboBox*>(w))
          boxes.append(combo->objectName() + u'=' + combo->currentText());
        else if (auto* line = qobject_cast<QLineEdit*>(w))
          boxes.append(line->objectName() + u'=' + line->text());
      }
      boxes.sort();
    }
    return shown;
  }

  static bool InsideGrid(const QWidget* w) {
    for (const QWidget* up = w->parentWidget(); up; up = up->parentWidget())
      if (qobject_cast<const TAdvStringGrid*>(up) || qobject_cast<const QComboBox*>(up)) return true;
    return false;
  }

  // On the first boring whose sheet has a data row with text in column 1: that row's cell of
  // `col` set through its drop-down to the list's item after the one it holds. The boring's tab.
  int ChangeClass(TBedAccumulateForm& form, QWidget* page, TAdvStringGrid* grid, int col) {
    for (int tab = 0; tab < form.BoringTabs->count(); ++tab) {
      SelectBoring(tab);
      const int row = grid->FixedRows();
      if (grid->Cells(1, row).isEmpty()) continue;
      if (page) form.TestsPageControl->setCurrentWidget(page);
      grid->setFocus();
      grid->SetColRow(col, row);
      grid->SetEditMode(true);
      auto* combo = qobject_cast<QComboBox*>(grid->InplaceEditor());
      if (!combo || combo->count() == 0) {
        ADD_FAILURE() << grid->objectName().toStdString() << ": no drop-down in column " << col;
        return -1;
      }
      combo->setCurrentIndex((combo->findText(grid->Cells(col, row)) + 1) % combo->count());
      const QString chosen = combo->currentText();
      grid->HideInplaceEdit();
      EXPECT_EQ(grid->Cells(col, row), chosen) << grid->objectName().toStdString();
      return tab;
    }
    ADD_FAILURE() << grid->objectName().toStdString() << ": no boring with rows";
    return -1;
  }
};

TEST_F(StratsumRoadTest, TenSamplesEditedSavedAndReopenedShowTheSameAndSaveTheSameBytes) {
  TBedAccumulateForm& form = Start(false);
  AddTenSamples(form);
  ASSERT_EQ(form.BoringTabs->count(), 10);
  ASSERT_EQ(form.SettingData.datas.size(), 10u);

  // A take-off class changed in every input sheet.
  struct TSheet {
    QWidget* Page;
    TAdvStringGrid* Grid;
    int Col;
  };
  const TSheet sheets[] = {
      {nullptr, form.SoilSheet, 4},  // the first ground class
      {form.SPTTab, form.SPTSheet, 4},
      {form.SiteTestTab, form.SiteTestSheet, 4},
      {form.SamplingTab, form.SamplingSheet, 4},
      {form.LaboTestTab, form.LaboTestSheet, 2},
  };
  for (const TSheet& sheet : sheets) EXPECT_GE(ChangeClass(form, sheet.Page, sheet.Grid, sheet.Col), 0);
  // The first boring's take-off class in the basic data, and its pilot hole's core mode.
  SelectBoring(0);
  form.AccumulateTypeCombo->setCurrentIndex(1 - form.AccumulateTypeCombo->currentIndex());
  (form.PilotAllCoreRadio->isChecked() ? form.PilotNoneCoreRadio : form.PilotAllCoreRadio)->click();
  const bool allCore = form.PilotAllCoreRadio->isChecked();
  const QString type = form.AccumulateTypeCombo->currentText();
  SelectBoring(1);
  SelectBoring(0);
  EXPECT_EQ(form.PilotAllCoreRadio->isChecked(), allCore);
  EXPECT_EQ(form.AccumulateTypeCombo->currentText(), type);
  EXPECT_TRUE(form.Modified);

  const QString path = In(u"road.vbalset"_s);
  SetFileDialogHook([path](const TZrFileDialogRequest&, QString& fileName) {
    fileName = path;
    return true;
  });
  form.mfSaveAs->trigger();
  SetFileDialogHook(nullptr);
  EXPECT_FALSE(form.Modified);
  const std::map<QString, QStringList> before = Snapshot(form);
  const QByteArray first = ZrReadFileBytes(path);
  ASSERT_FALSE(first.isEmpty());

  ASSERT_TRUE(form.OpenFile(path));
  ASSERT_EQ(form.BoringTabs->count(), 10);
  const std::map<QString, QStringList> after = Snapshot(form);
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, cells] : before) EXPECT_EQ(after.at(name), cells) << name.toStdString();
  form.mfSave->trigger();
  const QByteArray second = ZrReadFileBytes(path);
  qsizetype at = 0;
  while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
  EXPECT_TRUE(first == second) << "first difference at " << at << ": "
                               << first.mid(std::max<qsizetype>(0, at - 80), 160).toStdString();

  // Every output window opens on the take-off.
  int opened = 0;
  SetAccumulateSumHook([&](TAccumulateSumForm& f) { ++opened, f.close(); });
  SetAccumulateBoringSumHook([&](TAccumulateBoringSumForm& f) { ++opened, f.close(); });
  SetAccumulateLaboTestSumHook([&](TAccumulateLaboTestSumForm& f) { ++opened, f.close(); });
  SetAccumulatePreviewHook([&](TAccumulatePreviewForm& f) { ++opened, f.close(); });
  for (QAction* output : {form.moSheet, form.moPreview, form.moSpecificationSheet, form.moLaboTest}) output->trigger();
  EXPECT_EQ(opened, 4);
  EXPECT_TRUE(FMessages.Texts().filter(u"失敗"_s).isEmpty()) << FMessages.Texts().join(u'\n').toStdString();
}

// The window on the first boring's sampling and laboratory-test pages, after a particle-size
// test was split there, and its summary on the laboratory page, for the screenshots.
class StratsumScreenTest : public StratsumRoadTest {
 protected:
  TBedAccumulateForm& Prepare(const QString& dir) {
    TBedAccumulateForm& form = Start();
    form.move(0, 0);
    form.CurrentData->samplings[0].tests = {{u"粒度"_s, QString::fromUtf16(kParticleSizeTestName), 4},
                                            {u"含水比"_s, u"土の含水比試験"_s, 0}};
    form.ShowBoring();
    form.TestsPageControl->setCurrentWidget(form.SamplingTab);
    QApplication::processEvents();
    form.grab().save(QDir(dir).filePath(u"stratsum-sampling-sheet.png"_s));
    form.TestsPageControl->setCurrentWidget(form.LaboTestTab);
    form.LaboTestSheet->setFocus();
    form.LaboTestSheet->SetColRow(2, 1);
    QApplication::processEvents();
    form.grab().save(QDir(dir).filePath(u"stratsum-labotest-sheet.png"_s));
    return form;
  }
  static void Hold() {
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS")) QApplication::processEvents();
  }
};

TEST_F(StratsumScreenTest, SheetsAreShownOnTheScreen) {
  const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR is not set";
  Prepare(dir);
  Hold();
}

TEST_F(StratsumScreenTest, SummaryOfTheSplitIsShownOnTheScreen) {
  const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR is not set";
  TBedAccumulateForm& form = Prepare(dir);
  SetAccumulateSumHook([&](TAccumulateSumForm& f) {
    f.move(0, 0);
    f.SumTab->setCurrentWidget(f.LaboTestTab);
    QApplication::processEvents();
    f.grab().save(QDir(dir).filePath(u"stratsum-labotest-summary.png"_s));
    Hold();
    f.close();
  });
  form.moSheet->trigger();
}

}  // namespace
