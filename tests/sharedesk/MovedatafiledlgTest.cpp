// The move dialog on its real widgets, run by ExecuteMoveDataDialog through its modal hook in a
// temporary home with a shared folder: what the moves show, which files "設定" writes and what a
// failed write or an unread shared file leaves behind.
#include "Movedatafiledlg.h"

#include "Basicboringlogappsetting.h"
#include "Sharedfolderman.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrMessageBoxShot.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrsavebytempfile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

struct TSeedRecord {
  const char16_t* name;
  std::int32_t tag;
};

// What the two boxes show.
struct TBoxes {
  QStringList local;
  QStringList shared;
  bool operator==(const TBoxes&) const = default;
};

QStringList Items(const QListWidget* box) {
  QStringList texts;
  for (int i = 0; i < box->count(); ++i) texts << box->item(i)->text();
  return texts;
}

TBoxes Shown(const TMoveDataFileDialog& d) { return {Items(d.LocalList), Items(d.SharedList)}; }

std::ostream& operator<<(std::ostream& out, const TBoxes& b) {
  return out << "local [" << b.local.join(u',').toStdString() << "] shared [" << b.shared.join(u',').toStdString()
             << "]";
}

template <class TEntry>
void Add(std::vector<TEntry>& entries, std::initializer_list<TSeedRecord> records) {
  for (const TSeedRecord& r : records) {
    TEntry entry;
    entry.name = QString::fromUtf16(r.name);
    entry.OwnerTag = r.tag;
    entries.push_back(entry);
  }
}

void AddRocks(std::vector<TUserRockFormData>& entries, std::initializer_list<TSeedRecord> records) {
  std::int32_t code = 900000001;
  for (const TSeedRecord& r : records) {
    TUserRockFormData entry;
    entry.text = QString::fromUtf16(r.name);
    entry.code = code++;
    entry.type = kRockFormKindRock;
    entry.OwnerTag = r.tag;
    entries.push_back(entry);
  }
}

