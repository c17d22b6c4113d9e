/*
 * Paints one soil or rock layer of a boring column: the hatch for its codes, then small marks for
 * admixtures and lines for weathering. DrawLayer turns depths into a rectangle and splits the
 * layer into one or two cells, DrawCell looks up the hatch through the correction table, and the
 * analysis methods derive the marks from the code's digits and the words of the layer name.
 * Drawing itself is handed to FDrawer. Setup must have supplied both the drawing target and the
 * correction, and SetColumnWidth the horizontal bounds, before a layer is drawn.
 */
#include "Borhachif.h"

#include "Hachcorrection.h"
#include "Rocksoil.h"

using namespace Qt::Literals::StringLiterals;

namespace {

bool InRange(std::int32_t value, std::int32_t from, std::int32_t to) { return value >= from && value <= to; }

// --- the admixture word table: keyed by the last character of a word ---

struct TAdmixtureWord {
  // Must be the closing character of word, and of second where there is one, since rows are looked
  // up by this character alone.
  char16_t last;
  const char16_t* word;
  const char16_t* second;  // empty when the row has one word
  // The flag set for the word; spellings of one material share it, as 礫, レキ and れき share 1.
  int index;
};

constexpr TAdmixtureWord kAdmixtureWords[] = {
    {u'石', u"玉石", u"", 0},     {u'礫', u"礫", u"", 1},       {u'キ', u"レキ", u"", 1},
    {u'き', u"れき", u"", 1},     {u'砂', u"砂", u"", 2},       {u'ト', u"シルト", u"", 3},
    {u'土', u"粘土", u"", 4},     {u'質', u"有機質", u"", 5},   {u'物', u"有機物", u"腐植物", 5},
    {u'炭', u"泥炭", u"", 5},     {u'灰', u"火山灰", u"", 6},   {u'殻', u"貝殻", u"", 7},
    {u'ラ', u"貝ガラ", u"", 7},   {u'瑚', u"珊瑚", u"", 7},     {u'ご', u"さんご", u"", 7},
    {u'ゴ', u"サンゴ", u"", 7},
};

// The rows the 質 branch of the name loop uses.
constexpr char16_t kQualityKeys[] = {u'礫', u'キ', u'き', u'砂', u'ト', u'土', u'質', u'灰'};

const TAdmixtureWord* FindAdmixtureWord(QChar last) {
  // A hit means only that the last character fits. The caller still has to compare the whole word.
  for (const TAdmixtureWord& row : kAdmixtureWords)
    if (row.last == last.unicode()) return &row;
  return nullptr;
}

bool IsQualityKey(QChar last) {
  // Each of these keys also has a row in kAdmixtureWords, which the name loop relies on when it
  // uses the lookup's result without a null test.
  for (const char16_t key : kQualityKeys)
    if (key == last.unicode()) return true;
  return false;
}

void MarkRow(QStringView segment, THachMarkFlags& flags, const TAdmixtureWord& row) {
  MarkTrailingWordPair(segment, flags, row.index, QStringView(row.word), QStringView(row.second));
}

// Code ranges that imply an admixture: first match only.
struct TCodeAdmixture {
  std::int32_t from;
  std::int32_t to;
  bool first;  // first set (質) or second set (混)
  int index;
};

// The ranges do not overlap, so their order does not matter. Codes from 521110000 to 529999999
// reach this table after being raised by 10000000.
constexpr TCodeAdmixture kCodeAdmixtures[] = {
    {531112000, 531112999, false, 2}, {531114000, 531114999, false, 2}, {531121000, 531122999, true, 2},
    {531132000, 531132999, false, 2}, {531133000, 531133999, true, 2},  {531212000, 531212999, false, 1},
    {531214000, 531214999, false, 1}, {531220000, 531229999, true, 1},  {531232000, 531232999, false, 1},
    {531233000, 531233999, true, 1},
};

}  // namespace

// --- word matching ---

