// The electronic-delivery window: the delivery files found, placed by file dialog and by drops
// from the file manager, moved and cleared; the output commands with their messages and the
// check window; the program buttons; and the file-drop utility and mouse state it rests on.
#include <QDir>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QAbstractButton>
#include <QPushButton>
#include <QCheckBox>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "Basicboringlogappsetting.h"
#include "Bedmanagerdata.h"
#include "Bedmanagersettingdata.h"
#include "Boringlogdata.h"
#include "CalsFrm2.h"
#include "CheckDlg.h"
#include "EditCoreImageInfoFrm.h"
#include "Bmdiofile.h"
#include "SelCorePicVerDlg.h"
#include "SelIndexVerDlg.h"
#include "Varenadvanceddroputil.h"
#include "ZrAdvStringGrid.h"
#include "ZrCorePhotoFixture.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrMessageBoxShot.h"
#include "ZrProjectFixture.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrbasicmouse.h"
#include "Zrerror.h"

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<QMimeData> FileData(const QStringList& paths) {
  auto data = std::make_unique<QMimeData>();
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data->setUrls(urls);
  return data;
}

constexpr Qt::DropActions kOffered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// A drag of the data onto the widget at the point: enter, then one move; whether the move was
// accepted (false at once when the enter was refused).
bool DragOnto(QWidget* widget, const QMimeData* data, const QPoint& point, bool* entered = nullptr) {
  QDragEnterEvent enter(point, kOffered, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &enter);
  if (entered) *entered = enter.isAccepted();
  if (!enter.isAccepted()) return false;
  QDragMoveEvent move(point, kOffered, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
  return move.isAccepted();
}

bool DropOnto(QWidget* widget, const QMimeData* data, const QPoint& point) {
  QDropEvent drop(QPointF(point), kOffered, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &drop);
  return drop.isAccepted();
}

// With ZR_SCREENSHOT_DIR set, keeps a picture of the window there and holds it on the screen.
void KeepScreenshot(QWidget& window, const QString& name) {
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    (void)QTest::qWaitForWindowExposed(&window);
    window.grab().save(shots + u'/' + name);
    QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
  }
}

// The picture of the first box the output command shows, as the user sees it, closed with its
// default button; the boxes after it are answered without a window (No to a question), so that
// the command runs to its end. The text of the pictured box.
QString GrabFirstBoxOf(const QString& pngPath, const std::function<void()>& action) {
  QString text;
  ZrInspectMessageBoxOf(action, [&](QDialog& box) {
    text = ZrShownMessageBoxText(box);
    box.grab().save(pngPath);
    SetPlatformMessageHook([](const TZrPlatformMessage& message) {
      return message.Buttons == TZrMsgButtons::YesNo ? int(ZrMsgNo) : DefaultAnswerOf(message);
    });
  });
  return text;
}

class TPressMouse : public TZrBasicMouse {
 public:
  using TZrBasicMouse::TZrBasicMouse;
  void MouseMove(Qt::KeyboardModifiers, int, int) override {}
};

// --- the file-drop utility ---

class DropFileUtility : public testing::Test {
 protected:
  void SetUp() override {
    Window.resize(200, 100);
    Window.show();
    Drop.Register(&Window, true);
    Drop.SetHandlers(
        [this](TDropKeyState keys, int x, int y, Qt::DropActions& effect) {
          Calls << u"enter"_s;
          Keys = keys;
          Point = QPoint(x, y);
          Effect = effect;
          Count = Drop.GetDroppedFiles(Enter);
          return EnterAnswer;
        },
        [this](TDropKeyState, int, int, Qt::DropActions&) {
          Calls << u"over"_s;
          return true;
        },
        [this](TDropKeyState, int, int, Qt::DropActions&) {
          Calls << u"drop"_s;
          Dropped = {u"first"_s, u"second"_s};
          Count = Drop.GetDroppedFiles(Dropped);
          return true;
        },
        [this] {
          Calls << u"leave"_s;
          return true;
        });
  }
  // A drag the test left on the window ends as the user's would, with a leave: the application
  // keeps the widget whose enter it accepted as the drag's target until a drop or a leave, and
  // the next test's drop would go to this window after it is gone.
  void TearDown() override {
    QDragLeaveEvent leave;
    QApplication::sendEvent(&Window, &leave);
  }

  QWidget Window;
  TVarenDropFile Drop;
  QStringList Calls;
  QStringList Enter;
  QStringList Dropped;
  TDropKeyState Keys{};
  QPoint Point;
  Qt::DropActions Effect;
  int Count = -99;
  bool EnterAnswer = true;
};

