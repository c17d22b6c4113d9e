#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <memory>
#include <optional>
#include <vector>

#include "AddOnTestSupport.h"
#include "Additionaldatamanager.h"
#include "Additionaldatastore.h"
#include "ZrTestSupport.h"
#include "Zrxmldata.h"

namespace {

const QString kKindA = QStringLiteral("ZrTestKindA");
const QString kKindC = QStringLiteral("ZrTestKindC");

TAdditionalDataManager* Manager() { return TAdditionalDataManager::GetInstance(); }

// The AddOns element of a small document; the document stays alive with the fixture.
class AddOnData : public ::testing::Test {
 protected:
  void TearDown() override {
    Env.ClearRegistry();
    Manager()->LoadAddOns();  // leaves no add-on loaded for the next test
  }
  void RegisterAndLoad(std::initializer_list<std::pair<const char*, const char*>> addOns) {
    Manager();  // created (from the empty registry) before anything is registered
    int n = 0;
    for (const auto& [dll, name] : addOns)
      Env.Register(TAdditionalDataManager::ProgramKey(), QStringLiteral("k%1").arg(++n), QString::fromUtf8(name),
                   AddOnPath(dll));
    Manager()->LoadAddOns();
  }
  TZrXmlNode* Parse(const QString& text) {
    Document = std::make_unique<TZrXmlNode>();
    EXPECT_TRUE(Document->LoadFromText(text, 1));
    return Document->FindFirst(QStringLiteral("AddOns"));
  }
  static QStringList ChildNames(const TZrXmlNode& node) {
    QStringList names;
    for (const auto& child : node.Children) names << child->Name;
    return names;
  }

