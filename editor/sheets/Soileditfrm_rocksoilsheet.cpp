// The layer sheet's store, run-long objects and choice lists, the judgement tables taken from a
// document, the code and cell-text conversions, and the window's steps for the column layout,
// the side list and the article underlines.

#include "Soileditfrm_rocksoilsheet.h"

#include "DensityConsistencyTextDlg.h"
#include "ColorSelectorSettingDlg.h"
#include "ExtTableEditFrm.h"
#include "Judgementtable.h"
#include "RockFormFrm.h"
#include "RockSoilCodeSelectorSettingDlg.h"
#include "TableEditFrm.h"
#include "RockSoilSheetSetupDlg.h"
#include "Rocksoilnameanalysis.h"
#include "Soileditfrm.h"
#include "Soileditfrm_rocksoil_class.h"
#include "Soileditfrm_rocksoilclip.h"
#include "Cellvalidate.h"
#include "Varenadvstringgridhelper.h"
#include "Varendatacheck.h"
#include "Varennumutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrControlTag.h"
#include "ZrMessage.h"
#include "Zrconverterror.h"
#include "Zrerror.h"
#include "Zrtextutil.h"

#include <QCheckBox>
#include <QHash>
#include <QMimeData>
#include <QSet>
#include <QPainter>
#include <QPoint>
#include <QPushButton>
#include <QSplitter>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <utility>

using namespace Qt::Literals::StringLiterals;
using soil_edit_form_rock_soil_sheet::TRockSoilCells;
using soil_edit_form_rock_soil_sheet::TRockSoilData;

namespace {

TRockSoilSheetObjects* gCurrentObjects = nullptr;

TRockSoilListPtr NewList() { return std::make_shared<QStringList>(); }

// Characters at or below U+0020 off both ends.
QString TrimControls(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() <= 0x20) ++begin;
  while (end > begin && text[end - 1].unicode() <= 0x20) --end;
  return text.mid(begin, end - begin);
}

const QStringList& NamesOf(const TRockSoilListPtr TRockSoilSheetObjects::*list) {
  static const QStringList none;
  const TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  return objects ? *(objects->*list) : none;
}

struct TColumnKind {
  const char16_t* Title;
  int Width;
};
constexpr std::array<TColumnKind, 19> kColumnKinds{{
    {u"", 20},         {u"下端深度", 65},   {u"地質名", 180},     {u"下端深度2", 65}, {u"工学的分類", 80},
    {u"色調", 100},    {u"風化", 100},      {u"変質", 100},       {u"破砕度", 100},   {u"硬軟", 100},
    {u"コア形状", 100}, {u"割れ目の状態", 100}, {u"相対密度", 100}, {u"相対稠度", 100}, {u"岩級区分", 60},
    {u"観察記事", 300}, {u"記事上端", 65},   {u"記事下端", 65},    {u"下線", 65},
}};

}  // namespace

// --- the store ---

void TRockSoilData::Clear() {
  WeatherTable.clear();
  AlterationTable.clear();
  HardSedimentTable.clear();
  CoreShapeTable.clear();
  CrackStateTable.clear();
  CrushTable.clear();
  RockClassTable.clear();
  DocumentLists = TBoringLogDataLists();
  FilledCells = TRockSoilCells();
  FilledLists = TBoringLogDataLists();
  FilledMemos.clear();
  FilledRows.clear();
  DensityEndsAboveDeleted.clear();
  CarriedLines.clear();
}

TRockSoilCells TRockSoilCells::Of(const TAdvStringGrid* grid) {
  TRockSoilCells cells;
  cells.FixedRows = grid->FixedRows();
  cells.FixedCols = grid->FixedCols();
  cells.ColCount = grid->ColCount();
  cells.Rows.reserve(static_cast<std::size_t>(grid->RowCount()));
  for (int row = 0; row < grid->RowCount(); ++row) {
    QStringList& texts = cells.Rows.emplace_back();
    texts.reserve(cells.ColCount);
    for (int col = 0; col < cells.ColCount; ++col) texts.append(grid->Cells(col, row));
  }
  return cells;
}

QString TRockSoilCells::Cells(int col, int row) const {
  if (row < 0 || row >= RowCount()) return QString();
  return Rows[static_cast<std::size_t>(row)].value(col);
}

bool TRockSoilCells::RowHasText(int row) const {
  for (int col = FixedCols; col < ColCount; ++col)
    if (!Cells(col, row).isEmpty()) return true;
  return false;
}

// --- the run-long objects ---

TRockSoilSheetObjects::TRockSoilSheetObjects()
    : ColorDropDownList(NewList()),
      ColorNameList(NewList()),
      WeatherSymbolList(NewList()),
      AlterationSymbolList(NewList()),
      CrushSymbolList(NewList()),
      HardSedimentSymbolList(NewList()),
      CoreShapeSymbolList(NewList()),
      CrackStateSymbolList(NewList()),
      DensityNameList(NewList()),
      ConsistencyNameList(NewList()),
      RockClassSymbolList(NewList()),
      UnderlineChoiceList(NewList()),
      WeatherNoteList(NewList()),
      AlterationNoteList(NewList()),
      CrushNoteList(NewList()),
      HardSedimentNoteList(NewList()),
      CoreShapeNoteList(NewList()),
      CrackStateNoteList(NewList()),
      DensityNoteList(NewList()),
      ConsistencyNoteList(NewList()),
      RockClassNoteList(NewList()),
      FPrevious(gCurrentObjects) {
  gCurrentObjects = this;
}

TRockSoilSheetObjects::~TRockSoilSheetObjects() {
  if (gCurrentObjects == this) gCurrentObjects = FPrevious;
}

TRockSoilSheetObjects* TRockSoilSheetObjects::Current() { return gCurrentObjects; }

void TRockSoilSheetObjects::RefreshTableLists() {
  const TRockSoilData& data = RockSoilData;
  FillSymbolList(*HardSedimentSymbolList, data.HardSedimentTable);
  FillSymbolList(*CoreShapeSymbolList, data.CoreShapeTable);
  FillSymbolList(*CrackStateSymbolList, data.CrackStateTable);
  FillSymbolList(*WeatherSymbolList, data.WeatherTable);
  FillSymbolList(*AlterationSymbolList, data.AlterationTable);
  FillExtraSymbolList(*CrushSymbolList, data.CrushTable);
  FillExtraSymbolList(*RockClassSymbolList, data.RockClassTable);
  FillNoteList(*HardSedimentNoteList, data.HardSedimentTable);
  FillNoteList(*CoreShapeNoteList, data.CoreShapeTable);
  FillNoteList(*CrackStateNoteList, data.CrackStateTable);
  FillNoteList(*WeatherNoteList, data.WeatherTable);
  FillNoteList(*AlterationNoteList, data.AlterationTable);
}

// --- choice lists from the tables ---

void FillSymbolList(QStringList& list, const std::vector<TBoringLogTable>& table) {
  list.clear();
  list.append(u"-"_s);
  for (const TBoringLogTable& row : table) list.append(row.GetAsciiSymbol());
}

void FillNoteList(QStringList& list, const std::vector<TBoringLogTable>& table) {
  list.clear();
  list.append(u"設定無し"_s);
  for (const TBoringLogTable& row : table) list.append(row.Description);
}

void FillExtraSymbolList(QStringList& list, const std::vector<TExtraTable>& extraTables) {
  list.clear();
  if (extraTables.empty()) return;
  list.append(u"-"_s);
  for (const TExtraTableRow& row : extraTables.front().Rows) list.append(row.Symbol);
}

void TakeJudgementTable(std::int32_t version, std::int32_t kind, std::vector<TBoringLogTable>& storeTable,
                        const std::vector<TBoringLogTable>& documentTable,
                        const std::vector<TDepthIntObject>& documentCodes, std::int32_t defaultVariant,
                        bool& storeFlag) {
  if (!documentTable.empty()) {
    storeTable = documentTable;
    storeFlag = true;
    return;
  }
  storeFlag = false;
  std::int32_t variant = defaultVariant;
  for (const TDepthIntObject& item : documentCodes) {
    const std::int32_t code = item.Value;
    if (code == kNoValueInt || code == -1 || (code < 10 && code > -10)) continue;
    variant = code / 10;
    break;
  }
  TBoringLogTableList rows;
  QString title;
  BuildJudgementTable(version, -1, kind, variant, rows, title, 1);
  storeTable.assign(rows.begin(), rows.end());
}

// --- codes and cell texts ---

namespace {

// A code that no row of its table holds: its number as the file writes it ("000"), so that the
// cell keeps it.
QString CodeNumberText(std::int32_t code) {
  return code >= 0 ? QStringLiteral("%1").arg(code, 3, 10, QChar(u'0')) : QString::number(code);
}

// A cell showing such a number gives the code back; any other text gives none.
bool CodeOfNumberText(const QString& text, std::int32_t& code) {
  if (text.isEmpty() || text.size() > 9) return false;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (!(text[i].isDigit() && text[i].unicode() < 0x80) && !(i == 0 && text[i] == u'-' && text.size() > 1)) return false;
  code = text.toInt();
  return true;
}

}  // namespace

QString JudgementCodeToSymbol(const std::vector<TBoringLogTable>& table, std::int32_t code) {
  if (code == kNoValueInt || table.empty()) return QString();
  if (code == -1) return u"-"_s;
  for (const TBoringLogTable& row : table)
    if (row.Code == code) return row.GetAsciiSymbol();
  return CodeNumberText(code);
}

std::int32_t JudgementSymbolToCode(const std::vector<TBoringLogTable>& table, const QString& text, bool& noTable) {
  const QString trimmed = TrimControls(text);
  if (trimmed.isEmpty()) return kNoValueInt;
  if (trimmed == u"-"_s) return -1;
  if (table.empty()) {
    noTable = true;
    return kNoValueInt;
  }
  for (const TBoringLogTable& row : table)
    if (row.GetAsciiSymbol() == trimmed) return row.Code;
  std::int32_t code = kNoValueInt;
  return CodeOfNumberText(trimmed, code) ? code : kNoValueInt;
}

QString ExtraCodeToSymbol(const std::vector<TExtraTable>& extraTables, std::int32_t code) {
  if (code == kNoValueInt) return QString();
  if (code == -1) return u"-"_s;
  if (extraTables.empty()) return QString();
  for (const TExtraTableRow& row : extraTables.front().Rows)
    if (row.Code == code) return row.Symbol;
  return CodeNumberText(code);
}

std::int32_t ExtraSymbolToCode(const std::vector<TExtraTable>& extraTables, const QString& text, bool& noTable) {
  const QString trimmed = TrimControls(text);
  if (trimmed.isEmpty()) return kNoValueInt;
  if (trimmed == u"-"_s) return -1;
  if (extraTables.empty()) {
    noTable = true;
    return kNoValueInt;
  }
  for (const TExtraTableRow& row : extraTables.front().Rows)
    if (row.Symbol == trimmed) return row.Code;
  std::int32_t code = kNoValueInt;
  return CodeOfNumberText(trimmed, code) ? code : kNoValueInt;
}

QString DensityCodeToText(const QStringList& names, std::int32_t code, const QString& freeText) {
  if (!freeText.isEmpty()) return freeText;
  if (code == 0) return u"-"_s;
  int index = -1;
  if (code >= 1 && code <= 5) index = code - 1;
  else if (code >= 10 && code <= 50 && code % 10 == 0) index = code / 10 - 1;
  return index >= 0 && index < names.size() ? names[index] : QString();
}

std::int32_t DensityTextToCode(const QStringList& names, const QString& text, std::int32_t version) {
  if (text.isEmpty()) return kNoValueInt;
  const QString trimmed = text.trimmed();
  if (trimmed == u"-"_s) return 0;
  for (int i = 0; i < 5 && i < names.size(); ++i)
    if (names[i] == trimmed) return version < 400 ? i + 1 : (i + 1) * 10;
  return -1;
}

QString DensityCodeToText(std::int32_t code, const QString& freeText) {
  return DensityCodeToText(NamesOf(&TRockSoilSheetObjects::DensityNameList), code, freeText);
}
QString ConsistencyCodeToText(std::int32_t code, const QString& freeText) {
  return DensityCodeToText(NamesOf(&TRockSoilSheetObjects::ConsistencyNameList), code, freeText);
}
std::int32_t DensityTextToCode(const QString& text, std::int32_t version) {
  return DensityTextToCode(NamesOf(&TRockSoilSheetObjects::DensityNameList), text, version);
}
std::int32_t ConsistencyTextToCode(const QString& text, std::int32_t version) {
  return DensityTextToCode(NamesOf(&TRockSoilSheetObjects::ConsistencyNameList), text, version);
}

// --- the column kinds ---

QString RockSoilColumnTitle(int kind) {
  return kind >= 1 && kind <= 18 ? QString::fromUtf16(kColumnKinds[static_cast<std::size_t>(kind)].Title)
                                 : QString();
}

int RockSoilColumnWidth(int kind) {
  return kind >= 1 && kind <= 18 ? kColumnKinds[static_cast<std::size_t>(kind)].Width : 20;
}

bool IsRockSoilDepthKind(int kind) { return kind == 1 || kind == 3 || kind == 16 || kind == 17; }

// --- the window's steps ---

void TSoilEditForm::SetRockSoilColumns(const TSoilEditColumns& setting) {
  std::vector<int>& kinds = RockSoilColumnKinds;
  kinds.assign(1, 0);
  const auto add = [&kinds](bool on, int kind) {
    if (on) kinds.push_back(kind);
  };
  add(setting.depth, 1);
  add(setting.rock_name, 2);
  add(setting.enh_depth, 3);
  add(setting.eng_class, 4);
  add(setting.color, 5);
  // Weathering and alteration stand after the colour in the 2015 styles, after the crack state
  // in the old ones (and without a log type); the codes 5 to 7 are no log type and show neither.
  const std::int32_t logType = FSetting.log_type;
  if (logType >= 8) {
    add(setting.weather, 6);
    add(setting.altaration, 7);
  }
  add(setting.crush, 8);
  add(setting.hard_sediment, 9);
  add(setting.core_shape, 10);
  add(setting.crack_state, 11);
  if (logType <= 4) {
    add(setting.weather, 6);
    add(setting.altaration, 7);
  }
  add(setting.dencity, 12);
  add(setting.consistency, 13);
  add(setting.rock_class, 14);
  add(setting.observed_article, 15);
  add(setting.observed_upper_depth, 16);
  add(setting.observed_lower_depth, 17);
  add(setting.observed_line, 18);
  SetRockSoilColumnTitles();
  const auto columnOf = [&kinds](int kind) {
    const auto found = std::find(kinds.begin(), kinds.end(), kind);
    return found == kinds.end() ? kNoValueInt : static_cast<int>(found - kinds.begin());
  };
  RockSoilDepthColumn = columnOf(1);
  RockSoilSubDepthColumn = columnOf(3);
  RockSoilArticleColumn = columnOf(15);
  RockSoilArticleTopColumn = columnOf(16);
  RockSoilArticleBottomColumn = columnOf(17);
}

void TSoilEditForm::SetRockSoilColumnTitles() {
  TAdvStringGrid* grid = RockSoilEditSheet;
  grid->SetColCount(static_cast<int>(RockSoilColumnKinds.size()));
  for (int col = 0; col < grid->ColCount(); ++col) {
    const int kind = RockSoilColumnKinds[static_cast<std::size_t>(col)];
    grid->SetCells(col, 0, RockSoilColumnTitle(kind));
    grid->SetColWidth(col, RockSoilColumnWidth(kind));
  }
}

void TSoilEditForm::ShowRockSoilCommandPanel(bool show) {
  // The pair goes in this order so that the splitter stays between the grid and the panel.
  QWidget* handle = RockSoilSplitter->handle(1);
  if (show) {
    RockSoilCommandPanel->setVisible(true);
    handle->setVisible(true);
  } else {
    handle->setVisible(false);
    RockSoilCommandPanel->setVisible(false);
  }
}

void TSoilEditForm::ShowReferList(int kind) {
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (!objects) return;
  TVarenSelectSubSheet& refer = objects->ReferSubSheet;
  struct TCodeList {
    const char16_t* Title;
    const TRockSoilListPtr TRockSoilSheetObjects::*Symbols;
    const TRockSoilListPtr TRockSoilSheetObjects::*Notes;
    int Width1;
    int Width2;
    bool LastAsNine;
  };
  using O = TRockSoilSheetObjects;
  // Kinds 6 to 14.
  static const TCodeList kCodeLists[] = {
      {u"記号", &O::WeatherSymbolList, &O::WeatherNoteList, 50, 600, false},
      {u"記号", &O::AlterationSymbolList, &O::AlterationNoteList, 50, 600, false},
      {u"記号", &O::CrushSymbolList, &O::CrushNoteList, 50, 600, false},
      {u"記号", &O::HardSedimentSymbolList, &O::HardSedimentNoteList, 50, 600, false},
      {u"記号", &O::CoreShapeSymbolList, &O::CoreShapeNoteList, 50, 600, false},
      {u"記号", &O::CrackStateSymbolList, &O::CrackStateNoteList, 50, 600, false},
      {u"相対密度", &O::DensityNameList, &O::DensityNoteList, 100, 300, true},
      {u"相対稠度", &O::ConsistencyNameList, &O::ConsistencyNoteList, 100, 300, true},
      {u"記号", &O::RockClassSymbolList, &O::RockClassNoteList, 50, 600, false},
  };
  if (kind == 2) {
    refer.ShowSoilNameTable();
  } else if (kind == 5) {
    refer.ShowColorTable();
    if (objects->ColorDropDownList->isEmpty()) refer.FillColorDropDown(objects->ColorDropDownList.get());
    if (objects->ColorNameList->isEmpty()) refer.GetColorList(objects->ColorNameList.get());
  } else if (kind >= 6 && kind <= 14) {
    const TCodeList& list = kCodeLists[kind - 6];
    refer.ShowCodeTable(QString::fromUtf16(list.Title), *(objects->*list.Symbols), *(objects->*list.Notes),
                        list.Width1, list.Width2, list.LastAsNine, kind);
  } else {
    refer.ClearTable();
  }
  SoilReferSheet->AutoSizeColumns();
}

void TSoilEditForm::AdjustArticleUnderlines(TBoringLogDataLists& lists, const std::vector<TTempObservedData>& articles) {
  // The marks and the layer bottoms by their scaled depths (one scale; the no-value mark sorts
  // lowest, as in the depths' own order), so that each article looks its layers up.
  std::multiset<std::int32_t> marks;
  for (const TBasicDepthDataObject& mark : lists.ObservationLines) marks.insert(mark.Depth.GetValue());
  std::vector<std::int32_t> bottoms;
  bottoms.reserve(lists.RockSoils.size());
  for (const TRockSoil& layer : lists.RockSoils) bottoms.push_back(layer.Depth.GetValue());
  const bool sorted = std::is_sorted(bottoms.begin(), bottoms.end());
  const auto addMark = [&marks](const TDepth& depth) {
    if (marks.count(depth.GetValue()) == 0) marks.insert(depth.GetValue());
  };
  for (const TTempObservedData& article : articles) {
    const std::int32_t upper = article.UpperDepth.GetValue();
    // The first layer below the article's top.
    const auto first = sorted ? std::upper_bound(bottoms.begin(), bottoms.end(), upper)
                              : std::find_if(bottoms.begin(), bottoms.end(), [upper](std::int32_t b) { return b > upper; });
    bool inside = false;
    for (auto layer = first; layer != bottoms.end() && *layer < article.Depth.GetValue(); ++layer) {
      if (const auto mark = marks.find(*layer); mark != marks.end()) marks.erase(mark);
      inside = true;
    }
    if (inside && AutoLineEdgeCheck->isChecked() && article.Underline != TTempObservedData::kUnderlineOff) {
      addMark(article.UpperDepth);
      addMark(article.Depth);
    }
  }
  std::vector<TBasicDepthDataObject> kept;
  kept.reserve(marks.size());
  for (const std::int32_t depth : marks) {
    TBasicDepthDataObject mark;
    mark.Depth = TDepth(depth);
    kept.push_back(mark);
  }
  lists.ObservationLines = std::move(kept);
}

QString TSoilEditForm::GetArticleDefaultTop(int row) {
  const TAdvStringGrid* grid = RockSoilEditSheet;
  const int fixed = grid->FixedRows();
  const auto cell = [grid](int col, int r) { return col == kNoValueInt ? QString() : grid->Cells(col, r); };
  const int c1 = RockSoilDepthColumn;
  const int c3 = RockSoilSubDepthColumn;
  const int c15 = RockSoilArticleColumn;
  const int c16 = RockSoilArticleTopColumn;
  const int c17 = RockSoilArticleBottomColumn;
  const QString top = cell(c16, row);
  if (!top.isEmpty()) return top;
  // The bottom of the nearest layer above the row, or the top of the hole.
  const auto layerAbove = [&](int from) {
    for (int r = from - 1; r >= fixed; --r) {
      const QString depth = cell(c1, r);
      if (!depth.isEmpty()) return depth;
    }
    return u"0.00"_s;
  };
  if (!cell(c1, row).isEmpty()) return layerAbove(row);
  QString subDepth;
  for (int r = row - 1; r >= fixed; --r) {
    if (!cell(c15, r).isEmpty()) return cell(c17, r);
    if (subDepth.isEmpty()) subDepth = cell(c3, r);
    if (!cell(c1, r).isEmpty()) return subDepth.isEmpty() ? layerAbove(r) : subDepth;
  }
  return u"0.00"_s;
}