TEST_F(DropFileUtility, HandsOutThreeFilesInOrderAndAppendsToAList) {
  const QStringList paths = {u"/tmp/a.pdf"_s, u"/tmp/b.pdf"_s, u"/tmp/c.pdf"_s};
  auto data = FileData(paths);
  QDragEnterEvent enter(QPoint(30, 40), kOffered, data.get(), Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(&Window, &enter);
  EXPECT_TRUE(enter.isAccepted());
  EXPECT_EQ(Count, 3);
  EXPECT_EQ(Enter, paths);
  EXPECT_EQ(Effect, TVarenDropFile::kFileEffect);
  EXPECT_EQ(int(Effect), 5);
  EXPECT_EQ(Keys.Buttons, Qt::LeftButton);
  EXPECT_EQ(Keys.Modifiers, Qt::ShiftModifier);
  EXPECT_EQ(Point, Window.mapToGlobal(QPoint(30, 40)));
  EXPECT_TRUE(Drop.HoldsData());

  EXPECT_TRUE(DropOnto(&Window, data.get(), QPoint(30, 40)));
  EXPECT_EQ(Count, 5);
  EXPECT_EQ(Dropped, (QStringList{u"first"_s, u"second"_s} + paths));
  // The data is held only while the drag lasts.
  EXPECT_FALSE(Drop.HoldsData());
  QStringList after;
  EXPECT_EQ(Drop.GetDroppedFiles(after), 0);
  EXPECT_TRUE(after.isEmpty());
}

TEST_F(DropFileUtility, RefusesTextAndForgetsTheDataOnLeave) {
  QMimeData text;
  text.setText(u"no files"_s);
  bool entered = true;
  EXPECT_FALSE(DragOnto(&Window, &text, QPoint(10, 10), &entered));
  EXPECT_FALSE(entered);
  EXPECT_TRUE(Calls.isEmpty());
  EXPECT_FALSE(DropOnto(&Window, &text, QPoint(10, 10)));
  EXPECT_TRUE(Calls.isEmpty());

  auto data = FileData({u"/tmp/a.pdf"_s});
  EXPECT_TRUE(DragOnto(&Window, data.get(), QPoint(10, 10)));
  // Data whose file list went away while held: -1, the list untouched.
  data->setText(u"only text now"_s);
  data->removeFormat(u"text/uri-list"_s);
  QStringList list = {u"kept"_s};
  EXPECT_EQ(Drop.GetDroppedFiles(list), -1);
  EXPECT_EQ(list, QStringList{u"kept"_s});
  QDragLeaveEvent leave;
  QApplication::sendEvent(&Window, &leave);
  EXPECT_FALSE(Drop.HoldsData());
  EXPECT_EQ(Calls, (QStringList{u"enter"_s, u"over"_s, u"leave"_s}));
}

TEST_F(DropFileUtility, RegisteringAgainSwitchesDragsOffAndOn) {
  auto data = FileData({u"/tmp/a.pdf"_s});
  Drop.Register(&Window, false);
  EXPECT_FALSE(Drop.Accepting());
  bool entered = true;
  EXPECT_FALSE(DragOnto(&Window, data.get(), QPoint(5, 5), &entered));
  EXPECT_FALSE(entered);
  EXPECT_FALSE(DropOnto(&Window, data.get(), QPoint(5, 5)));
  EXPECT_TRUE(Calls.isEmpty());
  Drop.Register(&Window, true);
  EXPECT_TRUE(DragOnto(&Window, data.get(), QPoint(5, 5)));
  // A handler's refusal refuses the drag.
  EnterAnswer = false;
  EXPECT_FALSE(DragOnto(&Window, data.get(), QPoint(5, 5), &entered));
  EXPECT_FALSE(entered);
}

TEST(BasicMouse, StartsUnpressedAndKeepsThePressPosition) {
  QWidget owner;
  TPressMouse mouse(&owner);
  EXPECT_FALSE(mouse.Pressed());
  EXPECT_EQ(QPoint(mouse.PressX(), mouse.PressY()), QPoint(-1, -1));
  mouse.MouseDown(Qt::LeftButton, Qt::NoModifier, 10, 20);
  EXPECT_TRUE(mouse.Pressed());
  mouse.MouseUp(Qt::LeftButton, Qt::NoModifier, 50, 60);
  EXPECT_FALSE(mouse.Pressed());
  EXPECT_EQ(QPoint(mouse.PressX(), mouse.PressY()), QPoint(10, 20));
}

// --- the window ---

class CalsForm : public testing::Test {
 protected:
  void SetUp() override {
    TBoringLogSetting::StaticObject();
    ClearErrors();
    ASSERT_TRUE(Work.isValid());
    Sources = QDir(Work.filePath(u"src"_s));
    QDir().mkpath(Sources.path());
    Data = ZrTenSampleProject(2, 400, Sources.path());
    PreviousFolderHook = SetFolderBrowserHook([this](const QString& caption, QString& folder) {
      FolderCaptions << caption;
      Preselected << folder;
      if (ChosenFolder.isEmpty()) return false;
      folder = ChosenFolder;
      return true;
    });
    PreviousFileHook = SetFileDialogHook([this](const TZrFileDialogRequest& request, QString& fileName) {
      Requests.push_back(request);
      if (DialogAnswer.isEmpty()) return false;
      fileName = DialogAnswer;
      return true;
    });
  }
  void TearDown() override {
    SetFolderBrowserHook(PreviousFolderHook);
    SetFileDialogHook(PreviousFileHook);
    TCALSForm2::ModalHook = nullptr;
    TEditCoreImageInfoForm::ModalHook = nullptr;
    TSelectCorePicVersionDialog::ModalHook = nullptr;
    TSelIndexVerDialog::ModalHook = nullptr;
    if (CheckDialog) delete CheckDialog.data();
    ZrSetProgramFolder(QString());
    ClearErrors();
  }

  // A file in the sources with that name.
  QString MakeFile(const QString& name, const QByteArray& bytes = "x") {
    const QString path = Sources.filePath(name);
    EXPECT_TRUE(ZrWriteFileBytes(path, bytes));
    return path;
  }

  // The "Dtd" folder as a user may have filled it: the published exchange DTDs, stand-ins of
  // the other files named and INDEX_D templates of those editions ("04", "08").
  QDir InstallDeliveryFiles(const QStringList& standIns, const QStringList& indexEditions = {}) {
    const QDir dtd(AppSetting.GetDefaultFolder(u"Dtd"_s));
    for (const QString& name : QDir(ZrTestDataPath(u"dtd"_s)).entryList(QDir::Files))
      QFile::copy(ZrTestDataPath(u"dtd/"_s + name), dtd.filePath(name));
    for (const QString& name : standIns)
      EXPECT_TRUE(ZrWriteFileBytes(dtd.filePath(name), "<!-- " + name.toLatin1() + " -->\n"));
    for (const QString& edition : indexEditions)
      EXPECT_TRUE(ZrWriteFileBytes(
          dtd.filePath(u"INDEX_D"_s + edition + u".XML"_s),
          (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!DOCTYPE gyomudata SYSTEM \"INDE_D"_s + edition +
           u".DTD\">\r\n<gyomudata DTD_version=\""_s + edition +
           u"\"><基礎情報><適用要領基準></適用要領基準></基礎情報>"
           u"<業務件名等><業務名称></業務名称></業務件名等><場所情報><測地系></測地系></場所情報>"
           u"<発注者情報><発注者機関コード></発注者機関コード><発注者機関事務所名></発注者機関事務所名>"
           u"</発注者情報><受注者情報><受注者名></受注者名></受注者情報></gyomudata>\r\n"_s)
              .toUtf8()));
    return dtd;
  }

  // The first `count` borings of the sample project, each with a log PDF and a simplified log
  // of its own and no core-photo file; `files`, where given, are their boring files.
  void UseBorings(int count, const QStringList& files = {}) {
    Data.Borings.resize(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
      TBedManagerBoring& boring = Data.Borings[static_cast<std::size_t>(k)];
      if (k < files.size()) boring.file_name = files[k];
      boring.log_file_name = MakeFile(u"log%1.pdf"_s.arg(k + 1), "%PDF");
      boring.simple_log_file_name = MakeFile(u"log%1.p21"_s.arg(k + 1));
      boring.core_photo_file_name.clear();
    }
  }

  // One output command of the window over the project, into the folder, with the answers
  // given in order; the messages it showed.
  QStringList RunOutput(bool checkData, const QString& folder, std::vector<int> answers = {}) {
    ChosenFolder = folder;
    QDir().mkpath(folder);
    Messages.Clear();
    Messages.QueueAnswers(std::move(answers));
    TCALSForm2::ModalHook = [checkData](TCALSForm2& form) {
      (checkData ? form.MakeTestFolderButton : form.MakeBoringFolderButton)->click();
      form.CloseButton->click();
    };
    EXPECT_TRUE(ShowCALSForm2(AppSetting, Setting, Data));
    if (CheckDialog) delete CheckDialog.data();
    return Messages.Texts();
  }

  std::unique_ptr<TCALSForm2> OpenForm() {
    auto form = std::make_unique<TCALSForm2>(nullptr, Data, Setting, AppSetting);
    form->LoadBorings();
    form->show();
    QApplication::processEvents();
    return form;
  }

  // The centre of a cell, in the grid's cell area and in the window.
  static QPoint CellPoint(TCALSForm2& form, int col, int row) { return form.Sheet->CellRect(col, row).center(); }
  static QPoint WindowPoint(TCALSForm2& form, int col, int row) {
    return form.Sheet->viewport()->mapTo(&form, CellPoint(form, col, row));
  }

  QStringList Column(TCALSForm2& form, int col) const {
    QStringList texts;
    for (int row = 1; row < form.Sheet->RowCount(); ++row) texts << form.Sheet->Cells(col, row);
    return texts;
  }

  // Two 3.00 borings, No.1 and Br.5 (two FUKUI samples), their logs elsewhere, and every file
  // their delivery needs installed: the project whose own files the refusal cases place in the
  // delivery folder.
  void UseNo1AndBr5() {
    Data.ExchangeVersion = 300;
    UseBorings(2, {No1File, Br5File});
    Data.Borings[0].name = u"No.1"_s;
    Data.Borings[1].name = u"Br.5"_s;
    for (const TBedManagerBoring& boring : Data.Borings)
      ASSERT_TRUE(ZrWriteFileBytes(boring.log_file_name,
                                   "%PDF-1.4\n% the log of " + boring.name.toLatin1() + " from elsewhere\n"));
    InstallDeliveryFiles({u"BRG0150.DTD"_s, u"INDE_D04.DTD"_s}, {u"04"_s});
  }

  // No.1's and Br.5's files in their delivery places below `base`, a BORING folder: their
  // boring files as DATA/BED0001.XML and BED0002.XML, their logs as LOG/BRG0001.PDF and
  // BRG0002.PDF.
  struct TOwnFiles {
    QString Data[2];
    QString Logs[2];
  };
  static TOwnFiles OwnFilesBelow(const QString& base) {
    return {{base + u"/DATA/BED0001.XML"_s, base + u"/DATA/BED0002.XML"_s},
            {base + u"/LOG/BRG0001.PDF"_s, base + u"/LOG/BRG0002.PDF"_s}};
  }
  TOwnFiles PlaceOwnFiles(const QString& base) {
    QDir().mkpath(base + u"/DATA"_s);
    QDir().mkpath(base + u"/LOG"_s);
    const TOwnFiles files = OwnFilesBelow(base);
    EXPECT_TRUE(QFile::copy(No1File, files.Data[0]));
    EXPECT_TRUE(QFile::copy(Br5File, files.Data[1]));
    EXPECT_TRUE(ZrWriteFileBytes(files.Logs[0], "%PDF-1.4\n% the log of No.1\n"));
    EXPECT_TRUE(ZrWriteFileBytes(files.Logs[1], "%PDF-1.4\n% the log of Br.5\n"));
    return files;
  }

  // The refusal of a delivery over the project's file `source` (as the project names it), the
  // delivery's file `place` (relative to the chosen folder).
  static QString OwnFileRefusal(const QString& source, const QString& boring, const QString& kind,
                                const QString& place) {
    return u"選択したフォルダーには、このプロジェクトのボーリングのファイルがあります。電子納品を作成すると、"
           u"このファイルは電子納品のファイルで上書きされて失われます:\n"_s +
           QDir::toNativeSeparators(source) + u"\n(ボーリング「"_s + boring + u"」の"_s + kind + u"、電子納品の"_s +
           QDir::toNativeSeparators(place) + u")\n\n何も作成していません。別のフォルダーを選択してください。"_s;
  }

  // The output command into `folder` shows exactly the refusal, before anything is asked, and
  // leaves the folder, the project's files below `base` and the sources byte for byte, nothing
  // added, the files of the two borings still apart.
  void ExpectRefusedAndUntouched(bool checkData, const QString& folder, const QString& base, const QString& refusal) {
    const auto beforeSources = ZrFilesWithBytesUnder(Sources.path());
    const auto before = ZrFilesWithBytesUnder(folder);
    const auto beforeReal = ZrFilesWithBytesUnder(base);
    const QStringList shown = RunOutput(checkData, folder, {ZrMsgYes, ZrMsgYes});
    EXPECT_EQ(shown, QStringList{refusal});
    if (Messages.Count() == 1) {
      EXPECT_EQ(Messages.Messages()[0].Buttons, TZrMsgButtons::Ok);
      EXPECT_EQ(Messages.Messages()[0].Icon, TZrMsgIcon::Warning);
    }
    EXPECT_TRUE(ZrFilesWithBytesUnder(folder) == before) << "the refused delivery wrote into the folder";
    const auto afterReal = ZrFilesWithBytesUnder(base);
    EXPECT_TRUE(afterReal == beforeReal) << "the refused delivery changed the project's files";
    EXPECT_TRUE(ZrFilesWithBytesUnder(Sources.path()) == beforeSources) << "the refused delivery changed a source";
    EXPECT_TRUE(afterReal.value(u"DATA/BED0001.XML"_s) != afterReal.value(u"DATA/BED0002.XML"_s))
        << "two files hold one boring's data";
    EXPECT_TRUE(afterReal.value(u"LOG/BRG0001.PDF"_s) != afterReal.value(u"LOG/BRG0002.PDF"_s))
        << "two logs hold one boring's log";
    EXPECT_FALSE(CheckDialog);
  }

  const QString No1File = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s);
  const QString Br5File = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000231551801418-BED0002.xml"_s);
  TZrTempHome Home;
  QTemporaryDir Work;
  QDir Sources;
  TBedManagerData Data;
  TBedManagerSettingData Setting;
  TBasicBoringLogAppSetting AppSetting{u"Siteboard"_s, u"Siteboard.ini"_s};
  TZrMessageRecorder Messages;
  TZrFolderBrowserHook PreviousFolderHook;
  TZrFileDialogHook PreviousFileHook;
  QStringList FolderCaptions;
  QStringList Preselected;
  QString ChosenFolder;
  QString DialogAnswer;
  std::vector<TZrFileDialogRequest> Requests;
};

TEST_F(CalsForm, FindsMovedFilesInTheDataFolderAndClearsLostOnes) {
  const QString dataFolder = Work.filePath(u"data"_s);
  QDir().mkpath(dataFolder);
  TBedManagerBoring& first = Data.Borings[0];
  first.file_name = dataFolder + u"/first.xml"_s;
  first.log_file_name = Work.filePath(u"moved-away/A.pdf"_s);
  ASSERT_TRUE(ZrWriteFileBytes(dataFolder + u"/A.pdf"_s, "%PDF"));
  first.simple_log_file_name = Work.filePath(u"nowhere/lost.sfc"_s);
  // A folder of the name never counts as the file.
  QDir().mkpath(dataFolder + u"/box.cpd"_s);
  first.core_photo_file_name = Work.filePath(u"gone/box.cpd"_s);
  Data.Borings[1].log_file_name = MakeFile(u"second.pdf"_s);
  Setting.add_zero = true;

  QStringList shown;
  bool zeroChecked = false;
  TCALSForm2::ModalHook = [&](TCALSForm2& form) {
    shown = {form.Sheet->Cells(1, 1), form.Sheet->Cells(2, 1), form.Sheet->Cells(3, 1), form.Sheet->Cells(4, 1),
             form.Sheet->Cells(2, 2)};
    zeroChecked = form.AddZeroCheck->isChecked();
    form.AddZeroCheck->setChecked(false);
    form.CloseButton->click();
  };
  EXPECT_TRUE(ShowCALSForm2(AppSetting, Setting, Data));
  EXPECT_EQ(shown, (QStringList{Data.Borings[0].name, u"A.pdf"_s, QString(), QString(), u"second.pdf"_s}));
  EXPECT_TRUE(zeroChecked);
  EXPECT_EQ(Data.Borings[0].log_file_name, dataFolder + u"/A.pdf"_s);
  EXPECT_EQ(Data.Borings[0].simple_log_file_name, QString());
  EXPECT_EQ(Data.Borings[0].core_photo_file_name, QString());
  EXPECT_EQ(Data.Borings[1].log_file_name, Sources.filePath(u"second.pdf"_s));
  EXPECT_FALSE(Setting.add_zero);
  EXPECT_TRUE(CALSForm2.isNull());
}

