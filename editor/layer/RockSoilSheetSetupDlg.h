#pragma once
// The layer sheet's column setup "層情報の表示項目の設定": the optional columns and the three
// sheet options of the caller's column record, the stored standard of a rock, soil or
// landslide log style loaded into the column boxes, and the current choice stored as the
// standard of the current log style (written to the editor settings file at once).

#include "Soileditviewsetting.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TBedEditSettingData;

class TRockFormSheetSeetupDialog : public QDialog {
  Q_OBJECT
 public:
  TRockFormSheetSeetupDialog(QWidget* owner, TBedEditSettingData& settings);
  ~TRockFormSheetSeetupDialog() override;

  QGroupBox* ColumnGroup;  // "編集する項目"
  // One box per flag of TSoilEditColumns, in the record's order.
  QCheckBox* DepthCheck;
  QCheckBox* RockNameCheck;
  QCheckBox* EnhDepthCheck;
  QCheckBox* EngClassCheck;
  QCheckBox* ColorCheck;
  QCheckBox* WeatherCheck;
  QCheckBox* AltarationCheck;
  QCheckBox* CrushCheck;
  QCheckBox* HardSedimentCheck;
  QCheckBox* CoreShapeCheck;
  QCheckBox* CrackStateCheck;
  QCheckBox* DensityCheck;
  QCheckBox* ConsistencyCheck;
  QCheckBox* RockClassCheck;
  QCheckBox* ObservedArticleCheck;
  QCheckBox* ObservedArticleUpperDepthCheck;
  QCheckBox* ObservedArticleLowerDepthCheck;
  QCheckBox* ObservedLineCheck;
  QCheckBox* ShowCommandCheck;
  QCheckBox* ForceShowInputedColumnCheck;
  QCheckBox* AutoLineEdgeCheck;
  QPushButton* InitRockTabButton;     // "地質調査向け項目設定にする"
  QPushButton* InitSoilTabButton;     // "土質調査向け項目設定にする"
  QPushButton* InitSlideTabButton;    // "地すべり調査向け項目設定にする"
  QPushButton* SetShowDefaultButton;  // "現在の編集項目の設定を標準にする"
  QPushButton* OkButton;
  QPushButton* CancelButton;

  // Keeps the log type and sets the fifteen editable boxes (flags 3 to 13 and 17 to 20).
  void SetColumns(const TSoilEditColumns& columns, std::int32_t logType);
  // The fifteen editable boxes into the same flags of the record; the others stay.
  void GetColumns(TSoilEditColumns& columns) const;
  // The twelve column boxes (flags 3 to 13 and 17) from the stored standard of the style; the
  // option boxes stay, nothing is saved.
  void ApplyStyleStandard(std::int32_t target);

  void InitRockTabButtonClick();
  void InitSoilTabButtonClick();
  void InitSlideTabButtonClick();
  // Stores the editable boxes as the standard of the log type after a question, and writes
  // the editor settings file ("設定の保存に失敗しました" when that fails; the standard stays
  // stored in memory).
  void SetShowDefaultButtonClick();

  std::int32_t LogType() const { return FLogType; }

  // The display name of a log style ("土質ボーリング(標準貫入試験)-JACIC H2706版"); empty for a
  // value that is none of the eight.
  static QString StyleName(std::int32_t logType);
  // The style a load button picks for the log type: button 0 rock, 1 soil, 2 landslide.
  static std::int32_t TargetStyle(std::int32_t logType, int button);

  // Tests: instead of running modally, the entry shows the dialog and hands it here.
  static std::function<void(TRockFormSheetSeetupDialog& dialog)> ModalHook;

 private:
  std::array<QCheckBox*, 21> Boxes() const;

  TBedEditSettingData& FSettings;
  std::int32_t FLogType = 0;
};

// The dialog on the caller's column record: true after "設定" (the editable flags of `columns`
// replaced), false after "キャンセル" (`columns` unchanged). A standard stored meanwhile stays
// stored either way.
bool EditRockSoilSheetColumns(TSoilEditColumns& columns, std::int32_t logType, TBedEditSettingData& settings);
