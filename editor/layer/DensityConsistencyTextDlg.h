#pragma once
// The relative-density and consistency grades of the layer sheet, the guide texts shown beside
// them and their files "DirIvazav\density.dat" and "DirIvazav\consistency.dat" (six lines each,
// text i beside grade i), and the dialog "目安の設定" that edits the texts of grades 0 to 4.
//
// The four lists below live for the whole run; the layer sheet fills lists of its own through
// the same operations and meets the dialog through the files.

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class QPushButton;
class QTabBar;
class TAdvStringGrid;

using TZrStringListPtr = std::shared_ptr<QStringList>;

// The dialog's four lists: grade names and guide texts of relative density and consistency.
extern const TZrStringListPtr DensityItems;
extern const TZrStringListPtr ConsistencyItems;
extern const TZrStringListPtr DensityTexts;
extern const TZrStringListPtr ConsistencyTexts;

// The list anew with the six relative-density grades (the sixth "その他").
void SetDensityItems(const TZrStringListPtr& list);
// The list anew with the six consistency grades of the target version (exchange version times
// 100): above 399 they start at "非常に軟らかい", up to 399 at "軟らかい".
void SetConsistencyItems(int targetVersion, const TZrStringListPtr& list);
// The texts of the file when it holds exactly six lines, else the six built-in texts; the file
// is not rewritten. Nothing for a null list.
void LoadDensityTexts(const TZrStringListPtr& list);
void LoadConsistencyTexts(const TZrStringListPtr& list);
// Writes DensityTexts and ConsistencyTexts to their files (each in the encoding it was read in).
// Both are written even when the first fails; false when either failed, after a message with
// the error records of the failed writes.
bool SaveDensityConsistencyTexts();
// The dialog for the unit lists refilled from the files: true when the user confirmed with
// "設定" and both files were written; false after "キャンセル" (nothing written) or a failed write.
bool EditDensityConsistencyTexts(QWidget* owner, int targetVersion);

class TDensityconsistencyTextDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TDensityconsistencyTextDialog(QWidget* owner = nullptr);
  ~TDensityconsistencyTextDialog() override;

  QTabBar* SheetTab;  // "相対密度" (0), "相対稠度" (1)
  TAdvStringGrid* Sheet;
  QPushButton* OkButton;
  QPushButton* CancelButton;

  // Shows the grades and texts 0 to 4 of the selected tab in rows 1 to 5.
  void SheetTabChange();
  // Before a switch: stores the current cell into the tab being left, closes the editor.
  void SheetTabChanging();
  // Stores the current cell, whatever the result, then closes.
  void done(int result) override;

  // The tab whose lists the grid shows.
  int ShownTab() const { return FShownTab; }

  // Tests: instead of running modally, the entry shows the dialog and hands it here.
  static std::function<void(TDensityconsistencyTextDialog& dialog)> ModalHook;

 private:
  void SheetCellValidate(int col, int row, QString& value, bool& valid);
  void StoreCurrentCell();
  QStringList& ShownTexts() const;

  int FShownTab = 0;
};
