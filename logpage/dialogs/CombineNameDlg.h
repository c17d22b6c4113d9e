#pragma once
// The laboratory-test groups "室内試験のグループ名称の設定": adds, renames, reorders and deletes
// the groups of a layout, chooses each group's tests and loads and saves group set files
// (".vlvlcnset"). Works on a copy of the groups, handed back only on "設定".

#include "Labotestcolumnsetting.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class TOpenDialog;
class TSaveDialog;

class TCombineNameDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TCombineNameDialog(QWidget* owner = nullptr);
  ~TCombineNameDialog() override;

  QMenuBar* CombineNameMenu;
  QMenu* mFile;
  QAction* mfLoad;
  QAction* mfSave;
  QListWidget* NameListBox;
  QMenu* ListPopupMenu;
  QAction* pmUp;
  QAction* pmDown;
  QAction* pmAddCombine;
  QAction* pmDeleteCombine;
  QPushButton* UpButton;
  QPushButton* DownButton;
  QPushButton* AddCombineButton;
  QPushButton* DeleteCombineButton;
  QGroupBox* SelectCombineGroup;
  QLabel* CombineNameLabel;
  QLineEdit* CombineNameEdit;
  QLabel* OriginalsLabel;
  QListWidget* OriginalList;
  QPushButton* SelectTestButton;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;
  std::unique_ptr<TOpenDialog> LoadSettingDialog;
  std::unique_ptr<TSaveDialog> SaveSettingDialog;

  // The working list: line i of NameListBox is group i.
  const TLaboCombineTextList& CombineTexts() const { return FCombineTexts; }
  void SetCombineTexts(const TLaboCombineTextList& texts);
  void GetCombineTexts(TLaboCombineTextList& texts) const;

  void NameListBoxClick();
  void UpButtonClick();
  void DownButtonClick();
  bool SwapWithPrevious(int index);
  void AddCombineButtonClick();
  void DeleteCombineButtonClick();
  void SelectTestButtonClick();
  void CombineNameEditExit();
  void mfLoadClick();
  void mfSaveClick();

  // Tests: instead of running modally, EditLaboCombineTexts shows the dialog and hands it here.
  static std::function<void(TCombineNameDialog& dialog)> ModalHook;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The list box anew from the working list, the first line selected, the selection shown.
  void RefillNameList();
  void SelectLine(int index);
  int SelectedIndex() const;
  void MergeCombineTexts(const TLaboCombineTextList& loaded);
  TLaboCombineTextList FCombineTexts;
};

// The dialog of the running call; null between calls.
extern TCombineNameDialog* CombineNameDialog;

// Edits the setting's groups; on "設定" they become the edited list and the result is true.
bool EditLaboCombineTexts(TLaboTestColumnSetting& setting);
