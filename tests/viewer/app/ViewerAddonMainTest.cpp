// The main window's side of the viewer add-ons, offscreen, with the test add-ons loaded from a
// temporary machine-wide store: menus, clicks, the accessers, the info blocks, the depth-range
// frame and the close request.

#include "AddOnTestSupport.h"
#include "ViewerMainTestSupport.h"

#include "Basicdataobject.h"
#include "HachTestSupport.h"
#include "Zrjson.h"
#include "Logvieweradditionalmanager.h"
#include "Logvieweraddonsetting.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <cstring>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Both test add-ons are loaded before Start builds a form, so the form finds them when it starts.
// Their ids follow the order of registration, as the tests below rely on: "first" has 512 and its
// menu item 513, "second" has 1024 and 1025.
class ViewerAddonMain : public ViewerMain {
 protected:
  // The base set-up comes first, then registration, then LoadAddOns, which can only find what is
  // registered by then. Clearing the events last keeps whatever the add-ons log while loading out
  // of the tests' expectations.
  void SetUp() override {
    ViewerMain::SetUp();
    Env.Register(TLogViewerAdditionalManager::ProgramKey(), u"a1"_s, u"ZrViewerAddOn"_s, AddOnPath(ZR_VADDON_FIRST));
    Env.Register(TLogViewerAdditionalManager::ProgramKey(), u"a2"_s, u"ZrViewerAddOn2"_s, AddOnPath(ZR_VADDON_SECOND));
    TLogViewerAdditionalManager::Instance().LoadAddOns();
    Env.ClearEvents();
  }
  // The environment belongs to the whole process, so a value left here would steer the add-ons of
  // the next test. The base tear-down destroys the form while the add-ons are still listed; only
  // then is the list emptied.
  void TearDown() override {
    unsetenv("ZR_TEST_VADDON_MENU_RESULT");
    unsetenv("ZR_TEST_VADDON_PLACE");
    ViewerMain::TearDown();
    TLogViewerAdditionalManager::ReplaceItemsForTest({});
  }
  // Events are lines of the form "tag text". The tag and its blank are cut off, so "first get_menu
  // 512" comes back as "get_menu 512", and the order of the log is kept.
  QStringList EventsOf(const QString& tag) const {
    QStringList out;
    for (const QString& line : Env.Events())
      if (line.startsWith(tag + u' ')) out << line.mid(tag.size() + 1);
    return out;
  }
  QMenu* AddonMenu(const QString& name) const { return Form->MenuItem(name)->menu(); }
  // Starts with a sample open and the drawer's log top put at 5000, so that 2 m to 3 m lie at
  // y 7000 to 8000 on paper at 1:100; zoom 100 % on 96 dpi.
  void StartWithFrameGeometry() {
    Start({SamplePath(kLongSample)});
    Form->ViewControl.SetZoom(100);
    Form->LogDrawer.LogTop = 5000;
    // A failed ASSERT leaves only this helper, not the test that called it. The scale is checked
    // because the worked numbers divide depths by 100: 200000 / 100 = 2000 paper units, and 5000 +
    // 2000 = 7000.
    ASSERT_EQ(Form->LogDrawer.Scale, 100);
  }

  TAddOnTestEnv Env;
};

