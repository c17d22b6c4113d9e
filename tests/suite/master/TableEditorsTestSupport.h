#pragma once
// The judgement table editors' tests: a temporary home with a setting store (the saves need
// it), the message recorder, file dialogs answered from a queue, and the forms' modal hooks
// cleared after each test.

#include "ExtTableEditFrm.h"
#include "MasterTestSupport.h"
#include "TableEditFrm.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <deque>
#include <optional>

class TableEditors : public MasterFolders {
 protected:
  void SetUp() override {
    MasterFolders::SetUp();
    Messages.emplace(ZrMsgYes);
    FPreviousHook = SetFileDialogHook([this](const TZrFileDialogRequest& request, QString& fileName) {
      Requests.push_back(request);
      if (Answers.empty()) return false;
      fileName = Answers.front();
      Answers.pop_front();
      return !fileName.isEmpty();
    });
  }
  void TearDown() override {
    SetFileDialogHook(FPreviousHook);
    TExtraTableEditForm::ModalHook = {};
    TTableEditsForm::ModalHook = {};
    Messages.reset();
    MasterFolders::TearDown();
  }

  TZrMessageRecorder& Recorder() { return *Messages; }
  QStringList Texts() const { return Messages->Texts(); }
  QString PathOf(const QString& name) const { return FHome.Root() + u'/' + name; }
  // A file with this UTF-8 text; its path.
  QString WriteFile(const QString& name, const QByteArray& text) {
    const QString path = PathOf(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    return path;
  }
  static QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Commits a typed text into a cell as the grid's editor does: the validation handler decides.
  static bool TypeIntoCell(TAdvStringGrid* grid, int col, int row, const QString& text) {
    grid->SetColRow(col, row);
    QString value = text;
    bool valid = true;
    if (grid->OnCellValidate) grid->OnCellValidate(grid, col, row, value, valid);
    if (valid) grid->SetCells(col, row, value);
    return valid;
  }

  std::optional<TZrMessageRecorder> Messages;
  std::deque<QString> Answers;  // file dialog answers in order; empty or none: cancel
  std::vector<TZrFileDialogRequest> Requests;

 private:
  TZrFileDialogHook FPreviousHook;
};