void RefreshJudgementChoiceLists() {
  if (TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current()) objects->RefreshTableLists();
}

// --- fill and store ---

namespace {

constexpr std::int32_t kCatchAllDepth = 2000000000;  // 20000.00000 m

// A depth cell: its depth, unset for an empty text or one that is no number.
TDepth DepthOfText(const QString& text) {
  if (text.isEmpty()) return TDepth();
  try {
    return TDepth(text);
  } catch (const EZrConvertError&) {
    return TDepth();
  }
}

// The first grid column of the kind, -1 when none is.
int ColumnOfKind(const std::vector<int>& kinds, int kind, int from = 0) {
  for (int c = from; c < static_cast<int>(kinds.size()); ++c)
    if (kinds[static_cast<std::size_t>(c)] == kind) return c;
  return -1;
}

bool HasKind(const std::vector<int>& kinds, int kind) { return ColumnOfKind(kinds, kind) >= 0; }

// The cell text of a sub-line for a column kind.
QString SubLineText(const TRockSoilData& data, const TTempRockSoilSub& sub, int kind) {
  switch (kind) {
    case 4: return sub.EngClass;
    case 5: return sub.Color;
    case 6: return JudgementCodeToSymbol(data.WeatherTable, sub.Weather);
    case 7: return JudgementCodeToSymbol(data.AlterationTable, sub.Alteration);
    case 8: return ExtraCodeToSymbol(data.CrushTable, sub.Crush);
    case 9: return JudgementCodeToSymbol(data.HardSedimentTable, sub.HardSediment);
    case 10: return JudgementCodeToSymbol(data.CoreShapeTable, sub.CoreShape);
    case 11: return JudgementCodeToSymbol(data.CrackStateTable, sub.CrackState);
    case 12: return DensityCodeToText(sub.DensityCode, sub.DensityText);
    case 13: return ConsistencyCodeToText(sub.ConsistencyCode, sub.ConsistencyText);
    case 14: return ExtraCodeToSymbol(data.RockClassTable, sub.RockClass);
    default: return QString();
  }
}

// The "下線" cell of an article line.
QString UnderlineText(const TTempObservedData& article, bool atLayerBottom, bool autoEdge) {
  if (article.Underline == TTempObservedData::kUnderlineOn) return atLayerBottom && autoEdge ? QString() : u"有り"_s;
  return !atLayerBottom && autoEdge ? QString() : u"無し"_s;
}

// Distributes every list of the working copy over the rows; false at the first item that lies
// below every row.
bool DistributeLists(TTempRockSoilRows& rows, const TBoringLogDataLists& lists) {
  if (!DistributeTextItems(rows, lists.GroundClassifications, 4) || !DistributeTextItems(rows, lists.ColorTones, 5) ||
      !DistributeCodeItems(rows, lists.WeatheringClasses, 6) || !DistributeCodeItems(rows, lists.AlterationClasses, 7) ||
      !DistributeRangeCodeItems(rows, lists.CrushingDegrees, 8) || !DistributeCodeItems(rows, lists.HardnessClasses, 9) ||
      !DistributeCodeItems(rows, lists.CoreShapeClasses, 10) || !DistributeCodeItems(rows, lists.CrackClasses, 11))
    return false;
  TTempRockSoilCursor cursor = rows.begin();
  for (const TDensityConsistency& item : lists.DensityConsistencies) {
    if (!AdvanceToDepth(item.Depth, cursor, rows.end())) return false;
    TTempRockSoilSub& sub = cursor->FindOrAddSub(item.Depth);
    sub.DensityText = item.DensityState;
    sub.ConsistencyText = item.ConsistencyState;
    sub.DensityCode = item.DensityCode.GetValue();
    sub.ConsistencyCode = item.ConsistencyCode.GetValue();
  }
  if (!DistributeCodeItems(rows, lists.RockClasses, 14)) return false;
  // The underline marks by depth, for a look-up per article.
  std::vector<std::int32_t> marks;
  marks.reserve(lists.ObservationLines.size());
  for (const TBasicDepthDataObject& mark : lists.ObservationLines) marks.push_back(mark.Depth.GetValue());
  std::sort(marks.begin(), marks.end());
  cursor = rows.begin();
  for (const TRangeDepthTextObject& note : lists.ObservationNotes) {
    if (!AdvanceToArticle(note.UpperDepth, note.Depth, cursor, rows.end())) return false;
    TTempObservedData article;
    article.UpperDepth = note.UpperDepth;
    article.Depth = note.Depth;
    article.SetDocumentText(note.Text);
    const bool marked = !note.Depth.IsNoValue() && std::binary_search(marks.begin(), marks.end(), note.Depth.GetValue());
    article.Underline = marked ? TTempObservedData::kUnderlineOn : TTempObservedData::kUnderlineOff;
    cursor->Articles.push_back(std::move(article));
  }
  return true;
}

// Shown alone, one of the two columns of the density and consistency list leaves the other's
// values to the working copy: each rebuilt item takes them from the old item at its depth, and
// an old item whose depth no line holds any more keeps them alone.
void CarryHiddenDensityValues(std::vector<TDensityConsistency>& rebuilt, const std::vector<TDensityConsistency>& old,
                              bool densityShown) {
  const auto byDepth = [](const TDensityConsistency& a, const TDensityConsistency& b) { return a.Depth < b.Depth; };
  std::stable_sort(rebuilt.begin(), rebuilt.end(), byDepth);
  std::vector<TDensityConsistency> sortedOld(old);
  std::stable_sort(sortedOld.begin(), sortedOld.end(), byDepth);
  std::vector<TDensityConsistency> alone;
  std::size_t k = 0;
  for (const TDensityConsistency& item : sortedOld) {
    const bool hidden = densityShown ? (!item.ConsistencyCode.IsNoValue() || !item.ConsistencyState.isEmpty())
                                     : (!item.DensityCode.IsNoValue() || !item.DensityState.isEmpty());
    if (!hidden) continue;
    while (k < rebuilt.size() && rebuilt[k].Depth < item.Depth) ++k;
    if (k < rebuilt.size() && rebuilt[k].Depth == item.Depth) {
      TDensityConsistency& target = rebuilt[k];
      if (densityShown) {
        target.ConsistencyCode = item.ConsistencyCode;
        target.ConsistencyState = item.ConsistencyState;
      } else {
        target.DensityCode = item.DensityCode;
        target.DensityState = item.DensityState;
      }
      continue;
    }
    TDensityConsistency kept;
    kept.Depth = item.Depth;
    if (densityShown) {
      kept.ConsistencyCode = item.ConsistencyCode;
      kept.ConsistencyState = item.ConsistencyState;
    } else {
      kept.DensityCode = item.DensityCode;
      kept.DensityState = item.DensityState;
    }
    alone.push_back(std::move(kept));
  }
  if (alone.empty()) return;
  rebuilt.insert(rebuilt.end(), alone.begin(), alone.end());
  std::stable_sort(rebuilt.begin(), rebuilt.end(), byDepth);
}

// The depths of a list in order, for look-ups by binary search. A depth is kept as its scaled
// value: depths share one scale, and the no-value mark sorts below every depth as it does in
// the depths' own order.
template <class Item>
std::vector<std::int32_t> SortedDepths(const std::vector<Item>& list) {
  std::vector<std::int32_t> depths;
  depths.reserve(list.size());
  for (const Item& item : list) {
    if constexpr (std::is_same_v<Item, TDepth>) depths.push_back(item.GetValue());
    else depths.push_back(item.Depth.GetValue());
  }
  std::sort(depths.begin(), depths.end());
  return depths;
}
bool HasDepth(const std::vector<std::int32_t>& sorted, const TDepth& depth) {
  return std::binary_search(sorted.begin(), sorted.end(), depth.GetValue());
}

// A list collected from the layers in the order they are read, by depth: a sub-line whose own
// depth lies outside its layer (a layer typed past the next one keeps its other sub-lines'
// depths) takes its place among the others, so that each piece meets the item below it.
template <class Item>
void SortByDepth(std::vector<Item>& list) {
  std::stable_sort(list.begin(), list.end(), [](const Item& a, const Item& b) { return a.Depth < b.Depth; });
}

// The fill repeats an item at every layer bottom inside its range; the store joins those
// pieces again: an item at a layer bottom where the store held none, with the value of the
// item below it, goes. A piece the store held (a split of the file or of the user) stays.
// `bottoms` are sorted.
template <class Item, class Same>
void JoinFilledPieces(std::vector<Item>& list, const std::vector<Item>& held, const std::vector<std::int32_t>& bottoms,
                      Same same) {
  const std::vector<std::int32_t> heldDepths = SortedDepths(held);
  std::vector<Item> joined;
  joined.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Item& item = list[i];
    if (i + 1 < list.size() && HasDepth(bottoms, item.Depth) && !HasDepth(heldDepths, item.Depth) &&
        same(item, list[i + 1]))
      continue;
    joined.push_back(item);
  }
  list = std::move(joined);
}

// An empty density and consistency record shows nothing in the grid, yet it ends the record
// above it: the empty records the store held come back at their depths, unless a record
// stands there now, or the depth is one of `gone` (sorted: the bottoms of deleted loaded rows
// where no remaining bottom or sub-line ends).
void KeepEmptyDensityRecords(std::vector<TDensityConsistency>& rebuilt, const std::vector<TDensityConsistency>& held,
                             const std::vector<std::int32_t>& gone) {
  const std::vector<std::int32_t> standing = SortedDepths(rebuilt);
  bool added = false;
  for (const TDensityConsistency& item : held) {
    if (!DensityRecordEmpty(item) || item.Depth.IsNoValue() || HasDepth(standing, item.Depth) || HasDepth(gone, item.Depth)) continue;
    rebuilt.push_back(item);
    added = true;
  }
  if (added)
    std::stable_sort(rebuilt.begin(), rebuilt.end(),
                     [](const TDensityConsistency& a, const TDensityConsistency& b) { return a.Depth < b.Depth; });
}

// Whether a record read from the grid shows in the shown columns the texts the fill shows for
// `record`.
bool ShowsAsDensityRecord(const TDensityConsistency& shown, const TDensityConsistency& record, bool densityShown,
                          bool consistencyShown) {
  return (!densityShown || DensityCodeToText(shown.DensityCode.GetValue(), shown.DensityState) ==
                               DensityCodeToText(record.DensityCode.GetValue(), record.DensityState)) &&
         (!consistencyShown || ConsistencyCodeToText(shown.ConsistencyCode.GetValue(), shown.ConsistencyState) ==
                                   ConsistencyCodeToText(record.ConsistencyCode.GetValue(), record.ConsistencyState));
}

// A density and consistency record describes the stretch from the record above it down to its
// depth, and the grid shows it at that depth alone. Where a deleted loaded row took the bottom a
// held record ended at (`gone`, sorted: no remaining bottom or sub-line ends there), and a
// remaining layer bottom lies inside the record's stretch, the record ends at the nearest such
// bottom above its old depth instead, with its values, valued or empty: the layers above the
// deleted one keep what the file gave them. A record whose stretch holds no remaining bottom
// goes with the deleted row, as does one whose new depth a record of the grid already takes,
// unless that record reads in the shown columns as the moved one (the deletion showed it there):
// the moved record takes its place, codes and texts no cell shows included.
// `layerBottoms` are the remaining layers' depths, sorted; `ended` gets the depths records end
// at instead.
void EndDensityRecordsAboveDeletedBottoms(std::vector<TDensityConsistency>& rebuilt,
                                          const std::vector<TDensityConsistency>& held,
                                          const std::vector<std::int32_t>& gone,
                                          const std::vector<std::int32_t>& layerBottoms, bool densityShown,
                                          bool consistencyShown, std::vector<std::int32_t>& ended) {
  ended.clear();
  if (gone.empty()) return;
  std::vector<const TDensityConsistency*> byDepth;
  byDepth.reserve(held.size());
  for (const TDensityConsistency& item : held)
    if (!item.Depth.IsNoValue()) byDepth.push_back(&item);
  std::stable_sort(byDepth.begin(), byDepth.end(),
                   [](const TDensityConsistency* a, const TDensityConsistency* b) { return a->Depth < b->Depth; });
  const std::vector<std::int32_t> standing = SortedDepths(rebuilt);
  std::vector<TDensityConsistency> moved;
  std::int32_t above = 0;  // the depth of the record above, the log's top for the first
  for (const TDensityConsistency* item : byDepth) {
    const std::int32_t depth = item->Depth.GetValue();
    const std::int32_t top = std::exchange(above, depth);
    if (!std::binary_search(gone.begin(), gone.end(), depth) || HasDepth(standing, item->Depth)) continue;
    const auto next = std::lower_bound(layerBottoms.begin(), layerBottoms.end(), depth);
    if (next == layerBottoms.begin() || !(*std::prev(next) > top)) continue;
    TDensityConsistency end = *item;
    end.Depth = TDepth(*std::prev(next));
    if (HasDepth(standing, end.Depth)) {
      const auto there = std::find_if(rebuilt.begin(), rebuilt.end(),
                                      [&end](const TDensityConsistency& at) { return at.Depth == end.Depth; });
      if (there == rebuilt.end() || !ShowsAsDensityRecord(*there, end, densityShown, consistencyShown)) continue;
      *there = end;
      ended.push_back(end.Depth.GetValue());
      continue;
    }
    ended.push_back(end.Depth.GetValue());
    moved.push_back(std::move(end));
  }
  if (moved.empty()) return;
  rebuilt.insert(rebuilt.end(), moved.begin(), moved.end());
  std::stable_sort(rebuilt.begin(), rebuilt.end(),
                   [](const TDensityConsistency& a, const TDensityConsistency& b) { return a.Depth < b.Depth; });
}

// A record the store held with an empty code shows as "-" like the explicit no-value code -1;
// a "-" still standing at its depth gives the empty code back. A "-" elsewhere, and a -1 the
// store held, stay -1. (The first held record at a depth decides.)
void KeepEmptyCodes(std::vector<TDepthIntObject>& list, const std::vector<TDepthIntObject>& held) {
  std::vector<const TDepthIntObject*> byDepth;
  byDepth.reserve(held.size());
  for (const TDepthIntObject& old : held) byDepth.push_back(&old);
  std::stable_sort(byDepth.begin(), byDepth.end(),
                   [](const TDepthIntObject* a, const TDepthIntObject* b) { return a->Depth < b->Depth; });
  for (TDepthIntObject& item : list) {
    if (item.Value != -1) continue;
    const auto at = std::lower_bound(byDepth.begin(), byDepth.end(), item.Depth,
                                     [](const TDepthIntObject* old, const TDepth& depth) { return old->Depth < depth; });
    if (at != byDepth.end() && (*at)->Depth == item.Depth && (*at)->Value == kNoValueInt) item.Value = kNoValueInt;
  }
}

// The layer bottoms that typed depths moved, from the old depth to the new one, sorted by the
// old depth for look-ups (the first move of a depth wins, as in the order they were found).
class TBottomMoves {
 public:
  TBottomMoves() = default;
  explicit TBottomMoves(std::vector<std::pair<TDepth, TDepth>> moves) : FMoves(std::move(moves)) {
    std::stable_sort(FMoves.begin(), FMoves.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TDepth> targets;
    for (const auto& move : FMoves) targets.push_back(move.second);
    FTargets = SortedDepths(targets);
  }
  bool Empty() const { return FMoves.empty(); }
  // A depth at a layer bottom that a typed layer depth moved follows it.
  void Follow(TDepth& depth) const {
    const auto at = std::lower_bound(FMoves.begin(), FMoves.end(), depth,
                                     [](const std::pair<TDepth, TDepth>& move, const TDepth& d) { return move.first < d; });
    if (at != FMoves.end() && at->first == depth) depth = at->second;
  }
  bool MovedFrom(const TDepth& depth) const {
    const auto at = std::lower_bound(FMoves.begin(), FMoves.end(), depth,
                                     [](const std::pair<TDepth, TDepth>& move, const TDepth& d) { return move.first < d; });
    return at != FMoves.end() && at->first == depth;
  }
  bool MovedTo(const TDepth& depth) const { return HasDepth(FTargets, depth); }

 private:
  std::vector<std::pair<TDepth, TDepth>> FMoves;
  std::vector<std::int32_t> FTargets;
};

// An empty density and consistency record at a layer's bottom is the sub-line there, which
// the grid cannot show: where a typed or pasted depth moved a loaded layer's bottom (the
// layer's row shows that loaded layer), the empty record held at the old bottom ends at the new
// one, as the sub-lines of the layer's lines at that bottom do.
std::vector<TDensityConsistency> EmptyDensityRecordsFollowingBottoms(const std::vector<TDensityConsistency>& held,
                                                                     const TBottomMoves& moves) {
  std::vector<TDensityConsistency> followed = held;
  if (moves.Empty()) return followed;
  for (TDensityConsistency& item : followed)
    if (DensityRecordEmpty(item)) moves.Follow(item.Depth);
  return followed;
}

// The items held, and beside each at a bottom a typed or pasted depth moved a copy at the new
// bottom: the sub-lines at a layer's bottom follow it, so what the store held there it holds
// at the new bottom as well.
template <class Item>
std::vector<Item> WithFollowedBottoms(std::vector<Item> held, const TBottomMoves& moves) {
  if (moves.Empty()) return held;
  const std::size_t count = held.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!moves.MovedFrom(held[i].Depth)) continue;
    Item followed = held[i];
    moves.Follow(followed.Depth);
    held.push_back(std::move(followed));
  }
  return held;
}

// The loaded layers in the order the fill shows them, one a layer record of the grid: by depth,
// the file's order among equal depths. While the count stays, the grid's i-th layer (as filled
// and as it stands) is the loaded layer at index order[i], wherever the file had it.
std::vector<std::size_t> FillOrderOf(const std::vector<TRockSoil>& layers) {
  std::vector<std::size_t> order(layers.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&layers](std::size_t a, std::size_t b) { return layers[a].Depth < layers[b].Depth; });
  return order;
}

// For each layer the grid gives, the index of the layer the store held that its first row
// shows, -1 for none. Without a row map (`heldOfRow` empty: the grid is the fill's own) the
// layers pair up as the fill showed them, while their count stays.
std::vector<int> HeldLayersOf(const std::vector<TRockSoil>& oldLayers, std::size_t count,
                              const std::vector<int>& startRows, const std::vector<int>& heldOfRow) {
  std::vector<int> heldOf(count, -1);
  if (heldOfRow.empty()) {
    if (oldLayers.size() != count) return heldOf;
    const std::vector<std::size_t> order = FillOrderOf(oldLayers);
    for (std::size_t i = 0; i < count; ++i) heldOf[i] = static_cast<int>(order[i]);
    return heldOf;
  }
  for (std::size_t i = 0; i < count && i < startRows.size(); ++i) {
    const int row = startRows[i];
    if (row >= 0 && row < static_cast<int>(heldOfRow.size())) heldOf[i] = heldOfRow[static_cast<std::size_t>(row)];
  }
  return heldOf;
}

// The layer bottoms typed depths moved: each layer as the grid gives it against the layer the
// store held that its row shows (`heldOf`, HeldLayersOf).
TBottomMoves TypedBottomMoves(const std::vector<TRockSoil>& oldLayers, const std::vector<TRockSoil>& layers,
                              const std::vector<int>& heldOf) {
  std::vector<std::pair<TDepth, TDepth>> found;
  for (std::size_t i = 0; i < layers.size() && i < heldOf.size(); ++i) {
    if (heldOf[i] < 0 || heldOf[i] >= static_cast<int>(oldLayers.size())) continue;
    const TRockSoil& was = oldLayers[static_cast<std::size_t>(heldOf[i])];
    const TRockSoil& is = layers[i];
    if (!was.Depth.IsNoValue() && !is.Depth.IsNoValue() && !(was.Depth == is.Depth)) found.emplace_back(was.Depth, is.Depth);
  }
  return TBottomMoves(std::move(found));
}

// The collection starts a layer's first range at the layer's depth. Where a typed depth moved
// that bottom while the range above still ends at the old one (its line keeps its own depth),
// the range starts where that one ends: two ranges that met still meet.
void KeepMeetingRanges(std::vector<TRangeDepthIntObject>& ranges, const TBottomMoves& moves) {
  for (std::size_t i = 1; i < ranges.size(); ++i) {
    const TDepth above = ranges[i - 1].Depth;
    if (!moves.MovedFrom(above)) continue;
    TDepth moved = above;
    moves.Follow(moved);
    if (ranges[i].UpperDepth == moved) ranges[i].UpperDepth = above;
  }
}