TEST_F(ViewerAddonMain, TwoAddonsItemsStandUnderTheAddonMenuAndEachClickReachesItsOwnAddon) {
  Start({SamplePath(kLongSample)});
  EXPECT_EQ(EventsOf(u"first"_s).filter(u"get_menu"_s), QStringList{u"get_menu 512"_s});
  EXPECT_EQ(EventsOf(u"second"_s).filter(u"get_menu"_s), QStringList{u"get_menu 1024"_s});
  EXPECT_TRUE(Form->MenuItem(u"mAddon"_s)->isVisible());
  EXPECT_FALSE(Form->MenuItem(u"mfAddon"_s)->isVisible());
  EXPECT_FALSE(Form->MenuItem(u"msAddon"_s)->isVisible());
  const QList<QAction*> items = AddonMenu(u"mAddon"_s)->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), u"first の深度範囲"_s);
  EXPECT_EQ(items[0]->data().toInt(), 513);
  EXPECT_EQ(items[1]->text(), u"second の深度範囲"_s);
  EXPECT_EQ(items[1]->data().toInt(), 1025);

  Env.ClearEvents();
  // The click runs synchronously, so the log is complete on return. The document has to reach the
  // add-on before on_menu, or the add-on would answer the click with an outdated one.
  items[1]->trigger();
  EXPECT_TRUE(EventsOf(u"first"_s).filter(u"on_menu"_s).isEmpty());
  const QStringList second = EventsOf(u"second"_s);
  ASSERT_GE(second.size(), 3);
  EXPECT_EQ(second[0], u"set_current_data doc"_s);
  EXPECT_EQ(second[1], u"on_menu 1025"_s);
  EXPECT_EQ(second[2], u"set_current_data doc"_s);  // the redraw after the click

  // A click without a borehole gives the add-on no document.
  Form->Borings.clear();
  // The events from here on cover both the click without a borehole and the direct call below, and
  // the loop at the end looks through all of them.
  Env.ClearEvents();
  items[0]->trigger();
  EXPECT_EQ(EventsOf(u"first"_s).mid(0, 2), (QStringList{u"set_current_data null"_s, u"on_menu 513"_s}));
  EXPECT_TRUE(EventsOf(u"second"_s).filter(u"on_menu"_s).isEmpty());
  Form->mAddonClick(Form.get());  // not a menu item: nothing
  for (const QString& line : Env.Events()) {
    EXPECT_FALSE(line.contains(u"show_setting"_s));
    EXPECT_FALSE(line.contains(u"on_tab_change"_s));
  }
}

TEST_F(ViewerAddonMain, AnswerTwoWithAPositionNoColumnHasRemovesTheAddonColumn) {
  Start({SamplePath(kLongSample)});
  // An add-on's column is told by type -1 together with an add-on entry. The pointer is tested
  // before its id is read, as a column may carry none.
  auto has = [this](std::int32_t id) {
    for (const TColumnSetting& column : Form->CurrentLayout->columns)
      if (column.column_type == -1 && column.addon && column.addon->id == id) return true;
    return false;
  };
  ASSERT_TRUE(has(512));
  ASSERT_TRUE(has(513));
  // The test add-ons run inside this process and take their answer from these variables: 2 is the
  // result of the click and 999 the position, which lies beyond the columns of the layout.
  setenv("ZR_TEST_VADDON_MENU_RESULT", "2", 1);
  setenv("ZR_TEST_VADDON_PLACE", "999", 1);
  AddonMenu(u"mAddon"_s)->actions()[0]->trigger();
  // Only the column with the id of the clicked item goes. Column 512 has to stay, so removal goes
  // by the exact id and not by the range an add-on owns.
  EXPECT_FALSE(has(513));
  EXPECT_TRUE(has(512));
}

