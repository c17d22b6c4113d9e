/*
 * Free functions without state of their own: they act on the grid, file list and file dialog that
 * the caller passes in. The set-up gives the grid its columns and the filling then replaces its
 * rows, so the set-up comes first. Import, choice and deletion ask the user themselves and report
 * by their result whether the caller should go on.
 */
#include "Settinglistdlgutil.h"

#include "Boringlogsettinglistmanager.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "Zrjson.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

void SetupSettingListGrid(TAdvStringGrid* grid) {
  grid->SetFixedCols(0);
  grid->SetFixedRows(1);
  grid->SetColCount(3);
  grid->SetRowCount(2);
  grid->SetDefaultRowHeight(25);
  grid->SetRowSelectReadOnly(true);
  const int widths[] = {139, 298, 98};
  const QString headers[] = {u"タイトル"_s, u"説明"_s, u"作成日"_s};
  for (int c = 0; c < 3; ++c) {
    grid->SetColWidth(c, widths[c]);
    grid->SetCells(c, 0, headers[c]);
  }
  grid->SetRow(1);
}

bool FillGridFromList(TAdvStringGrid* grid, QStringList& fileList, const TZrJsonObject& json) {
  const TZrJsonArray* list = json.ReadArray(u"list"_s);
  if (!list) return false;
  fileList.clear();
  grid->ClearNormalCells();
  // The header plus at least one data row: 4 entries give 5 rows, an empty array gives 2.
  grid->SetRowCount(std::max(list->Count(), 1) + 1);
  grid->ClearNormalCells();
  int row = 1;
  for (int i = 0; i < list->Count(); ++i) {
    const TZrJsonObject* entry = list->ObjectAt(i);
    // An element that is no object is passed over without using up a row, so row r still belongs
    // to entry r - 1 of the file list.
    if (!entry) continue;
    grid->SetCells(0, row, entry->ReadString(u"title"_s, QString()));
    grid->SetCells(1, row, entry->ReadString(u"description"_s, QString()));
    grid->SetCells(2, row, entry->ReadString(u"date"_s, QString()));
    fileList << entry->ReadString(u"file_name"_s, QString());
    ++row;
  }
  grid->SetRow(1);
  return true;
}

bool IsPlainSettingFileName(const QString& name) {
  // The test for a leading dot also refuses "." and "..", which name folders.
  return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.startsWith(u'.');
}

QString BadSettingFileNameText() { return u"このファイル名は使えません"_s; }

bool ChooseOtherSettingFile(TOpenDialog& open, const TBoringLogSettingListManager& manager, QString& fileName) {
  open.DefaultExt = manager.Extension;
  open.Filter = manager.Filter;
  if (!open.Execute()) return false;
  fileName = open.FileName;
  return true;
}

bool ConfirmDeleteSettingFile(const QString& title, const QString& path) {
  if (ShowPlatformMessage(title + u"を削除してもよろしいですか"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Information) != ZrMsgYes)
    return false;
  // The result of the removal is not looked at: true from here means that the user agreed, not
  // that the file is gone.
  QFile::remove(path);
  return true;
}

bool ImportSettingFile(QWidget* owner, TOpenDialog& open, const TBoringLogSettingListManager& manager,
                       const QString& folder) {
  open.DefaultExt = manager.Extension;
  open.Filter = manager.Filter;
  if (!open.Execute()) return false;
  // Cuts off the last suffix only, so "a.b.json" gives "a.b". targetOf appends Extension without
  // adding a dot, so Extension has to bring its own.
  const QString base = QFileInfo(open.FileName).completeBaseName();
  QString name = base;
  QString rejected;  // the last name refused as not plain; given back unchanged, the import stops
  const auto targetOf = [&](const QString& n) { return folder + u'/' + n + manager.Extension; };
  while (!IsPlainSettingFileName(name) || QFileInfo::exists(targetOf(name))) {
    if (IsPlainSettingFileName(name)) {
      if (ShowPlatformMessage(u"同名のファイルがすでに存在します。ファイル名を変更して保存しますか?"_s, QString(),
                              TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
        return false;
    } else {
      // Ends the loop for a user who gives the refused name back. If ".x" is refused and the box
      // returns ".x", the import stops; if it returns "a/b", that is refused in turn and becomes
      // the name to compare with. Before the first refusal rejected is null and stops nothing.
      if (!rejected.isNull() && name == rejected) return false;
      rejected = name;
      ShowPlatformMessage(BadSettingFileNameText(), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
    }
    // The box proposes the source's own base name each time, not the name typed last.
    name = ZrInputBox(u"ファイル名の変更"_s, u"ファイル名を変更してください"_s, base, owner);
  }
  QFile source(open.FileName);
  // QFile::copy does not overwrite, so a target that appeared after the check above makes the copy
  // fail and the error is shown.
  if (!source.copy(targetOf(name))) {
    ShowPlatformMessage(source.errorString(), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return false;
  }
  return true;
}
