#pragma once
// "表示項目・幅の設定": which columns of a layout are drawn and how wide each is. One grid row
// per column of the log type's fixed list (and per graph of the in-situ test area, and per
// add-on column behind its anchor), widths in millimetres with two decimals over the layout's
// 0.01 mm integers. Every tick and edit checks the total against the printable width; the
// dialog previews on the main window, resets to the log type's defaults and reorders the
// classification columns. It edits a working copy and writes the caller's layout only on
// "設定".

#include "Logviewersettingdata.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QBrush;
class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;
class TAdvStringGrid;
struct TGridCellFont;
enum TEditorType : int;

// One grid data row: the column kind (32 for each graph row, -1 for an add-on column), for an
// add-on row its distance behind its anchor column in the layout's list, and the marks.
struct TColumnItemRow {
  std::int32_t Kind = 0;
  std::int32_t AddonOffset = 0;
  bool Locked = false;
  bool Reorderable = false;
  bool operator==(const TColumnItemRow&) const = default;
};

// The composite graph captions.
extern const QString kSptLugeonCaption;  // "標準貫入試験-ルジオン複合図"
extern const QString kSptPsCaption;      // "標準貫入試験-PS検層複合図"

class TColumnSettingDialog2 : public QDialog {
  Q_OBJECT
 public:
  explicit TColumnSettingDialog2(QWidget* owner = nullptr);
  ~TColumnSettingDialog2() override;

  // Controls.
  QStatusBar* InformationBar;
  QWidget* CommandPanel;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;
  QPushButton* ResetButton;
  TAdvStringGrid* WidthListSheet;
  QPushButton* PreviewButton;
  QPushButton* ReplaceColumnButton;
  // The five panels of the information bar.
  std::array<QLabel*, 5> InformationPanels{};
  QString PanelText(int panel) const;

  // Members.
  TLogViewerSettingData Setting;
  std::int32_t InitialLogType = 0;
  std::vector<TColumnItemRow> ItemRows;
  std::int32_t PrintWidth = 0;
  bool Reordered = false;

  // Fills the dialog from the layout; the core-photo width in 0.01 mm, -1 without a photo,
  // any other negative value leaves the core-photo panel as it is.
  void SetSetting(const TLogViewerSettingData& layout, std::int32_t coreImageWidth);
  // The total against the print width: the 記事 row's remainder, the message panel and the
  // enabled state of 設定 and プレビュー.
  void UpdateWidthTotal();
  // Writes the rows into the target (the working copy itself for a preview).
  void ApplyToSetting(TLogViewerSettingData& target);
  void BuildItemRows(const TLogViewerSettingData& layout);
  void AddItemRow(const QString& caption, std::int32_t kind, const TLogViewerSettingData& layout, bool reorderable);

  // Handlers.
  void FormClose();
  void WidthListSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont& font);
  void WidthListSheetGetCellGradient(QObject* sender, int row, int col, std::int32_t& color, std::int32_t& colorTo,
                                     std::int32_t& colorMirror, std::int32_t& colorMirrorTo);
  void WidthListSheetIsFixedCell(QObject* sender, int row, int col, bool& isFixed);
  void WidthListSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor);
  void WidthListSheetCheckBoxCanToggle(QObject* sender, int col, int row, bool& canToggle);
  void WidthListSheetCheckBoxClick(QObject* sender, int col, int row, bool state);
  void WidthListSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  void PreviewButtonClick();
  void ResetButtonClick();
  void ReplaceColumnButtonClick();

  // Tests: instead of running modally, ShowColumnSettingDialog shows the dialog and hands it
  // to the hook.
  static std::function<void(TColumnSettingDialog2& dialog)> ModalHook;

  void done(int result) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The check box of a data row; false for a row without one.
  bool Ticked(int gridRow) const;
  // A width or space cell in 0.01 mm: empty or unreadable text counts 0.
  std::int32_t CellWidth(int col, int gridRow) const;
  // The cell colour of the table (the gradient answers with it too).
  std::int32_t CellBackground(int row, int col) const;
};

// The column and width setting dialog on the caller's layout; true when it was confirmed and
// the layout rewritten. The core-photo width in 0.01 mm, or -1 without a core photo. The
// caller draws its page again afterwards: a preview leaves the main window on the dialog's
// working copy.
bool ShowColumnSettingDialog(QWidget* owner, TLogViewerSettingData& layout, std::int32_t coreImageWidth);
// Forgets the place the dialog was closed at (a new run of the program).
void ForgetColumnSettingDialogPlace();