TEST_F(ViewerAddonMain, AccessersAnswerAsTheirTableSays) {
  Start({SamplePath(kLongSample), SamplePath(u"BOREHOLE_FUKUI_18000231551801418-BED0002.xml"_s)});
  ASSERT_EQ(Form->Borings.size(), 2u);
  // A marker address that is compared but never followed. It shows whether a refused call has left
  // the caller's slot alone, which a null start value could not tell from a slot set to null.
  TBoringLogData* const untouched = reinterpret_cast<TBoringLogData*>(std::uintptr_t(0x10));
  TBoringLogData* doc = untouched;
  void* block = nullptr;
  std::int32_t type = -5;
  char16_t name10[10] = {};
  char16_t name5[5] = {u'x', u'x', u'x', u'x', u'x'};
  struct TCase {
    const char* What;
    std::function<std::int32_t()> Call;
    std::int32_t Expected;
  };
  // The rows share doc, block, type and the name buffers, so their order counts. The successful
  // "data 1" and "info 2" follow the refused calls and leave the values checked after the loop,
  // and the English row stands last because it changes the layout. With two logs open, -1 or a
  // null slot asks for the count and gives 2.
  const TCase cases[] = {
      {"data -1", [&] { return AddonDataAccesser(-1, &doc); }, 2},
      {"data null slot", [&] { return AddonDataAccesser(0, nullptr); }, 2},
      {"data past the count", [&] { return AddonDataAccesser(2, &doc); }, -1},
      {"data 1", [&] { return AddonDataAccesser(1, &doc); }, 1},
      {"info -1", [&] { return AddonInfoAccesser(-1, &block); }, -1},
      {"info null slot", [&] { return AddonInfoAccesser(1, nullptr); }, -1},
      {"info 3", [&] { return AddonInfoAccesser(3, &block); }, -1},
      {"info 2", [&] { return AddonInfoAccesser(2, &block); }, 2},
      {"name 47 of 10", [&] { return AddonColumnNameAccesser(47, &type, name10, 10); }, 0},
      {"name 47 of 5", [&] { return AddonColumnNameAccesser(47, &type, name5, 5); }, 6},
      {"name 48", [&] { return AddonColumnNameAccesser(48, &type, name10, 10); }, -1},
      {"name -1", [&] { return AddonColumnNameAccesser(-1, &type, name10, 10); }, 49},
      {"name null", [&] { return AddonColumnNameAccesser(3, nullptr, name10, 10); }, 49},
      {"language japanese", [&] { return AddonOutputLanguage(); }, 1041},
      {"language english",
       [&] {
         Form->CurrentLayout->output_lang = olEnglish;
         return AddonOutputLanguage();
       },
       1033},
  };
  // The slots are looked at right after their row, since a later row fills the same variable.
  for (const TCase& c : cases) {
    EXPECT_EQ(c.Call(), c.Expected) << c.What;
    if (std::string(c.What) == "data past the count") {
      EXPECT_EQ(doc, untouched);
    }
    if (std::string(c.What) == "info 3") {
      EXPECT_EQ(block, nullptr);
    }
  }
  EXPECT_EQ(doc, Form->Borings[1].get());
  EXPECT_EQ(block, AddonSetting101().Address());
  // The name has five characters and needs a sixth place for the terminator. The buffer of 10
  // takes it and the call gives 0; the buffer of 5 is too small, so the call gives the needed size
  // 6 and the first character stays x.
  EXPECT_EQ(QString::fromUtf16(name10), u"コア写真1"_s);
  // Still the 47 of the good call: the later rows with 48 and -1 were handed the same variable and
  // did not change it.
  EXPECT_EQ(type, 47);
  EXPECT_EQ(name5[0], u'x');

  Env.ClearEvents();
  EXPECT_EQ(AddonUpdateView(), 1);
  EXPECT_TRUE(EventsOf(u"first"_s).contains(u"set_current_data doc"_s));
  TDepth top(200000), bottom(300000);
  // The first argument shows the frame with 1 and hides it with 0. Hiding needs no depths, so null
  // pointers are accepted there.
  EXPECT_EQ(AddonDepthRangeAccesser(1, &top, &bottom), 1);
  EXPECT_FALSE(Form->DepthRangeShape->isHidden());
  EXPECT_EQ(AddonDepthRangeAccesser(0, nullptr, nullptr), 1);
  EXPECT_TRUE(Form->DepthRangeShape->isHidden());
}

