#pragma once
// "幅と文字高の設定": the column widths and text heights of the simplified log typed in
// millimetres with two decimals, on two name-value lists. Works on the setting only when the
// user confirms with "設定"; "既定値に戻す" fills the lists with a new setting's values.

#include "ZrValueListEditor.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TSimpleBoringLogSettingData;

namespace quicklog {

class TSetWidthAndTextSizeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TSetWidthAndTextSizeDialog(QWidget* owner = nullptr);

  QLabel* WidthSettingLabel;
  TValueListEditor* WidthSettingList;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;
  QPushButton* ResetButton;
  QWidget* Panel1;
  QLabel* HeightSettingLabel;
  TValueListEditor* HeightSettingList;

  // The row tables in both directions.
  void LoadSetting(const TSimpleBoringLogSettingData& setting);
  void StoreSetting(TSimpleBoringLogSettingData& setting) const;

  // The key filter of both lists: true when the key is dropped (everything but the digits and
  // "."; Enter moves the focus on first). Keys that type nothing pass.
  bool SettingListKeyPress(QKeyEvent* event);
  void WidthSettingListSelectCell(int row);
  void HeightSettingListSelectCell(int row);
  // The check of a value taken from the cell editor: the number with two decimals, or the
  // message and the text the cell had when it was selected. Returns the cell's new text.
  QString WidthSettingListValidate(const QString& text);
  QString HeightSettingListValidate(const QString& text);
  void ResetButtonClick();
  // "設定": a cell still being edited is checked as leaving it would, then the dialog closes
  // with OK.
  void ApplyButtonClick();

  // The cell editor open on a list now; null when none.
  QLineEdit* OpenEditor(const TValueListEditor* list) const;

  // Tests: instead of running modally, the execute shows the dialog and hands it to the hook.
  static std::function<void(TSetWidthAndTextSizeDialog& dialog)> ModalHook;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The text as a number with two decimals when it lies within low..high (0.01 mm); else the
  // message and the cell's earlier text.
  QString Validate(const QString& text, std::int32_t low, std::int32_t high);
  void CommitEditor(TValueListEditor* list);
  void Fill(const TSimpleBoringLogSettingData& setting);
};

// Shows the dialog over the setting, centred on the owner (the active window when none); true,
// with the widths and heights stored, on "設定".
bool ExecuteWidthAndTextSizeDialog(TSimpleBoringLogSettingData& setting, QWidget* owner = nullptr);

// A millimetre text as 0.01 mm (two decimals, rounded half up on the third); the no-value mark
// for an empty text or one that is no number.
std::int32_t TextToHundredths(const QString& text);

// The text of the cell last selected on either list (kept between runs of the dialog).
QString& SelectedCellText();

}  // namespace quicklog
