#pragma once
// The laboratory tests of a take-off: their definitions (full name and two abbreviations, from
// the standard definition file, a ".lts" list or the take-off file), the tests that occur in
// the records, and how often each occurs in one boring or one sample.
//
// A definition file has one definition per line: sheet abbreviation, drawing abbreviation and
// full name, separated by commas ("粒度,粒,土の粒度試験"). A byte-order mark selects UTF-8 or
// UTF-16, else the file is CP932; lines end with CR LF, CR or LF; a line that does not give
// exactly three fields is skipped. Files are written in CP932 with CR LF after every line.
//
// Particle-size tests of a boring whose samples tell sedimentation from sieve analysis are
// counted in two rows, the full name followed by "(沈降)" and by "(フルイ)".

#include <QString>

#include <vector>

class TAccumulateData;
class TAccumulateSampling;
struct TAccumulateSampleTest;

struct TLaboTestDefinition {
  QString FullName;    // the key (exact comparison)
  QString ShortSheet;  // abbreviation in the summary sheets; may be empty
  QString ShortGraph;  // abbreviation in the calculation drawing; may be empty

  bool operator==(const TLaboTestDefinition&) const = default;
};

using TLaboTestDefinitions = std::vector<TLaboTestDefinition>;

// The particle-size test, its abbreviation where no definition gives one, and the row suffixes.
inline constexpr char16_t kParticleSizeTestName[] = u"土の粒度試験";
inline constexpr char16_t kParticleSizeShortName[] = u"粒度";
inline constexpr char16_t kSedimentationSuffix[] = u"(沈降)";
inline constexpr char16_t kSieveSuffix[] = u"(フルイ)";

// Reads the file into `list` (replaced only on success). False, without a message and with the
// list unchanged, when the file cannot be read or decoded, is larger than the setting texts'
// bound (ZrXmlMaxInputBytes), or its first line with content does not split into the three
// fields (a file of another kind). Later lines of another field count are skipped.
bool ReadLaboTestFile(const QString& path, TLaboTestDefinitions& list);
// Writes the list, replacing the file; characters that CP932 lacks become "?". A text with a
// comma is written as it is (its line will not read back). False on any failure, no message;
// the old file then stays, and `reason` (when given) says why the file could not be written.
bool WriteLaboTestFile(const QString& path, const TLaboTestDefinitions& list, QString* reason = nullptr);
// DefaultLaboTest.dat in the take-off's per-user folder (created when missing).
QString GetDefaultLaboTestFilePath();

class TLaboTestStore {
 public:
  TLaboTestDefinitions Definitions;  // display order; equal full names are not prevented
  TLaboTestDefinitions TestsInUse;   // at most one row per full name
  bool SplitParticleSize = false;    // the decision of the record last passed to AddRecordTests

  // The standard file into Definitions; a missing or unreadable file is shown and leaves
  // Definitions as they were.
  void LoadDefault();
  // A ".lts" list into Definitions; failures are shown, Definitions kept.
  bool LoadFromFile(const QString& path);
  // Definitions to a ".lts" list; a failure is shown, with the system's reason and the path.
  bool SaveToFile(const QString& path) const;

  // A row unless one with the full name is in use: the first definition of that name when
  // there is one, else the given abbreviations (an empty sheet abbreviation becomes the full
  // name, an empty drawing abbreviation the sheet abbreviation).
  void AddTestInUse(const QString& fullName, const QString& shortSheet, const QString& shortGraph);
  // True when any laboratory test of the record is counted as sedimentation, sieve or both.
  static bool IsParticleSizeSplit(const TAccumulateData& record);
  // The rows of the record's laboratory tests; SplitParticleSize := the record's decision.
  void AddRecordTests(const TAccumulateData& record);
  // Rows with a definition in definition order, then the rest in their order; rows with an
  // empty full name are dropped.
  void SortTestsInUse();
  // One count per row of TestsInUse for all tests of the record, or of one of its samplings.
  void CountLaboTests(const TAccumulateData& record, std::vector<int>& counts) const;
  void CountSampleLaboTests(const TAccumulateData& record, const TAccumulateSampling& sampling,
                            std::vector<int>& counts) const;
  // ShortGraph of the row in use with the full name; empty when there is none.
  QString GetShortGraph(const QString& fullName) const;

 private:
  void CountTests(const TAccumulateSampling& sampling, bool split, std::vector<int>& counts) const;
};
