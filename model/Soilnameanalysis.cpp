/*
 * Turns a soil name into a nine-digit code by folding spelling variants, cutting the name at 混 and
 * 質 and looking up the main word that remains. AnalyzeSoilName drives the steps: GetSoilGroupCode
 * gives the group digits, then ApplySoilQualifiers picks the rules for that group. The pieces
 * before 混 and 質 travel through those rules in two lists, and a piece is erased once used, so it
 * cannot count twice. The code grows by addition, so guards on its last two digits keep a second
 * word from adding to a digit already set.
 */
#include "Soilnameanalysis.h"

#include <array>
#include <cstdint>
#include <iterator>

namespace {

// A word and what it adds to the code: 1 to 8 fill the last digit, 10 to 60 the tens digit, and 0
// marks a word that is consumed without naming a kind.
struct TSoilWord {
  const char16_t* word;
  std::int32_t kind;
};

const TSoilWord kMixedSoilWords[] = {
    {u"礫", 1},     {u"砂", 2},     {u"シルト", 3}, {u"粘土", 4}, {u"腐植物", 5},
    {u"有機物", 5}, {u"火山灰", 6}, {u"貝", 7},     {u"珊", 8},
};
const TSoilWord kQualifierSoilWords[] = {
    {u"礫", 10}, {u"砂", 20}, {u"シルト", 30}, {u"粘土", 40}, {u"有機", 50}, {u"火山灰", 60},
};
// The fine tables leave out the coarse 礫 and 砂, which ApplyCoarseAdmixture looks for through its
// marker. They add 細粒分, whose 0 leaves the digit free for a later word.
const TSoilWord kMixedFineWords[] = {
    {u"細粒分", 0}, {u"シルト", 3}, {u"粘土", 4}, {u"腐植物", 5},
    {u"有機物", 5}, {u"火山灰", 6}, {u"貝", 7},   {u"珊", 8},
};
const TSoilWord kQualifierFineWords[] = {
    {u"細粒分", 0}, {u"シルト", 30}, {u"粘土", 40}, {u"有機", 50}, {u"火山灰", 60},
};

// Variant spellings folded before the analysis, in this order.
const char16_t* const kNormalisations[][2] = {
    {u"れき", u"礫"},
    {u"レキ", u"礫"},
    {u"まじり", u"混"},
    {u"混じり", u"混"},
    {u"混り", u"混"},
    {u"かいがら", u"貝"},
    {u"カイガラ", u"貝"},
    {u"貝ガラ", u"貝"},
    {u"貝殻", u"貝"},
    {u"さんご", u"珊"},
    {u"サンゴ", u"珊"},
    {u"珊瑚", u"珊"},
    {u"礫質土", u"礫土"},
    {u"砂質土", u"砂土"},
    {u"有機質土", u"有土"},
    {u"有機質粘土", u"有粘"},
    {u"有機質火山灰土", u"有火"},
    {u"火山灰質土", u"火土"},
    {u"火山灰質粘性土", u"火土"},
};

// VariantStartsHeld gives each variant one bit of a 32-bit set, so a longer table needs a wider
// type.
static_assert(std::size(kNormalisations) <= 32);

// Bit s is set when the text may hold the first character of variant s: the characters are
// told apart by their low six bits only, so a set bit is a guess that the search settles, and a
// clear one is sure.
std::uint32_t VariantStartsHeld(const QString& text) {
  // Built once, on the first call. A slot holds the bits of all variants whose first character has
  // those low six bits, so the entries starting with 有 share one slot.
  static const auto kByLowBits = [] {
    std::array<std::uint32_t, 64> table{};
    for (std::size_t s = 0; s < std::size(kNormalisations); ++s) table[kNormalisations[s][0][0] & 63u] |= 1u << s;
    return table;
  }();
  std::uint32_t held = 0;
  for (const QChar c : text) held |= kByLowBits[c.unicode() & 63u];
  return held;
}

template <std::size_t N>
bool TakeFromWords(const TSoilWord (&words)[N], std::int32_t& code, QStringList& pieces, std::int32_t base) {
  // The piece nearest the main word wins: in 「砂混じり礫混じりシルト」 礫 is taken and the code ends in 1.
  // Erasing inside the loop works because the search stops at the first hit.
  for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
    for (const TSoilWord& w : words) {
      if (TakeWordAtPieceEnd(QString::fromUtf16(w.word), i, code, pieces, base, w.kind)) return true;
    }
  }
  return false;
}

