#pragma once
// "コア写真情報編集": the shooting information (date, time, place, weather, comment) of the
// adopted core photographs of several borings, one tab per boring and one grid row per
// photograph; "設定" writes the changed borings back into their core-photo containers.

#include "Coreimageinfo.h"
#include "ZrAdvStringGrid.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QPushButton;
class QTabBar;
class TVarenAdvStringGridCommon;
class TVarenAdvStringGridUndoSet;

// One boring handed to the editor: the caller fills path and name, the editor the rest.
struct CoreImageInfoEntry {
  QString path;  // the core-photo container; empty when the boring has none
  QString name;  // the tab's caption
  std::vector<TCoreImageInfo> photos;  // the adopted photographs, in container order
  bool changed = false;
};

// The shooting date and time of a photograph as the grid shows them: "yyyy/mm/dd" and "hh:nn".
QString CoreImageDateText(double dateTime);
QString CoreImageTimeText(double dateTime);
// The two grid texts back as a date-time value; false for texts of another shape or an
// impossible date or time.
bool CoreImageDateTimeFromTexts(const QString& dateText, const QString& timeText, double& dateTime);

class TEditCoreImageInfoForm : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kColDepth = 1;
  static constexpr int kColDate = 2;
  static constexpr int kColTime = 3;
  static constexpr int kColPlace = 4;
  static constexpr int kColWeather = 5;
  static constexpr int kColComment = 6;

  explicit TEditCoreImageInfoForm(QWidget* owner = nullptr);
  ~TEditCoreImageInfoForm() override;

  QTabBar* BoringTab;
  TAdvStringGrid* InfoSheet;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;
  QAction* isaCut;
  QAction* isaCopy;
  QAction* isaPaste;
  QAction* isaUndo;
  QAction* isaDelete;

  // Copies the list and reads every boring's container; true.
  bool SetBorings(const std::vector<CoreImageInfoEntry>& borings);
  // Fills the grid from the boring of the tab (nothing for an index outside the list).
  void ShowBoring(int index);
  // Writes every changed boring back, a message for each container that could not be.
  void SaveAll();
  const std::vector<CoreImageInfoEntry>& Borings() const { return FBorings; }

  // Takes the grid back into the boring of the shown tab.
  void BoringTabChanging();
  void BoringTabChange();
  void ApplyButtonClick();
  void InfoSheetSelectCell(QObject* sender, int col, int row, bool& canSelect);
  void InfoSheetIsFixedCell(QObject* sender, int row, int col, bool& isFixed);
  void InfoSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor);
  void InfoSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  void InfoSheetClipboardPasteDone(QObject* sender, const TGridRect& pasted);
  void isaCutExecute();
  void isaCopyExecute();
  void isaPasteExecute();
  void isaUndoExecute();
  void isaDeleteExecute();

  // Tests: shown instead of run modally, then handed over.
  static std::function<void(TEditCoreImageInfoForm& form)> ModalHook;

 private:
  void BuildControls();
  void BuildActions();
  void ConnectGridEvents();
  void RecordGrid();
  QAction* MakeAction(const char* name, const QString& caption, const QKeySequence& shortcut);

  std::unique_ptr<TVarenAdvStringGridCommon> FGridCommon;
  std::unique_ptr<TVarenAdvStringGridUndoSet> FUndoSet;
  std::vector<CoreImageInfoEntry> FBorings;
  int FShownTab = -1;
};

// The open editor, null while none is shown.
extern QPointer<TEditCoreImageInfoForm> EditCoreImageInfoForm;

// Shows the editor over the borings (nothing for an empty list); the caller's list is not
// changed. True.
bool EditCoreImageInfoList(QWidget* owner, const std::vector<CoreImageInfoEntry>& borings);