// Depth ranges, for the question whether a depth lies inside any of them.
class TDepthRanges {
 public:
  void Add(const TDepth& upper, const TDepth& lower) { FRanges.emplace_back(upper, lower); }
  void Seal() {
    std::sort(FRanges.begin(), FRanges.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    FReach.clear();
    for (const auto& range : FRanges) FReach.push_back(FReach.empty() || FReach.back() < range.second ? range.second : FReach.back());
  }
  // Whether some range holds the depth (its ends included); after Seal.
  bool Holds(const TDepth& depth) const {
    // The ranges starting at or above the depth; the deepest lower end among them decides.
    const auto past = std::upper_bound(FRanges.begin(), FRanges.end(), depth,
                                       [](const TDepth& d, const std::pair<TDepth, TDepth>& range) { return d < range.first; });
    if (past == FRanges.begin()) return false;
    return !(FReach[static_cast<std::size_t>(past - FRanges.begin()) - 1] < depth);
  }

 private:
  std::vector<std::pair<TDepth, TDepth>> FRanges;
  std::vector<TDepth> FReach;  // the deepest lower end of the ranges up to each one
};

// An article's text with a range it may read back with, by scaled depths.
struct THeldRange {
  QString Text;
  std::int32_t Upper = 0;
  std::int32_t Lower = 0;
  bool operator==(const THeldRange&) const = default;
};
std::size_t qHash(const THeldRange& range, std::size_t seed = 0) {
  return qHashMulti(seed, range.Text, range.Upper, range.Lower);
}

// An article's text as the store builds it from the cell the fill shows it in.
QString ArticleTextAsGiven(const QString& text) {
  TTempObservedData article;
  article.SetDocumentText(text);
  return article.GetDocumentText();
}

// The automatic marks are for what the user changed: an article whose range and text are
// those the store held, and a layer bottom the store held, keep the marks they had (inside
// an article too); the marks the rules give stand within a changed article and at the bottom
// of a changed layer. A layer whose depth was typed (the layers pair up as the fill showed
// them while their count stays; a layer is its row, whatever else was typed into it) takes the
// mark of its old bottom along, and gets none where it had none.
// `shownNotes` are the articles the untouched cells give (the grid as filled): one of those is
// no change either, though no held article reads as it (the lines of a zero-length article the
// fill showed below the last layer join the article above them).
// The bottom of a deleted loaded row where no remaining bottom or sub-line ends (`gone`: a layer
// moved by cut and paste still ends at its bottom) is a changed place as well: its mark stays only
// where the rules still put one. A rules' mark at a layer bottom strictly inside a changed
// article goes, whatever order the grid gives the layers in.
void KeepUntouchedUnderlines(TBoringLogDataLists& lists, const std::vector<TRockSoil>& oldLayers,
                             const std::vector<TRangeDepthTextObject>& oldNotes,
                             const std::vector<TBasicDepthDataObject>& oldMarks,
                             const std::vector<TRangeDepthTextObject>& shownNotes, const TBottomMoves& moves,
                             const std::vector<std::int32_t>& gone) {
  // An article whose ends only followed a moved bottom, one end or both, is one nobody changed;
  // so is one whose end the store derives stopped at its other end, which followed a bottom
  // moved past it (a layer depth typed beyond the next bottom).
  // The texts compare as the grid gives them back: a line break of the file's text comes back
  // as the document's own "\n".
  QSet<THeldRange> heldRanges;
  const auto holdNote = [&](const TRangeDepthTextObject& old, const QString& text) {
    TDepth upper = old.UpperDepth, lower = old.Depth;
    moves.Follow(upper);
    moves.Follow(lower);
    for (const TDepth& u : {old.UpperDepth, upper})
      for (const TDepth& l : {old.Depth, lower}) heldRanges.insert({text, u.GetValue(), l.GetValue()});
    // Collapsed at either end: the end the store derives stops at the one the grid shows as a
    // text, which may be the followed end or the other.
    if (!upper.IsNoValue() && !lower.IsNoValue() && lower < upper) {
      heldRanges.insert({text, upper.GetValue(), upper.GetValue()});
      heldRanges.insert({text, lower.GetValue(), lower.GetValue()});
    }
  };
  for (const TRangeDepthTextObject& old : oldNotes) holdNote(old, ArticleTextAsGiven(old.Text));
  for (const TRangeDepthTextObject& shown : shownNotes) holdNote(shown, shown.Text);
  const auto heldNote = [&heldRanges](const TRangeDepthTextObject& note) {
    return heldRanges.contains({note.Text, note.UpperDepth.GetValue(), note.Depth.GetValue()});
  };
  std::vector<const TRockSoil*> heldLayers;
  heldLayers.reserve(oldLayers.size());
  for (const TRockSoil& old : oldLayers) heldLayers.push_back(&old);
  std::stable_sort(heldLayers.begin(), heldLayers.end(), [](const TRockSoil* a, const TRockSoil* b) { return a->Depth < b->Depth; });
  const auto heldLayer = [&heldLayers](const TRockSoil& layer) {
    auto at = std::lower_bound(heldLayers.begin(), heldLayers.end(), layer.Depth,
                               [](const TRockSoil* old, const TDepth& depth) { return old->Depth < depth; });
    for (; at != heldLayers.end() && (*at)->Depth == layer.Depth; ++at)
      if ((*at)->Name == layer.Name) return true;
    return false;
  };
  TDepthRanges changed;  // upper and lower ends where the rules hold
  TDepthRanges inside;   // the changed articles with text, for the bottoms strictly inside them
  for (const TRangeDepthTextObject& note : lists.ObservationNotes) {
    if (heldNote(note)) continue;
    changed.Add(note.UpperDepth, note.Depth);
    if (!note.Text.isEmpty() && !note.UpperDepth.IsNoValue() && !note.Depth.IsNoValue() && note.UpperDepth < note.Depth)
      inside.Add(TDepth(note.UpperDepth.GetValue() + 1), TDepth(note.Depth.GetValue() - 1));
  }
  for (const TRockSoil& layer : lists.RockSoils)
    if (!layer.Depth.IsNoValue() && !heldLayer(layer) && !moves.MovedTo(layer.Depth)) changed.Add(layer.Depth, layer.Depth);
  for (const std::int32_t depth : gone) changed.Add(TDepth(depth), TDepth(depth));
  changed.Seal();
  inside.Seal();
  const std::vector<std::int32_t> bottoms = SortedDepths(lists.RockSoils);
  std::vector<TBasicDepthDataObject> marks;
  for (TBasicDepthDataObject mark : oldMarks) {
    moves.Follow(mark.Depth);
    if (!changed.Holds(mark.Depth)) marks.push_back(mark);
  }
  for (const TBasicDepthDataObject& mark : lists.ObservationLines)
    if (changed.Holds(mark.Depth) && !(HasDepth(bottoms, mark.Depth) && inside.Holds(mark.Depth))) marks.push_back(mark);
  const auto byDepth = [](const TBasicDepthDataObject& a, const TBasicDepthDataObject& b) { return a.Depth < b.Depth; };
  std::stable_sort(marks.begin(), marks.end(), byDepth);
  marks.erase(std::unique(marks.begin(), marks.end(),
                          [](const TBasicDepthDataObject& a, const TBasicDepthDataObject& b) { return a.Depth == b.Depth; }),
              marks.end());
  lists.ObservationLines = std::move(marks);
}

}  // namespace

bool TSoilEditForm::FillRockSoilSheet() {
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (!objects) return false;
  TRockSoilData& data = objects->RockSoilData;
  TBoringLogDataLists& lists = data.DocumentLists;
  TAdvStringGrid* grid = RockSoilEditSheet;
  grid->ClearNormalCells();

  // The rows show each named layer as the classification reads its name (the loaded layers stay
  // as they are: a store gives back those of the rows nobody changed).
  TTempRockSoilRows records;
  records.reserve(lists.RockSoils.size() + 1);
  for (const TRockSoil& layer : lists.RockSoils) {
    TRockSoil shown = layer;
    if (!shown.Name.isEmpty()) UpdateRockSoilClassification(shown);
    records.emplace_back().SetRockSoil(shown);
  }
  records.emplace_back().Depth = TDepth(kCatchAllDepth);
  std::stable_sort(records.begin(), records.end(),
                   [](const TTempRockSoilEdit& a, const TTempRockSoilEdit& b) { return a.Depth < b.Depth; });
  if (!DistributeLists(records, lists)) {
    ResetRowCount(grid, 1);
    data.GridUnfilled = true;
    ShowPlatformMessage(u"深度20000mより深いデータがあるため、層情報を表示できません。"
                        u"層情報は読み込んだ時のまま保存されます"_s,
                        QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
    return false;
  }
  // The catch-all row sorts last; it stays only when something fell into it.
  bool catchAll = true;
  if (records.back().Subs.empty() && records.back().Articles.empty()) {
    records.pop_back();
    catchAll = false;
  }

  const std::vector<int>& kinds = RockSoilColumnKinds;
  const int articleCol = ColumnOfKind(kinds, 15, 3);
  int subDepthCol = ColumnOfKind(kinds, 3, 3);
  if (articleCol >= 0 && subDepthCol > articleCol) subDepthCol = -1;
  const int cols = grid->ColCount();
  // The classification cells end before "観察記事", or with the grid when it is hidden (the
  // store reads them back either way, so they must be shown).
  const int subEnd = articleCol >= 0 ? articleCol : std::min<int>(cols, static_cast<int>(kinds.size()));
  const auto shownAt = [&kinds, cols](int col, int kind) {
    return col >= 0 && col < cols && col < static_cast<int>(kinds.size()) && kinds[static_cast<std::size_t>(col)] == kind;
  };
  // A layer's lines start one grid line lower without a "下端深度2" column, unless its one line
  // shows nothing or a sub-line at the layer's own depth.
  const auto startsLower = [subDepthCol](const TTempRockSoilEdit& record) {
    if (subDepthCol >= 0) return false;
    if (record.Lines.size() != 1) return true;
    const TRockSoilLine& line = record.Lines.front();
    return !(line.SubIndex == -1 || record.Subs[static_cast<std::size_t>(line.SubIndex)].Depth == record.Depth);
  };
  int rowCount = grid->FixedRows() + 1;
  for (TTempRockSoilEdit& record : records) {
    record.BuildLineMap();
    rowCount += std::max<int>(1, static_cast<int>(record.Lines.size())) + (startsLower(record) ? 1 : 0);
  }
  grid->SetRowCount(rowCount);

  const bool autoEdge = AutoLineEdgeCheck->isChecked();
  TRockSoilRowMemos& memos = objects->RowMemoList;
  memos.reserve(memos.size() + records.size());
  TDepth previousBottom(0);
  int first = grid->FixedRows();
  grid->BeginUpdate();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const TTempRockSoilEdit& record = records[i];
    TRockSoilRowMemo& memo = memos.emplace_back();
    memo.Row = first;
    memo.DepthText = catchAll && i + 1 == records.size() ? QString() : record.Depth.GetText();
    memo.NameText = record.SoilName;
    if (!record.RockSoil.Name.isEmpty()) memo.RockSoil = record.RockSoil;
    grid->SetCells(1, first, memo.DepthText);
    grid->SetCells(2, first, memo.NameText);
    int current = startsLower(record) ? first + 1 : first;
    for (const TRockSoilLine& line : record.Lines) {
      bool wrote = false;
      if (line.SubIndex != -1) {
        const TTempRockSoilSub& sub = record.Subs[static_cast<std::size_t>(line.SubIndex)];
        QStringList texts;
        bool any = false;
        for (int col = 3; col < subEnd; ++col) {
          texts.append(SubLineText(data, sub, kinds[static_cast<std::size_t>(col)]));
          any = any || !texts.back().isEmpty();
        }
        if (any) {
          for (int col = 3; col < subEnd; ++col) grid->SetCells(col, current, texts[col - 3]);
          if (subDepthCol >= 0) grid->SetCells(subDepthCol, current, sub.Depth.GetText());
          else if (current != first) grid->SetCells(1, current, sub.Depth.GetText());
          wrote = true;
        }
      }
      if (line.ArticleIndex != -1 && articleCol >= 0) {
        const TTempObservedData& article = record.Articles[static_cast<std::size_t>(line.ArticleIndex)];
        grid->SetCells(articleCol, current, article.Text);
        if (shownAt(articleCol + 1, 16))
          grid->SetCells(articleCol + 1, current, article.UpperDepth == previousBottom ? QString() : article.UpperDepth.GetText());
        if (shownAt(articleCol + 2, 17))
          grid->SetCells(articleCol + 2, current, article.Depth == record.Depth ? QString() : article.Depth.GetText());
        if (shownAt(articleCol + 3, 18))
          grid->SetCells(articleCol + 3, current, UnderlineText(article, article.Depth == record.Depth, autoEdge));
        wrote = true;
      }
      if (wrote) ++current;
    }
    previousBottom = record.Depth;
    first = current == first ? first + 1 : current;
  }
  grid->EndUpdate();
  data.GridUnfilled = false;
  ClearLastRow(grid);
  grid->AutoSizeRows(false, 0);
  data.FilledCells = TRockSoilCells::Of(grid);
  data.FilledLists = lists;
  data.FilledMemos = memos;
  data.FilledRows.resize(static_cast<std::size_t>(grid->RowCount()));
  for (std::size_t r = 0; r < data.FilledRows.size(); ++r) data.FilledRows[r] = static_cast<int>(r);
  data.CarriedLines.clear();
  return true;
}