TEST_F(CalsForm, WithoutBoringsShowsNothing) {
  Data.Borings.clear();
  bool shown = false;
  TCALSForm2::ModalHook = [&](TCALSForm2&) { shown = true; };
  EXPECT_FALSE(ShowCALSForm2(AppSetting, Setting, Data));
  EXPECT_FALSE(shown);
}

TEST_F(CalsForm, ShellDropsPlaceFilesOfTheColumnsKindFromTheRowDown) {
  auto form = OpenForm();
  ASSERT_EQ(form->Sheet->RowCount(), 11);
  const QString upper = MakeFile(u"A.PDF"_s);
  const QString lower = MakeFile(u"b.pdf"_s);
  auto pdfs = FileData({upper, lower});
  EXPECT_TRUE(DragOnto(form.get(), pdfs.get(), WindowPoint(*form, 2, 1)));
  EXPECT_EQ(form->DropKind, 1);
  EXPECT_TRUE(DropOnto(form.get(), pdfs.get(), WindowPoint(*form, 2, 1)));
  EXPECT_EQ(form->Sheet->Cells(2, 1), u"A.PDF"_s);
  EXPECT_EQ(form->Sheet->Cells(2, 2), u"b.pdf"_s);
  EXPECT_EQ(form->PdfFiles.mid(0, 3), (QStringList{upper, lower, QString()}));

  // Mixed kinds are refused everywhere.
  auto mixed = FileData({MakeFile(u"c.pdf"_s), MakeFile(u"d.cpd"_s)});
  bool entered = true;
  for (int col : {2, 4}) {
    EXPECT_FALSE(DragOnto(form.get(), mixed.get(), WindowPoint(*form, col, 3), &entered));
    EXPECT_FALSE(entered);
  }
  // Simplified logs: refused over the PDF column, taken over their own.
  const QString sfc = MakeFile(u"e.sfc"_s);
  auto logs = FileData({sfc});
  EXPECT_FALSE(DragOnto(form.get(), logs.get(), WindowPoint(*form, 2, 4), &entered));
  EXPECT_TRUE(entered);
  // A drop that arrives anyway places nothing.
  DropOnto(form.get(), logs.get(), WindowPoint(*form, 2, 4));
  EXPECT_EQ(form->Sheet->Cells(2, 4), QString());
  EXPECT_TRUE(DragOnto(form.get(), logs.get(), WindowPoint(*form, 3, 4)));
  EXPECT_TRUE(DropOnto(form.get(), logs.get(), WindowPoint(*form, 3, 4)));
  EXPECT_EQ(form->Sheet->Cells(3, 4), u"e.sfc"_s);
  EXPECT_EQ(form->SxfFiles[3], sfc);

  // Three onto the last row: only the first is placed.
  auto three = FileData({MakeFile(u"f1.cpd"_s), MakeFile(u"f2.cpd"_s), MakeFile(u"f3.cpd"_s)});
  EXPECT_TRUE(DragOnto(form.get(), three.get(), WindowPoint(*form, 4, 10)));
  EXPECT_TRUE(DropOnto(form.get(), three.get(), WindowPoint(*form, 4, 10)));
  EXPECT_EQ(Column(*form, 4), (QStringList(9, QString()) << u"f1.cpd"_s));
  EXPECT_EQ(form->CpdFiles.size(), 10);

  // The header row takes nothing.
  EXPECT_TRUE(DragOnto(form.get(), pdfs.get(), WindowPoint(*form, 2, 0)));
  DropOnto(form.get(), pdfs.get(), WindowPoint(*form, 2, 0));
  EXPECT_EQ(form->Sheet->Cells(2, 0), u"柱状図PDF"_s);
  EXPECT_EQ(form->PdfFiles.mid(0, 2), (QStringList{upper, lower}));
}

TEST_F(CalsForm, FilesDraggedOverTheGridReachTheWindowsDropTarget) {
  auto form = OpenForm();
  const QString pdf = MakeFile(u"over-grid.pdf"_s);
  auto files = FileData({pdf});
  // Delivered to the grid's cell area, as a drag from the file manager arrives.
  QWidget* viewport = form->Sheet->viewport();
  EXPECT_TRUE(DragOnto(viewport, files.get(), CellPoint(*form, 2, 3)));
  EXPECT_TRUE(DropOnto(viewport, files.get(), CellPoint(*form, 2, 3)));
  EXPECT_EQ(form->Sheet->Cells(2, 3), u"over-grid.pdf"_s);
  EXPECT_EQ(form->PdfFiles[2], pdf);
}

TEST_F(CalsForm, PopupItemsFollowTheCellAndTheFileDialogsPlaceTheChoice) {
  auto form = OpenForm();
  struct TCase {
    int col, row;
    bool up, down, erase, pdf, sxf, cpd;
  };
  const TCase cases[] = {
      {1, 3, false, false, false, false, false, false}, {2, 1, false, true, true, true, false, false},
      {3, 5, true, true, true, false, true, false},     {4, 10, true, false, true, false, false, true},
  };
  for (const TCase& c : cases) {
    form->SheetPopupMenuPopup(CellPoint(*form, c.col, c.row));
    EXPECT_EQ(form->TargetCol, c.col);
    EXPECT_EQ(form->TargetRow, c.row);
    EXPECT_EQ(form->pMoveUp->isEnabled(), c.up) << c.col << "," << c.row;
    EXPECT_EQ(form->pMoveDown->isEnabled(), c.down) << c.col << "," << c.row;
    EXPECT_EQ(form->pErase->isEnabled(), c.erase) << c.col << "," << c.row;
    EXPECT_EQ(form->pAddPdf->isVisible(), c.pdf) << c.col;
    EXPECT_EQ(form->pAddSxf->isVisible(), c.sxf) << c.col;
    EXPECT_EQ(form->pAddCpd->isVisible(), c.cpd) << c.col;
    EXPECT_EQ(form->pCoreInfo->isVisible(), c.cpd) << c.col;
  }

  const QString one = MakeFile(u"one.p21"_s);
  const QString two = MakeFile(u"two.sfc"_s);
  DialogAnswer = one + u"\n"_s + two;
  form->SheetPopupMenuPopup(CellPoint(*form, 3, 5));
  form->pAddSxf->trigger();
  ASSERT_EQ(Requests.size(), 1u);
  EXPECT_EQ(Requests[0].Title, u"電子簡略柱状図(P21/SFC)の選択"_s);
  EXPECT_TRUE(Requests[0].MultiSelect);
  EXPECT_EQ(form->Sheet->Cells(3, 5), u"one.p21"_s);
  EXPECT_EQ(form->Sheet->Cells(3, 6), u"two.sfc"_s);
  EXPECT_EQ(form->SxfFiles.mid(4, 2), (QStringList{one, two}));
  form->pMoveUp->trigger();
  EXPECT_EQ(form->Sheet->Cells(3, 4), u"one.p21"_s);
  EXPECT_EQ(form->Sheet->Cells(3, 5), QString());
  EXPECT_EQ(form->SxfFiles[3], one);
  form->SheetPopupMenuPopup(CellPoint(*form, 3, 6));
  form->pErase->trigger();
  EXPECT_EQ(form->Sheet->Cells(3, 6), QString());
  EXPECT_EQ(form->SxfFiles[5], QString());
  // The header row as target: the dialog runs, nothing is placed.
  DialogAnswer = MakeFile(u"head.pdf"_s);
  form->SheetPopupMenuPopup(CellPoint(*form, 2, 0));
  form->pAddPdf->trigger();
  EXPECT_EQ(form->Sheet->Cells(2, 0), u"柱状図PDF"_s);
  EXPECT_EQ(form->PdfFiles, QStringList(10, QString()));
  // "コア写真情報(&I)" does nothing.
  form->pCoreInfoClick();
}

TEST_F(CalsForm, DraggingAFileCellSwapsOnlyTheTwoCells) {
  for (int k = 0; k < 10; ++k) {
    Data.Borings[static_cast<std::size_t>(k)].core_photo_file_name = MakeFile(u"box%1.cpd"_s.arg(k + 1));
    Data.Borings[static_cast<std::size_t>(k)].log_file_name = MakeFile(u"log%1.pdf"_s.arg(k + 1));
  }
  auto form = OpenForm();
  const QStringList pdfBefore = Column(*form, 2);
  QTest::mousePress(form->Sheet->viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(*form, 4, 2));
  QTest::mouseRelease(form->Sheet->viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(*form, 4, 2));
  EXPECT_EQ(form->TargetCol, 4);
  EXPECT_EQ(form->TargetRow, 2);
  QMimeData cell;
  cell.setData(QString::fromLatin1(TCALSForm2::kCellDragType), "4,2");
  QWidget* viewport = form->Sheet->viewport();
  EXPECT_FALSE(DragOnto(viewport, &cell, CellPoint(*form, 3, 5)));
  EXPECT_FALSE(DragOnto(viewport, &cell, CellPoint(*form, 4, 2)));
  EXPECT_TRUE(DragOnto(viewport, &cell, CellPoint(*form, 4, 5)));
  EXPECT_TRUE(DropOnto(viewport, &cell, CellPoint(*form, 4, 5)));
  EXPECT_EQ(Column(*form, 4), (QStringList{u"box1.cpd"_s, u"box5.cpd"_s, u"box3.cpd"_s, u"box4.cpd"_s, u"box2.cpd"_s,
                                           u"box6.cpd"_s, u"box7.cpd"_s, u"box8.cpd"_s, u"box9.cpd"_s, u"box10.cpd"_s}));
  EXPECT_EQ(form->CpdFiles[1], Sources.filePath(u"box5.cpd"_s));
  EXPECT_EQ(form->CpdFiles[4], Sources.filePath(u"box2.cpd"_s));
  EXPECT_EQ(Column(*form, 2), pdfBefore);
  // A press on the name column starts no drag.
  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, CellPoint(*form, 1, 7));
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, CellPoint(*form, 1, 7));
  EXPECT_EQ(form->TargetRow, 2);
}