// The plasticity words of a fine soil in parentheses: 1 low, 2 high, 0 neither.
int LiquidLimitAt(const QString& text, qsizetype from) {
  // Callers test the length of the whole word first, so these five characters are what stands
  // between the brackets; the brackets themselves are not compared.
  const QStringView part = QStringView(text).mid(from, 5);
  if (part == QStringView(u"低液性限界")) return 1;
  if (part == QStringView(u"高液性限界")) return 2;
  return 0;
}

// The group table on the first character of the word left after the grain-size prefix.
// Returns false when refused; `additive` says whether the prefix is added to the result.
bool LookUpSoilGroup(const QString& t, std::int32_t& group, bool& additive, bool& unlisted) {
  // Expects the folded spellings: 有土 for 有機質土, 火土 for 火山灰質土. An unfolded 質 would already have cut
  // the word apart.
  const qsizetype n = t.size();
  additive = true;
  unlisted = false;
  if (n == 0) return false;
  const QChar first = t.at(0);
  const QChar second = n >= 2 ? t.at(1) : QChar();
  if (first == u'シ') {
    if (n < 3 || QStringView(t).mid(1, 2) != QStringView(u"ルト")) return false;
    if (n == 3) {
      group = 532110000;
      return true;
    }
    // シルト with a bracketed limit has 3 + 1 + 5 + 1 = 10 characters, the limit starting at index 4.
    // Two-character words such as 粘土 give 9 and index 3.
    if (n == 10) {
      const int limit = LiquidLimitAt(t, 4);
      if (limit == 1) {
        group = 532111000;
        return true;
      }
      if (limit == 2) {
        group = 532112000;
        return true;
      }
    }
    return false;
  }
  if (first == u'有') {
    // Whatever follows 有土 or 有火 is not looked at, while 有粘 must stand alone or carry a bracketed
    // limit.
    if (second == u'土') {
      group = 532200000;
      return true;
    }
    if (second == u'粘') {
      if (n == 2) {
        // The 50 already fills the tens digit, so TakeQualifierSoilKind adds no other qualifier to
        // it.
        group = 532120050;
        return true;
      }
      if (n == 9) {
        const int limit = LiquidLimitAt(t, 3);
        if (limit != 0) {
          group = limit == 1 ? 532201000 : 532202000;
          return true;
        }
      }
      return false;
    }
    if (second == u'火') {
      group = 532203000;
      return true;
    }
    return false;
  }
  if (first == u'高') {
    // What the folding leaves of 高有機質土.
    if (t == QStringView(u"高有土")) {
      group = 533100000;
      return true;
    }
    return false;
  }
  if (first == u'火') {
    if (t == QStringView(u"火山灰")) {
      group = 540120000;
      // A grain-size prefix is dropped here, because AnalyzeSoilName recognises this group by
      // comparing with exactly 540120000.
      additive = false;
      return true;
    }
    if (second != u'土') return false;
    if (n == 2) {
      group = 532300000;
      additive = false;
      return true;
    }
    if (n == 6) {
      const QStringView type = QStringView(t).mid(3, 2);
      if (type == QStringView(u"I型") || type == QStringView(u"Ⅰ型")) {
        group = 532302000;
        return true;
      }
      if (type == QStringView(u"Ⅱ型")) {
        group = 532303000;
        return true;
      }
      return false;
    }
    if (n == 7 && QStringView(t).mid(3, 3) == QStringView(u"II型")) {
      group = 532303000;
      return true;
    }
    if (n == 9 && LiquidLimitAt(t, 3) == 1) {
      group = 532301000;
      return true;
    }
    return false;
  }
  if (first == u'砂') {
    if (n == 1 || (n == 2 && second == u'土')) {
      group = 531200000;
      return true;
    }
    if (n == 2 && second == u'礫') {
      // 砂礫 belongs to the gravel group, and the 2 in its fifth digit tells
      // ClassifyGravelQualifiers that the sand is already counted.
      group = 531120000;
      return true;
    }
    return false;
  }
  if (first == u'礫') {
    if (n == 1 || (n == 2 && second == u'土')) {
      group = 531100000;
      return true;
    }
    return false;
  }
  if (first == u'粘') {
    if (t == QStringView(u"粘性土")) {
      group = 532100000;
      return true;
    }
    if (second != u'土') return false;
    if (n == 2) {
      group = 532120000;
      return true;
    }
    if (n == 9) {
      const int limit = LiquidLimitAt(t, 3);
      if (limit != 0) {
        group = limit == 1 ? 532121000 : 532122000;
        return true;
      }
    }
    return false;
  }
  // `group` stays unset here, so the caller must test `unlisted` before using it.
  unlisted = true;
  return true;
}

}  // namespace