  TAddOnTestEnv Env;
  std::unique_ptr<TZrXmlNode> Document;
};

// What the test add-on keeps of an element: the note and the pairs' depths and texts.
QString NoteOf(TAdditionalData* data) {
  TZrXmlNode element(nullptr);
  TAdditionalDataManager* m = Manager();
  for (const auto& info : m->AdditionalList)
    if (info->Module == data->GetModule()) info->Build(&element, data);
  return element.Attribute.GetValue(QStringLiteral("note"));
}

TEST_F(AddOnData, DataAddOnIsFoundVerifiedAndLoadedAndTheOthersLeftOut) {
  RegisterAndLoad({{ZR_TESTADDON_BADANSWER, "ZrTestAddOn"},
                   {ZR_TESTADDON_GOOD, "ZrTestAddOn"},
                   {"/nonexistent/libzr.so", "ZrTestAddOn"},
                   {ZR_TESTADDON_NOBUILD, "ZrTestAddOn"},
                   {ZR_TESTADDON_NOINIT, "ZrTestAddOn"}});
  ASSERT_EQ(Manager()->AdditionalList.size(), 1u);
  const auto& info = Manager()->AdditionalList[0];
  EXPECT_EQ(info->Id, 0x1200);
  // The add-on declares three kinds and gives no name for the second.
  EXPECT_EQ(info->DataNames, QStringList({kKindA, kKindC}));
  for (const char* dll : {ZR_TESTADDON_BADANSWER, ZR_TESTADDON_NOBUILD, ZR_TESTADDON_NOINIT})
    EXPECT_FALSE(IsLibraryLoaded(AddOnPath(dll))) << dll;
  EXPECT_EQ(Env.Count(QStringLiteral("nobuild close")), 1);
  EXPECT_EQ(Env.Count(QStringLiteral("badanswer close")), 0);
  EXPECT_EQ(Env.Count(QStringLiteral("noinit name")), 0);

  TAdditionalDataStore store;
  ASSERT_EQ(store.Items.size(), 2u);
  EXPECT_EQ(store.Items[0]->GetName(), kKindA);
  EXPECT_EQ(store.Items[0]->GetId(), 0x1200);
  EXPECT_EQ(store.Items[1]->GetName(), kKindC);
  EXPECT_EQ(store.Items[1]->GetId(), 0x1201);
  EXPECT_EQ(store.Items[0]->GetModule(), info->Module);
  EXPECT_EQ(store.FindByName(kKindC), store.Items[1].get());
  EXPECT_EQ(store.FindById(0x1201), store.Items[1].get());
  EXPECT_EQ(store.FindByName(QString()), nullptr);
  EXPECT_EQ(store.FindById(0x1202), nullptr);
  EXPECT_TRUE(info->IsDepthText(7));
  EXPECT_FALSE(info->IsDepthText(8));  // only an answer of exactly 1 counts
  EXPECT_FALSE(info->IsDepthText(0));
}

TEST_F(AddOnData, AddOnsElementIsReadIntoTheObjectsAndWrittenBackWithForeignElementsBehind) {
  RegisterAndLoad({{ZR_TESTADDON_GOOD, "ZrTestAddOn"}});
  TZrXmlNode* addOns = Parse(QStringLiteral(
      "<AddOns><ZrTestKindC note=\"c&amp;d\"/><Foreign a=\"1\"><x>t</x></Foreign>"
      "<ZrTestKindA note=\"n\"><pair depth=\"150000\">粘土</pair></ZrTestKindA><Other/></AddOns>"));
  ASSERT_NE(addOns, nullptr);
  TAdditionalDataStore store;
  EXPECT_TRUE(Manager()->ReadXml(addOns, store));
  EXPECT_EQ(NoteOf(store.FindByName(kKindA)), QStringLiteral("n"));
  EXPECT_EQ(NoteOf(store.FindByName(kKindC)), QStringLiteral("c&d"));
  ASSERT_EQ(ChildNames(store.UnclaimedNode), QStringList({QStringLiteral("Foreign"), QStringLiteral("Other")}));
  EXPECT_NE(store.UnclaimedNode.Children[0].get(), addOns->Children[1].get());  // a deep copy

  TZrXmlNode written(nullptr);
  EXPECT_TRUE(Manager()->WriteXml(&written, store));
  ASSERT_EQ(ChildNames(written), QStringList({kKindA, kKindC, QStringLiteral("Foreign"), QStringLiteral("Other")}));
  const TZrXmlNode& a = *written.Children[0];
  EXPECT_EQ(a.Attribute.GetValue(QStringLiteral("note")), QStringLiteral("n"));
  ASSERT_EQ(a.Children.size(), 1u);
  EXPECT_EQ(a.Children[0]->Text, QStringLiteral("粘土"));
  const TZrXmlNode& foreign = *written.Children[2];
  EXPECT_EQ(foreign.Attribute.GetValue(QStringLiteral("a")), QStringLiteral("1"));
  ASSERT_EQ(foreign.Children.size(), 1u);
  EXPECT_EQ(foreign.Children[0]->Name, QStringLiteral("x"));
  EXPECT_EQ(foreign.Children[0]->Text, QStringLiteral("t"));
}

TEST_F(AddOnData, WithoutDataAddOnsEveryElementIsKeptAndWrittenBackUnchanged) {
  Manager()->LoadAddOns();
  TAdditionalDataStore store;
  EXPECT_TRUE(store.Items.empty());
  TZrXmlNode* addOns = Parse(QStringLiteral("<AddOns><ZrTestKindA note=\"n\"><pair depth=\"1\">a</pair></ZrTestKindA><B/></AddOns>"));
  Manager()->ReadXml(addOns, store);
  TZrXmlNode written(nullptr);
  Manager()->WriteXml(&written, store);
  ASSERT_EQ(ChildNames(written), QStringList({kKindA, QStringLiteral("B")}));
  EXPECT_EQ(written.Children[0]->Attribute.GetValue(QStringLiteral("note")), QStringLiteral("n"));
  EXPECT_EQ(written.Children[0]->Children[0]->Text, QStringLiteral("a"));
}

TEST_F(AddOnData, ClaimedElementWithoutAnObjectIsKeptSoThatSavingLosesNothing) {
  RegisterAndLoad({{ZR_TESTADDON_GOOD, "ZrTestAddOn"}});
  TAdditionalDataStore store;
  store.Items.erase(store.Items.begin());  // no object of kind A in this store
  Manager()->ReadXml(Parse(QStringLiteral("<AddOns><ZrTestKindA note=\"keep\"/><ZrTestKindC note=\"c\"/></AddOns>")), store);
  EXPECT_EQ(ChildNames(store.UnclaimedNode), QStringList({kKindA}));
  TZrXmlNode written(nullptr);
  Manager()->WriteXml(&written, store);
  ASSERT_EQ(ChildNames(written), QStringList({kKindC, kKindA}));
  EXPECT_EQ(written.Children[1]->Attribute.GetValue(QStringLiteral("note")), QStringLiteral("keep"));
}

TEST_F(AddOnData, CopiedStoresShareTheirObjectsUntilBothAreGone) {
  RegisterAndLoad({{ZR_TESTADDON_GOOD, "ZrTestAddOn"}});
  std::optional<TAdditionalDataStore> first(std::in_place);
  std::optional<TAdditionalDataStore> second(*first);
  TAdditionalDataStore third;
  third = *first;
  TAdditionalDataStore& alias = third;
  third = alias;  // assigning a store to itself changes nothing
  EXPECT_EQ(third.Items[0], first->Items[0]);
  Manager()->ReadXml(Parse(QStringLiteral("<AddOns><ZrTestKindA note=\"shared\"/></AddOns>")), *second);
  EXPECT_EQ(NoteOf(first->FindByName(kKindA)), QStringLiteral("shared"));
  Env.ClearEvents();
  first.reset();
  second.reset();
  EXPECT_EQ(Env.Count(QStringLiteral("good destroy ZrTestKindA")), 0);  // the third still holds them
  third = TAdditionalDataStore();  // its own objects are now the new store's
  EXPECT_EQ(Env.Count(QStringLiteral("good destroy ZrTestKindA")), 1);
  EXPECT_EQ(Env.Count(QStringLiteral("good destroy ZrTestKindC")), 1);
}

TEST_F(AddOnData, DepthTextsAreCopiedAsGivenAndNeverBeyondTheBuffer) {
  RegisterAndLoad({{ZR_TESTADDON_GOOD, "ZrTestAddOn"}});
  const QString longText(1999, u'y');
  TAdditionalDataStore store;
  Manager()->ReadXml(Parse(QStringLiteral("<AddOns><ZrTestKindA>"
                                          "<pair depth=\"150000\">砂</pair><pair depth=\"keep\">礫</pair>"
                                          "<pair depth=\"300000\">%1</pair><pair depth=\"400000\">after</pair>"
                                          "<pair depth=\"500000\">#fill</pair></ZrTestKindA></AddOns>")
                               .arg(longText)),
                     store);
  const auto& info = Manager()->AdditionalList.at(0);
  Env.ClearEvents();
  std::vector<TDepthTextObject> list{TDepthTextObject()};
  ASSERT_TRUE(info->GetDepthTexts(store.FindByName(kKindA), true, list));
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0].Depth.GetValue(), 150000);
  EXPECT_EQ(list[0].Text, QStringLiteral("砂"));
  EXPECT_EQ(list[1].Depth.GetValue(), 150000);  // not set by the add-on: the previous depth
  EXPECT_EQ(list[2].Text, longText);
  EXPECT_EQ(list[3].Text, QStringLiteral("after"));
  EXPECT_EQ(list[4].Text, QString(2000, u'x'));  // a full buffer without a zero
  const QStringList events = Env.Events();
  EXPECT_TRUE(events.contains(QStringLiteral("good count 1")));
  EXPECT_TRUE(events.contains(QStringLiteral("good depthtext 2 1024")));
  EXPECT_TRUE(events.contains(QStringLiteral("good depthtext 2 2000")));
  EXPECT_TRUE(events.contains(QStringLiteral("good depthtext 3 2000")));
  EXPECT_TRUE(events.contains(QStringLiteral("good depthtext 4 2000")));
}

