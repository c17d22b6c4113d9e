/*
 * Turns the document's depth lists into text columns and paints the rock-class column's colours. A
 * builder makes an empty column with NewColumn, fills it through AddCells with a function that
 * words one item, and moves it to the end of the group. A cell carries the depth of its lower
 * edge, so its band starts where the cell before it ended, and both the drawing code and the gap
 * cells of the ages rest on this. Density and consistency words pass through TReplaceChain, where
 * the order of the replacements decides the result.
 */
#include "Layertextcells.h"
#include "Additionaldatamanager.h"
#include "Logvieweradditionalmanager.h"

#include "Boringlogdata.h"
#include "Boringlogtablecode.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "Rockformdata.h"
#include "ZrDrawIF.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// A lone "-" counts as no text, so such a cell gets neither a fill nor a caption.
bool IsEmptyText(const QString& text) { return text.isEmpty() || text == u"-"; }
bool IsAsciiLetter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// A chain of first-occurrence replacements in which a replacement's own text is never
// searched again by a later step of the same chain.
class TReplaceChain {
 public:
  // FPut runs parallel to FText, one flag per UTF-16 unit, true where a replacement wrote it; both
  // must change together or the flags point at the wrong characters.
  explicit TReplaceChain(const QString& text) : FText(text), FPut(text.size(), false) {}
  void Replace(const QString& find, const QString& replacement) {
    // An empty search text would match at position 0 and insert the replacement there.
    if (find.isEmpty()) return;
    for (qsizetype at = FText.indexOf(find); at >= 0; at = FText.indexOf(find, at + 1)) {
      // A hit that touches even one inserted character is passed over and the search goes on one
      // position later. Without this, a word put in for a symbol could be replaced again by a
      // later step that looks for part of that word.
      if (std::any_of(FPut.begin() + at, FPut.begin() + at + find.size(), [](bool put) { return put; })) continue;
      FText.replace(at, find.size(), replacement);
      // Cuts the flags of the found text and sets as many as the replacement is long: "非常に緩い"
      // turned into "rd1" drops five flags and inserts three set ones.
      FPut.erase(FPut.begin() + at, FPut.begin() + at + find.size());
      FPut.insert(FPut.begin() + at, replacement.size(), true);
      return;
    }
  }
  // Does not stop at the first spelling that matches: each one is tried, so a text holding both
  // "軟い" and "柔らかい" has both replaced.
  void Replace(std::initializer_list<const char16_t*> finds, const QString& replacement) {
    for (const char16_t* find : finds) Replace(QString::fromUtf16(find), replacement);
  }
  const QString& Text() const { return FText; }

 private:
  QString FText;
  std::vector<bool> FPut;
};

const std::initializer_list<const char16_t*> kVerySoft = {u"非常に軟らかい", u"非常に軟かい", u"非常に軟い",
                                                          u"非常に柔らかい", u"非常にやわらかい"};
const std::initializer_list<const char16_t*> kSoft = {u"軟らかい", u"軟かい", u"軟い", u"柔らかい", u"やわらかい"};
const std::initializer_list<const char16_t*> kVeryHard = {u"非常に硬い", u"非常に固い", u"非常に堅い", u"非常にかたい"};
const std::initializer_list<const char16_t*> kHard = {u"硬い", u"固い", u"堅い", u"かたい"};
const std::initializer_list<const char16_t*> kMiddle = {u"中位", u"中ぐらい", u"中くらい"};