QByteArray BytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class MoveDataDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    FProgram = FHome.Root() + u"/program"_s;
    QDir().mkpath(FProgram + u"/org/Drillsuite"_s);
    ZrSetProgramFolder(FProgram);
    FStore = std::make_unique<TBoringLogSetting>();
    FShared = FHome.Root() + u"/shared"_s;
    QDir().mkpath(FShared);
    GetSharedFolder() = FShared;
    ClearErrors();
  }
  void TearDown() override {
    SetSaveStepHook({});
    TMoveDataFileDialog::ModalHook = {};
    GetSharedFolder() = QString();
    FStore.reset();
    ZrSetProgramFolder(QString());
    ClearErrors();
  }

  // Personal and shared records of every kind, written by the lists' own saves: a personal and
  // a shared agency of one name, two personal engineers of one name, a personal pump named
  // like a shared engine.
  void WriteStandardLists() {
    TAgencys agencys;
    Add(agencys.Items, {{u"国土交通省", 0}, {u"国土交通省", 1}, {u"県土木部", 0}, {u"市役所", 1}});
    TCompanys companys;
    Add(companys.Items, {{u"地質調査株式会社", 0}, {u"共有建設", 1}});
    TEngineers engineers;
    Add(engineers.Items, {{u"山田太郎", 0}, {u"山田太郎", 0}, {u"佐藤花子", 1}});
    TMachines machines;
    Add(machines.Machines, {{u"YBM-05", 0}, {u"TOP-1", 1}});
    Add(machines.Engines, {{u"E-100", 1}});
    Add(machines.Pumps, {{u"E-100", 0}, {u"P-50", 0}});
    TUserRockFormDatas rocks;
    AddRocks(rocks.Items, {{u"砂岩A", 0}, {u"泥岩B", 1}});
    for (std::int32_t tag : {kOwnerPersonal, kOwnerShared}) {
      ASSERT_TRUE(agencys.SaveToFile(tag));
      ASSERT_TRUE(companys.SaveToFile(tag));
      ASSERT_TRUE(engineers.SaveToFile(tag));
      ASSERT_TRUE(machines.SaveToFile(tag));
      ASSERT_TRUE(rocks.Save(tag));
    }
  }

  // The ten list files: personal then shared, in load order.
  static QStringList TenFiles() {
    QStringList files;
    const TAgencys a;
    const TCompanys c;
    const TEngineers e;
    const TMachines m;
    const TUserRockFormDatas r;
    for (bool shared : {false, true})
      files << a.GetFileName(shared) << c.GetFileName(shared) << e.GetFileName(shared) << m.GetFileName(shared)
            << r.GetFileName(shared);
    return files;
  }
  static std::map<QString, QByteArray> Snapshot() {
    std::map<QString, QByteArray> bytes;
    for (const QString& file : TenFiles()) bytes[file] = BytesOf(file);
    return bytes;
  }
  // The names each file holds, read back by the lists' own loads.
  static std::vector<QStringList> NamesInFiles() {
    std::vector<QStringList> names;
    for (bool shared : {false, true}) {
      TAgencys a;
      TCompanys c;
      TEngineers e;
      TMachines m;
      TUserRockFormDatas r;
      EXPECT_TRUE(a.LoadFromFile(shared) && c.LoadFromFile(shared) && e.LoadFromFile(shared) &&
                  m.LoadFromFile(shared) && r.Load(shared));
      QStringList n;
      for (const auto& x : a.Items) n << x.name;
      names.push_back(n);
      n.clear();
      for (const auto& x : c.Items) n << x.name;
      names.push_back(n);
      n.clear();
      for (const auto& x : e.Items) n << x.name;
      names.push_back(n);
      for (const auto* list : {&m.Machines, &m.Engines, &m.Pumps}) {
        n.clear();
        for (const auto& x : *list) n << x.name;
        names.push_back(n);
      }
      n.clear();
      for (const auto& x : r.Items) n << x.text;
      names.push_back(n);
    }
    return names;
  }

  // Runs the dialog; `steps` works on it, then "設定" (apply) or "キャンセル" closes it.
  bool Run(const std::function<void(TMoveDataFileDialog&)>& steps, bool apply) {
    TMoveDataFileDialog::ModalHook = [&](TMoveDataFileDialog& d) {
      steps(d);
      QTest::mouseClick(apply ? d.ApplyButton : d.CancelButton, Qt::LeftButton);
    };
    return ExecuteMoveDataDialog(nullptr);
  }
  static void Click(QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // Every tab's boxes.
  static std::vector<TBoxes> AllTabs(TMoveDataFileDialog& d) {
    std::vector<TBoxes> tabs;
    for (int tab = 0; tab < kMoveKindCount; ++tab) {
      d.SelectTab->setCurrentIndex(tab);
      tabs.push_back(Shown(d));
    }
    d.SelectTab->setCurrentIndex(0);
    return tabs;
  }
  QString Personal(const QString& name) const { return TBasicAccessoryDatas::GetDataFolder(false) + u'/' + name; }
  QString Shared(const QString& name) const { return FShared + u'/' + name; }

  TZrTempHome FHome;
  QString FProgram;
  QString FShared;
  std::unique_ptr<TBoringLogSetting> FStore;
};

enum class TPress { One, Many };