namespace {

// --- the pairing of the items of one list across an edit ---
//
// Three lists of one kind meet in a store: `loaded` (the working copy the fill showed),
// `filled` (built from the grid as the fill left it) and `typed` (built from the grid as it
// stands). Two of them pair up as a line diff pairs lines: the identical items in order, and
// inside each run of items between them every item of the later list with the still free item
// of the earlier run whose depth span it overlaps most. A loaded item without a filled partner
// is one the grid cannot show (a placeholder without a depth, a text-less article) and stays;
// a filled item without a loaded partner is one the fill made (the "-" of a placeholder). A
// typed item paired with a filled one gives back the loaded values of the cells that did not
// change, wherever its depth is now; one that changes nothing but the depth of an item the fill
// made gives nothing; one paired with nothing stands as typed.

bool SameItem(const TDepthIntObject& a, const TDepthIntObject& b) { return a.Depth == b.Depth && a.Value == b.Value; }
bool SameItem(const TDepthTextObject& a, const TDepthTextObject& b) { return a.Depth == b.Depth && a.Text == b.Text; }
bool SameItem(const TRangeDepthIntObject& a, const TRangeDepthIntObject& b) {
  return a.UpperDepth == b.UpperDepth && a.Depth == b.Depth && a.Value == b.Value;
}
bool SameItem(const TRangeDepthTextObject& a, const TRangeDepthTextObject& b) {
  return a.UpperDepth == b.UpperDepth && a.Depth == b.Depth && a.Text == b.Text;
}
bool SameItem(const TBasicDepthDataObject& a, const TBasicDepthDataObject& b) { return a.Depth == b.Depth; }
bool SameDensity(const TDensityConsistency& a, const TDensityConsistency& b) {
  return a.DensityCode.GetValue() == b.DensityCode.GetValue() && a.DensityState == b.DensityState;
}
bool SameConsistency(const TDensityConsistency& a, const TDensityConsistency& b) {
  return a.ConsistencyCode.GetValue() == b.ConsistencyCode.GetValue() && a.ConsistencyState == b.ConsistencyState;
}
bool SameItem(const TDensityConsistency& a, const TDensityConsistency& b) {
  return a.Depth == b.Depth && SameDensity(a, b) && SameConsistency(a, b);
}
bool SameCode(const TTaggedInt& a, const TTaggedInt& b) { return a.GetValue() == b.GetValue() && a.GetTag() == b.GetTag(); }
// A layer with its classification: a rock form chosen for a row changes its layer too.
bool SameItem(const TRockSoil& a, const TRockSoil& b) {
  if (!(a.Depth == b.Depth) || a.Name != b.Name || a.Symbol != b.Symbol) return false;
  for (int i = 0; i < 2; ++i)
    if (a.Division.Name[i] != b.Division.Name[i] || a.Division.Symbol[i] != b.Division.Symbol[i] ||
        !SameCode(a.Division.Code[i], b.Division.Code[i]))
      return false;
  if (a.GetRockClassListCount() != b.GetRockClassListCount()) return false;
  for (int i = 0; i < a.GetRockClassListCount(); ++i) {
    const TRockClassList& la = *a.GetRockClassList(i);
    const TRockClassList& lb = *b.GetRockClassList(i);
    if (la.Kind != lb.Kind || la.GetCount() != lb.GetCount()) return false;
    for (int j = 0; j < la.GetCount(); ++j) {
      const TRockClassEntry& ea = *la.GetEntry(j);
      const TRockClassEntry& eb = *lb.GetEntry(j);
      if (!SameCode(ea.Rock, eb.Rock) || !SameCode(ea.RockForm, eb.RockForm) ||
          !SameCode(ea.MetamorphicRock, eb.MetamorphicRock) || !SameCode(ea.MetamorphicRockForm, eb.MetamorphicRockForm))
        return false;
    }
  }
  return true;
}

// Whether an item pairs by its depth span: a text-less article, whose cells are its ends
// alone, pairs only with an identical one.
template <class Item>
bool Showable(const Item&) {
  return true;
}
bool Showable(const TRangeDepthTextObject& note) { return !note.Text.isEmpty(); }

using TSpan = std::pair<std::int64_t, std::int64_t>;

// The depth span of every item: an article or a range its own, an item of a point list the
// stretch from the item above it down to it; an item without a depth none (a negative span).
template <class Item>
std::vector<TSpan> SpansOf(const std::vector<Item>& list) {
  std::vector<TSpan> spans;
  spans.reserve(list.size());
  std::int64_t previous = 0;
  for (const Item& item : list) {
    if (item.Depth.IsNoValue()) {
      spans.emplace_back(1, 0);
      continue;
    }
    const std::int64_t lower = item.Depth.GetValue();
    if constexpr (std::is_base_of_v<TBasicRangeDepthDataObject, Item>) {
      const std::int64_t upper = item.UpperDepth.IsNoValue() ? lower : item.UpperDepth.GetValue();
      spans.emplace_back(std::min(upper, lower), lower);
    } else {
      spans.emplace_back(std::min(previous, lower), lower);
      previous = lower;
    }
  }
  return spans;
}

// How well two spans stand for one item: 0 for none; a shared stretch above a point lying
// inside the other span; an identical span above any other of its overlap.
std::int64_t SpanScore(const TSpan& a, const TSpan& b) {
  if (a.first > a.second || b.first > b.second) return 0;
  const std::int64_t shared = std::min(a.second, b.second) - std::max(a.first, b.first);
  const std::int64_t same = a == b ? 1 : 0;
  if (shared > 0) return 4 * shared + 2 + same;
  const bool point = a.first == a.second || b.first == b.second;
  return shared == 0 && point ? 1 + same : 0;
}

// For every item of `b` the index of its partner in `a`, -1 for none; `identical` tells the
// identical pairs.
template <class Item>
std::vector<int> PairItems(const std::vector<Item>& a, const std::vector<Item>& b, std::vector<bool>& identical) {
  const int na = static_cast<int>(a.size()), nb = static_cast<int>(b.size());
  const auto same = [&](int i, int j) { return SameItem(a[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(j)]); };
  std::vector<int> partner(static_cast<std::size_t>(nb), -1);
  identical.assign(static_cast<std::size_t>(nb), false);
  // The identical items: common head and tail, then a longest common subsequence of the middle
  // while it is small enough.
  std::vector<std::pair<int, int>> matches;
  int head = 0;
  while (head < na && head < nb && same(head, head)) matches.emplace_back(head, head), ++head;
  int ea = na, eb = nb;
  std::vector<std::pair<int, int>> tail;
  while (ea > head && eb > head && same(ea - 1, eb - 1)) tail.emplace_back(--ea, --eb);
  const std::int64_t ma = ea - head, mb = eb - head;
  if (ma > 0 && mb > 0 && ma * mb > 1000000) {
    // Too long a middle for the table: the lists run in depth order, so an item's identical
    // partner lies a little after the last pair; it is looked for there, in a window.
    constexpr int kWindow = 64;
    int next = head;
    for (int j = head; j < eb; ++j)
      for (int i = next; i < ea && i < next + kWindow; ++i)
        if (same(i, j)) {
          matches.emplace_back(i, j);
          next = i + 1;
          break;
        }
  } else if (ma > 0 && mb > 0) {
    std::vector<int> length(static_cast<std::size_t>((ma + 1) * (mb + 1)), 0);
    const auto at = [&](std::int64_t i, std::int64_t j) -> int& { return length[static_cast<std::size_t>(i * (mb + 1) + j)]; };
    for (std::int64_t i = ma - 1; i >= 0; --i)
      for (std::int64_t j = mb - 1; j >= 0; --j)
        at(i, j) = same(static_cast<int>(head + i), static_cast<int>(head + j)) ? at(i + 1, j + 1) + 1
                                                                                 : std::max(at(i + 1, j), at(i, j + 1));
    std::int64_t i = 0, j = 0;
    while (i < ma && j < mb) {
      if (same(static_cast<int>(head + i), static_cast<int>(head + j))) {
        matches.emplace_back(static_cast<int>(head + i), static_cast<int>(head + j));
        ++i, ++j;
      } else if (at(i + 1, j) >= at(i, j + 1)) {
        ++i;
      } else {
        ++j;
      }
    }
  }
  matches.insert(matches.end(), tail.rbegin(), tail.rend());
  for (const auto& [i, j] : matches) {
    partner[static_cast<std::size_t>(j)] = i;
    identical[static_cast<std::size_t>(j)] = true;
  }
  // The runs between the identical pairs.
  const std::vector<TSpan> spansA = SpansOf(a), spansB = SpansOf(b);
  std::vector<bool> taken(static_cast<std::size_t>(na), false);
  int ia = 0, ib = 0;
  for (std::size_t k = 0; k <= matches.size(); ++k) {
    const int enda = k < matches.size() ? matches[k].first : na;
    const int endb = k < matches.size() ? matches[k].second : nb;
    for (int j = ib; j < endb; ++j) {
      int best = -1;
      std::int64_t bestScore = 0;
      for (int i = ia; i < enda; ++i) {
        if (taken[static_cast<std::size_t>(i)] || !Showable(a[static_cast<std::size_t>(i)]) ||
            !Showable(b[static_cast<std::size_t>(j)]))
          continue;
        const std::int64_t score = SpanScore(spansA[static_cast<std::size_t>(i)], spansB[static_cast<std::size_t>(j)]);
        // Of equal scores the item at the same place in its run.
        if (score > bestScore || (score == bestScore && score > 0 && i - ia == j - ib)) best = i, bestScore = score;
      }
      if (best < 0) continue;
      taken[static_cast<std::size_t>(best)] = true;
      partner[static_cast<std::size_t>(j)] = best;
    }
    if (k < matches.size()) ia = enda + 1, ib = endb + 1;
  }
  return partner;
}

// Two items equal but for their depths (the lower, and the upper of a range).
template <class Item>
bool SameValue(const Item& a, Item b) {
  b.Depth = a.Depth;
  if constexpr (std::is_base_of_v<TBasicRangeDepthDataObject, Item>) b.UpperDepth = a.UpperDepth;
  return SameItem(a, b);
}

// The diff pairs items in depth order; an item whose depth alone changed past others (a layer's
// lines read at a bottom typed past the next one) is left without a partner on both sides. Such
// an item of `typed` pairs with the first free item of `filled` of the same values: the same
// cells, at another depth.
template <class Item>
void PairItemsMovedPastOthers(const std::vector<Item>& filled, const std::vector<Item>& typed, std::vector<int>& filledOf) {
  std::vector<bool> taken(filled.size(), false);
  bool free = false;
  for (const int f : filledOf)
    if (f >= 0) taken[static_cast<std::size_t>(f)] = true;
  for (const bool t : taken) free = free || !t;
  if (!free) return;
  for (std::size_t t = 0; t < typed.size(); ++t) {
    if (filledOf[t] >= 0 || !Showable(typed[t])) continue;
    for (std::size_t f = 0; f < filled.size(); ++f) {
      if (taken[f] || !SameValue(filled[f], typed[t])) continue;
      taken[f] = true;
      filledOf[t] = static_cast<int>(f);
      break;
    }
  }
}

// A typed item with the loaded values of the cells that did not change: `filled` and `typed`
// are its item in the grid as filled and as it stands. The depth is the typed one.
template <class Item>
Item Blend(const Item& loaded, const Item& filled, const Item& typed) {
  Item item = SameValue(filled, typed) ? loaded : typed;
  if constexpr (std::is_base_of_v<TBasicRangeDepthDataObject, Item>)
    item.UpperDepth = filled.UpperDepth == typed.UpperDepth ? loaded.UpperDepth : typed.UpperDepth;
  item.Depth = filled.Depth == typed.Depth ? loaded.Depth : typed.Depth;
  return item;
}
TDensityConsistency Blend(const TDensityConsistency& loaded, const TDensityConsistency& filled,
                          const TDensityConsistency& typed) {
  TDensityConsistency item = typed;
  if (SameDensity(filled, typed)) {
    item.DensityCode = loaded.DensityCode;
    item.DensityState = loaded.DensityState;
  }
  if (SameConsistency(filled, typed)) {
    item.ConsistencyCode = loaded.ConsistencyCode;
    item.ConsistencyState = loaded.ConsistencyState;
  }
  return item;
}

// The items of one list by the cells behind them (see the pairing above). A loaded item the grid
// cannot show stays, unless `taken` tells that the line standing for it was deleted.
template <class Item>
void KeepUntyped(std::vector<Item>& loaded, const std::vector<Item>& filled, const std::vector<Item>& typed,
                 const std::function<bool(const Item&)>& taken = nullptr) {
  if (!taken && filled.size() == typed.size() &&
      std::equal(filled.begin(), filled.end(), typed.begin(), [](const Item& a, const Item& b) { return SameItem(a, b); }))
    return;
  std::vector<bool> shownAsLoaded, untouched;
  const std::vector<int> loadedOf = PairItems(loaded, filled, shownAsLoaded);
  std::vector<int> filledOf = PairItems(filled, typed, untouched);
  PairItemsMovedPastOthers(filled, typed, filledOf);
  std::vector<int> filledOfLoaded(loaded.size(), -1);
  for (std::size_t f = 0; f < filled.size(); ++f)
    if (loadedOf[f] >= 0) filledOfLoaded[static_cast<std::size_t>(loadedOf[f])] = static_cast<int>(f);
  std::vector<int> typedOfFilled(filled.size(), -1);
  for (std::size_t t = 0; t < typed.size(); ++t)
    if (filledOf[t] >= 0) typedOfFilled[static_cast<std::size_t>(filledOf[t])] = static_cast<int>(t);
  // The loaded items in their order, as they stay, take their typed values or go; what moved
  // and what is new goes in before the next typed item that stayed, or by depth among the
  // items the grid cannot show.
  std::vector<std::pair<int, Item>> result;  // with the index of the typed item, -1 for none
  std::vector<std::pair<int, Item>> placed;
  result.reserve(loaded.size() + typed.size());
  for (std::size_t l = 0; l < loaded.size(); ++l) {
    const int f = filledOfLoaded[l];
    if (f < 0) {
      if (!taken || !taken(loaded[l])) result.emplace_back(-1, loaded[l]);
      continue;
    }
    const int t = typedOfFilled[static_cast<std::size_t>(f)];
    if (t < 0) continue;
    const auto tu = static_cast<std::size_t>(t);
    if (untouched[tu]) {
      result.emplace_back(t, loaded[l]);
      continue;
    }
    Item item = Blend(loaded[l], filled[static_cast<std::size_t>(f)], typed[tu]);
    (item.Depth == loaded[l].Depth ? result : placed).emplace_back(t, std::move(item));
  }
  for (std::size_t t = 0; t < typed.size(); ++t) {
    const int f = filledOf[t];
    if (f >= 0 && loadedOf[static_cast<std::size_t>(f)] >= 0) continue;
    if (f >= 0 && (untouched[t] || SameValue(filled[static_cast<std::size_t>(f)], typed[t]))) continue;
    placed.emplace_back(static_cast<int>(t), typed[t]);
  }
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& entry : placed) {
    const auto before = std::find_if(result.begin(), result.end(), [&entry](const std::pair<int, Item>& kept) {
      if (kept.first >= 0) return kept.first > entry.first;
      return !kept.second.Depth.IsNoValue() && entry.second.Depth < kept.second.Depth;
    });
    result.insert(before, std::move(entry));
  }
  loaded.clear();
  for (auto& entry : result) loaded.push_back(std::move(entry.second));
}

// The layer bottoms a typed depth moved, from the loaded depth to the typed one: each layer of
// the grid as it stands against the layer of the grid as filled that its first row shows
// (`filledOf`, -1 for none), and that one against the loaded layer the fill showed in it
// (FillOrderOf), while the fill showed one layer a loaded layer.
TBottomMoves MovedBottoms(const std::vector<TRockSoil>& loaded, const std::vector<TRockSoil>& filled,
                          const std::vector<TRockSoil>& typed, const std::vector<int>& filledOf) {
  std::vector<std::pair<TDepth, TDepth>> moves;
  if (loaded.size() != filled.size()) return TBottomMoves();
  const std::vector<std::size_t> order = FillOrderOf(loaded);
  for (std::size_t i = 0; i < typed.size() && i < filledOf.size(); ++i) {
    const int f = filledOf[i];
    if (f < 0 || f >= static_cast<int>(filled.size())) continue;
    const TRockSoil& was = loaded[order[static_cast<std::size_t>(f)]];
    const TRockSoil& shown = filled[static_cast<std::size_t>(f)];
    if (was.Depth == shown.Depth && !(shown.Depth == typed[i].Depth) && !was.Depth.IsNoValue())
      moves.emplace_back(was.Depth, typed[i].Depth);
  }
  return TBottomMoves(std::move(moves));
}

// A layer whose depth alone was typed keeps its loaded name and classification.
void KeepLayersOfTypedDepths(const std::vector<TRockSoil>& loaded, const std::vector<TRockSoil>& filled,
                             std::vector<TRockSoil>& typed, const std::vector<int>& filledOf) {
  if (loaded.size() != filled.size()) return;
  const std::vector<std::size_t> order = FillOrderOf(loaded);
  for (std::size_t i = 0; i < typed.size() && i < filledOf.size(); ++i) {
    const int f = filledOf[i];
    if (f < 0 || f >= static_cast<int>(filled.size())) continue;
    const TRockSoil& was = loaded[order[static_cast<std::size_t>(f)]];
    const TRockSoil& shown = filled[static_cast<std::size_t>(f)];
    if (!(was.Depth == shown.Depth) || shown.Depth == typed[i].Depth) continue;
    TRockSoil moved = shown;
    moved.Depth = typed[i].Depth;
    if (!SameItem(moved, typed[i])) continue;
    typed[i] = was;
    typed[i].Depth = moved.Depth;
  }
}

// The ends of the loaded articles that a typed layer depth moves. `filled` are the articles the
// rules build from the grid as filled, `moved` those they build from it with the typed layer
// depths (item by item the same articles; empty when unknown). Where the rules give back an
// article's loaded end, that end follows when the rules moved it. Elsewhere (a text-less
// article is no line of the grid; an end the rules cannot give back) an end the fill showed as
// an empty cell (the bottom above the article's layer, its layer's bottom) is the layer bottom
// the fill took it from, and follows it. An end that follows alone stops at the article's other
// end, as the store's own derived ends do. Where the rules moved both ends (a depth typed past
// the next layer's bottom: the derived end stopped at the followed one), both follow, and the
// other end stays at its bottom: the article nobody typed comes out inverted, and the save asks
// about it before it writes.
// A start the fill wrote as a text (the article begins above its row's layer top) stands for
// the bottom it equals as well: while the article reads in the grid as the untouched cells
// give it (`typed` holds an item identical to its item in `moved`), that start follows the
// bottom too, so the article stays joined to the one above it.
void FollowTypedBottoms(std::vector<TRangeDepthTextObject>& notes, const std::vector<TRangeDepthTextObject>& filled,
                        const std::vector<TRangeDepthTextObject>& moved, const std::vector<TRangeDepthTextObject>& typed,
                        const std::vector<TRockSoil>& layers, const TBottomMoves& moves) {
  if (moves.Empty()) return;
  // The articles of `moved` that the grid shows unchanged.
  std::vector<bool> untouched(moved.size(), false);
  if (moved.size() == filled.size()) {
    std::vector<bool> identical;
    const std::vector<int> movedOf = PairItems(moved, typed, identical);
    for (std::size_t t = 0; t < typed.size(); ++t)
      if (identical[t] && movedOf[t] >= 0) untouched[static_cast<std::size_t>(movedOf[t])] = true;
  }
  const std::vector<std::int32_t> bottoms = SortedDepths(layers);
  std::vector<int> filledOf(notes.size(), -1);
  if (moved.size() == filled.size()) {
    std::vector<bool> identical;
    const std::vector<int> loadedOf = PairItems(notes, filled, identical);
    for (std::size_t f = 0; f < filled.size(); ++f)
      if (loadedOf[f] >= 0) filledOf[static_cast<std::size_t>(loadedOf[f])] = static_cast<int>(f);
  }
  for (std::size_t i = 0; i < notes.size(); ++i) {
    TRangeDepthTextObject& note = notes[i];
    if (note.Depth.IsNoValue()) continue;
    // The layer the fill put the article in (AdvanceToArticle over the loaded bottoms).
    auto r = static_cast<std::size_t>(std::lower_bound(bottoms.begin(), bottoms.end(), note.Depth.GetValue()) -
                                      bottoms.begin());
    if (r < bottoms.size() && bottoms[r] == note.UpperDepth.GetValue()) ++r;
    bool lower = r < bottoms.size() && bottoms[r] == note.Depth.GetValue();
    bool upper = r > 0 && bottoms[r - 1] == note.UpperDepth.GetValue();
    const bool startShownEmpty = upper || note.UpperDepth == TDepth(0);
    // Where the rules give back an end and moved it, it takes what they give under the typed
    // bottoms (read in depth order, a derived end takes the layers' neighbours by depth).
    TDepth upperTo, lowerTo;
    if (filledOf[i] >= 0) {
      const TRangeDepthTextObject& was = filled[static_cast<std::size_t>(filledOf[i])];
      const TRangeDepthTextObject& is = moved[static_cast<std::size_t>(filledOf[i])];
      if (was.UpperDepth == note.UpperDepth) {
        upper = !(was.UpperDepth == is.UpperDepth);
        if (upper) upperTo = is.UpperDepth;
        if (!upper && !startShownEmpty && untouched[static_cast<std::size_t>(filledOf[i])])
          upper = moves.MovedFrom(note.UpperDepth);
      }
      if (was.Depth == note.Depth) {
        lower = !(was.Depth == is.Depth);
        if (lower) lowerTo = is.Depth;
      }
    }
    if (upper) upperTo.IsNoValue() ? moves.Follow(note.UpperDepth) : void(note.UpperDepth = upperTo);
    if (lower) lowerTo.IsNoValue() ? moves.Follow(note.Depth) : void(note.Depth = lowerTo);
    if (note.UpperDepth.IsNoValue() || !(note.Depth < note.UpperDepth)) continue;
    if (upper && !lower) note.UpperDepth = note.Depth;
    else if (lower && !upper) note.Depth = note.UpperDepth;
  }
}

// Every list of the layer sheet by `KeepUntyped`; `movedNotes` are the articles the rules
// build from the grid as filled with the typed layer depths.
// `filledOf` pairs the typed layers with those of the grid as filled (MovedBottoms).
// `deletedArticleEnds` (sorted) are the 記事下端 of deleted loaded lines without article text
// where no line of the grid without article text ends now: a text-less article the grid cannot
// show that ends there goes with its line.
// The articles the rules build from the grid as filled with the typed layer depths, item by
// item in the order of those built from the grid as filled: read in depth order, a layer typed
// past the next one gives its articles later. They pair by their texts, in order; left as they
// are where the texts do not pair up.
std::vector<TRangeDepthTextObject> InFilledOrder(const std::vector<TRangeDepthTextObject>& filled,
                                                 const std::vector<TRangeDepthTextObject>& moved) {
  if (filled.size() != moved.size()) return moved;
  std::vector<TRangeDepthTextObject> aligned;
  aligned.reserve(moved.size());
  std::vector<bool> taken(moved.size(), false);
  for (const TRangeDepthTextObject& note : filled) {
    std::size_t m = 0;
    while (m < moved.size() && (taken[m] || moved[m].Text != note.Text)) ++m;
    if (m == moved.size()) return moved;
    taken[m] = true;
    aligned.push_back(moved[m]);
  }
  return aligned;
}

void KeepUntypedItems(TBoringLogDataLists& loaded, const TBoringLogDataLists& filled, TBoringLogDataLists typed,
                      const std::vector<TRangeDepthTextObject>& readNotes, const std::vector<int>& filledOf,
                      const std::vector<std::int32_t>& deletedArticleEnds) {
  const std::vector<TRangeDepthTextObject> movedNotes = InFilledOrder(filled.ObservationNotes, readNotes);
  const auto moves = MovedBottoms(loaded.RockSoils, filled.RockSoils, typed.RockSoils, filledOf);
  KeepLayersOfTypedDepths(loaded.RockSoils, filled.RockSoils, typed.RockSoils, filledOf);
  // An article whose cells nobody typed reads back with the ends the rules derive from the
  // layer bottoms it lies among: the typed articles are compared with those the untouched cells
  // give under the typed bottoms, so that such an article is no change. Without the articles of
  // that grid (rows were added or taken away too) every end at a moved bottom follows it.
  std::vector<TRangeDepthTextObject> filledNotes = filled.ObservationNotes;
  FollowTypedBottoms(loaded.ObservationNotes, filledNotes, movedNotes, typed.ObservationNotes, loaded.RockSoils, moves);
  if (!moves.Empty() && movedNotes.size() == filledNotes.size()) {
    filledNotes = movedNotes;
  } else {
    for (TRangeDepthTextObject& note : filledNotes) {
      moves.Follow(note.UpperDepth);
      moves.Follow(note.Depth);
    }
  }
  std::function<bool(const TRangeDepthTextObject&)> lineDeleted;
  if (!deletedArticleEnds.empty())
    lineDeleted = [&deletedArticleEnds](const TRangeDepthTextObject& note) {
      return note.Text.isEmpty() && !note.Depth.IsNoValue() && HasDepth(deletedArticleEnds, note.Depth);
    };
  KeepUntyped(loaded.ObservationNotes, filledNotes, typed.ObservationNotes, lineDeleted);
  const auto keep = [&](auto member) { KeepUntyped(loaded.*member, filled.*member, typed.*member); };
  using L = TBoringLogDataLists;
  keep(&L::RockSoils);
  keep(&L::DensityConsistencies);
  keep(&L::ObservationLines);
  keep(&L::GroundClassifications);
  keep(&L::ColorTones);
  keep(&L::WeatheringClasses);
  keep(&L::AlterationClasses);
  keep(&L::CrushingDegrees);
  keep(&L::HardnessClasses);
  keep(&L::CoreShapeClasses);
  keep(&L::CrackClasses);
  keep(&L::RockClasses);
}

// Whether a grid line has a value outside the article columns (its depth and name cells count)
// while neither its 下端深度2 nor its 下端深度 gives a depth.
bool RowLacksDepth(const TRockSoilCells& grid, const std::vector<int>& kinds, int colCount, int depthCol,
                   int subDepthCol, int row) {
  const auto depthOf = [&grid, row](int col) { return col < 0 ? TDepth() : DepthOfText(grid.Cells(col, row)); };
  if (!depthOf(subDepthCol).IsNoValue() || !depthOf(depthCol).IsNoValue()) return false;
  for (int col = 1; col < colCount; ++col) {
    const int kind = kinds[static_cast<std::size_t>(col)];
    if ((kind < 15 || kind > 18) && !grid.Cells(col, row).isEmpty()) return true;
  }
  return false;
}

// How the store reads a grid line: not at all (no text, or values without a depth to put its
// sub-line at), as a line of the layer above, or as the first line of a layer: a named line, or
// one with a layer depth and no name where the sub-lines have a depth column of their own (else
// their depths stand in that column).
enum class TLayerLine { Skipped, Continues, Begins };
TLayerLine LayerLineOf(const TRockSoilCells& grid, const std::vector<int>& kinds, int colCount, int depthCol,
                       int nameCol, int subDepthCol, int row) {
  if (!grid.RowHasText(row) || RowLacksDepth(grid, kinds, colCount, depthCol, subDepthCol, row)) return TLayerLine::Skipped;
  const auto cell = [&grid, row](int col) { return col < 0 ? QString() : grid.Cells(col, row); };
  const bool begins = !DeleteLineBreaks(cell(nameCol)).isEmpty() || (subDepthCol >= 0 && !cell(depthCol).trimmed().isEmpty());
  return begins ? TLayerLine::Begins : TLayerLine::Continues;
}

