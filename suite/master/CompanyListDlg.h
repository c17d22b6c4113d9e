#pragma once
// The company list "会社リスト": the companies of one source of the company list, names in a
// list box, the name and telephone of one company in edit boxes beside it, committed through an
// edit buffer (Masterlistedit). EditCompanyList runs it for the caller's list.

#include "Companydata.h"
#include "Masterlistedit.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

class TCompanyListDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TCompanyListDialog(QWidget* owner = nullptr);
  ~TCompanyListDialog() override;

  QWidget* ListPanel;
  QListWidget* CompanyList;
  QWidget* CompanyCommandPanel;
  QPushButton* AddButton;
  QPushButton* DeleteButton;
  QGroupBox* CompanyDataGroup;
  QWidget* NamePanel;
  QLabel* NameLabel;
  QLineEdit* NameEdit;
  QLabel* TelephoneLabel;
  QLineEdit* TelephoneEdit;
  QWidget* CommandPanel;
  QPushButton* OkButton;
  QPushButton* CancelButton;

  // The dialog's own list and the editing of its entries (current index, edit buffer).
  TCompanys Companys;
  TMasterListEditBuffer<TCompanyData> Editing;

  void CompanyListClick();
  void AddButtonClick();
  void DeleteButtonClick();

  // Tests: instead of running modally, EditCompanyList shows the dialog and hands it here.
  static std::function<void(TCompanyListDialog& dialog)> ModalHook;
};

// The dialog of the running call; null between calls.
extern TCompanyListDialog* CompanyListDialog;

// The loader: the working list becomes the dialog's, the first company is shown. True.
bool LoadCompanyList(TCompanyListDialog& dialog, const TCompanys& list);
// The commit of the edit buffer; true when a box was taken over.
bool CommitCompanyEdit(TCompanyListDialog& dialog);

// Edits the companies of the owner tag's source; true when the user pressed "設定".
bool EditCompanyList(TCompanys& list, std::int32_t ownerTag);