bool MarkTrailingWord(QStringView text, THachMarkFlags& flags, int index, QStringView word) {
  // Without the given word at the end no flag is touched, which lets MarkTrailingWordPair go on to
  // its second word.
  if (text.size() < word.size() || !text.endsWith(word)) return false;
  // The chain of words written together is followed from the end backwards; each step shortens
  // the text, so names of any length end (without recursion).
  QStringView rest = text;
  QStringView current = word;
  int currentIndex = index;
  for (;;) {
    // An index outside 0 to 8 sets no flag, but the words before it are still followed. For シルト砂礫
    // with 礫 and index 1, the loop sets 1, cuts to シルト砂, sets 2, cuts to シルト and sets 3.
    if (currentIndex >= 0 && currentIndex <= 8) flags[currentIndex] = true;
    rest = rest.chopped(current.size());
    if (rest.isEmpty()) break;
    const TAdmixtureWord* row = FindAdmixtureWord(rest.back());
    if (!row) break;
    const QStringView rowWord(row->word);
    const QStringView rowSecond(row->second);
    currentIndex = row->index;
    if (rest.size() >= rowWord.size() && rest.endsWith(rowWord)) {
      current = rowWord;
    } else if (!rowSecond.isEmpty() && rest.size() >= rowSecond.size() && rest.endsWith(rowSecond)) {
      current = rowSecond;
    } else {
      break;
    }
  }
  return true;
}

void MarkTrailingWordPair(QStringView text, THachMarkFlags& flags, int index, QStringView word,
                          QStringView secondWord) {
  // One word at most starts a chain: 腐植物 fails against 有機物 and is then matched as the second word.
  if (text.size() >= word.size() && MarkTrailingWord(text, flags, index, word)) return;
  if (!secondWord.isEmpty() && text.size() >= secondWord.size()) MarkTrailingWord(text, flags, index, secondWord);
}

void SplitHachLayerName(const QString& name, QString& firstPart, QString& secondPart) {
  // Full-width and half-width separators count alike. 砂・礫・シルト gives 砂 and 礫; what follows the
  // second separator is dropped.
  static const QString kSeparators = u"・･-,，、"_s;
  auto isSeparator = [](QChar c) { return kSeparators.contains(c); };
  qsizetype first = -1;
  for (qsizetype i = 0; i < name.size(); ++i)
    if (isSeparator(name[i])) {
      first = i;
      break;
    }
  if (first < 0) {
    firstPart = name;
    secondPart.clear();
    return;
  }
  firstPart = name.left(first);
  qsizetype end = name.size();
  for (qsizetype i = first + 1; i < name.size(); ++i)
    if (isSeparator(name[i])) {
      end = i;
      break;
    }
  secondPart = name.mid(first + 1, end - first - 1);
}

// --- the painter ---

TBorHachIF::TBorHachIF() : FDrawer(std::make_shared<TDrawHachIF>()) {}

TBorHachIF::~TBorHachIF() = default;

void TBorHachIF::Setup(TZrDrawIF* draw, THachCorrection* correction) {
  FDraw = draw;
  FCorrection = correction;
  // The drawer takes its hatch data from the correction, so a change of correction has to come
  // through here to reach both.
  FDrawer->Setup(draw, correction ? correction->GetHachData() : nullptr);
}

void TBorHachIF::SetHachScale(double scale) { FDrawer->SetHachScale(scale); }

void TBorHachIF::SetDepthDivisor(std::int32_t divisor) {
  // Zero or a negative divisor is ignored and the previous one stays, since depths are divided by
  // it.
  if (divisor > 0) FDepthDivisor = divisor;
}

void TBorHachIF::SetPercent(std::int32_t percent) { FDrawer->SetPercent(percent); }

void TBorHachIF::SetWeatherLineType(std::int32_t type) { FDrawer->SetWeatherLineType(type); }

void TBorHachIF::SetColumnWidth(std::int32_t width) {
  // The halves share the middle edge: a width of 101 gives 0 to 50 and 50 to 101. Tops and bottoms
  // are filled in when a layer is drawn.
  FColumnWidth = width;
  FFullRect.Left = 0;
  FFullRect.Right = width;
  FRightHalf.Left = width / 2;
  FRightHalf.Right = width;
  FLeftHalf.Left = 0;
  FLeftHalf.Right = width / 2;
}

void TBorHachIF::ClearRanges() { FDrawer->ClearRanges(); }

void TBorHachIF::AddRange(std::int32_t kind, const TDepth& top, const TDepth& bottom) {
  // Converted on entry, so a later change of the divisor does not rescale ranges already added.
  FDrawer->AddRange(kind, top.GetValue() / FDepthDivisor, bottom.GetValue() / FDepthDivisor);
}

void TBorHachIF::DrawRanges() {
  if (!FDraw) return;
  FDrawer->DrawRanges(FFullRect);
}

