// The basic information page on the real main window: the set-up by version and ministry, the
// code rules, the header's load and store-back with the master-list write-back, the automatic
// length, and the samples through load, collect and save.
#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Boringcombolist.h"
#include "Shelldialogs.h"
#include "Soileditfrm.h"
#include "Soileditfrm_basicinfo.h"
#include "ZrAdvStringGrid.h"
#include "ZrColor.h"
#include "ZrControlTag.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrsavebytempfile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace soil_edit_form_basic_info;

namespace {

// The fill expected for a disabled box. Its three parts are equal, so the red and blue order of
// TColor does not matter here.
constexpr TColor kSilver = 0xC0C0C0;

// Reads the palette's Base role, which is the fill behind the text of edits and combos. The page
// must colour its boxes through the palette for these checks to see it.
TColor BoxColorOf(const QWidget* box) { return ZrColorFromQColor(box->palette().color(QPalette::Base)); }

// Gives each test a temporary program folder and its own settings. BasicInfoStore is reached
// without a form, so what it returns belongs to the page loaded or stored last, and tests read it
// straight after the step they check.
class BasicInfoPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is set before the settings object is made, so the object starts out with the
    // program folder already inside the temporary home.
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    ClearErrors();
  }
  void TearDown() override {
    // One test installs a hook that makes saving fail. It lasts beyond that test's own code, so it
    // is removed here even when the test stopped early; the rest is undone in the reverse order of
    // SetUp.
    SetSaveStepHook({});
    FStore.reset();
    ZrSetProgramFolder(QString());
    ClearErrors();
  }

  // Chooses the version and ministry but does not set up the page. A test still has to call
  // InitBasicInfoPage or load a header before it looks at the controls.
  std::unique_ptr<TSoilEditForm> Form(int version, int agency) {
    auto form = std::make_unique<TSoilEditForm>();
    form->FSetting.target_version = version;
    form->FSetting.target_agency = agency;
    return form;
  }
  // The header after a load and a store-back of the page.
  static TBoringLogInfo ThroughPage(TSoilEditForm& form, const TBoringLogInfo& info) {
    // The stored header is taken from BasicInfoStore and returned as a copy, so a later load or
    // store does not alter what the test holds.
    form.LoadBasicInfoPage(info);
    form.StoreBasicInfoPage();
    return BasicInfoStore().Info;
  }
  // The header of a document as the extended text writes it.
  static QString HeaderText(const TBoringLogInfo& info, const TBoringVersion& version) {
    // The rest of the document stays at its defaults, so a difference in the text comes from the
    // header or the version. The version is a separate argument so that two headers can be written
    // by the same version's rules.
    TBoringLogData doc;
    doc.Info = info;
    doc.Version = version;
    QString text;
    WriteBedText(text, doc, version);
    return text;
  }

  // Declared first and so destroyed last, after the members that may still use the folder.
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  TZrMessageRecorder Messages{ZrMsgNo};
};

// --- set-up by version and ministry ---

struct TSetUpCase {
  // One row holds what the page must look like for one version and ministry pair. The counts are
  // numbers of combo items, and the wordings are the texts of the labels beside the boxes.
  int Version, Agency;
  int Purposes;
  // The last purpose reads "other" in every row, so the entry before it is the one that shows
  // whether the right list was loaded.
  const char16_t* PurposeBeforeLast;
  int Targets;
  int Geodetic;
  int Acquisition;
  const char16_t* LengthWording;
  // The control tag of both SPT boxes: 1 marks a required box, drawn pale red while empty, and -1
  // one that is not needed, drawn silver. The placeholder wording follows the same value.
  int SptTag;
  bool From400;  // publication, numbers and delivery manager enabled
  const char16_t* AgencyWording;
  const char16_t* TecrisWording;
  // Expected for two things at once: whether arrow-down adds a row to the local coordinate grid,
  // and whether the acquisition text box is enabled.
  bool GridGrows;
  bool DrillingMethodEnabled;
  // Covers the project and slope boxes together, whose tag is 1 when required and 0 when optional.
  bool ProjectRequired;
};

// Neighbouring rows lie on either side of a rule. From 3.00 to 4.00 the purposes grow from 18 to
// 19 for ministry 2 and from 36 to 37 for ministry 3, and from 2.01 to 2.10 the acquisition
// methods grow from 3 to 4.
const TSetUpCase kSetUps[] = {
    {400, 2, 19, u"ダム", 22, 3, 4, u"総削孔長", -1, true, u"発注機関名称", u"テクリスコード", true, true, false},
    {300, 2, 18, u"資源備蓄・廃棄物貯蔵", 21, 2, 4, u"総掘進長", 1, false, u"発注機関名称", u"テクリスコード", true,
     true, false},
    {300, 3, 36, u"水文・水利", 21, 1, 4, u"総掘進長", 1, false, u"発注機関名称", u"テクリスコード", true, true, false},
    {400, 3, 37, u"ダム", 22, 3, 4, u"総削孔長", -1, true, u"発注機関名称", u"テクリスコード", true, true, false},
    {210, 2, 18, u"資源備蓄・廃棄物貯蔵", 21, 2, 4, u"総掘進長", 1, false, u"発注機関名称", u"テクリスコード", true,
     true, false},
    {201, 2, 18, u"資源備蓄・廃棄物貯蔵", 21, 2, 3, u"総掘進長", 1, false, u"発注機関名称", u"テクリスコード", false,
     true, false},
    {201, 3, 36, u"水文・水利", 21, 2, 3, u"総掘進長", 1, false, u"発注機関名称", u"発注機関コード", false, false,
     false},
    {200, 3, 36, u"水文・水利", 21, 2, 3, u"総掘進長", 1, false, u"発注者機関事務所名", u"発注機関コード", false, false,
     true},
    {110, -1, 36, u"水文・水利", 21, 2, 3, u"総掘進長", 1, false, u"発注機関名称", u"テクリスコード", false, true, true},
};