// Follows one range from depth to paper to pixels and back. Depths count 100000 to the metre and
// paper units are hundredths of a millimetre, so at 1:100 one paper unit stands for 100 depth
// units.
TEST_F(ViewerAddonMain, DepthFrameCoversTheRangeAndSendsDepthsBack) {
  StartWithFrameGeometry();
  const TZrRect rect = Form->LogDrawer.GetDepthRect(TDepth(200000), TDepth(300000));
  ASSERT_EQ(rect.Top, 7000);
  ASSERT_EQ(rect.Bottom, 8000);
  EXPECT_EQ(Form->ShowDepthRange(1, TDepth(200000), TDepth(300000)), 1);
  TDepthRangeShape* shape = Form->DepthRangeShape;
  // Pixels per paper unit: 96 pixels and 2540 units to the inch. The frame's top is 7000 * f =
  // 264.57, cut to 264, and its height 1000 * f = 37.8, cut to 37. Sideways it reaches 3 pixels
  // past the log on both sides, hence - 3 and + 6.
  const double f = 96.0 / 2540.0;
  EXPECT_FALSE(shape->isHidden());
  EXPECT_EQ(shape->y(), 264);
  EXPECT_EQ(shape->height(), 37);
  EXPECT_EQ(shape->x(), static_cast<int>(f * rect.Left - 3.0));
  EXPECT_EQ(shape->width(), static_cast<int>(f * (rect.Right - rect.Left) + 6.0));

  // Released without a move: the depth of its top edge, in whole paper units
  // (264 px = 6985 paper units, 1985 below the log top).
  Env.ClearEvents();
  // The way back starts from the whole pixel, so the depth is not the 200000 that was put in: 1985
  // paper units * 100 = 198500. Both add-ons are told, whichever of them asked for the frame.
  Form->DepthRangeShapeMouseDown(Qt::LeftButton, {}, 0, 0);
  Form->DepthRangeShapeMouseUp(Qt::LeftButton, {}, 0, 0);
  EXPECT_EQ(EventsOf(u"first"_s), QStringList{u"on_depth_select 198500"_s});
  EXPECT_EQ(EventsOf(u"second"_s), QStringList{u"on_depth_select 198500"_s});

  // A 40-pixel frame double-clicked at y 300: its top goes to 280, and 280 px = 7408 paper
  // units go out.
  shape->resize(shape->width(), 40);
  // The double click takes its position from this hook, so the test does not depend on a real
  // pointer. Half the height of 40 is taken off: 300 - 20 = 280.
  Form->SetLogViewCursor([] { return QPoint(50, 300); });
  Env.ClearEvents();
  Form->LogViewDblClick();
  EXPECT_EQ(shape->y(), 280);
  EXPECT_EQ(shape->height(), 40);
  // 7408 less the log top of 5000 is 2408 paper units, times 100 is 240800. The depth goes out
  // with the double click itself; no mouse release is needed.
  EXPECT_EQ(EventsOf(u"first"_s), QStringList{u"on_depth_select 240800"_s});

  // Hidden, the double click does nothing.
  Form->ShowDepthRange(0, TDepth(), TDepth());
  Env.ClearEvents();
  Form->LogViewDblClick();
  EXPECT_TRUE(Env.Events().isEmpty());
}

TEST_F(ViewerAddonMain, PostedCloseRequestReachesOnlyTheMatchingAddonFromTheEventLoop) {
  Start({});
  Env.ClearEvents();
  // The event queue takes ownership of the event, so it has to come from new. Posting only queues
  // it: the add-on hears of it when the loop delivers, not inside the call that asked for the
  // closing.
  QCoreApplication::postEvent(Form.get(), new TAddonCloseModelessEvent(1025));
  EXPECT_TRUE(Env.Events().isEmpty());
  QCoreApplication::sendPostedEvents(Form.get());
  // The whole log is compared, not only the lines of "second", so a request that also reached
  // "first" would fail here.
  EXPECT_EQ(Env.Events(), QStringList{u"second close_modeless 1025"_s});
}

TEST_F(ViewerAddonMain, ClosingTheWindowClosesEveryAddon) {
  Start({});
  Env.ClearEvents();
  Form->close();
  EXPECT_EQ(Env.Events().filter(u"on_close"_s), (QStringList{u"first on_close"_s, u"second on_close"_s}));
}

// --- settings in the layout file ---

TEST_F(ViewerAddonMain, LayoutFileKeepsTheAddonArrayOnlyWhenAddonsFillIt) {
  // The expected event lists below name exactly two add-ons, so the test stops here if one did not
  // load.
  ASSERT_EQ(TLogViewerAdditionalManager::Instance().Count(), 2);
  TLogViewerSettingData layout;
  layout.hach_data.rock = {HachItem(hctRock, 531111000, u"礫"_s)};
  const QString path = Temp(u"plain.vblset"_s);

  Env.ClearEvents();
  ASSERT_TRUE(layout.WriteJson(path));
  // Both add-ons are asked for settings even though neither adds any. The empty result is then
  // left out of the file, and reading a file without the array does not call them at all.
  EXPECT_EQ(Env.Events(), (QStringList{u"first build_setting"_s, u"second build_setting"_s}));
  TZrJsonObject json;
  ASSERT_TRUE(json.LoadFromFile(path));
  EXPECT_EQ(json.ReadArray(u"Addon"_s), nullptr);
  Env.ClearEvents();
  TLogViewerSettingData read;
  ASSERT_TRUE(read.ReadJson(path));
  EXPECT_TRUE(Env.Events().filter(u"setting"_s).isEmpty());

  // An empty array in the file is handed to every add-on.
  json.Add(std::make_shared<TZrJsonArray>(u"Addon"_s));
  // The number after get_setting is the count of members in the array. An array that is present
  // but empty still leads to a call, unlike a missing one.
  ASSERT_TRUE(json.SaveToFile(path));
  ASSERT_TRUE(read.ReadJson(path));
  EXPECT_EQ(Env.Events().filter(u"setting"_s), (QStringList{u"first get_setting 0"_s, u"second get_setting 0"_s}));

  // Members the add-ons write come back to them.
  setenv("ZR_TEST_VADDON_SETTING", "1", 1);
  // With the variable set, the two add-ons write two members in all. On reading, each add-on is
  // given the whole array, not just its own part, hence 2 for both.
  ASSERT_TRUE(layout.WriteJson(path));
  unsetenv("ZR_TEST_VADDON_SETTING");
  Env.ClearEvents();
  ASSERT_TRUE(read.ReadJson(path));
  EXPECT_EQ(Env.Events().filter(u"setting"_s), (QStringList{u"first get_setting 2"_s, u"second get_setting 2"_s}));
}


