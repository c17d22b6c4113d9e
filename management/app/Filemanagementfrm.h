#pragma once
// The boring file list dialog "ファイルの設定": a project's borings by their document files,
// created, added from existing files, removed, pointed at another file and ordered, on a copy
// of the project that reaches the caller only through "OK". New boring documents are written
// at once and stay on disk whatever the dialog ends with.

#include "Bedmanagerboring.h"
#include "Bedmanagerdata.h"
#include "ZrFileDialogs.h"

#include <QDialog>
#include <QHash>

#include <cstdint>
#include <functional>
#include <vector>

class QBrush;
class QPushButton;
class QToolButton;
class TAdvStringGrid;
class TBoringLogData;
struct TGridCellFont;

class TFileManagementForm : public QDialog {
  Q_OBJECT
 public:
  explicit TFileManagementForm(QWidget* owner = nullptr);

  TAdvStringGrid* FileListSheet;
  QPushButton* NewButton;
  QPushButton* AddButton;
  QPushButton* DeleteButton;
  QToolButton* UpButton;
  QToolButton* DownButton;
  QPushButton* ChangeFileButton;
  QPushButton* OkButton;
  QPushButton* CancelButton;
  TOpenDialog OpenBoringDialog;

  TBedManagerData project;
  std::vector<TBedManagerBoring> entries;
  std::int32_t last_serial = 0;

  // A copy of the project, its borings as the working list, one row each (one empty row for
  // none); the serial counter starts at the highest serial the borings hold.
  void SetProject(const TBedManagerData& source);
  // Exchanges the entry of grid row `row` with the one above it; false when nothing moved.
  bool SwapWithPrevious(int row);

  void FileListSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont& font);
  void NewButtonClick();
  void AddButtonClick();
  void DeleteButtonClick();
  void ChangeFileButtonClick();
  void UpButtonClick();
  void DownButtonClick();

  // Every boring added or made in this dialog takes its document's log style in the project's
  // edition as it stands, as a save and reopen would give it (the last added file may have
  // changed the edition since the boring was added).
  void TakeLogStylesIntoProjectEdition();

  // Tests: instead of running modally, EditBoringFileList shows the dialog and hands it here.
  static std::function<void(TFileManagementForm& form)> ModalHook;

 private:
  // The working list's index of a grid row, -1 for a row without an entry.
  int EntryOfRow(int row) const;
  // Rows for entries appended after the `before` entries the list had; the one empty row of an
  // empty list is used first.
  void AppendRows(std::size_t before);
  void ShowRow(int row, const TBedManagerBoring& entry);
  // The serial of an added file, adjusted with the counter: a higher one raises it, none takes
  // the next, a lower one stays.
  static std::int32_t AdjustSerial(std::int32_t serial, std::int32_t& counter);
  bool FHadBorings = false;
  // The log style code of each boring added or made in this dialog as its document gives it
  // (in the document's edition), by file.
  QHash<QString, std::int32_t> FDocumentLogStyles;
  // The format version (times 100) of each boring added or made in this dialog, by file.
  QHash<QString, std::int32_t> FDocumentVersions;
  // After a batch: one box naming the project's standard and every boring of this dialog whose
  // own version differs from it, when a file of the batch does or the batch changed the
  // standard (`versionBefore` the project's version before the batch).
  void TellOtherVersions(const std::vector<TBedManagerBoring>& batch, std::int32_t versionBefore) const;
};

// The dialog of the running call; null between calls.
extern TFileManagementForm* FileManagementForm;

// Edits the project's boring list; on "OK" the project becomes the dialog's copy with the
// working list as its borings, true. Cancel leaves it untouched.
bool EditBoringFileList(TBedManagerData& project);
// Writes a new boring document for the project at `path` and fills `entry` from it (its serial
// stays). A project without a standard is asked for one first (SelectGuidelineEdition); the
// header takes the project's values, and a standard chosen here comes back into the project with
// them. False when the choice is cancelled or the write fails; nothing is written or changed then.
bool CreateBoringFile(TBedManagerData& project, const QString& name, const QString& path, TBedManagerBoring& entry);
// The project-wide values from a document's header (standard, survey, agency, publication,
// geodetic system, reference elevation, company). True.
bool SetProjectValuesFromBed(TBedManagerData& project, const TBoringLogData& document);