TEST_F(MoveDataDialog, MovesFollowTheNameRuleOfTheirKind) {
  WriteStandardLists();
  const QString clash = u"同名のデータがあるので移動できません"_s;
  const struct {
    const char* what;
    int tab;
    bool toShared;
    TPress press;
    int row;  // in the source box; -1 nothing selected
    bool message;
    TBoxes after;
  } cases[] = {
      {"a personal agency whose name is shared stays", 0, true, TPress::One, 0, true,
       {{u"国土交通省"_s, u"県土木部"_s}, {u"国土交通省"_s, u"市役所"_s}}},
      {"nothing selected: nothing happens", 0, true, TPress::One, -1, false,
       {{u"国土交通省"_s, u"県土木部"_s}, {u"国土交通省"_s, u"市役所"_s}}},
      {"a shared agency joins the personal side in sequence order", 0, false, TPress::One, 1, false,
       {{u"国土交通省"_s, u"県土木部"_s, u"市役所"_s}, {u"国土交通省"_s}}},
      {"<< leaves the clashing shared agency silently", 0, false, TPress::Many, 0, false,
       {{u"国土交通省"_s, u"県土木部"_s, u"市役所"_s}, {u"国土交通省"_s}}},
      {">> moves the first of two engineers of one name", 2, true, TPress::Many, 0, false,
       {{u"山田太郎"_s}, {u"山田太郎"_s, u"佐藤花子"_s}}},
      {"a pump may join a shared engine of its name", 5, true, TPress::One, 0, false,
       {{u"P-50"_s}, {u"E-100"_s}}},
      {"a shared rock form goes personal", 6, false, TPress::One, 0, false, {{u"砂岩A"_s, u"泥岩B"_s}, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TZrMessageRecorder messages;
    TBoxes after;
    Run(
        [&](TMoveDataFileDialog& d) {
          d.SelectTab->setCurrentIndex(c.tab);
          QListWidget* source = c.toShared ? d.LocalList : d.SharedList;
          if (c.row < 0) {
            source->setCurrentRow(-1);
            source->clearSelection();
          } else {
            source->setCurrentRow(c.row);
          }
          if (c.press == TPress::One) Click(c.toShared ? d.ToSharedOneButton : d.ToLocalOneButton);
          else Click(c.toShared ? d.ToSharedManyButton : d.ToLocalManyButton);
          after = Shown(d);
        },
        false);
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(messages.Texts(), c.message ? QStringList{clash} : QStringList{});
  }
}

TEST_F(MoveDataDialog, CancelAfterMovesLeavesEveryFileAsItWas) {
  WriteStandardLists();
  const auto before = Snapshot();
  std::vector<TBoxes> shownAtOpen;
  TZrMessageRecorder messages;
  EXPECT_FALSE(Run(
      [&](TMoveDataFileDialog& d) {
        shownAtOpen = AllTabs(d);
        Click(d.ToSharedManyButton);
        d.SelectTab->setCurrentIndex(3);
        Click(d.ToLocalManyButton);
        d.SelectTab->setCurrentIndex(6);
        Click(d.ToSharedOneButton);
        EXPECT_NE(AllTabs(d), shownAtOpen);
      },
      false));
  EXPECT_EQ(Snapshot(), before);
  std::vector<TBoxes> reopened;
  Run([&](TMoveDataFileDialog& d) { reopened = AllTabs(d); }, false);
  EXPECT_EQ(reopened, shownAtOpen);
  EXPECT_EQ(shownAtOpen[0], (TBoxes{{u"国土交通省"_s, u"県土木部"_s}, {u"国土交通省"_s, u"市役所"_s}}))
      << "a personal and a shared record of one name show on their own sides";
}

TEST_F(MoveDataDialog, ApplyWithoutMovesRewritesAllTenFilesWithTheSameRecords) {
  WriteStandardLists();
  const auto names = NamesInFiles();
  for (const QString& file : TenFiles()) ASSERT_FALSE(QFileInfo::exists(TSaveByTempFile::BackupNameOf(file)));
  TZrMessageRecorder messages;
  EXPECT_TRUE(Run([](TMoveDataFileDialog&) {}, true));
  for (const QString& file : TenFiles())
    EXPECT_TRUE(QFileInfo::exists(TSaveByTempFile::BackupNameOf(file))) << "rewritten: " << file.toStdString();
  EXPECT_EQ(NamesInFiles(), names);
  EXPECT_EQ(messages.Count(), 0);
}

TEST_F(MoveDataDialog, MovedRecordsEndInTheFileOfTheirNewSideOnly) {
  WriteStandardLists();
  TZrMessageRecorder messages;
  EXPECT_TRUE(Run(
      [&](TMoveDataFileDialog& d) {
        d.LocalList->setCurrentRow(1);  // 県土木部
        Click(d.ToSharedOneButton);
        d.SelectTab->setCurrentIndex(6);
        Click(d.ToLocalOneButton);  // 泥岩B
      },
      true));
  const auto names = NamesInFiles();
  EXPECT_EQ(names[0], QStringList{u"国土交通省"_s});
  // The loaded order is the personal file's records, then the shared file's.
  EXPECT_EQ(names[7], (QStringList{u"県土木部"_s, u"国土交通省"_s, u"市役所"_s}));
  EXPECT_EQ(names[6], (QStringList{u"砂岩A"_s, u"泥岩B"_s}));
  EXPECT_EQ(names[13], QStringList{});

  // The next fetch renews the local copies from the rewritten shared files.
  TAgencys agencys;
  ASSERT_TRUE(agencys.LoadFromFile(false));
  ASSERT_TRUE(agencys.LoadShared(false));
  EXPECT_EQ(BytesOf(Personal(u"GEV_Agency.dat.shared"_s)), BytesOf(Shared(u"GEV_Agency.dat"_s)));
  ASSERT_EQ(agencys.Items.size(), 4u);
  EXPECT_EQ(agencys.Items[1].name, u"県土木部"_s);
  EXPECT_EQ(agencys.Items[1].OwnerTag, kOwnerShared);
  TUserRockFormDatas rocks;
  ASSERT_TRUE(rocks.Load(false));
  ASSERT_TRUE(rocks.LoadShared(false));
  EXPECT_EQ(BytesOf(Personal(u"UserRockForm.json.shared"_s)), BytesOf(Shared(u"UserRockForm.json"_s)));
  EXPECT_EQ(rocks.Items.size(), 2u);
}

// Each pattern is a sequence of agencies, P personal and S shared; every record is moved to
// the other side on its own and the boxes compared with a rebuild.
TEST_F(MoveDataDialog, SelectedMoveKeepsBothBoxesInSequenceOrder) {
  TZrMessageRecorder messages;
  for (const char* pattern : {"P", "S", "PSPPS", "SSPPSP", "PPPP", "SPSPSPS", "PSSSP"}) {
    const int n = static_cast<int>(std::strlen(pattern));
    for (int i = 0; i < n; ++i) {
      SCOPED_TRACE(std::string(pattern) + " moving " + std::to_string(i));
      TMoveDataFileDialog d;
      d.Agencys.Items.clear();
      for (int k = 0; k < n; ++k) {
        TAgencyData a;
        a.name = u"A%1"_s.arg(k);
        a.OwnerTag = pattern[k] == 'P' ? kOwnerPersonal : kOwnerShared;
        d.Agencys.Items.push_back(a);
      }
      ShowMoveKind(d, 0);
      const bool personal = pattern[i] == 'P';
      int row = 0;
      for (int k = 0; k < i; ++k) row += pattern[k] == pattern[i] ? 1 : 0;
      QListWidget* source = personal ? d.LocalList : d.SharedList;
      source->setCurrentRow(row);
      ASSERT_EQ(source->currentItem()->text(), u"A%1"_s.arg(i));
      if (personal) MoveSelectedRecord(d, d.SharedList, d.LocalList, kOwnerShared, kOwnerPersonal);
      else MoveSelectedRecord(d, d.LocalList, d.SharedList, kOwnerPersonal, kOwnerShared);
      EXPECT_EQ(d.Agencys.Items[static_cast<std::size_t>(i)].OwnerTag, personal ? kOwnerShared : kOwnerPersonal);
      EXPECT_TRUE(d.Agencys.Modified);
      const TBoxes moved = Shown(d);
      ShowMoveKind(d, 0);
      EXPECT_EQ(moved, Shown(d));
    }
  }
  EXPECT_EQ(messages.Count(), 0);
}

TEST_F(MoveDataDialog, ResizeGivesEachPanelHalfOfWhatTheButtonsLeave) {
  TMoveDataFileDialog d;
  d.show();
  for (const QSize size : {QSize(632, 401), QSize(801, 420), QSize(517, 300), QSize(900, 600)}) {
    d.resize(size);
    QApplication::processEvents();
    const QRect client = d.SelectPage->contentsRect();
    const int half = (client.width() - 44) / 2;
    EXPECT_EQ(d.LocalPanel->width(), half) << size.width();
    EXPECT_EQ(d.CommandPanel->geometry(), QRect(client.left() + half, client.top(), 44, client.height()));
    EXPECT_EQ(d.SharedPanel->width(), client.width() - 44 - half);
    EXPECT_EQ(d.SelectTab->height() + d.SelectPage->height(), size.height() - 50);
    EXPECT_EQ(d.ApplyButton->geometry(), QRect(8, size.height() - 41, 75, 33));
    EXPECT_EQ(d.CancelButton->geometry(), QRect(104, size.height() - 41, 75, 33));
    EXPECT_EQ(d.LocalList->geometry(), QRect(8, 30, half - 16, client.height() - 35));
  }
}

// The save of the shared agency file fails after the personal one was written: the personal
// file is put back, so the moved agency stays where it was in both files; every other list is
// still written.
TEST_F(MoveDataDialog, FailedSharedWriteLeavesBothFilesOfThatListAsTheyWere) {
  WriteStandardLists();
  const auto before = Snapshot();
  int renames = 0;
  SetSaveStepHook([&](TZrSaveStep step) { return step != TZrSaveStep::RenameTempToTarget || ++renames != 2; });
  TZrMessageRecorder messages;
  EXPECT_FALSE(Run(
      [&](TMoveDataFileDialog& d) {
        d.LocalList->setCurrentRow(1);  // 県土木部
        Click(d.ToSharedOneButton);
      },
      true));
  SetSaveStepHook({});
  const QStringList files = TenFiles();
  EXPECT_EQ(BytesOf(files[0]), before.at(files[0])) << "personal agencies put back";
  EXPECT_EQ(BytesOf(files[5]), before.at(files[5])) << "shared agencies not replaced";
  for (int f : {1, 2, 3, 4, 6, 7, 8, 9})
    EXPECT_TRUE(QFileInfo::exists(TSaveByTempFile::BackupNameOf(files[f]))) << "written: " << files[f].toStdString();
  EXPECT_EQ(NamesInFiles()[0], (QStringList{u"国土交通省"_s, u"県土木部"_s}));
  EXPECT_GT(GetErrorCount(), 0);
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains(u"発注機関"_s)) << messages.Texts()[0].toStdString();
  EXPECT_FALSE(messages.Texts()[0].contains(u"会社名"_s));
}

// A folder where the agencies' local copy goes: the shared agencies cannot be fetched, so the
// dialog shows none, and "設定" must not wipe them from the shared folder.
TEST_F(MoveDataDialog, SharedListThatCouldNotBeFetchedIsNotRewritten) {
  WriteStandardLists();
  ASSERT_TRUE(QDir().mkpath(Personal(u"GEV_Agency.dat.shared"_s)));
  const auto before = Snapshot();
  TZrMessageRecorder messages;
  TBoxes shown;
  EXPECT_FALSE(Run(
      [&](TMoveDataFileDialog& d) {
        shown = Shown(d);
        d.SelectTab->setCurrentIndex(1);
        Click(d.ToSharedManyButton);
      },
      true));
  EXPECT_EQ(shown, (TBoxes{{u"国土交通省"_s, u"県土木部"_s}, {}}));
  const QStringList files = TenFiles();
  EXPECT_EQ(BytesOf(files[0]), before.at(files[0]));
  EXPECT_EQ(BytesOf(files[5]), before.at(files[5]));
  const auto names = NamesInFiles();
  EXPECT_EQ(names[1], QStringList{}) << "the other lists are written";
  EXPECT_EQ(names[8], (QStringList{u"地質調査株式会社"_s, u"共有建設"_s}));
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains(u"発注機関"_s)) << messages.Texts()[0].toStdString();
  EXPECT_TRUE(messages.Texts()[0].endsWith(u"発注機関の共有データ\n"_s + QDir::toNativeSeparators(files[5]) +
                                           u"\n個人データのフォルダーに写しを作れません: "_s +
                                           QDir::toNativeSeparators(Personal(u"GEV_Agency.dat.shared"_s))))
      << messages.Texts()[0].toStdString();
}