bool TakeWordAtPieceEnd(const QString& word, qsizetype index, std::int32_t& code, QStringList& pieces,
                        std::int32_t base, std::int32_t kind) {
  if (index < 0 || index >= pieces.size()) return false;
  const QString& piece = pieces.at(index);
  if (piece.size() < word.size() || !piece.endsWith(word)) return false;
  code += base + kind;
  pieces.removeAt(index);
  return true;
}

bool TakePieceEndingWith(const QString& word, QStringList& pieces, bool remove) {
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    if (pieces.at(i).endsWith(word)) {
      if (remove) pieces.removeAt(i);
      return true;
    }
  }
  return false;
}

bool TakeMixedSoilKind(std::int32_t& code, QStringList& pieces, std::int32_t base) {
  if (code % 10 > 0) return false;
  return TakeFromWords(kMixedSoilWords, code, pieces, base);
}

bool TakeQualifierSoilKind(std::int32_t& code, QStringList& pieces, std::int32_t base) {
  // Above 9 means that the tens digit is set. The last digit does not matter, so an admixture
  // taken earlier does not block a qualifier.
  if (code % 100 > 9) return false;
  return TakeFromWords(kQualifierSoilWords, code, pieces, base);
}

bool TakeMixedFineKind(std::int32_t& code, QStringList& pieces, std::int32_t base) {
  if (code % 10 > 0) return false;
  return TakeFromWords(kMixedFineWords, code, pieces, base);
}

bool TakeQualifierFineKind(std::int32_t& code, QStringList& pieces, std::int32_t base) {
  if (code % 100 > 9) return false;
  return TakeFromWords(kQualifierFineWords, code, pieces, base);
}

bool ApplyCoarseAdmixture(const QString& marker, std::int32_t& code, QStringList& admixturePieces,
                          QStringList& qualifierPieces) {
  // Added when fines qualify the soil (q), are mixed in (m) or are absent (p); these first values
  // are for a name without the marker. 「シルト質砂」 gives 531200000 + 31000 + 30 = 531231030, and
  // 「礫混じり砂」 gives 531200000 + 12000 = 531212000.
  std::int32_t q = 31000, m = 13000, p = 11000;
  if (TakePieceEndingWith(marker, qualifierPieces, true)) {
    q = 33000;
    m = 22000;
    p = 21000;
  } else if (TakePieceEndingWith(marker, admixturePieces, true)) {
    q = 32000;
    m = 14000;
    p = 12000;
  }
  if (!TakeQualifierFineKind(code, qualifierPieces, q) && !TakeMixedFineKind(code, admixturePieces, m)) code += p;
  // A second chance for a digit still open: in 「粘土混じり細粒分質砂」 細粒分 adds only 31000 above, then 粘土
  // adds 4, giving 531231004.
  if (!TakeQualifierFineKind(code, qualifierPieces, 0)) TakeMixedFineKind(code, admixturePieces, 0);
  return true;
}

bool ClassifyGravelQualifiers(std::int32_t& code, QStringList& admixturePieces, QStringList& qualifierPieces) {
  // Sand is part of this group already, so only the kind of fines is recorded and no thousands are
  // added.
  if ((code / 10000) % 10 == 2) {
    if (!TakeQualifierFineKind(code, qualifierPieces, 0)) TakeMixedFineKind(code, admixturePieces, 0);
    return true;
  }
  return ApplyCoarseAdmixture(QStringLiteral(u"砂"), code, admixturePieces, qualifierPieces);
}