QString Symbol(const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

// 1..5 for the codes 1..5 and 10..50, else 0.
int FiveStep(const TaInt& code) {
  if (code.IsNoValue()) return 0;
  const int v = code.GetValue();
  if (v >= 1 && v <= 5) return v;
  if (v >= 10 && v <= 50 && v % 10 == 0) return v / 10;
  return 0;
}

// A layer whose name the English output replaces: a name not starting with a Latin letter, on
// a layer classified by rock-class lists.
bool NeedsEnglishName(const TRockSoil& layer) {
  // The emptiness test must stay first, since front() may not be called on an empty string.
  return !layer.Name.isEmpty() && !IsAsciiLetter(layer.Name.front()) && layer.GetRockClassListCount() > 0;
}

// Strictly deeper: a depth equal to the limit does not count as below it.
bool Below(const TDepth& depth, const TDepth& limit) { return depth.GetValue() > limit.GetValue(); }

TTextColumn NewColumn(const TTextColumnPlace& place, int kind, bool wraps, int wrapFont) {
  TTextColumn column;
  column.kind = kind;
  column.x = place.x;
  column.width = place.width;
  // Wrapping is measured at wrapFont, which has to be the size the cells are written in, or the
  // lines come out too long or too short; 0 stands for a column that does not wrap.
  column.chars_per_line = wraps ? CharsPerLine(place.width, wrapFont) : 0;
  return column;
}

// One cell per item with a set depth, down to the first item below the limit.
template <typename TItem, typename TText>
void AddCells(TTextColumn& column, const std::vector<TItem>& items, const TDepth& limit, int font, TText text) {
  for (const TItem& item : items) {
    if (item.Depth.IsNoValue()) continue;
    column.cells.push_back(MakeTextCell(text(item), item.Depth, font));
    // The test comes after the push, because the item that crosses the limit still has a band that
    // begins above it. With a limit of 2000, the depths 1500, 2000, 2600 and 3100 give three
    // cells, the last at 2600. The items have to come in order of depth, since whatever follows
    // the first deep one is dropped.
    if (Below(item.Depth, limit)) break;
  }
}

template <typename TText>
void BuildCodeColumn(const TTextColumnPlace& place, int kind, const std::vector<TDepthIntObject>& items,
                     TTextGroup& group, TText text) {
  TTextColumn column = NewColumn(place, kind, false, place.font);
  AddCells(column, items, place.limit, place.font, text);
  group.push_back(std::move(column));
}

// Each cell of a rock-class column with a text and a colour other than white filled in that
// colour from left to right; the brush back to white.
void FillRockClassColours(TDrawLog& log, const TTextColumn& column, int left, int right) {
  const TLogViewerSettingData& s = *log.Setting;
  TZrDrawIF& f = *log.Facade;
  int top = 0;
  for (const TTextCell& cell : column.cells) {
    const int bottom = log.DepthToY(cell.depth, false);
    const std::uint32_t color = s.rock_class_color_setting.FindColor(cell.text);
    // Cells at the same depth give top equal to bottom, and a band without height is not filled.
    if (!IsEmptyText(cell.text) && top < bottom && color != kWhite) {
      f.SetBrushColor(color);
      f.FillRect({left, top, right, bottom});
    }
    // The edge moves on for cells that were skipped as well; otherwise the next colour would cover
    // the blank band. With a blank cell ending at y 100 and a coloured one at 250, only 100 to 250
    // is filled.
    top = bottom;
  }
  f.SetBrushColor(kWhite);
}

}  // namespace

// A recognised code wins over the written state. The word table counts from 0, so code 30 gives
// word 2 in edition 300 and "rd3" otherwise. Without such a code the written state is kept, with
// only the known symbols or words in it exchanged.
QString DensityText(const TDensityConsistency& item, std::int32_t edition) {
  if (const int n = FiveStep(item.DensityCode)) return edition == 300 ? GetRelativeDensityText(n - 1) : Symbol("rd", n);
  TReplaceChain chain(item.DensityState);
  if (edition == 300) {
    for (int n = 1; n <= 5; ++n) chain.Replace(Symbol("rd", n), GetRelativeDensityText(n - 1));
  } else {
    chain.Replace({u"非常に緩い", u"非常にゆるい"}, u"rd1"_qs);
    chain.Replace({u"緩い", u"ゆるい"}, u"rd2"_qs);
    // Has to run before the plain "密な", which is the tail of this phrase; the other way round
    // "非常に密な" would end as "非常にrd4". The loose pair above keeps the same order.
    chain.Replace({u"非常に密な"}, u"rd5"_qs);
    chain.Replace({u"密な"}, u"rd4"_qs);
    chain.Replace({u"中ぐらい", u"中くらい", u"中位"}, u"rd3"_qs);
  }
  return chain.Text();
}

