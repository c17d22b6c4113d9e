// Quicklog's File and Settings commands offscreen: new, open, save and save as of setting files
// with the caption, the resets that keep the logs, the saved-setting list, hatch sets, the width
// dialog from the menu and the add-on panel with in-process add-ons.

#include "QuicklogMainTestSupport.h"

#include "SelectBoringLogSettingListDlg2.h"
#include "Sborlogaddonmanager.h"
#include "Setwidthandtextsizedlg.h"
#include "ZrCategoryPanel.h"
#include "ZrRefusedSettingFile.h"
#include "Zrjson.h"

#include <QCheckBox>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidgetItem>
#include <QPushButton>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;
using quicklog::TSBorLogEditorMainForm;

namespace {

const QString kNew = u"電子簡略柱状図 - <新規作成>"_s;

// The three longest samples, each in a folder of its own.
QStringList ThreeLogs() { return {QlSamplePath(kQlLongSample), QlSamplePath(kQlKikNet), QlSamplePath(kQlShiga)}; }

// Answers the saved-setting list with a file while alive.
class TListAnswer {
 public:
  explicit TListAnswer(const QString& file) {
    TSelectBoringLogSettingDialog2::ModalHook = [file](TSelectBoringLogSettingDialog2& dialog) {
      dialog.FileName = file;
      dialog.Loaded = true;
      dialog.accept();
    };
  }
  ~TListAnswer() { TSelectBoringLogSettingDialog2::ModalHook = nullptr; }
};

}  // namespace

TEST_F(QuicklogMain, NewSettingResetsTheLayoutKeepsTheTabsAndSaveAsksForAName) {
  Start({QlSamplePath(kQlLongSample)});
  Form->FSetting.scale = 250;
  Form->FSetting.file_name = Temp(u"old.vbslset"_s);
  Form->SaveSettingDialog.FileName = u"old.vbslset"_s;
  Form->MenuItem(u"mfNewSetting"_s)->trigger();
  EXPECT_EQ(Form->FSetting.scale, 100);
  EXPECT_TRUE(Form->FSetting.log_files.files.empty());
  EXPECT_FALSE(Form->FSetting.hach_data.rock.empty());
  EXPECT_EQ(Form->ScaleBox->text(), u"100"_s);
  EXPECT_EQ(Form->windowTitle(), kNew);
  EXPECT_EQ(Tabs(), QStringList{u"TrmBrNo.2"_s});  // the open log stays until the next rebuild
  // Save of a never-saved setting is Save As, with an empty name; a cancel writes nothing.
  TQlFileDialogs dialogs;
  Form->MenuItem(u"mfSaveSetting"_s)->trigger();
  ASSERT_EQ(dialogs.Requests.size(), 1u);
  EXPECT_TRUE(dialogs.Requests[0].Save);
  EXPECT_TRUE(dialogs.Requests[0].FileName.isEmpty());
  EXPECT_EQ(dialogs.Requests[0].DefaultExt, u"vbslset"_s);
  EXPECT_EQ(Form->windowTitle(), kNew);
  EXPECT_TRUE(Messages->Texts().isEmpty());
}

