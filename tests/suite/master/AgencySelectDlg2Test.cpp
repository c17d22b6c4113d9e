// The agency code picker over the code table fixtures in the default data folder: walking,
// confirming, going up, the header per applied standard and version, edition switches and a
// table deeper than four levels.
#include "MasterDialogTestSupport.h"
#include "Tecrisagencyfile.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Each test opens the real picker through Pick and drives it from inside the hook, then checks
// what came back in Name and Code. Messages raised on the way are read from the Recorder.
class AgencyCodePicker : public MasterDialogs {
 protected:
  void SetUp() override {
    MasterDialogs::SetUp();
    // MlitTecris2.dat is left out on purpose: the test of the missing edition needs its first load
    // to fail.
    for (const QString& name : {u"MlitTecris0.dat"_s, u"MlitTecris1.dat"_s, u"MaffTecris0.dat"_s})
      Put(Defaults(name), ZrReadFileBytes(ZrTestDataPath(u"master/"_s + name)));
  }
  // Runs the picker with the hook; the result, and the outputs afterwards.
  bool Pick(std::int32_t kind, std::int32_t version, const std::function<void(TAgencySelectDialog&)>& hook) {
    // Cleared on each run, so that a second Pick in one test cannot pass on the first one's
    // window.
    Shown = false;
    TAgencySelectDialog::ModalHook = [&](TAgencySelectDialog& d) {
      Shown = true;
      Activate(d);
      hook(d);
    };
    // Name and Code go in holding their old values and come out changed only when an agency was
    // confirmed.
    return SelectAgencyCode(kind, version, Name, Code);
  }
  static QStringList Captions(const TAgencySelectDialog& d) {
    // Reads the buttons of the level now shown, in panel order, so the result is out of date after
    // a click that changes the level.
    QStringList captions;
    for (int i = 0; i < d.AgencyPanel2->ButtonCount(); ++i) captions << d.AgencyPanel2->Button(i)->text();
    return captions;
  }
  static void Click(TAgencySelectDialog& d, const QString& caption) {
    // The first button with the caption is taken; indexOf gives -1 when there is none. The ASSERT
    // then ends this helper alone, and the calling hook goes on with its next line.
    const int i = static_cast<int>(Captions(d).indexOf(caption));
    ASSERT_GE(i, 0) << caption.toStdString();
    QTest::mouseClick(d.AgencyPanel2->Button(i), Qt::LeftButton);
  }
  // An enciphered table as the newest edition would come: `depth` branches one in the other,
  // an agency at the bottom.
  void PutDeepTable(const QString& fileName, int depth) {
    // The JSON is built from the inside out: the agency first, then one branch around it per turn.
    // The level counts down so that the outermost branch is number 1; a depth of 2 gives 階層1, in
    // it 階層2, in it 底の機関.
    QByteArray node = R"({"name": "底の機関", "full_name": "深い階層の底の機関", "code": "87654321"})";
    for (int level = depth; level >= 1; --level)
      node = R"({"has_child": true, "name": "階層)" + QByteArray::number(level) + R"(", "childs": [)" + node + "]}";
    // The pass phrase kind must be the one the picker reads agency tables with, or the table would
    // not load. RC4 is symmetric, so the same call enciphers and deciphers. A fixture of the same
    // file name is replaced.
    Put(Defaults(fileName), Rc4(ZrPassPhrase(TZrPassPhraseKind::AgencyCodeTable), R"({"tecris": [)" + node + "]}"));
  }
  bool Shown = false;
  // Name and Code start with values that no table here holds, so a test can tell outputs left
  // alone from outputs written.
  QString Name = u"前の名"_s;
  std::int32_t Code = -5;
};

// Captions in the land ministry fixture that kind 2 with version 400 opens: the bureau is a branch
// at the top, the road office an agency inside it.
const QString kBureau = u"試験地方整備局"_s;
const QString kRoad = u"試験国道事務所"_s;
const QString kLoadFailure = u"発注機関コードの対応データが読み込めませんでした"_s;

}  // namespace