TEST_F(CalsForm, DelClearsTheFileCellsOfTheSelectionOnly) {
  for (int k = 0; k < 10; ++k) {
    Data.Borings[static_cast<std::size_t>(k)].log_file_name = MakeFile(u"log%1.pdf"_s.arg(k + 1));
    Data.Borings[static_cast<std::size_t>(k)].simple_log_file_name = MakeFile(u"log%1.sfc"_s.arg(k + 1));
    Data.Borings[static_cast<std::size_t>(k)].core_photo_file_name = MakeFile(u"box%1.cpd"_s.arg(k + 1));
  }
  auto form = OpenForm();
  const QStringList names = Column(*form, 1);
  form->Sheet->SetSelection({1, 2, 3, 3});
  form->caEditDelete->trigger();
  EXPECT_EQ(Column(*form, 1), names);
  for (int col : {2, 3}) {
    const QStringList cells = Column(*form, col);
    EXPECT_EQ(cells[1], QString());
    EXPECT_EQ(cells[2], QString());
    EXPECT_FALSE(cells[0].isEmpty());
    EXPECT_FALSE(cells[3].isEmpty());
  }
  EXPECT_EQ(form->PdfFiles[1], QString());
  EXPECT_EQ(form->SxfFiles[2], QString());
  EXPECT_EQ(form->CpdFiles[1], Sources.filePath(u"box2.cpd"_s));
  EXPECT_EQ(form->Sheet->Selection(), (TGridRect{1, 1, 1, 1}));
  // The Del key on the grid does the same.
  form->activateWindow();
  (void)QTest::qWaitForWindowActive(form.get());
  form->Sheet->setFocus();
  form->Sheet->SetSelection({4, 5, 4, 5});
  QTest::keyClick(form->Sheet, Qt::Key_Delete);
  EXPECT_EQ(form->Sheet->Cells(4, 5), QString());
  EXPECT_EQ(form->CpdFiles[4], QString());
  EXPECT_EQ(form->Sheet->Cells(4, 6), u"box6.cpd"_s);
}

TEST_F(CalsForm, BracketBoxShowsForMlitAt400AndCountsOnlyWhileShown) {
  struct TCase {
    int agency, version;
    bool shown;
  };
  for (const TCase& c : {TCase{2, 400, true}, TCase{2, 300, false}, TCase{3, 400, false}}) {
    Data.AgencyKind = c.agency;
    Data.ExchangeVersion = c.version;
    auto form = OpenForm();
    EXPECT_EQ(!form->MlitLogTypeJapaneseBracketCheck->isHidden(), c.shown) << c.agency << " " << c.version;
    EXPECT_FALSE(form->MlitLogTypeJapaneseBracketCheck->isChecked());
    form->MlitLogTypeJapaneseBracketCheck->setChecked(true);
    EXPECT_EQ(form->FullWidthBracketsChecked(), c.shown);
  }
}

TEST_F(CalsForm, FolderChoiceStartsAtTheProjectFolderAndCancelWritesNothing) {
  auto form = OpenForm();
  form->MakeBoringFolderButtonClick();
  Setting.last_file = Work.filePath(u"project/site.bmf"_s);
  form->MakeTestFolderButtonClick();
  EXPECT_EQ(FolderCaptions, (QStringList{u"空のフォルダーを選択してください"_s, u"空のフォルダーを選択してください"_s}));
  EXPECT_EQ(Preselected, (QStringList{QString(), Work.filePath(u"project"_s)}));
  EXPECT_EQ(Messages.Count(), 0);
  EXPECT_FALSE(CheckDialog);
}

TEST_F(CalsForm, BoringFolderIsRefusedWithoutItsDtdsAndWrittenWithThem) {
  Data.Borings.resize(2);
  for (int k = 0; k < 2; ++k) {
    Data.Borings[static_cast<std::size_t>(k)].log_file_name = MakeFile(u"log%1.pdf"_s.arg(k + 1), "%PDF");
    Data.Borings[static_cast<std::size_t>(k)].simple_log_file_name = MakeFile(u"log%1.p21"_s.arg(k + 1));
    Data.Borings[static_cast<std::size_t>(k)].core_photo_file_name.clear();
  }
  // As shipped: the published exchange DTDs only.
  const QDir dtd(AppSetting.GetDefaultFolder(u"Dtd"_s));
  for (const QString& name : QDir(ZrTestDataPath(u"dtd"_s)).entryList(QDir::Files))
    QFile::copy(ZrTestDataPath(u"dtd/"_s + name), dtd.filePath(name));
  const QString out = Work.filePath(u"out"_s);
  QDir().mkpath(out);
  ChosenFolder = out;
  TSelectCorePicVersionDialog::ModalHook = [](TSelectCorePicVersionDialog& dialog) { dialog.OkButton->click(); };
  const auto treeOf = [](const QString& root) {
    QStringList tree;
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) tree << QDir(root).relativeFilePath(it.next());
    tree.sort();
    return tree;
  };

  // Without the BORING DTD: one message says which file is missing and where it belongs; the
  // chosen folder stays empty and there is nothing to check.
  QStringList messages;
  QStringList checkRows;
  TCALSForm2::ModalHook = [&](TCALSForm2& form) {
    form.Sheet->SetSelection({2, 2, 2, 2});
    form.caEditDeleteExecute();  // the second boring's PDF is taken out
    form.AddZeroCheck->setChecked(true);
    form.MakeBoringFolderButton->click();
    messages = Messages.Texts();
    form.CloseButton->click();
  };
  EXPECT_TRUE(ShowCALSForm2(AppSetting, Setting, Data));
  ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
  EXPECT_EQ(messages[0], u"電子納品に必要な次のファイルがインストールされていません。\nBRG0200.DTD\n\n"
                         u"これらのファイルを次のフォルダーに置いてから作成し直してください。\n"_s +
                             QDir::toNativeSeparators(dtd.path()));
  EXPECT_EQ(treeOf(out), QStringList());
  EXPECT_FALSE(CheckDialog);
  // The working copy holds the grid's paths and the add-zero choice.
  EXPECT_EQ(Data.Borings[0].log_file_name, Sources.filePath(u"log1.pdf"_s));
  EXPECT_EQ(Data.Borings[1].log_file_name, QString());
  EXPECT_TRUE(Setting.add_zero);

  // With the test's stand-in installed the rest is written; the missing PDF is named in the
  // closing message, which says the delivery is incomplete, and listed.
  ASSERT_TRUE(ZrWriteFileBytes(dtd.filePath(u"BRG0200.DTD"_s), "<!-- BRG0200 -->\n"));
  Messages.Clear();
  TCALSForm2::ModalHook = [&](TCALSForm2& form) {
    form.MakeBoringFolderButton->click();
    messages = Messages.Texts();
    if (CheckDialog)
      for (int row = 1; row < CheckDialog->ErrorSheet->RowCount(); ++row) checkRows << CheckDialog->ErrorSheet->Cells(3, row);
    form.CloseButton->click();
  };
  EXPECT_TRUE(ShowCALSForm2(AppSetting, Setting, Data));
  EXPECT_EQ(messages, QStringList{u"電子納品データは不完全です。\n\n次のファイルが指定されていません "
                                  u"(ボーリングごとにチェック結果に表示しています):\n柱状図PDF未指定: 1本"_s});
  ASSERT_TRUE(CheckDialog);
  ASSERT_FALSE(checkRows.isEmpty());
  EXPECT_EQ(checkRows[0], u"[エラー]BRG0002.PDFが設定されていません ("_s + Data.Borings[1].name + u')');
  delete CheckDialog.data();

  ASSERT_TRUE(ZrWriteFileBytes(dtd.filePath(u"BRG0200.DTD"_s), "<!-- BRG0200 -->\n"));
  Data.Borings[1].log_file_name = Sources.filePath(u"log2.pdf"_s);
  const QString fresh = Work.filePath(u"fresh"_s);
  QDir().mkpath(fresh);
  ChosenFolder = fresh;
  Messages.Clear();
  TCALSForm2::ModalHook = [&](TCALSForm2& form) {
    form.MakeBoringFolderButton->click();
    messages = Messages.Texts();
    form.CloseButton->click();
  };
  EXPECT_TRUE(ShowCALSForm2(AppSetting, Setting, Data));
  EXPECT_EQ(messages, QStringList{u"作成完了"_s});
  EXPECT_FALSE(CheckDialog);
  QStringList tree;
  QDirIterator it(fresh, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) tree << QDir(fresh).relativeFilePath(it.next());
  tree.sort();
  EXPECT_EQ(tree, (QStringList{u"BORING"_s, u"BORING/BORING.XML"_s, u"BORING/BRG0200.DTD"_s, u"BORING/DATA"_s,
                               u"BORING/DATA/BED0001.XML"_s, u"BORING/DATA/BED0002.XML"_s, u"BORING/DATA/BED0400.DTD"_s,
                               u"BORING/DRA"_s, u"BORING/DRA/BRG0001.P21"_s, u"BORING/DRA/BRG0002.P21"_s,
                               u"BORING/LOG"_s, u"BORING/LOG/BRG0001.PDF"_s, u"BORING/LOG/BRG0002.PDF"_s}));

  // A boring file gone from disk: BORING.XML still lists it, DATA has no copy, and the closing
  // message names it instead of saying the delivery is complete.
  const QString gone = Sources.filePath(u"gone.xml"_s);
  Data.Borings[1].file_name = gone;
  const QString third = Work.filePath(u"third"_s);
  QDir().mkpath(third);
  ChosenFolder = third;
  Messages.Clear();
  checkRows.clear();
  TCALSForm2::ModalHook = [&](TCALSForm2& form) {
    form.MakeBoringFolderButton->click();
    messages = Messages.Texts();
    if (CheckDialog)
      for (int row = 1; row < CheckDialog->ErrorSheet->RowCount(); ++row) checkRows << CheckDialog->ErrorSheet->Cells(3, row);
    form.CloseButton->click();
  };
  EXPECT_TRUE(ShowCALSForm2(AppSetting, Setting, Data));
  EXPECT_EQ(messages, QStringList{u"電子納品データは不完全です。\n\n次のファイルが作成されていません:\nDATA/BED0002.XML: "_s +
                                  QDir::toNativeSeparators(gone) + u"が存在しません"_s});
  EXPECT_TRUE(QFileInfo::exists(third + u"/BORING/DATA/BED0001.XML"_s));
  EXPECT_FALSE(QFileInfo::exists(third + u"/BORING/DATA/BED0002.XML"_s));
  ASSERT_FALSE(checkRows.isEmpty());
  EXPECT_TRUE(checkRows[0].contains(gone + u"が存在しません"_s)) << checkRows[0].toStdString();
  delete CheckDialog.data();
}

