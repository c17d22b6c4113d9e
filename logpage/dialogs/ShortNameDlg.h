#pragma once
// The short test names "短縮名の設定": a name-value grid of short name and full test name, one
// row per entry, loaded from and saved to short-name set files (".vlvlsnset"). The grid rows
// are the dialog's data; they become the caller's list only on "設定".

#include "Labotestutil.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class TOpenDialog;
class TSaveDialog;
class TValueListEditor;

class TShortNameDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TShortNameDialog(QWidget* owner = nullptr);
  ~TShortNameDialog() override;

  QMenuBar* ShortNameMenu;
  QMenu* mFile;
  QAction* mfLoad;
  QAction* mfSave;
  TValueListEditor* NameListEditor;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;
  std::unique_ptr<TOpenDialog> LoadSettingDialog;
  std::unique_ptr<TSaveDialog> SaveSettingDialog;

  // The grid anew, one row per entry.
  void SetShortTexts(const TLaboShortTextList& texts);
  // The entries of the grid rows, in grid order.
  TLaboShortTextList GetShortTexts() const;
  void mfLoadClick();
  void mfSaveClick();

  // Tests: instead of running modally, EditLaboShortTexts shows the dialog and hands it here.
  static std::function<void(TShortNameDialog& dialog)> ModalHook;

 private:
  void AddRows(const TLaboShortTextList& texts);
};

// The dialog of the running call; null between calls.
extern TShortNameDialog* ShortNameDialog;

// Edits the short names; on "設定" the list becomes the grid's rows and the result is true.
bool EditLaboShortTexts(TLaboShortTextList& texts);
