#pragma once
// The agency code picker "発注機関コードの選択": the user walks down the agency code tree of the
// applied standard and the data version, one button per child of the branch shown, back up
// with "一つ上に戻る", and confirms an agency; its full name and code are the choice.

#include "Tecrisagencydata.h"

#include <QDialog>
#include <QList>
#include <QScrollArea>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

// The buttons of one level: 233 by 25, as many a row as the width holds, in the tree's order.
class TAgencyButtonPanel : public QScrollArea {
  Q_OBJECT
 public:
  explicit TAgencyButtonPanel(QWidget* parent);
  // One button per caption; the old ones go.
  void SetButtons(const QStringList& captions);
  int ButtonCount() const { return static_cast<int>(Buttons.size()); }
  QPushButton* Button(int index) const { return Buttons.value(index); }

  // Before a button shows: its colour (a TColor), kept when the handler leaves it.
  std::function<void(int index, std::int32_t& color)> OnBeforeDrawButton;
 signals:
  void ButtonClicked(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceButtons();
  QWidget* FInner;
  QList<QPushButton*> Buttons;
};

class TAgencySelectDialog : public QDialog {
  Q_OBJECT
 public:
  // `root` is the caller's code tree; the edition buttons replace its contents.
  TAgencySelectDialog(QWidget* owner, TTecrisAgencyBranch& root);
  ~TAgencySelectDialog() override;

  QWidget* CommandPanel;
  QWidget* ButtonPanel;
  QPushButton* UpToButton;
  QLabel* TopLabel;
  QLabel* OldCodePanel;
  QWidget* NewCodePanel;
  QRadioButton* H28_R2CodeRadio;
  QRadioButton* R2_CodeRadio;
  QLabel* AgencyLabel;
  TAgencyButtonPanel* AgencyPanel2;

  // The tree, the branches walked from the root (index 0) down to the level shown, the level
  // (-1 before set-up) and the choice.
  TTecrisAgencyBranch& CodeTree;
  std::vector<const TTecrisAgencyBranch*> Path;
  int CurrentLevel = -1;
  QString ChosenName;
  std::int32_t ChosenCode = 0;

  void UpToButtonClick();
  void AgencyPanel2ButtonClicked(int index);
  void AgencyPanel2BeforeDrawButton(int index, std::int32_t& color);
  void H28_R2CodeRadioClick();
  void R2_CodeRadioClick();

  // The names of the branches from the root to the level shown, "/" between them.
  QString PathText() const;
  // The buttons anew for the children of the branch shown.
  void FillButtons();

  // Tests: instead of running modally, SelectAgencyCode shows the dialog and hands it here.
  static std::function<void(TAgencySelectDialog& dialog)> ModalHook;

 private:
  void SwitchEdition(bool newestEdition, QRadioButton* previous);
};

// The dialog of the running call; null between calls.
extern TAgencySelectDialog* AgencySelectDialog;

// Back to the top of the tree: empty path label, level 0, no choice.
void ResetCodeSelection(TAgencySelectDialog& dialog);
// The header for the applied standard and the version, then the top level's buttons.
void SetupCodeSelection(TAgencySelectDialog& dialog, std::int32_t kind, std::int32_t version);

// Loads the code table of the applied standard (1 both ministries, 2 land, 3 agriculture) and
// the data version and lets the user pick an agency; true, with its full name and code, when
// one was confirmed. Without a table: a message, false, no dialog. The outputs are written only
// for a choice.
bool SelectAgencyCode(std::int32_t kind, std::int32_t version, QString& fullName, std::int32_t& code);