TEST_F(CalsForm, IncompleteDeliveryNamesFailuresFirstInABoxThatFitsAndTheCheckListTakesInputOverTheDialog) {
  // 45 borings made from the samples under names of their own, no log and no simplified log
  // chosen (the usual first delivery); one boring file or all of them gone from the disk, or 20
  // gone from a folder whose long name makes each entry wider than the box, which wraps them
  // only when it is shown.
  const QStringList samples = ZrBoringSampleFiles();
  ASSERT_FALSE(samples.isEmpty());
  const QDir dtd(AppSetting.GetDefaultFolder(u"Dtd"_s));
  for (const QString& name : QDir(ZrTestDataPath(u"dtd"_s)).entryList(QDir::Files))
    QFile::copy(ZrTestDataPath(u"dtd/"_s + name), dtd.filePath(name));
  ASSERT_TRUE(ZrWriteFileBytes(dtd.filePath(u"BRG0200.DTD"_s), "<!-- BRG0200 -->\n"));
  const struct {
    const char* label;
    std::vector<int> removed;  // boring numbers, from 1; none: every one
    int firstRemoved;          // or this many from the first
    QString folder;            // of the boring files, under the label's folder
  } cases[] = {{"one boring file gone", {17}, 0, QString()},
               {"every boring file gone", {}, 0, QString()},
               {"twenty boring files gone from a folder of a long name", {}, 20,
                u"令和8年度 一級河川○○川流域 地質調査業務委託/ボーリング柱状図/提出用 (最終版)"_s}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<int> removed = c.removed;
    if (removed.empty())
      for (int k = 1; k <= (c.firstRemoved > 0 ? c.firstRemoved : 45); ++k) removed.push_back(k);
    const QDir borings(Work.filePath(QString::fromLatin1(c.label) + (c.folder.isEmpty() ? QString() : u'/' + c.folder)));
    QDir().mkpath(borings.path());
    Data.Borings.resize(45);
    for (int k = 0; k < 45; ++k) {
      TBedManagerBoring& boring = Data.Borings[static_cast<std::size_t>(k)];
      boring = TBedManagerBoring();
      boring.name = u"B-%1"_s.arg(k + 1, 2, 10, QChar(u'0'));
      boring.file_name = borings.filePath(boring.name + u".xml"_s);
      ASSERT_TRUE(QFile::copy(samples[k % samples.size()], boring.file_name));
    }
    QStringList failures;
    for (const int k : removed) {
      const QString& file = Data.Borings[static_cast<std::size_t>(k - 1)].file_name;
      ASSERT_TRUE(QFile::remove(file));
      failures << u"DATA/BED%1.XML: "_s.arg(k, 4, 10, QChar(u'0')) + QDir::toNativeSeparators(file) + u"が存在しません"_s;
    }
    ChosenFolder = borings.filePath(u"out"_s);
    QDir().mkpath(ChosenFolder);

    // As under exec(): the delivery dialog is application-modal.
    TCALSForm2 form(nullptr, Data, Setting, AppSetting);
    form.LoadBorings();
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    QString text;
    QRect frame;
    QRect available;
    QList<QRect> buttons;
    ZrInspectMessageBoxOf([&] { form.MakeBoringFolderButton->click(); },
                          [&](QDialog& box) {
                            text = ZrShownMessageBoxText(box);
                            frame = box.frameGeometry();
                            available = box.screen()->availableGeometry();
                            for (const QAbstractButton* button : box.findChildren<QAbstractButton*>())
                              if (button->isVisible()) buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
                            KeepScreenshot(box, u"cals-incomplete-box-%1%2.png"_s.arg(removed.size())
                                                    .arg(c.folder.isEmpty() ? QString() : u"-long"_s));
                          });
    EXPECT_EQ(QDir(ChosenFolder + u"/BORING/DATA"_s).entryList({u"*.XML"_s}, QDir::Files).size(),
              45 - static_cast<qsizetype>(removed.size()));
    // The box and its OK button on the screen.
    EXPECT_GT(frame.height(), 0);
    EXPECT_TRUE(available.contains(frame)) << "box " << frame.y() << "+" << frame.height() << " on a screen of "
                                           << available.height();
    ASSERT_FALSE(buttons.isEmpty());
    for (const QRect& button : buttons) EXPECT_TRUE(available.contains(button)) << "button at " << button.y();
    EXPECT_EQ(text, u"電子納品データは不完全です。\n\n次のファイルが作成されていません:\n"_s + failures.join(u'\n') +
                        u"\n\n次のファイルが指定されていません (ボーリングごとにチェック結果に表示しています):\n"
                        u"柱状図PDF未指定: 45本\n電子簡略柱状図未指定: 45本"_s);

    // The check list, with every boring's line, belongs to the modal dialog and takes input.
    ASSERT_TRUE(CheckDialog);
    EXPECT_EQ(CheckDialog->parentWidget(), &form);
    EXPECT_FALSE(CheckDialog->isModal());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(CheckDialog.data()));
    TAdvStringGrid& sheet = *CheckDialog->ErrorSheet;
    EXPECT_GE(sheet.RowCount(), 1 + static_cast<int>(removed.size()) + 90);
    QStringList rows;
    for (int row = 1; row < sheet.RowCount(); ++row) rows << sheet.Cells(3, row);
    EXPECT_TRUE(rows.contains(u"[エラー]BRG0045.P21が設定されていません (B-45)"_s)) << rows.join(u'\n').toStdString();
    ASSERT_NE(sheet.Row(), 3);
    const QPoint cell = sheet.viewport()->mapTo(CheckDialog.data(), sheet.CellRect(2, 3).center());
    QTest::mouseClick(CheckDialog->windowHandle(), Qt::LeftButton, Qt::NoModifier, cell);
    EXPECT_EQ(sheet.Row(), 3) << "the check list took no click while the delivery dialog was open";
    if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty() && removed.size() == 1) {
      // The two windows where they stand, the check list over the delivery dialog.
      const QRect both = form.frameGeometry().united(CheckDialog->frameGeometry());
      QPixmap picture(both.size());
      picture.fill(Qt::darkGray);
      QPainter painter(&picture);
      painter.drawPixmap(form.geometry().topLeft() - both.topLeft(), form.grab());
      painter.drawPixmap(CheckDialog->geometry().topLeft() - both.topLeft(), CheckDialog->grab());
      painter.end();
      picture.save(shots + u"/cals-check-list-over-dialog.png"_s);
    }
    // The dialog ends: the list stays open with the main form.
    form.reject();
    ASSERT_TRUE(CheckDialog) << "the check list went with the delivery dialog";
    EXPECT_NE(CheckDialog->parentWidget(), &form);
    EXPECT_TRUE(CheckDialog->isVisible());
    delete CheckDialog.data();
    ClearErrors();
  }
}

// A project of 3.00 with borings of 4.00 among its own: after the folder is chosen, each output
// command asks once, before it writes, naming the newer files and what they may lose; いいえ
// writes nothing and says nothing more, はい delivers as before.
TEST_F(CalsForm, OutputOfNewerBoringsIsAskedBeforeAnythingIsWritten) {
  const QString fukui4 = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s);
  const QString shiga4 = ZrTestDataPath(u"boring-xml/BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"_s);
  const QString fukui3 = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s);
  const QString knet = ZrTestDataPath(u"boring-xml/BOREHOLE_K-NET_BED10118000010002.xml"_s);
  Data.ExchangeVersion = 300;
  UseBorings(4, {fukui4, fukui3, shiga4, knet});
  InstallDeliveryFiles({u"BRG0150.DTD"_s, u"INDE_D04.DTD"_s}, {u"04"_s});
  // The warning and the question before the list, which a box too tall for its screen scrolls.
  const QString question = u"次のボーリングファイルはプロジェクトの適用規格のバージョン(3.00)より新しいバージョンです。\n"
                           u"これらはバージョン3.00に変換して出力され、古いバージョンで持てないデータは失われます。\n"
                           u"作成しますか?\n\n"_s +
                           QFileInfo(fukui4).fileName() + u" (4.00)\n"_s + QFileInfo(shiga4).fileName() + u" (4.00)"_s;
  const struct {
    const char* what;
    bool checkData;
    int answer;
  } cases[] = {{"BORING folder, いいえ", false, ZrMsgNo},
               {"BORING folder, はい", false, ZrMsgYes},
               {"check data, いいえ", true, ZrMsgNo},
               {"check data, はい", true, ZrMsgYes}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ChosenFolder = Work.filePath(QString::fromUtf8(c.what));
    QDir().mkpath(ChosenFolder);
    Messages.Clear();
    Messages.QueueAnswers({c.answer});
    QStringList written;
    TCALSForm2::ModalHook = [&](TCALSForm2& form) {
      (c.checkData ? form.MakeTestFolderButton : form.MakeBoringFolderButton)->click();
      QDirIterator it(ChosenFolder, QDir::Files, QDirIterator::Subdirectories);
      while (it.hasNext()) written << QDir(ChosenFolder).relativeFilePath(it.next());
      form.CloseButton->click();
    };
    EXPECT_TRUE(ShowCALSForm2(AppSetting, Setting, Data));
    ASSERT_GE(Messages.Count(), 1);
    const TZrPlatformMessage& asked = Messages.Messages()[0];
    EXPECT_EQ(asked.Text, question);
    EXPECT_EQ(asked.Buttons, TZrMsgButtons::YesNo);
    EXPECT_EQ(asked.Icon, TZrMsgIcon::Question);
    EXPECT_EQ(DefaultAnswerOf(asked), ZrMsgNo) << "はい loses data: it is not the default";
    if (c.answer == ZrMsgNo) {
      EXPECT_EQ(Messages.Count(), 1) << Messages.Texts().join(u"\n---\n"_s).toStdString();
      EXPECT_EQ(written, QStringList());
      EXPECT_FALSE(CheckDialog);
      continue;
    }
    EXPECT_EQ(Messages.Texts().mid(1), QStringList{u"作成完了"_s});
    const QString boring = c.checkData ? u"disk/BORING/"_s : u"BORING/"_s;
    for (const QString& file : {u"BORING.XML"_s, u"DATA/BED0001.XML"_s, u"DATA/BED0004.XML"_s, u"LOG/BRG0004.PDF"_s})
      EXPECT_TRUE(written.contains(boring + file)) << (boring + file).toStdString();
    if (c.checkData) {
      EXPECT_TRUE(written.contains(u"disk/INDEX_D.XML"_s));
    }
    if (CheckDialog) delete CheckDialog.data();
  }
  // With ZR_SCREENSHOT_DIR set, keeps a picture of the question as the user sees it.
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    auto form = OpenForm();
    ChosenFolder = Work.filePath(u"shot"_s);
    QDir().mkpath(ChosenFolder);
    const QString shown = GrabFirstBoxOf(shots + u"/delivery-newer-borings-question.png"_s,
                                         [&] { form->MakeBoringFolderButtonClick(); });
    EXPECT_TRUE(shown.contains(QFileInfo(fukui4).fileName())) << shown.toStdString();
  }
}

