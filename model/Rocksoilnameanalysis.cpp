#include "Rocksoilnameanalysis.h"

#include <algorithm>

#include "Rockformdata.h"
#include "Rocknametable.h"
#include "Soilnameanalysis.h"

namespace {

TTaggedInt& Member(TRockClassEntry& entry, std::int32_t kind) {
  switch (kind) {
    case 1: return entry.Rock;
    case 2: return entry.RockForm;
    case 3: return entry.MetamorphicRock;
    default: return entry.MetamorphicRockForm;
  }
}

bool AllUnset(const TRockClassEntry& entry) {
  return entry.Rock.IsNoValue() && entry.RockForm.IsNoValue() && entry.MetamorphicRock.IsNoValue() &&
         entry.MetamorphicRockForm.IsNoValue();
}

TRockClassEntry UnknownEntry() {
  TRockClassEntry entry;
  entry.Rock = TTaggedInt(kUnknownRockCode, kTagAuto);
  return entry;
}

// One part through the recognition with the process-wide tree: the value (unset with tag 0
// when not recognised) and the kind (-1 when not recognised).
struct TPartLookup {
  TTaggedInt Value{kNoValueInt, kTagAuto};
  std::int32_t Kind = -1;
  QString Matched;
};

TPartLookup LookUpPart(const QString& part) {
  TPartLookup result;
  std::int32_t kind = -1;
  std::int32_t code = 0;
  bool user = false;
  if (AnalyzeRockFormName(part, kind, code, *GetRockFormDatas(), result.Matched, user)) {
    result.Value = TTaggedInt(code, user ? kTagUser : kTagAuto);
    result.Kind = kind;
  }
  return result;
}

// The parenthesised note (trimmed; empty when there is none or it is empty) and the text cut
// before the first "(".
QString CutNote(QString& text) {
  const qsizetype open = text.indexOf(u'(');
  if (open < 0) return QString();
  QString note;
  const qsizetype close = text.indexOf(u')', open + 1);
  if (close > open + 1) note = TrimRockSoilText(text.mid(open + 1, close - open - 1));
  text.truncate(open);
  return note;
}

// The rock group from the name's ending, which is removed.
std::int32_t CutGroupSuffix(QString& text) {
  if (text.size() >= 3 && text.endsWith(QStringLiteral(u"互層"))) {
    text.chop(2);
    return kRockGroupAlternation;
  }
  if (text.size() >= 4) {
    if (text.endsWith(QStringLiteral(u"混在層"))) {
      text.chop(3);
      return kRockGroupMixture;
    }
    if (text.endsWith(QStringLiteral(u"混在岩"))) text.chop(3);
  }
  return kRockGroupSingle;
}

void ReportRest(const QStringList& parts, int from, int to, std::vector<TRockSoilNamePart>& reports) {
  for (int j = from; j < to; ++j) reports.emplace_back(parts[j], parts[j], -1, -1);
}

}  // namespace

namespace {
TRockSoilNameSplitter CurrentSplitter = &SplitRockSoilNameShared;
}  // namespace

TRockSoilNameSplitter SetRockSoilNameSplitter(TRockSoilNameSplitter splitter) {
  const TRockSoilNameSplitter previous = CurrentSplitter;
  CurrentSplitter = splitter ? splitter : &SplitRockSoilNameShared;
  return previous;
}

bool SplitRockSoilName(QString text, std::int32_t& group, QStringList& parts, std::int32_t& noteStart) {
  return CurrentSplitter(std::move(text), group, parts, noteStart);
}

bool SplitRockSoilNameShared(QString text, std::int32_t& group, QStringList& parts, std::int32_t& noteStart) {
  if (text.isEmpty()) return false;
  noteStart = -1;
  const QString note = CutNote(text);
  group = CutGroupSuffix(text);
  if (group != kRockGroupSingle) text.replace(QStringLiteral(u"優勢"), QStringLiteral(u"・"));
  if (!note.isEmpty()) {
    noteStart = -static_cast<std::int32_t>(note.split(u'・').size());
    text += u'・' + note;
  }
  if (group == kRockGroupSingle) parts = QStringList{text};
  else parts = text.split(u'・');
  if (!note.isEmpty()) noteStart += static_cast<std::int32_t>(parts.size());
  return true;
}