// Codes 2 and 20 mean the same step here, unlike in ConsistencyAsText. In edition 300 the symbols
// in the written state always become words, but the state's own words are brought to the table's
// wording only for documents of version 400 and later; in older ones they stay as written.
QString ConsistencyText(const TDensityConsistency& item, std::int32_t edition, std::int32_t version) {
  if (const int n = FiveStep(item.ConsistencyCode)) return edition == 300 ? GetSoilHardnessText(n - 1) : Symbol("rc", n);
  TReplaceChain chain(item.ConsistencyState);
  auto b = [](int i) { return GetSoilHardnessText(i); };
  if (edition == 300) {
    for (int n = 1; n <= 5; ++n) chain.Replace(Symbol("rc", n), b(n - 1));
    if (version >= 400) {
      // The "very" phrases go before the plain ones they contain. If kHard ran before kVeryHard,
      // "非常に硬い" would keep its "非常に" in front of the word for plain hard.
      chain.Replace(kVerySoft, b(0));
      chain.Replace(kSoft, b(1));
      chain.Replace({u"締まった"}, b(2));
      chain.Replace(kVeryHard, b(4));
      chain.Replace(kHard, b(3));
    }
  } else {
    if (version <= 300) {
      chain.Replace(kSoft, u"rc1"_qs);
      chain.Replace(kMiddle, u"rc2"_qs);
      chain.Replace(kVeryHard, u"rc4"_qs);
      chain.Replace(kHard, u"rc3"_qs);
      chain.Replace({u"固結した"}, u"rc5"_qs);
    }
    chain.Replace(kVerySoft, u"rc1"_qs);
    chain.Replace(kSoft, u"rc2"_qs);
    chain.Replace({u"締まった"}, u"rc3"_qs);
    chain.Replace(kVeryHard, u"rc5"_qs);
    chain.Replace(kHard, u"rc4"_qs);
  }
  return chain.Text();
}

// FiveStep does not fit here because the two code ranges mean different steps. Outside edition
// 300, codes 1 to 4 move up by one, so 1 gives "rc2" and 4 gives "rc5", and 5 has no symbol left
// and is written as a word; codes 10 to 50 map straight, so 30 gives "rc3". In edition 300 the
// first range reads the hardness words and the second the relative consistency words.
QString ConsistencyAsText(const TDensityConsistency& item, std::int32_t edition) {
  const int v = item.ConsistencyCode.IsNoValue() ? 0 : item.ConsistencyCode.GetValue();
  auto b = [](int i) { return GetSoilHardnessText(i); };
  auto c = [](int i) { return GetRelativeConsistencyText(i); };
  if (v >= 1 && v <= 5) {
    if (edition == 300) return b(v - 1);
    return v == 5 ? u"固結した"_qs : Symbol("rc", v + 1);
  }
  if (v >= 10 && v <= 50 && v % 10 == 0) return edition == 300 ? c(v / 10 - 1) : Symbol("rc", v / 10);
  TReplaceChain chain(item.ConsistencyState);
  if (edition == 300) {
    for (int n = 1; n <= 5; ++n) chain.Replace(Symbol("rc", n), c(n - 1));
  } else {
    chain.Replace(kVerySoft, u"rc1"_qs);
    chain.Replace(kSoft, u"rc2"_qs);
    chain.Replace(kMiddle, u"rc3"_qs);
    chain.Replace(kVeryHard, u"rc5"_qs);
    chain.Replace(kHard, u"rc4"_qs);
  }
  return chain.Text();
}