// What the writer needs is checked before anything is asked: with a file of the edition not
// installed, or an edition without DTD files, the refusal comes alone, before the question about
// newer borings and the one about the folder's other files, and the folder stays as it was.
TEST_F(CalsForm, WhatTheDeliveryNeedsIsCheckedBeforeItAsks) {
  const QString fukui4 = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s);
  const QString fukui3 = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s);
  UseBorings(2, {fukui4, fukui3});
  const auto missing = [](const QDir& dtd, const QString& name) {
    return u"電子納品に必要な次のファイルがインストールされていません。\n"_s + name +
           u"\n\nこれらのファイルを次のフォルダーに置いてから作成し直してください。\n"_s +
           QDir::toNativeSeparators(dtd.path());
  };
  const struct {
    const char* what;
    bool checkData;
    int version;
    QStringList installed;       // stand-ins in the "Dtd" folder
    QStringList indexEditions;   // INDEX_D templates there
    const char* refusal;         // the missing file, or the whole message when it starts with "!"
  } cases[] = {
      {"BORING folder without the BORING DTD", false, 300, {u"INDE_D04.DTD"_s}, {u"04"_s}, "BRG0150.DTD"},
      {"check data without the BORING DTD", true, 300, {u"INDE_D04.DTD"_s}, {u"04"_s}, "BRG0150.DTD"},
      {"check data without the INDEX_D template", true, 300, {u"BRG0150.DTD"_s, u"INDE_D04.DTD"_s}, {},
       "INDEX_D04.XML"},
      {"BORING folder of an edition without DTDs", false, 0, {u"BRG0150.DTD"_s}, {}, "!未対応のバージョンです"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(AppSetting.GetDefaultFolder(u"Dtd"_s)).removeRecursively();
    const QDir dtd = InstallDeliveryFiles(c.installed, c.indexEditions);
    Data.ExchangeVersion = c.version;
    // A file of another delivery, which would be asked about.
    const QString folder = Work.filePath(QString::fromUtf8(c.what));
    const QString base = folder + (c.checkData ? u"/disk/BORING"_s : u"/BORING"_s);
    QDir().mkpath(base + u"/DATA"_s);
    ASSERT_TRUE(ZrWriteFileBytes(base + u"/DATA/BED0009.XML"_s, "<other/>"));
    const auto before = ZrFilesWithBytesUnder(folder);
    const QString refusal = QString::fromUtf8(c.refusal);
    const QStringList shown = RunOutput(c.checkData, folder, {ZrMsgYes, ZrMsgYes});
    EXPECT_EQ(shown, QStringList{refusal.startsWith(u'!') ? refusal.mid(1) : missing(dtd, refusal)});
    EXPECT_TRUE(ZrFilesWithBytesUnder(folder) == before) << "the refused delivery wrote into the folder";
  }
}

// The land ministry's 4.00 check data: the guideline edition is asked first, once, before the
// question about the folder's other files; its choice is the one written.
TEST_F(CalsForm, TheCheckDataEditionIsChosenOnceBeforeTheFolderQuestion) {
  UseBorings(2);
  InstallDeliveryFiles({u"BRG0200.DTD"_s, u"INDE_D04.DTD"_s, u"INDE_D08.DTD"_s}, {u"04"_s, u"08"_s});
  const QString folder = Work.filePath(u"check"_s);
  QDir().mkpath(folder + u"/disk"_s);
  ASSERT_TRUE(ZrWriteFileBytes(folder + u"/disk/INDE_D05.DTD"_s, "<!-- an earlier edition -->"));
  const auto before = ZrFilesWithBytesUnder(folder);
  QStringList order;
  TSelIndexVerDialog::ModalHook = [&](TSelIndexVerDialog& dialog) {
    order << u"edition"_s + QString::number(Messages.Count());
    dialog.OkButton->click();  // the newest, INDE_D08
  };
  const QString question = u"選択したフォルダーには、この電子納品では作成しないファイルが1個あります:\n"_s +
                           QDir::toNativeSeparators(u"disk/INDE_D05.DTD"_s) +
                           u"\n\nこれらのファイルは削除されずに残り、作成する電子納品データと食い違います。\n作成しますか?"_s;
  EXPECT_EQ(RunOutput(true, folder, {ZrMsgNo}), QStringList{question});
  EXPECT_EQ(order, QStringList{u"edition0"_s});
  EXPECT_TRUE(ZrFilesWithBytesUnder(folder) == before);

  order.clear();
  EXPECT_EQ(RunOutput(true, folder, {ZrMsgYes}), (QStringList{question, u"作成完了"_s}));
  EXPECT_EQ(order, QStringList{u"edition0"_s});
  EXPECT_TRUE(QFileInfo::exists(folder + u"/disk/INDE_D08.DTD"_s));
  EXPECT_TRUE(QFileInfo::exists(folder + u"/disk/INDEX_D.XML"_s));
}

// A delivery of two borings into a folder that holds a delivery of three: the third boring's
// files would stay beside a BORING.XML of two. The question names the first of them and counts
// them, before anything is written; いいえ leaves the folder byte for byte. The same delivery
// again, over its own files with their .bak copies and killed saves' leftovers, asks nothing;
// files beside the delivery's own folder are not its concern.
TEST_F(CalsForm, ADeliveryIntoTheFolderOfAnotherDeliveryAsksFirst) {
  const QStringList samples = ZrBoringSampleFiles();
  // Two 3.00 borings and a 2.10 one in a 3.00 project: nothing is newer.
  Data.ExchangeVersion = 300;
  UseBorings(3, {samples.value(0), samples.value(1), samples.value(5)});
  // The first boring has core photographs: one box that starts a page.
  {
    TCorePhotoFixture f;
    f.AddPhoto(u"P001.jpg"_s, CorePhotoJpeg(220, 160));
    const auto e = [](const QString& name, const QString& text) { return CorePhotoElement(name, text); };
    f.dataBody = CorePhotoBoxSet({CorePhotoBox(
        e(u"コア箱_上端深度"_s, u"0.00"_s) + e(u"コア箱_下端深度"_s, u"1.00"_s) + e(u"コア箱_連結トップ"_s, u"1"_s) +
            e(u"コア箱_見出し高さ"_s, u"20"_s) + e(u"コア箱_コア箱のm数"_s, u"1"_s) + e(u"コア箱_連結画像番号"_s, u"0"_s),
        {CorePhotoPhoto(u"P001.jpg"_s, u"採用"_s,
                        e(u"コア写真_コア箱範囲_左端"_s, u"10"_s) + e(u"コア写真_コア箱範囲_上端"_s, u"30"_s) +
                            e(u"コア写真_コア箱範囲_右端"_s, u"210"_s) + e(u"コア写真_コア箱範囲_下端"_s, u"130"_s) +
                            e(u"コア写真_コア箱のm数"_s, u"1"_s))})});
    Data.Borings[0].core_photo_file_name = Sources.filePath(u"core1.cpd"_s);
    ASSERT_TRUE(f.Write(Data.Borings[0].core_photo_file_name));
  }
  const std::vector<TBedManagerBoring> three = Data.Borings;
  InstallDeliveryFiles({u"BRG0150.DTD"_s, u"CPIC0110.DTD"_s, u"INDE_D04.DTD"_s}, {u"04"_s});
  const struct {
    const char* what;
    bool checkData;
    const char16_t* boring;  // the BORING folder, relative to the chosen one
  } cases[] = {{"BORING folder", false, u"BORING/"}, {"check data", true, u"disk/BORING/"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = Work.filePath(QString::fromUtf8(c.what));
    const QString boring = QString::fromUtf16(c.boring);
    QDir().mkpath(folder);
    ASSERT_TRUE(ZrWriteFileBytes(folder + u"/memo.txt"_s, "the user's own file beside the delivery"));
    Data.Borings = three;
    ASSERT_EQ(RunOutput(c.checkData, folder), QStringList{u"作成完了"_s});
    ASSERT_TRUE(QFileInfo::exists(folder + u'/' + boring + u"PIC/COREPIC.XML"_s));
    // What killed saves leave, the zip library's name too: the delivery's own, and removed.
    const QStringList killed = {boring + u"DATA/QZ~1F2E.TMP"_s, boring + u"DATA/QZ~1F2F.TMP.a1B2c3"_s};
    for (const QString& temp : killed) ASSERT_TRUE(ZrWriteFileBytes(folder + u'/' + temp, "killed"));
    EXPECT_EQ(RunOutput(c.checkData, folder), QStringList{u"作成完了"_s});
    for (const QString& temp : killed) EXPECT_FALSE(QFileInfo::exists(folder + u'/' + temp)) << temp.toStdString();
    // A delivery keeps no backups; the copies an earlier save kept there are its own, and the
    // next delivery removes them.
    const QStringList backups = {boring + u"DATA/BED0001.bak"_s, boring + u"BORING.bak"_s};
    for (const QString& backup : backups) {
      EXPECT_FALSE(QFileInfo::exists(folder + u'/' + backup)) << backup.toStdString();
      ASSERT_TRUE(ZrWriteFileBytes(folder + u'/' + backup, "an earlier save's copy"));
    }
    EXPECT_EQ(RunOutput(c.checkData, folder), QStringList{u"作成完了"_s});  // over its .bak copies
    for (const QString& backup : backups) {
      EXPECT_FALSE(QFileInfo::exists(folder + u'/' + backup)) << backup.toStdString();
    }

    // The third boring's files, counted by their names.
    const auto before = ZrFilesWithBytesUnder(folder);
    int third = 0;
    for (auto it = before.keyBegin(); it != before.keyEnd(); ++it)
      if (it->contains(u"BED0003."_s) || it->contains(u"BRG0003."_s)) ++third;
    ASSERT_GE(third, 3);
    Data.Borings.resize(2);
    const QString question = u"選択したフォルダーには、この電子納品では作成しないファイルが"_s +
                             QString::number(third) + u"個あります:\n"_s +
                             QDir::toNativeSeparators(boring + u"DATA/BED0003.XML"_s) + u" ほか"_s +
                             QString::number(third - 1) +
                             u"個\n\nこれらのファイルは削除されずに残り、作成する電子納品データと食い違います。\n作成しますか?"_s;
    EXPECT_EQ(RunOutput(c.checkData, folder, {ZrMsgNo}), QStringList{question});
    ASSERT_EQ(Messages.Count(), 1);
    EXPECT_EQ(Messages.Messages()[0].Buttons, TZrMsgButtons::YesNo);
    EXPECT_EQ(Messages.Messages()[0].Icon, TZrMsgIcon::Question);
    EXPECT_TRUE(ZrFilesWithBytesUnder(folder) == before) << "いいえ wrote into the folder";

    // はい delivers the two; the third boring's files stay, as the question said.
    Data.Borings.resize(2);
    EXPECT_EQ(RunOutput(c.checkData, folder, {ZrMsgYes}), (QStringList{question, u"作成完了"_s}));
    TBedManagerData listed;
    ASSERT_TRUE(ReadBmdFile(folder + u'/' + boring + u"BORING.XML"_s, listed));
    EXPECT_EQ(listed.Borings.size(), 2u);
    EXPECT_EQ(ZrReadFileBytes(folder + u'/' + boring + u"DATA/BED0003.XML"_s),
              before.value(boring + u"DATA/BED0003.XML"_s));
  }
  // With ZR_SCREENSHOT_DIR set, keeps a picture of the question as the user sees it.
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    const QString folder = Work.filePath(u"BORING folder"_s);
    auto form = OpenForm();
    ChosenFolder = folder;
    const QString shown = GrabFirstBoxOf(shots + u"/delivery-foreign-files-question.png"_s,
                                         [&] { form->MakeBoringFolderButtonClick(); });
    EXPECT_TRUE(shown.contains(u"BED0003.XML"_s)) << shown.toStdString();
  }
}

