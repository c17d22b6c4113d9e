#pragma once
// The hatch edit window "ハッチの編集": one entry of the working hatch set edited on a working
// copy, with a live preview, pattern tabs, the command rows of the shown pattern and an undo
// history of whole copies. Nothing reaches the caller's entry until "設定" passes its checks and
// StoreInto copies the working copy back.
//
// Fields commit when they lose the focus: entering a field remembers its text (the entry text),
// leaving it compares the text with it, and a refused text gets the entry text back. The
// updating flag (set while the window fills its controls) and the history's busy mark (set while
// an undo step is applied) keep refills from writing into the working copy or recording steps.

#include "Boringhachdata.h"
#include "Zrundoredo.h"

#include <QDialog>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QColorDialog;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabBar;
class QTableWidget;
class QWidget;
class THachBitmapDrawer;
class THachEditManager;

// True when the text, blanks (U+0020 and below) around it ignored, is an optional "+" or "-"
// followed by one or more digits 0-9 whose value fits a signed 32-bit integer.
bool IsInt32Text(const QString& text);
// The value of a text IsInt32Text accepts, blanks around it ignored; 0 for any other text.
std::int32_t NumberOfText(const QString& text);

// The command rows: the kind of an exact command word (lower case, no blanks), 0 for none.
std::int32_t ParseCommandName(const QString& word);
// Splits the parameter text at every "," and checks the parts: count numbers, or fillCount parts
// of which the last is "true" (blanks around it and case ignored). On failure error gets the
// message and the result is false; on success the first count numbers are in values.
bool SplitCommandParams(const QString& text, int count, int fillCount, std::vector<std::int32_t>& values,
                        bool& fill, QString& error);
// A command of the row; false without a message (error stays empty) for a word that is no
// command word or an empty parameter text, false with a message for parameters that fail.
bool ParseCommandRow(const QString& word, const QString& params, THachCommand& command, QString& error);

class THachEditWindowForm : public QDialog {
  Q_OBJECT
 public:
  explicit THachEditWindowForm(QWidget* owner = nullptr);
  ~THachEditWindowForm() override;

  // Fills the window from the entry of the code type (1 to 4); the entry stays the caller's.
  void Setup(std::int32_t codeType, TBoringHachItem* entry);
  // The copy back after an accepted apply: false (entry untouched) when the working copy equals
  // it, else the entry takes the working copy's fields and its usable patterns.
  bool StoreInto(TBoringHachItem& entry);
  // Shows another version of the working copy (undo and redo); the caller redraws the preview.
  void RestoreFrom(const TBoringHachItem& entry);
  void EnablePatternSide(bool builtIn);
  void RedrawPreview();
  // True when an entry with the start code refers, directly or through the entries it refers
  // to, to the target code. Each code is followed once, so a cycle in the set ends the search.
  bool HachRefersTo(std::int32_t target, std::int32_t start) const;

  // Where a window frame of that size goes over its owner's frame: centred on it, then moved
  // into the available screen area (to its left and top edges when larger than the area).
  static QPoint CentredPlacement(const QSize& frame, const QRect& owner, const QRect& available);

  // Handlers of the window.
  void FormShow();
  void FormDestroy();
  void NameEditEnter();
  void NameEditExit();
  void SymbolEditEnter();
  void SymbolEditExit();
  void CodeEditEnter();
  void CodeEditExit();
  void SetBackgroundColorCheckClick();
  void SelColorButtonClick();
  void ArrangeRadiosClick();
  void ApplyButtonClick();
  void mEditClick();
  void meUndoClick();
  void meRedoClick();
  void meCutClick();
  void meCopyClick();
  void mePasteClick();
  // Handlers of the pattern side.
  void PatternTabChange();
  void AddPatternButtonClick();
  void RemovePatternButtonClick();
  void ReferOtherCheckClick();
  void RefOtherButtonClick();
  void ReferenceCodeEditEnter();
  void ReferenceCodeEditExit();
  // True when the key's character is dropped.
  bool NumKeyPress(QLineEdit* edit, QKeyEvent* event);
  void NumEditEnter(QLineEdit* edit);
  void NumEditExit(QLineEdit* edit);
  // Handlers and steps of the command grid.
  void CommandEditorEnter();
  void CommandEditorSelectCell(int col, int row);
  void CommandEditorExit();
  void CommitCommandCell();
  void RebuildPatternCommands();

  // Selects the tab and shows its pattern (the undo manager's restore of the captured tab).
  void SelectPatternTab(int index);

  const TBoringHachItem& WorkingCopy() const { return *FWorkingCopy; }
  // The pattern of the selected tab as last shown, or null.
  THachPattern* CurrentPattern();
  int CurrentPatternIndex() const { return FCurrentPattern; }
  const QString& EnteredControl() const { return FEnteredControl; }
  const QString& EntryText() const { return FEntryText; }
  bool IsApplied() const { return FApplied; }
  bool IsUpdating() const { return FUpdating; }
  TZrUndoRedoHistory& History() { return *FHistory; }
  THachEditManager* Manager() const { return FManager.get(); }
  const QImage& PreviewBitmap() const;

  // Controls, under their names.
  QMenuBar* HachEditMenu = nullptr;
  QMenu* mEdit = nullptr;
  QAction* meUndo = nullptr;
  QAction* meRedo = nullptr;
  QAction* meSep1 = nullptr;
  QAction* meCut = nullptr;
  QAction* meCopy = nullptr;
  QAction* mePaste = nullptr;
  QAction* meCopy2 = nullptr;
  QAction* mePaste2 = nullptr;

