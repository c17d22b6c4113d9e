#pragma once
// The merge choice "上書きの確認": what a merge does with imported entries whose code the
// working set already has.

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

class TChooseMergeMethodDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TChooseMergeMethodDialog(QWidget* owner = nullptr);

  // Sets the two flags from the radio buttons and ends the dialog with OK.
  void GoButtonClick();

  QLabel* MessageLabel = nullptr;
  QRadioButton* OverwriteRadio = nullptr;
  QRadioButton* OverwriteWithoutNameRadio = nullptr;
  QRadioButton* NoOverwriteRadio = nullptr;
  QPushButton* GoButton = nullptr;

  // Both false until GoButton is pressed.
  bool Overwrite = false;
  bool OverwriteName = false;
};

// Shows the dialog over the owner and gives its two flags whatever way it ended (closed by its
// close box: both false, the working entries stay).
void ChooseMergeMethod(QWidget* owner, bool& overwrite, bool& overwriteName);

// Tests: while set, ChooseMergeMethod hands the dialog to the hook instead of showing it.
// Returns the previous hook.
using TChooseMergeMethodModalHook = std::function<int(TChooseMergeMethodDialog& dialog)>;
TChooseMergeMethodModalHook SetChooseMergeMethodModalHook(TChooseMergeMethodModalHook hook);
