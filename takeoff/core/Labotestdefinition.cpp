/*
 * Reads and writes the comma-separated definition lists and derives from the records which
 * laboratory tests are in use and how often. Adding and counting both expand a sample's test
 * through RowsOf, so the full names they compare are built the same way. Counts are matched to
 * TestsInUse by position, so a count vector holds only until that list is changed or sorted. The
 * plain file functions fail silently, while the store's load and save methods show the message.
 */
#include "Labotestdefinition.h"

#include "Accumulatedata.h"
#include "Basicboringlogappsetting.h"
#include "Bedaccumulatesettingdata.h"
#include "ZrMessage.h"
#include "ZrTextCodec.h"
#include "Zrreadwholefile.h"
#include "Zrwritewholefile.h"
#include "Zrxmldata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringView>

using namespace Qt::Literals::StringLiterals;

namespace {

// Code units up to U+0020 off both ends (spaces and control characters, never U+3000).
QString TrimField(QStringView field) {
  qsizetype begin = 0;
  qsizetype end = field.size();
  while (begin < end && field.at(begin).unicode() <= 0x20) ++begin;
  while (end > begin && field.at(end - 1).unicode() <= 0x20) --end;
  return field.mid(begin, end - begin).toString();
}

// The file's text by its byte-order mark; false when it does not decode.
bool DecodeDefinitionText(const QByteArray& bytes, QString& text) {
  TZrTextEncoding encoding = TZrTextEncoding::ShiftJis;
  // Length of the byte-order mark, cut off before decoding; otherwise the mark would end up in the
  // first field of the first line.
  qsizetype skip = 0;
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    encoding = TZrTextEncoding::Utf8;
    skip = 3;
  } else if (bytes.startsWith("\xFF\xFE")) {
    encoding = TZrTextEncoding::Utf16LE;
    skip = 2;
  } else if (bytes.startsWith("\xFE\xFF")) {
    encoding = TZrTextEncoding::Utf16BE;
    skip = 2;
  }
  return ZrDecodeText(bytes.mid(skip), encoding, text).Ok;
}

// The lines of the text; CR LF, CR and LF each end one.
std::vector<QStringView> SplitLines(QStringView text) {
  // The views point into the caller's text, which must outlive them and stay unchanged.
  std::vector<QStringView> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text.at(i).unicode();
    if (c != u'\r' && c != u'\n') continue;
    lines.push_back(text.mid(start, i - start));
    // Steps over the LF of a CR LF pair, so "a\r\nb" gives "a" and "b" without an empty line
    // between them.
    if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
    start = i + 1;
  }
  // Keeps a last line that has no line end; a text that does end with one gives no extra empty
  // line.
  if (start < text.size()) lines.push_back(text.mid(start));
  return lines;
}

const QString& ParticleSizeName() {
  static const QString name = QString::fromUtf16(kParticleSizeTestName);
  return name;
}

// The rows of one test as full name, sheet and drawing abbreviation.
TLaboTestDefinitions RowsOf(const TAccumulateSampleTest& test, bool split, const QString& psSheet,
                            const QString& psGraph) {
  // The suffix goes onto all three texts: with "粒度" for the sheet, the sedimentation row is
  // "土の粒度試験(沈降)" with the sheet abbreviation "粒度(沈降)".
  const QString sedimentation = QString::fromUtf16(kSedimentationSuffix);
  const QString sieve = QString::fromUtf16(kSieveSuffix);
  const TLaboTestDefinition sedimentationRow{test.test + sedimentation, psSheet + sedimentation,
                                             psGraph + sedimentation};
  const TLaboTestDefinition sieveRow{test.test + sieve, psSheet + sieve, psGraph + sieve};
  if (split) {
    switch (test.particle_size_test_type) {
      case kParticleSizeSedimentation:
        return {sedimentationRow};
      case kParticleSizeSieve:
        return {sieveRow};
      // An indiscriminate test does not split a record by itself, but in a record split by another
      // test it counts in both rows, like a test of both kinds.
      case kParticleSizeIndiscriminate:
      case kParticleSizeTogether:
        return {sedimentationRow, sieveRow};
      default:
        break;
    }
  }
  // Without a split, or for a type not listed above, the test keeps its own name. The
  // abbreviations stay empty and are settled in AddRow.
  return {TLaboTestDefinition{test.test, QString(), QString()}};
}

// Gives the first row of that name. The pointer goes into the list and is valid only until the
// list changes.
const TLaboTestDefinition* FindByName(const TLaboTestDefinitions& list, const QString& fullName) {
  for (const TLaboTestDefinition& row : list)
    if (row.FullName == fullName) return &row;
  return nullptr;
}