bool ClassifyFineSoilQualifiers(std::int32_t& code, QStringList& admixturePieces, QStringList& qualifierPieces) {
  const std::int32_t d5 = (code / 10000) % 10;
  QString own;
  if (d5 == 2) own = QStringLiteral(u"粘土");
  else if (d5 == 1) own = QStringLiteral(u"シルト");
  else return false;
  // Clay in clay or silt in silt adds nothing, so that piece goes first and cannot take the digit
  // from another soil. 「砂質シルト」 gives 532110000 + 20 = 532110020.
  TakePieceEndingWith(own, qualifierPieces, true);
  TakePieceEndingWith(own, admixturePieces, true);
  TakeQualifierSoilKind(code, qualifierPieces, 0);
  TakeMixedSoilKind(code, admixturePieces, 0);
  return true;
}

namespace {
void TakeAllFourKinds(std::int32_t& code, QStringList& admixturePieces, QStringList& qualifierPieces) {
  // Qualifiers fill the tens digit and admixtures the last, so a name can record one of each:
  // 「礫混じり砂質有機質土」 gives 532200000 + 20 + 1 = 532200021.
  TakeQualifierSoilKind(code, qualifierPieces, 0);
  TakeMixedSoilKind(code, admixturePieces, 0);
  TakeQualifierFineKind(code, qualifierPieces, 0);
  TakeMixedFineKind(code, admixturePieces, 0);
}
}  // namespace

bool ClassifyOrganicSoilQualifiers(std::int32_t& code, QStringList& admixturePieces, QStringList& qualifierPieces) {
  // The group already says organic. Left in the lists, these words would match kind 50 or 5 in the
  // tables.
  TakePieceEndingWith(QStringLiteral(u"有機"), qualifierPieces, true);
  TakePieceEndingWith(QStringLiteral(u"腐植物"), admixturePieces, true);
  TakePieceEndingWith(QStringLiteral(u"有機物"), admixturePieces, true);
  TakeAllFourKinds(code, admixturePieces, qualifierPieces);
  return true;
}

bool ClassifyVolcanicSoilQualifiers(std::int32_t& code, QStringList& admixturePieces, QStringList& qualifierPieces) {
  // Dropped for the same reason as the organic words: 火山灰 would otherwise be recorded as kind 60
  // or 6 of a volcanic soil.
  TakePieceEndingWith(QStringLiteral(u"火山灰"), qualifierPieces, true);
  TakePieceEndingWith(QStringLiteral(u"火山灰"), admixturePieces, true);
  TakeAllFourKinds(code, admixturePieces, qualifierPieces);
  return true;
}

bool ApplySoilQualifiers(std::int32_t& code, QStringList& admixturePieces, QStringList& qualifierPieces) {
  // Taken before the cobble step, after which gravel 531100000 would read 521100000 and match no
  // case.
  const std::int32_t group = code / 100000;
  // A cobble admixture lowers the eighth digit.
  if (TakePieceEndingWith(QStringLiteral(u"玉石"), admixturePieces, true)) code -= 10000000;
  switch (group) {
    case 5311: return ClassifyGravelQualifiers(code, admixturePieces, qualifierPieces);
    case 5312: return ApplyCoarseAdmixture(QStringLiteral(u"礫"), code, admixturePieces, qualifierPieces);
    case 5321: return ClassifyFineSoilQualifiers(code, admixturePieces, qualifierPieces);
    case 5322:
    case 5331: return ClassifyOrganicSoilQualifiers(code, admixturePieces, qualifierPieces);
    case 5323: return ClassifyVolcanicSoilQualifiers(code, admixturePieces, qualifierPieces);
    default: return false;
  }
}

bool GetSoilGroupCode(const QString& word, std::int32_t& code) {
  std::int32_t prefix = 0;
  QString text = word;
  auto applyGrainSize = [&](std::int32_t size) {
    // 「粗砂」 loses one character and 「粗粒砂」 two, both leaving 砂 with 100 to add. A lone 粗 stays in
    // the text and ends up as an unlisted word.
    prefix = size;
    if (text.size() == 1) return true;
    const QChar second = text.at(1);
    if (text.size() == 2) {
      if (second != u'砂' && second != u'礫') return false;
      text = QString(second);
      return true;
    }
    if (second != u'粒') return false;
    text = text.mid(2);
    return true;
  };
  if (!text.isEmpty()) {
    const QChar first = text.at(0);
    if (first == u'粗') {
      if (!applyGrainSize(100)) return false;
    } else if (first == u'中') {
      if (!applyGrainSize(200)) return false;
    } else if (first == u'細') {
      if (!applyGrainSize(300)) return false;
    } else if (first == u'微' || first == u'極') {
      // 「微細砂」 and 「極細粒砂」 drop their first character and go on as 細. A word of at most two
      // characters keeps its 微 or 極 and gets no prefix.
      if (text.size() > 2) {
        if (text.at(1) != u'細') return false;
        text = text.mid(1);
        if (!applyGrainSize(300)) return false;
      }
    }
  }
  std::int32_t group = 0;
  bool additive = true;
  bool unlisted = false;
  if (!LookUpSoilGroup(text, group, additive, unlisted)) return false;
  if (unlisted) code += prefix;
  else code = additive ? group + prefix : group;
  return true;
}