TEST_F(QuicklogMain, SaveAsPreselectsFolderAndNameAndTheFileReadsBackAndWritesAgainByteForByte) {
  Start({QlSamplePath(kQlLongSample)});
  QDir().mkpath(Temp(u"a"_s));
  QDir().mkpath(Temp(u"c"_s));
  const QString first = Temp(u"a/b.vbslset"_s);
  const QString second = Temp(u"c/d.vbslset"_s);
  Form->FSetting.scale = 300;
  Form->FSetting.flag_height = 1234;
  ASSERT_TRUE(Form->FSetting.WriteJson(first, 0));
  ASSERT_TRUE(Form->LoadSettingFile(first));
  EXPECT_EQ(Form->windowTitle(), u"電子簡略柱状図 - ["_s + first + u"]"_s);
  EXPECT_EQ(Form->ScaleBox->text(), u"300"_s);
  {
    TQlFileDialogs dialogs({second});
    Form->MenuItem(u"mfSaveAsSetting"_s)->trigger();
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Requests[0].FileName, u"b.vbslset"_s);
    EXPECT_EQ(dialogs.Requests[0].InitialDir, Temp(u"a"_s));
  }
  EXPECT_EQ(Form->windowTitle(), u"電子簡略柱状図 - ["_s + second + u"]"_s);
  EXPECT_EQ(Form->FSetting.file_name, second);
  // Save writes to the current name without asking; read back, the setting is the same one, and
  // written again it gives the same bytes.
  Form->MenuItem(u"mfSaveSetting"_s)->trigger();
  const QByteArray saved = ZrReadFileBytes(second);
  const TSimpleBoringLogSettingData before = Form->FSetting;
  ASSERT_TRUE(Form->LoadSettingFile(second));
  EXPECT_TRUE(Form->FSetting == before);
  Form->MenuItem(u"mfSaveSetting"_s)->trigger();
  EXPECT_EQ(ZrReadFileBytes(second), saved);
  EXPECT_TRUE(Messages->Texts().isEmpty());
  // A folder that does not exist: the message, the name kept.
  TQlFileDialogs dialogs({Temp(u"missing/e.vbslset"_s)});
  Form->MenuItem(u"mfSaveAsSetting"_s)->trigger();
  EXPECT_EQ(Messages->Texts(), QStringList{u"設定の保存に失敗しました\nJSONファイルを保存できません(一時ファイルを作成できません: "_s +
                                           ZrSystemErrorText(ENOENT) + u"): "_s + Temp(u"missing/e.vbslset"_s)});
  EXPECT_EQ(Form->FSetting.file_name, second);
}

