// A list file that cannot be taken as it is (another kind, a newer version, corrupt or half
// copied) is reported and refused, and a later add and save never replace it or its ".bak".

#include "Agencydata.h"
#include "Companydata.h"
#include "Engineerdata.h"
#include "Machinedata.h"

#include "MasterTestSupport.h"

#include <functional>
#include <vector>

namespace {

// One list behind a common face.
struct TListUnderTest {
  QString fileName;
  // True means the shared file and false the personal one; refused reads its argument in the same
  // way.
  std::function<bool(bool)> load;
  std::function<void(const QString&)> add;
  // Takes an owner tag, unlike load: kOwnerPersonal or kOwnerShared picks the entries and the file
  // to write.
  std::function<bool(std::int32_t)> save;
  std::function<std::size_t()> count;
  std::function<bool(bool)> refused;
  // Here the argument means "merge" and not "shared": with true the list's own entries are kept.
  std::function<bool(bool)> loadShared;
};

// The closures hold the same shared_ptr, so they work on one list, which lives as long as any copy
// of the wrapper. How to add and count differs between the list types, so the caller supplies
// both.
template <class TList, class TAdd, class TCount>
TListUnderTest Wrap(const QString& fileName, TAdd add, TCount count) {
  auto list = std::make_shared<TList>();
  return {fileName,
          [list](bool shared) { return list->LoadFromFile(shared); },
          [list, add](const QString& name) { add(*list, name); },
          [list](std::int32_t tag) { return list->SaveToFile(tag); },
          [list, count]() { return count(*list); },
          [list](bool shared) { return list->IsFileRefused(shared); },
          [list](bool merge) { return list->LoadShared(merge); }};
}

enum class TListKind { Agency, Company, Machine, Engineer };

// Each adder supplies a fixed second value and the owner tag 0, so the entries it makes are
// personal and are written by save(kOwnerPersonal).
TListUnderTest MakeList(TListKind kind) {
  switch (kind) {
    case TListKind::Agency:
      return Wrap<TAgencys>(
          u"GEV_Agency.dat"_s, [](TAgencys& l, const QString& n) { QString c = u"1"_s; l.AddAgency(n, c, 400, 0); },
          [](const TAgencys& l) { return l.Items.size(); });
    case TListKind::Company:
      return Wrap<TCompanys>(
          u"GEV_Company.dat"_s, [](TCompanys& l, const QString& n) { QString t = u"1"_s; l.AddCompany(n, t, 0); },
          [](const TCompanys& l) { return l.Items.size(); });
    case TListKind::Machine:
      return Wrap<TMachines>(
          u"GEV_Machine.dat"_s, [](TMachines& l, const QString& n) { QString a = u"1"_s; l.AddMachine(n, a, 0); },
          [](const TMachines& l) { return l.Machines.size() + l.Engines.size() + l.Pumps.size(); });
    case TListKind::Engineer:
      return Wrap<TEngineers>(
          u"GEV_Engineers.dat"_s, [](TEngineers& l, const QString& n) { QString r = u"1"_s; l.AddEngineer(0, n, r, 0); },
          [](const TEngineers& l) { return l.Items.size(); });
  }
  // Reached just for a value outside the enum; the wrapper is then empty, and calling one of its
  // functions would throw std::bad_function_call.
  return {};
}

// Writes each UTF-16 unit low byte first and adds a closing null character, whatever the byte
// order of the machine. "A" becomes the four bytes 41 00 00 00.
QByteArray Utf16Plain(const QString& text) {
  QByteArray bytes;
  for (QChar c : text + QChar(u'\0')) {
    bytes.append(static_cast<char>(c.unicode() & 0xFF));
    bytes.append(static_cast<char>(c.unicode() >> 8));
  }
  return bytes;
}

struct TBadFile {
  const char* label;
  // Makes the refused content from a valid file of the list.
  std::function<QByteArray(const QByteArray& valid)> make;
};

class RefusedListFile : public MasterFolders {
 protected:
  // A valid file of the list with two entries, written by the list itself.
  QByteArray ValidFile(TListKind kind) {
    TListUnderTest writer = MakeList(kind);
    writer.add(u"最初の名前"_s);
    writer.add(u"二番目のかなり長い名前、途中で切れるように"_s);
    EXPECT_TRUE(writer.save(kOwnerPersonal));
    const QString path = Personal(writer.fileName);
    const QByteArray bytes = ZrReadFileBytes(path);
    // File and backup are removed, so what a test later finds in the folder is what it put there
    // itself.
    QFile::remove(path);
    QFile::remove(TSaveByTempFile::BackupNameOf(path));
    return bytes;
  }
  static std::vector<TBadFile> BadFiles(TListKind kind) {
    std::vector<TBadFile> bad = {
        {"half copied", [](const QByteArray& v) { return v.left(v.size() / 2 + 1); }},
        {"empty", [](const QByteArray&) { return QByteArray(); }},
    };
    if (kind == TListKind::Engineer) {
      const QString phrase = ZrPassPhrase(TZrPassPhraseKind::EngineerList);
      // The inner call deciphers the valid file and the outer one enciphers it again under another
      // phrase. The content is complete and has the right length, but does not read under the
      // list's own phrase.
      bad.push_back({"other pass phrase", [](const QByteArray& v) {
                       return Rc4(u"別の合言葉"_s, Rc4(ZrPassPhrase(TZrPassPhraseKind::EngineerList), v));
                     }});
      bad.push_back({"short record", [phrase](const QByteArray&) { return Rc4(phrase, Utf16Plain(u"&&A&+1&+2"_s)); }});
      bad.push_back({"flags not five", [phrase](const QByteArray&) {
                       return Rc4(phrase, Utf16Plain(u"&&A&+&+&+&+&+++++"_s));
                     }});
      bad.push_back({"bad escape", [phrase](const QByteArray&) {
                       return Rc4(phrase, Utf16Plain(u"&&A&ab&+&+&+&+&+-----"_s));
                     }});
    } else {
      bad.push_back({"newer version", [](QByteArray v) {
                       return v.replace("\"file_version\": 100", "\"file_version\": 101");
                     }});
      bad.push_back({"other kind", [](QByteArray v) { return v.replace("_DATA_SET\"", "_DATA_SETX\""); }});
      // The length is given because the content starts with a null byte; taken as a C string it
      // would be empty and repeat the "empty" case.
      bad.push_back({"not JSON", [](const QByteArray&) { return QByteArray("\x00\xff garbage", 10); }});
      // The header is right and the file is valid JSON, but the first entry's name is an object.
      // The whole file is refused then, not just that entry.
      bad.push_back({"name of the wrong kind", [](QByteArray v) {
                       return v.replace("\"name\": \"最初の名前\"", "\"name\": {\"a\": 1}");
                     }});
    }
    return bad;
  }
};

}  // namespace

