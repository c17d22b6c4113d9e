#pragma once
// The choice of the civil-design delivery guideline's edition for the check data's INDEX_D:
// one radio item per edition, "設定" confirms, the close box cancels.

#include <QDialog>

#include <cstdint>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

class TSelIndexVerDialog : public QDialog {
 public:
  explicit TSelIndexVerDialog(QWidget* owner);

  // For exchange version 400: the five editions, the newest selected, true. Otherwise no
  // items and false.
  bool SetItems(std::int32_t exchangeVersion);
  // The DTD and template names of the selected edition (version 400 only); false leaves both.
  bool GetIndexFileNames(std::int32_t exchangeVersion, QString& dtdName, QString& templateName) const;

  QLabel* MsgLabel = nullptr;
  QGroupBox* IndexRadios = nullptr;
  QButtonGroup* IndexGroup = nullptr;
  QWidget* CommandPanel = nullptr;
  QPushButton* OkButton = nullptr;

  // Tests: shown instead of run modally, then handed over.
  static std::function<void(TSelIndexVerDialog& dialog)> ModalHook;
};

// Asks for the edition (owned by the application's main window); true with both names written,
// false (names untouched) when cancelled or for a version other than 400 (nothing shown).
bool SelectIndexVersion(std::int32_t exchangeVersion, QString& dtdName, QString& templateName);