// The grid's rows in the order the store reads them: the layers in depth order, each whole (its
// first line with the lines below it up to the next layer). The sort is stable: layers of equal
// depth keep the grid's order, a layer without a depth stays after the one above it, and the
// lines above the first layer stay first. `outOfOrder` tells whether the grid itself gives the
// layers' depths out of depth order.
std::vector<int> LayerReadOrder(const TRockSoilCells& grid, const std::vector<int>& kinds, int colCount, int depthCol,
                                int nameCol, int subDepthCol, bool& outOfOrder) {
  struct TBlock {
    std::int64_t Key;
    int First;
    int Last;
  };
  const int fixed = grid.FixedRows;
  std::vector<TBlock> blocks{{std::numeric_limits<std::int64_t>::min(), fixed, fixed - 1}};
  outOfOrder = false;
  std::int64_t deepest = std::numeric_limits<std::int64_t>::min();
  for (int row = fixed; row < grid.RowCount(); ++row) {
    if (LayerLineOf(grid, kinds, colCount, depthCol, nameCol, subDepthCol, row) != TLayerLine::Begins) {
      blocks.back().Last = row;
      continue;
    }
    std::int64_t key = blocks.back().Key;
    const QString depthText = depthCol < 0 ? QString() : grid.Cells(depthCol, row);
    if (const TDepth depth = DepthOfText(depthText); !depthText.isEmpty() && !depth.IsNoValue()) {
      key = depth.GetValue();
      outOfOrder = outOfOrder || key < deepest;
      deepest = std::max(deepest, key);
    }
    blocks.push_back({key, row, row});
  }
  std::stable_sort(blocks.begin(), blocks.end(), [](const TBlock& a, const TBlock& b) { return a.Key < b.Key; });
  std::vector<int> rows;
  rows.reserve(static_cast<std::size_t>(std::max(0, grid.RowCount() - fixed)));
  for (const TBlock& block : blocks)
    for (int row = block.First; row <= block.Last; ++row) rows.push_back(row);
  return rows;
}

// How a run of the store rules pairs its grid with the layers the store held.
struct TLayerPairing {
  // In: for each grid row, the index of the held layer whose first row it shows (-1 none);
  // empty for the grid as filled, whose layers pair up in the fill's order.
  std::vector<int> HeldOfRow;
  // In: the bottoms of deleted loaded rows, sorted.
  std::vector<std::int32_t> Gone;
  // Out: the depths density records of those bottoms end at instead
  // (EndDensityRecordsAboveDeletedBottoms).
  std::vector<std::int32_t> EndedDensities;
  // Out: the first grid row of each layer.
  std::vector<int> StartRows;
};

// The lists of the layer sheet built from grid texts by the store rules, over `lists` as the
// store held them; `memoList` is the memo of the named rows, brought up to the texts. Only a
// `report` run warns and marks rows without a depth. `carried` (by grid row) are the values
// lines brought from the clipboard: a part whose cell still shows its text gives the record's
// code and 状態 text in place of the cell's reading, and an empty record carried stands at its
// line's depth.
void RebuildRockSoilLists(TSoilEditForm& form, const TRockSoilCells& grid, TRockSoilRowMemos& memoList,
                          TBoringLogDataLists& lists, bool report,
                          const std::vector<TRangeDepthTextObject>& shownNotes = {},
                          TLayerPairing* pairing = nullptr, const TRockSoilCarriedLines* carried = nullptr) {
  TLayerPairing ownPairing;
  if (!pairing) pairing = &ownPairing;
  pairing->StartRows.clear();
  int layerRow = -1;  // the first row of the layer being read
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  TRockSoilData& data = objects->RockSoilData;
  const std::vector<int>& kinds = form.RockSoilColumnKinds;
  const int fixed = grid.FixedRows;
  const int rowCount = grid.RowCount();
  const int colCount = std::min<int>(grid.ColCount, static_cast<int>(kinds.size()));
  const int depthCol = ColumnOfKind(kinds, 1);
  const int nameCol = ColumnOfKind(kinds, 2);
  const int subDepthCol = ColumnOfKind(kinds, 3);
  const auto cell = [&grid](int col, int row) { return col < 0 ? QString() : grid.Cells(col, row); };
  const std::int32_t version = form.FSetting.target_version;
  const std::int32_t logType = form.FSetting.log_type;

  // The memo pass: one memo per named row, found by row in the memos of the last run (both in
  // row order), else marked new.
  TRockSoilRowMemos memoCopy = memoList;
  TRockSoilRowMemos newMemos;
  std::size_t k = 0;
  for (int row = fixed; row < rowCount; ++row) {
    const QString name = DeleteLineBreaks(cell(nameCol, row).trimmed());
    if (name.isEmpty()) continue;
    while (k < memoCopy.size() && memoCopy[k].Row < row) ++k;
    TRockSoilRowMemo* found = k < memoCopy.size() && memoCopy[k].Row == row ? &memoCopy[k] : nullptr;
    TRockSoilRowMemo memo;
    if (!found) {
      memo.Row = -row;
      memo.NameText = name;
      memo.RockSoil = AnalyseRockSoilRowName(name, version, logType);
    } else {
      memo = *found;
      if (memo.NameText != name) {
        memo.NameText = name;
        memo.RockSoil = AnalyseRockSoilRowName(name, version, logType);
      }
      found->NameText.clear();
    }
    memo.DepthText = cell(depthCol, row);
    memo.RockSoil.Depth = DepthOfText(memo.DepthText);
    newMemos.push_back(std::move(memo));
  }
  // Moved rows: the layer item of the first old memo of the same name whose depth text is the
  // same or empty.
  QHash<QString, std::size_t> firstOfName;
  bool named = false;
  for (TRockSoilRowMemo& memo : newMemos) {
    if (memo.Row >= 0) continue;
    memo.Row = -memo.Row;
    if (!named) {
      for (std::size_t i = memoCopy.size(); i-- > 0;)
        if (!memoCopy[i].NameText.isEmpty()) firstOfName.insert(memoCopy[i].NameText, i);
      named = true;
    }
    const auto hit = firstOfName.constFind(memo.NameText);
    if (hit == firstOfName.constEnd()) continue;
    const TRockSoilRowMemo& old = memoCopy[*hit];
    if (old.DepthText == memo.DepthText || old.DepthText.isEmpty()) memo.RockSoil = old.RockSoil;
  }
  memoList = std::move(newMemos);
  const TRockSoilRowMemos& rowMemos = memoList;

  // The line pass.
  TTempRockSoilRows records;
  TTempRockSoilEdit layer;
  TTempObservedData pending;
  TDepth layerTop(0);
  TDepth subBottom(0);
  TDepth articleCursor(0);
  bool noWeather = false, noAlteration = false, noHardSediment = false, noCoreShape = false, noCrackState = false,
       noCrush = false, noRockClass = false;
  std::vector<TDepth> carriedEmpty;  // the depths of the lines that carried an empty record
  // An article end the grid leaves empty takes the depth the rules derive, but never passes the
  // article's other end: it stops there, so that a typed layer depth leaves an article nobody
  // typed zero-length at worst, never inverted.
  bool upperDerived = false;  // the pending article's upper end was derived, not typed
  const auto derivedLower = [](const TTempObservedData& article, const TDepth& depth) {
    return !depth.IsNoValue() && !article.UpperDepth.IsNoValue() && depth < article.UpperDepth ? article.UpperDepth : depth;
  };
  const auto closePending = [&](const TDepth& lowerDefault) {
    if (pending.Depth.IsNoValue()) pending.Depth = derivedLower(pending, lowerDefault);
    layer.Articles.push_back(pending);
    pending.Clear();
  };
  const auto completeLayer = [&] {
    layer.BuildLineMap();
    if (layer.Lines.empty() && layer.SoilName.isEmpty() && layer.Depth.IsNoValue() && pending.Text.isEmpty()) return;
    if (pending.HasContent()) layer.Articles.push_back(pending);
    if (!layer.RockSoil.Name.isEmpty() || !layer.Depth.IsNoValue()) layer.RockSoil.Depth = layer.Depth;
    TDepth running = layer.Depth;
    for (auto article = layer.Articles.rbegin(); article != layer.Articles.rend(); ++article) {
      if (article->Depth.IsNoValue()) article->Depth = derivedLower(*article, running);
      running = article->UpperDepth;
    }
    records.push_back(std::move(layer));
    pairing->StartRows.push_back(layerRow);
    layerRow = -1;
    layerTop = records.back().Depth;
    articleCursor = records.back().Depth;
    layer.Clear();
    pending.Clear();
  };
  // The layers are read in depth order, whatever order the grid gives them in: the ends the
  // rules derive take the layers' neighbours by depth. The grid's order is reported.
  bool outOfOrder = false;
  const std::vector<int> readOrder = LayerReadOrder(grid, kinds, colCount, depthCol, nameCol, subDepthCol, outOfOrder);
  if (report) form.RockSoilLayersOutOfOrder = outOfOrder;
  for (const int row : readOrder) {
    if (!grid.RowHasText(row)) continue;
    // A line with values but no depth to put its sub-line at is left out of the lists whole
    // (the grid keeps it, the save asks about it): a layer record without a lower depth would
    // otherwise go into the document ahead of every layer.
    if (RowLacksDepth(grid, kinds, colCount, depthCol, subDepthCol, row)) {
      if (report) form.RockSoilRowsWithoutDepth = true;
      continue;
    }
    const QString name = DeleteLineBreaks(cell(nameCol, row));
    const bool begins = LayerLineOf(grid, kinds, colCount, depthCol, nameCol, subDepthCol, row) == TLayerLine::Begins;
    if (begins) {
      completeLayer();
      layerRow = row;
      const auto memo = std::lower_bound(rowMemos.begin(), rowMemos.end(), row,
                                         [](const TRockSoilRowMemo& m, int r) { return m.Row < r; });
      layer.SetRockSoil(!name.isEmpty() && memo != rowMemos.end() && memo->Row == row ? memo->RockSoil : TRockSoil());
    }
    if (layerRow < 0) layerRow = row;
    QString depthText = cell(depthCol, row);
    if (!depthText.isEmpty() && begins) layer.Depth = DepthOfText(depthText);
    TTempRockSoilSub sub;
    const QString subDepthText = cell(subDepthCol, row);
    sub.Depth = DepthOfText(subDepthText);
    if (sub.Depth.IsNoValue()) sub.Depth = DepthOfText(depthText);
    else depthText = subDepthText;
    QString articleText;
    QString underlineText;
    TDepth upper;
    TDepth lower;
    const TRockSoilLineValues* line =
        carried && row < static_cast<int>(carried->size()) && (*carried)[static_cast<std::size_t>(row)]
            ? &*(*carried)[static_cast<std::size_t>(row)]
            : nullptr;
    for (int col = 1; col < colCount; ++col) {
      const int kind = kinds[static_cast<std::size_t>(col)];
      const QString text = grid.Cells(col, row);
      switch (kind) {
        case 4: sub.EngClass = text; break;
        case 5: sub.Color = text; break;
        case 6: sub.Weather = JudgementSymbolToCode(data.WeatherTable, text, noWeather); break;
        case 7: sub.Alteration = JudgementSymbolToCode(data.AlterationTable, text, noAlteration); break;
        case 8: sub.Crush = ExtraSymbolToCode(data.CrushTable, text, noCrush); break;
        case 9: sub.HardSediment = JudgementSymbolToCode(data.HardSedimentTable, text, noHardSediment); break;
        case 10: sub.CoreShape = JudgementSymbolToCode(data.CoreShapeTable, text, noCoreShape); break;
        case 11: sub.CrackState = JudgementSymbolToCode(data.CrackStateTable, text, noCrackState); break;
        case 12:
        case 13: {
          std::int32_t code = kind == 12 ? DensityTextToCode(text, version) : ConsistencyTextToCode(text, version);
          QString freeText;
          if (code == -1) {
            code = version > 399 ? 90 : 9;
            freeText = DeleteLineBreaks(text);
          }
          if (line && col == (kind == 12 ? line->DensityCol : line->ConsistencyCol) &&
              text == (kind == 12 ? line->DensityCell : line->ConsistencyCell)) {
            code = (kind == 12 ? line->Record.DensityCode : line->Record.ConsistencyCode).GetValue();
            freeText = kind == 12 ? line->Record.DensityState : line->Record.ConsistencyState;
          }
          (kind == 12 ? sub.DensityCode : sub.ConsistencyCode) = code;
          (kind == 12 ? sub.DensityText : sub.ConsistencyText) = freeText;
          break;
        }
        case 14: sub.RockClass = ExtraSymbolToCode(data.RockClassTable, text, noRockClass); break;
        case 15: articleText = text; break;
        case 16: upper = DepthOfText(text); break;
        case 17: lower = DepthOfText(text); break;
        case 18: underlineText = text; break;
        default: break;
      }
    }
    const TDepth subDepth = sub.Depth;
    if (line && line->Empty() && !subDepth.IsNoValue() && sub.DensityCode == kNoValueInt && sub.DensityText.isEmpty() &&
        sub.ConsistencyCode == kNoValueInt && sub.ConsistencyText.isEmpty() &&
        (line->DensityCol < 0 || grid.Cells(line->DensityCol, row) == line->DensityCell) &&
        (line->ConsistencyCol < 0 || grid.Cells(line->ConsistencyCol, row) == line->ConsistencyCell))
      carriedEmpty.push_back(subDepth);
    layer.Subs.push_back(std::move(sub));
    if (!articleText.isEmpty()) {
      if (upper.IsNoValue()) {
        if (pending.UpperDepth == TDepth(0)) pending.UpperDepth = articleCursor, upperDerived = true;
        if (!depthText.isEmpty()) {
          if (pending.HasContent()) closePending(articleCursor);
          pending.UpperDepth = articleCursor;
          pending.Depth = lower;
          upperDerived = true;
        }
      } else {
        if (pending.HasContent()) closePending(upper);
        pending.UpperDepth = upper;
        upperDerived = false;
      }
      pending.AppendLine(articleText);
    } else if (!upper.IsNoValue()) {
      // A start typed on a line without article text begins an article of its own without
      // text, which ends at the end typed beside it, else where the next article starts or
      // the layer ends.
      if (pending.HasContent()) closePending(upper);
      pending.UpperDepth = upper;
      upperDerived = false;
      if (lower.IsNoValue()) {
        layer.Articles.push_back(pending);
        pending.Clear();
      }
    } else if (!lower.IsNoValue() && pending.Text.isEmpty() && pending.UpperDepth == TDepth(0)) {
      // An end typed there alone closes an article without text from where one would start.
      pending.UpperDepth = articleCursor;
      upperDerived = true;
    }
    if (underlineText == u"有り"_s) pending.Underline = TTempObservedData::kUnderlineOn;
    else if (underlineText == u"無し"_s) pending.Underline = TTempObservedData::kUnderlineOff;
    if (!lower.IsNoValue()) {
      if (upperDerived && lower < pending.UpperDepth) pending.UpperDepth = lower;
      pending.Depth = lower;
      layer.Articles.push_back(pending);
      pending.Clear();
      pending.UpperDepth = lower;
      upperDerived = true;
    }
    subBottom = subDepth.IsNoValue() ? layerTop : subDepth;
    articleCursor = lower.IsNoValue() ? subBottom : lower;
  }
  const struct {
    bool Flag;
    const char16_t* Message;
  } missing[] = {
      {noWeather, u"風化区分判定表が設定されていません"},     {noAlteration, u"変質区分判定表が設定されていません"},
      {noHardSediment, u"硬軟区分判定表が設定されていません"}, {noCoreShape, u"コア形状判定表が設定されていません"},
      {noCrackState, u"割れ目の状態区分判定表が設定されていません"}, {noCrush, u"破砕度判定表が設定されていません"},
      {noRockClass, u"岩級区分判定表が設定されていません"},
  };
  for (const auto& table : missing)
    if (report && table.Flag) AddWarning(QString::fromUtf16(table.Message), QString(), QString());
  completeLayer();

  // The working copy anew for the shown columns.
  const bool densityShown = HasKind(kinds, 12);
  const bool consistencyShown = HasKind(kinds, 13);
  const bool articlesShown = HasKind(kinds, 15);
  const bool underlinesShown = HasKind(kinds, 18);
  const bool autoEdge = form.AutoLineEdgeCheck->isChecked();
  std::vector<TDensityConsistency> oldDensities;
  // What the store held, for the marks of the articles and layers nobody changed.
  const std::vector<TRockSoil> oldLayers = std::exchange(lists.RockSoils, {});
  const std::vector<TRangeDepthTextObject> oldNotes =
      articlesShown ? std::exchange(lists.ObservationNotes, {}) : lists.ObservationNotes;
  const std::vector<TBasicDepthDataObject> oldMarks =
      underlinesShown ? std::exchange(lists.ObservationLines, {}) : lists.ObservationLines;
  if (densityShown || consistencyShown) oldDensities = std::exchange(lists.DensityConsistencies, {});
  std::vector<TTempObservedData> remembered;
  const auto addMark = [&lists](const TDepth& depth) {
    TBasicDepthDataObject mark;
    mark.Depth = depth;
    lists.ObservationLines.push_back(mark);
  };
  lists.RockSoils.reserve(records.size());
  for (TTempRockSoilEdit& record : records) {
    lists.RockSoils.push_back(std::move(record.RockSoil));  // nothing below reads a record's layer
    for (const TTempRockSoilSub& sub : record.Subs) {
      if (sub.DensityText.isEmpty() && sub.DensityCode == kNoValueInt && sub.ConsistencyText.isEmpty() &&
          sub.ConsistencyCode == kNoValueInt)
        continue;
      TDensityConsistency item;
      item.Depth = sub.Depth;
      item.DensityCode = sub.DensityCode;
      item.DensityState = sub.DensityText;
      item.ConsistencyCode = sub.ConsistencyCode;
      item.ConsistencyState = sub.ConsistencyText;
      lists.DensityConsistencies.push_back(std::move(item));
    }
    bool bottomMark = autoEdge;
    for (const TTempObservedData& article : record.Articles) {
      // An article without text stands for the ends typed on a line without article text.
      TRangeDepthTextObject note;
      note.UpperDepth = article.UpperDepth;
      note.Depth = article.Depth;
      note.Text = article.GetDocumentText();
      lists.ObservationNotes.push_back(std::move(note));
      if (!article.Text.isEmpty()) remembered.push_back(article);
      if (article.Depth.IsNoValue()) continue;
      if (article.Depth == record.Depth) {
        std::int32_t underline = article.Underline;
        if (underline == TTempObservedData::kUnderlineNone)
          underline = autoEdge ? TTempObservedData::kUnderlineOn : TTempObservedData::kUnderlineOff;
        bottomMark = false;
        if (underline == TTempObservedData::kUnderlineOn) addMark(article.Depth);
      } else if (article.Underline == TTempObservedData::kUnderlineOn) {
        addMark(article.Depth);
      }
    }
    if (bottomMark && !record.Depth.IsNoValue()) addMark(record.Depth);
  }
  if (!carriedEmpty.empty() && (densityShown || consistencyShown)) {
    // An empty record a line brought stands at the line's depth, unless a record stands there.
    std::vector<TDensityConsistency> empties;
    for (const TDepth& depth : carriedEmpty) {
      TDensityConsistency& item = empties.emplace_back();
      item.Depth = depth;
    }
    KeepEmptyDensityRecords(lists.DensityConsistencies, empties, {});
  }
  if (densityShown != consistencyShown) CarryHiddenDensityValues(lists.DensityConsistencies, oldDensities, densityShown);
  // A deleted loaded row's bottom where nothing remaining ends any more.
  std::vector<std::int32_t> goneEnds;
  if (!pairing->Gone.empty()) {
    std::vector<TDepth> ends;
    for (const TTempRockSoilEdit& record : records) {
      ends.push_back(record.Depth);
      for (const TTempRockSoilSub& sub : record.Subs) ends.push_back(sub.Depth);
    }
    const std::vector<std::int32_t> remaining = SortedDepths(ends);
    for (const std::int32_t depth : pairing->Gone)
      if (!std::binary_search(remaining.begin(), remaining.end(), depth)) goneEnds.push_back(depth);
  }
  const TBottomMoves moves = TypedBottomMoves(
      oldLayers, lists.RockSoils, HeldLayersOf(oldLayers, lists.RockSoils.size(), pairing->StartRows, pairing->HeldOfRow));
  if (densityShown || consistencyShown) {
    std::vector<TDepth> layerBottoms;
    for (const TTempRockSoilEdit& record : records) layerBottoms.push_back(record.Depth);
    EndDensityRecordsAboveDeletedBottoms(lists.DensityConsistencies, oldDensities, goneEnds, SortedDepths(layerBottoms),
                                         densityShown, consistencyShown, pairing->EndedDensities);
    KeepEmptyDensityRecords(lists.DensityConsistencies, EmptyDensityRecordsFollowingBottoms(oldDensities, moves), goneEnds);
  }
  // A piece ends at a layer bottom of the fill or of the grid as it stands: a typed layer depth
  // leaves the pieces at the bottom it moved from one item still.
  std::vector<TDepth> pieceEnds;
  for (const TTempRockSoilEdit& record : records) pieceEnds.push_back(record.Depth);
  for (const TRockSoil& layer : oldLayers) pieceEnds.push_back(layer.Depth);
  const std::vector<std::int32_t> bottoms = SortedDepths(pieceEnds);
  const auto texts = [&](std::vector<TDepthTextObject>& list, int kind) {
    if (!HasKind(kinds, kind)) return;
    // The collection fills it anew; the pieces held at moved bottoms are held at the new ones too.
    const std::vector<TDepthTextObject> held = WithFollowedBottoms(std::exchange(list, {}), moves);
    CollectTextItems(records, list, kind);
    SortByDepth(list);
    JoinFilledPieces(list, held, bottoms, [](const TDepthTextObject& a, const TDepthTextObject& b) { return a.Text == b.Text; });
  };
  const auto codes = [&](std::vector<TDepthIntObject>& list, int kind) {
    if (!HasKind(kinds, kind)) return;
    const std::vector<TDepthIntObject> held = WithFollowedBottoms(std::exchange(list, {}), moves);
    CollectCodeItems(records, list, kind);
    SortByDepth(list);
    JoinFilledPieces(list, held, bottoms, [](const TDepthIntObject& a, const TDepthIntObject& b) { return a.Value == b.Value; });
    KeepEmptyCodes(list, held);
  };
  texts(lists.GroundClassifications, 4);
  texts(lists.ColorTones, 5);
  codes(lists.WeatheringClasses, 6);
  codes(lists.AlterationClasses, 7);
  if (HasKind(kinds, 8)) {
    CollectRangeCodeItems(records, lists.CrushingDegrees, 8);
    KeepMeetingRanges(lists.CrushingDegrees, moves);
  }
  codes(lists.HardnessClasses, 9);
  codes(lists.CoreShapeClasses, 10);
  codes(lists.CrackClasses, 11);
  codes(lists.RockClasses, 14);
  std::vector<TBasicDepthDataObject>& marks = lists.ObservationLines;
  std::stable_sort(marks.begin(), marks.end(),
                   [](const TBasicDepthDataObject& a, const TBasicDepthDataObject& b) { return a.Depth < b.Depth; });
  marks.erase(std::unique(marks.begin(), marks.end(),
                          [](const TBasicDepthDataObject& a, const TBasicDepthDataObject& b) { return a.Depth == b.Depth; }),
              marks.end());
  form.AdjustArticleUnderlines(lists, remembered);
  if (underlinesShown && articlesShown)
    KeepUntouchedUnderlines(lists, oldLayers, oldNotes, oldMarks, shownNotes, moves, goneEnds);
}

}  // namespace

