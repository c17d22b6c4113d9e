#pragma once
// "項目の並べ替え": puts named integer ids into a new order. The dialog knows nothing of
// layouts: the caller hands over the names, the ids in their base order (entry i names id i)
// and the current order, and on confirmation gets the new order of ids back.

#include <QDialog>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

class TReplaceColumnDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TReplaceColumnDialog(QWidget* owner = nullptr);

  QListWidget* ItemList;
  QWidget* CommandPanel;
  QToolButton* UpButton;
  QToolButton* DownButton;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;
  QPushButton* ResetButton;

  // Takes the name list over (the caller's pointer is left empty) and lists, for each id of
  // the order, the name of that id. Ids without a name are dropped from the order, so that
  // the order always matches the list entry for entry.
  bool SetItems(std::unique_ptr<QStringList>& names, const std::vector<std::int32_t>& baseIds,
                const std::vector<std::int32_t>& order);
  // The ids in the order the list shows them.
  const std::vector<std::int32_t>& CurrentOrder() const { return FOrder; }

  void ItemListClick();
  void UpButtonClick();
  void DownButtonClick();
  void ApplyButtonClick();
  void ResetButtonClick();

  // Tests: instead of running modally, the execute shows the dialog and hands it to the hook.
  static std::function<void(TReplaceColumnDialog& dialog)> ModalHook;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Exchange(int i, int j);
  void SelectFirst();

  std::unique_ptr<QStringList> FNames;
  std::vector<std::int32_t> FBaseIds;
  std::vector<std::int32_t> FOrder;
};

// True, with order replaced by the new order, when the user confirmed; false leaves it.
bool ExecuteReplaceColumnDialog(QWidget* owner, std::unique_ptr<QStringList>& names,
                                const std::vector<std::int32_t>& baseIds, std::vector<std::int32_t>& order);
