#pragma once
// "CALS設定": the electronic-delivery window. Each boring of the project with its log PDF,
// simplified log (.p21/.sfc) and core-photo file (.cpd), given by file dialog or by dropping
// files from the file manager, moved between rows or cleared; the suite's programs started;
// the core-photo shooting information edited; and the delivery folder or the check data
// written into a folder the user chooses, with the findings listed afterwards.

#include "Calsfolderwriter.h"
#include "ZrFileDialogs.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QMenu;
class QMimeData;
class QPushButton;
class TAdvStringGrid;
class TBasicBoringLogAppSetting;
class TBedManagerData;
class TBedManagerSettingData;
class TVarenDropFile;
struct TDropKeyState;

class TCALSForm2 : public QDialog, public TCalsDeliveryHost {
  Q_OBJECT
 public:
  static constexpr int kColName = 1;
  static constexpr int kColPdf = 2;
  static constexpr int kColSxf = 3;
  static constexpr int kColCpd = 4;
  // The type of a file cell dragged inside the grid.
  static constexpr char kCellDragType[] = "application/x-zr-delivery-cell";

  // The program's settings (the "Dtd" folder), the user settings (the current project file,
  // add_zero) and the project, all the caller's.
  TCALSForm2(QWidget* owner, TBedManagerData& data, TBedManagerSettingData& setting,
             const TBasicBoringLogAppSetting& appSetting);
  ~TCALSForm2() override;

  QCheckBox* AddZeroCheck;
  TAdvStringGrid* Sheet;
  QWidget* CommandPanel;
  QPushButton* CloseButton;
  QPushButton* RunLogViewerButton;
  QPushButton* RunBorSLogEditorButton;
  QPushButton* RunCoreManagerButton;
  QPushButton* MakeCoreImageInfoButton;
  QPushButton* MakeBoringFolderButton;
  QPushButton* MakeTestFolderButton;
  QCheckBox* MlitLogTypeJapaneseBracketCheck;
  QMenu* SheetPopupMenu;
  QAction* pMoveUp;
  QAction* pMoveDown;
  QAction* pAddPdf;
  QAction* pAddSxf;
  QAction* pAddCpd;
  QAction* pCoreInfo;
  QAction* pErase;
  QAction* caEditDelete;
  TOpenDialog OpenPDFDialog;
  TOpenDialog OpenSxfDialog;
  TOpenDialog OpenCpdDialog;

  QStringList PdfFiles;
  QStringList SxfFiles;
  QStringList CpdFiles;
  std::unique_ptr<TVarenDropFile> Drop;
  int DropKind = 0;  // 0 none, 1 PDF, 2 SXF, 3 core-photo file
  int TargetCol = -1;
  int TargetRow = -1;

  void LoadBorings();
  void StoreFiles();
  void SetFiles(const QStringList& paths, int col, int row);
  void SwapFiles(int col, int firstRow, int secondRow);
  // The path list of a file column (2, 3 or 4); none for another column.
  QStringList* FilesOfColumn(int col);

  // The shell drop's handlers.
  bool CanDropFiles(TDropKeyState keys, int x, int y, Qt::DropActions& effect);
  bool CanDropAt(TDropKeyState keys, int x, int y, Qt::DropActions& effect);
  bool DropFiles(TDropKeyState keys, int x, int y, Qt::DropActions& effect);

  void RunLogViewerButtonClick();
  void RunBorSLogEditorButtonClick();
  void RunCoreManagerButtonClick();
  void MakeCoreImageInfoButtonClick();
  void MakeBoringFolderButtonClick();
  void MakeTestFolderButtonClick();
  // The cell under the point of the grid's cell area decides the items.
  void SheetPopupMenuPopup(const QPoint& point);
  void pMoveUpClick();
  void pMoveDownClick();
  void pAddPdfClick();
  void pAddSxfClick();
  void pAddCpdClick();
  void pEraseClick();
  void pCoreInfoClick();
  // Points in the grid's cell area.
  void SheetMouseDown(Qt::MouseButton button, int x, int y);
  bool SheetDragOver(int x, int y);
  void SheetDragDrop(int x, int y);
  void SheetIsFixedCell(QObject* sender, int row, int col, bool& isFixed);
  void caEditDeleteExecute();

  // TCalsDeliveryHost
  const TBedManagerData& DeliveryData() const override;
  const TBasicBoringLogAppSetting& DeliverySetting() const override;
  bool AddZeroSwitch() const override;
  bool FullWidthBracketsChecked() const override;
  QWidget* DeliveryOwner() const override;

  // Tests: shown instead of run modally, then handed over.
  static std::function<void(TCALSForm2& form)> ModalHook;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildPopupMenu();
  void ConnectGridEvents();
  using TDeliveryWriter = bool (*)(TCalsDeliveryHost&, const QString&);
  // The shared steps of both output commands; `checkData` for the check data's writer.
  void MakeDeliveryFolder(TDeliveryWriter writer, bool checkData);
  void AddFilesByDialog(TOpenDialog& dialog);
  void StartCellDrag();
  void ClearFileCell(int col, int row);
  bool IsDataRow(int row) const;

  TBedManagerData& Data;
  TBedManagerSettingData& Setting;
  const TBasicBoringLogAppSetting& AppSetting;
  bool FDragPending = false;
  QPoint FDragStart;
};

// The open window, null while none is open.
extern QPointer<TCALSForm2> CALSForm2;

// Finds a delivery file: the path when a file is there, else the file of that name in the
// folder of the data file; the one found (or an empty text) is also appended to `list`.
QString ResolveDeliveryFile(const QString& path, const QString& dataFilePath, QStringList& list);
// Starts the program of that name in the program's folder without parameters; nothing when
// it is not there.
void RunProgramInExeFolder(const QString& fileName);
// The closing message of a delivery that is not complete: "電子納品データは不完全です。", then
// after a blank line the files given that could not be written, each with its reason, then
// after another the count of each kind never chosen ("柱状図PDF未指定: 45本").
QString IncompleteDeliveryMessage(const QStringList& notWritten, const std::vector<std::pair<QString, int>>& notChosen);

// The borings whose own document (a container or exchange XML file, which the delivery
// converts) is newer than the project's ExchangeVersion, each as its file name without folder
// and its version ("B-1.xml (4.00)"), in boring order; files that cannot be read are left to
// the writer; nothing without a standard. Leaves the error list empty.
QStringList NewerThanDeliveryBorings(const TBedManagerData& data);
// Before an output command writes: when a boring is newer than the delivery's version, a Yes/No
// question with the question icon names those files and says what they may lose; true for Yes
// or when there is nothing to ask.
bool ConfirmDeliveryConversion(const TBedManagerData& data);

// Shows the window over the project (owned by the application's main window) and stores the
// file choices into the borings and add_zero into the settings however it is closed. False,
// nothing shown, for a project without borings.
bool ShowCALSForm2(const TBasicBoringLogAppSetting& appSetting, TBedManagerSettingData& setting,
                   TBedManagerData& data);
