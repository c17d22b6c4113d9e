// The layer sheet's working records, their line map and the distribution and collection of the
// document's classification lists over the layer rows.

#include "Soileditfrm_rocksoil_class.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEngClass = 4;
constexpr int kColor = 5;

// The member of a code kind, or null.
template <class Sub>
auto CodeMember(Sub& sub, int kind) -> decltype(&sub.Weather) {
  switch (kind) {
    case 6: return &sub.Weather;
    case 7: return &sub.Alteration;
    case 8: return &sub.Crush;
    case 9: return &sub.HardSediment;
    case 10: return &sub.CoreShape;
    case 11: return &sub.CrackState;
    case 12: return &sub.DensityCode;
    case 13: return &sub.ConsistencyCode;
    case 14: return &sub.RockClass;
    default: return nullptr;
  }
}

template <class Sub>
auto TextMember(Sub& sub, int kind) -> decltype(&sub.EngClass) {
  switch (kind) {
    case 4: return &sub.EngClass;
    case 5: return &sub.Color;
    case 12: return &sub.DensityText;
    case 13: return &sub.ConsistencyText;
    default: return nullptr;
  }
}

std::int32_t CodeOrDash(std::int32_t code) { return code == kNoValueInt ? -1 : code; }

bool ByDepth(const TBasicDepthDataObject& a, const TBasicDepthDataObject& b) { return a.Depth < b.Depth; }

// The point-list walk shared by texts and codes: write(sub, atItem) puts the item's value into
// a sub-line, atItem telling the item's own depth from a repetition at a layer bottom.
template <class Item, class Write>
bool DistributePoints(TTempRockSoilRows& rows, const std::vector<Item>& list, Write write) {
  if (list.empty()) return true;
  auto cursor = rows.begin();
  for (const Item& item : list) {
    if (cursor == rows.end()) return false;
    while (cursor->Depth < item.Depth) {
      write(cursor->FindOrAddSub(cursor->Depth), item, false);
      if (++cursor == rows.end()) return false;
    }
    write(cursor->FindOrAddSub(item.Depth), item, true);
    if (cursor->Depth == item.Depth) ++cursor;
  }
  return true;
}

}  // namespace

// --- TTempRockSoilSub ---

void TTempRockSoilSub::SetText(int kind, const QString& text) {
  if (QString* member = TextMember(*this, kind)) *member = kind == kEngClass && text.isEmpty() ? u"-"_s : text;
}

QString TTempRockSoilSub::GetText(int kind) const {
  const QString* member = TextMember(*this, kind);
  return member ? *member : QString();
}

std::int32_t TTempRockSoilSub::GetCode(int kind) const {
  const std::int32_t* member = CodeMember(*this, kind);
  return member ? *member : kNoValueInt;
}

void TTempRockSoilSub::SetCode(int kind, std::int32_t code) {
  if (std::int32_t* member = CodeMember(*this, kind)) *member = code;
}

// --- TTempObservedData ---

bool TTempObservedData::HasContent() const {
  if (!Text.isEmpty()) return true;
  return Underline == kUnderlineOn && !Depth.IsNoValue();
}

void TTempObservedData::SetDocumentText(const QString& text) {
  Text = text;
  Text.replace(u"\\n"_s, u"\r\n"_s);
}

QString TTempObservedData::GetDocumentText() const {
  QString text = Text;
  text.replace(u"\r\n"_s, u"\\n"_s);
  text.replace(u'\n', u"\\n"_s);
  text.replace(u'\r', u"\\n"_s);
  while (text.size() >= 2 && text.endsWith(u"\\n"_s)) text.chop(2);
  return text;
}

void TTempObservedData::AppendLine(const QString& line) {
  if (!Text.isEmpty()) Text += u"\r\n"_s;
  Text += line;
}

// --- TTempRockSoilEdit ---

void TTempRockSoilEdit::SetRockSoil(const TRockSoil& layer) {
  RockSoil = layer;
  SoilName = layer.Name;
  Depth = layer.Depth;
}

TTempRockSoilSub& TTempRockSoilEdit::FindOrAddSub(const TDepth& depth) {
  for (TTempRockSoilSub& sub : Subs)
    if (sub.Depth == depth) return sub;
  TTempRockSoilSub& added = Subs.emplace_back();
  added.Depth = depth;
  return added;
}

void TTempRockSoilEdit::BuildLineMap() {
  std::sort(Subs.begin(), Subs.end(), ByDepth);
  std::sort(Articles.begin(), Articles.end(), ByDepth);
  std::vector<TRockSoilLine> work;
  for (std::size_t i = 0; i < Subs.size(); ++i) work.push_back({static_cast<std::int32_t>(i), -1});
  auto cursor = work.begin();
  bool shown = false;  // the cursor's sub-line already has a line
  Lines.clear();
  for (std::size_t j = 0; j < Articles.size(); ++j) {
    const auto article = static_cast<std::int32_t>(j);
    const TDepth& upper = Articles[j].UpperDepth;
    for (;;) {
      if (cursor == work.end()) {
        Lines.push_back({-1, article});
        break;
      }
      if (Subs[static_cast<std::size_t>(cursor->SubIndex)].Depth > upper) {
        if (!Lines.empty() && Lines.back().SubIndex == cursor->SubIndex) Lines.back().SubIndex = -1;
        Lines.push_back({cursor->SubIndex, article});
        shown = true;
        break;
      }
      if (!shown) Lines.push_back(*cursor);
      shown = false;
      ++cursor;
    }
  }
  if (cursor != work.end()) {
    if (!shown) Lines.push_back(*cursor);
    Lines.insert(Lines.end(), cursor + 1, work.end());
  }
}