TEST_F(RefusedListFile, IsReportedKeptAndNeverOverwritten) {
  for (TListKind kind : {TListKind::Agency, TListKind::Company, TListKind::Machine, TListKind::Engineer}) {
    const QByteArray valid = ValidFile(kind);
    ASSERT_FALSE(valid.isEmpty());
    for (const TBadFile& bad : BadFiles(kind)) {
      TListUnderTest list = MakeList(kind);
      SCOPED_TRACE(list.fileName.toStdString() + ": " + bad.label);
      const QString path = Personal(list.fileName);
      const QString backup = TSaveByTempFile::BackupNameOf(path);
      const QByteArray content = bad.make(valid);
      // The makers that use replace return the bytes unchanged when their search text is not
      // found. This stops such a case, which would otherwise test a valid file.
      ASSERT_NE(content, valid);
      Put(path, content);
      Put(backup, "the previous backup");
      // Errors left by the case before would satisfy the count check below, so it has to start
      // from zero.
      ClearErrors();

      list.add(u"メモリ上の名前"_s);
      EXPECT_FALSE(list.load(false));
      // The machine list empties itself once the file parses as JSON, before its kind is known.
      if (kind == TListKind::Machine) EXPECT_LE(list.count(), 1u);
      else EXPECT_EQ(list.count(), 1u);
      EXPECT_GE(GetErrorCount(), 1);
      EXPECT_TRUE(list.refused(false));

      // Marks the list as modified, so the save has something to write and must fail because of
      // the refusal.
      list.add(u"後から入力した名前"_s);
      EXPECT_FALSE(list.save(kOwnerPersonal));
      EXPECT_EQ(ZrReadFileBytes(path), content);
      EXPECT_EQ(ZrReadFileBytes(backup), QByteArray("the previous backup"));

      // Once the file reads, the list may write it again.
      Put(path, valid);
      // A successful load lifts the refusal. The save after it renews the backup with the file it
      // replaces, so the backup then equals valid.
      ASSERT_TRUE(list.load(false));
      EXPECT_FALSE(list.refused(false));
      list.add(u"三番目"_s);
      EXPECT_TRUE(list.save(kOwnerPersonal));
      EXPECT_EQ(ZrReadFileBytes(backup), valid);
    }
  }
}

TEST_F(RefusedListFile, ARefusedSharedCopyKeepsTheSharedFile) {
  UseSharedFolder();
  for (TListKind kind : {TListKind::Agency, TListKind::Engineer}) {
    const QByteArray valid = ValidFile(kind);
    TListUnderTest list = MakeList(kind);
    SCOPED_TRACE(list.fileName.toStdString());
    const QByteArray content = valid.left(valid.size() / 2 + 1);
    Put(Shared(list.fileName), content);
    list.add(u"自分の名前"_s);
    EXPECT_FALSE(list.loadShared(true));
    EXPECT_EQ(list.count(), 1u);
    EXPECT_TRUE(list.refused(true));
    // The refusal is kept for each file separately: the shared one blocks a shared save, while the
    // personal save further down still works.
    EXPECT_FALSE(list.refused(false));
    EXPECT_FALSE(list.save(kOwnerShared));
    EXPECT_EQ(ZrReadFileBytes(Shared(list.fileName)), content);
    EXPECT_TRUE(list.save(kOwnerPersonal)) << "the personal file is not concerned";
  }
}
