#pragma once
// "標高の設定": the datum of the elevation printed in the log's flag (T.P., the datum of the
// borehole file, or another datum) and a correction height in metres. Works on the two values
// only when the user confirms with "設定".

#include <QDialog>

#include <cstdint>
#include <functional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quicklog {

class TSetupElevationDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TSetupElevationDialog(QWidget* owner = nullptr);

  QLabel* ElevationLabel;
  QRadioButton* TokyoPaleRadio;
  QRadioButton* ElevationUserRadio;
  QRadioButton* ElevationReferRadio;
  QLabel* ElevationCorrectLabel;
  QLineEdit* ElevationCorrectBox;
  QLabel* ElevationCorrectMLabel;
  QPushButton* OkButton;
  QPushButton* CancelButton;

  // Datum type 1 T.P., 2 the file's datum, 3 another one; the correction in 0.00001 m.
  void LoadSetting(std::int32_t type, std::int32_t correction);
  std::int32_t ElevationType() const;
  std::int32_t Correction() const { return FCorrection; }

  // True when the key is dropped: all but digits, backspace, "." and a "-" at the very start;
  // Enter moves the focus on first.
  bool ElevationCorrectBoxKeyPress(QKeyEvent* event);
  // A number becomes the accepted correction (shown with two decimals); anything else is
  // refused with "数値ではありません" and the accepted value comes back.
  void ElevationCorrectBoxExit();

  // Tests: instead of running modally, the execute shows the dialog and hands it to the hook.
  static std::function<void(TSetupElevationDialog& dialog)> ModalHook;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowCorrection();
  std::int32_t FCorrection = 0;
};

// Shows the dialog over the two values, centred on the owner; true, with both written back, on
// "設定".
bool ExecuteSetupElevationDialog(QWidget* owner, std::int32_t& type, std::int32_t& correction);

}  // namespace quicklog