bool PutRockFormCode(TRockClassEntry& entry, std::int32_t kind, const TTaggedInt& value, bool& taken) {
  if (kind < 1 || kind > 4) return false;
  TTaggedInt& member = Member(entry, kind);
  taken = !member.IsNoValue();
  if (!taken) member = value;
  return true;
}

bool IsFormOnlyEntry(const TRockClassEntry& entry) {
  return entry.Rock.IsNoValue() && entry.MetamorphicRock.IsNoValue() &&
         (!entry.RockForm.IsNoValue() || !entry.MetamorphicRockForm.IsNoValue());
}

bool ApplyNoteNameParts(TRockClassList& list, const QStringList& parts, std::int32_t noteStart,
                        std::vector<TRockSoilNamePart>& reports) {
  if (list.GetCount() != 1 || !IsFormOnlyEntry(*list.GetEntry(0))) return false;
  int current = 0;
  bool added = false;
  const int n = static_cast<int>(parts.size());
  for (int i = noteStart < 0 ? 0 : noteStart; i < n; ++i) {
    const TPartLookup found = LookUpPart(parts[i]);
    if (found.Kind != 1 && found.Kind != 3) {
      reports.emplace_back(parts[i], found.Matched, -1, -1);
      continue;
    }
    TTaggedInt& member = Member(*list.GetEntry(current), found.Kind);
    if (member.IsNoValue()) {
      member = found.Value;
      continue;
    }
    if (added) {
      ReportRest(parts, i, n, reports);
      return true;
    }
    const TRockClassEntry first = *list.GetEntry(0);
    TRockClassEntry entry;
    entry.RockForm = first.RockForm;
    entry.MetamorphicRockForm = first.MetamorphicRockForm;
    Member(entry, found.Kind) = found.Value;
    list.AddEntry(entry);
    current = list.GetCount() - 1;
    added = true;
  }
  return true;
}

bool AnalyzeRockSoilName(QString text, TRockClassList& list, std::vector<TRockSoilNamePart>& reports) {
  std::int32_t group = kRockGroupSingle;
  QStringList parts;
  std::int32_t noteStart = -1;
  if (!SplitRockSoilName(text, group, parts, noteStart)) return false;
  reports.clear();
  const int partCount = static_cast<int>(parts.size());
  const int mainCount = noteStart < 0 ? partCount : noteStart;

  list.Clear();
  list.AddEntry(TRockClassEntry());
  list.Kind = group;
  int entryNumber = 0;
  bool failure = false;

  for (int i = 0; i < mainCount; ++i) {
    const QString& part = parts[i];
    const TPartLookup found = LookUpPart(part);
    bool taken = false;
    if (group != kRockGroupSingle && i == 1 && mainCount == 2) {
      list.AddEntry(TRockClassEntry());
      entryNumber = 1;
      PutRockFormCode(*list.GetEntry(entryNumber), found.Kind, found.Value, taken);
    } else if (!PutRockFormCode(*list.GetEntry(entryNumber), found.Kind, found.Value, taken)) {
      reports.emplace_back(part, found.Matched, -1, -1);
      failure = true;
      continue;
    }
    if (taken) {
      if (entryNumber > 0) {
        ReportRest(parts, i, mainCount, reports);
        failure = true;
        break;
      }
      list.AddEntry(TRockClassEntry());
      entryNumber = 1;
      PutRockFormCode(*list.GetEntry(entryNumber), found.Kind, found.Value, taken);
    }
    reports.emplace_back(part, found.Matched, found.Kind, entryNumber);
  }

  if (noteStart > 0 && noteStart < partCount) {
    const bool applied = partCount - noteStart >= 2 && ApplyNoteNameParts(list, parts, noteStart, reports);
    if (!applied) {
      const TPartLookup found = LookUpPart(parts[noteStart]);
      bool taken = false;
      if (!PutRockFormCode(*list.GetEntry(entryNumber), found.Kind, found.Value, taken)) {
        reports.emplace_back(parts[noteStart], found.Matched, -1, -1);
        failure = true;
      }
    }
  }

  if (group == kRockGroupSingle) {
    TRockClassEntry& first = *list.GetEntry(0);
    if (AllUnset(first)) first.Rock = TTaggedInt(kUnknownRockCode, kTagAuto);
  } else if (list.GetCount() == 1) {
    const TRockClassEntry old = *list.GetEntry(0);
    const bool haveReport = !reports.empty();
    if (haveReport) {
      const QString& t = reports.front().Text;
      const QString& m = reports.front().Name;
      if (t.size() > m.size()) {
        const TPartLookup head = LookUpPart(t.left(t.size() - m.size()));
        TRockClassEntry entry;
        bool taken = false;
        if (PutRockFormCode(entry, head.Kind, head.Value, taken)) {
          list.Clear();
          list.AddEntry(entry);
          list.AddEntry(old);
        }
      }
    }
    if (list.GetCount() == 1) {
      const TRockClassEntry unknown = UnknownEntry();
      if (!haveReport || reports.front().Kind == -1) {
        TRockClassEntry copy = old;
        if (copy.Rock.IsNoValue() && copy.MetamorphicRock.IsNoValue()) copy.Rock = TTaggedInt(kUnknownRockCode, kTagAuto);
        list.Clear();
        list.AddEntry(unknown);
        list.AddEntry(copy);
      } else {
        list.AddEntry(unknown);
      }
    }
  }

  if (!failure) reports.clear();
  return true;
}

