#include "Bedmanagertableupdate.h"

#include "Bedmanagerdata.h"
#include "Judgementtable.h"
#include "Modaldlgutil.h"
#include "Varennumutil.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

TTableUpdateMethodHook& MethodHook() {
  static TTableUpdateMethodHook hook;
  return hook;
}

// The language option of the built-in tables: Japanese.
constexpr std::int32_t kTableLanguage = 1;

std::int32_t TableFamily(const std::vector<TBoringLogTable>& table) {
  std::vector<std::int32_t> codes;
  codes.reserve(table.size());
  for (const TBoringLogTable& row : table) codes.push_back(row.Code);
  return JudgementCodesFamily(codes);
}

std::int32_t ItemsFamily(const std::vector<TDepthIntObject>& items) {
  std::vector<std::int32_t> codes;
  codes.reserve(items.size());
  for (const TDepthIntObject& item : items) codes.push_back(item.Value);
  return JudgementCodesFamily(codes);
}

std::int32_t AskMethod(TTableUpdateContext& context) {
  if (context.method == 0) context.method = SelectTableUpdateMethod(context.owner, context.file_name);
  return context.method;
}

// The symbol an item's code stands for in `rows` (code and symbol of each row): empty for the
// no-value mark or a code no row has, "-" for a negative code.
template <class Rows, class CodeOf, class SymbolOf>
QString SymbolOfCode(std::int32_t code, const Rows& rows, CodeOf codeOf, SymbolOf symbolOf) {
  if (code == kNoValueInt) return QString();
  if (code < 0) return u"-"_s;
  for (const auto& row : rows)
    if (codeOf(row) == code) return symbolOf(row);
  return QString();
}

// The code a symbol has in `rows`: the no-value mark for the empty text or a symbol no row has,
// -1 for "-".
template <class Rows, class CodeOf, class SymbolOf>
std::int32_t CodeOfSymbol(const QString& symbol, const Rows& rows, CodeOf codeOf, SymbolOf symbolOf) {
  if (symbol.isEmpty()) return kNoValueInt;
  if (symbol == u"-"_s) return -1;
  for (const auto& row : rows)
    if (symbolOf(row) == symbol) return codeOf(row);
  return kNoValueInt;
}

const auto kBasicCode = [](const TBoringLogTable& row) { return row.Code; };
const auto kBasicSymbol = [](const TBoringLogTable& row) { return row.Symbol; };
const auto kExtraCode = [](const TExtraTableRow& row) { return row.Code; };
const auto kExtraSymbol = [](const TExtraTableRow& row) { return row.Symbol; };

// Algorithm "finish": the project's own table is copied, a built-in one leaves the document
// without a table of its own. The items keep their codes.
void FinishJudgementTable(const TTableUpdateContext& context, std::vector<TBoringLogTable>& documentTable,
                          const std::vector<TBoringLogTable>& projectTable) {
  if (context.project_table_custom)
    documentTable = projectTable;
  else
    documentTable.clear();
}

// 0 equal, 1 texts differ, 2 codes moved within the family, 3 another family (or rows of
// several families in another count), 4 items of several families against no table.
int CompareJudgementTable(TTableUpdateContext& context, std::int32_t kind, const std::vector<TDepthIntObject>& items,
                          const std::vector<TBoringLogTable>& documentTable,
                          const std::vector<TBoringLogTable>& projectTable) {
  const TBoringVersion& version = context.document.Version;
  const std::int32_t pf = TableFamily(projectTable);
  context.project_table_custom =
      !IsBuiltInJudgementTable(version.Version, version.Agency, kind, pf, projectTable, kTableLanguage);
  std::int32_t df = -1;
  if (!documentTable.empty()) {
    df = TableFamily(documentTable);
    context.old_table = documentTable;
  } else {
    if (items.empty()) return 1;
    df = ItemsFamily(items);
    if (df == -1) return 4;
    TBoringLogTableList builtIn;
    QString title;
    BuildJudgementTable(version.Version, version.Agency, kind, df, builtIn, title, kTableLanguage);
    context.old_table.assign(builtIn.cbegin(), builtIn.cend());
  }
  if (pf != df) return 3;
  if (context.old_table.size() != projectTable.size()) return pf == -1 ? 3 : 2;
  bool textsDiffer = false;
  for (std::size_t i = 0; i < projectTable.size(); ++i) {
    const TBoringLogTable& a = context.old_table[i];
    const TBoringLogTable& b = projectTable[i];
    if (a.Code != b.Code) return 2;
    if (a.Symbol != b.Symbol || a.ClassName != b.ClassName || a.Description != b.Description) textsDiffer = true;
  }
  return textsDiffer ? 1 : 0;
}