// A project whose borings' files lie in the folder the delivery writes: read one by one, a later
// boring's source would already hold an earlier boring's delivery file. Whether in list order,
// swapped, named through a link, below a delivery folder that is itself a link, or where a
// delivery file is a link to a boring's file elsewhere, the delivery
// is refused before anything is asked or written, naming the first such file; the same borings
// delivered from elsewhere into that folder replace its files as before.
TEST_F(CalsForm, ADeliveryOverTheProjectsOwnFilesIsRefusedAndWritesNothing) {
  UseNo1AndBr5();
  const std::vector<TBedManagerBoring> elsewhere = Data.Borings;
  enum class TPlace {
    FilesInOrder,
    FilesSwapped,
    LogsSwapped,
    FilesThroughLinks,
    FolderIsALink,
    DeliveryFileIsALink,
    FileIsAnEarlierBackup
  };
  const struct {
    const char* what;
    bool checkData;
    TPlace place;
  } cases[] = {{"BORING folder, files in list order", false, TPlace::FilesInOrder},
               {"BORING folder, files swapped", false, TPlace::FilesSwapped},
               {"BORING folder, logs swapped", false, TPlace::LogsSwapped},
               {"BORING folder, files through links", false, TPlace::FilesThroughLinks},
               {"BORING folder, a link", false, TPlace::FolderIsALink},
               {"BORING folder, a delivery file a link", false, TPlace::DeliveryFileIsALink},
               {"BORING folder, a file named as an earlier backup", false, TPlace::FileIsAnEarlierBackup},
               {"check data, files in list order", true, TPlace::FilesInOrder},
               {"check data, files swapped", true, TPlace::FilesSwapped},
               {"check data, logs swapped", true, TPlace::LogsSwapped},
               {"check data, files through links", true, TPlace::FilesThroughLinks},
               {"check data, a link", true, TPlace::FolderIsALink},
               {"check data, a delivery file a link", true, TPlace::DeliveryFileIsALink},
               {"check data, a file named as an earlier backup", true, TPlace::FileIsAnEarlierBackup}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = Work.filePath(QString::fromUtf8(c.what));
    const QString boring = c.checkData ? u"disk/BORING"_s : u"BORING"_s;
    // Where the files lie: the delivery's BORING folder, or the folder its link names.
    QString base = folder + u'/' + boring;
    const QString real = Work.filePath(QString::fromUtf8(c.what) + u" (real)"_s);
    if (c.place == TPlace::FolderIsALink) {
      QDir().mkpath(QFileInfo(base).path());
      ASSERT_TRUE(QFile::link(real, base));
      base = real;
    }
    const TOwnFiles own = PlaceOwnFiles(base);
    const auto& data = own.Data;
    const auto& logs = own.Logs;
    Data.Borings = elsewhere;
    QString source;  // the first file the delivery would overwrite, as the project names it
    QString place;   // and the delivery's file it is
    QString kind = u"ボーリングファイル"_s;
    QString boringName = u"No.1"_s;
    const QString relative = QDir(folder).relativeFilePath(folder + u'/' + boring);
    switch (c.place) {
      case TPlace::FilesInOrder:
        Data.Borings[0].file_name = data[0];
        Data.Borings[1].file_name = data[1];
        source = data[0];
        place = relative + u"/DATA/BED0001.XML"_s;
        break;
      case TPlace::FilesSwapped:
      case TPlace::FolderIsALink:
        // The serial sort of the list reorders the borings so.
        Data.Borings[0].file_name = data[1];
        Data.Borings[1].file_name = data[0];
        source = data[1];
        place = relative + u"/DATA/BED0002.XML"_s;
        break;
      case TPlace::LogsSwapped:
        // As 上に移動 leaves them: the boring files lie elsewhere.
        Data.Borings[0].log_file_name = logs[1];
        Data.Borings[1].log_file_name = logs[0];
        source = logs[1];
        place = relative + u"/LOG/BRG0002.PDF"_s;
        kind = u"柱状図PDF"_s;
        break;
      case TPlace::FilesThroughLinks:
        source = Sources.filePath(QString::fromUtf8(c.what) + u" a.xml"_s);
        ASSERT_TRUE(QFile::link(data[1], source));
        ASSERT_TRUE(QFile::link(data[0], Sources.filePath(QString::fromUtf8(c.what) + u" b.xml"_s)));
        Data.Borings[0].file_name = source;
        Data.Borings[1].file_name = Sources.filePath(QString::fromUtf8(c.what) + u" b.xml"_s);
        place = relative + u"/DATA/BED0002.XML"_s;
        break;
      case TPlace::DeliveryFileIsALink:
        // The borings lie elsewhere, but the delivery would write the second one through a link
        // onto its own source.
        source = Sources.filePath(QString::fromUtf8(c.what) + u" Br.5.xml"_s);
        ASSERT_TRUE(QFile::copy(Br5File, source));
        ASSERT_TRUE(QFile::remove(data[1]));
        ASSERT_TRUE(QFile::link(source, data[1]));
        Data.Borings[1].file_name = source;
        boringName = u"Br.5"_s;
        place = relative + u"/DATA/BED0002.XML"_s;
        break;
      case TPlace::FileIsAnEarlierBackup:
        // The delivery removes the backup an earlier save kept of a file it writes: a boring's
        // own file of that name would go.
        source = base + u"/DATA/BED0001.bak"_s;
        ASSERT_TRUE(QFile::copy(No1File, source));
        Data.Borings[0].file_name = source;
        place = relative + u"/DATA/BED0001.bak"_s;
        break;
    }
    ExpectRefusedAndUntouched(c.checkData, folder, base, OwnFileRefusal(source, boringName, kind, place));
  }

  // The same borings from elsewhere, into a folder that holds copies of their files: the
  // delivery replaces them as one made into an empty folder.
  for (const bool checkData : {false, true}) {
    SCOPED_TRACE(checkData ? "check data from elsewhere" : "BORING folder from elsewhere");
    const QString boring = checkData ? u"disk/BORING/"_s : u"BORING/"_s;
    Data.Borings = elsewhere;
    std::swap(Data.Borings[0].file_name, Data.Borings[1].file_name);
    const QString empty = Work.filePath(checkData ? u"empty check data"_s : u"empty BORING folder"_s);
    ASSERT_EQ(RunOutput(checkData, empty), QStringList{u"作成完了"_s});
    const QString over = Work.filePath(checkData ? u"check data, files swapped"_s : u"BORING folder, files swapped"_s);
    EXPECT_EQ(RunOutput(checkData, over), QStringList{u"作成完了"_s});
    for (const QString& file :
         {u"DATA/BED0001.XML"_s, u"DATA/BED0002.XML"_s, u"LOG/BRG0001.PDF"_s, u"LOG/BRG0002.PDF"_s})
      EXPECT_TRUE(ZrReadFileBytes(over + u'/' + boring + file) == ZrReadFileBytes(empty + u'/' + boring + file))
          << file.toStdString();
    EXPECT_TRUE(ZrReadFileBytes(over + u'/' + boring + u"DATA/BED0001.XML"_s) !=
                ZrReadFileBytes(over + u'/' + boring + u"DATA/BED0002.XML"_s));
  }
  // With ZR_SCREENSHOT_DIR set, keeps a picture of the refusal as the user sees it.
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    const QString folder = Work.filePath(u"BORING folder, files swapped"_s);
    Data.Borings = elsewhere;
    Data.Borings[0].file_name = folder + u"/BORING/DATA/BED0002.XML"_s;
    Data.Borings[1].file_name = folder + u"/BORING/DATA/BED0001.XML"_s;
    auto form = OpenForm();
    ChosenFolder = folder;
    const QString shown =
        GrabFirstBoxOf(shots + u"/delivery-over-own-files-refusal.png"_s, [&] { form->MakeBoringFolderButtonClick(); });
    EXPECT_TRUE(shown.contains(u"BED0002.XML"_s)) << shown.toStdString();
  }
}

