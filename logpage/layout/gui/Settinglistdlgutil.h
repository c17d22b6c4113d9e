#pragma once
// What the saved-layout dialogs share: the set-up and filling of a layout list
// grid, the check of a typed file name, and the import of a layout file into a folder.

#include <QString>
#include <QStringList>

class QWidget;
class TAdvStringGrid;
class TBoringLogSettingListManager;
class TOpenDialog;
class TZrJsonObject;

// Three columns "タイトル" 139, "説明" 298, "作成日" 98; one fixed header row, no fixed
// column, rows 25 high, whole rows selected, nothing edited; one empty data row.
void SetupSettingListGrid(TAdvStringGrid* grid);
// Fills the grid and the file list from the "list" array of a list file; false, grid and list
// untouched, when the array is absent.
bool FillGridFromList(TAdvStringGrid* grid, QStringList& fileList, const TZrJsonObject& json);
// A name that makes a file right in the folder: not empty, no "/" or "\", not beginning with ".".
bool IsPlainSettingFileName(const QString& name);
// The message for a name that is not plain.
QString BadSettingFileNameText();
// Asks for a layout file anywhere, with the list's extension and filter; true with fileName
// set when one was chosen.
bool ChooseOtherSettingFile(TOpenDialog& open, const TBoringLogSettingListManager& manager, QString& fileName);
// Asks whether the layout titled `title` is to be deleted and deletes `path` on yes; true when
// the user said yes.
bool ConfirmDeleteSettingFile(const QString& title, const QString& path);
// Asks for a layout file and copies it into the folder under a free plain name (asking for
// another name while the target exists). True when a file was copied.
bool ImportSettingFile(QWidget* owner, TOpenDialog& open, const TBoringLogSettingListManager& manager,
                       const QString& folder);