// The kind picks both the code field of the entry and the catalogue it is looked up in, so the two
// stay matched. A kind outside 1 to 4, an unset code, an unknown code or a form with a single name
// just passes the turn to the next kind. On false, name is left as it was.
bool FindEnglishRockFormName(const TRockFormDatas& forms, const TRockClassEntry& entry,
                             const std::vector<std::int32_t>& priority, QString& name) {
  static const std::vector<std::int32_t> kDefaultOrder = {1, 3, 2, 4};
  for (std::int32_t kind : priority.empty() ? kDefaultOrder : priority) {
    const TTaggedInt* code = kind == 1   ? &entry.Rock
                             : kind == 2 ? &entry.RockForm
                             : kind == 3 ? &entry.MetamorphicRock
                             : kind == 4 ? &entry.MetamorphicRockForm
                                         : nullptr;
    if (!code || code->IsNoValue()) continue;
    TRockFormData node;
    if (!forms.FindByCode(kind, code->GetValue(), &node) || node.Names.size() <= 1) continue;
    // Starts at 1 because the form's first name is never taken, even when it begins with a Latin
    // letter.
    for (qsizetype i = 1; i < node.Names.size(); ++i) {
      const QString& candidate = node.Names.at(i);
      if (!candidate.isEmpty() && IsAsciiLetter(candidate.front())) {
        name = candidate;
        return true;
      }
    }
  }
  return false;
}

// Falls back to the layer's own name at each step that finds nothing, so the result is empty only
// when that name is. The first entry of the first list decides: if it has no English name, the
// second entry is not tried.
QString EnglishLayerName(const TRockSoil& layer, const TRockFormDatas& forms,
                         const std::vector<std::int32_t>& priority) {
  if (!NeedsEnglishName(layer)) return layer.Name;
  const TRockClassList* list = layer.GetRockClassList(0);
  if (!list || list->GetCount() == 0) return layer.Name;
  QString name;
  if (!FindEnglishRockFormName(forms, *list->GetEntry(0), priority, name)) return layer.Name;
  QString second;
  // A list of kind 1 never gets a second name, and a second entry without an English name leaves
  // the first standing alone.
  if (list->Kind != 1 && list->GetCount() > 1 && FindEnglishRockFormName(forms, *list->GetEntry(1), priority, second))
    name += u'・' + second;
  return name;
}

// The column is filed as ctWeathering1 whatever kind the place carries, so code that looks at the
// finished column meets a single kind.
void BuildWeatheringColumn(const TTextColumnPlace& place, const TBoringLogData& doc, TTextGroup& group) {
  const auto& l = doc.DataLists;
  BuildCodeColumn(place, ctWeathering1, l.WeatheringClasses, group, [&](const TDepthIntObject& item) {
    return GetCodeSymbolText(item, l.WeatheringTable, place.edition);
  });
}

void BuildAlterationColumn(const TTextColumnPlace& place, const TBoringLogData& doc, TTextGroup& group) {
  const auto& l = doc.DataLists;
  BuildCodeColumn(place, ctAltaration1, l.AlterationClasses, group, [&](const TDepthIntObject& item) {
    return GetTableCodeText(item, l.AlterationTable, place.edition);
  });
}

// Takes no edition, unlike weathering and alteration: the text is looked up in the document's
// rock-class tables alone.
void BuildRockClassColumn(const TTextColumnPlace& place, const TBoringLogData& doc, TTextGroup& group) {
  const auto& l = doc.DataLists;
  BuildCodeColumn(place, ctRockClassification1, l.RockClasses, group, [&](const TDepthIntObject& item) {
    return GetItemTableCodeText(item, l.RockClassTables);
  });
}