void AddRow(TLaboTestDefinitions& inUse, const TLaboTestDefinitions& definitions, const QString& fullName,
            const QString& shortSheet, const QString& shortGraph) {
  if (FindByName(inUse, fullName)) return;
  // A definition wins over the abbreviations passed in and is copied as it is, even where its own
  // abbreviations are empty; the fallbacks below serve only names without a definition.
  if (const TLaboTestDefinition* definition = FindByName(definitions, fullName)) {
    inUse.push_back(*definition);
    return;
  }
  const QString sheet = shortSheet.isEmpty() ? fullName : shortSheet;
  inUse.push_back(TLaboTestDefinition{fullName, sheet, shortGraph.isEmpty() ? sheet : shortGraph});
}

}  // namespace

bool ReadLaboTestFile(const QString& path, TLaboTestDefinitions& list) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // The bound of every setting text read whole; a definition list stays far below it.
  if (file.size() > ZrXmlMaxInputBytes) return false;
  QByteArray bytes;
  // The size is checked again on the bytes actually read, as the file may have grown since the
  // first check.
  if (!ZrReadWholeFile(file, ZrXmlMaxInputBytes, bytes) || bytes.size() > ZrXmlMaxInputBytes) return false;
  QString text;
  if (!DecodeDefinitionText(bytes, text)) return false;

  // Rows are gathered apart from list, so a refusal leaves the caller's list alone. An empty file,
  // or one of blank lines, is no refusal: it succeeds and gives an empty list.
  TLaboTestDefinitions read;
  bool first = true;
  for (QStringView line : SplitLines(text)) {
    const QList<QStringView> fields = line.split(u',');
    // A file whose first line with content is no definition is no definition list.
    if (first && !TrimField(line).isEmpty()) {
      if (fields.size() != 3) return false;
      first = false;
    }
    if (fields.size() != 3) continue;
    // The file's order differs from the struct's: "粒度,粒,土の粒度試験" has the full name last, while
    // FullName is the first member.
    read.push_back(TLaboTestDefinition{TrimField(fields[2]), TrimField(fields[0]), TrimField(fields[1])});
  }
  list = std::move(read);
  return true;
}

bool WriteLaboTestFile(const QString& path, const TLaboTestDefinitions& list, QString* reason) {
  QString text;
  for (const TLaboTestDefinition& definition : list)
    text += definition.ShortSheet + u',' + definition.ShortGraph + u',' + definition.FullName + u"\r\n"_s;
  QByteArray bytes;
  // Clears any older text. An encoding failure leaves it empty, so a false result may come without
  // a reason.
  if (reason) reason->clear();
  if (!ZrEncodeText(text, TZrTextEncoding::ShiftJis, bytes, TZrCodecMode::Replace).Ok) return false;
  return ZrWriteWholeFile(path, bytes, reason);
}

QString GetDefaultLaboTestFilePath() {
  const TBasicBoringLogAppSetting setting(u"BedAccumulate"_s, u"DefaultLaboTest.dat"_s);
  return QDir(setting.GetDefaultFolder(u"BedAccumulate"_s)).filePath(u"DefaultLaboTest.dat"_s);
}

void TLaboTestStore::LoadDefault() {
  const QString path = GetDefaultLaboTestFilePath();
  if (!QFileInfo::exists(path)) {
    ShowPlatformMessage(u"標準の室内試験定義ファイルがありません"_s);
    return;
  }
  // Definitions can be passed directly, because ReadLaboTestFile replaces its list only on
  // success.
  if (!ReadLaboTestFile(path, Definitions)) ShowPlatformMessage(u"標準の室内試験定義ファイルの読み込みに失敗しました"_s);
}

bool TLaboTestStore::LoadFromFile(const QString& path) {
  if (!QFileInfo::exists(path)) {
    ShowPlatformMessage(u"室内試験定義ファイルがありません"_s);
    return false;
  }
  if (!ReadLaboTestFile(path, Definitions)) {
    ShowPlatformMessage(u"室内試験定義ファイルの読み込みに失敗しました"_s);
    return false;
  }
  return true;
}

bool TLaboTestStore::SaveToFile(const QString& path) const {
  QString reason;
  if (WriteLaboTestFile(path, Definitions, &reason)) return true;
  // The system's reason and the path are added on a second line only when there is a reason.
  ShowPlatformMessage(u"室内試験定義ファイルの保存に失敗しました"_s +
                      (reason.isEmpty() ? QString() : u'\n' + reason + u": "_s + path));
  return false;
}

void TLaboTestStore::AddTestInUse(const QString& fullName, const QString& shortSheet, const QString& shortGraph) {
  AddRow(TestsInUse, Definitions, fullName, shortSheet, shortGraph);
}

