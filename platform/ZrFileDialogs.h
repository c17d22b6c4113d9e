#pragma once
// The file dialogs of the suite: open and save dialog components, the folder browser and the
// one-line input box. Each one asks its hook first, so tests answer it without a window.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// "text|*.ext|text2|*.a;*.b" as Qt's "text (*.ext);;text2 (*.a *.b)"; a text that already
// names its patterns in brackets keeps its words and gets Qt's bracket form.
QString ZrQtFileFilter(const QString& filter);

// What a file dialog asks: open or save, with the dialog's settings.
struct TZrFileDialogRequest {
  bool Save = false;
  QString Title;
  QString FileName;
  QString DefaultExt;  // without or with the dot
  QString Filter;      // "text|*.ext"
  bool MultiSelect = false;  // the answer may name several files, one a line
  QString InitialDir;        // the folder the dialog opens in; empty: its own choice
};
// The hook's answer: true and the chosen path set for OK, false for cancel.
using TZrFileDialogHook = std::function<bool(const TZrFileDialogRequest& request, QString& fileName)>;
// Installs the hook; an empty one restores the dialogs. Returns the previous hook.
TZrFileDialogHook SetFileDialogHook(TZrFileDialogHook hook);

// The open-file dialog component: set the members, Execute, read FileName.
class TOpenDialog {
 public:
  explicit TOpenDialog(QWidget* owner = nullptr) : FOwner(owner) {}
  virtual ~TOpenDialog() = default;
  QString FileName;    // preset and result, a full path
  QString DefaultExt;  // added to a typed name without extension
  QString Filter;      // "text|*.ext"
  QString Title;
  // The folder the dialog opens in when FileName names no folder of its own.
  QString InitialDir;
  // The save dialog's own overwrite question; a caller that asks itself turns it off.
  bool ConfirmOverwrite = true;
  // An open dialog that takes several existing files: Files receives them all in order,
  // FileName the first.
  bool MultiSelect = false;
  QStringList Files;
  // True with FileName set to the chosen path; false, FileName untouched, on cancel.
  bool Execute();

 protected:
  virtual bool IsSave() const { return false; }
  QWidget* FOwner;
};

// The save-file dialog component; the dialog asks before it overwrites a file.
class TSaveDialog : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;

 protected:
  bool IsSave() const override { return true; }
};

// The folder browser: true with `folder` set to the chosen folder; false on cancel.
using TZrFolderBrowserHook = std::function<bool(const QString& caption, QString& folder)>;
TZrFolderBrowserHook SetFolderBrowserHook(TZrFolderBrowserHook hook);
bool ZrBrowseForFolder(QWidget* parent, const QString& caption, QString& folder);

// The one-line input box: the entered text on OK, `defaultValue` on cancel.
using TZrInputBoxHook = std::function<bool(const QString& caption, const QString& prompt, QString& value)>;
TZrInputBoxHook SetInputBoxHook(TZrInputBoxHook hook);
QString ZrInputBox(const QString& caption, const QString& prompt, const QString& defaultValue,
                   QWidget* parent = nullptr);