// The same for a personal file that is there but cannot be read: its list is left alone.
TEST_F(MoveDataDialog, PersonalListThatCouldNotBeReadIsNotRewritten) {
  WriteStandardLists();
  const QString rocks = Personal(u"UserRockForm.json"_s);
  {
    QFile file(rocks);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{ \"rocks\": [");
  }
  const auto before = Snapshot();
  TZrMessageRecorder messages;
  EXPECT_FALSE(Run([](TMoveDataFileDialog&) {}, true));
  const QStringList files = TenFiles();
  EXPECT_EQ(BytesOf(files[4]), before.at(files[4]));
  EXPECT_EQ(BytesOf(files[9]), before.at(files[9]));
  EXPECT_TRUE(QFileInfo::exists(TSaveByTempFile::BackupNameOf(files[0]))) << "the other lists are written";
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains(u"岩石・岩相"_s)) << messages.Texts()[0].toStdString();
}

// A list file cut short, shared or personal (two at once in the last case): one message at open
// names each with its list, side, path and reason; no move is offered in the tabs its list
// backs, and pressing the buttons' handlers moves nothing; its two files stay byte for byte
// after "設定" and after "キャンセル", while "設定" still writes every other list.
TEST_F(MoveDataDialog, UnreadListsAreToldAtOpenAndOfferNoMove) {
  const QString jsonCut = u"JSONのテキストが途中で終わっています"_s;
  const QString cutShort = u"ファイルの内容が壊れているか、途中で切れています"_s;
  const QString captions[kMoveListCount] = {u"発注機関"_s, u"会社名"_s, u"技術者"_s,
                                            u"ボーリングマシン・エンジン・ポンプ"_s, u"岩石・岩相"_s};
  const int tabsOfList[kMoveKindCount] = {0, 1, 2, 3, 3, 3, 4};
  struct TCut {
    int list;
    bool shared;
    QString reason;
  };
  const struct {
    const char* what;
    std::vector<TCut> cuts;  // in load order
  } cases[] = {
      {"shared agencies", {{0, true, jsonCut}}},
      {"shared companies", {{1, true, jsonCut}}},
      {"shared engineers", {{2, true, cutShort}}},
      {"shared machines", {{3, true, jsonCut}}},
      {"shared rock forms", {{4, true, jsonCut}}},
      {"shared companies and personal machines", {{1, true, jsonCut}, {3, false, jsonCut}}},
  };
  for (const auto& c : cases) {
    for (const bool apply : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (apply ? " then 設定" : " then キャンセル"));
      ASSERT_TRUE(QDir(TBasicAccessoryDatas::GetDataFolder(false)).removeRecursively());
      ASSERT_TRUE(QDir(FShared).removeRecursively() && QDir().mkpath(FShared));
      WriteStandardLists();
      const QStringList files = TenFiles();
      bool cutList[kMoveListCount] = {};
      QString expected = u"次のファイルを読み込めないため、そのデータは移動できません。ファイルは変更しません。"_s;
      for (const TCut& cut : c.cuts) {
        const QString path = files[cut.list + (cut.shared ? kMoveListCount : 0)];
        const QByteArray whole = BytesOf(path);
        ASSERT_GT(whole.size(), 20);
        qsizetype half = whole.size() / 2;
        while (half > 0 && static_cast<unsigned char>(whole[half - 1]) >= 0x80) --half;  // not inside a character
        ASSERT_TRUE(ZrWriteFileBytes(path, whole.left(half)));
        cutList[cut.list] = true;
        expected += u"\n\n"_s + captions[cut.list] + (cut.shared ? u"の共有データ\n"_s : u"の個人データ\n"_s) +
                    QDir::toNativeSeparators(path) + u'\n' + cut.reason;
      }
      const auto before = Snapshot();
      TZrMessageRecorder messages;
      QStringList atOpen;
      EXPECT_FALSE(Run(
          [&](TMoveDataFileDialog& d) {
            atOpen = messages.Texts();
            for (int tab = 0; tab < kMoveKindCount; ++tab) {
              SCOPED_TRACE(tab);
              d.SelectTab->setCurrentIndex(tab);
              const bool offered = !cutList[tabsOfList[tab]];
              for (QToolButton* button :
                   {d.ToSharedOneButton, d.ToSharedManyButton, d.ToLocalOneButton, d.ToLocalManyButton})
                EXPECT_EQ(button->isEnabled(), offered) << button->objectName().toStdString();
              if (offered) continue;
              const TBoxes shown = Shown(d);
              d.ToSharedManyButtonClick();
              d.ToLocalManyButtonClick();
              d.ToSharedOneButtonClick();
              d.ToLocalOneButtonClick();
              EXPECT_EQ(Shown(d), shown);
              d.SelectTab->setCurrentIndex((tab + 1) % kMoveKindCount);
              d.SelectTab->setCurrentIndex(tab);
              EXPECT_EQ(Shown(d), shown) << "nothing moved in the list behind the boxes";
            }
          },
          apply));
      EXPECT_EQ(atOpen, QStringList{expected});
      EXPECT_EQ(messages.Texts(), QStringList{expected}) << "told once, at open";
      for (int list = 0; list < kMoveListCount; ++list) {
        for (const int side : {0, kMoveListCount}) {
          const QString& file = files[list + side];
          SCOPED_TRACE(file.toStdString());
          if (cutList[list] || !apply) {
            EXPECT_EQ(BytesOf(file), before.at(file));
            EXPECT_FALSE(QFileInfo::exists(TSaveByTempFile::BackupNameOf(file)));
          } else {
            EXPECT_TRUE(QFileInfo::exists(TSaveByTempFile::BackupNameOf(file))) << "a readable list is written";
            EXPECT_EQ(BytesOf(TSaveByTempFile::BackupNameOf(file)), before.at(file));
          }
        }
      }
    }
  }
}

