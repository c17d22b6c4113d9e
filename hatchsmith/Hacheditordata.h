#pragma once
// The working data of the hatch editor, once per program and shared by its windows: the hatch
// set being edited and one thumbnail list per code type.

#include "Boringhachdata.h"
#include "Hachimages.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

// The hatch set every command of the editor changes in place.
extern TBoringHachData WorkHachData;
// Thumbnails of the four lists: index 0 to 3 for code types 1 (rock) to 4 (mform).
extern std::array<THachImageList, 4> WorkHachImages;
// The thumbnail list of the selected tab; null until the first tab change.
extern THachImageList* CurrentHachImages;

// The thumbnail list of a code type 1 to 4; null for any other value.
THachImageList* WorkHachImagesOf(std::int32_t codeType);

// Empties the working set (maker_id stays) and the four thumbnail lists.
void ClearWorkData();

// The program's main window, the owner of its dialogs: the first visible main window, else the
// first hidden one; null when there is none.
QWidget* HachMainForm();

// ---------------------------------------------------------------------------------------------
// Deleting an entry that other entries of its list refer to

// The dialog "参照の解決方法選択画面": the referrers either get copies of the deleted entry's
// patterns in place of their reference, or one of them gets the copies and the others refer to
// it. Only GoButton (Accepted) lets the deletion go ahead; "削除をやめる" ends with kResultAbort
// and the close box with Rejected, both stopping it.
class TDeletionSelectorDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kResultAbort = 3;

  explicit TDeletionSelectorDialog(QWidget* owner = nullptr);

  // The target and the referrers (positions in the list, one per referring pattern) must stay
  // valid while the dialog lives.
  void Setup(TBoringHachItem* target, TBoringHachList* list, const std::vector<int>& referrers);

  void GoButtonClick();
  void CopyPatterns();
  void ReReference(int line);

  QLabel* MsgLabel = nullptr;
  QLabel* RefAnnLabel = nullptr;
  QRadioButton* CopyRadio = nullptr;
  QRadioButton* ReReferRadio = nullptr;
  QListWidget* SelCheckList = nullptr;
  QPushButton* GoButton = nullptr;
  QPushButton* CancelButton = nullptr;

 private:
  TBoringHachItem* FTarget = nullptr;
  TBoringHachList* FList = nullptr;
  std::vector<int> FReferrers;
};

// One deletion: finds the entry with the code (the last one when the code repeats) and the
// patterns of the list that refer to it, and lets the user resolve those references.
class THachDeletion {
 public:
  THachDeletion(TBoringHachList& list, std::int32_t code);

  // The position of the entry to remove; -1 when there is none or the user stopped.
  int TargetIndex() const { return FTargetIndex; }
  TBoringHachItem* Target() const;
  const std::vector<int>& Referrers() const { return FReferrers; }

 private:
  TBoringHachList* FList;
  int FTargetIndex = -1;
  std::vector<int> FReferrers;
};

// Tests: while set, THachDeletion hands the filled dialog to the hook instead of showing it; the
// hook's answer is the modal result. Returns the previous hook.
using TDeletionSelectorModalHook = std::function<int(TDeletionSelectorDialog& dialog)>;
TDeletionSelectorModalHook SetDeletionSelectorModalHook(TDeletionSelectorModalHook hook);