// A setting save the system refuses (a full disk, a read-only folder) says why on the second
// line, the system's reason with the file, by Save and by Save As; the earlier file stays.
TEST_F(QuicklogMain, ASettingSaveTheSystemRefusesGivesItsReasonAndThePath) {
  Start();
  const QString earlier = Temp(u"earlier.vbslset"_s);
  ASSERT_TRUE(Form->FSetting.WriteJson(earlier, true));
  const QByteArray bytes = ZrReadFileBytes(earlier);
  for (const TZrRefusingPlace& place : kZrRefusingPlaces) {
    for (const bool saveAs : {false, true}) {
      SCOPED_TRACE(std::string(place.Name) + (saveAs ? ", Save As" : ", Save"));
      const QString folder = Temp(u"mounted"_s);
      const QString path = folder + u"/set.vbslset"_s;
      TZrTestMount mount(folder, place.Kind, [&](const QString&) { QFile::copy(earlier, path); });
      if (!mount.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
      Messages->Clear();
      Form->FSetting.file_name = saveAs ? earlier : path;
      TQlFileDialogs dialogs({path});
      Form->MenuItem(saveAs ? u"mfSaveAsSetting"_s : u"mfSaveSetting"_s)->trigger();
      ASSERT_EQ(Messages->Texts().size(), 1);
      const QStringList lines = Messages->Texts()[0].split(u'\n');
      EXPECT_EQ(lines.size(), 2);
      EXPECT_EQ(lines.value(0), u"設定の保存に失敗しました"_s);
      EXPECT_TRUE(lines.value(1).contains(ZrSystemErrorText(place.Error))) << Messages->Texts()[0].toStdString();
      EXPECT_TRUE(lines.value(1).endsWith(u": "_s + path)) << Messages->Texts()[0].toStdString();
      EXPECT_EQ(ZrReadFileBytes(path), bytes);
      EXPECT_EQ(Form->FSetting.file_name, saveAs ? earlier : path);
    }
  }
}

TEST_F(QuicklogMain, ResetKeepsEveryLogOnTheRightWithItsWaterLevelChoices) {
  Start(ThreeLogs());
  auto& files = Form->FSetting.log_files;
  ASSERT_EQ(files.files.size(), 3u);
  files.files[0].side = 0;
  files.files[2].side = 0;
  files.selected_water_level = true;
  Form->FSetting.scale = 400;
  Form->FSetting.file_name = Temp(u"x.vbslset"_s);
  const auto copies = files.water_level_copies;
  ASSERT_FALSE(copies.empty());
  // No to either question changes nothing.
  Messages->SetAnswer(ZrMsgNo);
  const TSimpleBoringLogSettingData before = Form->FSetting;
  const int layouts = Form->LayoutCount();
  Form->MenuItem(u"msResetSetting"_s)->trigger();
  Form->MenuItem(u"msResetHach"_s)->trigger();
  EXPECT_TRUE(Form->FSetting == before);
  EXPECT_EQ(Form->LayoutCount(), layouts);
  EXPECT_EQ(Messages->Texts(), (QStringList{u"標準設定に戻します"_s, u"標準ハッチセットに変更しますか?"_s}));
  EXPECT_EQ(Messages->Messages()[0].Icon, TZrMsgIcon::Information);
  EXPECT_EQ(Messages->Messages()[1].Icon, TZrMsgIcon::Question);

  Messages->SetAnswer(ZrMsgYes);
  Form->MenuItem(u"msResetSetting"_s)->trigger();
  EXPECT_EQ(Form->FSetting.scale, 100);
  ASSERT_EQ(files.files.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(files.files[i].side, 1) << i;
    EXPECT_EQ(files.files[i].file_name, QFileInfo(ThreeLogs()[i]).absoluteFilePath()) << i;
  }
  EXPECT_EQ(files.water_level_copies, copies);
  EXPECT_TRUE(files.selected_water_level);
  EXPECT_FALSE(Form->FSetting.hach_data.rock.empty());
  EXPECT_EQ(Form->windowTitle(), kNew);
  EXPECT_EQ(Form->LayoutCount(), layouts + 1);
}

TEST_F(QuicklogMain, LoadFromListTakesTheLayoutAndKeepsLogsAndChoices) {
  Start({QlSamplePath(kQlLongSample), QlSamplePath(kQlKikNet)});
  auto& files = Form->FSetting.log_files;
  files.files[1].side = 0;
  files.selected_water_level = true;
  const auto copies = files.water_level_copies;
  Form->FSetting.file_name = Temp(u"x.vbslset"_s);
  // A listed setting of another layout, with other logs of its own that must not come in.
  const QString listed = Temp(u"listed.sls"_s);
  {
    TSimpleBoringLogSettingData other;
    ASSERT_TRUE(other.hach_data.LoadStandard(false));
    other.scale = 600;
    other.title = u"別の設定"_s;
    other.log_files.AddFile(QlSamplePath(kQlShiga));
    ASSERT_TRUE(other.WriteTitle(listed));
  }
  TListAnswer answer(listed);
  Form->MenuItem(u"mfLoadFromList"_s)->trigger();
  EXPECT_TRUE(Messages->Texts().isEmpty());
  EXPECT_EQ(Form->FSetting.scale, 600);
  EXPECT_EQ(Form->ScaleBox->text(), u"600"_s);
  ASSERT_EQ(files.files.size(), 2u);
  EXPECT_EQ(files.files[0].side, 1);
  EXPECT_EQ(files.files[1].side, 1);
  EXPECT_EQ(files.files[1].file_name, QFileInfo(QlSamplePath(kQlKikNet)).absoluteFilePath());
  EXPECT_EQ(files.water_level_copies, copies);
  EXPECT_TRUE(files.selected_water_level);
  EXPECT_TRUE(Form->FSetting.file_name.isEmpty());
  EXPECT_EQ(Form->windowTitle(), kNew);
}

// The mended fault: a failed read used to leave the setting reset, and the list lost the logs.
TEST_F(QuicklogMain, FailedOpenOrLoadFromListLeavesSettingLogsAndChoicesAsTheyWere) {
  Start({QlSamplePath(kQlLongSample), QlSamplePath(kQlKikNet)});
  Form->FSetting.scale = 700;
  Form->FSetting.log_files.files[1].side = 0;
  Form->FSetting.log_files.selected_water_level = true;
  Form->FSetting.file_name = Temp(u"kept.vbslset"_s);
  Form->UpdateControlsFromSetting();
  const TSimpleBoringLogSettingData before = Form->FSetting;
  const QStringList tabs = Tabs();
  // Valid JSON of another kind, and a file that is no JSON at all.
  const QString otherKind = Temp(u"other.vbslset"_s);
  {
    TZrJsonObject json;
    json.WriteFileHeader(u"VB_HACH_SET"_s, 101);
    ASSERT_TRUE(json.SaveToFile(otherKind));
  }
  const QString broken = Temp(u"broken.vbslset"_s);
  ASSERT_TRUE(ZrWriteFileBytes(broken, "{ not json"));
  const struct {
    QString Path;
    QString Reason;
  } cases[] = {{otherKind, u"設定ファイルではありません(種類: VB_HACH_SET): "_s + otherKind},
               {broken, u"JSONの構文が正しくありません({ no): "_s + broken + u" 1行目 4桁目"_s}};
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path.toStdString());
    Messages->Clear();
    {
      TQlFileDialogs dialogs({path});
      Form->MenuItem(u"mfOpenSetting"_s)->trigger();
    }
    EXPECT_EQ(Messages->Texts(), QStringList{u"設定の読み込みに失敗しました\n"_s + reason});
    EXPECT_TRUE(Form->FSetting == before);
    Messages->Clear();
    {
      TListAnswer answer(path);
      Form->MenuItem(u"mfLoadFromList"_s)->trigger();
    }
    EXPECT_EQ(Messages->Texts(), QStringList{u"設定の読み込みに失敗しました\n"_s + reason});
    EXPECT_TRUE(Form->FSetting == before);
    EXPECT_EQ(Tabs(), tabs);
    EXPECT_EQ(Form->ScaleBox->text(), u"700"_s);
  }
}

