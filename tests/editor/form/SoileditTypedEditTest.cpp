// What the user typed and has not left yet, on the real window offscreen: a header box and a
// grid cell's open editor are committed before the close, New, Open and a recent file ask
// whether the document changed; the names typed on the basic information page reach the master
// lists at the close; a relative command-line path is kept as an absolute one.

#include "SoileditsampleFixture.h"

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "SelVerAgencyDlg.h"
#include "Shelldialogs.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "ZrModalAnswer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A sample with daily drilling records.
const char16_t kSample[] = u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml";

// The file dialogs are cancelled and counted.
struct TFileDialogsCancelled {
  TFileDialogsCancelled() {
    FPrevious = SetFileDialogHook([this](const TZrFileDialogRequest&, QString&) {
      ++Runs;
      return false;
    });
  }
  ~TFileDialogsCancelled() { SetFileDialogHook(FPrevious); }
  int Runs = 0;
  TZrFileDialogHook FPrevious;
};

class TypedEditTest : public TSoilEditHomeTest<> {
 protected:
  // A writable copy of the sample.
  QString Copy(const QString& name) { return CopySample(QString::fromUtf16(kSample), name); }
  // The window shown with the arguments, the tab question answered "all tabs with data", and
  // made the active window so that keys and shortcuts reach it.
  static std::unique_ptr<TSoilEditForm> Show(const QStringList& arguments) { return ShowArguments(arguments); }
};

// The two edits left unfinished: "No.9" over ボーリング名, and 9.99 in the first 削孔深度 cell of
// 日々の情報 with its editor still open.
struct TEdit {
  const char* Name;
  std::function<void(TSoilEditForm&)> Type;
  std::function<bool(const TBoringLogData&)> Holds;  // the document has the typed value
  std::function<bool(TSoilEditForm&)> Shows;         // the window still shows it
};

void TypeBoringName(TSoilEditForm& form) {
  form.SheetPageControls->setCurrentIndex(0);
  form.BoringEdit->setFocus();
  QApplication::processEvents();
  form.BoringEdit->selectAll();
  ZrTypeText(form.BoringEdit, u"No.9"_s);
  ASSERT_EQ(QApplication::focusWidget(), form.BoringEdit);
}

void TypeDrilledDepth(TSoilEditForm& form) {
  form.SheetPageControls->setCurrentIndex(1);
  TAdvStringGrid* grid = form.DateDrillingInfoSheet;
  grid->setFocus();
  grid->SetColRow(2, 1);
  grid->SetEditMode(true);
  auto* editor = qobject_cast<QLineEdit*>(grid->InplaceEditor());
  ASSERT_NE(editor, nullptr);
  editor->setFocus();
  QApplication::processEvents();
  editor->selectAll();
  ZrTypeText(editor, u"9.99"_s);
  ASSERT_TRUE(grid->EditMode());
  ASSERT_EQ(QApplication::focusWidget(), editor);
}

bool HasDrilledDepth(const TBoringLogData& document, const QString& text) {
  const auto& days = document.DataLists.DateDrillingInfos;
  return std::any_of(days.begin(), days.end(), [&](const TDateDrillingInfo& day) {
    return !day.DrilledDepth.IsNoValue() && day.DrilledDepth == TDepth(text);
  });
}

std::vector<TEdit> Edits() {
  return {
      {"header box", TypeBoringName, [](const TBoringLogData& d) { return d.Info.BoringName == u"No.9"_s; },
       [](TSoilEditForm& f) { return f.BoringEdit->text() == u"No.9"_s; }},
      {"open cell editor", TypeDrilledDepth, [](const TBoringLogData& d) { return HasDrilledDepth(d, u"9.99"_s); },
       [](TSoilEditForm& f) { return TDepth(f.DateDrillingInfoSheet->Cells(2, 1)) == TDepth(u"9.99"_s); }},
  };
}

TBoringLogData Collected(TSoilEditForm& form) {
  TBoringLogData document;
  form.CollectDocument(document, false);
  return document;
}

TEST_F(TypedEditTest, CloseAsksAndSaveAndCloseSavesTheEditStillBeingTyped) {
  for (const TEdit& edit : Edits()) {
    SCOPED_TRACE(edit.Name);
    const QString path = Copy(u"close.xml"_s);
    {
      TBoringLogData before;
      ASSERT_TRUE(ReadBedFile(path, before, false));
      ASSERT_FALSE(edit.Holds(before));
    }
    auto form = Show({path});
    edit.Type(*form);
    Messages.Clear();
    TModalAnswer<TFormCloseQueryDialog> query([](TFormCloseQueryDialog& d) { d.SaveAndCloseButton->click(); });
    form->MenuItem(u"mfExit"_s)->trigger();
    EXPECT_EQ(query.Runs, 1);
    EXPECT_FALSE(form->isVisible());
    TBoringLogData saved;
    ASSERT_TRUE(ReadBedFile(path, saved, false));
    EXPECT_TRUE(edit.Holds(saved));
  }
}

