#pragma once
// "ボーリング管理": which boring log files a take-off holds and in which order. One row per
// boring with its name, its file, the time stamp of the data held and the file's last write
// now; files are added (exchange files, documents, site daily reports, or every boring of a
// project file), rows removed, moved, pointed at another file and marked "する" to be read
// again. On OK the document's records are rebuilt in row order: added rows and marked rows
// are read from their files, every other row keeps its record with the edits made on it.

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>

#include "Accumulatedata.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QWidget;
class TAdvStringGrid;
class TBedAccumulateSettingData;
class TOpenDialog;

class TBoringListForm : public QDialog {
  Q_OBJECT
 public:
  explicit TBoringListForm(QWidget* owner = nullptr);
  ~TBoringListForm() override;

  // The choices of the reload column, "しない" and "する".
  std::shared_ptr<QStringList> ReloadItems;
  // Per data row the index of its record in the document as filled, -1 for a row added here.
  std::vector<int> RowDataIndexes;

  TAdvStringGrid* BoringSheet;
  QWidget* CommandPanel;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;
  QPushButton* UpButton;
  QPushButton* DownButton;
  QPushButton* AddButton;
  QPushButton* RemoveButton;
  QMenu* BoringListPopupMenu;
  QAction* pSelectLinkFile;
  std::unique_ptr<TOpenDialog> OpenBoringDialog;

  // Fills the rows from the document; with no record the add command runs first, and false
  // comes back when it added nothing.
  bool SetSettingData(const TBedAccumulateSettingData& data);
  // Rebuilds the document's records in row order.
  void ApplySettingData(TBedAccumulateSettingData& data);
  // Exchanges the row with the row above it (columns 1 to 5 and the record indexes).
  void SwapRows(int row);

  void UpButtonClick();
  void DownButtonClick();
  void AddButtonClick();
  void RemoveButtonClick();
  void pSelectLinkFileClick();
  bool BoringSheetCanEditCell(int row, int col) const;

  // "2024/05/01 09:05:07": a date-time value as the window shows it.
  static QString FormatStamp(double value);
  // The file's last write in local time as a date-time value.
  static double FileStamp(const QString& path);

  // Tests: instead of running modally, the execute shows the dialog and hands it to the hook.
  static std::function<void(TBoringListForm& form)> ModalHook;

 private:
  // A row for a file just added; its take-off, when read, gives the mark at once.
  void AppendRow(int row, const QString& name, const QString& path, const TAccumulateData* record = nullptr);
  // The file taken off as 設定 takes it (the document's lists, the file's stamp).
  bool ReadRecord(const QString& path, TAccumulateData& record) const;

  // The document the rows were filled from (SetSettingData).
  const TBedAccumulateSettingData* FSetting = nullptr;
  // The take-offs read when their files were added, by path, with the file's last write and
  // size then: 設定 takes one instead of reading its file again while the file is unchanged.
  struct TAddedRecord {
    TAccumulateData Record;
    QDateTime Written;
    qint64 Size = -1;
  };
  void HoldAddedRecord(const QString& path, TAccumulateData&& record);
  std::map<QString, TAddedRecord> FAddedRecords;
};

// Lets the user choose the document's boring files; true when the records were rebuilt.
bool ShowBoringListForm(TBedAccumulateSettingData* data);