void ConvertCodesBySymbol(TTableUpdateContext& context, std::vector<TDepthIntObject>& items,
                          std::vector<TBoringLogTable>& documentTable, const std::vector<TBoringLogTable>& projectTable) {
  std::vector<std::pair<TDepth, QString>> symbols;
  symbols.reserve(items.size());
  for (const TDepthIntObject& item : items)
    symbols.emplace_back(item.Depth, SymbolOfCode(item.Value, context.old_table, kBasicCode, kBasicSymbol));
  items.clear();
  for (const auto& [depth, symbol] : symbols) {
    TDepthIntObject item;
    item.Depth = depth;
    item.Value = CodeOfSymbol(symbol, projectTable, kBasicCode, kBasicSymbol);
    items.push_back(item);
  }
  FinishJudgementTable(context, documentTable, projectTable);
}

void UpdateJudgementTable(TTableUpdateContext& context, std::int32_t kind, std::vector<TDepthIntObject>& items,
                          std::vector<TBoringLogTable>& documentTable, const std::vector<TBoringLogTable>& projectTable) {
  if (projectTable.empty()) return;
  context.old_table.clear();
  context.project_table_custom = false;
  switch (CompareJudgementTable(context, kind, items, documentTable, projectTable)) {
    case 0:
      return;
    case 3:
      if (AskMethod(context) == 2) {
        ConvertCodesBySymbol(context, items, documentTable, projectTable);
        return;
      }
      break;
    default:  // 1, 2 and 4
      break;
  }
  FinishJudgementTable(context, documentTable, projectTable);
}

// 0 equal, 1 texts or column names differ, 3 codes or row counts differ, 4 no table in the
// document; only the first table of each list counts.
int CompareExtraTable(const std::vector<TExtraTable>& documentTables, const std::vector<TExtraTable>& projectTables) {
  if (documentTables.empty()) return 4;
  const TExtraTable& a = documentTables.front();
  const TExtraTable& b = projectTables.front();
  if (documentTables.size() != projectTables.size() || a.Rows.size() != b.Rows.size()) return 3;
  bool different = false;
  for (qsizetype i = 0; i < a.Rows.size(); ++i) {
    const TExtraTableRow& x = a.Rows[i];
    const TExtraTableRow& y = b.Rows[i];
    if (x.Code != y.Code) return 3;
    if (x.Symbol != y.Symbol || x.Descriptions != y.Descriptions) different = true;
  }
  if (!different && a.ItemNames != b.ItemNames) different = true;
  return different ? 1 : 0;
}

// The item's code through its symbol from the document's first table to the project's.
std::int32_t RecodeExtra(std::int32_t code, const TExtraTable& oldTable, const TExtraTable& newTable) {
  return CodeOfSymbol(SymbolOfCode(code, oldTable.Rows, kExtraCode, kExtraSymbol), newTable.Rows, kExtraCode,
                      kExtraSymbol);
}

void ConvertRockClassBySymbol(std::vector<TDepthIntObject>& items, std::vector<TExtraTable>& documentTables,
                              const std::vector<TExtraTable>& projectTables) {
  for (TDepthIntObject& item : items)
    item.Value = RecodeExtra(item.Value, documentTables.front(), projectTables.front());
  documentTables = projectTables;
}

void ConvertCrushingDegreeBySymbol(std::vector<TRangeDepthIntObject>& items, std::vector<TExtraTable>& documentTables,
                                   const std::vector<TExtraTable>& projectTables) {
  for (TRangeDepthIntObject& item : items)
    item.Value = RecodeExtra(item.Value, documentTables.front(), projectTables.front());
  documentTables = projectTables;
}

template <class Items, class Convert>
void UpdateExtraTable(TTableUpdateContext& context, Items& items, std::vector<TExtraTable>& documentTables,
                      const std::vector<TExtraTable>& projectTables, Convert convert) {
  if (projectTables.empty()) return;
  switch (CompareExtraTable(documentTables, projectTables)) {
    case 0:
      return;
    case 3:
      if (AskMethod(context) == 2) {
        convert(items, documentTables, projectTables);
        return;
      }
      break;
    default:  // 1 and 4
      break;
  }
  documentTables = projectTables;
}