// A handled kind appends its column even when its list is empty, so the group may receive a column
// without cells; density and consistency are the exception. Kinds with a builder of their own,
// such as weathering, are not handled here and end in the default with false.
bool BuildLayerTextColumn(const TTextColumnPlace& place, const TBoringLogData& doc,
                          const TLogViewerSettingData& setting, TTextGroup& group) {
  const TBoringLogDataLists& l = doc.DataLists;
  const int font = place.font;
  const int ed = place.edition;
  const TDepth& limit = place.limit;
  switch (place.kind) {
    case ctLayerName: {
      // Layer names are measured at the larger size.
      const int nameFont = place.name_font;
      TTextColumn column = NewColumn(place, ctLayerName, true, nameFont);
      const bool english = setting.output_lang == olEnglish;
      AddCells(column, l.RockSoils, limit, nameFont, [&](const TRockSoil& layer) {
        // Names that need no English are returned first, so the rock-form catalogue is fetched
        // only for a layer that will use it.
        if (!english || !NeedsEnglishName(layer)) return layer.Name;
        return EnglishLayerName(layer, *GetRockFormDatas(), setting.log.priority);
      });
      group.push_back(std::move(column));
      return true;
    }
    case ctEngineer:
    case ctColor: {
      // Of these two only the colour column wraps; both lists hold the same depth and text items,
      // so one function serves them.
      TTextColumn column = NewColumn(place, place.kind, place.kind == ctColor, font);
      AddCells(column, place.kind == ctColor ? l.ColorTones : l.GroundClassifications, limit, font,
               [](const TDepthTextObject& item) { return item.Text; });
      group.push_back(std::move(column));
      return true;
    }
    case ctCrushingDegree: {
      TTextColumn column = NewColumn(place, ctCrushingDegree, false, font);
      AddCells(column, l.CrushingDegrees, limit, font, [&](const TRangeDepthIntObject& item) {
        return GetRangeItemTableCodeText(item, l.CrushingDegreeTables);
      });
      group.push_back(std::move(column));
      return true;
    }
    case ctHartSediment:
      BuildCodeColumn(place, ctHartSediment, l.HardnessClasses, group,
                      [&](const TDepthIntObject& item) { return GetHardnessCodeText(item, l.HardnessTable, ed); });
      return true;
    case ctCoreShape:
      BuildCodeColumn(place, ctCoreShape, l.CoreShapeClasses, group,
                      [&](const TDepthIntObject& item) { return GetCoreShapeCodeText(item, l.CoreShapeTable, ed); });
      return true;
    case ctCrackState:
      BuildCodeColumn(place, ctCrackState, l.CrackClasses, group,
                      [&](const TDepthIntObject& item) { return GetCrackCodeText(item, l.CrackTable, ed); });
      return true;
    case ctHardAndConsistency: {
      // Consistency before hardness at the same depth: the consistency cells sort by a
      // negative font until the sort is done.
      TTextColumn column = NewColumn(place, ctHardAndConsistency, false, font);
      const int version = doc.Version.Version;
      // Each list stops at its own first item below the limit, so the joined column can end with
      // two cells past it.
      AddCells(column, l.DensityConsistencies, limit, -font,
               [&](const TDensityConsistency& item) { return ConsistencyText(item, ed, version); });
      AddCells(column, l.HardnessClasses, limit, font,
               [&](const TDepthIntObject& item) { return GetHardnessCodeText(item, l.HardnessTable, ed); });
      // With consistency at 300 and hardness at 200 and 300, the order becomes hardness 200,
      // consistency 300, hardness 300. The sort is stable, so cells of one list at the same depth
      // keep the document's order.
      std::stable_sort(column.cells.begin(), column.cells.end(), [](const TTextCell& a, const TTextCell& b) {
        if (a.depth.GetValue() != b.depth.GetValue()) return a.depth.GetValue() < b.depth.GetValue();
        return a.font < b.font;
      });
      // The cells were made with a negative size or before the lists were joined, so size and
      // pitch are both set anew here; a negative size must not reach the drawing.
      for (TTextCell& cell : column.cells) {
        cell.font = font;
        cell.pitch = SetLinePitch(font);
      }
      group.push_back(std::move(column));
      return true;
    }
    case ctDensity:
    case ctConsistency: {
      // Only a list without items gives false; items that all lack a depth still give a column,
      // with no cells in it.
      if (l.DensityConsistencies.empty()) return false;
      TTextColumn column = NewColumn(place, place.kind, true, font);
      const int version = doc.Version.Version;
      const bool asTexts = setting.consistency_convert_as_texts;
      AddCells(column, l.DensityConsistencies, limit, font, [&](const TDensityConsistency& item) {
        if (place.kind == ctDensity) return DensityText(item, ed);
        return asTexts ? ConsistencyAsText(item, ed) : ConsistencyText(item, ed, version);
      });
      group.push_back(std::move(column));
      return true;
    }
    case ctGeologicalAge: {
      TTextColumn column = NewColumn(place, ctGeologicalAge, true, font);
      std::int32_t previous = 0;
      for (const TGeologicalAge& age : l.GeologicalAges) {
        if (age.Depth.IsNoValue()) continue;
        // An age that starts deeper than the last one ended gets an empty cell down to its start,
        // or its name would be spread over the gap. After an age ending at 500, one from 800 to
        // 1200 gives an empty cell at 800 and the name at 1200. An age that joins or overlaps the
        // last one adds no gap.
        if (!age.UpperDepth.IsNoValue() && previous < age.UpperDepth.GetValue())
          column.cells.push_back(MakeTextCell(QString(), age.UpperDepth, font));
        column.cells.push_back(MakeTextCell(age.Name, age.Depth, font));
        if (Below(age.Depth, limit)) break;
        previous = age.Depth.GetValue();
      }
      group.push_back(std::move(column));
      return true;
    }
    case ctCoreMass: {
      TTextColumn column = NewColumn(place, ctCoreMass, false, font);
      AddCells(column, l.CoreMasses, limit, font, [](const TCoreMass& item) { return item.Mass.GetText(); });
      group.push_back(std::move(column));
      return true;
    }
    default:
      return false;
  }
}