// The folder that holds the project's borings, reached through a second mount of it: the
// project names its files by the second path, the delivery is made into the first. The files
// are the ones the delivery writes all the same, swapped or their logs swapped; and a delivery
// file that is a link to a boring's file by the second path is that file too. Refused before
// anything is asked or written.
TEST_F(CalsForm, ADeliveryOverTheProjectsOwnFilesThroughASecondMountIsRefusedAndWritesNothing) {
  UseNo1AndBr5();
  const std::vector<TBedManagerBoring> elsewhere = Data.Borings;
  enum class TThrough { FilesSwapped, LogsSwapped, DeliveryFileALink };
  const struct {
    const char* what;
    bool checkData;
    TThrough through;
  } cases[] = {{"BORING folder, files swapped", false, TThrough::FilesSwapped},
               {"BORING folder, logs swapped", false, TThrough::LogsSwapped},
               {"BORING folder, a delivery file a link", false, TThrough::DeliveryFileALink},
               {"check data, files swapped", true, TThrough::FilesSwapped},
               {"check data, logs swapped", true, TThrough::LogsSwapped},
               {"check data, a delivery file a link", true, TThrough::DeliveryFileALink}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = Work.filePath(QString::fromUtf8(c.what));
    const QString boring = c.checkData ? u"disk/BORING"_s : u"BORING"_s;
    const TOwnFiles own = PlaceOwnFiles(folder + u'/' + boring);
    TZrTestMount second(folder, folder + u" (second mount)"_s);
    if (!second.Mounted()) GTEST_SKIP() << "the system refuses a second mount of a folder here";
    const TOwnFiles through = OwnFilesBelow(second.Folder() + u'/' + boring);
    ASSERT_TRUE(ZrReadFileBytes(through.Data[1]) == ZrReadFileBytes(Br5File)) << "not the same folder";
    Data.Borings = elsewhere;
    QString source;
    QString place = boring + u"/DATA/BED0002.XML"_s;
    QString kind = u"ボーリングファイル"_s;
    QString boringName = u"No.1"_s;
    switch (c.through) {
      case TThrough::FilesSwapped:
        Data.Borings[0].file_name = through.Data[1];
        Data.Borings[1].file_name = through.Data[0];
        source = through.Data[1];
        break;
      case TThrough::LogsSwapped:
        Data.Borings[0].log_file_name = through.Logs[1];
        Data.Borings[1].log_file_name = through.Logs[0];
        source = through.Logs[1];
        place = boring + u"/LOG/BRG0002.PDF"_s;
        kind = u"柱状図PDF"_s;
        break;
      case TThrough::DeliveryFileALink:
        // Br.5's own file beside the delivery, named by the first path; the delivery's file a
        // link to it by the second.
        source = folder + u"/own/Br.5.xml"_s;
        QDir().mkpath(QFileInfo(source).path());
        ASSERT_TRUE(QFile::copy(Br5File, source));
        ASSERT_TRUE(QFile::remove(own.Data[1]));
        ASSERT_TRUE(QFile::link(second.Folder() + u"/own/Br.5.xml"_s, own.Data[1]));
        Data.Borings[1].file_name = source;
        boringName = u"Br.5"_s;
        break;
    }
    ExpectRefusedAndUntouched(c.checkData, folder, folder + u'/' + boring,
                              OwnFileRefusal(source, boringName, kind, place));
  }
}

// A boring's file and log hard-linked at delivery names in another folder: the delivery
// replaces those names as it replaces any, so the sources keep their bytes and the delivery is
// made as into an empty folder.
TEST_F(CalsForm, ASourceHardLinkedAtADeliveryNameElsewhereKeepsItsBytes) {
  UseNo1AndBr5();
  const QString file = Sources.filePath(u"No.1 linked.xml"_s);
  ASSERT_TRUE(QFile::copy(No1File, file));
  Data.Borings[0].file_name = file;
  const QString log = Data.Borings[0].log_file_name;
  const QByteArray fileBytes = ZrReadFileBytes(file);
  const QByteArray logBytes = ZrReadFileBytes(log);
  for (const bool checkData : {false, true}) {
    SCOPED_TRACE(checkData ? "check data" : "BORING folder");
    const QString boring = checkData ? u"disk/BORING/"_s : u"BORING/"_s;
    const QString empty = Work.filePath(checkData ? u"empty check data"_s : u"empty BORING folder"_s);
    ASSERT_EQ(RunOutput(checkData, empty), QStringList{u"作成完了"_s});
    const QString folder = Work.filePath(checkData ? u"check data, hard links"_s : u"BORING folder, hard links"_s);
    // No.1's own file and log at the names Br.5's are delivered under.
    const QString linked[] = {folder + u'/' + boring + u"DATA/BED0002.XML"_s, folder + u'/' + boring + u"LOG/BRG0002.PDF"_s};
    for (const QString& path : linked) QDir().mkpath(QFileInfo(path).path());
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(linked[0]).constData()), 0);
    ASSERT_EQ(::link(QFile::encodeName(log).constData(), QFile::encodeName(linked[1]).constData()), 0);
    EXPECT_EQ(RunOutput(checkData, folder), QStringList{u"作成完了"_s});
    EXPECT_TRUE(ZrReadFileBytes(file) == fileBytes) << "the delivery wrote into No.1's boring file";
    EXPECT_TRUE(ZrReadFileBytes(log) == logBytes) << "the delivery wrote into No.1's log";
    const auto delivered = ZrFilesWithBytesUnder(folder + u'/' + boring);
    const auto fresh = ZrFilesWithBytesUnder(empty + u'/' + boring);
    EXPECT_EQ(delivered.keys(), fresh.keys());
    for (const QString& name : {u"DATA/BED0001.XML"_s, u"DATA/BED0002.XML"_s, u"LOG/BRG0001.PDF"_s, u"LOG/BRG0002.PDF"_s})
      EXPECT_TRUE(delivered.value(name) == fresh.value(name)) << name.toStdString();
  }
}

TEST_F(CalsForm, ProgramButtonsStartThePlainProgramBesideTheSuite) {
  const QString programs = Work.filePath(u"bin"_s);
  QDir().mkpath(programs);
  ZrSetProgramFolder(programs);
  auto form = OpenForm();
  // Nothing there: nothing happens.
  form->RunLogViewerButton->click();
  form->RunCoreManagerButton->click();
  EXPECT_EQ(Messages.Count(), 0);

  const QString marker = Work.filePath(u"started.txt"_s);
  const QString script = programs + u"/stratview"_s;
  ASSERT_TRUE(ZrWriteFileBytes(script, "#!/bin/sh\necho \"$#\" > '" + marker.toUtf8() + "'\n"));
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  form->RunLogViewerButton->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !ZrReadFileBytes(marker).isEmpty(); }, 60000));
  EXPECT_EQ(ZrReadFileBytes(marker).trimmed(), QByteArray("0"));
}

TEST_F(CalsForm, CorePhotoEditorGetsTheGridsFilesAndTheDataFileNameForAnEmptyName) {
  Data.Borings.resize(3);
  Data.Borings[1].name.clear();
  Data.Borings[1].file_name = Work.filePath(u"data/SITE-07.xml"_s);
  auto form = OpenForm();
  const QString cpd = MakeFile(u"chosen.cpd"_s);
  auto files = FileData({cpd});
  EXPECT_TRUE(DragOnto(form.get(), files.get(), WindowPoint(*form, 4, 3)));
  EXPECT_TRUE(DropOnto(form.get(), files.get(), WindowPoint(*form, 4, 3)));
  std::vector<CoreImageInfoEntry> seen;
  TEditCoreImageInfoForm::ModalHook = [&](TEditCoreImageInfoForm& editor) {
    seen = editor.Borings();
    editor.CancelButton->click();
  };
  form->MakeCoreImageInfoButton->click();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].name, Data.Borings[0].name);
  EXPECT_EQ(seen[1].name, u"SITE-07"_s);
  EXPECT_EQ(seen[2].path, cpd);
}

TEST_F(CalsForm, TenBoringsAndTheEditorWithTwoTabsAreShownOnTheScreen) {
  auto photo = [](const QString& top, const QString& bottom, const QString& file, const QString& date,
                  const QString& place) {
    return CorePhotoBox(CorePhotoElement(u"コア箱_上端深度"_s, top) + CorePhotoElement(u"コア箱_下端深度"_s, bottom),
                        {CorePhotoPhoto(file, u"採用"_s,
                                        CorePhotoElement(u"コア写真_撮影日"_s, date) +
                                            CorePhotoElement(u"コア写真_撮影時間"_s, u"10:30"_s) +
                                            CorePhotoElement(u"コア写真_撮影場所"_s, place) +
                                            CorePhotoElement(u"コア写真_天候"_s, u"晴れ"_s) +
                                            CorePhotoElement(u"コア写真_コメント"_s, QString()))});
  };
  for (int k = 0; k < 10; ++k) {
    TBedManagerBoring& boring = Data.Borings[static_cast<std::size_t>(k)];
    boring.log_file_name = MakeFile(u"BRG%1.pdf"_s.arg(k + 1));
    boring.simple_log_file_name = MakeFile(u"BRG%1%2"_s.arg(k + 1).arg(k % 2 ? u".sfc"_s : u".p21"_s));
    if (k < 2) {
      TCorePhotoFixture f;
      f.AddPhoto(u"P001.jpg"_s, CorePhotoJpeg(40, 30));
      f.AddPhoto(u"P002.jpg"_s, CorePhotoJpeg(40, 30));
      f.dataBody = CorePhotoBoxSet({photo(u"0.00"_s, u"5.00"_s, u"P001.jpg"_s, u"2019-07-05"_s, u"現場ヤード"_s),
                                    photo(u"5.00"_s, u"10.00"_s, u"P002.jpg"_s, u"2019-07-06"_s, u"現場ヤード"_s)});
      boring.core_photo_file_name = Sources.filePath(u"core%1.cpd"_s.arg(k + 1));
      ASSERT_TRUE(f.Write(boring.core_photo_file_name));
    } else {
      boring.core_photo_file_name.clear();
    }
  }
  int rows = 0;
  TCALSForm2::ModalHook = [&](TCALSForm2& form) {
    rows = form.Sheet->RowCount();
    form.move(20, 20);
    KeepScreenshot(form, u"cals-dialog.png"_s);
    form.CloseButton->click();
  };
  EXPECT_TRUE(ShowCALSForm2(AppSetting, Setting, Data));
  EXPECT_EQ(rows, 11);

  QStringList tabs;
  TEditCoreImageInfoForm::ModalHook = [&](TEditCoreImageInfoForm& editor) {
    for (int i = 0; i < editor.BoringTab->count(); ++i) tabs << editor.BoringTab->tabText(i);
    editor.move(10, 10);
    KeepScreenshot(editor, u"core-image-info-editor.png"_s);
    editor.CancelButton->click();
  };
  std::vector<CoreImageInfoEntry> two(2);
  for (int k = 0; k < 2; ++k) {
    two[static_cast<std::size_t>(k)].path = Data.Borings[static_cast<std::size_t>(k)].core_photo_file_name;
    two[static_cast<std::size_t>(k)].name = Data.Borings[static_cast<std::size_t>(k)].name;
  }
  EditCoreImageInfoList(nullptr, two);
  EXPECT_EQ(tabs, (QStringList{Data.Borings[0].name, Data.Borings[1].name}));
}

}  // namespace
