#pragma once
// The layer sheet's rock-form code entry "岩石・岩相の設定": one grid row per layer with its
// rock-group codes (target version 211 and above) or its soil/rock-type division (up to 210),
// each code cell commented "auto" (derived from the name) or "user"; the name search through
// the code chooser, the reanalysis of every name, the soil code builder and the user list.

#include "Rocksoil.h"
#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridundo.h"

#include <QDialog>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class TAdvStringGrid;
class TSheetEditActions;

// The editor settings the dialog reads: "auto_ime" and "enter_mode".
struct TRockFormEditSettings {
  bool AutoIme = false;
  int EnterMode = gemFirstTabDown;
};

// The kind texts "1 単一", "2 互層", "3 混在層" (refilled by each grid setup).
extern QStringList RockGroupKindList;

// The comments of a code cell and their colours.
inline constexpr std::uint32_t kRockCodeUserColor = 0xFF0000;
inline constexpr std::uint32_t kRockCodeAutoColor = 0x808080;

QString RockGroupKindText(int kind);
// "2…" gives 2, "3…" 3, anything else (empty included) 1.
int RockGroupKindOfText(const QString& text);
QString GetRockFormColumnHint(int version, int col);

class TRockFormForm : public QDialog {
  Q_OBJECT
 public:
  explicit TRockFormForm(QWidget* owner = nullptr);
  ~TRockFormForm() override;

  QWidget* SearchPanel;
  QLineEdit* FindEdit;
  QPushButton* FindButton;
  QPushButton* SetSoilCodeButton;
  QPushButton* ReanalyzeButton;
  QPushButton* UserDefineListButton;
  TAdvStringGrid* RockFormSheet;
  QStatusBar* RockFormStatusBar;
  QWidget* CommandPanel;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;
  TSheetEditActions* Actions;
  QMenu* RockFormPopup;

  void SetLayers(int version, const QString& agency, std::vector<TRockSoil>& layers,
                 const TRockFormEditSettings& settings);
  void GetLayers(std::vector<TRockSoil>& layers);
  void InitSheet();

  void SetCodeCell(int col, int row, const TTaggedInt& code);
  void SetTypeCodeCell(int col, int row, const TTaggedInt& code);
  void GetCodeCell(int col, int row, TTaggedInt& code) const;
  void GetTypeCodeCell(int col, int row, TTaggedInt& code) const;
  // The entry's four codes from startCol when one of them holds a code; else the four emptied.
  void SetCodeGroup(int startCol, int row, const TRockClassEntry* entry);

  void FindButtonClick();
  void ReanalyzeButtonClick();
  void SetSoilCodeButtonClick();
  void UserDefineListButtonClick();

  bool IsRockGroupLayout() const { return FVersion >= 211; }
  int Version() const { return FVersion; }

  TVarenAdvStringGridUndoSet UndoSet;
  TVarenAdvStringGridCommon GridCommon;

  // Tests: instead of running modally, EditRockFormCodes shows the form and hands it here.
  static std::function<void(TRockFormForm& form)> ModalHook;

 private:
  void CellValidate(int col, int row, QString& value, bool& valid);
  void SelectCell(int col, int row);
  TTaggedInt StoredCode(int col, int row) const;

  int FVersion = 0;
  std::vector<TRockSoil>* FLayers = nullptr;
  bool FAutoIme = false;
};

// The form of the running call; null between calls.
extern TRockFormForm* RockFormForm;

// The entry of the layer sheet: true, the layers written back, on "設定".
bool EditRockFormCodes(int version, const QString& agency, std::vector<TRockSoil>& layers,
                       const TRockFormEditSettings& settings, QWidget* owner = nullptr);
// The same entry under its other name.
bool EditRockForms(int version, const QString& agency, std::vector<TRockSoil>& layers,
                   const TRockFormEditSettings& settings, QWidget* owner = nullptr);