TEST_F(BasicInfoPageTest, SetUpFollowsTheVersionAndMinistry) {
  for (const TSetUpCase& c : kSetUps) {
    SCOPED_TRACE(testing::Message() << c.Version << "/" << c.Agency);
    // A new form for each row, so a setting left by one version cannot pass for the set-up of the
    // next.
    auto form = Form(c.Version, c.Agency);
    form->InitBasicInfoPage();
    EXPECT_EQ(form->ObjectivesCombo->count(), c.Purposes);
    EXPECT_EQ(form->ObjectivesCombo->itemText(c.Purposes - 1), u"その他"_s);
    EXPECT_EQ(form->ObjectivesCombo->itemText(c.Purposes - 2), QString::fromUtf16(c.PurposeBeforeLast));
    EXPECT_EQ(form->TargetCombo->count(), c.Targets);
    EXPECT_EQ(form->TargetCombo->itemText(c.Targets - 2),
              c.Version >= 400 ? u"自然斜面"_s : u"岩石(土)材料調査"_s);
    EXPECT_EQ(form->GeodeticSystemCombo->count(), c.Geodetic);
    // With a single entry its text is checked too, because a count of 1 alone would not tell which
    // of the systems was kept.
    if (c.Geodetic == 1) {
      EXPECT_EQ(form->GeodeticSystemCombo->itemText(0), u"世界測地系(JGD2000)"_s);
    }
    EXPECT_EQ(form->AcquisitionMethodCombo->count(), c.Acquisition);
    EXPECT_EQ(form->LengthLabel->text(), QString::fromUtf16(c.LengthWording));
    EXPECT_EQ(ZrControlTag(form->SPTMethodCombo), c.SptTag);
    EXPECT_EQ(ZrControlTag(form->SPTRecordCombo), c.SptTag);
    EXPECT_EQ(form->SPTMethodCombo->lineEdit()->placeholderText(),
              c.SptTag == -1 ? u"ハンマー落下方法[不要]"_s : u"ハンマー落下方法[必須]"_s);
    EXPECT_EQ(form->PubliciationNoRadio->isEnabled(), c.From400);
    EXPECT_EQ(form->InfoManCombo->isEnabled(), c.From400);
    EXPECT_EQ(form->ChiefNumEdit->isEnabled(), c.From400);
    EXPECT_EQ(form->AgencyLabel->text(), QString::fromUtf16(c.AgencyWording));
    // Version 2.00 for ministry 3 has the longer label wording, and there the combo starts at 140
    // and not at 96.
    EXPECT_EQ(form->AgencyCombo->x(), c.Version == 200 && c.Agency == 3 ? 140 : 96);
    EXPECT_EQ(form->TecrisLabel->text(), QString::fromUtf16(c.TecrisWording));
    EXPECT_EQ(form->LocalCoodinateSheet->Navigation.AppendOnArrowDown, c.GridGrows);
    EXPECT_EQ(form->LocalCoodinateSheet->RowCount(), 4);
    EXPECT_EQ(form->AcquisitionTextEdit->isEnabled(), c.GridGrows);
    EXPECT_EQ(form->DrillingMethodCombo->isEnabled(), c.DrillingMethodEnabled);
    EXPECT_EQ(ZrControlTag(form->ProjectEdit), c.ProjectRequired ? 1 : 0);
    EXPECT_EQ(ZrControlTag(form->SlopeEdit), c.ProjectRequired ? 1 : 0);
    // MAFF keeps the scaffold group for 4.00; others leave the combo off until the box is checked.
    EXPECT_EQ(form->OarInfoGroup->isEnabled(), c.Agency != 3 || c.Version >= 400);
    EXPECT_EQ(form->OarTypeCombo->isEnabled(), c.Agency == 3 && c.Version >= 400);
    // Colours: required and empty pale red, disabled silver, optional the window's own.
    EXPECT_EQ(BoxColorOf(form->SurveyEdit), ZrRGB(255, 221, 221));
    EXPECT_EQ(BoxColorOf(form->ChiefNumEdit), c.From400 ? ZrColorFromQColor(QApplication::palette().color(QPalette::Base))
                                                        : kSilver);
    // A box that is not needed turns silver even though it is empty; the pale red is for boxes
    // whose tag asks for a value.
    EXPECT_EQ(BoxColorOf(form->SPTMethodCombo), c.SptTag == -1 ? kSilver : ZrRGB(255, 221, 221));
    // Filling the combos and setting defaults changes many controls, but a new page must not count
    // as edited.
    EXPECT_FALSE(BasicInfoStore().Modified);
  }
}

TEST_F(BasicInfoPageTest, EngineersAppearInTheCombosOfTheirQualifications) {
  auto form = Form(400, 2);
  TEngineerData none, all, chiefOnly;
  // The three entries separate the rules: one without qualifications may appear nowhere, one with
  // all of them appears everywhere, and one with a single qualification appears in the chief combo
  // alone.
  none.name = u"無資格"_s;
  all.name = u"全資格"_s;
  all.qualifications.fill(true);
  chiefOnly.name = u"主任"_s;
  chiefOnly.qualifications[kQualificationChiefEngineer] = true;
  form->FEngineers.Items = {none, all, chiefOnly};
  form->InitBasicInfoPage();
  const auto items = [](QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
  };
  // The order of the master list is kept, and the entry without a qualification is left out.
  EXPECT_EQ(items(form->ChiefCombo), (QStringList{u"全資格"_s, u"主任"_s}));
  for (QComboBox* c : {form->AgentCombo, form->CoreAppraiserCombo, form->BoringManCombo, form->InfoManCombo})
    EXPECT_EQ(items(c), QStringList{u"全資格"_s});
  // Refilling keeps the text the box shows.
  form->ChiefCombo->setEditText(u"手入力"_s);
  form->FillEngineerCombos();
  EXPECT_EQ(form->ChiefCombo->currentText(), u"手入力"_s);
}

// --- the code rules, both directions ---

