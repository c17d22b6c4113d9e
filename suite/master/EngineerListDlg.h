#pragma once
// The engineer list "技術者リスト": the engineers of one source of the engineer list, names in a
// list box, the name, the five qualifications and the three registration numbers of one
// engineer beside it. Every box writes straight into the engineer shown when it loses the
// focus, every check box when it is clicked; a new engineer starts as "新規ユーザー".
// EditEngineerList runs it for the caller's list.

#include "Engineerdata.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// The provisional name of an engineer just added.
inline constexpr char16_t kNewEngineerName[] = u"新規ユーザー";

class TEngineerListDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TEngineerListDialog(QWidget* owner = nullptr);
  ~TEngineerListDialog() override;

  QWidget* EngineersPanel;
  QListWidget* EngineerList;
  QWidget* EngineersCommandPanel;
  QPushButton* AddButton;
  QPushButton* DeleteButton;
  QGroupBox* EngineerDataGroup;
  QWidget* NamePanel;
  QLabel* NameLabel;
  QLineEdit* NameEdit;
  QGroupBox* AgentGroup;
  QCheckBox* ChiefCheck;
  QCheckBox* AgentCheck;
  QCheckBox* CoreAppraiserCheck;
  QLineEdit* AgentNumEdit;
  QGroupBox* BorinManGroup;
  QCheckBox* BoringManCheck;
  QLineEdit* BoringManNumEdit;
  QGroupBox* InfoManGroup;
  QCheckBox* InfoManCheck;
  QLineEdit* InfoManNumEdit;
  QWidget* CommandPanel;
  QPushButton* OkButton;
  QPushButton* CancelButton;

  // The dialog's own list and the entry the controls write into (-1 before one was selected).
  TEngineers Engineers;
  int CurrentIndex = -1;

  void EngineerListClick();
  void AddButtonClick();
  void DeleteButtonClick();
  void NameEditExit();
  void AgentNumEditExit();
  void BoringManNumEditExit();
  void InfoManNumEditExit();
  void ChiefCheckClick();
  void AgentCheckClick();
  void CoreAppraiserCheckClick();
  void BoringManCheckClick();
  void InfoManCheckClick();

  // Tests: instead of running modally, EditEngineerList shows the dialog and hands it here.
  static std::function<void(TEngineerListDialog& dialog)> ModalHook;

  // Accepting takes the box that has the focus first, as its focus-out would.
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TEngineerData* Current();
  void SetQualification(int index, const QCheckBox* check);
};

// The dialog of the running call; null between calls.
extern TEngineerListDialog* EngineerListDialog;

// The loader: the working list becomes the dialog's; the first engineer is shown, or for an
// empty list a "新規ユーザー" is added.
void LoadEngineerList(TEngineerListDialog& dialog, const TEngineers& list);
// The store: a last engineer still named "新規ユーザー" is dropped, every entry tagged with the
// owner tag, the dialog's list to the working one.
void StoreEngineerList(TEngineerListDialog& dialog, std::int32_t ownerTag, TEngineers& list);

// Edits the engineers of the owner tag's source; true when the user pressed "設定".
bool EditEngineerList(TEngineers& list, std::int32_t ownerTag);