void TSoilEditForm::StoreRockSoilSheet() {
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (!objects) return;
  TRockSoilData& data = objects->RockSoilData;
  TAdvStringGrid* grid = RockSoilEditSheet;
  grid->viewport()->update();
  // A grid that a failed fill left empty does not stand for the working copy, and a grid
  // nobody edited holds nothing the working copy lacks. The report of lines left out for want
  // of a depth stands until a store reads the grid again, so that every save asks while they do.
  if (data.GridUnfilled) RockSoilRowsWithoutDepth = RockSoilLayersOutOfOrder = false;
  if (data.GridUnfilled || !data.GridChanged) {
    data.GridChanged = false;
    return;
  }
  RockSoilRowsWithoutDepth = RockSoilLayersOutOfOrder = false;
  // The cell is the unit: the lists are built from the grid as the fill left it and as it
  // stands now, and their items pair up (`KeepUntyped`); an item whose cells nobody changed
  // gives back the loaded one (codes the grid cannot show, "-", texts with their line breaks,
  // placeholders, text-less articles, marks), and only the typed cells and the store rules
  // change what the lists hold.
  TBoringLogDataLists asFilled = data.FilledLists;
  TRockSoilRowMemos filledMemos = data.FilledMemos;
  TLayerPairing filledPairing;
  RebuildRockSoilLists(*this, data.FilledCells, filledMemos, asFilled, false, {}, &filledPairing);
  const TRockSoilCells cells = TRockSoilCells::Of(grid);
  const TRockSoilCells& filledCells = data.FilledCells;
  // Each grid row pairs with the filled row it shows (rows added since show none).
  TRockSoilFilledRows rowMap = data.FilledRows;
  FitFilledRows(rowMap, cells.RowCount());
  const bool sameColumns = filledCells.ColCount == cells.ColCount;
  for (int& f : rowMap)
    if (!sameColumns || f < filledCells.FixedRows || f >= filledCells.RowCount()) f = -1;
  // The layers of the grid as filled by their first rows, and the loaded layer each shows.
  const std::vector<TRockSoil>& loadedLayers = data.FilledLists.RockSoils;
  const std::size_t filledLayers = filledPairing.StartRows.size();
  std::vector<int> filledLayerOfRow(static_cast<std::size_t>(filledCells.RowCount()), -1);
  for (std::size_t j = 0; j < filledLayers; ++j) {
    const int row = filledPairing.StartRows[j];
    if (row >= 0 && row < filledCells.RowCount()) filledLayerOfRow[static_cast<std::size_t>(row)] = static_cast<int>(j);
  }
  const std::vector<std::size_t> fillOrder = FillOrderOf(loadedLayers);
  const bool layerEach = loadedLayers.size() == filledLayers;
  TLayerPairing typedPairing;
  typedPairing.HeldOfRow.assign(rowMap.size(), -1);
  std::vector<bool> shown(static_cast<std::size_t>(filledCells.RowCount()), false);
  for (std::size_t r = 0; r < rowMap.size(); ++r) {
    const int f = rowMap[r];
    if (f < 0) continue;
    shown[static_cast<std::size_t>(f)] = true;
    const int j = filledLayerOfRow[static_cast<std::size_t>(f)];
    if (j >= 0 && layerEach) typedPairing.HeldOfRow[r] = static_cast<int>(fillOrder[static_cast<std::size_t>(j)]);
  }
  // A deleted loaded row: its bottom (the sub-line's own depth, else the layer's).
  const int depthCol = ColumnOfKind(RockSoilColumnKinds, 1);
  const int subDepthCol = ColumnOfKind(RockSoilColumnKinds, 3);
  const auto lineBottom = [depthCol, subDepthCol](const TRockSoilCells& grid, int row) {
    TDepth bottom = subDepthCol < 0 ? TDepth() : DepthOfText(grid.Cells(subDepthCol, row));
    if (bottom.IsNoValue() && depthCol >= 0) bottom = DepthOfText(grid.Cells(depthCol, row));
    return bottom;
  };
  // A deleted loaded line without article text: the 記事下端 it showed (where the cell is empty,
  // the article ends at the line's own bottom), where no such line of the grid ends one now.
  const int articleCol = ColumnOfKind(RockSoilColumnKinds, 15);
  const int articleEndCol = ColumnOfKind(RockSoilColumnKinds, 17);
  std::vector<std::int32_t> deletedArticleEnds;
  {
    std::vector<TDepth> gone;
    std::vector<TDepth> articleEnds;
    const auto textlessEnd = [articleCol, articleEndCol, &lineBottom](const TRockSoilCells& grid, int row) {
      if (articleCol < 0 || articleEndCol < 0 || !grid.Cells(articleCol, row).isEmpty()) return TDepth();
      const TDepth end = DepthOfText(grid.Cells(articleEndCol, row));
      return end.IsNoValue() ? lineBottom(grid, row) : end;
    };
    for (int f = filledCells.FixedRows; f < filledCells.RowCount(); ++f) {
      if (shown[static_cast<std::size_t>(f)] || !filledCells.RowHasText(f)) continue;
      if (const TDepth bottom = lineBottom(filledCells, f); !bottom.IsNoValue()) gone.push_back(bottom);
      if (const TDepth end = textlessEnd(filledCells, f); !end.IsNoValue()) articleEnds.push_back(end);
    }
    typedPairing.Gone = SortedDepths(gone);
    if (!articleEnds.empty() && sameColumns) {
      std::vector<TDepth> standing;
      for (int row = cells.FixedRows; row < cells.RowCount(); ++row)
        if (const TDepth end = textlessEnd(cells, row); !end.IsNoValue()) standing.push_back(end);
      const std::vector<std::int32_t> stillShown = SortedDepths(standing);
      for (const std::int32_t end : SortedDepths(articleEnds))
        if (!std::binary_search(stillShown.begin(), stillShown.end(), end)) deletedArticleEnds.push_back(end);
    }
  }
  // The grid as filled with the layer depths as typed: what the untouched cells give under
  // the typed bottoms.
  // (Made only where a layer depth was typed: the copies are as large as the grid.)
  const auto typedDepthAt = [&](int row) {
    const int f = rowMap[static_cast<std::size_t>(row)];
    if (f < 0) return false;
    const QStringList& texts = filledCells.Rows[static_cast<std::size_t>(f)];
    const QString typedDepth = cells.Cells(depthCol, row);
    return !(depthCol >= texts.size() || texts[depthCol].isEmpty() || typedDepth.isEmpty() ||
             texts[depthCol] == typedDepth);
  };
  bool depthTyped = false;
  if (depthCol >= 0 && sameColumns)
    for (int row = cells.FixedRows; row < cells.RowCount() && !depthTyped; ++row) depthTyped = typedDepthAt(row);
  std::vector<TRangeDepthTextObject> movedNotes;
  if (depthTyped) {
    TRockSoilCells moved = filledCells;
    for (int row = cells.FixedRows; row < cells.RowCount(); ++row)
      if (typedDepthAt(row))
        moved.Rows[static_cast<std::size_t>(rowMap[static_cast<std::size_t>(row)])][depthCol] = cells.Cells(depthCol, row);
    TBoringLogDataLists asMoved = data.FilledLists;
    TRockSoilRowMemos movedMemos = data.FilledMemos;
    RebuildRockSoilLists(*this, moved, movedMemos, asMoved, false);
    movedNotes = std::move(asMoved.ObservationNotes);
  }
  std::vector<TRangeDepthTextObject> shownNotes = asFilled.ObservationNotes;
  shownNotes.insert(shownNotes.end(), movedNotes.begin(), movedNotes.end());
  TBoringLogDataLists typed = data.FilledLists;
  RebuildRockSoilLists(*this, cells, objects->RowMemoList, typed, true, shownNotes, &typedPairing, &data.CarriedLines);
  // The typed layers against those of the grid as filled, by the rows they begin at.
  std::vector<int> filledOf(typedPairing.StartRows.size(), -1);
  for (std::size_t i = 0; i < filledOf.size(); ++i) {
    const int row = typedPairing.StartRows[i];
    if (row < 0 || row >= static_cast<int>(rowMap.size())) continue;
    const int f = rowMap[static_cast<std::size_t>(row)];
    if (f >= 0) filledOf[i] = filledLayerOfRow[static_cast<std::size_t>(f)];
  }
  data.DocumentLists = data.FilledLists;
  KeepUntypedItems(data.DocumentLists, asFilled, std::move(typed), movedNotes, filledOf, deletedArticleEnds);
  data.DensityEndsAboveDeleted = std::move(typedPairing.EndedDensities);
  data.GridChanged = false;
}

// --- the hooks toward the window ---

void TSoilEditForm::InitRockSoilSheet() {
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (!objects) return;
  TRockSoilData& data = objects->RockSoilData;
  const TSoilEditColumns& columns = FSetting.soil_edit_columns;
  RockSoilRowsWithoutDepth = RockSoilLayersOutOfOrder = false;
  ShowRockSoilCommandPanel(columns.show_command_panel);
  AutoLineEdgeCheck->setChecked(columns.auto_line_edge);
  data.ChangeListener = &FModifyMessenger;
  data.Clear();
  data.Modified = false;
  data.GridChanged = false;
  data.GridUnfilled = false;
  RockSoilEditSheet->Tag = TVarenAdvStringGridUndoSet::ToTag(&objects->RockSoilUndoSet);
  ResetRowCount(RockSoilEditSheet, 1);
  objects->RowMemoList.clear();
  const struct {
    std::int32_t Kind;
    std::vector<TBoringLogTable>* Table;
  } builtIn[] = {{1, &data.HardSedimentTable},
                 {2, &data.CoreShapeTable},
                 {3, &data.CrackStateTable},
                 {4, &data.WeatherTable},
                 {5, &data.AlterationTable}};
  for (const auto& table : builtIn) {
    TBoringLogTableList rows;
    QString title;
    BuildJudgementTable(FSetting.target_version, FSetting.target_agency, table.Kind, 1, rows, title, 1);
    table.Table->assign(rows.begin(), rows.end());
  }
  data.StoreWeatherTable = data.StoreAlterationTable = data.StoreHardSedimentTable = data.StoreCoreShapeTable =
      data.StoreCrackStateTable = false;
  SetRockSoilColumns(columns);
  SetRockSoilColumnTitles();
  objects->ReferSubSheet.FillColorDropDown(objects->ColorDropDownList.get());
  objects->ReferSubSheet.GetColorList(objects->ColorNameList.get());
  RefreshJudgementChoiceLists();
  SetDensityItems(objects->DensityNameList);
  SetConsistencyItems(FSetting.target_version, objects->ConsistencyNameList);
  LoadDensityTexts(objects->DensityNoteList);
  LoadConsistencyTexts(objects->ConsistencyNoteList);
  *objects->UnderlineChoiceList = QStringList{QString(), u"有り"_s, u"無し"_s};
  objects->ReferSubSheet.Setup(RockSoilEditSheet, SoilReferSheet);
  objects->ReferSubSheet.OnCellWritten = [this, objects](int col, int row) {
    // The pick is recorded where it was written, with its row memo, before Enter moves on.
    TAdvStringGrid* grid = RockSoilEditSheet;
    TRockSoilSheetUndoManager* recorder = objects->RockSoilUndoSet.RockSoilRecorder();
    if (recorder && recorder->RecordCellChange(grid, col, row, grid->Cells(col, row)))
      objects->RockSoilData.SetModified(true);
  };
}

bool TSoilEditForm::LoadRockSoilSheet(const TBoringLogDataLists& lists) {
  InitRockSoilSheet();
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (!objects) return true;
  TRockSoilData& data = objects->RockSoilData;
  TSoilEditColumns& c = FSetting.soil_edit_columns;
  if (c.force_show_inputed_column) {
    const auto on = [](bool& flag, bool hasData) { flag = flag || hasData; };
    on(c.eng_class, !lists.GroundClassifications.empty());
    on(c.color, !lists.ColorTones.empty());
    on(c.weather, !lists.WeatheringClasses.empty());
    on(c.altaration, !lists.AlterationClasses.empty());
    on(c.crush, !lists.CrushingDegrees.empty());
    on(c.hard_sediment, !lists.HardnessClasses.empty());
    on(c.core_shape, !lists.CoreShapeClasses.empty());
    on(c.crack_state, !lists.CrackClasses.empty());
    on(c.dencity, !lists.DensityConsistencies.empty());
    on(c.consistency, !lists.DensityConsistencies.empty());
    on(c.rock_class, !lists.RockClasses.empty());
    on(c.observed_line, !lists.ObservationLines.empty());
  }
  if (c.eng_class || c.color || c.weather || c.altaration || c.crush || c.hard_sediment || c.core_shape ||
      c.crack_state || c.dencity || c.consistency || c.rock_class)
    c.enh_depth = true;
  SetRockSoilColumns(c);
  const std::int32_t version = FSetting.target_version;
  TakeJudgementTable(version, 4, data.WeatherTable, lists.WeatheringTable, lists.WeatheringClasses, 1,
                     data.StoreWeatherTable);
  TakeJudgementTable(version, 5, data.AlterationTable, lists.AlterationTable, lists.AlterationClasses, 1,
                     data.StoreAlterationTable);
  TakeJudgementTable(version, 1, data.HardSedimentTable, lists.HardnessTable, lists.HardnessClasses, 1,
                     data.StoreHardSedimentTable);
  TakeJudgementTable(version, 2, data.CoreShapeTable, lists.CoreShapeTable, lists.CoreShapeClasses, 1,
                     data.StoreCoreShapeTable);
  TakeJudgementTable(version, 3, data.CrackStateTable, lists.CrackTable, lists.CrackClasses, 1,
                     data.StoreCrackStateTable);
  data.CrushTable = lists.CrushingDegreeTables;
  data.RockClassTable = lists.RockClassTables;
  RefreshJudgementChoiceLists();
  SetRockSoilColumnTitles();
  data.DocumentLists = lists;
  FillRockSoilSheet();
  return true;
}

bool TSoilEditForm::SaveRockSoilSheet(TBoringLogDataLists& lists, bool& changed) {
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (!objects) return true;
  StoreRockSoilSheet();
  const TRockSoilData& data = objects->RockSoilData;
  const struct {
    const std::vector<TBoringLogTable>* Table;
    bool Store;
    std::vector<TBoringLogTable>* Member;
  } tables[] = {{&data.WeatherTable, data.StoreWeatherTable, &lists.WeatheringTable},
                {&data.AlterationTable, data.StoreAlterationTable, &lists.AlterationTable},
                {&data.HardSedimentTable, data.StoreHardSedimentTable, &lists.HardnessTable},
                {&data.CoreShapeTable, data.StoreCoreShapeTable, &lists.CoreShapeTable},
                {&data.CrackStateTable, data.StoreCrackStateTable, &lists.CrackTable}};
  for (const auto& table : tables) {
    table.Member->clear();
    if (!table.Table->empty() && table.Store) *table.Member = *table.Table;
  }
  lists.CrushingDegreeTables = data.CrushTable;
  lists.RockClassTables = data.RockClassTable;
  const TBoringLogDataLists& from = data.DocumentLists;
  lists.RockSoils = from.RockSoils;
  lists.DensityConsistencies = from.DensityConsistencies;
  lists.ObservationNotes = from.ObservationNotes;
  lists.ObservationLines = from.ObservationLines;
  lists.GroundClassifications = from.GroundClassifications;
  lists.ColorTones = from.ColorTones;
  lists.WeatheringClasses = from.WeatheringClasses;
  lists.AlterationClasses = from.AlterationClasses;
  lists.CrushingDegrees = from.CrushingDegrees;
  lists.HardnessClasses = from.HardnessClasses;
  lists.CoreShapeClasses = from.CoreShapeClasses;
  lists.CrackClasses = from.CrackClasses;
  lists.RockClasses = from.RockClasses;
  if (data.Modified) changed = true;
  return true;
}

void TSoilEditForm::IsRockSoilModified(bool& flag) {
  if (TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current(); objects && objects->RockSoilData.Modified)
    flag = true;
}

void TSoilEditForm::ShowRockSoilDensitiesKeptByDeletion() {
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (!objects) return;
  TRockSoilData& data = objects->RockSoilData;
  const std::vector<int>& kinds = RockSoilColumnKinds;
  const int densityCol = ColumnOfKind(kinds, 12), consistencyCol = ColumnOfKind(kinds, 13);
  // Only a record the store held can end above a deleted bottom.
  if ((densityCol < 0 && consistencyCol < 0) || data.FilledLists.DensityConsistencies.empty()) return;
  // The lists the save writes now, as leaving the tab stores them.
  data.DensityEndsAboveDeleted.clear();
  StoreRockSoilSheet();
  if (data.DensityEndsAboveDeleted.empty()) return;
  TAdvStringGrid* grid = RockSoilEditSheet;
  const int depthCol = ColumnOfKind(kinds, 1), subDepthCol = ColumnOfKind(kinds, 3);
  const auto cell = [grid](int col, int row) { return col < 0 ? QString() : grid->Cells(col, row); };
  std::vector<QPoint> shown;
  for (const std::int32_t depth : data.DensityEndsAboveDeleted) {
    const std::vector<TDensityConsistency>& records = data.DocumentLists.DensityConsistencies;
    const auto record = std::find_if(records.begin(), records.end(),
                                     [depth](const TDensityConsistency& r) { return r.Depth.GetValue() == depth; });
    if (record == records.end()) continue;
    // The line the fill shows a record of that depth on: its sub-line ends there.
    for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
      TDepth bottom = DepthOfText(cell(subDepthCol, row));
      if (bottom.IsNoValue()) bottom = DepthOfText(cell(depthCol, row));
      if (bottom.IsNoValue() || bottom.GetValue() != depth) continue;
      if (!cell(densityCol, row).isEmpty() || !cell(consistencyCol, row).isEmpty()) break;
      const struct {
        int Col;
        QString Text;
      } texts[] = {{densityCol, DensityCodeToText(record->DensityCode.GetValue(), record->DensityState)},
                   {consistencyCol, ConsistencyCodeToText(record->ConsistencyCode.GetValue(), record->ConsistencyState)}};
      for (const auto& text : texts) {
        if (text.Col < 0 || text.Text.isEmpty()) continue;
        grid->SetCells(text.Col, row, text.Text);
        shown.emplace_back(text.Col, row);
      }
      break;
    }
  }
  if (shown.empty()) return;
  if (TRockSoilSheetUndoManager* recorder = objects->RockSoilUndoSet.RockSoilRecorder())
    recorder->KeepCellsInLatestState(grid, shown);
  SetRockSoilModified(true);
}

void TSoilEditForm::SetRockSoilModified(bool value) {
  if (TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current()) objects->RockSoilData.SetModified(value);
}