TEST_F(AgencyCodePicker, YesOnAnAgencyReturnsItsFullNameAndCode) {
  EXPECT_TRUE(Pick(2, 400, [](TAgencySelectDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"発注機関コードの選択"_s);
    // Level 0 is the top list; each branch opened adds one.
    EXPECT_EQ(d.CurrentLevel, 0);
    EXPECT_EQ(Captions(d), (QStringList{kBureau, u"コードのない機関"_s, u"文字列の機関"_s}));
    // Branches silver, agencies money green.
    EXPECT_TRUE(d.AgencyPanel2->Button(0)->styleSheet().contains(u"#c0c0c0"_s));
    EXPECT_TRUE(d.AgencyPanel2->Button(1)->styleSheet().contains(u"#c0dcc0"_s));
    EXPECT_EQ(d.AgencyPanel2->Button(0)->size(), QSize(233, 25));
    Click(d, kBureau);
    EXPECT_EQ(d.CurrentLevel, 1);
    EXPECT_EQ(d.AgencyLabel->text(), kBureau);
    EXPECT_EQ(Captions(d), (QStringList{u"試験河川事務所"_s, kRoad, u"空の分類"_s}));
    // Choosing an agency asks for confirmation, and a yes closes the picker by itself, which is
    // why the hook has no accept call.
    Click(d, kRoad);
  }));
  EXPECT_EQ(Recorder().Texts(), QStringList{u"試験地方整備局 試験国道事務所を選択します"_s});
  // The name returned is the agency's full name from the table, with a space between its parts,
  // and not the label's path, which joins captions with a slash.
  EXPECT_EQ(Name, u"試験地方整備局 試験国道事務所"_s);
  EXPECT_EQ(Code, 12345678);
}

TEST_F(AgencyCodePicker, NoKeepsTheLevelAndTheCloseBoxReturnsNothing) {
  // Set before Pick, since the question is asked while the picker is still running.
  Recorder().SetAnswer(ZrMsgNo);
  EXPECT_FALSE(Pick(2, 400, [](TAgencySelectDialog& d) {
    Click(d, kBureau);
    Click(d, kRoad);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.CurrentLevel, 1);
    // After a no the path still ends with the agency that was clicked although the level stays 1,
    // so the path can have one part more than the level.
    EXPECT_EQ(d.AgencyLabel->text(), kBureau + u'/' + kRoad);
    EXPECT_EQ(Captions(d).size(), 3);
    d.close();  // the close box
  }));
  // Pick also returns false when no window opens, so this shows that the refusal came from a
  // picker that was really on the screen.
  EXPECT_TRUE(Shown);
  EXPECT_EQ(Recorder().Count(), 1);
  EXPECT_EQ(Name, u"前の名"_s);
  EXPECT_EQ(Code, -5);
}

TEST_F(AgencyCodePicker, UpStopsAtTheTopWithAnEmptyPath) {
  Pick(2, 400, [](TAgencySelectDialog& d) {
    // Up at the top must do nothing: a level below 0 would have no list to show.
    QTest::mouseClick(d.UpToButton, Qt::LeftButton);
    EXPECT_EQ(d.CurrentLevel, 0);
    EXPECT_EQ(d.AgencyLabel->text(), QString());
    Click(d, kBureau);
    // A branch without children still opens, as a level with no buttons, and Up is the way out of
    // it.
    Click(d, u"空の分類"_s);
    EXPECT_EQ(d.CurrentLevel, 2);
    EXPECT_TRUE(Captions(d).isEmpty());
    QTest::mouseClick(d.UpToButton, Qt::LeftButton);
    EXPECT_EQ(d.AgencyLabel->text(), kBureau);
    QTest::mouseClick(d.UpToButton, Qt::LeftButton);
    // One click more than the levels call for: 2 goes to 1, 1 to 0, and the last must stay at 0.
    QTest::mouseClick(d.UpToButton, Qt::LeftButton);
    EXPECT_EQ(d.CurrentLevel, 0);
    EXPECT_EQ(d.AgencyLabel->text(), QString());
    EXPECT_EQ(Captions(d).size(), 3);
    d.reject();
  });
}

TEST_F(AgencyCodePicker, AMissingEditionKeepsTreePathAndButtonsAndAnotherReturnsToItsTop) {
  Pick(2, 400, [this](TAgencySelectDialog& d) {
    EXPECT_TRUE(d.NewCodePanel->isVisible());
    EXPECT_FALSE(d.OldCodePanel->isVisible());
    EXPECT_TRUE(d.H28_R2CodeRadio->isChecked());
    Click(d, kBureau);
    // The table of this edition is not in the folder, so the load fails. The old tree has to stay
    // in use until a new one is loaded, or the buttons and path would have nothing behind them.
    QTest::mouseClick(d.R2_CodeRadio, Qt::LeftButton);
    EXPECT_EQ(Recorder().Texts(), QStringList{kLoadFailure});
    EXPECT_EQ(d.CurrentLevel, 1);
    EXPECT_EQ(d.AgencyLabel->text(), kBureau);
    EXPECT_EQ(Captions(d), (QStringList{u"試験河川事務所"_s, kRoad, u"空の分類"_s}));
    EXPECT_TRUE(d.H28_R2CodeRadio->isChecked()) << "the edition shown stays the one named";

    // Written while the picker is open: the same radio button now succeeds, so the table is read
    // at the click and the earlier failure is not remembered.
    PutDeepTable(u"MlitTecris2.dat"_s, 1);
    QTest::mouseClick(d.R2_CodeRadio, Qt::LeftButton);
    EXPECT_EQ(Recorder().Count(), 1);
    EXPECT_TRUE(d.R2_CodeRadio->isChecked());
    // A path from the old table means nothing in the new one, so a successful switch starts again
    // at level 0.
    EXPECT_EQ(d.CurrentLevel, 0);
    EXPECT_EQ(d.AgencyLabel->text(), QString());
    EXPECT_EQ(Captions(d), QStringList{u"階層1"_s});
    d.reject();
  });
}

