#pragma once
// "データの移動": hands master records over between the personal lists and the shared folder's
// lists, one record or all records of a kind at a time. The dialog holds one of each list
// (agencies, companies, engineers, machines with their engines and pumps, user rock forms),
// each with its personal (owner tag 0) and shared (tag 1) records together; a move only changes
// a record's tag, and nothing is written until "設定". A record cannot move to a side that
// already holds a record of its kind with exactly its name.

#include "Agencydata.h"
#include "Companydata.h"
#include "Engineerdata.h"
#include "Machinedata.h"
#include "Userrockform.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QTabBar;
class QToolButton;
class QPushButton;
class QWidget;

// The seven kinds, in tab order.
inline constexpr int kMoveKindCount = 7;
// The five lists behind them, in load and save order.
inline constexpr int kMoveListCount = 5;

// What the move code sees of one kind: its records in sequence order (owner tag and name) and
// the modified flag of the list holding them.
class TMoveKindRecords {
 public:
  int Count() const { return static_cast<int>(FRecords.size()); }
  const QString& Name(int i) const { return *FRecords[static_cast<std::size_t>(i)].name; }
  std::int32_t Tag(int i) const { return FRecords[static_cast<std::size_t>(i)].record->OwnerTag; }
  void SetTag(int i, std::int32_t tag) const { FRecords[static_cast<std::size_t>(i)].record->OwnerTag = tag; }
  void SetModified() const {
    if (FList) FList->Modified = true;
  }

  // The records of one vector of entries, named by the member `name`.
  template <class TEntry>
  static TMoveKindRecords Of(TBasicAccessoryDatas& list, std::vector<TEntry>& entries, QString TEntry::*name) {
    TMoveKindRecords kind;
    kind.FList = &list;
    kind.FRecords.reserve(entries.size());
    for (TEntry& entry : entries) kind.FRecords.push_back({&entry, &(entry.*name)});
    return kind;
  }

 private:
  struct TRecord {
    TBasicAccessoryData* record;
    const QString* name;
  };
  TBasicAccessoryDatas* FList = nullptr;  // null: a kind outside 0 to 6, no records
  std::vector<TRecord> FRecords;
};

class TMoveDataFileDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TMoveDataFileDialog(QWidget* owner = nullptr);

  QTabBar* SelectTab;             // the seven kinds, over SelectPage
  QWidget* SelectPage;            // the one page under the tabs, holding the three panels
  QWidget* LocalPanel;            // personal side, left
  QLabel* LocalLabel;             // "個人データ"
  QListWidget* LocalList;         // the personal records of the kind
  QWidget* CommandPanel;          // the four move buttons
  QToolButton* ToSharedOneButton;   // ">"
  QToolButton* ToSharedManyButton;  // ">>"
  QToolButton* ToLocalOneButton;    // "<"
  QToolButton* ToLocalManyButton;   // "<<"
  QWidget* SharedPanel;           // shared side, the rest of the page
  QLabel* SharedLabel;            // "共有データ"
  QListWidget* SharedList;        // the shared records of the kind
  QPushButton* ApplyButton;       // "設定": closes accepted
  QPushButton* CancelButton;      // "キャンセル": closes rejected

  TAgencys Agencys;
  TCompanys Companys;
  TEngineers Engineers;
  TMachines Machines;
  TUserRockFormDatas UserRockForms;

  // Per list (load order): its shared folder's file is there but was not loaded, so the list
  // holds none of its shared records and its files must not be rewritten.
  std::array<bool, kMoveListCount> SharedUnread{};
  // The same for the personal file that could not be read.
  std::array<bool, kMoveListCount> LocalUnread{};
  // One list file that is there but could not be read at load, for the message at open.
  struct TUnreadFile {
    int List = 0;         // by the load order
    bool Shared = false;  // the shared folder's file, else the personal one
    QString Path;         // the shared folder's file itself, not its fetched copy
    QStringList Reasons;
  };
  std::vector<TUnreadFile> UnreadFiles;

  // Whether records of the kind may move: not when a file of its list could not be read, for
  // a move into or out of a list that lacks some of its records would be lost or would wipe
  // them (the three machine kinds share one list).
  bool MovesOffered(int kind) const;

  // The records of a kind (0 to 6); no records for any other kind.
  TMoveKindRecords Kind(int kind);
  // The list holding a kind's records: 0 to 4 by the load order.
  static int ListOfKind(int kind);
  // The caption of a list in messages: its first kind's tab caption (machines: "ボーリングマシン・エンジン・ポンプ").
  static QString ListCaption(int list);

  void FormShow();
  void FormResize();
  void SelectTabChange();
  void ToSharedOneButtonClick();
  void ToSharedManyButtonClick();
  void ToLocalOneButtonClick();
  void ToLocalManyButtonClick();

  // Tests: instead of running modally, ExecuteMoveDataDialog shows the dialog and hands it here.
  static std::function<void(TMoveDataFileDialog& dialog)> ModalHook;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void MoveAll(std::int32_t newTag, std::int32_t oldTag);
};

// Loads every list: its personal file with tag 0, then its shared records with tag 1 (fetched
// into the local copy, all of them, also names a personal record has). A file that is there and
// cannot be read is noted with its reasons in UnreadFiles.
void LoadMoveLists(TMoveDataFileDialog& dialog);
// Names every file of UnreadFiles in one message, each with its list, side, path and reasons,
// and says that those records cannot be moved and the files stay as they are; nothing when
// every file was read.
void TellUnreadMoveLists(const TMoveDataFileDialog& dialog);
// Writes every list: the tag-0 records to the personal file, then the tag-1 records to the
// shared folder's file. A list's two files are written both or not at all: when the second
// fails the first is put back as it was. A list whose file could not be read at load is not
// written (the dialog said so when it opened). Every other list is written whatever happened to
// one before. The lists whose writes failed are named in one message (the error list holds the
// causes); true when all were written.
bool SaveMoveLists(TMoveDataFileDialog& dialog);
// Fills LocalList and SharedList with the kind's personal and shared names in sequence order,
// the first item of each box selected; a kind outside 0 to 6 leaves both boxes empty. The move
// buttons are offered only where MovesOffered says so.
void ShowMoveKind(TMoveDataFileDialog& dialog, int kind);
// Gives record i of the kind the new tag, unless another record of the kind already carries
// that tag with exactly its name: then false and nothing changes.
bool MoveRecord(TMoveDataFileDialog& dialog, int kind, int index, std::int32_t newTag);
// Moves the record selected in `source` (the side of `oldTag`) to `target` (`newTag`) for the
// selected tab, keeping both boxes in sequence order without a rebuild; a clash is told.
void MoveSelectedRecord(TMoveDataFileDialog& dialog, QListWidget* target, QListWidget* source,
                        std::int32_t newTag, std::int32_t oldTag);
// Creates and loads the dialog, tells the files it could not read, and shows it over `owner`;
// after "設定" the lists are saved and the result is whether every list was written. Any other
// close: false, nothing written.
bool ExecuteMoveDataDialog(QWidget* owner);
