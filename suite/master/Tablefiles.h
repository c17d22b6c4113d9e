#pragma once
// The files of the judgement table editors: the extra table file ("VB_EX_TABLE_DATA", the
// crushing-degree and rock-class tables) and the basic table file ("VB_TABLE_DATA", the rows
// of one basic table). Plain data: the readers take a parsed document and give a fresh list or
// the message the editor shows; the writers build the document the editor saves.

#include "Boringlogtable.h"
#include "Judgementhardcore.h"

#include <QList>
#include <QString>

#include <cstdint>

class TZrJsonObject;

inline constexpr char16_t kExtraTableFileType[] = u"VB_EX_TABLE_DATA";
inline constexpr char16_t kJudgementTableFileType[] = u"VB_TABLE_DATA";
inline constexpr std::int32_t kTableFileVersion = 100;

// The messages of the readers and the editors' file commands.
inline constexpr char16_t kTableFileReadFailed[] = u"読み込みに失敗しました";
inline constexpr char16_t kTableFileWrongType[] = u"間違ったフォーマットのファイルを選択しています";
inline constexpr char16_t kTableFileMalformed[] = u"フォーマットが異常です";
inline constexpr char16_t kTableFileNoKind[] = u"読み込みデータのセットに失敗しました";
inline constexpr char16_t kTableFileSaveFailed[] = u"データの保存に失敗しました";

// The tables of an extra table file in file order. A row without "code", with code -1 or
// without a "symbol" is dropped (its descriptions unread). False with `message` set, and
// `tables` untouched, for a wrong file type or version or any structural fault: a missing
// array, an element of the wrong kind, a member that the typed reads refuse.
bool ReadExtraTableFile(const TZrJsonObject& document, QList<TExtraTable>& tables, QString& message);
// The document of an extra table file: header, then "tables" with "names" and "criterias".
void WriteExtraTableFile(const QList<TExtraTable>& tables, TZrJsonObject& document);

// The rows of a basic table file for the editor's tab of `kind` (1 to 5). On the tabs whose
// name column is fixed (2 core shape, 3 cracks, 4 weathering) a row with a name and no
// description gets the name as its description. False with `message` set, `rows` untouched,
// as above, and for a kind outside 1 to 5.
bool ReadJudgementTableFile(const TZrJsonObject& document, std::int32_t kind, TBoringLogTableList& rows,
                            QString& message);
// The document of a basic table file: header, then "tables" of row objects.
void WriteJudgementTableFile(const TBoringLogTableList& rows, TZrJsonObject& document);