// --- info blocks ---

template <class T>
T At(const void* block, int offset) {
  // Copying the bytes reads a value at any offset without regard to alignment or to the type the
  // block was declared with.
  T value;
  std::memcpy(&value, static_cast<const char*>(block) + offset, sizeof value);
  return value;
}

// Values the block tests can recognise by offset, such as scale 200, log type 16 and bottom
// 1234567. Changing one here means changing the matching entry in CommonFields or in the version's
// own tail.
TLogViewerSettingData MarkedLayout() {
  TLogViewerSettingData layout;
  layout.output_lang = olEnglish;
  layout.scale = 200;
  layout.log_bottom = lbFixDepth;
  layout.bottom = TDepth(1234567);
  layout.show_below_bottom = true;
  layout.log_type = 16;
  layout.page_width = pwA4;
  layout.page_type = ptRole;
  layout.page_no = false;
  layout.minimam_depth_font_point = TFixFloat(1, 75);
  layout.allow_depth_bottom_down = false;
  layout.show_sub_depth_line = true;
  layout.hide_sub_depth_line_on_soil = true;
  layout.consistency_convert_as_texts = false;
  layout.combine_void_cells = true;
  layout.combine_same_cells = cscLayer;
  layout.observed_article_indipended = true;
  layout.observed_article_center = false;
  layout.geological_age_indipended = true;
  return layout;
}

// Offset and Width are in bytes. Widths 1 and 2 are read as such and any other as 4; a single byte
// is read unsigned, the wider ones signed.
struct TByteField {
  int Offset;
  int Width;
  std::int32_t Value;
};

// Every byte of the block: the listed fields, zero everywhere else.
void ExpectBlock(const void* block, int size, const std::vector<TByteField>& fields) {
  // Marks the bytes the list accounts for. The rest is padding or reserved space and has to be
  // zero, so a field that moved shows up twice: wrong at its old offset and not zero at its new
  // one.
  std::vector<bool> covered(static_cast<std::size_t>(size), false);
  for (const TByteField& field : fields) {
    std::int32_t value = 0;
    if (field.Width == 1) value = At<std::uint8_t>(block, field.Offset);
    else if (field.Width == 2) value = At<std::int16_t>(block, field.Offset);
    else value = At<std::int32_t>(block, field.Offset);
    EXPECT_EQ(value, field.Value) << "offset " << field.Offset;
    for (int i = 0; i < field.Width; ++i) covered[static_cast<std::size_t>(field.Offset + i)] = true;
  }
  for (int i = 0; i < size; ++i)
    if (!covered[static_cast<std::size_t>(i)]) {
      EXPECT_EQ(At<std::uint8_t>(block, i), 0) << "offset " << i;
    }
}

// The part up to offset 80 is laid out alike in both versions and differs only in the version
// number at offset 4. A depth or number takes three entries: kind, value and decimal places, as in
// 28, 32 and 36 for the bottom 1234567 with 5 places.
std::vector<TByteField> CommonFields(std::int32_t version) {
  return {{4, 4, version}, {12, 4, 0},  {16, 4, 200},          {20, 1, 0},  {28, 4, 0x11202}, {32, 4, 1234567},
          {36, 2, 5},      {40, 1, 1},  {44, 4, 16},           {48, 4, 1},  {52, 4, 2},       {56, 1, 0},
          {64, 4, 0x202},  {68, 4, 75}, {72, 2, 1},            {76, 1, 0},  {77, 1, 1},       {78, 1, 1},
          {79, 1, 0},      {80, 1, 1}};
}