void TSoilEditForm::RecordRockSoilUndo() {
  if (TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current())
    objects->RockSoilUndoSet.RecordSheet(RockSoilEditSheet, &objects->RowMemoList, FSetting.target_version,
                                         FSetting.log_type, &objects->RockSoilData.FilledRows,
                                         &objects->RockSoilData.CarriedLines);
}

bool TSoilEditForm::RockSoilRowsLeftOut() const { return RockSoilRowsWithoutDepth; }

bool TSoilEditForm::RockSoilLayersUnsorted() const { return RockSoilLayersOutOfOrder; }

void TSoilEditForm::SetupRockSoilColumnButtonClick() {
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (!objects) return;
  StoreRockSoilSheet();
  TSoilEditColumns columns = FSetting.soil_edit_columns;
  if (!EditRockSoilSheetColumns(columns, FSetting.log_type, FSetting)) return;
  FSetting.soil_edit_columns = columns;
  if (columns.auto_line_edge != AutoLineEdgeCheck->isChecked() &&
      ShowPlatformMessage(u"層境界の下線付与の設定が現在のシート設定と異なります。変更しますか?"_s, QString(),
                          TZrMsgButtons::YesNo, TZrMsgIcon::Question) == ZrMsgYes)
    AutoLineEdgeCheck->setChecked(columns.auto_line_edge);
  SetRockSoilColumns(columns);
  ShowRockSoilCommandPanel(columns.show_command_panel);
  objects->RowMemoList.clear();
  FillRockSoilSheet();
  // The recorded states hold the cells of the old columns; they must not come back under the
  // new ones.
  RecordRockSoilUndo();
}

// --- the layer grid's editing ---

namespace {

constexpr QChar kLf = u'\n';

struct TRockSoilKindLook {
  TEditorType Editor;
  bool Float;
  const TRockSoilListPtr TRockSoilSheetObjects::*Items;
  const char16_t* Hint;
};

using O = TRockSoilSheetObjects;
// Kinds 1 to 18.
const TRockSoilKindLook kKindLooks[] = {
    {edFloat, true, nullptr, u"下端深度(GL-m)を入力してください。"},
    {edNormal, false, nullptr, u"現場土質名を入力してください。\n下の選択ボックスからも選択できます。"},
    {edFloat, true, nullptr, u"下端深度(GL-m)を入力してください。\n深度はこれより右側の項目に有効です。"},
    {edNormal, false, nullptr,
     u"地盤材料の工学的分類を入力してください。\n深度範囲で分類をしない場合は-を入力してください。"},
    {edComboEdit, false, &O::ColorDropDownList, u"色調を入力してください。"},
    {edComboEdit, false, &O::WeatherSymbolList, u"風化の程度を選択して下さい。"},
    {edComboEdit, false, &O::AlterationSymbolList, u"変質の程度を選択してください。"},
    {edComboEdit, false, &O::CrushSymbolList, u"破砕度を選択してください。"},
    {edComboEdit, false, &O::HardSedimentSymbolList, u"硬軟区分を選択してください。"},
    {edComboEdit, false, &O::CoreShapeSymbolList, u"コア形状を選択してください。"},
    {edComboEdit, false, &O::CrackStateSymbolList, u"割れ目の状態を選択してください。"},
    {edComboEdit, false, &O::DensityNameList, u"相対密度(砂質土)を選択してください。\nその他の場合は直接入力してください。"},
    {edComboEdit, false, &O::ConsistencyNameList,
     u"相対稠度(粘性土)を選択してください。\nその他の場合は直接入力してください。"},
    {edComboEdit, false, &O::RockClassSymbolList, u"岩級区分を選択してください。"},
    {edNormal, false, nullptr, u"記事を入力してください。\nCtrl+Enterで改行できます。"},
    {edFloat, true, nullptr, u"必要であれば記事の上端深度(GL-m)を入力してください。"},
    {edFloat, true, nullptr, u"必要であれば記事の下端深度(GL-m)を入力してください。"},
    {edComboList, false, &O::UnderlineChoiceList, u"枠線が必要であればチェックしてください。"},
};

const TRockSoilKindLook* LookOfKind(int kind) {
  return kind >= 1 && kind <= 18 ? &kKindLooks[kind - 1] : nullptr;
}

// Banding colours (#RRGGBB) of a kind: palette A even/odd, palette B even/odd.
struct TRockSoilBand {
  std::uint32_t AEven, AOdd, BEven, BOdd;
};

TRockSoilBand BandOfKind(int kind) {
  switch (kind) {
    case 1: return {0xF0E8D0, 0xF0E8D0, 0xF0D8C0, 0xF0D8C0};
    case 2: return {0xF8F8E8, 0xF8F8E8, 0xF8F8D0, 0xF8F8D0};
    case 3: return {0xF0E8D0, 0xFFFEF8, 0xF0D8C0, 0xFFEEE8};
    case 4: return {0xF8F8F8, 0xFEFEFE, 0xD8D8D8, 0xEEEEEE};
    case 5: return {0xB0F0F0, 0xE0F9F9, 0xA0E0F0, 0xD0E9F9};
    case 15: case 16: case 17: case 18: return {0xF8F8F8, 0xFEFEFE, 0xD8D8D8, 0xEEEEEE};
    default: return {0xF8F8E8, 0xFFFFF8, 0xF8F8D0, 0xFFFFE0};
  }
}

// #RRGGBB as the grid's 0x00BBGGRR.
std::uint32_t RgbToGridColor(std::uint32_t rgb) {
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

// The table names of the kinds whose symbol lists come from judgement tables.
const char16_t* TableNameOfKind(int kind) {
  switch (kind) {
    case 6: return u"風化";
    case 7: return u"変質";
    case 8: return u"破砕度";
    case 9: return u"硬軟";
    case 10: return u"コア形状";
    case 11: return u"割れ目の状態";
    case 14: return u"岩級区分";
    default: return nullptr;
  }
}

// Blanks and control characters off both ends.
QString TrimBlanksAndControls(const QString& text) {
  qsizetype from = 0;
  qsizetype to = text.size();
  const auto blank = [](QChar c) { return c.isSpace() || c.unicode() < 0x20 || c.unicode() == 0x7F; };
  while (from < to && blank(text[from])) ++from;
  while (to > from && blank(text[to - 1])) --to;
  return text.mid(from, to - from);
}

// A depth cell as a number; false for an empty text or one that is no number.
bool CellNumber(const QString& text, double& value) {
  if (text.trimmed().isEmpty()) return false;
  try {
    constexpr double kNone = -1.0e300;
    const double v = TextToDoubleDef(text.trimmed(), kNone);
    if (v == kNone) return false;
    value = v;
    return true;
  } catch (const EZrConvertError&) {
    return false;
  }
}

QString FormatDepth2(double value) { return FormatFloatPattern(u"0.00"_s, value); }

}  // namespace

QString NormalizeLineBreaks(const QString& text) {
  QString result = text;
  result.remove(u'\r');
  result.replace(kLf, u"\r\n"_s);
  return result;
}

bool CheckUnderline(TSoilEditForm* form, int row) {
  TAdvStringGrid* grid = form->RockSoilEditSheet;
  double depth = 0;
  bool hasDepth = false;
  int topCol = -1;
  int bottomCol = -1;
  for (int col = grid->FixedCols(); col < grid->ColCount(); ++col) {
    const int kind = form->RockSoilKindOf(col);
    if (kind == 1 || kind == 3 || kind == 17) {
      double v = 0;
      if (CellNumber(grid->Cells(col, row), v)) {
        depth = v;
        hasDepth = true;
      }
    }
    if (kind == 16) topCol = col;
    if (kind == 17) bottomCol = col;
  }
  if (!hasDepth || topCol < 0 || bottomCol < 0) return true;
  for (int s = grid->FixedRows(); s < grid->RowCount(); ++s) {
    if (s == row) continue;
    double top = 0;
    double bottom = 0;
    if (!CellNumber(grid->Cells(topCol, s), top) || !CellNumber(grid->Cells(bottomCol, s), bottom)) continue;
    if (top < depth && depth < bottom) {
      ShowPlatformMessage(u"深度範囲が"_s + FormatDepth2(top) + u"～"_s + FormatDepth2(bottom) +
                          u"mの観察記事があるため"_s + FormatDepth2(depth) + u"mの位置に下線を設定できません"_s);
      return false;
    }
  }
  return true;
}

int TSoilEditForm::RockSoilKindOf(int col) const {
  if (col < 0 || col >= static_cast<int>(RockSoilColumnKinds.size())) return -1;
  return RockSoilColumnKinds[static_cast<std::size_t>(col)];
}

QString TSoilEditForm::GetArticleDefaultBottom(int row) {
  // The end the store gives an article without its own: where the next article of its layer
  // starts, else the layer's lower depth.
  const TAdvStringGrid* grid = RockSoilEditSheet;
  const auto cell = [grid](int col, int r) { return col == kNoValueInt ? QString() : grid->Cells(col, r); };
  const int c1 = RockSoilDepthColumn;
  const int c2 = ColumnOfKind(RockSoilColumnKinds, 2);
  const int c3 = RockSoilSubDepthColumn;
  const int c15 = RockSoilArticleColumn;
  const int c16 = RockSoilArticleTopColumn;
  const int c17 = RockSoilArticleBottomColumn;
  if (const QString own = cell(c17, row); !own.isEmpty()) return own;
  const auto depthOf = [&](int r) {
    const QString sub = cell(c3, r);
    return sub.isEmpty() ? cell(c1, r) : sub;
  };
  const auto beginsLayer = [&](int r) {
    return (c2 >= 0 && !DeleteLineBreaks(cell(c2, r)).isEmpty()) || (c3 != kNoValueInt && !cell(c1, r).trimmed().isEmpty());
  };
  // The first line of the layer, above or at the row.
  int first = row;
  while (first > grid->FixedRows() && !beginsLayer(first)) --first;
  QString layerTop;
  for (int r = first - 1; r >= grid->FixedRows() && layerTop.isEmpty(); --r)
    if (beginsLayer(r)) layerTop = cell(c1, r);
  if (layerTop.isEmpty()) layerTop = u"0.00"_s;
  // The lines below: a start typed, or a line with a depth that begins an article, closes this
  // one where the cursor stands (the end typed on the line above it, else that line's depth,
  // else the top of the layer); an end typed on a line closes it there.
  QString cursor = depthOf(row).isEmpty() ? layerTop : depthOf(row);
  for (int r = row + 1; r < grid->RowCount(); ++r) {
    if (beginsLayer(r)) break;
    if (!cell(c15, r).isEmpty()) {
      if (const QString top = cell(c16, r); !top.isEmpty()) return top;
      if (!depthOf(r).isEmpty()) return cursor;
    } else if (const QString top = cell(c16, r); !top.isEmpty()) {
      return top;
    }
    if (const QString end = cell(c17, r); !end.isEmpty()) return end;
    cursor = depthOf(r).isEmpty() ? layerTop : depthOf(r);
  }
  return cell(c1, first);
}

void TSoilEditForm::RockSoilEditSheetDrawCell(QObject* sender, int col, int row, const QRect& rect, bool selected,
                                              bool focused, bool fixed, QPainter& painter) {
  Q_UNUSED(sender);
  if (selected || focused || fixed) return;
  const TAdvStringGrid* grid = RockSoilEditSheet;
  if (!grid->Cells(col, row).isEmpty()) return;
  const auto cell = [grid](int c, int r) { return c == kNoValueInt ? QString() : grid->Cells(c, r); };
  const int kind = RockSoilKindOf(col);
  QString text;
  if (kind == 3) {
    text = cell(RockSoilDepthColumn, row);
  } else if (kind == 16 && !cell(RockSoilArticleColumn, row).isEmpty()) {
    text = GetArticleDefaultTop(row);
  } else if (kind == 17 && !cell(RockSoilArticleColumn, row).isEmpty()) {
    text = GetArticleDefaultBottom(row);
  }
  if (text.isEmpty()) return;
  painter.setFont(grid->font());
  painter.setPen(QColor(0x80, 0x80, 0x80));
  const int width = painter.fontMetrics().horizontalAdvance(text);
  const int x = rect.left() + (rect.right() - rect.left() - width) / 2;
  const int y = rect.top() + 3;
  painter.drawText(QRect(x, y, width + 1, rect.bottom() - y + 1), Qt::AlignLeft | Qt::AlignTop, text);
}

void TSoilEditForm::RockSoilEditSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush,
                                                  TGridCellFont& font) {
  Q_UNUSED(font);
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  const int kind = RockSoilKindOf(col);
  if (!objects || kind <= 0 || row < RockSoilEditSheet->FixedRows()) return;
  int count = 0;
  for (const TRockSoilRowMemo& memo : objects->RowMemoList) {
    if (memo.Row > row) break;
    ++count;
  }
  const TRockSoilBand band = BandOfKind(kind);
  const bool paletteA = count % 2 == 1;
  SetStripeBrushColor(sender, row, brush, RgbToGridColor(paletteA ? band.AEven : band.BEven),
                      RgbToGridColor(paletteA ? band.AOdd : band.BOdd));
}

void TSoilEditForm::RockSoilEditSheetGetAlignment(QObject* sender, int row, int col, TAlignment& hAlign,
                                                  TVAlignment& vAlign) {
  Q_UNUSED(sender);
  const int kind = RockSoilKindOf(col);
  if (row < RockSoilEditSheet->FixedRows() || kind <= 0) return;
  if (kind == 15) {
    hAlign = taLeftJustify;
    vAlign = vtaTop;
  } else {
    hAlign = taCenter;
    vAlign = vtaCenter;
  }
}

void TSoilEditForm::RockSoilEditSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor) {
  Q_UNUSED(sender);
  Q_UNUSED(row);
  const int kind = RockSoilKindOf(col);
  if (kind == 0) return;
  const TRockSoilKindLook* look = LookOfKind(kind);
  editor = look ? look->Editor : edPositiveNumeric;
}

void TSoilEditForm::RockSoilEditSheetGetFloatFormat(QObject* sender, int col, int row, bool& isFloat,
                                                    QString& floatFormat) {
  Q_UNUSED(sender);
  Q_UNUSED(row);
  const int kind = RockSoilKindOf(col);
  if (kind == 0) return;
  const TRockSoilKindLook* look = LookOfKind(kind);
  isFloat = look && look->Float;
  if (isFloat) floatFormat = u"0.00"_s;
}

void TSoilEditForm::RockSoilEditSheetGetEditorProp(QObject* sender, int col, int row) {
  Q_UNUSED(sender);
  Q_UNUSED(row);
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  const TRockSoilKindLook* look = LookOfKind(RockSoilKindOf(col));
  if (!objects || !look || !look->Items) return;
  if (look->Items == &O::ColorDropDownList && objects->ColorDropDownList->isEmpty())
    objects->ReferSubSheet.FillColorDropDown(objects->ColorDropDownList.get());
  SetGridComboItems(RockSoilEditSheet, *(objects->*look->Items));
}

void TSoilEditForm::RockSoilEditSheetGridHint(QObject* sender, int col, int row, QString& hintText) {
  Q_UNUSED(sender);
  Q_UNUSED(row);
  const TRockSoilKindLook* look = LookOfKind(RockSoilKindOf(col));
  hintText = look ? QString::fromUtf16(look->Hint) : QString();
}

void TSoilEditForm::RockSoilEditSheetSelectCell(QObject* sender, int col, int row, bool& canSelect) {
  canSelect = true;
  TAdvStringGrid* grid = RockSoilEditSheet;
  if (FGridCommon.CurCol == 2) {
    grid->viewport()->update();
    repaint();
  }
  if (!FGridCommon.SelectCell(sender, col, row)) return;
  QString hint;
  RockSoilEditSheetGridHint(sender, col, row, hint);
  SetStatusText(hint);
  const int kind = RockSoilKindOf(col);
  if (kind < 0) {
    SoilReferSheet->setEnabled(false);
    SetFocusImeMode(1);
    return;
  }
  SoilReferSheet->setEnabled(true);
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (const char16_t* table = TableNameOfKind(kind); table && objects) {
    const TRockSoilKindLook* look = LookOfKind(kind);
    if ((objects->*look->Items)->isEmpty())
      ShowPlatformMessage(QString::fromUtf16(table) +
                          u"の判定表が設定されていません。メニューの「設定」→「判定表」で判定表を設定してください"_s);
  }
  const bool imeOpen = kind == 2 || kind == 5 || kind == 12 || kind == 13 || kind == 15;
  SetFocusImeMode(imeOpen ? 2 : 1);
  if ((kind >= 6 && kind <= 14) || kind == 18) grid->Navigation.AutoComboSelect = true;
  if (kind == 5) grid->Navigation.AutoComboSelect = false;
  ShowReferList(kind);
  grid->Navigation.AllowCtrlEnter = kind == 15;
}

void TSoilEditForm::RockSoilEditSheetKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift) {
  FGridCommon.KeyDownEx(sender, key, shift, true);
}

void TSoilEditForm::RockSoilEditSheetKeyPress(QObject* sender, QChar& key) { FGridCommon.KeyPress(sender, key); }

