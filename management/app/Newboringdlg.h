#pragma once
// The dialog "ボーリングファイルの新規作成": the name of a new boring and the file its document
// is to be created in, refused when the project already has the name or the file. It creates
// nothing; the caller writes the document.

#include "Bedmanagerboring.h"
#include "ZrFileDialogs.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

class TNewBoringDialog : public QDialog {
  Q_OBJECT
 public:
  TNewBoringDialog(QWidget* owner, const std::vector<TBedManagerBoring>& borings);

  QLabel* BoringLabel;
  QLineEdit* BoringEdit;
  QLabel* FileNameLabel;
  QLabel* FileNameBox;
  QPushButton* SetFileNameButton;
  QPushButton* ApplyButton;
  QPushButton* ApplyEditButton;
  QPushButton* CancelButton;
  TSaveDialog SaveBoringDialog;

  // 0 accepted by "追加", 1 by "追加して編集する".
  int Tag = 0;
  bool Accepted = false;

  void GetResult(QString& name, QString& path, bool& addAndEdit) const;
  // Every key pressed in the name box: the file button follows whether the box held text.
  void BoringEditKeyPress();
  void BoringEditExit();
  void SetFileNameButtonClick();
  void ApplyButtonClick() { Apply(false); }
  void ApplyEditButtonClick() { Apply(true); }
  void CancelButtonClick();
  void Apply(bool edit);

  // Tests: instead of running modally, ShowNewBoringDialog shows the dialog and hands it here.
  static std::function<void(TNewBoringDialog& dialog)> ModalHook;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const std::vector<TBedManagerBoring>& FBorings;
};

// The dialog of the running call; null between calls.
extern TNewBoringDialog* NewBoringDialog;

// Asks for a new boring's name and file. On entry `addAndEdit` says whether "追加して編集する"
// is offered; on a true return it says whether that button accepted the dialog. Name, path and
// the flag are set only on a true return.
bool ShowNewBoringDialog(const std::vector<TBedManagerBoring>& borings, QString& name, QString& path,
                         bool& addAndEdit);