bool AnalyzeRockSoilClassList(QString text, TRockClassList& list) {
  if (text.isEmpty()) return false;
  const TRockFormDatas& forms = *GetRockFormDatas();
  TRockClassEntry noteEntry;
  const QString note = CutNote(text);
  if (!note.isEmpty()) {
    QString matched;
    ApplyRockFormName(note, noteEntry, forms, matched);
  }
  list.Clear();
  const std::int32_t group = CutGroupSuffix(text);
  list.Kind = group;
  if (group != kRockGroupSingle) text.replace(QStringLiteral(u"優勢"), QStringLiteral(u"・"));

  QStringList parts;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text.at(i).unicode();
    if (c == u'・' || c == u'･' || c == u'-' || c == u',' || c == u'，' || c == u'、') {
      parts.append(text.mid(start, i - start));
      start = i + 1;
    }
  }
  parts.append(text.mid(start));

  QString matched;
  TRockClassEntry first;
  const int next = ApplyRockFormParts(parts, 0, first, matched);
  list.AddEntry(first);

  if (group == kRockGroupSingle) {
    TRockClassEntry& entry = *list.GetEntry(0);
    for (std::int32_t kind = 1; kind <= 4; ++kind)
      if (Member(entry, kind).IsNoValue() && !Member(noteEntry, kind).IsNoValue())
        Member(entry, kind) = Member(noteEntry, kind);
  } else {
    TRockClassEntry second;
    if (ApplyRockFormParts(parts, next, second, matched) == 99) {
      list.Clear();
      list.AddEntry(second);
      list.AddEntry(first);
    } else {
      list.AddEntry(second);
    }
  }
  return true;
}

bool NormalizeRockSoilName(QString& name) {
  name = TrimRockSoilText(name);
  // Most names hold none of the three: the copy to fold is made only for one that does.
  const auto folded = [](QChar c) { return c == u'（' || c == u'）' || c == u'･'; };
  if (std::none_of(name.cbegin(), name.cend(), folded)) return false;
  QString copy = name;
  for (QChar& c : copy) {
    if (c == u'（') c = u'(';
    else if (c == u'）') c = u')';
    else if (c == u'･') c = u'・';
  }
  name = copy;
  return true;
}

void SetRockSoilName(const QString& text, TRockSoil& layer) {
  const QString trimmed = TrimRockSoilText(text);
  TRockClassList list;
  std::vector<TRockSoilNamePart> reports;
  if (!AnalyzeRockSoilName(trimmed, list, reports)) return;
  layer.ClearRockClassLists();
  layer.Name = trimmed;
  layer.AddRockClassList(list);
}

