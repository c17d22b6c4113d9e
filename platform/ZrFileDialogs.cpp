/*
 * Asks the user for a file, a folder or a line of text, through an installed hook if there is one
 * and a Qt dialog otherwise. The three hooks live in function-local statics that the setters swap
 * and the dialog functions read on each call. Both routes keep the same contract: the caller's
 * value is replaced only when the answer is accepted. The hooks are not locked, so install and use
 * them from one thread.
 */
#include "ZrFileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QRegularExpression>

#include <utility>

namespace {
// Built on first use, so a hook can be installed even during static initialization.
TZrFileDialogHook& FileHook() {
  static TZrFileDialogHook hook;
  return hook;
}
TZrFolderBrowserHook& FolderHook() {
  static TZrFolderBrowserHook hook;
  return hook;
}
TZrInputBoxHook& InputHook() {
  static TZrInputBoxHook hook;
  return hook;
}
// The active window may be null as well; the dialog then has no parent.
QWidget* ParentOr(QWidget* parent) { return parent ? parent : QApplication::activeWindow(); }
}  // namespace

QString ZrQtFileFilter(const QString& filter) {
  if (filter.isEmpty()) return QString();
  const QStringList parts = filter.split(u'|');
  QStringList out;
  // Texts and patterns alternate, so "Data (*.a)|*.a;*.b|All" gives "Data (*.a *.b);;All (*)": a
  // last text without patterns gets "*".
  for (int i = 0; i < parts.size(); i += 2) {
    QString text = parts[i].trimmed();
    QString patterns = i + 1 < parts.size() ? parts[i + 1] : QStringLiteral("*");
    patterns.replace(u';', u' ');
    // "text(*.bls)": Qt takes the last brackets as the patterns, so drop the text's own.
    text.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
    // simplified() collapses the double space that "*.a; *.b" has after the replacement.
    out << text + QStringLiteral(" (") + patterns.simplified() + u')';
  }
  return out.join(QStringLiteral(";;"));
}

// The previous hook is handed back so that the caller can reinstall it later.
TZrFileDialogHook SetFileDialogHook(TZrFileDialogHook hook) { return std::exchange(FileHook(), std::move(hook)); }
TZrFolderBrowserHook SetFolderBrowserHook(TZrFolderBrowserHook hook) {
  return std::exchange(FolderHook(), std::move(hook));
}
TZrInputBoxHook SetInputBoxHook(TZrInputBoxHook hook) { return std::exchange(InputHook(), std::move(hook)); }

bool TOpenDialog::Execute() {
  QString ext = DefaultExt;
  // ".txt" and "txt" reach the hook and the dialog alike as "txt".
  if (ext.startsWith(u'.')) ext.remove(0, 1);
  if (FileHook()) {
    // A save names one file, so its answer is not split at line breaks even with MultiSelect set.
    const bool multi = MultiSelect && !IsSave();
    const TZrFileDialogRequest request{IsSave(), Title, FileName, ext, Filter, multi, InitialDir};
    // Starts as the preset name: a hook that returns true without writing an answer accepts the
    // preset.
    QString answer = FileName;
    if (!FileHook()(request, answer)) return false;
    Files = multi ? answer.split(u'\n', Qt::SkipEmptyParts) : QStringList{answer};
    // A multiple answer with nothing but empty lines counts as a cancel and leaves FileName alone.
    if (Files.isEmpty()) return false;
    FileName = Files.constFirst();
    return true;
  }
  QFileDialog dialog(ParentOr(FOwner), Title);
  dialog.setAcceptMode(IsSave() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(IsSave() ? QFileDialog::AnyFile
                              : (MultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile));
  dialog.setDefaultSuffix(ext);
  if (!Filter.isEmpty()) dialog.setNameFilter(ZrQtFileFilter(Filter));
  if (!InitialDir.isEmpty()) dialog.setDirectory(InitialDir);
  // Comes after setDirectory, so that a FileName with a folder of its own overrides InitialDir.
  if (!FileName.isEmpty()) dialog.selectFile(FileName);
  // The save dialog asks before overwriting (Qt's default) unless the caller asks itself.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !ConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  Files = dialog.selectedFiles();
  FileName = Files.constFirst();
  return true;
}

bool ZrBrowseForFolder(QWidget* parent, const QString& caption, QString& folder) {
  if (FolderHook()) {
    // The hook works on a copy, so whatever it writes before a cancel does not reach the caller.
    QString answer = folder;
    if (!FolderHook()(caption, answer)) return false;
    folder = answer;
    return true;
  }
  const QString chosen = QFileDialog::getExistingDirectory(ParentOr(parent), caption, folder);
  if (chosen.isEmpty()) return false;
  folder = chosen;
  return true;
}

QString ZrInputBox(const QString& caption, const QString& prompt, const QString& defaultValue, QWidget* parent) {
  if (InputHook()) {
    QString answer = defaultValue;
    return InputHook()(caption, prompt, answer) ? answer : defaultValue;
  }
  // Tells an empty text confirmed with OK from a cancel, which gives an empty text too.
  bool ok = false;
  const QString text = QInputDialog::getText(ParentOr(parent), caption, prompt, QLineEdit::Normal, defaultValue, &ok);
  return ok ? text : defaultValue;
}
