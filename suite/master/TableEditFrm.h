#pragma once
// The judgement table editor "表の編集": the five basic tables of a borehole (hardness, core
// shape, cracks, weathering, alteration), one tab each. On a tab the user chooses a built-in
// table of the edition, shown read-only, or "ユーザー設定", the user's own rows, edited in the
// grid and kept per tab while the dialog runs. EditJudgementTable runs it for the layer sheet.

#include "Boringlogtable.h"
#include "Judgementhardcore.h"
#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgrid_setting.h"
#include "Varenadvstringgridundo.h"
#include "ZrFileDialogs.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabBar;
class QWidget;
class TAdvStringGrid;
class TSheetEditActions;

// The five tables the caller hands in and gets back, with the grid setting and the user flags.
struct TBoringLogTableSet {
  TBoringLogTableList WeatheringTable;
  TBoringLogTableList AlterationTable;
  TBoringLogTableList HardnessTable;
  TBoringLogTableList CoreShapeTable;
  TBoringLogTableList CrackTable;
  TVarenAdvStringGridSetting GridSetting;
  bool WeatheringUser = false;
  bool AlterationUser = false;
  bool HardnessUser = false;
  bool CoreShapeUser = false;
  bool CrackUser = false;

  // The list and the user flag of a kind (1 hardness ... 5 alteration); kinds outside 1..5
  // give the hardness members.
  TBoringLogTableList& TableOf(std::int32_t kind);
  const TBoringLogTableList& TableOf(std::int32_t kind) const;
  bool& UserFlagOf(std::int32_t kind);
  bool UserFlagOf(std::int32_t kind) const;
};

// One built-in table of a kind's choice: its caption, the table number of BuildJudgementTable,
// the lowest edition that offers it and the decade of its first code (-1: item 0, any other).
struct TJudgementTableChoice {
  const char16_t* Caption;
  std::int32_t Variant;
  std::int32_t FromEdition;
  std::int32_t FirstDecade;
};

class TTableEditsForm : public QDialog {
  Q_OBJECT
 public:
  explicit TTableEditsForm(QWidget* owner = nullptr);
  ~TTableEditsForm() override;

  QWidget* TablePage;  // the one page under the tabs
  QTabBar* TableTabControl;
  QGroupBox* SelectTableRadio;
  QButtonGroup* SelectTableButtons;  // the radio buttons of SelectTableRadio, ids = item index
  TAdvStringGrid* TableGrid;
  QWidget* CommandPanel;
  QPushButton* OkButton;
  QPushButton* CancelButton;
  QPushButton* LoadButton;
  QPushButton* SaveButton;
  QStatusBar* TableEditStatusBar;
  TOpenDialog OpenDataDialog;
  TSaveDialog SaveDataDialog;
  TSheetEditActions* TableEditActionManager;
  QMenu* SheetPopupMenu;

  void SetupTables(std::int32_t edition, std::int32_t kind, const TBoringLogTableSet& tables);
  void GetEditedTables(TBoringLogTableSet& tables) const;
  void SetTableChoices();
  void ShowCurrentTable();
  void StoreCurrentTable();
  bool CheckCurrentTable();
  bool CheckTableCode(QString& text, const QString& previous);
  static QString GetColumnHint(int col);
  void SetFileDialogs();

  void OkButtonClick();
  void TableTabControlChange();
  void SelectTableRadioClick(int index);
  void LoadButtonClick();
  void SaveButtonClick();

  // The built-in tables a kind offers at an edition, in radio order ("ユーザー設定" follows).
  static QList<TJudgementTableChoice> ChoicesOf(std::int32_t kind, std::int32_t edition);
  // The radio item chosen (-1 when none).
  int SelectedItem() const;

  struct TKindState {
    TBoringLogTableList UserRows;
    int ItemIndex = 0;
    bool UserFlag = false;
  };
  std::int32_t Edition = 0;
  std::int32_t CurrentKind = 0;
  TVarenAdvStringGridUndoSet UndoSet;
  TVarenAdvStringGridCommon GridCommon;
  bool ImeSwitch = false;
  std::array<TKindState, 5> Kinds;
  bool Accepted = false;

  // Tests: instead of running modally, EditJudgementTable shows the form and hands it here.
  static std::function<void(TTableEditsForm& form)> ModalHook;

 private:
  TKindState* Current();
  TBoringLogTableList BuiltInRows(std::int32_t kind, int item) const;
  void TableGridSelectCell(QObject* sender, int col, int row, bool& canSelect);
  void TableGridCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  void TableGridMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
  void TableGridExit(QObject* sender);
  void EnableUserTable(bool on);
};

// The form of the running call; null between calls.
extern TTableEditsForm* TableEditsForm;

// Edits the five tables of the set, showing the tab of `kind` (1 to 5) first; on OK the set's
// lists and user flags are replaced. True when the user pressed "設定".
bool EditJudgementTable(std::int32_t edition, std::int32_t kind, TBoringLogTableSet& tables);