bool TBorHachIF::DrawLayer(const TRockSoil& layer, const TDepth& top, const TDepth& bottom, std::int32_t color) {
  if (!FDraw || !FCorrection) return false;
  // Only the first class list of the layer is drawn.
  if (layer.GetRockClassListCount() == 0) return false;
  const TRockClassList* list = layer.GetRockClassList(0);
  if (!list) return false;
  // A depth without a value would make a cell reaching far above the column.
  if (top.IsNoValue() || bottom.IsNoValue()) return false;
  FFullRect.Top = top.GetValue() / FDepthDivisor;
  FFullRect.Bottom = bottom.GetValue() / FDepthDivisor;
  // Counts are checked before an entry is read: a list without entries draws nothing and never
  // reaches the entry accessor, which would show its access error in the middle of painting.
  if (list->Kind == 1) {
    if (list->GetCount() < 1) return false;
    // FFullRect itself must be passed, not a copy, because DrawCell recognises a full-width cell
    // by the address of its rectangle.
    return DrawCell(*list->GetEntry(0), layer.Name, FFullRect, color);
  }
  if (list->Kind != 2 && list->Kind != 3) return false;
  FLeftHalf.Top = FRightHalf.Top = FFullRect.Top;
  FLeftHalf.Bottom = FRightHalf.Bottom = FFullRect.Bottom;
  QString firstPart;
  QString secondPart;
  // Each half is analysed with its own part of the name, so the words of one material do not put
  // marks on the other.
  SplitHachLayerName(layer.Name, firstPart, secondPart);
  if (list->GetCount() < 1) return false;
  if (!DrawCell(*list->GetEntry(0), firstPart, FLeftHalf, color)) return false;
  // With a single entry the right half stays empty and the layer still counts as drawn.
  if (list->GetCount() >= 2 && !DrawCell(*list->GetEntry(1), secondPart, FRightHalf, color)) return false;
  // Kind 3 differs from kind 2 only in this line between the halves.
  if (list->Kind == 3) FDrawer->DrawLeftEdge(FRightHalf);
  return true;
}

bool TBorHachIF::DrawCell(const TRockClassEntry& entry, const QString& name, const TZrRect& rect, std::int32_t color) {
  if (!FDraw || !FCorrection) return false;
  const std::int32_t form = entry.RockForm.GetValue();
  // The address is compared, not the coordinates. A fill, buried or topsoil code in a half cell
  // therefore goes through the ordinary lookup below, as it cannot be split again.
  if (&rect == &FFullRect && (form == kHachCodeFill || form == kHachCodeBuried || form == kHachCodeTopsoil))
    return DrawFillSplit(entry, name, color);

  std::int32_t category = 0;
  bool mark = false;
  const TBoringHachItem* found = FCorrection->FindByPriority(entry, category, mark);
  // An entry without a hatch leaves its cell blank but reports success, so DrawLayer still goes on
  // to the right half.
  if (!found) return true;
  FDrawer->DrawHach(*found, rect, FHachColor, color);
  THachMarkFlags first;
  THachMarkFlags second;
  // This clears both sets first, so the pumice and tuff flags have to be set after it.
  AnalyzeAdmixtures(found->arrange, entry, name, first, second);
  if (category == hctRock) {
    bool pumice = false;
    bool tuffaceous = false;
    HasPumice(entry, name, pumice);
    IsTuffaceous(entry, name, tuffaceous);
    if (mark || pumice || tuffaceous) {
      second[9] = pumice;
      first[10] = tuffaceous;
    }
  } else if (category < hctForm || category > hctMForm) {
    return false;
  }
  FDrawer->DrawMarks(first, second, rect);
  if (FExpandDecoration) {
    std::int32_t kind = 0;
    GetWeatheringKind(entry, name, kind);
    FDrawer->DrawWeatheringLines(kind, rect);
  }
  return true;
}