// With ZR_SCREENSHOT_DIR set: the message at open as the real box, and the machine tab of a
// list whose personal file could not be read, its move buttons offered none.
TEST_F(MoveDataDialog, UnreadListsScreenshots) {
  const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (shots.isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR not set";
  WriteStandardLists();
  for (const QString& path : {TenFiles()[3], TenFiles()[6]}) {
    const QByteArray whole = BytesOf(path);
    ASSERT_TRUE(ZrWriteFileBytes(path, whole.left(whole.size() / 2)));
  }
  TMoveDataFileDialog::ModalHook = [&](TMoveDataFileDialog& d) {
    d.SelectTab->setCurrentIndex(3);
    d.activateWindow();
    QApplication::processEvents();
    d.grab().save(shots + u"/move-data-dialog-unread.png"_s);
    QTest::mouseClick(d.CancelButton, Qt::LeftButton);
  };
  const QString text = ZrGrabMessageBoxOf(shots + u"/move-data-dialog-unread-message.png"_s,
                                          [] { ExecuteMoveDataDialog(nullptr); });
  EXPECT_TRUE(text.contains(u"会社名の共有データ"_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"ボーリングマシン・エンジン・ポンプの個人データ"_s)) << text.toStdString();
}

TEST_F(MoveDataDialog, DialogIsShownOnTheScreen) {
  WriteStandardLists();
  TZrMessageRecorder messages;
  Run(
      [&](TMoveDataFileDialog& d) {
        EXPECT_EQ(d.objectName(), u"MoveDataFileDialog"_s);
        EXPECT_EQ(d.windowTitle(), u"データの移動"_s);
        EXPECT_EQ(d.size(), QSize(632, 401));
        EXPECT_NE(d.minimumSize(), d.maximumSize()) << "sizeable";
        EXPECT_EQ(d.font().family(), u"IPAexGothic"_s);
        EXPECT_EQ(d.font().pixelSize(), 13);
        EXPECT_EQ(d.SelectTab->count(), kMoveKindCount);
        EXPECT_EQ(d.SelectTab->tabText(6), u"岩石・岩相"_s);
        EXPECT_EQ(d.SelectTab->currentIndex(), 0);
        EXPECT_EQ(d.LocalLabel->text(), u"個人データ"_s);
        EXPECT_EQ(d.SharedLabel->text(), u"共有データ"_s);
        EXPECT_EQ(d.LocalLabel->pos(), QPoint(16, 13));
        EXPECT_EQ(d.LocalList->currentRow(), 0);
        EXPECT_EQ(d.SharedList->currentRow(), 0);
        const struct {
          QToolButton* button;
          const char16_t* caption;
          int top;
          bool hintShown;
        } buttons[] = {
            {d.ToSharedOneButton, u">", 47, true},
            {d.ToSharedManyButton, u">>", 86, false},
            {d.ToLocalOneButton, u"<", 144, false},
            {d.ToLocalManyButton, u"<<", 182, false},
        };
        for (const auto& b : buttons) {
          EXPECT_EQ(b.button->text(), QString::fromUtf16(b.caption));
          EXPECT_EQ(b.button->geometry(), QRect(6, b.top, 32, 33));
          EXPECT_EQ(b.button->focusPolicy(), Qt::NoFocus);
          EXPECT_EQ(!b.button->toolTip().isEmpty(), b.hintShown);
          EXPECT_FALSE(b.button->property("hint").toString().isEmpty());
        }
        EXPECT_EQ(d.ToSharedOneButton->toolTip(), u"選択したデータを共有に移動します"_s);
        EXPECT_EQ(d.ApplyButton->text(), u"設定"_s);
        EXPECT_EQ(d.CancelButton->text(), u"キャンセル"_s);
        EXPECT_EQ(d.SelectTab->nextInFocusChain(), d.LocalList);
        if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
          d.activateWindow();
          QApplication::processEvents();
          d.grab().save(shots + u"/move-data-dialog.png"_s);
          QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
        }
      },
      false);
}

}  // namespace
