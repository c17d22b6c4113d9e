#pragma once
// "インポートする日の選択": the working days of a site daily report, each with its text, ticked
// for the import.

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

class TSelImportDateDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TSelImportDateDialog(QWidget* owner = nullptr);
  ~TSelImportDateDialog() override = default;

  QLabel* MsgLabel;
  QListWidget* SelectList;
  QPushButton* ImportButton;
  QPushButton* CancelButton;

  // Accepts when at least one day is ticked; otherwise "一つも選択されていません" and stays.
  void ImportButtonClick();

  // Tests: instead of running modally, SelectImportDates shows the dialog and hands it here.
  static std::function<void(TSelImportDateDialog& dialog)> ModalHook;
};

// Lets the user tick days (day counts of ZrDateTime), each shown as "yyyy/mm/dd : text", day 0
// (the undated day) as "日付なし : text"; only the first min(days, texts) are shown. True when
// confirmed: days and texts keep the ticked entries in their order. False, both unchanged, when
// cancelled or closed.
bool SelectImportDates(QWidget* owner, std::vector<double>& days, QStringList& texts);
