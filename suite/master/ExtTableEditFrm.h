#pragma once
// The extra judgement table editor "表の編集": one crushing-degree (kind 0, "破砕度判定表") or
// rock-class table (kind 1, "岩級区分判定表") as a grid of code, symbol ("区分") and one
// description column per item name, with its file, its sample and the row commands.
// EditExtraJudgementTable runs it for the layer sheet's list of that kind.
//
// Grid: two fixed rows (headers, then the labels 説明1, 説明2, ...), then the item-name row
// (row 2: names in the description columns, its code and symbol cells hidden under the merged
// headers and reported fixed), then one row per table row from row 3. Code cells hold the plain
// number and show it with the pattern "000".

#include "Boringlogtable.h"
#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgrid_setting.h"
#include "Varenadvstringgridundo.h"
#include "ZrFileDialogs.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

class QMenu;
class QPushButton;
class QStatusBar;
class QWidget;
class TAdvStringGrid;
class TSheetEditActions;

class TExtraTableEditForm : public QDialog {
  Q_OBJECT
 public:
  explicit TExtraTableEditForm(QWidget* owner = nullptr);
  ~TExtraTableEditForm() override;

  QWidget* MainPanel;
  QWidget* MainCommandPanel;
  QPushButton* AddDescriptionButton;
  TAdvStringGrid* TableGrid;
  QWidget* CommandPanel;
  QPushButton* OkButton;
  QPushButton* CancelButton;
  QPushButton* SheetClearButton;
  QPushButton* SetSampleButton;
  QPushButton* LoadButton;
  QPushButton* SaveButton;
  QStatusBar* TableEditStatusBar;
  TOpenDialog OpenDataDialog;
  TSaveDialog SaveDataDialog;
  TSheetEditActions* ExtTableEditActionManager;
  QMenu* SheetPopupMenu;

  void Setup(std::int32_t tableKind, bool readOnly, const QList<TExtraTable>& tables,
             const TVarenAdvStringGridSetting& setting);
  void SetTablesToGrid(const QList<TExtraTable>& tables);
  void GetTablesFromGrid(QList<TExtraTable>& tables) const;
  bool CheckInput();
  void SetTableTitle(const QString& title, const QString& extension);

  void OkButtonClick();
  void SheetClearButtonClick();
  void SetSampleButtonClick();
  void AddDescriptionButtonClick();
  void LoadButtonClick();
  void SaveButtonClick();

  // The input hint of a column (status bar and tool tip).
  static QString ColumnHint(int col);

  std::int32_t TableKind = 0;
  TVarenAdvStringGridUndoSet UndoSet;
  TVarenAdvStringGridCommon GridCommon;
  bool ImeSwitch = false;
  bool Accepted = false;

  // Tests: instead of running modally, EditExtraJudgementTable shows the form and hands it here.
  static std::function<void(TExtraTableEditForm& form)> ModalHook;

 private:
  void TableGridSelectCell(QObject* sender, int col, int row, bool& canSelect);
  void TableGridCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  void TableGridMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
  void TableGridExit(QObject* sender);
  void MergeHeaderColumns();
  void LayDescriptionHeaders();
  void InsertRowExecute();
  void DeleteRowExecute();
};

// The form of the running call; null between calls.
extern TExtraTableEditForm* ExtraTableEditForm;

// A typed code: an integer from 900 to 999 (the text rewritten in plain decimal). A text that is
// no non-negative integer goes back to the previous text silently; another number or an emptied
// cell shows "コードは900番台で無ければなりません" and goes back too. False when refused.
bool CheckCodeText(QString& text, const QString& previous);

// Edits the first table of the caller's list of the kind (0 crushing degree, 1 rock class); on
// OK, unless read-only, the list is replaced by the edited table (none when no item is named).
// True when the user pressed "設定".
bool EditExtraJudgementTable(std::int32_t tableKind, bool readOnly, QList<TExtraTable>& tables,
                             const TVarenAdvStringGridSetting& setting);