TEST_F(BasicInfoPageTest, CodeRulesMapCodesAndItemsBothWays) {
  // Item turns a stored code into a combo index, where -1 means that nothing is selected, and Code
  // turns an index into a stored code. A row checks one call in each direction, and the two need
  // not be inverses of each other.
  struct TCase {
    const char* Name;
    std::function<int()> Item;
    int WantItem;
    std::function<int()> Code;
    int WantCode;
  };
  const auto purpose = [](int code, int version, int agency, int count) {
    return PurposeItem(code == kNoValueInt ? TaInt() : TaInt(code), version, agency, count);
  };
  // Some codes do not survive the way there and back. At 4.00 the ministry 2 purpose 18 selects
  // item 17, but item 17 stands for code 19, so the page has to keep the loaded code while the
  // combo is untouched.
  const TCase cases[] = {
      {"MLIT purpose 18 below 4.00", [&] { return purpose(18, 300, 2, 18); }, 17,
       [] { return PurposeCode(17, 300, 2, 18).GetValue(); }, 18},
      {"MLIT purpose 18 at 4.00 is the dam", [&] { return purpose(18, 400, 2, 19); }, 17,
       [] { return PurposeCode(17, 400, 2, 19).GetValue(); }, 19},
      {"MLIT purpose 19 at 4.00", [&] { return purpose(19, 400, 2, 19); }, 17,
       [] { return PurposeCode(0, 400, 2, 19).GetValue(); }, 1},
      {"MAFF purpose 86 at 4.00", [&] { return purpose(86, 400, 3, 37); }, 35,
       [] { return PurposeCode(35, 400, 3, 37).GetValue(); }, 86},
      {"MAFF purpose 51 at 1.10 is out of the list", [&] { return purpose(51, 110, 3, 36); }, -1,
       [] { return PurposeCode(-1, 110, 3, 36).IsNoValue() ? 1 : 0; }, 1},
      {"purpose 99", [&] { return purpose(99, 400, 2, 19); }, 18, [] { return PurposeCode(18, 400, 2, 19).GetValue(); },
       99},
      {"target 22 at 4.00", [] { return TargetItem(TaInt(22), 400, 22); }, 20,
       [] { return TargetCode(20, 400, 2, 22).GetValue(); }, 22},
      {"target 21", [] { return TargetItem(TaInt(21), 400, 22); }, 21, [] { return TargetCode(21, 400, 2, 22).GetValue(); },
       99},
      {"MLIT target 21 below 4.00", [] { return TargetItem(TaInt(21), 300, 21); }, 20,
       [] { return TargetCode(20, 300, 2, 21).GetValue(); }, 21},
      {"MAFF target other below 4.00", [] { return TargetItem(TaInt(99), 200, 21); }, 20,
       [] { return TargetCode(20, 200, 3, 21).GetValue(); }, 99},
      {"geodetic MAFF 3.00", [] { bool c; return GeodeticItem(1, 300, 3, c); }, 0,
       [] { return GeodeticCode(-1, 300, 3); }, -1},
      {"geodetic 2 at 4.00", [] { bool c; return GeodeticItem(2, 400, 2, c); }, 2,
       [] { return GeodeticCode(2, 400, 2); }, 2},
      {"geodetic 7", [] { bool c; return GeodeticItem(7, 300, 2, c); }, -1, [] { return GeodeticCode(-1, 300, 2); }, -1},
      {"acquisition 9 is the last", [] { return AcquisitionItem(9, 4); }, 3, [] { return AcquisitionCode(3, 4); }, 9},
      {"acquisition 3 below 2.10", [] { return AcquisitionItem(3, 3); }, 2, [] { return AcquisitionCode(1, 3); }, 2},
      {"precision 5", [] { return AccuracyItem(5); }, -1, [] { return AccuracyCode(4); }, 4},
      {"hammer 4", [] { return HammerDropItem(4); }, 3, [] { return HammerDropCode(4); }, 9},
      {"recorder 2", [] { return NValueRecorderItem(2); }, 1, [] { return NValueRecorderCode(-1); }, 9},
      {"drilling 9", [] { return DrillingMethodItem(9); }, 3, [] { return DrillingMethodCode(-1); }, 9},
      {"scaffold 9", [] { return ScaffoldItem(9); }, 4, [] { return ScaffoldCode(2, false); }, -1},
      {"scaffold checked", [] { return ScaffoldItem(0); }, -1, [] { return ScaffoldCode(2, true); }, 3},
  };
  // Both directions run under the row's name, so a failure tells which rule broke and in which
  // direction.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Item(), c.WantItem);
    EXPECT_EQ(c.Code(), c.WantCode);
  }
}

TEST_F(BasicInfoPageTest, EngineerNumbersAreWrittenWithoutLeadingZerosIntoEveryEntryOfTheName) {
  struct TCase {
    const char16_t* Name;
    const char16_t* Number;
    bool Changed;
    const char16_t* Stored;
  };
  const TCase cases[] = {
      {u"山田", u"00123", true, u"123"}, {u"山田", u"77", false, u"77"}, {u"山田", u"", false, u"77"},
      {u"山田", u"x1", false, u"77"},    {u"田中", u"5", false, u"77"},
  };
  // The entry is rebuilt for each case with 77 in its three number fields, so one case cannot
  // prepare the result of the next. A number that is empty, not numeric, equal, or meant for
  // another name leaves it as it is.
  for (const TCase& c : cases) {
    TEngineerData entry;
    entry.name = u"山田"_s;
    entry.engineer_number = entry.boring_chief_number = entry.delivery_manager_number = u"77"_s;
    // The same flag passes through all three calls. False at the end shows that none of them
    // reported a change, but one true would cover for the others, so each stored number is checked
    // as well.
    bool changed = false;
    UpdateEngineerManagementNumber(entry, QString::fromUtf16(c.Name), QString::fromUtf16(c.Number), changed);
    UpdateEngineerFieldNumber(entry, QString::fromUtf16(c.Name), QString::fromUtf16(c.Number), changed);
    UpdateEngineerInfoManagerNumber(entry, QString::fromUtf16(c.Name), QString::fromUtf16(c.Number), changed);
    EXPECT_EQ(changed, c.Changed);
    EXPECT_EQ(entry.engineer_number, QString::fromUtf16(c.Stored));
    EXPECT_EQ(entry.boring_chief_number, QString::fromUtf16(c.Stored));
    EXPECT_EQ(entry.delivery_manager_number, QString::fromUtf16(c.Stored));
  }
}