TEST(AddonInfoBlocks, EveryByteOfBothVersionsAfterRefresh) {
  const TLogViewerSettingData layout = MarkedLayout();
  TLogViewerAddonSetting100 v100;
  TLogViewerAddonSetting101 v101;
  v100.Refresh(layout);
  v101.Refresh(layout);
  std::vector<TByteField> f100 = CommonFields(100);
  // Behind offset 80 the versions part. Version 100 keeps the combine mode in one byte at 81;
  // version 101 has a 4-byte value at 84, which leaves 81 to 83 as zero padding and moves the
  // three flags after it to 88, 89 and 90.
  f100.insert(f100.end(), {{81, 1, 1}, {82, 1, 1}, {83, 1, 0}, {84, 1, 1}});
  ExpectBlock(v100.Address(), 88, f100);
  std::vector<TByteField> f101 = CommonFields(101);
  f101.insert(f101.end(), {{84, 4, 1}, {88, 1, 1}, {89, 1, 0}, {90, 1, 1}});
  ExpectBlock(v101.Address(), 92, f101);
  EXPECT_EQ(v100.version, 100);
  EXPECT_EQ(v101.version, 101);
}

TEST(AddonInfoBlocks, CombineModeAndBottomFlagFollowTheLayout) {
  TLogViewerSettingData layout = MarkedLayout();
  TLogViewerAddonSetting100 v100;
  TLogViewerAddonSetting101 v101;
  // Before the first refresh: unset value fields with their kinds and places.
  EXPECT_EQ(At<std::int32_t>(v100.Address(), 28), 0x11202);
  EXPECT_EQ(At<std::int32_t>(v100.Address(), 32), kNoValueInt);
  // The places are 2 before a refresh and 1 after it with the marked layout, so Refresh carries
  // over the places as well as the value.
  EXPECT_EQ(At<std::int16_t>(v101.Address(), 72), 2);
  layout.combine_same_cells = cscAll;
  v100.Refresh(layout);
  v101.Refresh(layout);
  // The single byte of version 100 is 1 for cscLayer and 0 for cscAll, while version 101 has a
  // number of its own for the latter, 2.
  EXPECT_EQ(At<std::uint8_t>(v100.Address(), 81), 0);
  EXPECT_EQ(At<std::int32_t>(v101.Address(), 84), 2);
  EXPECT_EQ(At<std::uint8_t>(v100.Address(), 20), 0);  // fix_depth
  // The byte at 20 is 0 only for the fixed depth tested above; both remaining modes give 1.
  for (std::int32_t mode : {lbAutomatic, lbUserMargin}) {
    layout.log_bottom = mode;
    v100.Refresh(layout);
    EXPECT_EQ(At<std::uint8_t>(v100.Address(), 20), 1) << mode;
  }
  // Another version copies nothing.
  std::uint8_t other[92] = {};
  // The buffer has the size of the larger block, 92 bytes, and all of them have to stay zero.
  FillAddonSetting(102, other, layout);
  EXPECT_EQ(std::count(std::begin(other), std::end(other), 0), 92);
}

TEST_F(ViewerAddonMain, InfoTypesOneAndTwoGiveTwoBlocksWithEqualCommonFields) {
  Start({});
  *Form->CurrentLayout = MarkedLayout();
  void* one = nullptr;
  void* two = nullptr;
  ASSERT_EQ(Form->GetAddonInfo(1, &one), 1);
  ASSERT_EQ(Form->GetAddonInfo(2, &two), 2);
  ASSERT_NE(one, two);
  // 73 bytes from offset 8 end at offset 80, the last common one. The start at 8 skips the version
  // number, which has to differ.
  EXPECT_EQ(std::memcmp(static_cast<char*>(one) + 8, static_cast<char*>(two) + 8, 73), 0);
  void* again = nullptr;
  Form->GetAddonInfo(1, &again);
  // Asking again refills the same block, so the address an add-on got earlier stays the current
  // one.
  EXPECT_EQ(again, one);
}

}  // namespace