// A setting file with a container, the text "NaN" or the literal NaN where a number stands is
// refused, opened from the menu or on the command line, with the reason and the file below the
// message.
TEST_F(QuicklogMain, ARefusedSettingFileSaysWhyAndWhere) {
  Start({QlSamplePath(kQlLongSample)});
  const QString path = Temp(u"spoilt.vbslset"_s);
  ASSERT_TRUE(Form->FSetting.WriteJson(path));
  const QByteArray saved = ZrReadFileBytes(path);
  ZrForEachRefusedSetting(path, saved, u"scale"_s, [&](const TZrRefusedSetting& c) {
    Messages->Clear();
    {
      TQlFileDialogs dialogs({path});
      Form->MenuItem(u"mfOpenSetting"_s)->trigger();
    }
    EXPECT_FALSE(Form->OpenFiles({path}, true));
    ZrExpectRefusals(Messages->Texts(), 2, u"設定の読み込みに失敗しました"_s, c, path);
  });
}

TEST_F(QuicklogMain, HatchSetLoadFailureNamesTheFileAndTheResetLoadsTheStandardSet) {
  Start({QlSamplePath(kQlLongSample)});
  const int layouts = Form->LayoutCount();
  const TBoringHachData before = Form->FSetting.hach_data;
  Form->LoadHachFile(Temp(u"abc.vbhach"_s));
  EXPECT_EQ(Messages->Texts(), QStringList{u"abc.vbhachの読み込みに失敗しました"_s});
  EXPECT_EQ(Form->LayoutCount(), layouts);
  EXPECT_EQ(Form->FSetting.hach_data.rock, before.rock);
  // A set of our own loads and redraws; the reset brings the standard set back and redraws.
  Form->FSetting.hach_data.rock.clear();
  Form->FSetting.hach_data.form.clear();
  Messages->Clear();
  Form->MenuItem(u"msResetHach"_s)->trigger();
  EXPECT_EQ(Messages->Texts(), QStringList{u"標準ハッチセットに変更しますか?"_s});
  EXPECT_EQ(Form->FSetting.hach_data.rock, before.rock);
  EXPECT_EQ(Form->LayoutCount(), layouts + 1);
  const QString own = Temp(u"own.vbhach"_s);
  ASSERT_TRUE(before.SaveToFile(own));
  TQlFileDialogs dialogs({own});
  Form->MenuItem(u"mfLoadHach"_s)->trigger();
  ASSERT_EQ(dialogs.Requests.size(), 1u);
  EXPECT_EQ(dialogs.Requests[0].DefaultExt, u"vbhach"_s);
  EXPECT_EQ(Form->LayoutCount(), layouts + 2);
}