TEST_F(BasicInfoPageTest, AComboTextIsAddedTrimmedOnlyWhenNoItemHoldsIt) {
  // One combo serves all cases in turn, so the expected counts add up: two items at first, three
  // after the new name, and still three after a known name and a blank text.
  QComboBox combo;
  combo.setEditable(true);
  combo.addItems({u"福井県"_s, u"滋賀県"_s});
  struct TCase {
    const char16_t* Typed;
    bool Added;
    const char16_t* Out;
    int Count;
  };
  const TCase cases[] = {
      {u"  京都府 ", true, u"京都府", 3}, {u"福井県", false, u"福井県", 3}, {u"   ", false, u"unchanged", 3},
  };
  for (const TCase& c : cases) {
    combo.setEditText(QString::fromUtf16(c.Typed));
    // Preset so that the blank case can show that the output is left alone and not emptied.
    QString out = u"unchanged"_s;
    EXPECT_EQ(AddComboTextToItems(&combo, out), c.Added);
    EXPECT_EQ(out, QString::fromUtf16(c.Out));
    EXPECT_EQ(combo.count(), c.Count);
    // Only the added item is trimmed. The box goes on showing the text with the blanks as typed.
    EXPECT_EQ(combo.currentText(), QString::fromUtf16(c.Typed));
  }
  QLineEdit edit;
  QString out;
  // The function also takes other widgets and answers false for one that is no combo, so callers
  // may hand it any input box.
  EXPECT_FALSE(AddComboTextToItems(&edit, out));
}

// --- load and store ---

