#pragma once
// Lets the user tick exactly one of several judgement tables laid out as the columns of a
// grid. The caller fills the grid, adds the check boxes of row 1 and reads the ticked column
// after OK.

#include <QDialog>

class QPushButton;
class QWidget;
class TAdvStringGrid;
enum TEditorType : int;

class TSelectFileTableDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TSelectFileTableDialog(QWidget* owner = nullptr);

  TAdvStringGrid* Sheet;
  QPushButton* OkButton;
  QPushButton* CancelButton;

  void SheetIsFixedCell(QObject* sender, int row, int col, bool& isFixed);
  void SheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor);
  void SheetCheckBoxChange(QObject* sender, int col, int row, bool state);

 protected:
  void resizeEvent(QResizeEvent* event) override;
};