TEST_F(AddOnData, DepthTextFailuresReturnFalseAndKeepThePairsBefore) {
  RegisterAndLoad({{ZR_TESTADDON_GOOD, "ZrTestAddOn"}});
  const auto& info = Manager()->AdditionalList.at(0);
  struct Case {
    const char* pairs;
    bool ok;
    size_t count;
  };
  const Case cases[] = {
      {"", true, 0},
      {"<pair depth=\"100000\">a</pair><pair depth=\"fail\">b</pair><pair depth=\"1\">c</pair>", false, 1},
      {"<pair depth=\"100000\">a</pair><pair depth=\"throw\">b</pair>", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pairs);
    TAdditionalDataStore store;
    Manager()->ReadXml(Parse(QStringLiteral("<AddOns><ZrTestKindA>%1</ZrTestKindA></AddOns>").arg(QString::fromUtf8(c.pairs))),
                       store);
    std::vector<TDepthTextObject> list;
    EXPECT_EQ(info->GetDepthTexts(store.FindByName(kKindA), false, list), c.ok);
    EXPECT_EQ(list.size(), c.count);
  }
}

TEST_F(AddOnData, ExceptionOfAnAddOnCountsAsAFailedCallAndReadingGoesOn) {
  RegisterAndLoad({{ZR_TESTADDON_GOOD, "ZrTestAddOn"}});
  TAdditionalDataStore store;
  EXPECT_TRUE(Manager()->ReadXml(
      Parse(QStringLiteral("<AddOns><ZrTestKindA throw=\"1\" note=\"x\"/><ZrTestKindC note=\"c\"/></AddOns>")), store));
  EXPECT_EQ(NoteOf(store.FindByName(kKindA)), QString());
  EXPECT_EQ(NoteOf(store.FindByName(kKindC)), QStringLiteral("c"));
  // The throwing name export leaves that add-on out without an error.
  Env.ClearRegistry();
  RegisterAndLoad({{ZR_TESTADDON_THROWNAME, "ZrTestAddOn"}});
  EXPECT_TRUE(Manager()->AdditionalList.empty());
  EXPECT_FALSE(IsLibraryLoaded(AddOnPath(ZR_TESTADDON_THROWNAME)));
}