qsizetype SplitSoilNamePieces(const QString& text, QStringList& admixturePieces, QStringList& qualifierPieces) {
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == u'混') {
      // The piece is empty when the name starts with 混 or two marks stand together; an empty piece
      // matches no table word.
      admixturePieces.append(text.mid(start, i - start));
      start = i + 1;
    } else if (c == u'質') {
      qualifierPieces.append(text.mid(start, i - start));
      start = i + 1;
    }
  }
  return start;
}

bool AnalyzeSoilName(QString text, std::int32_t& kind, std::int32_t& code) {
  // Most names hold none of the variants: each is looked for before it is replaced, and only
  // when the name holds its first character (the set is taken again after a replacement).
  std::uint32_t held = VariantStartsHeld(text);
  // The table order matters: 「れき質土」 first becomes 「礫質土」, which a later entry folds to 「礫土」. Its
  // bit may be clear until the set is taken again.
  for (std::size_t s = 0; s < std::size(kNormalisations); ++s) {
    if ((held & (1u << s)) == 0) continue;
    const QStringView variant(kNormalisations[s][0]);
    if (text.contains(variant)) {
      const QStringView folded(kNormalisations[s][1]);
      text.replace(variant.data(), variant.size(), folded.data(), folded.size());
      held = VariantStartsHeld(text);
    }
  }

  // A roundness word in front of a final gravel: 「亜円礫」 is read as 「礫」.
  const qsizetype length = text.size();
  // The first 礫 must also be the last character, so a name with an earlier 礫 is left alone.
  // Unfolded, 「円礫」 would reach the group table with 円 in front and count as unlisted.
  if (length >= 2 && text.indexOf(u'礫') == length - 1) {
    const QChar before = text.at(length - 2);
    if (before == u'円' || before == u'角') {
      qsizetype width = 2;
      if (length >= 3 && text.at(length - 3) == u'亜') width = 3;
      if (length == width) text = QStringLiteral(u"礫");
      else text = text.left(length - width) + u'礫';
    }
  }

  QStringList admixturePieces;
  QStringList qualifierPieces;
  const QString mainWord = text.mid(SplitSoilNamePieces(text, admixturePieces, qualifierPieces));
  // The name is empty or ends with 混 or 質; `kind` and `code` are still the caller's.
  if (mainWord.isEmpty()) return false;
  kind = 1;
  // A rock name is refused with `kind` already 1 and `code` untouched.
  if (mainWord.endsWith(u'岩')) return false;
  if (mainWord.endsWith(u'石')) {
    code = 510000000;
    // `r` walks left from the character before 石, over a size word and then to the roundness:
    // 「亜円巨石」 gives 510000000 + 100 + 20 = 510000120.
    qsizetype r = mainWord.size() - 2;
    if (r >= 0) {
      const QChar before = mainWord.at(r);
      if (before == u'巨') {
        code += 100;
        --r;
      } else if (before == u'粗') {
        code += 200;
        --r;
      } else if (before == u'玉') {
        code += 10;
        return true;
      }
    }
    if (r >= 0) {
      const bool sub = r >= 1 && mainWord.at(r - 1) == u'亜';
      if (mainWord.at(r) == u'円') code += sub ? 20 : 10;
      else if (mainWord.at(r) == u'角') code += sub ? 30 : 40;
    }
    return true;
  }
  if (!GetSoilGroupCode(mainWord, code)) return false;
  // ApplySoilQualifiers has no case for this group and would refuse it, so the name is accepted
  // here and its pieces are ignored.
  if (code == 540120000) return true;
  return ApplySoilQualifiers(code, admixturePieces, qualifierPieces);
}
