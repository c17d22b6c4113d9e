// The layer sheet's store, run-long objects and choice lists, the judgement tables taken from a
// document, the code and cell-text conversions, and the window's steps for the column layout,
// the side list and the article underlines.

#include "Soileditfrm_rocksoilsheet.h"

#include "Judgementtable.h"
#include "Soileditfrm.h"
#include "Soileditfrm_rocksoil_class.h"
#include "ZrAdvStringGrid.h"

#include <QCheckBox>
#include <QSplitter>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;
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

QString JudgementCodeToSymbol(const std::vector<TBoringLogTable>& table, std::int32_t code) {
  if (code == kNoValueInt || table.empty()) return QString();
  if (code == -1) return u"-"_s;
  for (const TBoringLogTable& row : table)
    if (row.Code == code) return row.GetAsciiSymbol();
  return QString();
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
  return kNoValueInt;
}

QString ExtraCodeToSymbol(const std::vector<TExtraTable>& extraTables, std::int32_t code) {
  if (code == kNoValueInt) return QString();
  if (code == -1) return u"-"_s;
  if (extraTables.empty()) return QString();
  for (const TExtraTableRow& row : extraTables.front().Rows)
    if (row.Code == code) return row.Symbol;
  return QString();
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
  return kNoValueInt;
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
  const std::vector<TRockSoil>& layers = lists.RockSoils;
  std::vector<TBasicDepthDataObject>& marks = lists.ObservationLines;
  const auto hasMark = [&marks](const TDepth& depth) {
    return std::any_of(marks.begin(), marks.end(), [&depth](const TBasicDepthDataObject& m) { return m.Depth == depth; });
  };
  const auto addMark = [&marks, &hasMark](const TDepth& depth) {
    if (hasMark(depth)) return;
    TBasicDepthDataObject mark;
    mark.Depth = depth;
    marks.push_back(mark);
  };
  for (const TTempObservedData& article : articles) {
    auto layer = std::find_if(layers.begin(), layers.end(),
                              [&article](const TRockSoil& l) { return l.Depth > article.UpperDepth; });
    bool inside = false;
    for (; layer != layers.end() && layer->Depth < article.Depth; ++layer) {
      const TDepth& bottom = layer->Depth;
      const auto mark =
          std::find_if(marks.begin(), marks.end(), [&bottom](const TBasicDepthDataObject& m) { return m.Depth == bottom; });
      if (mark != marks.end()) marks.erase(mark);
      inside = true;
    }
    if (inside && AutoLineEdgeCheck->isChecked() && article.Underline != TTempObservedData::kUnderlineOff) {
      addMark(article.UpperDepth);
      addMark(article.Depth);
    }
  }
  std::sort(marks.begin(), marks.end(),
            [](const TBasicDepthDataObject& a, const TBasicDepthDataObject& b) { return a.Depth < b.Depth; });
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