TEST_F(QuicklogMain, WidthDialogFromTheMenuRedrawsOnlyWhenConfirmed) {
  Start({QlSamplePath(kQlLongSample)});
  const int layouts = Form->LayoutCount();
  for (const bool confirm : {false, true}) {
    quicklog::TSetWidthAndTextSizeDialog::ModalHook = [confirm](quicklog::TSetWidthAndTextSizeDialog& dialog) {
      dialog.WidthSettingList->item(2, 1)->setText(u"7.00"_s);
      (confirm ? dialog.ApplyButton : dialog.CancelButton)->click();
    };
    Form->MenuItem(u"msWidthAndTextSize"_s)->trigger();
    EXPECT_EQ(Form->FSetting.log.width, confirm ? 700 : 600);
    EXPECT_EQ(Form->LayoutCount(), layouts + (confirm ? 1 : 0));
  }
  quicklog::TSetWidthAndTextSizeDialog::ModalHook = nullptr;
}

// --- the add-on panel, with in-process add-ons ---

namespace {

struct TAddonCalls {
  std::vector<std::int32_t> SetShow;
  std::vector<const TBoringLogData*> CurrentData;  // set_current_data after a click
  int ShowSetting = 0;
  bool Recording = false;
};
TAddonCalls gCalls;

std::int32_t TitleFirst(char16_t* buffer) {
  const std::u16string title = u"地質アドオン";
  std::copy(title.begin(), title.end(), buffer);
  return 1;
}
std::int32_t NoTitle(char16_t*) { return 0; }
std::int32_t Shown() { return 1; }
std::int32_t SetShow(std::int32_t shown) {
  gCalls.SetShow.push_back(shown);
  return 1;
}
std::int32_t SetCurrent(TBoringLogData* doc) {
  if (gCalls.Recording) gCalls.CurrentData.push_back(doc);
  return 1;
}
std::int32_t ShowSetting(QWidget*) {
  ++gCalls.ShowSetting;
  gCalls.Recording = false;
  return 0;
}

std::shared_ptr<TSBorLogAdditionalInfo> Addon(std::int32_t id, bool titled) {
  auto addon = std::make_shared<TSBorLogAdditionalInfo>();
  addon->Id = id;
  addon->get_addon_title = titled ? &TitleFirst : &NoTitle;
  addon->get_show = &Shown;
  addon->set_show = &SetShow;
  addon->set_current_data = &SetCurrent;
  addon->show_setting = &ShowSetting;
  return addon;
}

class QuicklogAddonPanel : public QuicklogMain {
 protected:
  void SetUp() override {
    QuicklogMain::SetUp();
    gCalls = {};
  }
  void TearDown() override {
    QuicklogMain::TearDown();
    TSBorLogAdditionalManager::ReplaceItemsForTest(std::move(FBefore));
  }
  void Use(TSBorLogAdditionalManager::TItemList items) {
    FBefore = TSBorLogAdditionalManager::ReplaceItemsForTest(std::move(items));
  }
  TSBorLogAdditionalManager::TItemList FBefore;
};

}  // namespace

TEST_F(QuicklogAddonPanel, WithoutAddOnsCategoryAndMenuStayHidden) {
  Use({});
  Start();
  EXPECT_TRUE(Form->CatAddon->isHidden());
  EXPECT_FALSE(Form->MenuItem(u"mAddon"_s)->isVisible());
  EXPECT_TRUE(Form->CatAddon->Client()->findChildren<QCheckBox*>().isEmpty());
}

