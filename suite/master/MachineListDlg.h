#pragma once
// The equipment list "機材リスト": drilling machines, engines and pumps of one source of the
// equipment list, a tab per kind, names in a list box and the name, capacity and (engines and
// pumps) unit of one item in edit boxes, committed through an edit buffer (Masterlistedit).
// EditMachineList runs it for the caller's list.

#include "Machinedata.h"
#include "Masterlistedit.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
class QWidget;

class TMachineListDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TMachineListDialog(QWidget* owner = nullptr);
  ~TMachineListDialog() override;

  QTabBar* MachineTab;  // "試錐機", "エンジン", "ポンプ": the equipment kind
  QWidget* BasePanel;
  QWidget* ListPanel;
  QListWidget* MachineList;
  QWidget* MachineCommandPanel;
  QPushButton* AddButton;
  QPushButton* DeleteButton;
  QGroupBox* MachineDataGroup;
  QWidget* NamePanel;
  QLabel* NameLabel;
  QLineEdit* NameEdit;
  QLabel* AbilityLabel;
  QLineEdit* AbilityEdit;
  QLabel* UnitLabel;
  QLineEdit* UnitEdit;
  QWidget* CommandPanel;
  QPushButton* OkButton;
  QPushButton* CancelButton;

  // The kind shown (-1 before the first tab change), the dialog's own lists and the editing of
  // the shown list (current index, edit buffer).
  std::int32_t CurrentKind = -1;
  TMachines Machines;
  TMasterListEditBuffer<TMachineData> Editing;

  void MachineTabChange();
  void MachineListClick();
  void AddButtonClick();
  void DeleteButtonClick();

  // Tests: instead of running modally, EditMachineList shows the dialog and hands it here.
  static std::function<void(TMachineListDialog& dialog)> ModalHook;
};

// The dialog of the running call; null between calls.
extern TMachineListDialog* MachineListDialog;

// Setting up: the working lists become the dialog's, the tab "試錐機" is shown.
void SetupMachineList(TMachineListDialog& dialog, const TMachines& list);
// The commit of the edit buffer; false, nothing done, before a kind is shown.
bool CommitMachineEdit(TMachineListDialog& dialog);
// The store: commit, every entry tagged with the owner tag, the dialog's lists to the working
// ones. True.
bool StoreMachineList(TMachineListDialog& dialog, TMachines& list, std::int32_t ownerTag);

// Edits the equipment of the owner tag's source; true when the user pressed "設定".
bool EditMachineList(TMachines& list, std::int32_t ownerTag);