void DrawRockClassBandColumn(TDrawLog& log, TTextGroup& group, const TBoringLogData& doc, bool measure,
                             std::int32_t&) {
  const TLogViewerSettingData& s = *log.Setting;
  // Merging runs when only measuring too, and the group is emptied at the end either way, so the
  // caller finds the same state after both passes.
  MergeTextCells(group, doc, s.combine_void_cells, s.combine_same_cells);
  if (!measure && !group.empty()) {
    TZrDrawIF& f = *log.Facade;
    const TTextColumn& column = group.back();
    // All fills come before the captions and rules, which would otherwise be painted over. The
    // captions are centred in their bands: x 50, width 40 and a band from 100 to 300 put the text
    // at 70, 200.
    FillRockClassColours(log, column, column.x, column.x + column.width);
    int top = 0;
    for (const TTextCell& cell : column.cells) {
      const int bottom = log.DepthToY(cell.depth, false);
      if (!IsEmptyText(cell.text) && top < bottom)
        f.DrawStringFit(column.x + column.width / 2, (top + bottom) / 2, column.width, 18, cell.text);
      f.HLine(column.x, bottom, column.width);
      top = bottom;
    }
  }
  group.clear();
}

// The colours lie beside the column, not under its text: x 50, width 40 and a band of 10 fill 90
// to 100. Each cell gets its rule across the band, blank and white ones included, drawn after the
// fills so that it stays visible.
void DrawRockClassPartialColours(TDrawLog& log, const TTextColumn& column) {
  const int x0 = column.x + column.width;
  const int band = log.Setting->rock_class_color_bandwidth;
  FillRockClassColours(log, column, x0, x0 + band);
  TZrDrawIF& f = *log.Facade;
  for (const TTextCell& cell : column.cells) f.HLine(x0, log.DepthToY(cell.depth, false), band);
}

// --- add-on depth-text columns ---
bool BuildAddonTextColumn(const TTextColumnPlace& place, std::int32_t columnId, const TBoringLogData& doc,
                          TTextGroup& group) {
  const TLogViewerAdditionalInfo* addon = TLogViewerAdditionalManager::Instance().FindByColumnId(columnId);
  if (!addon) return false;
  std::vector<TDepthTextObject> texts;
  // The data item is named by the add-on, while the low byte of the column id goes along as a
  // separate argument; id 0x1234 passes 0x34. The column is made only after the list has arrived,
  // so a failure leaves the group alone.
  if (!TAdditionalDataManager::GetInstance()->GetDepthTexts(doc.AdditionalData, addon->GetDataId(columnId),
                                                             static_cast<std::uint8_t>(columnId & 0xFF), texts))
    return false;
  TTextColumn column = NewColumn(place, ctAddon, false, place.font);
  AddCells(column, texts, place.limit, place.font, [](const TDepthTextObject& item) { return item.Text; });
  group.push_back(std::move(column));
  return true;
}
// --- end add-on depth-text columns ---