  QFrame* LeftPanel = nullptr;
  QFrame* ViewPanel = nullptr;
  QLabel* HachView = nullptr;
  QFrame* MainPanel = nullptr;
  QLabel* NameLabel = nullptr;
  QLineEdit* NameEdit = nullptr;
  QLabel* SymbolLabel = nullptr;
  QLineEdit* SymbolEdit = nullptr;
  QGroupBox* CodeTypeRadio = nullptr;
  QButtonGroup* CodeTypeButtons = nullptr;
  QLabel* CodeLabel = nullptr;
  QLineEdit* CodeEdit = nullptr;
  QPushButton* SelCodeButton = nullptr;
  QCheckBox* SetBackgroundColorCheck = nullptr;
  QPushButton* SelColorButton = nullptr;
  QGroupBox* ArrangeRadios = nullptr;
  QButtonGroup* ArrangeButtons = nullptr;
  QFrame* RightPanel = nullptr;
  QFrame* InfoPanel = nullptr;
  QFrame* CommandPanel = nullptr;
  QPushButton* ApplyButton = nullptr;
  QPushButton* AbortButton = nullptr;
  QColorDialog* BGColorDialog = nullptr;

  QFrame* HachCommandPanel = nullptr;
  QTabBar* PatternTab = nullptr;
  QFrame* PatternPage = nullptr;  // the page area the tabs share
  QFrame* PatternInitPanel = nullptr;
  QFrame* ReferenceBevel = nullptr;
  QCheckBox* ReferOtherCheck = nullptr;
  QLabel* ReferenceCodeLabel = nullptr;
  QLineEdit* ReferenceCodeEdit = nullptr;
  QPushButton* RefOtherButton = nullptr;
  QLabel* OffsetPointLabel = nullptr;
  QLabel* OffsetXLabel = nullptr;
  QLineEdit* OffsetXEdit = nullptr;
  QLabel* OffsetYLabel = nullptr;
  QLineEdit* OffsetYEdit = nullptr;
  QLabel* MoveXLabel = nullptr;
  QLineEdit* MoveXEdit = nullptr;
  QLabel* MoveYLabel = nullptr;
  QLineEdit* MoveYEdit = nullptr;
  QLabel* SlideValueLabel = nullptr;
  QLineEdit* SlideValueEdit = nullptr;
  QTableWidget* CommandEditor = nullptr;
  QFrame* PatternCommandPanel = nullptr;
  QPushButton* AddPatternButton = nullptr;
  QPushButton* RemovePatternButton = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildLeftSide();
  void BuildPatternSide();
  void BuildInfoPanel();
  void BuildMenu();

  void RecordStep();
  void Refuse(QLineEdit* edit, const QString& message);
  void FillEntryFields();
  void ShowBackgroundColor(bool checked);
  // The message that refuses a referred code for the shown pattern; empty when it is sound.
  QString ReferenceProblem(std::int32_t code) const;
  void ShowArrange(std::int32_t arrange);
  void RebuildTabs(int count);
  void FillCommandRows(const THachPattern* pattern);
  void GivePatternIfNone();
  int SelectedArrange() const;

  // Focus tracking: the field (or the grid) a widget belongs to; its Enter and Exit handlers.
  QWidget* FieldOf(QWidget* widget) const;
  void FocusChanged(QWidget* old, QWidget* now);
  void EnterField(QWidget* field);
  void ExitField(QWidget* field);
  // After a refill, the entered field's entry text becomes what the field now shows.
  void RefreshEntryText();
  QString CellText(int row, int col) const;
  // The edit menu's keys that the line edits would take for themselves; 0 for other keys.
  int EditKeyOf(const QKeyEvent* event) const;
  bool CommandEditorKey(QKeyEvent* event);
  void InsertCommandRow(int row);
  void DeleteCommandRow();

  std::unique_ptr<THachBitmapDrawer> FDrawer;
  std::unique_ptr<TZrUndoRedoHistory> FHistory;
  std::unique_ptr<THachEditManager> FManager;
  std::unique_ptr<TBoringHachItem> FWorkingCopy;
  TBoringHachItem* FSourceEntry = nullptr;
  int FCurrentPattern = -1;
  bool FUpdating = false;
  bool FApplied = false;
  QString FEntryText;
  QString FEnteredControl;
  std::vector<QLineEdit*> FNumEdits;
  QWidget* FFocusedField = nullptr;
  bool FInFocusChange = false;
  bool FFillingGrid = false;
  int FCellCol = -1;
  int FCellRow = -1;
  QString FErrorText;
};

// Edits the entry (of the code type) in a modal window over the main form. True when the user
// applied and the entry changed.
bool EditHachItem(std::int32_t codeType, TBoringHachItem& entry);

// Tests: while set, EditHachItem hands the filled window to the hook instead of showing it; the
// hook drives it and its answer stands for the modal result. Returns the previous hook.
using THachEditModalHook = std::function<int(THachEditWindowForm& form)>;
THachEditModalHook SetHachEditModalHook(THachEditModalHook hook);

// Tests: while set, SelColorButtonClick hands the colour dialog (on the working copy's colour)
// to the hook instead of showing it; true means the user confirmed the dialog's current colour.
using THachColorDialogHook = std::function<bool(QColorDialog& dialog)>;
THachColorDialogHook SetHachColorDialogHook(THachColorDialogHook hook);
