#pragma once
// Siteboard's coordinate conversion window: a grid of points in latitude and longitude
// (degrees, minutes, seconds) and X/Y of one plane rectangular system, converted in place in
// either direction, typed, pasted or taken from the project open in the main window.
//
// The main window reaches this window through the services it registers here at its
// construction (the two fills of the File menu call them); without them the fills find
// nothing. One window at a time: ShowConvertCoodinateForm makes it on first use and shows it.

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class TAdvStringGrid;
class TCoodinate;
class TFixFloat;
class TVarenAdvStringGridCommon;
class TVarenAdvStringGridUndoSet;

// --- the main window's services ---

// The latitudes and longitudes of the main window's position rows, in row order.
using TMainFormCoodinatePositions =
    std::function<bool(std::vector<TCoodinate>& latitudes, std::vector<TCoodinate>& longitudes)>;
// The X and Y values (four decimals) of the main window's local coordinates; false when its
// table has no "X" or no "Y" column.
using TMainFormLocalCoodinateXY = std::function<bool(std::vector<TFixFloat>& xs, std::vector<TFixFloat>& ys)>;

struct TConvertCoodinateServices {
  TMainFormCoodinatePositions GetMainFormCoodinatePositions;
  TMainFormLocalCoodinateXY GetMainFormLocalCoodinateXY;
};

// Replaces the registered services; empty functions unregister them.
void RegisterConvertCoodinateServices(const TConvertCoodinateServices& services);
const TConvertCoodinateServices& ConvertCoodinateServices();

// --- degrees, minutes and seconds in cell texts ---

// Three cell texts as decimal degrees: degrees + (minutes * 60 + seconds) / 3600, each as it
// stands (a minus sign only on its own part). An empty text reads as 0. False, with `degrees`
// untouched, when a text is not empty and does not read: degrees and minutes must be whole
// numbers, seconds a number.
bool DmsTextsToDegrees(const QString& degreeText, const QString& minuteText, const QString& secondText,
                       double& degrees);
// Decimal degrees as whole degrees and minutes (truncated toward zero) and seconds in
// "0.0000". Seconds that would show as 60.0000 carry into the minutes, and 60 minutes into
// the degree.
void DegreesToDmsTexts(double value, QString& degreeText, QString& minuteText, QString& secondText);

// --- the window ---

class TConvertCoodinateForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TConvertCoodinateForm(QWidget* owner = nullptr);
  ~TConvertCoodinateForm() override;

  // Grid layout: two fixed rows (headers, units), the row-number column, then the points.
  static constexpr int kFirstDataRow = 2;
  static constexpr int kColLatitude = 1;   // 1..3 degrees, minutes, seconds
  static constexpr int kColLongitude = 4;  // 4..6
  static constexpr int kColX = 7;
  static constexpr int kColY = 8;

  QWidget* SystemPanel;
  QLabel* Label1;
  QComboBox* SystemCombo;
  TAdvStringGrid* CoodinateConvSheet;
  QWidget* CommandPanel;
  QPushButton* ToXYButton;
  QPushButton* ToCoodinateButton;
  QMenu* SheetPopupMenu;

  QAction* ConvDelete;
  QAction* ConvCut;
  QAction* ConvCopy;
  QAction* ConvPaste;
  QAction* ConvUndo;
  QAction* ConvInsertRow;
  QAction* ConvDeleteRow;

  QAction* mfSetBoringCoodinate;
  QAction* mfSetLocalCoodinate;
  QAction* mfClose;

  void ToXYButtonClick();
  void ToCoodinateButtonClick();
  void mfSetBoringCoodinateClick();
  void mfSetLocalCoodinateClick();
  void mfCloseClick();

  void ConvDeleteExecute();
  void ConvCutExecute();
  void ConvCopyExecute();
  void ConvPasteExecute();
  void ConvUndoExecute();
  void ConvInsertRowExecute();
  void ConvDeleteRowExecute();

  TVarenAdvStringGridCommon& GridCommon() { return *FGridCommon; }
  TVarenAdvStringGridUndoSet& UndoSet() { return *FUndoSet; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildActions();
  void BuildMenus();
  void ConnectGridEvents();
  void FormShow();
  void ApplyHeaderLayout();
  // Over the row-number column only the row items show, elsewhere only the clipboard items.
  void SwitchPopupItems(bool rowSelect);
  void RecordGrid();
  QAction* MakeAction(const char* name, const QString& caption, const QString& hint);
  QWidget* ActiveControl() const;
  void ReportUnreadRows(const std::vector<int>& rows);

  std::unique_ptr<TVarenAdvStringGridCommon> FGridCommon;
  std::unique_ptr<TVarenAdvStringGridUndoSet> FUndoSet;
};

// The open window, null while none is open.
TConvertCoodinateForm* ConvertCoodinateForm();
// Makes the one window on first use (owned by `owner`, centred on it) and shows it when it is
// not showing; returns it.
TConvertCoodinateForm* ShowConvertCoodinateForm(QWidget* owner);
