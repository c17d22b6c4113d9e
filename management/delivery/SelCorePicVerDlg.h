#pragma once
// The choice of the digital photo management standard's edition for COREPIC.XML: one radio
// item per edition, "設定" confirms, the close box cancels.

#include <QDialog>

#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

class TSelectCorePicVersionDialog : public QDialog {
 public:
  explicit TSelectCorePicVersionDialog(QWidget* owner);

  // Replaces the radio items by the four editions and selects the newest.
  void SetItems();
  // The 適用要領基準 code of the selected edition; false (code untouched) with none selected.
  bool GetStandardCode(QString& code) const;

  QLabel* MsgLabel = nullptr;
  QGroupBox* CorePicRadios = nullptr;
  QButtonGroup* CorePicGroup = nullptr;
  QWidget* CommandPanel = nullptr;
  QPushButton* OkButton = nullptr;

  // Tests: shown instead of run modally, then handed over.
  static std::function<void(TSelectCorePicVersionDialog& dialog)> ModalHook;
};

// Asks for the edition; true with the chosen code written, false (code untouched) when the
// dialog was closed without "設定".
bool SelectCorePicVersion(QWidget* owner, QString& code);