// Fill or topsoil over the whole width; with a rock code the fill goes into the left half and
// the rock's hatch with its marks into the right half.
bool TBorHachIF::DrawFillSplit(const TRockClassEntry& entry, const QString& name, std::int32_t color) {
  const std::int32_t form = entry.RockForm.GetValue();
  const std::int32_t rockCode = entry.Rock.GetValue();
  bool mark = false;
  // No rock to show beside the fill: it takes the whole width, or the cell fails when the form has
  // no hatch.
  if (entry.Rock.IsNoValue() || rockCode == 0) {
    const TBoringHachItem* formItem = FCorrection->Find(hctForm, form, mark);
    if (!formItem) return false;
    FDrawer->DrawHach(*formItem, FFullRect, FHachColor, color);
    return true;
  }
  // Needed here because DrawLayer sets the halves' depths only for kinds 2 and 3, while this path
  // is reached from kind 1.
  FLeftHalf.Top = FRightHalf.Top = FFullRect.Top;
  FLeftHalf.Bottom = FRightHalf.Bottom = FFullRect.Bottom;
  const TBoringHachItem* formItem = FCorrection->Find(hctForm, form, mark);
  const TBoringHachItem* rockItem = FCorrection->Find(hctRock, rockCode, mark);
  // A rock code without a hatch gives the right half nothing to show, so the fill keeps the full
  // width.
  const TZrRect& fillRect = rockItem ? FLeftHalf : FFullRect;
  // Beside a rock code, a form without a hatch is still drawn: topsoil as single diagonals, fill
  // and buried as double ones.
  if (formItem)
    FDrawer->DrawHach(*formItem, fillRect, FHachColor, color);
  else if (form == kHachCodeTopsoil)
    FDrawer->DrawDiagonal(fillRect);
  else
    FDrawer->DrawDoubleDiagonal(fillRect);
  if (rockItem) {
    FDrawer->DrawHach(*rockItem, FRightHalf, FHachColor, color);
    bool pumice = false;
    bool tuffaceous = false;
    HasPumice(entry, name, pumice);
    IsTuffaceous(entry, name, tuffaceous);
    // In a split cell the admixtures are analysed and drawn only when one of these three holds.
    if (mark || pumice || tuffaceous) {
      THachMarkFlags first;
      THachMarkFlags second;
      AnalyzeAdmixtures(rockItem->arrange, entry, name, first, second);
      second[9] = pumice;
      first[10] = tuffaceous;
      FDrawer->DrawMarks(first, second, FRightHalf);
    }
    if (FExpandDecoration) {
      std::int32_t kind = 0;
      GetWeatheringKind(entry, name, kind);
      FDrawer->DrawWeatheringLines(kind, FRightHalf);
    }
    FDrawer->DrawLeftEdge(FRightHalf);
  }
  return true;
}

// --- name analysis ---

void TBorHachIF::AnalyzeAdmixtures(std::int32_t arrange, const TRockClassEntry& entry, const QString& name,
                                   THachMarkFlags& first, THachMarkFlags& second) const {
  // The first set holds materials in the sense of 質 (sandy, silty), the second those mixed in (混).
  // Both are outputs, and earlier contents are lost.
  first.Clear();
  second.Clear();
  switch (arrange) {
    case haMuddy: first[4] = true; break;
    case haSilty: first[3] = true; break;
    case haSandy: first[2] = true; break;
    case haGravely: first[1] = true; break;
    case haTuffecious: first[10] = true; break;
    default: break;
  }
  const std::int32_t stored = entry.Rock.GetValue();
  // Raised below for some codes, while the skip tests for the name need the code as stored.
  std::int32_t c = stored;
  // These codes keep just the mark from the arrangement; neither their digits nor the name are
  // read.
  if (InRange(c, 112000000, 113999999)) return;
  if (InRange(c, 521110000, 529999999)) {
    second[0] = true;
    // Moves the code into the 53 group, so one set of rules serves both. Stored 521112034 sets
    // second[0] and becomes 531112034; its tens digit 3 sets first[3], its units digit 4
    // second[4], and the range from 531112000 adds second[2].
    c += 10000000;
  }
  // The two excepted codes end in 1 and 2, which would otherwise be read as admixture digits.
  if (InRange(c, 500000000, 599999999) && c != 599100001 && c != 599100002) {
    const int tens = (c / 10) % 10;
    const int units = c % 10;
    if (tens >= 1 && tens <= 6) first[tens] = true;
    if (units >= 1 && units <= 8) second[units] = true;
  }
  for (const TCodeAdmixture& range : kCodeAdmixtures) {
    if (!InRange(c, range.from, range.to)) continue;
    (range.first ? first : second)[range.index] = true;
    break;
  }
  if (!FExpandDecoration) return;

  const bool skipOrganic = InRange(stored, 522200000, 522299999) || InRange(stored, 523000000, 523999999) ||
                           InRange(stored, 532200000, 532299999) || InRange(stored, 533000000, 533999999);
  // For these codes 火山灰 before 質 adds no mark of its own.
  const bool skipAsh = InRange(stored, 522300000, 522399999) || InRange(stored, 532300000, 532399999);
  const QStringView text(name);
  qsizetype offset = 0;
  for (;;) {
    qsizetype step = 1;
    // 混 is searched first, then まじり, and 質 only when neither remains from the offset on. In
    // 礫混シルト質砂 the first pass finds 混 and 礫 sets second[1]; the next finds 質 and シルト sets first[3];
    // the third finds nothing and ends the loop.
    qsizetype p = text.indexOf(u'混', offset);
    if (p < 0) {
      p = text.indexOf(u"まじり", offset);
      if (p >= 0) step = 3;
    }
    if (p >= 0) {
      const QStringView segment = text.mid(offset, p - offset);
      if (!segment.isEmpty())
        if (const TAdmixtureWord* row = FindAdmixtureWord(segment.back())) MarkRow(segment, second, *row);
    } else {
      p = text.indexOf(u'質', offset);
      if (p < 0) break;
      const QStringView segment = text.mid(offset, p - offset);
      if (!segment.isEmpty() && IsQualityKey(segment.back())) {
        const QChar last = segment.back();
        const bool skipped = (last == u'質' && skipOrganic) || (last == u'灰' && skipAsh);
        if (!skipped) MarkRow(segment, first, *FindAdmixtureWord(last));
      }
    }
    // Stepping past the whole match, three characters for まじり, makes every pass advance, so the
    // loop ends.
    offset = p + step;
  }
}