// Looks through all samplings: one sieve test in any sample splits the whole record. An
// indiscriminate type is not among the deciding ones.
bool TLaboTestStore::IsParticleSizeSplit(const TAccumulateData& record) {
  for (const TAccumulateSampling& sampling : record.samplings)
    for (const TAccumulateSampleTest& test : sampling.tests)
      if (test.particle_size_test_type == kParticleSizeSedimentation ||
          test.particle_size_test_type == kParticleSizeSieve || test.particle_size_test_type == kParticleSizeTogether)
        return true;
  return false;
}

void TLaboTestStore::AddRecordTests(const TAccumulateData& record) {
  SplitParticleSize = IsParticleSizeSplit(record);
  QString psSheet = QString::fromUtf16(kParticleSizeShortName);
  QString psGraph = psSheet;
  if (SplitParticleSize) {
    // The abbreviations are looked up under the name without suffix: a definition with "粒度" and
    // "粒" gives "粒度(沈降)" and "粒(沈降)". A definition of the suffixed name itself still takes
    // precedence in AddRow.
    if (const TLaboTestDefinition* definition = FindByName(Definitions, ParticleSizeName())) {
      psSheet = definition->ShortSheet;
      psGraph = definition->ShortGraph;
    }
  }
  // Built on a copy, so that the rows in use change only as a whole.
  TLaboTestDefinitions inUse = TestsInUse;
  for (const TAccumulateSampling& sampling : record.samplings)
    for (const TAccumulateSampleTest& test : sampling.tests)
      for (const TLaboTestDefinition& row : RowsOf(test, SplitParticleSize, psSheet, psGraph))
        AddRow(inUse, Definitions, row.FullName, row.ShortSheet, row.ShortGraph);
  TestsInUse = std::move(inUse);
}

// Definitions A, B, C and rows C, X, A give A, C, X. A repeated name in Definitions adds nothing
// the second time, as its row is already taken.
void TLaboTestStore::SortTestsInUse() {
  TLaboTestDefinitions sorted;
  for (const TLaboTestDefinition& definition : Definitions) {
    // An empty name marks a taken row in the loop below, so an empty definition would match rows
    // already moved.
    if (definition.FullName.isEmpty()) continue;
    for (TLaboTestDefinition& row : TestsInUse) {
      if (row.FullName != definition.FullName) continue;
      sorted.push_back(row);
      row.FullName.clear();  // taken
      break;
    }
  }
  for (const TLaboTestDefinition& row : TestsInUse)
    if (!row.FullName.isEmpty()) sorted.push_back(row);
  TestsInUse = std::move(sorted);
}

// Adds to counts without resetting them; the caller must have sized the vector to TestsInUse. A
// test of both kinds in a split record raises two counts, and a test whose row is not in use
// raises none.
void TLaboTestStore::CountTests(const TAccumulateSampling& sampling, bool split, std::vector<int>& counts) const {
  for (const TAccumulateSampleTest& test : sampling.tests) {
    for (const TLaboTestDefinition& row : RowsOf(test, split, QString(), QString())) {
      for (std::size_t i = 0; i < TestsInUse.size(); ++i) {
        if (TestsInUse[i].FullName != row.FullName) continue;
        ++counts[i];
        break;
      }
    }
  }
}

void TLaboTestStore::CountLaboTests(const TAccumulateData& record, std::vector<int>& counts) const {
  counts.assign(TestsInUse.size(), 0);
  const bool split = IsParticleSizeSplit(record);
  for (const TAccumulateSampling& sampling : record.samplings) CountTests(sampling, split, counts);
}

void TLaboTestStore::CountSampleLaboTests(const TAccumulateData& record, const TAccumulateSampling& sampling,
                                          std::vector<int>& counts) const {
  counts.assign(TestsInUse.size(), 0);
  // The split is decided by the whole record, not by this sample, so that the counts of all its
  // samplings add up to those of CountLaboTests. An indiscriminate test here fills both rows if
  // another sample has a sieve test.
  CountTests(sampling, IsParticleSizeSplit(record), counts);
}

QString TLaboTestStore::GetShortGraph(const QString& fullName) const {
  // Searches the rows in use, not the definitions, so a defined test that no row uses gives an
  // empty text.
  const TLaboTestDefinition* row = FindByName(TestsInUse, fullName);
  return row ? row->ShortGraph : QString();
}

// The list is emptied first because AddRecordTests only adds, and sorted once after the last
// record. SplitParticleSize is left at the decision of the last record, or unchanged when there
// are no records.
void TBedAccumulateSettingData::CollectLaboTests() {
  labo_test_store.TestsInUse.clear();
  for (const TAccumulateData& record : datas) labo_test_store.AddRecordTests(record);
  labo_test_store.SortTestsInUse();
}