TEST_F(TypedEditTest, NewOpenAndARecentFileAskAndNoKeepsTheEditStillBeingTyped) {
  const QString other = Copy(u"other.xml"_s);
  struct TCommand {
    const char* Name;
    std::function<void(TSoilEditForm&)> Run;
    QString Question;
  };
  const TCommand commands[] = {
      {"new", [](TSoilEditForm& f) { f.MenuItem(u"mfNew"_s)->trigger(); },
       u"現在編集中のデータを廃棄して新規に作成しますか?"_s},
      {"open", [](TSoilEditForm& f) { f.MenuItem(u"mfOpen"_s)->trigger(); },
       u"現在編集中のデータを廃棄して別のファイルを読み込みしますか?"_s},
      {"recent file",
       [](TSoilEditForm& f) {
         // The second entry: the file opened before this one.
         ASSERT_GE(f.mfHistsMenu->actions().size(), 2);
         f.mfHistsMenu->actions().at(1)->trigger();
       },
       u"現在編集中のデータを廃棄して別のファイルを読み込みしますか?"_s},
  };
  for (const TCommand& command : commands) {
    for (const TEdit& edit : Edits()) {
      SCOPED_TRACE(std::string(command.Name) + ", " + edit.Name);
      const QString path = Copy(u"work.xml"_s);
      auto form = Show({other});
      {
        TModalAnswer<TShowTabVisibleSelectDialog> tabs(nullptr);
        ASSERT_TRUE(form->OpenDocumentFile(path, 2));
      }
      ASSERT_FALSE(form->IsDocumentModified());
      edit.Type(*form);
      Messages.Clear();
      Messages.SetAnswer(ZrMsgNo);
      // Should a command go on unasked, its next dialogs are answered, not left running.
      TFileDialogsCancelled files;
      TModalAnswer<TSelectVersionAgencyDialog> version([](TSelectVersionAgencyDialog& d) { d.reject(); });
      TModalAnswer<TShowTabVisibleSelectDialog> tabs(nullptr);
      command.Run(*form);
      EXPECT_EQ(Messages.Texts(), QStringList{command.Question});
      EXPECT_EQ(files.Runs, 0);
      EXPECT_EQ(form->FSetting.current_path, path);
      EXPECT_TRUE(form->IsDocumentModified());
      EXPECT_TRUE(form->windowTitle().endsWith(u" *変更あり*"_s));
      EXPECT_TRUE(edit.Shows(*form));
      EXPECT_TRUE(edit.Holds(Collected(*form)));
    }
  }
}

TEST_F(TypedEditTest, RefusedHeaderTextIsPutBackSilentlyAndTheCloseGoesOnByTheFlags) {
  const QString path = Copy(u"refused.xml"_s);
  auto form = Show({path});
  const QString angle = form->AngleEdit->text();
  form->AngleEdit->setFocus();
  QApplication::processEvents();
  form->AngleEdit->selectAll();
  ASSERT_EQ(QApplication::focusWidget(), form->AngleEdit);
  ZrTypeText(form->AngleEdit, u"200"_s);  // beyond 180.00
  ASSERT_EQ(form->AngleEdit->text(), u"200"_s);
  Messages.Clear();
  TModalAnswer<TFormCloseQueryDialog> query(nullptr);
  EXPECT_TRUE(form->close());
  EXPECT_EQ(query.Runs, 0);
  EXPECT_EQ(Messages.Count(), 0);
  EXPECT_EQ(form->AngleEdit->text(), angle);
}

TEST_F(TypedEditTest, AnEngineerTypedBeforeTheCloseIsInTheListAtTheNextStart) {
  const QString name = u"試験 太郎"_s;
  const QString path = Copy(u"engineer.xml"_s);
  {
    auto form = Show({path});
    ASSERT_LT(form->FEngineers.IndexOfName(name), 0);
    form->ChiefCombo->setFocus();
    QApplication::processEvents();
    form->ChiefCombo->lineEdit()->selectAll();
    ZrTypeText(form->ChiefCombo, name);
    ASSERT_EQ(form->ChiefCombo->currentText(), name);
    TModalAnswer<TFormCloseQueryDialog> query([](TFormCloseQueryDialog& d) { d.SaveAndCloseButton->click(); });
    form->MenuItem(u"mfExit"_s)->trigger();
    EXPECT_EQ(query.Runs, 1);
    EXPECT_FALSE(form->isVisible());
  }
  TBoringLogData saved;
  ASSERT_TRUE(ReadBedFile(path, saved, false));
  EXPECT_EQ(saved.Info.ChiefEngineerName, name);
  auto again = Show({path});
  EXPECT_GE(again->FEngineers.IndexOfName(name), 0);
  EXPECT_GE(again->ChiefCombo->findText(name), 0);
}

TEST_F(TypedEditTest, ARelativeCommandLinePathIsKeptAbsolute) {
  const QString path = Copy(u"relative.xml"_s);
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(FDir.path()));
  auto form = Show({u"relative.xml"_s});
  ASSERT_TRUE(QDir::setCurrent(previous));
  const QString absolute = QFileInfo(path).absoluteFilePath();
  EXPECT_EQ(form->FSetting.current_path, absolute);
  ASSERT_FALSE(form->FSetting.hists.isEmpty());
  EXPECT_EQ(form->FSetting.hists.first(), absolute);
  EXPECT_EQ(form->windowTitle(), u"柱状図編集 - ["_s + absolute + u"]"_s);
  // An absolute argument is kept as given.
  auto given = Show({path});
  EXPECT_EQ(given->FSetting.current_path, path);
}

}  // namespace
