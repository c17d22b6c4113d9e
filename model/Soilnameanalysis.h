#pragma once
// Analysis of a soil name (「礫混じり砂」, 「シルト質砂」, 「火山灰質粘性土（Ⅱ型）」 ...) into a
// nine-digit soil classification code: the group of the main word, the soils mixed in
// ("混じり") or qualifying it ("質"), and grain-size, plasticity, stone size and roundness
// details. Pure text work on one name, by exact comparison of UTF-16 code units.

#include <QString>
#include <QStringList>
#include <cstdint>

// True when the name was recognised; `code` then holds the soil code. `kind` becomes 1 as
// soon as the name has a main word. `code` is not reset on entry: a main word with an
// unlisted first character keeps the caller's code. After false both may be partly written.
bool AnalyzeSoilName(QString text, std::int32_t& kind, std::int32_t& code);

// Splits a soil name at each 混 (admixture) and 質 (qualifier) into the pieces before them;
// returns where the main word starts.
qsizetype SplitSoilNamePieces(const QString& text, QStringList& admixturePieces, QStringList& qualifierPieces);

// The group code of a main word (with its grain-size prefix added); false when refused.
bool GetSoilGroupCode(const QString& word, std::int32_t& code);
// The admixture and qualifier digits for the group that `code` names; false for a group
// without qualifiers (and a fine soil that is neither silt nor clay).
bool ApplySoilQualifiers(std::int32_t& code, QStringList& admixturePieces, QStringList& qualifierPieces);

bool ClassifyGravelQualifiers(std::int32_t& code, QStringList& admixturePieces, QStringList& qualifierPieces);
bool ClassifyFineSoilQualifiers(std::int32_t& code, QStringList& admixturePieces, QStringList& qualifierPieces);
bool ClassifyOrganicSoilQualifiers(std::int32_t& code, QStringList& admixturePieces, QStringList& qualifierPieces);
bool ClassifyVolcanicSoilQualifiers(std::int32_t& code, QStringList& admixturePieces, QStringList& qualifierPieces);
bool ApplyCoarseAdmixture(const QString& marker, std::int32_t& code, QStringList& admixturePieces,
                          QStringList& qualifierPieces);

// Each consumes at most one piece (searched from the last) that ends with one of its words
// and adds base + the word's kind to the code; skipped when its digit is already set.
bool TakeMixedSoilKind(std::int32_t& code, QStringList& pieces, std::int32_t base);
bool TakeQualifierSoilKind(std::int32_t& code, QStringList& pieces, std::int32_t base);
bool TakeMixedFineKind(std::int32_t& code, QStringList& pieces, std::int32_t base);
bool TakeQualifierFineKind(std::int32_t& code, QStringList& pieces, std::int32_t base);

// When `piece` ends with `word`: adds base + kind to the code, erases the piece at `index`
// from `pieces` and gives true.
bool TakeWordAtPieceEnd(const QString& word, qsizetype index, std::int32_t& code, QStringList& pieces,
                        std::int32_t base, std::int32_t kind);
// True when some piece (searched from the first) ends with `word`; that piece is erased when
// `remove` is set.
bool TakePieceEndingWith(const QString& word, QStringList& pieces, bool remove);
