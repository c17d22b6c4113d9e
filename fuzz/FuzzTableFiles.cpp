// The judgement table editors' files: any bytes through the JSON reader and both table readers
// (the basic one for a kind from 0 to 6). What a reader accepts is written and read again and
// must come back the same.
#include "Tablefiles.h"
#include "Zrerror.h"
#include "Zrjson.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"

namespace {
// Rows are compared by position, so the same rows in another order count as different. The sizes
// are tested first because the loop indexes b by a's count.
bool SameRows(const TBoringLogTableList& a, const TBoringLogTableList& b) {
  if (a.size() != b.size()) return false;
  for (int i = 0; i < a.size(); ++i)
    if (a[i].Code != b[i].Code || a[i].Symbol != b[i].Symbol || a[i].ClassName != b[i].ClassName ||
        a[i].Description != b[i].Description)
      return false;
  return true;
}

// Item names, row counts and each row's fields must match in order. Each size test comes before
// the loop that indexes b with a's bounds.
bool SameTables(const QList<TExtraTable>& a, const QList<TExtraTable>& b) {
  if (a.size() != b.size()) return false;
  for (int t = 0; t < a.size(); ++t) {
    if (a[t].ItemNames != b[t].ItemNames || a[t].Rows.size() != b[t].Rows.size()) return false;
    for (int r = 0; r < a[t].Rows.size(); ++r) {
      const TExtraTableRow& x = a[t].Rows[r];
      const TExtraTableRow& y = b[t].Rows[r];
      if (x.Code != y.Code || x.Symbol != y.Symbol || x.Descriptions != y.Descriptions) return false;
    }
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzQuiet();
  SetShowErrorMessage(false);
  ClearErrors();
  if (size == 0) return 0;
  // The first byte picks the kind, for example 9 % 7 = 2, and the JSON text starts at the second
  // byte.
  const std::int32_t kind = data[0] % 7;
  TZrJsonObject document;
  if (document.LoadFromStream(QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)))) {
    QString message;
    QList<TExtraTable> tables;
    if (ReadExtraTableFile(document, tables, message)) {
      TZrJsonObject written;
      // Written, reread and back are new objects, so a value the writer drops cannot survive from
      // the first read and hide the loss.
      WriteExtraTableFile(tables, written);
      QByteArray text;
      TZrJsonObject reread;
      QList<TExtraTable> back;
      if (!written.SaveToStream(text) || !reread.LoadFromStream(text) || !ReadExtraTableFile(reread, back, message) ||
          !SameTables(tables, back))
        std::abort();
    }
    // The same parsed document goes to this reader too, whether or not the first one accepted it.
    TBoringLogTableList rows;
    if (ReadJudgementTableFile(document, kind, rows, message)) {
      TZrJsonObject written;
      // The writer is not given the kind, so the reading back must pass the same one again.
      WriteJudgementTableFile(rows, written);
      QByteArray text;
      TZrJsonObject reread;
      TBoringLogTableList back;
      if (!written.SaveToStream(text) || !reread.LoadFromStream(text) ||
          !ReadJudgementTableFile(reread, kind, back, message) || !SameRows(rows, back))
        std::abort();
    }
  }
  ClearErrors();
  return 0;
}
