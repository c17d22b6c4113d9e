#pragma once
// The main window of the hatch editor: the thumbnails of one code type per tab, the file
// commands on the working hatch set, the entry commands, the search box and the sort orders.

#include <QImage>
#include <QMainWindow>
#include <QStringList>

#include <cstdint>
#include <functional>

class QAction;
class QActionGroup;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTabBar;
class QToolButton;
class TDrawGrid;
class THachImage;

class THachEditorMainForm : public QMainWindow {
  Q_OBJECT
 public:
  // The parameters are the command line without the program (only the first one counts).
  explicit THachEditorMainForm(const QStringList& parameters = QStringList(), QWidget* parent = nullptr);
  ~THachEditorMainForm() override;

  // Handlers.
  void FormShow();
  bool FormCloseQuery();
  void FormClose();
  void FormResize();
  void TypeTabChange();
  void mfNewClick();
  void mfOpenClick();
  void mfSaveClick();
  void mfSaveAsClick();
  void mfMergeClick();
  void mfLoadStandardClick();
  void mfExitClick();
  void OnNewClick();
  void OnEditClick();
  void OnDeleteClick();
  void ViewGridDrawCell(int col, int row, const QRect& rect, int state);
  void SearchButtonClick();
  void SearchBoxKeyDown(int key);
  void msSortClick(QAction* item);
  void mhManualClick();

  // Own operations.
  bool ConfirmDiscard(const QString& question);
  bool OpenHachFile(const QString& fileName);
  // Writes the set to the current file; a failure is told with its reason.
  bool SaveWorkData();
  void RefreshAll();
  void RefreshCurrentType();
  void ApplySort();
  void UpdateCaption();
  void SelectIndex(int index);

  std::int32_t CurrentCodeType() const { return FCurrentCodeType; }
  bool Modified() const { return FModified; }
  const QString& FileName() const { return FFileName; }
  // The thumbnail of the grid's current cell; null past the last one or without a list.
  THachImage* SelectedImage() const;

  // Controls.
  QWidget* CommandPanel = nullptr;
  QLineEdit* SearchBox = nullptr;
  QToolButton* SearchButton = nullptr;
  QTabBar* TypeTab = nullptr;
  TDrawGrid* ViewGrid = nullptr;
  QMenuBar* HachEditorMainMenu = nullptr;
  QMenu* mFile = nullptr;
  QMenu* mEdit = nullptr;
  QMenu* mSort = nullptr;
  QMenu* mHelp = nullptr;
  QMenu* GridPopupMenu = nullptr;
  QAction* mfNew = nullptr;
  QAction* mfOpen = nullptr;
  QAction* mfSave = nullptr;
  QAction* mfSaveAs = nullptr;
  QAction* mfMerge = nullptr;
  QAction* mfLoadStandard = nullptr;
  QAction* mfExit = nullptr;
  QAction* meNew = nullptr;
  QAction* meEdit = nullptr;
  QAction* meDelete = nullptr;
  QAction* msSortNone = nullptr;
  QAction* msName = nullptr;
  QAction* msCode = nullptr;
  QActionGroup* SortGroup = nullptr;
  QAction* mhManual = nullptr;
  QAction* gpmEdit = nullptr;
  QAction* gpmDelete = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildControls();

  QStringList FParameters;
  QImage FThumbnail;
  QRect FThumbnailRect{0, 0, 120, 80};
  std::int32_t FCurrentCodeType = 1;
  bool FModified = false;
  QString FFileName;
  bool FShown = false;
  bool FBuilding = true;
};

// The file dialogs of the window (filter "ハッチ設定ファイル(*.vbhach)", default extension
// "vbhach"). The open dialog takes an existing file; the save dialog starts on the given name and
// folder and asks before overwriting. True with the chosen path when the user confirmed.
bool ExecuteOpenHachDialog(QWidget* owner, QString& fileName);
bool ExecuteSaveHachDialog(QWidget* owner, QString& fileName, const QString& initialDir);

// Tests: while set, the file dialogs ask the hook instead of showing a window: `save` tells the
// save dialog, `fileName` comes with the proposed name (and `initialDir`) and leaves with the
// chosen one; the answer says whether the dialog was confirmed. Returns the previous hook.
using THachFileDialogHook = std::function<bool(bool save, QString& fileName, const QString& initialDir)>;
THachFileDialogHook SetHachFileDialogHook(THachFileDialogHook hook);