TEST_F(AddOnData, ObjectWhoseKindIndexIsOutOfRangeIsNotWritten) {
  // This add-on's id has low bits set, so its objects' ids index past its two kinds.
  RegisterAndLoad({{ZR_TESTADDON_ODDID, "ZrTestAddOn"}});
  TAdditionalDataStore store;
  ASSERT_EQ(store.Items.size(), 2u);
  TZrXmlNode written(nullptr);
  EXPECT_TRUE(Manager()->WriteXml(&written, store));
  EXPECT_TRUE(written.Children.empty());
}

TEST_F(AddOnData, ObjectsOfAnAddOnThatWasUnloadedAreNeverCalledAgain) {
  RegisterAndLoad({{ZR_TESTADDON_GOOD, "ZrTestAddOn"}});
  auto store = std::make_unique<TAdditionalDataStore>();
  ASSERT_EQ(store->Items.size(), 2u);
  Env.ClearRegistry();
  Manager()->LoadAddOns();  // the add-on is closed and unloaded; the store still holds its objects
  EXPECT_FALSE(IsLibraryLoaded(AddOnPath(ZR_TESTADDON_GOOD)));
  EXPECT_EQ(store->FindByName(kKindA), nullptr);
  EXPECT_EQ(store->FindById(0x1200), nullptr);
  TZrXmlNode written(nullptr);
  Manager()->WriteXml(&written, *store);
  EXPECT_TRUE(written.Children.empty());
  Env.ClearEvents();
  store.reset();
  EXPECT_TRUE(Env.Events().isEmpty());
}

TEST_F(AddOnData, AddOnsAreClosedAndUnloadedWhenTheProgramExits) {
  Env.Register(TAdditionalDataManager::ProgramKey(), QStringLiteral("k"), QStringLiteral("ZrTestAddOn"),
               AddOnPath(ZR_TESTADDON_GOOD));
  QProcess probe;
  probe.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
  probe.start(QString::fromUtf8(ZR_ADDON_EXIT_PROBE), {});
  ASSERT_TRUE(probe.waitForFinished(30000));
  EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
  EXPECT_EQ(probe.readAllStandardOutput().trimmed(), QByteArray("2"));
  const QStringList events = Env.Events();
  EXPECT_EQ(events.count(QStringLiteral("good close")), 1);
  const qsizetype destroyed = events.indexOf(QStringLiteral("good destroy ZrTestKindC"));
  ASSERT_GE(destroyed, 0);
  EXPECT_LT(destroyed, events.indexOf(QStringLiteral("good close")));  // the store went first
  EXPECT_FALSE(events.contains(QStringLiteral("good orphans 2")));
}

}  // namespace

TEST_F(AddOnData, DepthTextsByDataIdPassTheColumnNumberUnchanged) {
  RegisterAndLoad({{ZR_TESTADDON_GOOD, "ZrTestAddOn"}});
  TAdditionalDataStore store;
  Manager()->ReadXml(Parse(QStringLiteral("<AddOns><ZrTestKindA><pair depth=\"150000\">砂</pair></ZrTestKindA>"
                                          "</AddOns>")),
                     store);
  const std::int32_t id = store.FindByName(kKindA)->GetId();
  for (const std::uint8_t column : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{7}, std::uint8_t{255}}) {
    Env.ClearEvents();
    std::vector<TDepthTextObject> list;
    ASSERT_TRUE(Manager()->GetDepthTexts(store, id, column, list)) << int(column);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Text, QStringLiteral("砂"));
    EXPECT_TRUE(Env.Events().contains(QStringLiteral("good count %1").arg(column))) << int(column);
  }
  std::vector<TDepthTextObject> list{TDepthTextObject()};
  EXPECT_FALSE(Manager()->GetDepthTexts(store, -12345, 1, list));  // no such data item
  EXPECT_TRUE(list.empty());
}