TEST_F(BasicInfoPageTest, LoadAndStoreFollowTheFieldRules) {
  // Header prepares what is loaded, Edit plays the user after the load, and Check sees the form
  // and the header after the store-back. A rule is thus tested from the stored value through the
  // controls and back.
  struct TCase {
    const char* Name;
    int Version, Agency;
    std::function<void(TBoringLogInfo&)> Header;
    std::function<void(TSoilEditForm&)> Edit;  // after the load
    std::function<void(const TSoilEditForm&, const TBoringLogInfo&)> Check;
  };
  // Used where nothing is touched after the load. Such cases show that loading and storing alone
  // keep a code, even one the combo cannot represent exactly.
  const auto none = [](TSoilEditForm&) {};
  const TCase cases[] = {
      {"MLIT purpose 18 below 4.00 kept untouched", 300, 2, [](TBoringLogInfo& h) { h.SurveyPurpose = 18; }, none,
       [](const TSoilEditForm& f, const TBoringLogInfo& h) {
         EXPECT_EQ(f.ObjectivesCombo->currentText(), u"その他"_s);
         // Item 17 is the last one here. The code must come back as 18, and a loaded 99 that shows
         // the same item must come back as 99.
         EXPECT_EQ(h.SurveyPurpose.GetValue(), 18);
       }},
      {"MLIT purpose other chosen below 4.00", 300, 2, [](TBoringLogInfo& h) { h.SurveyPurpose = 1; },
       [](TSoilEditForm& f) { f.ObjectivesCombo->setCurrentIndex(f.ObjectivesCombo->count() - 1); },
       [](const TSoilEditForm&, const TBoringLogInfo& h) { EXPECT_EQ(h.SurveyPurpose.GetValue(), 18); }},
      {"MLIT purpose 99 below 4.00 kept untouched", 300, 2, [](TBoringLogInfo& h) { h.SurveyPurpose = 99; }, none,
       [](const TSoilEditForm&, const TBoringLogInfo& h) { EXPECT_EQ(h.SurveyPurpose.GetValue(), 99); }},
      {"MLIT purpose 18 at 4.00 kept untouched", 400, 2, [](TBoringLogInfo& h) { h.SurveyPurpose = 18; }, none,
       [](const TSoilEditForm& f, const TBoringLogInfo& h) {
         EXPECT_EQ(f.ObjectivesCombo->currentText(), u"ダム"_s);
         // Choosing the dam item would store 19, but nobody touched the combo, so the loaded 18
         // must stay.
         EXPECT_EQ(h.SurveyPurpose.GetValue(), 18);
       }},
      {"MLIT purpose dam chosen at 4.00, and back to the loaded item", 400, 2, [](TBoringLogInfo& h) { h.SurveyPurpose = 1; },
       [](TSoilEditForm& f) {
         // The store in the middle shows that the new choice is taken as 19. Going back to item 0
         // must then give 1 again, so a store may not make the dam stick.
         f.ObjectivesCombo->setCurrentIndex(17);
         f.StoreBasicInfoPage();
         EXPECT_EQ(BasicInfoStore().Info.SurveyPurpose.GetValue(), 19);
         f.ObjectivesCombo->setCurrentIndex(0);
       },
       [](const TSoilEditForm&, const TBoringLogInfo& h) { EXPECT_EQ(h.SurveyPurpose.GetValue(), 1); }},
      {"target 22 and MAFF purpose 86", 400, 3,
       [](TBoringLogInfo& h) {
         h.SurveyTarget = 22;
         h.SurveyPurpose = 86;
       },
       none,
       [](const TSoilEditForm& f, const TBoringLogInfo& h) {
         EXPECT_EQ(f.TargetCombo->currentText(), u"自然斜面"_s);
         EXPECT_EQ(h.SurveyTarget.GetValue(), 22);
         // Ministry 3 has its own number for the same wording: the dam is 86 here and 19 for
         // ministry 2.
         EXPECT_EQ(f.ObjectivesCombo->currentText(), u"ダム"_s);
         EXPECT_EQ(h.SurveyPurpose.GetValue(), 86);
       }},
      {"target 21 kept untouched", 400, 2, [](TBoringLogInfo& h) { h.SurveyTarget = 21; }, none,
       [](const TSoilEditForm& f, const TBoringLogInfo& h) {
         EXPECT_EQ(f.TargetCombo->currentText(), u"その他"_s);
         // The combo shows "other", whose code at 4.00 is 99, and the loaded 21 is kept because
         // the item was not chosen by hand.
         EXPECT_EQ(h.SurveyTarget.GetValue(), 21);
       }},
      {"target other chosen at 4.00 and below", 400, 2, [](TBoringLogInfo& h) { h.SurveyTarget = 1; },
       [](TSoilEditForm& f) { f.TargetCombo->setCurrentIndex(f.TargetCombo->count() - 1); },
       [](const TSoilEditForm&, const TBoringLogInfo& h) { EXPECT_EQ(h.SurveyTarget.GetValue(), 99); }},
      {"MLIT target other chosen below 4.00", 300, 2, [](TBoringLogInfo& h) { h.SurveyTarget = 1; },
       [](TSoilEditForm& f) { f.TargetCombo->setCurrentIndex(f.TargetCombo->count() - 1); },
       [](const TSoilEditForm&, const TBoringLogInfo& h) { EXPECT_EQ(h.SurveyTarget.GetValue(), 21); }},
      {"latitude south", 400, 2,
       [](TBoringLogInfo& h) {
         TCoodinate& lat = h.LongLatInfos.front().Latitude;
         lat.SetDegreeText(u"-35"_s);
         lat.SetMinuteText(u"40"_s);
         lat.SetSecondText(u"12.3456"_s);
         // The three texts are set first and then turned into one value; a failed conversion would
         // leave the case without its southern latitude.
         ASSERT_TRUE(lat.SetFromTexts());
       },
       none,
       [](const TSoilEditForm& f, const TBoringLogInfo& h) {
         // The sign moves into the direction combo, so the degree box shows 35 without a minus.
         // The store-back has to join the two again.
         EXPECT_EQ(f.LatitudeDirCombo->currentText(), u"南緯"_s);
         EXPECT_EQ(f.LatitudeDegEdit->text(), u"35"_s);
         EXPECT_EQ(f.LatitudeMinEdit->text(), u"40"_s);
         EXPECT_EQ(f.LatitudeSecEdit->text(), u"12.3456"_s);
         EXPECT_EQ(h.LongLatInfos.front().Latitude.GetDegreeText(), u"-35"_s);
         // The value counts ten-thousandths of a second. 35 degrees 40 minutes are 128400 seconds,
         // or 1284000000 units; 12.3456 seconds add 123456, and south makes the sum -1284123456.
         EXPECT_EQ(h.LongLatInfos.front().Latitude.GetValue(), -(35 * 3600 + 40 * 60) * 10000LL - 123456);
         EXPECT_EQ(h.LongLatInfos.front().VersionNumber, 4000002);
       }},
      {"latitude without degrees", 400, 2, [](TBoringLogInfo&) {},
       [](TSoilEditForm& f) {
         // Minutes and seconds without degrees are no position, so the latitude stays unset and is
         // not read as 0 degrees 40 minutes.
         f.LatitudeMinEdit->setText(u"40"_s);
         f.LatitudeSecEdit->setText(u"1"_s);
       },
       [](const TSoilEditForm&, const TBoringLogInfo& h) { EXPECT_TRUE(h.LongLatInfos.front().Latitude.IsNoValue()); }},
      {"four local pairs", 400, 2,
       [](TBoringLogInfo& h) {
         for (int i = 0; i < 4; ++i) h.LocalCoordinates.push_back({u"d"_s + QString::number(i), QString::number(i)});
       },
       none,
       [](const TSoilEditForm& f, const TBoringLogInfo& h) {
         // Four pairs need a heading and four rows, one more than the usual four rows in all.
         EXPECT_EQ(f.LocalCoodinateSheet->RowCount(), 5);
         EXPECT_EQ(h.LocalCoordinates.size(), 4u);
         EXPECT_EQ(h.LocalCoordinates[3].Definition, u"d3"_s);
       }},
      {"no local pairs, one typed coordinate", 400, 2, [](TBoringLogInfo&) {},
       [](TSoilEditForm& f) { f.LocalCoodinateSheet->SetCells(2, 3, u"12.5"_s); },
       [](const TSoilEditForm& f, const TBoringLogInfo& h) {
         EXPECT_EQ(f.LocalCoodinateSheet->RowCount(), 4);
         // The coordinate was typed in the third data row. The two blank rows above it are dropped
         // at this version, so it becomes the first and only pair, with an empty definition.
         ASSERT_EQ(h.LocalCoordinates.size(), 1u);
         EXPECT_EQ(h.LocalCoordinates[0].Definition, QString());
         EXPECT_EQ(h.LocalCoordinates[0].Coordinate, u"12.5"_s);
       }},
      {"up to 2.01 the axes keep their rows", 201, 2,
       [](TBoringLogInfo& h) { h.LocalCoordinates = {{}, {u"Y座標"_s, u"10"_s}}; }, none,
       [](const TSoilEditForm&, const TBoringLogInfo& h) {
         // Up to 2.01 a row's place tells the axis. The empty first pair is therefore kept, or the
         // second axis would slide into the place of the first.
         ASSERT_EQ(h.LocalCoordinates.size(), 2u);
         EXPECT_EQ(h.LocalCoordinates[0].Coordinate, QString());
         EXPECT_EQ(h.LocalCoordinates[1].Definition, u"Y座標"_s);
       }},
      {"the default header", 400, 2, [](TBoringLogInfo&) {}, none,
       [](const TSoilEditForm& f, const TBoringLogInfo& h) {
         // A reading precision of 0 is a real choice and selects the first entry, whereas the
         // other two combos load -1 and select nothing.
         EXPECT_EQ(f.AccuracyCombo->currentText(), u"整数部まで"_s);
         EXPECT_EQ(f.AcquisitionMethodCombo->currentIndex(), -1);
         EXPECT_EQ(f.GeodeticSystemCombo->currentIndex(), -1);
         EXPECT_EQ(h.LongLatInfos.front().ReadingPrecision, 0);
         EXPECT_EQ(h.LongLatInfos.front().AcquisitionMethod, -1);
         EXPECT_EQ(h.LongLatInfos.front().GeodeticSystem, -1);
         EXPECT_EQ(h.DrillingMethod, -1);  // untouched: the loaded code, not 9
         EXPECT_EQ(h.HammerDropToolCode, -1);
         EXPECT_EQ(h.PublicFlagCode, 1);
       }},
      {"no position entry loads as a default one", 400, 2, [](TBoringLogInfo& h) { h.LongLatInfos.clear(); }, none,
       [](const TSoilEditForm& f, const TBoringLogInfo& h) {
         EXPECT_EQ(f.AccuracyCombo->currentIndex(), 0);
         // A header without a position entry comes back with one, because the page's position
         // boxes need an entry to store into.
         EXPECT_EQ(h.LongLatInfos.size(), 1u);
       }},
      {"precision outside 0 to 4 kept while untouched", 210, 2,
       [](TBoringLogInfo& h) { h.LongLatInfos.front().ReadingPrecision = -1; }, none,
       [](const TSoilEditForm& f, const TBoringLogInfo& h) {
         EXPECT_EQ(f.AccuracyCombo->currentIndex(), -1);
         EXPECT_EQ(h.LongLatInfos.front().ReadingPrecision, -1);
       }},
      {"the drilling method left empty, then chosen 'other'", 300, 2, [](TBoringLogInfo&) {},
       [](TSoilEditForm& f) { f.DrillingMethodCombo->setCurrentIndex(3); },
       [](const TSoilEditForm&, const TBoringLogInfo& h) { EXPECT_EQ(h.DrillingMethod, 9); }},
      {"SPT free text", 300, 2, [](TBoringLogInfo&) {},
       [](TSoilEditForm& f) { f.SPTMethodCombo->setEditText(u"手動落下"_s); },
       [](const TSoilEditForm&, const TBoringLogInfo& h) {
         // A text that is not in the list is stored as code 9 together with the text itself.
         EXPECT_EQ(h.HammerDropToolCode, 9);
         EXPECT_EQ(h.HammerDropToolName, u"手動落下"_s);
       }},
      {"SPT stored text kept while shown", 300, 2,
       [](TBoringLogInfo& h) {
         h.HammerDropToolCode = 1;
         h.HammerDropToolName = u"自動落下"_s;
         h.NValueRecorderCode = 3;
         h.NValueRecorderName = u"トンビ"_s;
       },
       none,
       [](const TSoilEditForm& f, const TBoringLogInfo& h) {
         EXPECT_EQ(f.SPTMethodCombo->currentText(), u"自動落下"_s);
         // The shown text matches the stored name, so the code stays 1. Treating it as newly typed
         // text could have changed the code of an untouched header.
         EXPECT_EQ(h.HammerDropToolCode, 1);
         EXPECT_EQ(h.HammerDropToolName, u"自動落下"_s);
         EXPECT_EQ(h.NValueRecorderCode, 3);
         EXPECT_EQ(h.NValueRecorderName, u"トンビ"_s);
       }},
      {"SPT 'other' chosen", 300, 2, [](TBoringLogInfo& h) { h.HammerDropToolName = u"x"_s; },
       [](TSoilEditForm& f) { f.SPTMethodCombo->setCurrentIndex(4); },
       [](const TSoilEditForm&, const TBoringLogInfo& h) {
         // Picking the list's own "other" gives code 9 as well, but clears the old name, which
         // would otherwise describe a choice that is gone.
         EXPECT_EQ(h.HammerDropToolCode, 9);
         EXPECT_EQ(h.HammerDropToolName, QString());
       }},
      {"publication 0 below 4.00", 300, 2,
       [](TBoringLogInfo& h) {
         h.PublicFlagCode = 0;
         h.PublicFlagRemark = u"r"_s;
         h.DeliveryManagerName = u"管理者"_s;
         h.ChiefEngineerNumber = u"1"_s;
       },
       none,
       [](const TSoilEditForm& f, const TBoringLogInfo& h) {
         // Below 4.00 these boxes are disabled, so the publication flag goes back to 1 and the
         // remark, the manager and the number are emptied, whatever the header held.
         EXPECT_EQ(h.PublicFlagCode, 1);
         EXPECT_EQ(h.PublicFlagRemark, QString());
         EXPECT_EQ(h.DeliveryManagerName, QString());
         EXPECT_EQ(h.ChiefEngineerNumber, QString());
         // Dropping those fields is no edit by the user, so the page stays unmodified.
         EXPECT_FALSE(BasicInfoStore().Modified);
         EXPECT_FALSE(f.InfoManCombo->isEnabled());
       }},
      {"dates, TECRIS code, engine power, scaffold", 400, 2,
       [](TBoringLogInfo& h) {
         h.SurveyStart = u"2021-04-05"_s;
         h.SurveyEnd = u"2021-05-06"_s;
         h.AgencyCode = 1234;
         h.EnginePower = 0;
         h.ScaffoldTypeCode = 2;
       },
       [](TSoilEditForm& f) {
         // The start date is emptied and the end date typed in the Japanese era form. An empty box
         // keeps the loaded start, and Reiwa 3, counted from 2019 as year 1, becomes 2021.
         f.DateFromEdit->clear();
         f.DateToEdit->setText(u"令和3年6月7日"_s);
         f.PortAuthorityCheck->setChecked(false);
       },
       [](const TSoilEditForm& f, const TBoringLogInfo& h) {
         EXPECT_EQ(h.SurveyStart, u"2021-04-05"_s);
         EXPECT_EQ(h.SurveyEnd, u"2021-06-07"_s);
         // The code is a number in the header and is shown with leading zeros to eight digits; the
         // store-back turns it into 1234 again.
         EXPECT_EQ(f.TecrisEdit->text(), u"00001234"_s);
         EXPECT_EQ(h.AgencyCode.GetValue(), 1234);
         // An engine power of 0 is shown as an empty box.
         EXPECT_EQ(f.EnginePowerEdit->text(), QString());
         // Unchecking the port authority switch greys and empties the rig type.
         EXPECT_EQ(f.OarTypeCombo->currentText(), QString());
         EXPECT_FALSE(f.OarTypeCombo->isEnabled());
         EXPECT_EQ(h.ScaffoldTypeCode, -1);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto form = Form(c.Version, c.Agency);
    TBoringLogInfo header;
    c.Header(header);
    form->LoadBasicInfoPage(header);
    // These controls are checked between the load and the edit, because the edit of this case
    // changes them. The name is compared as a std::string, since comparing two char pointers would
    // compare addresses.
    if (c.Name == std::string("dates, TECRIS code, engine power, scaffold")) {
      EXPECT_EQ(form->DateFromEdit->text(), u"2021/04/05"_s);
      EXPECT_TRUE(form->PortAuthorityCheck->isChecked());
      EXPECT_TRUE(form->OarTypeCombo->isEnabled());
    }
    c.Edit(*form);
    form->StoreBasicInfoPage();
    c.Check(*form, BasicInfoStore().Info);
  }
}

TEST_F(BasicInfoPageTest, PublicationNoAtFourLoadsAndStoresAsNotPublished) {
  auto form = Form(400, 2);
  TBoringLogInfo header;
  header.PublicFlagCode = 0;
  const TBoringLogInfo stored = ThroughPage(*form, header);
  EXPECT_TRUE(form->PubliciationNoRadio->isChecked());
  EXPECT_EQ(stored.PublicFlagCode, 0);
  EXPECT_FALSE(BasicInfoStore().GridChanged);
  // The next set-up checks "公開する" again.
  form->InitBasicInfoPage();
  // The header loaded before had checked the other button. The set-up must reset it, or the next
  // new page would start as not published.
  EXPECT_TRUE(form->PubliciationYesRadio->isChecked());
  EXPECT_EQ(ThroughPage(*form, TBoringLogInfo()).PublicFlagCode, 1);
}

TEST_F(BasicInfoPageTest, AgencyCodeIsWrittenBackOnlyWhenItDiffers) {
  auto form = Form(400, 2);
  TAgencyData entry;
  entry.name = u"福井県"_s;
  entry.code_400 = 99;
  entry.code_300 = 7;
  form->FAgencys.Items = {entry};
  // The file name is taken from the list itself, so the check below looks at the very file that
  // the write-back uses.
  const QString file = form->FAgencys.GetFileName(false);
  TBoringLogInfo header;
  header.AgencyName = u"福井県"_s;
  form->LoadBasicInfoPage(header);
  // The form works for 4.00, so the typed code goes into code_400, replacing 99, while code_300
  // keeps its 7.
  form->TecrisEdit->setText(u"00001234"_s);
  form->StoreBasicInfoPage();
  // Read from disk into a separate list, because the form's own entry would show the new code even
  // if no file had been written.
  TAgencys fresh;
  ASSERT_TRUE(fresh.LoadFromFile(false));
  ASSERT_EQ(fresh.Items.size(), 1u);
  EXPECT_EQ(fresh.Items[0].code_400.GetValue(), 1234);
  EXPECT_EQ(fresh.Items[0].code_300.GetValue(), 7);
  // An equal code saves nothing.
  ASSERT_TRUE(QFile::remove(file));
  form->StoreBasicInfoPage();
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_TRUE(Messages.Texts().isEmpty());
}

TEST_F(BasicInfoPageTest, AFailedWriteBackOfTheMasterListsIsShown) {
  auto form = Form(400, 2);
  TAgencyData agency;
  agency.name = u"福井県"_s;
  form->FAgencys.Items = {agency};
  TEngineerData engineer;
  engineer.name = u"山田"_s;
  engineer.qualifications.fill(true);
  form->FEngineers.Items = {engineer};
  TBoringLogInfo header;
  header.AgencyName = u"福井県"_s;
  header.AgencyCode = 5;
  header.ChiefEngineerName = u"山田"_s;
  header.ChiefEngineerNumber = u"012"_s;
  form->LoadBasicInfoPage(header);
  // The hook lets the other steps pass and stops the save when the temporary file is renamed to
  // its target, so each list fails at that point.
  SetSaveStepHook([](TZrSaveStep step) { return step != TZrSaveStep::RenameTempToTarget; });
  form->StoreBasicInfoPage();
  // The store-back tries both lists: a failure with the agencies does not keep the engineers from
  // being saved, and each failure brings its own message, the agencies first.
  ASSERT_EQ(Messages.Texts().size(), 2);
  EXPECT_TRUE(Messages.Texts()[0].startsWith(u"データの保存に失敗しました"_s));
  EXPECT_TRUE(Messages.Texts()[0].contains(u"GEV_Agency.dat"_s));
  EXPECT_TRUE(Messages.Texts()[1].contains(u"GEV_Engineers.dat"_s));
  // The entry in memory already has the new number, with 012 written as 12, although its file
  // could not be saved.
  EXPECT_EQ(form->FEngineers.Items[0].engineer_number, u"12"_s);
}

TEST_F(BasicInfoPageTest, TheLengthFollowsTheDailyDepthsOnShowAndAtCommit) {
  auto form = Form(400, 2);
  TBoringLogData doc;
  // Two daily depths on the same date. The length expected below is 12.5, the second of them, and
  // not their sum of 17.5.
  for (const char16_t* depth : {u"5", u"12.5"}) {
    TDateDrillingInfo item;
    item.Date = u"2021-04-05"_s;
    item.DrilledDepth = TDepth(QString::fromUtf16(depth));
    doc.DataLists.DateDrillingInfos.push_back(item);
  }
  doc.Info.TotalLength = TDepth(u"3"_s);
  form->LoadDocumentToSheets(doc);
  // Clears the flags set during the load, so the check after the show sees only what the show
  // itself did.
  form->ClearModified();
  form->BasicInfoTabShow();
  EXPECT_EQ(form->LengthEdit->text(), u"12.50"_s);
  // The page filled in the length by itself, which is not to be taken for an edit.
  EXPECT_FALSE(BasicInfoStore().Modified);
  // Without the show the box still holds another value at commit.
  form->LengthEdit->setText(u"3.00"_s);
  TBoringLogInfo info;
  bool changed = false;
  form->CollectBasicInfo(info, changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(info.TotalLength, TDepth(u"12.5"_s));
  EXPECT_EQ(form->LengthEdit->text(), u"12.50"_s);
  // With the box unchecked nothing follows.
  form->CalcLengthFromDaysDrillingInfoCheck->setChecked(false);
  form->LengthEdit->setText(u"1.00"_s);
  form->BasicInfoTabShow();
  EXPECT_EQ(form->LengthEdit->text(), u"1.00"_s);
}

// --- the samples ---

TEST_F(BasicInfoPageTest, EverySampleHeaderComesBackAsReadThroughThePage) {
  const QStringList names = QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
  // An empty list would let the loop below pass without reading a single sample.
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    TBoringLogData read;
    ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + name), read, false));
    // The form takes its version and ministry from the sample, because the combo lists and the
    // code rules depend on both.
    auto form = Form(read.Version.Version, read.Version.Agency);
    form->LoadDocumentToSheets(read);
    TBoringLogInfo collected;
    bool changed = false;
    form->CollectBasicInfo(collected, changed);
    // No control was touched, so the collection must not report a change even when the page shows
    // a value differently from how it is stored.
    EXPECT_FALSE(changed);
    EXPECT_EQ(HeaderText(collected, read.Version), HeaderText(read.Info, read.Version));
    TBoringLogData written = read;
    written.Info = collected;
    QString text;
    // The second leg writes the collected header into the whole document and reads it again, so a
    // value that only the reader or writer would alter is found as well.
    ASSERT_TRUE(WriteBedText(text, written, read.Version));
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedText(text, reread));
    EXPECT_EQ(HeaderText(reread.Info, read.Version), HeaderText(read.Info, read.Version));
  }
}