bool TSoilEditForm::NormalizeRockSoilName(QString& name, const QString& previous) {
  if (name.isEmpty()) return true;
  ::NormalizeRockSoilName(name);
  const QString normalized = name;
  QString rest = name;
  QString interbedded;
  QString mixed;
  if (rest.size() >= 3 && rest.endsWith(u"互層"_s)) {
    interbedded = u"互層"_s;
    rest.chop(2);
  }
  if (rest.size() >= 4 && (rest.endsWith(u"混在岩"_s) || rest.endsWith(u"混在層"_s))) {
    mixed = rest.right(3);
    rest.chop(3);
  }
  const QString suffixes = mixed + interbedded;
  if (suffixes.isEmpty()) {
    bool letter = false;
    bool codeLike = true;
    for (const QChar c : rest) {
      const char16_t u = c.unicode();
      const bool isLetter = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
      letter = letter || isLetter;
      if (!(isLetter || (u >= u'0' && u <= u'9') || u == u' ' || u == u',' || u == u'-' || u == u'・')) {
        codeLike = false;
        break;
      }
    }
    if (codeLike && letter) return true;
  }
  static const QString kSeparators = u"・･-,，、．."_s;
  QStringList parts;
  QString part;
  for (const QChar c : rest) {
    if (kSeparators.contains(c)) {
      parts.append(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.append(part);
  if (parts.size() > 2) {
    name = normalized;
    return true;
  }
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  const auto resolve = [objects](const QString& code) {
    if (!objects) return code;
    bool fill = false;
    return objects->ReferSubSheet.CodeToSoilName(code, fill);
  };
  const QString first = resolve(parts[0]);
  if (first.isEmpty()) {
    name = previous;
    return false;
  }
  if (parts.size() == 2) {
    const QString second = resolve(parts[1]);
    name = second.isEmpty() ? normalized : first + u"・"_s + second + suffixes;
    return true;
  }
  name = first + suffixes;
  return true;
}

namespace {

// An article start the fill wrote as a text equal to its layer's bottom above (the article
// begins in a layer higher up) stands for that bottom: when the bottom is typed anew, the
// starts below it that still show the bottom's old depth, where the fill wrote them equal to
// that layer's filled bottom, take the typed depth, so that the grid shows the start the store
// reads and a later edit of the article keeps it. The grid's rows pair with the filled ones
// through the sheet's row map (a row added since the fill shows none). The cells rewritten.
std::vector<QPoint> FollowFilledArticleStarts(TAdvStringGrid* grid, const TRockSoilCells& filled,
                                              const TRockSoilFilledRows& filledRows, const std::vector<int>& kinds,
                                              int row, const QString& from, const QString& to) {
  std::vector<QPoint> moved;
  const int startCol = ColumnOfKind(kinds, 16);
  if (startCol < 0 || from.isEmpty() || to.isEmpty() || from == to) return moved;
  if (filled.ColCount != grid->ColCount()) return moved;
  const auto filledRowOf = [&](int r) {
    const int f = r >= 0 && r < static_cast<int>(filledRows.size()) ? filledRows[static_cast<std::size_t>(r)] : -1;
    return f >= filled.FixedRows && f < filled.RowCount() ? f : -1;
  };
  const int filledRow = filledRowOf(row);
  if (filledRow < 0) return moved;
  const QString filledBottom = filled.Cells(ColumnOfKind(kinds, 1), filledRow);
  if (filledBottom.isEmpty()) return moved;
  for (int r = row + 1; r < grid->RowCount(); ++r) {
    const int f = filledRowOf(r);
    if (f < 0 || grid->Cells(startCol, r) != from || filled.Cells(startCol, f) != filledBottom) continue;
    grid->SetCells(startCol, r, to);
    moved.emplace_back(startCol, r);
  }
  return moved;
}

// A sub-line at its layer's bottom is that bottom: when a layer's 下端深度 changes from one depth
// to another, every 下端深度2 on the layer's lines (the lines the store reads as the layer's: its
// first line down to the next line that begins a layer) that shows the old depth takes the new
// one. A 下端深度2 at another depth is a boundary of its own and stays; so do the cells of
// `kept` (a pasted block: what the paste wrote stands). The cells rewritten.
std::vector<QPoint> FollowBottomSubLines(TAdvStringGrid* grid, const std::vector<int>& kinds, int row,
                                         const QString& from, const QString& to, const TGridRect* kept = nullptr) {
  std::vector<QPoint> moved;
  const int subDepthCol = ColumnOfKind(kinds, 3);
  if (subDepthCol < 0 || from.isEmpty() || to.isEmpty() || from == to) return moved;
  const TRockSoilCells cells = TRockSoilCells::Of(grid);
  const int colCount = std::min<int>(cells.ColCount, static_cast<int>(kinds.size()));
  const int depthCol = ColumnOfKind(kinds, 1), nameCol = ColumnOfKind(kinds, 2);
  const auto inKept = [kept, subDepthCol](int r) {
    return kept && subDepthCol >= kept->Left && subDepthCol <= kept->Right && r >= kept->Top && r <= kept->Bottom;
  };
  for (int r = row; r < cells.RowCount(); ++r) {
    if (r > row && LayerLineOf(cells, kinds, colCount, depthCol, nameCol, subDepthCol, r) == TLayerLine::Begins) break;
    if (inKept(r) || cells.Cells(subDepthCol, r) != from) continue;
    grid->SetCells(subDepthCol, r, to);
    moved.emplace_back(subDepthCol, r);
  }
  return moved;
}

}  // namespace

void TSoilEditForm::RockSoilEditSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid) {
  Q_UNUSED(sender);
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  const int kind = RockSoilKindOf(col);
  if (kind < 0 || !objects) return;
  const QString previous = FGridCommon.CellText;
  value = TrimBlanksAndControls(value);
  if (kind != 15) value = DeleteLineBreaks(value);
  if (IsRockSoilDepthKind(kind)) {
    valid = ValidateDepthText(value, previous, false);
  } else {
    switch (kind) {
      case 2: valid = NormalizeRockSoilName(value, previous); break;
      case 5: valid = ValidateColorText(value, previous, *objects->ColorNameList); break;
      case 6: case 7: case 8: case 9: case 10: case 11: case 14:
        valid = ValidateChoiceNumber(value, previous, *(objects->*LookOfKind(kind)->Items), false);
        break;
      case 12: case 13: valid = ValidateChoiceNumber(value, previous, *(objects->*LookOfKind(kind)->Items), true); break;
      case 15: value = NormalizeLineBreaks(value); break;
      case 18:
        valid = CompleteFromList(value, previous, *objects->UnderlineChoiceList);
        if (valid && value == u"有り"_s) valid = CheckUnderline(this, row);
        break;
      default: valid = true; break;
    }
  }
  if (!valid) return;
  // A layer bottom typed anew takes along the article starts the fill wrote at it, in the same
  // undo step (the cell still shows the bottom the commit replaces).
  std::vector<QPoint> filled =
      kind == 1 ? FollowFilledArticleStarts(RockSoilEditSheet, objects->RockSoilData.FilledCells,
                                            objects->RockSoilData.FilledRows, RockSoilColumnKinds, row,
                                            RockSoilEditSheet->Cells(col, row), value)
                : std::vector<QPoint>();
  // And the sub-lines of its lines at that bottom.
  if (kind == 1)
    for (const QPoint& cell :
         FollowBottomSubLines(RockSoilEditSheet, RockSoilColumnKinds, row, RockSoilEditSheet->Cells(col, row), value))
      filled.push_back(cell);
  TRockSoilSheetUndoManager* recorder = objects->RockSoilUndoSet.RockSoilRecorder();
  if (recorder && recorder->RecordFilledCellChange(RockSoilEditSheet, col, row, value, filled)) {
    FGridCommon.TabRestoreText = value;
    objects->RockSoilData.SetModified(true);
  }
}

void TSoilEditForm::RockSoilEditSheetClipboardPasteDone(QObject* sender, const TGridRect& pasted) {
  FGridCommon.ClipboardPasteDone(sender, pasted);
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  // Rows inserted for the paste had no bottoms and no memos: the insert's step gives them theirs.
  if (!objects || FPastingIntoInsertedRows) return;
  // Where the paste was repeated down the selection, those rows are pasted rows too: their
  // layers need their memos as much as the first block's.
  TGridRect filled = pasted;
  const TGridRect selection = RockSoilEditSheet->Selection();
  const int height = pasted.Bottom - pasted.Top + 1;
  const int selected = selection.Bottom - selection.Top + 1;
  if (height > 0 && selected % height == 0 && selected / height >= 2)
    filled.Bottom = std::min(pasted.Top + selected - 1, RockSoilEditSheet->RowCount() - 1);
  TRockSoilSheetUndoManager* recorder = objects->RockSoilUndoSet.RockSoilRecorder();
  // A pasted layer bottom takes along the article starts the fill wrote at it, as a typed one
  // does: the old bottoms are those of the state at the cursor, and the starts are rewritten
  // before the paste records its step, so that both come back together.
  const int depthCol = ColumnOfKind(RockSoilColumnKinds, 1);
  const auto* before = recorder ? dynamic_cast<const TRockSoilSheetUndoObject*>(recorder->GetCurrent()) : nullptr;
  if (before && depthCol >= 0 && depthCol < before->ColCount() && depthCol >= filled.Left && depthCol <= filled.Right) {
    TRockSoilData& data = objects->RockSoilData;
    FitFilledRows(data.FilledRows, RockSoilEditSheet->RowCount());
    for (int row = std::max(filled.Top, RockSoilEditSheet->FixedRows());
         row <= filled.Bottom && row < RockSoilEditSheet->RowCount() && row < before->RowCount(); ++row) {
      const QString from = before->Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(depthCol)].Text;
      FollowFilledArticleStarts(RockSoilEditSheet, data.FilledCells, data.FilledRows, RockSoilColumnKinds, row, from,
                                RockSoilEditSheet->Cells(depthCol, row));
      FollowBottomSubLines(RockSoilEditSheet, RockSoilColumnKinds, row, from, RockSoilEditSheet->Cells(depthCol, row),
                           &filled);
    }
  }
  if (recorder) recorder->UpdateRowsAfterPaste(RockSoilEditSheet, filled);
}

// --- the side list and the fold button ---

void TSoilEditForm::SoilReferSheetMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                          int y) {
  Q_UNUSED(sender);
  Q_UNUSED(button);
  Q_UNUSED(shift);
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (!objects) return;
  TAdvStringGrid* refer = SoilReferSheet;
  int col = -1;
  int row = -1;
  refer->MouseToCell(x, y, col, row);
  if (col < refer->FixedCols() || col >= refer->ColCount() || row < refer->FixedRows() || row >= refer->RowCount())
    return;
  TAdvStringGrid* grid = RockSoilEditSheet;
  const int kind = RockSoilKindOf(grid->Col());
  // The selector's write hook records the pick (see InitRockSoilSheet).
  TVarenSelectSubSheet& selector = objects->ReferSubSheet;
  bool picked = false;
  if (kind == 2) {
    picked = selector.SoilNameCellClicked(col, row);
  } else if (kind == 5) {
    picked = selector.ColorCellClicked(col, row);
  } else if (kind >= 6 && kind <= 14) {
    picked = selector.CodeRowClicked(row, *(objects->*LookOfKind(kind)->Items));
  }
  if (!picked) return;
  if (RockSoilKindOf(grid->Col()) == 2) {
    grid->viewport()->update();
    repaint();
  }
}

void TSoilEditForm::SoilReferSheetClickCell(QObject* sender, int row, int col) {
  Q_UNUSED(sender);
  Q_UNUSED(row);
  Q_UNUSED(col);
}

void TSoilEditForm::SoilReferSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont& font) {
  Q_UNUSED(sender);
  Q_UNUSED(font);
  if (TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current())
    objects->ReferSubSheet.GetTableCellColor(col, row, brush);
}

void TSoilEditForm::SoilReferSheetGetAlignment(QObject* sender, int row, int col, TAlignment& hAlign,
                                               TVAlignment& vAlign) {
  Q_UNUSED(sender);
  Q_UNUSED(row);
  Q_UNUSED(vAlign);
  const int kind = RockSoilKindOf(RockSoilEditSheet->Col());
  if (col >= 2 && kind >= 6 && kind <= 14) hAlign = taLeftJustify;
}

void TSoilEditForm::OpenCloseButtonClick() {
  if (SoilReferSheet->isVisible() || !SoilReferSheet->isHidden()) {
    OpenCloseButton->setText(u"+"_s);
    SoilReferSheet->setVisible(false);
    ZrSetControlTag(RockSoilCommandPanel, RockSoilCommandPanel->height());
    const int height = OpenCloseButton->height();
    RockSoilSplitter->setSizes({RockSoilSplitter->height() - height, height});
    RockSoilCommandPanel->setMaximumHeight(height);
  } else {
    OpenCloseButton->setText(u"-"_s);
    SoilReferSheet->setVisible(true);
    RockSoilCommandPanel->setMaximumHeight(QWIDGETSIZE_MAX);
    const int height = static_cast<int>(ZrControlTag(RockSoilCommandPanel));
    RockSoilSplitter->setSizes({RockSoilSplitter->height() - height, height});
  }
}

// --- the rock forms of the layers ---

void TSoilEditForm::SelectRockFormButtonClick() {
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (!objects) return;
  StoreRockSoilSheet();
  std::vector<TRockSoil> layers;
  std::vector<std::size_t> offered;
  for (std::size_t i = 0; i < objects->RowMemoList.size(); ++i) {
    TRockSoilRowMemo& memo = objects->RowMemoList[i];
    if (memo.RockSoil.GetRockClassListCount() < 1) continue;
    TDepth depth;
    try {
      depth = TDepth(memo.DepthText);
    } catch (const EZrConvertError&) {
      depth = TDepth();
    }
    memo.RockSoil.Depth = depth;
    layers.push_back(memo.RockSoil);
    offered.push_back(i);
  }
  TRockFormEditSettings settings;
  settings.AutoIme = FSetting.tabs.auto_ime;
  settings.EnterMode = FSetting.tabs.enter_mode;
  if (!EditRockFormCodes(FSetting.target_version, QString::number(FSetting.target_agency), layers, settings, this)) return;
  for (std::size_t k = 0; k < offered.size() && k < layers.size(); ++k)
    objects->RowMemoList[offered[k]].RockSoil = layers[k];
  if (TRockSoilSheetUndoManager* recorder = objects->RockSoilUndoSet.RockSoilRecorder())
    recorder->RecordRowMemoChange(RockSoilEditSheet);
  objects->RockSoilData.SetModified(true);
}

// --- the table and choice-list menus ---

void TSoilEditForm::EditBasicJudgementTable(int number) {
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (!objects) return;
  TRockSoilData& data = objects->RockSoilData;
  const auto toList = [](const std::vector<TBoringLogTable>& table) {
    return TBoringLogTableList(table.begin(), table.end());
  };
  TBoringLogTableSet set;
  set.WeatheringTable = toList(data.WeatherTable);
  set.AlterationTable = toList(data.AlterationTable);
  set.HardnessTable = toList(data.HardSedimentTable);
  set.CoreShapeTable = toList(data.CoreShapeTable);
  set.CrackTable = toList(data.CrackStateTable);
  set.GridSetting.auto_ime = FSetting.tabs.auto_ime;
  set.GridSetting.enter_mode = FSetting.tabs.enter_mode;
  set.WeatheringUser = data.StoreWeatherTable;
  set.AlterationUser = data.StoreAlterationTable;
  set.HardnessUser = data.StoreHardSedimentTable;
  set.CoreShapeUser = data.StoreCoreShapeTable;
  set.CrackUser = data.StoreCrackStateTable;
  if (!EditJudgementTable(FSetting.target_version, number, set)) return;
  data.WeatherTable.assign(set.WeatheringTable.begin(), set.WeatheringTable.end());
  data.AlterationTable.assign(set.AlterationTable.begin(), set.AlterationTable.end());
  data.HardSedimentTable.assign(set.HardnessTable.begin(), set.HardnessTable.end());
  data.CoreShapeTable.assign(set.CoreShapeTable.begin(), set.CoreShapeTable.end());
  data.CrackStateTable.assign(set.CrackTable.begin(), set.CrackTable.end());
  data.StoreWeatherTable = set.WeatheringUser;
  data.StoreAlterationTable = set.AlterationUser;
  data.StoreHardSedimentTable = set.HardnessUser;
  data.StoreCoreShapeTable = set.CoreShapeUser;
  data.StoreCrackStateTable = set.CrackUser;
  FillSymbolList(*objects->WeatherSymbolList, data.WeatherTable);
  FillSymbolList(*objects->AlterationSymbolList, data.AlterationTable);
  FillSymbolList(*objects->HardSedimentSymbolList, data.HardSedimentTable);
  FillSymbolList(*objects->CoreShapeSymbolList, data.CoreShapeTable);
  FillSymbolList(*objects->CrackStateSymbolList, data.CrackStateTable);
  FillNoteList(*objects->WeatherNoteList, data.WeatherTable);
  FillNoteList(*objects->AlterationNoteList, data.AlterationTable);
  FillNoteList(*objects->HardSedimentNoteList, data.HardSedimentTable);
  FillNoteList(*objects->CoreShapeNoteList, data.CoreShapeTable);
  FillNoteList(*objects->CrackStateNoteList, data.CrackStateTable);
  data.Modified = true;
  ShowReferList(RockSoilKindOf(RockSoilEditSheet->Col()));
}

void TSoilEditForm::EditExtraTable(int number) {
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (!objects) return;
  TRockSoilData& data = objects->RockSoilData;
  std::vector<TExtraTable>& table = number == 0 ? data.CrushTable : data.RockClassTable;
  QList<TExtraTable> edited(table.begin(), table.end());
  if (!EditExtraJudgementTable(number, false, edited, FSetting.tabs)) return;
  table.assign(edited.begin(), edited.end());
  FillExtraSymbolList(number == 0 ? *objects->CrushSymbolList : *objects->RockClassSymbolList, table);
  data.Modified = true;
}

void TSoilEditForm::msHardsedimentTableClick() { EditBasicJudgementTable(1); }
void TSoilEditForm::msCoreShapeTableClick() { EditBasicJudgementTable(2); }
void TSoilEditForm::msCrackShapeTableClick() { EditBasicJudgementTable(3); }
void TSoilEditForm::msWeatherTableClick() { EditBasicJudgementTable(4); }
void TSoilEditForm::msATableClick() { EditBasicJudgementTable(5); }
void TSoilEditForm::msCrushingDegreeTableClick() { EditExtraTable(0); }
void TSoilEditForm::msRockTableClick() { EditExtraTable(1); }

void TSoilEditForm::msRockSoilSelectorSettingClick() {
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (!objects) return;
  TVarenSelectSubSheet& selector = objects->ReferSubSheet;
  QStringList list;
  selector.GetSoilList(&list);
  if (!EditRockSoilSelectorList(this, list)) return;
  selector.SetSoilList(&list);
  if (!selector.SaveSoilList()) ShowPlatformMessage(u"設定の保存に失敗しました"_s);
  if (RockSoilKindOf(RockSoilEditSheet->Col()) == 2) ShowReferList(2);
}

void TSoilEditForm::msColorListClick() {
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (!objects) return;
  TVarenSelectSubSheet& selector = objects->ReferSubSheet;
  QStringList list;
  selector.GetColorList(&list);
  QStringList dropDown;
  if (!EditColorSelectorList(this, list)) return;
  selector.SetColorList(&list);
  selector.FillColorDropDown(&dropDown);
  *objects->ColorDropDownList = dropDown;
  *objects->ColorNameList = list;
  if (!selector.SaveColorList()) ShowPlatformMessage(u"設定の保存に失敗しました"_s);
  if (RockSoilKindOf(RockSoilEditSheet->Col()) == 5) ShowReferList(5);
}

void TSoilEditForm::msDensityConsistencyTextClick() {
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (!objects) return;
  if (!EditDensityConsistencyTexts(this, FSetting.target_version)) return;
  LoadDensityTexts(objects->DensityNoteList);
  LoadConsistencyTexts(objects->ConsistencyNoteList);
}

// --- the bindings ---

void TSoilEditForm::BindRockSoilSheetEvents() {
  using F = TSoilEditForm;
  TAdvStringGrid* grid = RockSoilEditSheet;
  grid->OnDrawCell = [this](QObject* s, int c, int r, const QRect& rect, bool sel, bool foc, bool fix, QPainter& p) {
    RockSoilEditSheetDrawCell(s, c, r, rect, sel, foc, fix, p);
  };
  grid->OnGetCellColor = [this](QObject* s, int r, int c, QBrush& b, TGridCellFont& f) {
    RockSoilEditSheetGetCellColor(s, r, c, b, f);
  };
  grid->OnGetAlignment = [this](QObject* s, int r, int c, TAlignment& h, TVAlignment& v) {
    RockSoilEditSheetGetAlignment(s, r, c, h, v);
  };
  grid->OnGetEditorType = [this](QObject* s, int c, int r, TEditorType& e) { RockSoilEditSheetGetEditorType(s, c, r, e); };
  grid->OnGetFloatFormat = [this](QObject* s, int c, int r, bool& f, QString& fmt) {
    RockSoilEditSheetGetFloatFormat(s, c, r, f, fmt);
  };
  grid->OnGetEditorProp = [this](QObject* s, int c, int r) { RockSoilEditSheetGetEditorProp(s, c, r); };
  grid->OnGridHint = [this](QObject* s, int c, int r, QString& h) { RockSoilEditSheetGridHint(s, c, r, h); };
  grid->OnSelectCell = [this](QObject* s, int c, int r, bool& ok) { RockSoilEditSheetSelectCell(s, c, r, ok); };
  grid->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers sh) { RockSoilEditSheetKeyDown(s, k, sh); };
  grid->OnKeyPress = [this](QObject* s, QChar& k) { RockSoilEditSheetKeyPress(s, k); };
  grid->OnCellValidate = [this](QObject* s, int c, int r, QString& v, bool& ok) {
    RockSoilEditSheetCellValidate(s, c, r, v, ok);
  };
  // Beside the tab text the rows carry their layers and line records (the sheet's own format);
  // a paste that left out cells of columns not shown here says which, once it is done.
  auto leftOut = std::make_shared<QStringList>();
  grid->OnClipboardCopyData = [this](QObject*, const TGridRect& copied, QMimeData& data) {
    AddRockSoilClipRows(*this, copied, data);
  };
  grid->OnClipboardPasteRows = [this, leftOut](QObject*, const QMimeData& data, const TGridRect& selection,
                                               QList<QStringList>& rows) {
    TakeRockSoilClipRows(*this, data, selection, rows, *leftOut);
  };
  grid->OnClipboardPasteDone = [this, leftOut](QObject* s, const TGridRect& p) {
    RockSoilEditSheetClipboardPasteDone(s, p);
    if (!leftOut->isEmpty())
      ShowPlatformMessage(RockSoilLeftOutMessage(std::exchange(*leftOut, QStringList())), QString(), TZrMsgButtons::Ok,
                          TZrMsgIcon::Warning);
  };
  // An article of several lines makes its row higher; the other rows keep their heights.
  grid->AutoSizeEditedRow = true;
  TAdvStringGrid* refer = SoilReferSheet;
  refer->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers sh, int x, int y) {
    SoilReferSheetMouseUp(s, b, sh, x, y);
  };
  refer->OnClickCell = [this](QObject* s, int r, int c) { SoilReferSheetClickCell(s, r, c); };
  refer->OnGetCellColor = [this](QObject* s, int r, int c, QBrush& b, TGridCellFont& f) {
    SoilReferSheetGetCellColor(s, r, c, b, f);
  };
  refer->OnGetAlignment = [this](QObject* s, int r, int c, TAlignment& h, TVAlignment& v) {
    SoilReferSheetGetAlignment(s, r, c, h, v);
  };
  connect(OpenCloseButton, &QPushButton::clicked, this, &F::OpenCloseButtonClick);
  connect(SelectRockFormButton, &QPushButton::clicked, this, &F::SelectRockFormButtonClick);
  const struct {
    const char16_t* Name;
    void (F::*Handler)();
  } items[] = {{u"msHardsedimentTable", &F::msHardsedimentTableClick},
               {u"msCoreShapeTable", &F::msCoreShapeTableClick},
               {u"msCrackShapeTable", &F::msCrackShapeTableClick},
               {u"msWeatherTable", &F::msWeatherTableClick},
               {u"msATable", &F::msATableClick},
               {u"msCrushingDegreeTable", &F::msCrushingDegreeTableClick},
               {u"msRockTable", &F::msRockTableClick},
               {u"msRockSoilSelectorSetting", &F::msRockSoilSelectorSettingClick},
               {u"msColorList", &F::msColorListClick},
               {u"msDensityConsistencyText", &F::msDensityConsistencyTextClick}};
  for (const auto& item : items)
    if (QAction* action = MenuItem(QString::fromUtf16(item.Name)))
      connect(action, &QAction::triggered, this, item.Handler);
}