namespace {

// The layer's name made uniform as UpdateRockSoilClassification makes it; false for an empty name.
bool PrepareLayerName(TRockSoil& layer) {
  if (layer.Name.isEmpty()) return false;
  QString name = layer.Name;
  if (NormalizeRockSoilName(name)) layer.Name = name;
  return true;
}

// The reconciliation of the layer's stored codes with the analysis of its name.
void ReconcileClassification(TRockSoil& layer, const TRockClassList& analysed) {
  TRockClassList* stored = layer.GetRockClassListCount() > 0 ? layer.GetRockClassList(0) : nullptr;
  if (!stored || stored->GetCount() == 0 || AllUnset(*stored->GetEntry(0))) {
    layer.ClearRockClassLists();
    layer.AddRockClassList(analysed);
    return;
  }
  if (stored->Kind == analysed.Kind) {
    const int entries = stored->Kind == kRockGroupSingle ? 1 : 2;
    for (int e = 0; e < entries; ++e) {
      if (e >= stored->GetCount() || e >= analysed.GetCount()) break;
      TRockClassEntry& mine = *stored->GetEntry(e);
      TRockClassEntry theirs = *analysed.GetEntry(e);
      for (std::int32_t kind = 1; kind <= 4; ++kind) {
        TTaggedInt& member = Member(mine, kind);
        member.SetTag(member.GetValue() == Member(theirs, kind).GetValue() ? kTagAuto : kTagUser);
      }
    }
    return;
  }
  const int entries = stored->GetCount() >= 2 ? 2 : 1;
  for (int e = 0; e < entries; ++e) {
    TRockClassEntry& mine = *stored->GetEntry(e);
    for (std::int32_t kind = 1; kind <= 4; ++kind)
      if (!Member(mine, kind).IsNoValue()) Member(mine, kind).SetTag(kTagUser);
  }
}

}  // namespace

void UpdateRockSoilClassification(TRockSoil& layer) {
  if (!PrepareLayerName(layer)) return;
  TRockClassList analysed;
  AnalyzeRockSoilClassList(layer.Name, analysed);
  ReconcileClassification(layer, analysed);
}

void UpdateRockSoilClassification(TRockSoil& layer, TRockSoilNameAnalyses& analyses) {
  if (!PrepareLayerName(layer)) return;
  ReconcileClassification(layer, analyses.ClassList(layer.Name));
}

const TRockClassList& TRockSoilNameAnalyses::ClassList(const QString& name) {
  for (const auto& [text, list] : FLists) {
    if (text == name) return list;
  }
  TRockClassList& list = FLists.size() < kKeptNames ? FLists.emplace_back(name, TRockClassList()).second : FBeyond;
  list = TRockClassList();
  AnalyzeRockSoilClassList(name, list);
  return list;
}

bool FindRockSoilDivision(const QString& text, TRockSoilDivision& division) {
  if (!text.isEmpty()) {
    for (const TRockNameEntry& row : RockNameTable) {
      if (row.Code == kRockNameTableEndCode) break;
      if (row.Name.contains(text)) {
        division.Clear();
        division.Name[0] = text;
        division.Symbol[0] = QString::fromUtf16(row.Symbol);
        division.Code[0] = TTaggedInt(row.Code, kTagAuto);
        return true;
      }
    }
  }
  std::int32_t kind = -1;
  std::int32_t code = 0;
  if (AnalyzeSoilName(text, kind, code) && kind >= 1 && kind <= 4) {
    TRockClassEntry entry;
    Member(entry, kind) = TTaggedInt(code, kTagAuto);
    TRockClassList list;
    list.Kind = kRockGroupSingle;
    list.AddEntry(entry);
    TRockSoil layer;
    layer.AddRockClassList(list);
    if (layer.UpdateClassification(2)) {
      division = layer.Division;
      return true;
    }
  }
  return false;
}

bool FindRockFormHits(const QString& text, std::vector<TRockFormHit>& hits) {
  TRockFormNameEntry entry;
  if (GetRockFormDatas()->SearchName(text, &entry)) {
    hits.clear();
    for (const TRockFormData* node : entry.Nodes) {
      TRockFormHit hit;
      for (const QString& name : node->Names) {
        if (name.contains(text)) {
          hit.Name = name;
          break;
        }
      }
      hit.Text = node->Text;
      hit.Code = node->Code;
      hit.Kind = node->Kind;
      hits.push_back(hit);
    }
    return true;
  }
  std::int32_t kind = -1;
  std::int32_t code = 0;
  if (AnalyzeSoilName(text, kind, code)) {
    hits.clear();
    hits.push_back(TRockFormHit{text, QString(), code, kind});
    return true;
  }
  return false;
}