TEST_F(QuicklogAddonPanel, TwoAddOnsOneWithoutTitleGiveOnePanelAndHeight110) {
  Use({Addon(0x1000, true), Addon(0x2000, false)});
  Start({QlSamplePath(kQlLongSample)});
  EXPECT_FALSE(Form->CatAddon->isHidden());
  EXPECT_FALSE(Form->MenuItem(u"mAddon"_s)->isVisible());
  EXPECT_EQ(Form->CatAddon->Tag, 110);
  const QList<QCheckBox*> checks = Form->CatAddon->Client()->findChildren<QCheckBox*>();
  ASSERT_EQ(checks.size(), 1);
  EXPECT_EQ(checks[0]->text(), u"表示する"_s);
  EXPECT_TRUE(checks[0]->isChecked());
  EXPECT_EQ(checks[0]->property("Tag").toInt(), 0x1000);
  int titles = 0;
  for (const QLabel* label : Form->CatAddon->Client()->findChildren<QLabel*>()) titles += label->text() == u"地質アドオン"_s;
  EXPECT_EQ(titles, 1);
  Form->CatAddon->Expand();
  EXPECT_EQ(Form->CatAddon->ClientHeight(), 110);

  // Clearing "表示する": set_show with 0 and one redraw.
  const int layouts = Form->LayoutCount();
  checks[0]->click();
  EXPECT_EQ(gCalls.SetShow, std::vector<std::int32_t>{0});
  EXPECT_EQ(Form->LayoutCount(), layouts + 1);
  // "設定": the current document, the add-on's dialog, a redraw. A tag of the add-on's own
  // column (low eight bits) reaches the same add-on; an unknown tag none.
  QPushButton* setup = Form->CatAddon->Client()->findChildren<QPushButton*>().at(0);
  gCalls.Recording = true;
  setup->click();
  ASSERT_EQ(gCalls.CurrentData.size(), 1u);
  EXPECT_EQ(gCalls.CurrentData[0], Form->Documents()[0].Document.get());
  EXPECT_EQ(gCalls.ShowSetting, 1);
  EXPECT_EQ(Form->LayoutCount(), layouts + 2);
  QCheckBox other;
  other.setProperty("Tag", 0x1005);
  Form->AddonShowCheckClick(&other);
  other.setProperty("Tag", 0x3000);
  Form->AddonShowCheckClick(&other);
  Form->AddonShowCheckClick(setup);  // a button is no check box
  EXPECT_EQ(gCalls.SetShow, (std::vector<std::int32_t>{0, 0}));
}

TEST_F(QuicklogAddonPanel, SetupWithoutDocumentPassesNullAndStillOpensTheDialog) {
  Use({Addon(0x1000, true)});
  Start();
  // The sample is shown; with every tab gone there is no document.
  Form->FSetting.log_files.files.clear();
  Form->BoringTab->removeTab(0);
  ASSERT_EQ(Form->CurrentDocument(), nullptr);
  gCalls.Recording = true;
  Form->CatAddon->Client()->findChildren<QPushButton*>().at(0)->click();
  EXPECT_EQ(gCalls.CurrentData, std::vector<const TBoringLogData*>{nullptr});
  EXPECT_EQ(gCalls.ShowSetting, 1);
}

TEST_F(QuicklogAddonPanel, DataAccesserCountsAndHandsOutTheOpenDocuments) {
  Use({});
  Start(ThreeLogs());
  TBoringLogData* slot = nullptr;
  EXPECT_EQ(SBorLogAddonDataAccesser(-1, &slot), 3);
  EXPECT_EQ(SBorLogAddonDataAccesser(2, &slot), 2);
  EXPECT_EQ(slot, Form->Documents()[2].Document.get());
  EXPECT_EQ(SBorLogAddonDataAccesser(3, &slot), -1);
  EXPECT_EQ(SBorLogAddonInfoAccesser(0, nullptr), -1);
  const int layouts = Form->LayoutCount();
  SBorLogAddonUpdateView();
  EXPECT_EQ(Form->LayoutCount(), layouts + 1);
  // A window not shown yet has no document open: index 0 is beyond the end.
  Close();
  Form = std::make_unique<TSBorLogEditorMainForm>();
  EXPECT_EQ(SBorLogAddonDataAccesser(-1, nullptr), 0);
  EXPECT_EQ(SBorLogAddonDataAccesser(0, &slot), -1);
}
