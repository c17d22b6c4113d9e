#pragma once
// Helpers of the DXF tests: the document as groups, the fixture drawing, and the read-back of a
// written file by an independent DXF reader (ezdxf under the system Python).

#include "ZrDrawDxf.h"

#include <QJsonObject>
#include <QString>
#include <vector>

struct TDxfGroup {
  int Code = 0;
  QString Value;
  bool operator==(const TDxfGroup&) const = default;
};

// The lines as (code, value) pairs; the code line must hold a number (spaces around it).
std::vector<TDxfGroup> DxfGroupsOf(const QStringList& lines);
// Index of the first group at or after `from` with this code and value; -1 when there is none.
int FindDxfGroup(const std::vector<TDxfGroup>& groups, int code, const QString& value, int from = 0);
// The groups of the entities of the ENTITIES section, one vector per entity (group 0 first).
std::vector<std::vector<TDxfGroup>> DxfEntitiesOf(const QStringList& lines);
// The value of the first group with the code in one entity; empty when absent.
QString DxfValueOf(const std::vector<TDxfGroup>& entity, int code);
bool DxfHasCode(const std::vector<TDxfGroup>& entity, int code);

// A small drawing with a path, a line, an arc, a filled circle, solids, a text for each align
// code, a vertical text, an MTEXT of more than 250 bytes cut before a two-byte character, and
// two pictures of the same file name. The texts drawn are listed in kDxfFixtureTexts. Without
// `boxText` the MTEXT is left out (release 12 has no MTEXT entity).
void DrawDxfFixture(TZrDrawDxf& dxf, bool boxText = true);
extern const QStringList kDxfFixtureTexts;
extern const QString kDxfFixtureMText;

struct TDxfReadBack {
  bool Available = false;  // false: no system Python with ezdxf
  bool Ok = false;         // the reader ran and printed its report
  QString Error;           // what went wrong when not Ok
  QJsonObject Report;
};
// Runs tests/data/dxf/check_dxf.py on the file with /usr/bin/python3.
TDxfReadBack ReadBackDxf(const QString& path);

// Reads the file back; skips the test when the reader is not installed.
#define READ_BACK_OR_SKIP(result, path)                                          \
  const TDxfReadBack result = ReadBackDxf(path);                                 \
  if (!result.Available) GTEST_SKIP() << "/usr/bin/python3 with ezdxf missing"; \
  ASSERT_TRUE(result.Ok) << result.Error.toStdString()
