#pragma once
// The soil code builder "土質コードの設定": the nine-digit code of a soil name composed from its
// major, middle and fine class, grain size, "～質" qualifier, "～混じり" admixture and the
// "玉石混じり" tick; the shown name with the built code may be registered in the user rock form
// list (AddSoilUserDefineDlg). EditSoilCode runs it.

#include <QDialog>
#include <QGroupBox>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

// A group of radio buttons whose items are set at run time; ItemIndex -1 when none is chosen.
class TSoilRadioGroup : public QGroupBox {
 public:
  TSoilRadioGroup(const QString& caption, QWidget* parent);
  void Clear();
  void Add(const QString& item);
  void SetItems(const QStringList& items);
  int Count() const;
  QStringList Items() const;
  int ItemIndex() const;
  void SetItemIndex(int index);  // selects without telling OnClick
  QRadioButton* Button(int index) const;
  // The user chose an item (a click, not SetItemIndex).
  std::function<void()> OnClick;

 private:
  QButtonGroup* FButtons;
  QVBoxLayout* FLayout;
};

class TSetSoilCodeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TSetSoilCodeDialog(QWidget* owner = nullptr);
  ~TSetSoilCodeDialog() override;

  QLabel* SoilNameLabel;
  QLabel* SoilNameEdit;
  QLabel* SoilCodeLabel;
  QLabel* SoilCodeEdit;
  TSoilRadioGroup* Class1Radio;
  TSoilRadioGroup* Class2Radio;
  TSoilRadioGroup* Class3Radio;
  TSoilRadioGroup* Class4Radio;
  TSoilRadioGroup* SitGroup;
  QGroupBox* MajGroup;
  QWidget* StonePanel;
  QCheckBox* StoneCheck;
  QRadioButton* NoneRadio;
  QRadioButton* GravelyRadio;
  QRadioButton* SandyRadio;
  QRadioButton* SiltyRadio;
  QRadioButton* CrayRadio;
  QRadioButton* OrganicRadio;
  QRadioButton* VolcanicRadio;
  QRadioButton* ShellRadio;
  QRadioButton* CorelRadio;
  QPushButton* OkButton;
  QPushButton* CancelButton;
  QPushButton* AddToUserListButton;

  void SetSoilCode(const QString& name, std::int32_t code, std::int32_t ownerTag);
  std::int32_t GetSoilCode() const;

  void Class1RadioClick();
  void Class2RadioClick();
  void Class3RadioClick();
  void Class4RadioClick();
  void SitGroupClick();
  void StoneCheckClick();
  void MajRadioClick(QObject* sender);
  void OkButtonClick();
  // Registers the shown name with the built code in the user list; false when nothing was saved
  // (declined, cancelled, the list unreadable or the save failed; the last two are shown).
  bool AddToUserListButtonClick();

  std::int32_t OwnerTag() const { return FOwnerTag; }

  // Tests: instead of running modally, EditSoilCode shows the dialog and hands it here.
  static std::function<void(TSetSoilCodeDialog& dialog)> ModalHook;

 private:
  void RefreshCode();
  QRadioButton* MajRadio(int tag) const;
  std::int32_t FOwnerTag = 0;
  std::int32_t FClass1Value;
  std::int32_t FClass2Value;
  std::int32_t FClass3Value;
  std::int32_t FClass4Value;
  std::int32_t FSitValue = 0;
  std::int32_t FMajValue = 0;
};

// The dialog of the running call; null between calls.
extern TSetSoilCodeDialog* SetSoilCodeDialog;

// Builds the code of the soil name, starting from `code` (kNoValueInt: none); true, and code
// set, when the user pressed "設定". `ownerTag` 0: registrations go to the personal list.
bool EditSoilCode(QWidget* owner, const QString& name, std::int32_t& code, std::int32_t ownerTag);