void TBorHachIF::GetWeatheringKind(const TRockClassEntry& entry, const QString& name, std::int32_t& kind) const {
  // 0 stands for no lines, 1 for weathering without a stated degree, 2 for weak, 3 for middle and
  // 4 for strong: 強風化花崗岩 gives 4. Soil codes stay at 0 whatever the name says.
  kind = 0;
  if (!FExpandDecoration) return;
  if (!entry.Rock.IsNoValue() && IsHachSoilCode(entry.Rock.GetValue())) return;
  if (name.contains(u"風化")) {
    kind = 1;
    if (name.contains(u"弱風化"))
      kind = 2;
    else if (name.contains(u"中風化"))
      kind = 3;
    else if (name.contains(u"強風化"))
      kind = 4;
  }
  // Runs after the Japanese words, so in a name with both the English wording decides.
  if (name.toLower().contains(u"weathered")) {
    kind = 1;
    if (name.contains(u"weak weathered") || name.contains(u"light weathered"))
      kind = 2;
    else if (name.contains(u"middle weathered"))
      kind = 3;
    else if (name.contains(u"heavy weathered") || name.contains(u"strong weathered"))
      kind = 4;
  }
}

void TBorHachIF::HasPumice(const TRockClassEntry& entry, const QString& name, bool& flag) const {
  flag = false;
  if (!FExpandDecoration) return;
  // Pumice is the reverse of weathering: it applies to soil codes only, and an entry without a
  // rock code has none.
  if (entry.Rock.IsNoValue() || !IsHachSoilCode(entry.Rock.GetValue())) return;
  const qsizetype p = name.indexOf(u"軽石");
  if (p >= 0) {
    const QStringView rest = QStringView(name).mid(p + 2);
    for (const QStringView phrase : {QStringView(u"混り"), QStringView(u"混じり"), QStringView(u"まじり")}) {
      if (rest.startsWith(phrase)) {
        // Something must follow the phrase for the pumice to be mixed into: 軽石混り砂 sets the flag,
        // 軽石混り alone does not.
        flag = rest.size() > phrase.size();
        break;
      }
    }
    // Once 軽石 occurs, the English wording is not tried, so plain 軽石 gives false.
    return;
  }
  flag = name.toLower().contains(u"with pumice");
}

void TBorHachIF::IsTuffaceous(const TRockClassEntry& entry, const QString& name, bool& flag) const {
  flag = false;
  if (!FExpandDecoration) return;
  // This exact name is tested before the soil codes are turned away, so with the option on it
  // counts as tuffaceous even though it names a clay.
  if (name == u"凝灰質粘土" && FTuffeciousByTuffClay) {
    flag = true;
    return;
  }
  if (!entry.Rock.IsNoValue() && IsHachSoilCode(entry.Rock.GetValue())) return;
  if (name.contains(u"凝灰質")) {
    flag = true;
    return;
  }
  const QString lower = name.toLower();
  flag = lower.contains(u"tufaceous") || lower.contains(u"tuffaceous");
}
