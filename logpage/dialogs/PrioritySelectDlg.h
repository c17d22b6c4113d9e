#pragma once
// "岩石・岩相ハッチの優先順位": puts the four hatch categories of a layout (1 rock, 2 rock
// facies, 3 metamorphic rock, 4 metamorphic facies) into a new order, highest first. A code
// outside 1 to 4 shows no entry and is left out of the order written back.

#include <QDialog>

#include <cstdint>
#include <functional>
#include <vector>

class QListWidget;
class QPushButton;
class QToolButton;

class TPrioritySelectDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TPrioritySelectDialog(QWidget* owner = nullptr);

  QListWidget* PriorityList;
  QToolButton* UpButton;
  QToolButton* DownButton;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;

  // The list from the codes in order; nothing selected afterwards.
  void SetPriority(const std::vector<std::int32_t>& priority);
  // The codes of the entries from top to bottom.
  void GetPriority(std::vector<std::int32_t>& priority) const;

  void UpButtonClick();
  void DownButtonClick();

  // Tests: instead of running modally, the execute shows the dialog and hands it to the hook.
  static std::function<void(TPrioritySelectDialog& dialog)> ModalHook;
};

// Edits the priority list; true, with the list replaced, when the user pressed "設定".
bool EditHatchPriority(std::vector<std::int32_t>& priority);
