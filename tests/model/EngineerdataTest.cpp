/*
 * Tests the engineer list and its enciphered file. A list is written as one text of marked
 * records, turned into UTF-16 bytes with a final code unit 0 and enciphered with RC4 under a
 * phrase that a replaceable source can supply; loading goes the opposite way. The fixture can look
 * below the list, reading or planting the plain text directly, so the format is checked apart from
 * the round trip. Other tests cover adding engineers by role and merging the shared list into the
 * personal one.
 */
#include "Engineerdata.h"

#include "MasterTestSupport.h"

#include <QDateTime>

#include <string_view>

namespace {

class EngineerList : public MasterFolders {
 protected:
  QString Phrase() const { return ZrPassPhrase(TZrPassPhraseKind::EngineerList); }
  // The deciphered bytes of a saved file as text, the final code unit included.
  QString SavedText(const QString& path) const {
    // RC4 is symmetric: the same call with the same phrase deciphers here and enciphers in
    // PutPlain.
    const QByteArray plain = Rc4(Phrase(), ZrReadFileBytes(path));
    QString text;
    // Each code unit is stored low byte first, so the bytes 41 00 give 'A'. The casts to unsigned
    // char stop a byte of 0x80 or more from being sign-extended into the other half, and a single
    // odd byte at the end is ignored.
    for (qsizetype i = 0; i + 1 < plain.size(); i += 2)
      text += QChar(static_cast<char16_t>(static_cast<unsigned char>(plain[i]) |
                                          (static_cast<unsigned char>(plain[i + 1]) << 8)));
    return text;
  }
  // Writes the text exactly as given and adds no final code unit 0, so a caller who wants a
  // terminated file has to append it.
  void PutPlain(const QString& path, const QString& text) {
    QByteArray bytes;
    for (QChar c : text) {
      bytes.append(static_cast<char>(c.unicode() & 0xFF));
      bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    Put(path, Rc4(Phrase(), bytes));
  }
};

// The flags follow the role index: AddEngineer sets flag 0 for the chief engineer, 3 for the
// boring chief and 4 for the delivery manager. Texts without a parameter stay empty.
TEngineerData Engineer(const QString& name, const QString& engineerNumber, std::array<bool, 5> flags,
                       std::int32_t tag = kOwnerPersonal) {
  TEngineerData entry;
  entry.name = name;
  entry.engineer_number = engineerNumber;
  entry.qualifications = flags;
  entry.OwnerTag = tag;
  return entry;
}

}  // namespace

// GEV_Engineers.dat of tests/data/master was enciphered by OpenSSL (make-fixtures.sh).
TEST_F(EngineerList, ReadsAFileEncipheredByAnIndependentTool) {
  ASSERT_TRUE(QFile::copy(ZrTestDataPath(u"master/GEV_Engineers.dat"_s), Personal(u"GEV_Engineers.dat"_s)));
  TEngineers list;
  // Set beforehand so that the check after loading proves that a successful load clears it.
  list.Modified = true;
  ASSERT_TRUE(list.LoadFromFile(false));
  EXPECT_FALSE(list.Modified);
  ASSERT_EQ(list.Items.size(), 4u);

  const TEngineerData& a = list.Items[0];
  EXPECT_EQ(a.name, u"技師A"_s);
  EXPECT_EQ(a.boring_chief_number, QString());
  EXPECT_EQ(a.engineer_number, u"123"_s);
  EXPECT_EQ(a.qualifications, (std::array<bool, 5>{true, true, false, false, false}));
  EXPECT_EQ(a.OwnerTag, kOwnerPersonal);

  const TEngineerData& b = list.Items[1];
  EXPECT_EQ(b.name, u"A&B地質"_s);
  EXPECT_EQ(b.boring_chief_number, u"B-77"_s);
  EXPECT_EQ(b.engineer_number, u"E&9"_s);
  EXPECT_EQ(b.spare_text, u"予備"_s);
  EXPECT_EQ(b.delivery_manager_number, u"M-5"_s);
  EXPECT_EQ(b.qualifications, (std::array<bool, 5>{false, true, false, true, true}));

  EXPECT_EQ(list.Items[2].name, u"+"_s) << "a name of the marker character is an ordinary field";
  EXPECT_EQ(list.Items[3].name, u"山田　太郎"_s) << "blanks and tabs trimmed, the ideographic space kept";
  EXPECT_EQ(list.Items[3].boring_chief_number, u"0042"_s);
  EXPECT_EQ(list.Items[3].qualifications, (std::array<bool, 5>{false, false, false, true, false}));
}

TEST_F(EngineerList, SavesTheRecordTextEncipheredAndReadsItBack) {
  TEngineers list;
  list.Items = {Engineer(u"技師A"_s, u"123"_s, {true, true, false, false, false})};
  list.Modified = true;
  ASSERT_TRUE(list.SaveToFile(kOwnerPersonal));
  EXPECT_FALSE(list.Modified);
  const QString path = Personal(u"GEV_Engineers.dat"_s);
  // "&&" opens a record and "&+" separates its fields: the name, an empty boring chief number,
  // 123, two more empty texts, then the five flags "++---". That makes 23 code units, and with the
  // final 0 the file has 2 x 24 = 48 bytes.
  EXPECT_EQ(SavedText(path), u"&&技師A&+&+123&+&+&+++---"_s + QChar(u'\0'));
  EXPECT_EQ(ZrReadFileBytes(path).size(), 2 * (23 + 1));

  // These texts contain the format's own characters. Unescaped, "b&&+" would open a new record in
  // the middle of a field, and "&amp;" has to come back as typed instead of being reduced to "&".
  TEngineerData full = Engineer(u"A&B"_s, u"&"_s, {false, false, true, false, true});
  full.boring_chief_number = u"b&&+"_s;
  full.spare_text = u"&amp;"_s;
  full.delivery_manager_number = u"d"_s;
  // Three entries go in, but SaveToFile writes just those whose OwnerTag matches its argument, so
  // two come back.
  list.Items = {full, Engineer(u"共有"_s, u"9"_s, {}, kOwnerShared), Engineer(u"+"_s, QString(), {})};
  ASSERT_TRUE(list.SaveToFile(kOwnerPersonal));
  TEngineers read;
  ASSERT_TRUE(read.LoadFromFile(false));
  ASSERT_EQ(read.Items.size(), 2u) << "the shared entry stays out of the personal file";
  EXPECT_EQ(read.Items[0].name, u"A&B"_s);
  EXPECT_EQ(read.Items[0].boring_chief_number, u"b&&+"_s);
  EXPECT_EQ(read.Items[0].engineer_number, u"&"_s);
  EXPECT_EQ(read.Items[0].spare_text, u"&amp;"_s);
  EXPECT_EQ(read.Items[0].delivery_manager_number, u"d"_s);
  EXPECT_EQ(read.Items[0].qualifications, full.qualifications);
  EXPECT_EQ(read.Items[1].name, u"+"_s);
}

TEST_F(EngineerList, AnEmptyListReadsBackEmpty) {
  const QString path = Personal(u"GEV_Engineers.dat"_s);
  ASSERT_TRUE(QFile::copy(ZrTestDataPath(u"master/GEV_Engineers-empty.dat"_s), path));
  TEngineers list;
  // An entry is present before the load to show that loading replaces the list instead of adding
  // to it.
  list.Items = {Engineer(u"前"_s, QString(), {})};
  list.Modified = true;
  ASSERT_TRUE(list.LoadFromFile(false));
  EXPECT_TRUE(list.Items.empty());
  EXPECT_FALSE(list.Modified);

  // And what the list writes from no entries is that same file.
  ASSERT_TRUE(list.SaveToFile(kOwnerPersonal));
  EXPECT_EQ(ZrReadFileBytes(path), ZrReadFileBytes(ZrTestDataPath(u"master/GEV_Engineers-empty.dat"_s)));
  EXPECT_TRUE(list.LoadFromFile(false));
}

// How the reader walks a deciphered text.
TEST_F(EngineerList, RecordWalkFollowsTheMarkersAndEscapes) {
  using namespace std::string_view_literals;
  struct Case {
    std::u16string_view text;  // without the final code unit 0 unless the case says so
    bool terminated;
    bool loads;
    const char16_t* firstName;
  };
  // A complete record has six fields: the name, four more texts and the flags. More or fewer
  // fields make the whole load fail, while stray text before the first marker and a lone '&' are
  // just skipped.
  const Case cases[] = {
      {u"&&A&+&+&+&+&+-----", true, true, u"A"},
      {u"&&A&x&+&+&+&+&+-----", true, true, u"Ax"},       // a lone '&' is dropped
      {u"&&A&amp&+&+&+&+&+-----", true, false, nullptr},  // "&a" without "mp;"
      {u"&&A&+&+&+&+&+-----", false, false, nullptr},     // no code unit 0: the flags never end
      {u"A&&B&+&+&+&+&+-----", true, true, u"B"},         // text before the first marker is dropped
      {u"&&A&+&+&+&+&+-----&+x", true, false, nullptr},   // a seventh field
      {u"&&A&+&+&+&+&+-----&&B", true, false, nullptr},   // a record without its fields
      {u"&&A&+&+&+&+&+--x--", true, true, u"A"},          // any character but '+' clears a flag
      {u"&", true, true, nullptr},                        // nothing but a dropped '&': no entries
      {u"&&A&+&+&+&+&+-----\0&&B&+&+&+&+&+-----"sv, true, false, nullptr},  // a code unit 0 inside
  };
  for (const Case& c : cases) {
    // The size is passed because one text has a code unit 0 inside; without it, fromUtf16 would
    // stop there and the case would test a valid single record.
    const QString text = QString::fromUtf16(c.text.data(), static_cast<qsizetype>(c.text.size()));
    SCOPED_TRACE(text.toStdString());
    PutPlain(Personal(u"GEV_Engineers.dat"_s), c.terminated ? text + QChar(u'\0') : text);
    TEngineers list;
    EXPECT_EQ(list.LoadFromFile(false), c.loads);
    // A load can succeed with an entry, succeed with none, or fail; after a failure the contents
    // of the list are left unchecked.
    if (c.loads && c.firstName) {
      ASSERT_FALSE(list.Items.empty());
      EXPECT_EQ(list.Items[0].name, QString::fromUtf16(c.firstName));
    } else if (c.loads) {
      EXPECT_TRUE(list.Items.empty());
    }
  }
}

TEST_F(EngineerList, AddEngineerSetsQualificationsAndNumbers) {
  TEngineers list;
  list.Items = {Engineer(u"技師A"_s, u"123"_s, {}, kOwnerShared)};

  QString number = u" 456 "_s;
  // The number goes both ways: the caller's text is trimmed, stored if the role has no number yet,
  // and handed back. The existing entry is found by name, gains flag 3 and changes from shared to
  // personal.
  EXPECT_TRUE(list.AddEngineer(kQualificationBoringChief, u"技師A"_s, number, kOwnerPersonal));
  EXPECT_EQ(number, u"456"_s);
  EXPECT_EQ(list.Items[0].boring_chief_number, u"456"_s);
  EXPECT_TRUE(list.Items[0].qualifications[3]);
  EXPECT_EQ(list.Items[0].OwnerTag, kOwnerPersonal);
  EXPECT_TRUE(list.Modified);

  list.Modified = false;
  number.clear();
  // An empty number asks for the stored one. The flag and the number are already there, so nothing
  // changes and Modified stays false.
  EXPECT_TRUE(list.AddEngineer(kQualificationBoringChief, u"技師A"_s, number, kOwnerPersonal));
  EXPECT_EQ(number, u"456"_s);
  EXPECT_FALSE(list.Modified);

  number = u"789"_s;
  // The name is trimmed before the lookup, so blanks and a tab around it don't create a second
  // entry. The entry already has 123, which replaces the caller's 789.
  EXPECT_TRUE(list.AddEngineer(kQualificationChiefEngineer, u" 技師A\t"_s, number, kOwnerPersonal));
  EXPECT_EQ(number, u"123"_s) << "the stored number wins";
  EXPECT_EQ(list.Items[0].engineer_number, u"123"_s);
  EXPECT_TRUE(list.Items[0].qualifications[0]);
  EXPECT_TRUE(list.Modified) << "the qualification was new";

  number = u"D-1"_s;
  // An unknown name adds an entry, and the role decides which field receives the number.
  EXPECT_TRUE(list.AddEngineer(kQualificationDeliveryManager, u"新人"_s, number, kOwnerPersonal));
  ASSERT_EQ(list.Items.size(), 2u);
  EXPECT_EQ(list.Items[1].delivery_manager_number, u"D-1"_s);
  EXPECT_EQ(list.Items[1].qualifications, (std::array<bool, 5>{false, false, false, false, true}));

  number = u"9"_s;
  // Without a matching role the number still goes to engineer_number.
  EXPECT_TRUE(list.AddEngineer(7, u"役なし"_s, number, kOwnerPersonal)) << "an index outside 0 to 4 sets no flag";
  EXPECT_EQ(list.Items[2].engineer_number, u"9"_s);
  EXPECT_EQ(list.Items[2].qualifications, (std::array<bool, 5>{}));

  list.Modified = false;
  number = u"1"_s;
  // A name that is blank after trimming is refused before the list is touched.
  EXPECT_FALSE(list.AddEngineer(0, u" \t"_s, number, kOwnerPersonal));
  EXPECT_EQ(list.Items.size(), 3u);
  EXPECT_FALSE(list.Modified);
}

TEST_F(EngineerList, SharedEngineersMergeByName) {
  UseSharedFolder();
  TEngineers shared;
  shared.Items = {Engineer(u"共通"_s, u"1"_s, {}, kOwnerShared), Engineer(u"自分"_s, u"2"_s, {}, kOwnerShared)};
  ASSERT_TRUE(shared.SaveToFile(kOwnerShared));
  ASSERT_TRUE(QFileInfo::exists(Shared(u"GEV_Engineers.dat"_s)));

  TEngineers list;
  list.Items = {Engineer(u"自分"_s, u"0"_s, {})};
  // With true, names already in the list are skipped: one of the two shared entries is new, giving
  // 1 + 1 = 2.
  ASSERT_TRUE(list.LoadShared(true));
  ASSERT_EQ(list.Items.size(), 2u);
  EXPECT_EQ(list.Items[1].name, u"共通"_s);
  EXPECT_EQ(list.Items[1].OwnerTag, kOwnerShared);
  // With false, both shared entries are added again without a look at the names: 2 + 2 = 4.
  ASSERT_TRUE(list.LoadShared(false));
  EXPECT_EQ(list.Items.size(), 4u);
}

TEST_F(EngineerList, ThePassPhraseComesFromTheSettings) {
  ASSERT_TRUE(QFile::copy(ZrTestDataPath(u"master/GEV_Engineers.dat"_s), Personal(u"GEV_Engineers.dat"_s)));
  EXPECT_EQ(ZrPassPhrase(TZrPassPhraseKind::EngineerList), u"#kvt!"_s) << "the default the stored files need";
  // The source returns true when it has filled in the phrase and false for kinds it leaves alone.
  // The former source is kept because the setting outlives this list and would affect later tests.
  const auto previous = SetPassPhraseSource([](TZrPassPhraseKind kind, QString& phrase) {
    if (kind != TZrPassPhraseKind::EngineerList) return false;
    phrase = u"別の合言葉"_s;
    return true;
  });
  TEngineers list;
  EXPECT_FALSE(list.LoadFromFile(false)) << "the file is not under the configured phrase";
  list.Items = {Engineer(u"技師B"_s, u"5"_s, {})};
  // Saving over an existing file that can't be read under the current phrase is refused, so
  // entries under another phrase aren't lost. Once the file is removed, the same save succeeds.
  EXPECT_FALSE(list.SaveToFile(kOwnerPersonal)) << "nor is it overwritten";
  QFile::remove(Personal(u"GEV_Engineers.dat"_s));
  ASSERT_TRUE(list.SaveToFile(kOwnerPersonal));
  EXPECT_TRUE(list.LoadFromFile(false));
  SetPassPhraseSource(previous);
  // With the former source back, the file just written under the other phrase can't be read.
  EXPECT_FALSE(TEngineers().LoadFromFile(false));
}