void UpdateCrushingDegreeTable(TTableUpdateContext& context, const TBedManagerData& project) {
  TBoringLogDataLists& lists = context.document.DataLists;
  UpdateExtraTable(context, lists.CrushingDegrees, lists.CrushingDegreeTables, project.CrushingTables,
                   ConvertCrushingDegreeBySymbol);
}

void UpdateRockClassTable(TTableUpdateContext& context, const TBedManagerData& project) {
  TBoringLogDataLists& lists = context.document.DataLists;
  UpdateExtraTable(context, lists.RockClasses, lists.RockClassTables, project.RockClassTables,
                   ConvertRockClassBySymbol);
}

}  // namespace

TSelTableUpdateMethodDialog::TSelTableUpdateMethodDialog(QWidget* owner, const QString& fileName)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), FFileName(fileName) {
  setObjectName(u"SelTableUpdateMethodDialog"_s);
  setWindowTitle(u"判定表によるデータの変換方法"_s);
  setFont(ModalDialogFont());
  setFixedSize(318, 167);
  FileNameLabel = new QLabel(u"ファイル名: "_s + QFileInfo(fileName).completeBaseName(), this);
  FileNameLabel->setObjectName(u"FileNameLabel"_s);
  FileNameLabel->setGeometry(16, 8, 290, 20);
  MessageLabel = new QLabel(u"判定表の変更によるデータの変更方法を選択してください"_s, this);
  MessageLabel->setObjectName(u"MessageLabel"_s);
  MessageLabel->setGeometry(16, 30, 290, 38);
  MessageLabel->setWordWrap(true);  // two lines in the dialog's fixed width
  ByCodeRadio = new QRadioButton(u"判定表のコードにしたがう(判定表のみ変更)"_s, this);
  ByCodeRadio->setObjectName(u"ByCodeRadio"_s);
  ByCodeRadio->setGeometry(28, 72, 284, 22);
  BySymbolRadio = new QRadioButton(u"記号が一致するコードに変換する"_s, this);
  BySymbolRadio->setObjectName(u"BySymbolRadio"_s);
  BySymbolRadio->setGeometry(28, 98, 284, 22);
  BySymbolRadio->setChecked(true);
  OkButton = new QPushButton(u"設定"_s, this);
  OkButton->setObjectName(u"OkButton"_s);
  OkButton->setGeometry(122, 131, 75, 27);
  OkButton->setDefault(true);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
}

TSelTableUpdateMethodDialog::~TSelTableUpdateMethodDialog() = default;

TTableUpdateMethodHook SetTableUpdateMethodHook(TTableUpdateMethodHook hook) {
  return std::exchange(MethodHook(), std::move(hook));
}

std::int32_t SelectTableUpdateMethod(QWidget* owner, const QString& fileName) {
  TSelTableUpdateMethodDialog dialog(owner, fileName);
  RunModalDialog(dialog, MethodHook());
  return dialog.ByCodeRadio->isChecked() ? 1 : 2;
}

std::int32_t JudgementCodeFamily(std::int32_t code) {
  if (code > 900) return 90;
  if (code < 11) return -1;
  return code / 10;
}

std::int32_t JudgementCodesFamily(const std::vector<std::int32_t>& codes) {
  std::int32_t family = -1;
  bool found = false;
  for (const std::int32_t code : codes) {
    const std::int32_t own = JudgementCodeFamily(code);
    if (!found) {
      if (own == -1) continue;
      found = true;
      family = own;
    } else if (own != family) {
      return -1;
    }
  }
  return family;
}

bool UpdateBoringTables(QWidget* owner, const QString& fileName, TBoringLogData& document,
                        const TBedManagerData& project) {
  TTableUpdateContext context{owner, fileName, document, 0, {}, false};
  TBoringLogDataLists& lists = document.DataLists;
  UpdateJudgementTable(context, 1, lists.HardnessClasses, lists.HardnessTable, project.HardnessTable);
  UpdateJudgementTable(context, 2, lists.CoreShapeClasses, lists.CoreShapeTable, project.CoreShapeTable);
  UpdateJudgementTable(context, 3, lists.CrackClasses, lists.CrackTable, project.CrackStateTable);
  UpdateJudgementTable(context, 4, lists.WeatheringClasses, lists.WeatheringTable, project.WeatheringTable);
  UpdateJudgementTable(context, 5, lists.AlterationClasses, lists.AlterationTable, project.AlterationTable);
  UpdateCrushingDegreeTable(context, project);
  UpdateRockClassTable(context, project);
  return true;
}
