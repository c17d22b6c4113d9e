#pragma once
// Bringing one boring document's seven judgement tables in line with the project's, and the
// items that record their codes: unchanged, the table replaced (or removed in favour of the
// built-in one) with the codes kept, or the codes carried over by their symbols when the
// table's codes moved; and the small dialog that asks, once per document, which of the last two.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

#include "Boringlogdata.h"
#include "Boringlogtable.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class TBedManagerData;

// The state of one document's update.
struct TTableUpdateContext {
  QWidget* owner = nullptr;
  QString file_name;
  TBoringLogData& document;
  // 0 not asked yet, 1 by code, 2 by symbol.
  std::int32_t method = 0;
  // The table the document's codes refer to, for the kind in hand.
  std::vector<TBoringLogTable> old_table;
  // The project's table of the kind in hand is not the built-in table.
  bool project_table_custom = false;
};

// "判定表によるデータの変換方法": how a document's items follow a changed table.
class TSelTableUpdateMethodDialog : public QDialog {
 public:
  TSelTableUpdateMethodDialog(QWidget* owner, const QString& fileName);
  ~TSelTableUpdateMethodDialog() override;

  QLabel* FileNameLabel;
  QLabel* MessageLabel;
  QRadioButton* ByCodeRadio;
  QRadioButton* BySymbolRadio;
  QPushButton* OkButton;

 private:
  QString FFileName;
};

// Test seam: with a hook set, SelectTableUpdateMethod shows the dialog and hands it to the hook
// instead of running it modally. Returns the previous hook; an empty hook removes it.
using TTableUpdateMethodHook = std::function<void(TSelTableUpdateMethodDialog&)>;
TTableUpdateMethodHook SetTableUpdateMethodHook(TTableUpdateMethodHook hook);

// Shows the dialog modally: 1 when ByCodeRadio is checked as it closes, else 2.
std::int32_t SelectTableUpdateMethod(QWidget* owner, const QString& fileName);

// The family of a basic-table code: 90 above 900, -1 (none) below 11, else code / 10.
std::int32_t JudgementCodeFamily(std::int32_t code);
// The family of a list of codes: set by the first code that has one; -1 when a later code
// has another or none, or when no code has one.
std::int32_t JudgementCodesFamily(const std::vector<std::int32_t>& codes);

// The document's seven tables and their items follow the project's; shows the dialog at most
// once. Writes nothing. Always true.
bool UpdateBoringTables(QWidget* owner, const QString& fileName, TBoringLogData& document,
                        const TBedManagerData& project);