TEST_F(AgencyCodePicker, AStandardWithoutTablesShowsTheMessageAndOpensNothing) {
  for (std::int32_t kind : {9998, 9999, 0}) {
    // The recorder gathers messages over the whole test, so without this the second kind would see
    // two texts.
    Recorder().Clear();
    EXPECT_FALSE(Pick(kind, 400, [](TAgencySelectDialog&) {}));
    EXPECT_FALSE(Shown);
    EXPECT_EQ(Recorder().Texts(), QStringList{kLoadFailure});
    EXPECT_EQ(Name, u"前の名"_s);
  }
}

TEST_F(AgencyCodePicker, TheHeaderFollowsTheStandardAndTheVersion) {
  // One row per pairing of standard and version. The old caption is compared only where the old
  // panel is expected to show.
  struct Case {
    std::int32_t kind, version;
    const char16_t* top;
    bool oldShown;
    const char16_t* oldCaption;
    bool newShown;
  } cases[] = {
      {3, 400, u"適用規格(農林水産省)", true, u"コード表", false},
      {2, 300, u"適用規格(国土交通省)", true, u"平成20年版以前", false},
      {2, 350, u"適用規格(国土交通省)", true, u"平成20年版以前", false},  // the table loaded is that edition
      {2, 400, u"適用規格(国土交通省)", false, u"平成20年版以前", true},
      {1, 300, u"適用規格(国土交通省)", true, u"平成20年版以前", false},  // as the land ministry
      {1, 400, u"適用規格(国土交通省)", false, u"平成20年版以前", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.version));
    Pick(c.kind, c.version, [&c](TAgencySelectDialog& d) {
      EXPECT_EQ(d.TopLabel->text(), QString::fromUtf16(c.top));
      EXPECT_EQ(d.OldCodePanel->isVisible(), c.oldShown);
      if (c.oldShown) {
        EXPECT_EQ(d.OldCodePanel->text(), QString::fromUtf16(c.oldCaption));
      }
      EXPECT_EQ(d.NewCodePanel->isVisible(), c.newShown);
      // All three fixture tables have three entries at the top, so this holds in each case and
      // shows that a table was loaded.
      EXPECT_EQ(Captions(d).size(), 3);
      d.reject();
    });
    // The checks above sit inside the hook; if no window opened, they would be passed over in
    // silence.
    EXPECT_TRUE(Shown);
  }
}

TEST_F(AgencyCodePicker, ATableDeeperThanFourLevelsIsWalkedToTheBottom) {
  // Takes the place of the fixture that version 400 opens.
  PutDeepTable(u"MlitTecris1.dat"_s, 6);
  EXPECT_TRUE(Pick(2, 400, [](TAgencySelectDialog& d) {
    for (int level = 1; level <= 6; ++level) Click(d, u"階層"_s + QString::number(level));
    EXPECT_EQ(d.CurrentLevel, 6);
    EXPECT_EQ(d.AgencyLabel->text(), u"階層1/階層2/階層3/階層4/階層5/階層6"_s);
    // One step up and down again at the bottom shows that the path loses and regains exactly one
    // part at that depth.
    QTest::mouseClick(d.UpToButton, Qt::LeftButton);
    EXPECT_EQ(d.AgencyLabel->text(), u"階層1/階層2/階層3/階層4/階層5"_s);
    Click(d, u"階層6"_s);
    Click(d, u"底の機関"_s);
  }));
  // The full name stands in the table by itself, so none of the six branch names appears in it.
  EXPECT_EQ(Name, u"深い階層の底の機関"_s);
  EXPECT_EQ(Code, 87654321);
}
