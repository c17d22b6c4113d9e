#pragma once
// The symbol list editor "記号の設定": one row per symbol and the name it stands for (a sampling
// method or a measuring instrument), loaded from and saved to symbol set files whose extension
// the caller gives ("blspsym", "blmesym"). The caller's list changes only on "設定".

#include "Boringsymbol.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class TOpenDialog;
class TSaveDialog;
class TValueListEditor;

class TSymbolSettingDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TSymbolSettingDialog(QWidget* owner = nullptr);
  ~TSymbolSettingDialog() override;

  QMenuBar* SymbolMenu;
  QMenu* mFile;
  QAction* mfLoad;
  QAction* mfSave;
  TValueListEditor* SymbolListEditor;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;
  std::unique_ptr<TOpenDialog> LoadSettingDialog;
  std::unique_ptr<TSaveDialog> SaveSettingDialog;

  // The value column's title, one row per pair, and the file dialogs for the extension.
  void Setup(const TBoringSymbolList& list, const QString& valueTitle, const QString& extension);
  // The pairs of the table rows, in order.
  void GetSymbolList(TBoringSymbolList& list) const;
  void mfLoadClick();
  void mfSaveClick();

  // Tests: instead of running modally, EditSymbolSet shows the dialog and hands it here.
  static std::function<void(TSymbolSettingDialog& dialog)> ModalHook;

 private:
  void SetExtension(const QString& extension);
  void AddRows(const TBoringSymbolList& list);
};

// Edits a symbol list; on "設定" the list becomes the table and the result is true.
bool EditSymbolSet(TBoringSymbolList& list, const QString& valueTitle, const QString& extension);