TEST_F(BasicInfoPageTest, AChosenDrillingMethodReachesBothSavedForms) {
  TBoringLogData sample;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_K-NET_BED10118000010002.xml"_s), sample, false));
  // Checks that the sample still has the text whose survival is tested; with another sample the
  // check on the SPT combo below would mean little.
  ASSERT_EQ(sample.Info.HammerDropToolName, u"自動落下"_s);
  auto form = std::make_unique<TSoilEditForm>();
  form->FCurrentData = sample;
  form->FSetting.target_version = sample.Version.Version;
  form->FSetting.target_agency = sample.Version.Agency;
  form->LoadDocumentToSheets(sample);
  // The load is over at this point, so the drilling method chosen next is the only edit the save
  // has to carry.
  form->ClearModified();
  EXPECT_EQ(form->SPTMethodCombo->currentText(), u"自動落下"_s);
  form->DrillingMethodCombo->setCurrentIndex(0);
  EXPECT_EQ(form->DrillingMethodCombo->currentText(), u"ケーシング方式"_s);

  TBoringLogData expected = sample;
  expected.Info.DrillingMethod = 1;
  QTemporaryDir dir;
  for (const QString& file : {u"edited.bdf"_s, u"edited.xml"_s}) {
    SCOPED_TRACE(file.toStdString());
    ASSERT_TRUE(form->SaveDocumentAs(dir.filePath(file)));
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedFile(dir.filePath(file), reread, false));
    // The file has to be saved in the sample's own version, 2.10, and not raised to a newer one.
    EXPECT_EQ(reread.Version.Version, 210);
    TBoringLogData first;
    // The sample is read afresh in each pass, so the comparison does not rest on a document that
    // the form was given.
    ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_K-NET_BED10118000010002.xml"_s), first, false));
    // The sample as its own version writes it, with only the drilling method changed.
    first.Info.DrillingMethod = 1;
    EXPECT_EQ(HeaderText(reread.Info, reread.Version), HeaderText(first.Info, reread.Version));
  }
}

