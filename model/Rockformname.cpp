#include "Rockformname.h"

#include "Rockformdata.h"
#include "Rocksoil.h"
#include "Soilnameanalysis.h"

namespace {

TTaggedInt& Slot(TRockClassEntry& entry, std::int32_t kind) {
  switch (kind) {
    case 1: return entry.Rock;
    case 2: return entry.RockForm;
    case 3: return entry.MetamorphicRock;
    default: return entry.MetamorphicRockForm;
  }
}

// Soil and stone codes: not taken from a user rock form for a shortened text.
bool IsSoilCode(std::int32_t code) { return code >= 500000000 && code <= 539999999; }

// The tree's node of a whole name: its primary node or else its first.
bool FindTreeName(const TRockFormDatas& forms, const QString& name, std::int32_t& kind, std::int32_t& code) {
  TRockFormNameEntry entry;
  if (!forms.FindName(name, &entry) || entry.Nodes.empty()) return false;
  const TRockFormData* node = entry.Primary ? entry.Primary : entry.Nodes.front();
  kind = node->Kind;
  code = node->Code;
  return true;
}

}  // namespace

QString TrimRockSoilText(const QString& text) {
  qsizetype start = 0;
  qsizetype end = text.size();
  while (start < end && text.at(start).unicode() <= 0x20) ++start;
  while (end > start && text.at(end - 1).unicode() <= 0x20) --end;
  return text.mid(start, end - start);
}

bool AnalyzeUserSoilName(const QString& text, std::int32_t& kind, std::int32_t& code, const TRockFormDatas& forms) {
  TUserRockFormData form;
  if (!forms.FindUserRockFormAtEnd(text, &form)) return false;
  kind = form.type;
  code = form.code;
  if (form.text == text) return true;

  QString prefix = text.left(text.size() - form.text.size());
  prefix.replace(QStringLiteral(u"まじり"), QStringLiteral(u"混"));
  prefix.replace(QStringLiteral(u"混じり"), QStringLiteral(u"混"));
  prefix.replace(QStringLiteral(u"混り"), QStringLiteral(u"混"));
  QStringList admixturePieces;
  QStringList qualifierPieces;
  SplitSoilNamePieces(prefix, admixturePieces, qualifierPieces);
  return ApplySoilQualifiers(code, admixturePieces, qualifierPieces);
}

bool AnalyzeRockFormName(QString text, std::int32_t& kind, std::int32_t& code, const TRockFormDatas& forms,
                         QString& matched, bool& user) {
  user = false;
  matched = TrimRockSoilText(text);
  if (matched.isEmpty()) return false;

  if (AnalyzeUserSoilName(matched, kind, code, forms)) {
    user = true;
    return true;
  }
  if (FindTreeName(forms, matched, kind, code)) return true;
  TUserRockFormData form;
  if (forms.FindUserRockForm(matched, &form)) {
    kind = form.type;
    code = form.code;
    user = true;
    return true;
  }
  if (AnalyzeSoilName(matched, kind, code)) return true;
  if (matched.endsWith(u'層')) return AnalyzeRockFormName(matched.left(matched.size() - 1), kind, code, forms, matched, user);

  while (matched.size() >= 3) {
    matched.remove(0, 1);
    if (FindTreeName(forms, matched, kind, code)) return true;
    if (forms.FindUserRockForm(matched, &form) && !IsSoilCode(form.code)) {
      kind = form.type;
      code = form.code;
      user = true;
      return true;
    }
  }
  return false;
}

int ApplyRockFormName(const QString& text, TRockClassEntry& entry, const TRockFormDatas& forms, QString& matched) {
  std::int32_t kind = -1;
  std::int32_t code = 0;
  bool user = false;
  if (!AnalyzeRockFormName(text, kind, code, forms, matched, user)) return -1;
  if (kind < 1 || kind > 4) return -1;
  static const std::int32_t kPaired[5] = {0, 3, 4, 1, 2};
  if (!Slot(entry, kPaired[kind]).IsNoValue() || Slot(entry, kind).GetTag() != kTagOther) return 1;
  Slot(entry, kind) = TTaggedInt(code, user ? kTagUser : kTagAuto);
  return 0;
}

int ApplyRockFormParts(const QStringList& parts, int index, TRockClassEntry& entry, QString& matched) {
  const int n = static_cast<int>(parts.size());
  const TRockFormDatas& forms = *GetRockFormDatas();
  if (index < n || matched.isEmpty()) {
    for (int i = index < 0 ? 0 : index; i < n; ++i)
      if (ApplyRockFormName(parts[i], entry, forms, matched) == 1) return i;
    return n;
  }
  if (index <= 0 || index > n) return n;
  const QString& last = parts[index - 1];
  if (last.size() <= matched.size()) return n;
  const QString head = last.left(last.size() - matched.size());
  QString tail = last.right(matched.size());
  const int result = ApplyRockFormName(head, entry, forms, tail);
  return result == 1 ? n : 99;
}