// --- the lists over the rows ---

bool DistributeTextItems(TTempRockSoilRows& rows, const std::vector<TDepthTextObject>& list, int kind) {
  return DistributePoints(rows, list, [kind](TTempRockSoilSub& sub, const TDepthTextObject& item, bool atItem) {
    // Only at the item's own depth does an empty colour read "-"; a repetition stays empty.
    sub.SetText(kind, atItem && kind == kColor && item.Text.isEmpty() ? u"-"_s : item.Text);
  });
}

bool DistributeCodeItems(TTempRockSoilRows& rows, const std::vector<TDepthIntObject>& list, int kind) {
  return DistributePoints(rows, list, [kind](TTempRockSoilSub& sub, const TDepthIntObject& item, bool) {
    sub.SetCode(kind, CodeOrDash(item.Value));
  });
}

bool DistributeRangeCodeItems(TTempRockSoilRows& rows, const std::vector<TRangeDepthIntObject>& list, int kind) {
  TDepth previousLower(0);
  TDepth lastPassed(0);
  auto cursor = rows.begin();
  for (const TRangeDepthIntObject& item : list) {
    const TDepth& upper = item.UpperDepth;
    const TDepth& lower = item.Depth;
    const std::int32_t code = CodeOrDash(item.Value);
    // A skipped item (no row left) still ends where its range ends.
    if (cursor == rows.end()) {
      previousLower = lower;
      continue;
    }
    bool skipped = false;
    while (!(upper < cursor->Depth)) {
      lastPassed = cursor->Depth;
      if (++cursor == rows.end()) {
        skipped = true;
        break;
      }
    }
    if (skipped) {
      previousLower = lower;
      continue;
    }
    // An interval before this range carries no value; one that ends on a layer bottom needs no
    // mark, as collection starts again at every bottom.
    if (previousLower < upper && lastPassed != upper) cursor->FindOrAddSub(upper).SetCode(kind, -1);
    while (!(lower < cursor->Depth) && !(lower == cursor->Depth)) {
      cursor->FindOrAddSub(cursor->Depth).SetCode(kind, code);
      lastPassed = cursor->Depth;
      if (++cursor == rows.end()) {
        skipped = true;
        break;
      }
    }
    if (skipped) {
      previousLower = lower;
      continue;
    }
    cursor->FindOrAddSub(lower).SetCode(kind, code);
    previousLower = lower;
  }
  return true;
}

bool CollectTextItems(const TTempRockSoilRows& rows, std::vector<TDepthTextObject>& list, int kind) {
  list.clear();
  for (const TTempRockSoilEdit& row : rows)
    for (const TTempRockSoilSub& sub : row.Subs) {
      const QString text = sub.GetText(kind);
      if (text.isEmpty()) continue;
      TDepthTextObject item;
      item.Depth = sub.Depth;
      item.Text = text == u"-"_s ? QString() : text;
      list.push_back(std::move(item));
    }
  return true;
}

bool CollectCodeItems(const TTempRockSoilRows& rows, std::vector<TDepthIntObject>& list, int kind) {
  list.clear();
  for (const TTempRockSoilEdit& row : rows)
    for (const TTempRockSoilSub& sub : row.Subs) {
      const std::int32_t code = sub.GetCode(kind);
      if (code == kNoValueInt || sub.Depth.IsNoValue()) continue;
      TDepthIntObject item;
      item.Depth = sub.Depth;
      item.Value = code;
      list.push_back(item);
    }
  return true;
}

bool CollectRangeCodeItems(const TTempRockSoilRows& rows, std::vector<TRangeDepthIntObject>& list, int kind) {
  list.clear();
  TDepth upper(0);
  for (const TTempRockSoilEdit& row : rows) {
    for (const TTempRockSoilSub& sub : row.Subs) {
      const std::int32_t code = sub.GetCode(kind);
      if (code == kNoValueInt) continue;
      TRangeDepthIntObject item;
      item.UpperDepth = upper;
      item.Depth = sub.Depth;
      item.Value = code;
      if (!sub.Depth.IsNoValue()) list.push_back(item);
      upper = sub.Depth;
    }
    upper = row.Depth;
  }
  return true;
}

bool AdvanceToDepth(const TDepth& depth, TTempRockSoilCursor& cursor, TTempRockSoilCursor end) {
  for (; cursor != end; ++cursor)
    if (!(cursor->Depth < depth)) return true;
  return false;
}

bool AdvanceToArticle(const TDepth& upper, const TDepth& lower, TTempRockSoilCursor& cursor,
                      TTempRockSoilCursor end) {
  while (cursor != end) {
    if (cursor->Depth < lower) {
      ++cursor;
      continue;
    }
    if (cursor->Depth != upper) return true;
    return ++cursor != end;
  }
  return false;
}
