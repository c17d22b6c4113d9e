#pragma once
// The code chooser "コードの選択": one line per rock form candidate a name search found, the
// chosen line's position in the given list returned. SelectRockCode runs it.

#include "Rocksoilnameanalysis.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QStatusBar;
class QWidget;

class TSelectRockClassDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TSelectRockClassDialog(QWidget* owner = nullptr);
  ~TSelectRockClassDialog() override;

  QLabel* InfoPanel;
  QListWidget* SelectCodeList;
  QWidget* CommandPanel;
  QPushButton* OkButton;
  QPushButton* CancelButton;
  QStatusBar* SizeGripBar;

  // One line per candidate of kind 1 to 4, in list order, the first selected; each line keeps
  // its candidate's position in the list.
  void SetCandidates(const std::vector<TRockFormHit>& candidates);
  // The position of the selected line's candidate; -1 when no line is selected.
  int SelectedCandidate() const;

  // Tests: instead of running modally, SelectRockCode shows the dialog and hands it here.
  static std::function<void(TSelectRockClassDialog& dialog)> ModalHook;
};

// The dialog of the running call; null between calls.
extern TSelectRockClassDialog* SelectRockClassDialog;

// "[岩石] 000000000: name" and so on; empty for a kind outside 1 to 4.
QString RockCodeCandidateLine(const TRockFormHit& candidate);

// The chosen candidate's position, or -1 on "キャンセル", the close box or no selection.
int SelectRockCode(const std::vector<TRockFormHit>& candidates, QWidget* owner = nullptr);