// --- on the screen ---

void KeepShot(QWidget& widget, const QString& name) {
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  // Without the folder variable nothing is saved and nothing waits, so an ordinary run loses no
  // time here.
  if (folder.isEmpty()) return;
  // Pending layout and paint events are handled first, or the picture could show the page as it
  // was before the last change.
  QApplication::processEvents();
  widget.grab().save(QDir(folder).filePath(name + u".png"_s));
  QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
}

// The window opened on a sample as the command line does, the tab question answered "all".
std::unique_ptr<TSoilEditForm> Opened(const QString& name) {
  // The hook must be in place before the window is made, because the tab question comes up while
  // the file is being opened. Closing the dialog when it is still visible keeps the test from
  // waiting for a user.
  TShowTabVisibleSelectDialog::ModalHook = [](TShowTabVisibleSelectDialog& d) {
    d.SelAllButtonClick();
    if (d.isVisible()) d.done(QDialog::Rejected);
  };
  auto form = std::make_unique<TSoilEditForm>(QStringList{ZrTestDataPath(u"boring-xml/"_s + name)});
  form->CloseHook = [] {};
  form->resize(1000, 720);
  form->show();
  // Reset before returning, as the hook is static and outlives this window.
  TShowTabVisibleSelectDialog::ModalHook = nullptr;
  return form;
}

TEST_F(BasicInfoPageTest, BasicInfoPageIsShownOnTheScreen) {
  auto form = Opened(u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s);
  form->SheetPageControls->setCurrentWidget(form->BasicInfoTab);
  QApplication::processEvents();
  // Visible only once the window is shown and the page is selected, which is why the events are
  // processed before this check.
  EXPECT_TRUE(form->BasicInfoScrollBox->isVisible());
  EXPECT_FALSE(form->SurveyEdit->text().isEmpty());
  KeepShot(*form, u"stratedit-basic-info"_s);

  // A new page for the agriculture ministry's 2.00, as the shell sets one up for a new document.
  form->FSetting.target_version = 200;
  form->FSetting.target_agency = 3;
  form->InitBasicInfoPage();
  QApplication::processEvents();
  EXPECT_EQ(form->AgencyLabel->text(), u"発注者機関事務所名"_s);
  KeepShot(*form, u"stratedit-basic-info-maff200"_s);
}

}  // namespace
