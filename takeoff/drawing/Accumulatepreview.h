#pragma once
// The window "ボーリング数量計算図": each boring's calculation drawing as an A4 page image, one
// tab per boring of the take-off document, zoomed in steps, scrolled with the wheel and dragged
// with the mouse; with laboratory tests shown, a bar chooses the drawing page or the
// laboratory-test page. It sets the document's hatch size and hatch set, copies the page, prints
// one or all borings (two sheets each) and exports drawing pages as DXF or metafiles.
//
// The page on screen is the drawing's metafile replayed onto a white image of the page's size at
// the zoom; a zoom change only replays. The hatch lookup is set up from the document's hatch set
// when the window is shown and again whenever the set is replaced.

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

#include "Drawaccumulate.h"
#include "Hachcorrection.h"
#include "Varenscrollboxctrl.h"
#include "ZrFileDialogs.h"

class QAction;
class QFrame;
class QLabel;
class QMenuBar;
class QRadioButton;
class QScrollArea;
class QStatusBar;
class QWheelEvent;
class TBedAccumulateSettingData;
class TZrImageControl;
struct TZrPageDevice;
namespace stratsum {
class TBoringTabBar;
}

class TAccumulatePreviewForm : public QDialog {
 public:
  TAccumulatePreviewForm(QWidget* owner, TBedAccumulateSettingData* document);
  ~TAccumulatePreviewForm() override;

  // One tab per boring (its name, else its source file's name without folder and extension),
  // the given one selected; the bar and the menu tick from the document's show_labo_test.
  void LoadTabs(int tabIndex);
  // The drawing of the selected tab on the metafile, then shown; nothing while initialising.
  void Redraw();
  // The metafile replayed at the zoom onto the page image; nothing while initialising.
  void ShowImage();

  // The hatch lookup set up from the document's hatch set and the hatches in use collected,
  // zoom steps set, then the first drawing.
  void FormShow();

  // --- handlers ---
  void BoringTabChange();
  void GraphRadioClick();
  void LaboTestSheetRadioClick();
  void ViewBoxMouseWheelUp(Qt::KeyboardModifiers shift);
  void ViewBoxMouseWheelDown(Qt::KeyboardModifiers shift);
  void meCopyClick();
  void mvUpClick();
  void mv100Click();
  void mvDownClick();
  void msShowLogTestClick();
  void msHachSizeClick();
  void mfSelectHachClick();
  void msResetHachClick();
  void mfPrintSetupClick();
  void mfCloseClick();
  void mfPrintOneClick();
  void mfPrintAllClick();
  void mfeExportOneClick();
  void mfeExporAllClick();

  // One boring printed as one job: the drawing page, then, when the boring has laboratory
  // tests, a new sheet with the laboratory-test page. Without a printer into the file set on
  // the printer layer; false when the print did not start.
  bool PrintDrawing(int index);
  // The job title of a boring: "ボーリング数量計算図 - " and its source file's name.
  QString PrintTitle(int index) const;
  // The boring's drawing page written to the file: ".dxf" (in any case) as DXF, ".wmf" as a
  // Windows metafile, any other extension as an enhanced metafile. A failure shows the path
  // followed by "の出力に失敗しました" and gives false.
  bool ExportDrawing(int index, const QString& fileName);

  // Dots per inch of the window's screen, unless a test fixed them.
  double ScreenDpi() const;
  void SetFixedDpi(double dpi) { FFixedDpi = dpi; }
  // Draws of the drawing and replays onto the image since the window was made.
  int DrawCount() const { return FDrawCount; }
  int ShowCount() const { return FShowCount; }

  // --- components ---
  QMenuBar* AccumulatePreviewMainMenu = nullptr;
  QAction* mfPrintOne = nullptr;
  QAction* mfPrintAll = nullptr;
  QAction* mfPrintSetup = nullptr;
  QAction* mfeExportOne = nullptr;
  QAction* mfeExporAll = nullptr;
  QAction* mfSelectHach = nullptr;
  QAction* mfClose = nullptr;
  QAction* meCopy = nullptr;
  QAction* mvUp = nullptr;
  QAction* mv100 = nullptr;
  QAction* mvDown = nullptr;
  QAction* msHachSize = nullptr;
  QAction* msResetHach = nullptr;
  QAction* msShowLogTest = nullptr;
  QFrame* PagePanel = nullptr;
  QLabel* MsgLabel = nullptr;
  QRadioButton* GraphRadio = nullptr;
  QRadioButton* LaboTestSheetRadio = nullptr;
  stratsum::TBoringTabBar* BoringTab = nullptr;
  QScrollArea* ViewBox = nullptr;
  TZrImageControl* PreviewImage = nullptr;
  QStatusBar* PreviewStatusBar = nullptr;
  QLabel* ZoomPanel = nullptr;  // the status bar's one panel
  TSaveDialog ExportDialog;
  TOpenDialog OpenHachDialog;

  TBedAccumulateSettingData* Document = nullptr;
  TDrawAccumulate Drawing;
  THachCorrection HachCorrection;
  varen::TScrollBoxImageControl ImageControl;
  bool Initializing = true;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu();
  void BuildBody();
  // The lookup set up again over the document's hatch set, its used lists emptied and the
  // hatches of every boring's layers collected.
  void RebuildHachLookup();
  // The selected boring's index, -1 when no tab names one.
  int SelectedBoring() const;
  // Print dialog, paper, printer back end, the borings, metafile again and a redraw.
  void PrintBorings(int first, int last);
  // The boring's source file name (without folder) with its extension replaced.
  QString ProposedExportName(int index, const QString& extension) const;

  double FFixedDpi = 0;
  int FDrawCount = 0;
  int FShowCount = 0;
  bool FShown = false;
};

// The document's calculation drawings in their window, opened at the tab; false, nothing
// opened, when the document holds no boring. In tests the hook gets the window instead of the
// user.
bool ShowAccumulatePreview(TBedAccumulateSettingData* document, int tabIndex, QWidget* owner = nullptr);
using TAccumulatePreviewHook = std::function<void(TAccumulatePreviewForm&)>;
TAccumulatePreviewHook SetAccumulatePreviewHook(TAccumulatePreviewHook hook);

// The print dialog of the window; true to print. A test answers through the hook.
using TAccumulatePrintDialogHook = std::function<bool()>;
TAccumulatePrintDialogHook SetAccumulatePrintDialogHook(TAccumulatePrintDialogHook hook);

// The paper of the printer for a 210 mm wide page (sizes in tenths of a mm): a paper exactly
// 210 mm across stays; A4 turns portrait; a wider paper stays; a narrower one becomes A4
// portrait 2100 x 2970. True when the mode was changed.
bool EnsurePrinterPaper(TZrPageDevice& mode);
