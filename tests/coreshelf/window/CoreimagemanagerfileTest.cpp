// Coreshelf's File menu on the real main window, offscreen, in a temporary home: Save without a
// file, New after an open, Open and the recent files with and without boxes, a recent file gone
// from disk, the adopted photographs written under their depths (an empty prefix, two boxes of
// one range, a box without adoption, a file that cannot be written), and the link to a borehole
// log (no boring name, "No" to the question, no current file).
#include "Coreimagemanagermain.h"

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Boringlogdata.h"
#include "Coreimagefile.h"
#include "Varenwaitingdlg.h"
#include "ZrAdvStringGrid.h"
#include "ZrCorePhotoFixture.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrRefusedSave.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Expected while the window has no current file. Once a file has been opened its path stands in
// square brackets instead, and New does not bring this caption back.
const QString kNewCaption = u"ZVコア写真整理 - <新規作成>"_s;

// The size is the only thing that tells two of these photographs apart, so cases that must know
// which one was written give each its own width and height.
TCoreImageData Photo(int width, int height, std::int32_t state) {
  TCoreImageData photo;
  photo.LoadFromStream(std::make_shared<QByteArray>(CorePhotoJpeg(width, height)));
  photo.Attribute = state;
  return photo;
}

// A photograph of noise, whose JPEG is far larger than a few kilobytes.
TCoreImageData NoisyPhoto(int width, int height, std::int32_t state) {
  // The fixed seed gives the same picture on every run. The 32-bit product wraps by design, and
  // the shift drops the low eight bits, which repeat quickly in a generator of this kind. Smooth
  // content would compress too well to outgrow the few kilobytes that the full disk case leaves
  // free.
  QImage image(width, height, QImage::Format_RGB888);
  quint32 seed = 12345;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      seed = seed * 1103515245u + 12345u;
      image.setPixel(x, y, seed >> 8);
    }
  // The buffer writes straight into this array, so the array must be declared first and outlive
  // it. It holds the whole JPEG as soon as save returns.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 90);
  TCoreImageData photo;
  photo.LoadFromStream(std::make_shared<QByteArray>(bytes));
  photo.Attribute = state;
  return photo;
}

// Depths are given as text, just as they are typed, and end up in the exported name as three-digit
// metres: "5.00" and "10.00" become 005-010.
TCoreImageDepthData Box(const char* top, const char* bottom, std::vector<TCoreImageData> photos) {
  TCoreImageDepthData box;
  box.UpperDepth = TDepth(QString::fromUtf8(top));
  box.Depth = TDepth(QString::fromUtf8(bottom));
  box.Images = std::move(photos);
  return box;
}

// Answers the file dialogs, the folder browser and the input box while it lives, and counts
// the file dialogs asked.
class TDialogAnswers {
 public:
  // Installing a hook hands back the one that was there before, which is kept for the destructor.
  // The new hooks read the public fields when a dialog is asked, not when they are installed, so a
  // case may change its answers between two commands.
  TDialogAnswers() {
    FFiles = SetFileDialogHook([this](const TZrFileDialogRequest& request, QString& fileName) {
      // Recorded before the answer is chosen, so a cancelled dialog counts as well. Cases rely on
      // this to inspect a request they do not want fulfilled.
      Requests.push_back(request);
      if (File.isEmpty()) return false;
      fileName = File;
      return true;
    });
    FFolders = SetFolderBrowserHook([this](const QString&, QString& folder) {
      folder = Folder;
      return !Folder.isEmpty();
    });
    // The input box is accepted even with an empty Prefix; unlike File and Folder, emptiness here
    // is a value to test and not a cancel.
    FInputs = SetInputBoxHook([this](const QString&, const QString&, QString& value) {
      value = Prefix;
      return true;
    });
  }
  ~TDialogAnswers() {
    SetFileDialogHook(FFiles);
    SetFolderBrowserHook(FFolders);
    SetInputBoxHook(FInputs);
  }
  // The installed hooks hold the address of this object, and a copy would put the earlier hooks
  // back a second time, so copying is ruled out.
  TDialogAnswers(const TDialogAnswers&) = delete;
  TDialogAnswers& operator=(const TDialogAnswers&) = delete;

  QString File;    // empty: the file dialog is cancelled
  QString Folder;  // empty: the folder browser is cancelled
  QString Prefix;
  std::vector<TZrFileDialogRequest> Requests;

 private:
  TZrFileDialogHook FFiles;
  TZrFolderBrowserHook FFolders;
  TZrInputBoxHook FInputs;
};

// The cases are lambdas that get the fixture by reference to this base class. A test body derived
// from it could not reach protected members that way, hence the public section.
class CoreImageManagerFile : public ::testing::Test {
 public:  // the cases reach them
  void SetUp() override {
    // The program folder is redirected before the settings object is made, so that whatever it
    // looks up there falls inside the temporary home.
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    FData = FHome.Root() + u"/data"_s;
    QDir().mkpath(FData);
  }
  void TearDown() override {
    // Taken down in the reverse order of use: the window goes while the settings object still
    // exists, and the program folder is reset only when both are gone.
    FForm.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // A fresh window, shown.
  TCoreImageManagerMainForm& Show() {
    // The old window is destroyed before the new one is constructed; assigning directly would let
    // the two overlap for a moment. A reference from an earlier Show dangles after this.
    FForm.reset();
    FForm = std::make_unique<TCoreImageManagerMainForm>();
    FForm->show();
    // Lets the pending show events run, so that a case starts on a window that has settled.
    QApplication::processEvents();
    return *FForm;
  }
  // A core photo file of one box, 0 m to 5 m, with one adopted photograph.
  QString WriteBoxFile(const QString& name) const {
    // The photograph's name occurs twice, once in the box description and once with the picture
    // data, and the two must agree for the box to find its picture. The same holds for the
    // adoption mark, which belongs to the description and not to the JPEG.
    TCorePhotoFixture fixture;
    fixture.dataBody = CorePhotoBoxSet(
        {CorePhotoBox(CorePhotoElement(u"コア箱_上端深度"_s, u"0.00"_s) + CorePhotoElement(u"コア箱_下端深度"_s, u"5.00"_s),
                      {CorePhotoPhoto(u"P001_001.jpg"_s, u"採用"_s)})});
    fixture.AddPhoto(u"P001_001.jpg"_s, CorePhotoJpeg(120, 80), CorePhotoJpeg(60, 40));
    const QString path = FData + u'/' + name;
    // A fatal assertion needs a function returning void, so a failed write is only noted here and
    // the path is returned all the same.
    EXPECT_TRUE(fixture.Write(path));
    return path;
  }
  // A borehole log container of one generation from a sample, with the boring name given.
  QString WriteLogFile(const QString& name, const QString& boringName) const {
    // The sample supplies everything but the boring name. Passing a null string therefore gives a
    // log that is complete apart from its missing name.
    TBoringLogData log;
    EXPECT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"_s), log, false));
    log.Info.BoringName = boringName;
    const QString path = FData + u'/' + name;
    EXPECT_TRUE(WriteBedFile(path, log, log.Version, nullptr));
    return path;
  }
  // The adopted photographs exported into a fresh folder; the names written there.
  QStringList Export(const QString& prefix, TDialogAnswers& answers, const QString& folderName = u"out"_s) {
    // Show must have been called before, as the command runs on the current window. Creating the
    // folder leaves an existing one as it is, which lets a case put obstacles in it beforehand.
    // The result lists plain files only, sorted by name, so a folder that blocks a name never
    // appears in it.
    answers.Folder = FData + u'/' + folderName;
    QDir().mkpath(answers.Folder);
    answers.Prefix = prefix;
    FForm->mfeSaveAdoptPhotosClick();
    return QDir(answers.Folder).entryList(QDir::Files);
  }
  static bool SameFiles(const QString& a, const QString& b) {
    // cmp ends with 0 only for equal content. A difference, a missing file or a cmp that cannot be
    // started gives another value and so counts as not the same.
    return QProcess::execute(u"cmp"_s, {u"-s"_s, a, b}) == 0;
  }

  // Declared first and so destroyed last: the temporary home outlasts the window and the settings
  // that use it.
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TCoreImageManagerMainForm> FForm;
  QString FData;
};

}  // namespace

// Each row is a scenario of its own, run by the loop at the end with an empty data folder, a new
// window, new dialog answers and a recorder that says Yes. A fatal assertion inside a row leaves
// only that row's lambda, so the rows after it still run.
TEST_F(CoreImageManagerFile, EdgeCasesOfTheFileCommands) {
  struct Case {
    const char* what;
    std::function<void(CoreImageManagerFile&, TCoreImageManagerMainForm&, TDialogAnswers&, TZrMessageRecorder&)> run;
  } cases[] = {
      {"the import submenu is hidden; its item and the cut-out export stand disabled",
       [](CoreImageManagerFile&, TCoreImageManagerMainForm& form, TDialogAnswers&, TZrMessageRecorder&) {
         // A submenu's visibility in its parent menu is that of its menu action; the menu widget
         // itself is invisible whenever it is not popped up.
         EXPECT_FALSE(form.mfImport->menuAction()->isVisible());
         EXPECT_FALSE(form.mfiImportCutoffImages->isEnabled());
         EXPECT_FALSE(form.mfeExportCutoffImages->isEnabled());
         EXPECT_TRUE(form.mfRefBorLog->isEnabled());
         EXPECT_TRUE(form.mfeSaveAdoptPhotos->isEnabled());
       }},
      {"Save without a current file opens Save As; its cancel saves nothing",
       [](CoreImageManagerFile& t, TCoreImageManagerMainForm& form, TDialogAnswers& answers, TZrMessageRecorder&) {
         // The answers start with an empty File, so the dialog is recorded and then cancelled. The
         // unchanged caption and the empty folder show that the cancel left nothing behind.
         form.mfSaveClick();
         ASSERT_EQ(answers.Requests.size(), 1u);
         EXPECT_TRUE(answers.Requests[0].Save);
         EXPECT_EQ(answers.Requests[0].DefaultExt, u"cpd"_s);
         EXPECT_EQ(form.windowTitle(), kNewCaption);
         EXPECT_TRUE(QDir(t.FData).isEmpty());
       }},
      {"New after opening B-1.cpd empties boxes and pool; B-1.cpd stays Save's target",
       [](CoreImageManagerFile& t, TCoreImageManagerMainForm& form, TDialogAnswers& answers, TZrMessageRecorder& messages) {
         answers.File = t.WriteBoxFile(u"B-1.cpd"_s);
         form.mfOpenClick();
         ASSERT_EQ(form.CoreImageList.Boxes.size(), 1u);
         // The box has just been loaded and counts as saved, so this photograph is the sole reason
         // for the question that follows.
         form.PremenstImages.push_back(Photo(40, 30, ciaNone));
         form.mfNewClick();  // the pool photograph is never saved: asked first, Yes
         EXPECT_EQ(messages.Texts(), QStringList{u"現在のデータを廃棄して新規作成しますか?"_s});
         EXPECT_TRUE(form.CoreImageList.Boxes.empty());
         EXPECT_TRUE(form.PremenstImages.empty());
         EXPECT_EQ(form.windowTitle(), u"ZVコア写真整理 - ["_s + answers.File + u']');
         // The earlier Open left its own request here. Without the clearing, the check below could
         // not tell whether Save had asked for a name.
         answers.Requests.clear();
         form.mfSaveClick();
         EXPECT_TRUE(answers.Requests.empty());  // no dialog: the current file
         TCoreImageDepthList saved;
         // Reading the file back shows that Save really overwrote the one-box file with the
         // emptied document. The message count is still the 1 from New, so the save itself raised
         // nothing.
         ASSERT_TRUE(LoadCoreImageFile(answers.File, saved));
         EXPECT_TRUE(saved.Boxes.empty());
         EXPECT_EQ(messages.Count(), 1);
       }},
      {"Open asks nothing with boxes present and starts in the last file's folder",
       [](CoreImageManagerFile& t, TCoreImageManagerMainForm& form, TDialogAnswers& answers, TZrMessageRecorder& messages) {
         answers.File = t.WriteBoxFile(u"A.cpd"_s);
         form.mfOpenClick();
         answers.File = t.WriteBoxFile(u"B.cpd"_s);
         // A box is present at this point but equals what A.cpd holds, and that is why no question
         // comes.
         form.mfOpenClick();
         EXPECT_EQ(messages.Count(), 0);
         EXPECT_EQ(form.SettingData.CurrentFileName, answers.File);
         ASSERT_EQ(answers.Requests.size(), 2u);
         EXPECT_EQ(answers.Requests[0].Title, u"コア写真整理データファイルの読み込み"_s);
         // The first request is made with no file behind it, so only the second can show the
         // remembered folder. The name field stays empty although B.cpd lies in that same folder.
         EXPECT_EQ(answers.Requests[1].InitialDir, t.FData);
         EXPECT_TRUE(answers.Requests[1].FileName.isEmpty());
       }},
      {"a recent item asks only when boxes not yet saved would be lost, not for photographs in the pool",
       [](CoreImageManagerFile& t, TCoreImageManagerMainForm& form, TDialogAnswers& answers, TZrMessageRecorder& messages) {
         answers.File = t.WriteBoxFile(u"B-1.cpd"_s);
         form.mfOpenClick();
         // Asks nothing, since the boxes are as loaded. The recent item then has no boxes to lose,
         // only the photograph pushed into the pool.
         form.mfNewClick();
         form.PremenstImages.push_back(Photo(40, 30, ciaNone));
         form.mfHists->actions().front()->trigger();
         EXPECT_EQ(messages.Count(), 0);
         EXPECT_EQ(form.CoreImageList.Boxes.size(), 1u);
         // From here on the same menu item is tried twice on an edited box, first refused and then
         // allowed. The menu is read anew before each trigger because opening a file may rebuild
         // its entries.
         messages.SetAnswer(ZrMsgNo);
         // Emptying the loaded box makes it differ from the file. It also works as a marker: 0
         // photographs means the edit survived, 1 means the file was read again.
         form.CoreImageList.Boxes[0].Images.clear();
         form.mfHists->actions().front()->trigger();
         EXPECT_EQ(messages.Texts(), QStringList{u"現在のデータを廃棄して別のファイルを読み込みしますか?"_s});
         EXPECT_TRUE(form.CoreImageList.Boxes[0].Images.empty()) << "No keeps the data";
         messages.SetAnswer(ZrMsgYes);
         form.mfHists->actions().front()->trigger();
         EXPECT_EQ(form.CoreImageList.Boxes[0].Images.size(), 1u);
       }},
      {"a deleted recent file fails and stays listed",
       [](CoreImageManagerFile& t, TCoreImageManagerMainForm& form, TDialogAnswers& answers, TZrMessageRecorder& messages) {
         answers.File = t.WriteBoxFile(u"B-1.cpd"_s);
         form.mfOpenClick();
         form.mfNewClick();
         // The file goes only after it has entered the recent list, and after New, so that the
         // load failure is the one message expected.
         ASSERT_TRUE(QFile::remove(answers.File));
         form.mfHists->actions().front()->trigger();
         EXPECT_EQ(messages.Texts(), QStringList{u"ファイルの読み込みに失敗しました\nコア写真ファイルが見つかりません"_s});
         ASSERT_EQ(form.mfHists->actions().size(), 1);
         EXPECT_EQ(form.mfHists->actions().front()->text(), answers.File);
       }},
      {"Save shows the working box and closes it after a failure; Save As shows none and starts at the file",
       [](CoreImageManagerFile& t, TCoreImageManagerMainForm& form, TDialogAnswers& answers, TZrMessageRecorder&) {
         // The file is first saved normally to make it the current one. Only then does a folder
         // take its path, so Save still goes there without asking for a name and must fail while
         // writing.
         answers.File = t.FData + u"/B-1.cpd"_s;
         form.mfSaveAsClick();
         ASSERT_TRUE(QFileInfo::exists(answers.File));
         ASSERT_TRUE(QFile::remove(answers.File));
         ASSERT_TRUE(QDir().mkpath(answers.File));  // a folder in the way: the save fails
         QStringList seen;
         // The working box has to be observed at the very moment the message comes up, which the
         // recorder cannot do. This hook notes the text together with the title of the box then
         // showing, or "no box".
         const TZrMessageHandler previous = SetPlatformMessageHook([&seen](const TZrPlatformMessage& message) {
           const QWidget* box = ShownWorkingBox();
           seen << message.Text + u" / "_s + (box ? box->windowTitle() : u"no box"_s);
           return ZrMsgOk;
         });
         form.mfSaveClick();
         answers.File = t.FData + u"/B-1.cpd"_s;
         form.mfSaveAsClick();
         // The hook refers to a local list, so it has to be removed before the lambda returns. No
         // fatal assertion stands between installing and removing it, so this line is reached.
         SetPlatformMessageHook(previous);
         const QString failed = u"ファイルの保存に失敗しました\n保存先がファイルではありません: "_s +
                                ZrSystemErrorText(EISDIR) + u": "_s + answers.File;
         EXPECT_EQ(seen, (QStringList{failed + u" / ファイルの保存"_s, failed + u" / no box"_s}));
         EXPECT_EQ(ShownWorkingBox(), nullptr);
         // Save asked for no name, so the last request is the one from Save As, prefilled from the
         // current file.
         EXPECT_EQ(answers.Requests.back().InitialDir, t.FData);
         EXPECT_EQ(answers.Requests.back().FileName, u"B-1.cpd"_s);
         EXPECT_EQ(form.SettingData.CurrentFileName, answers.File);
       }},
      {"an empty prefix writes _005-010.jpg",
       [](CoreImageManagerFile& t, TCoreImageManagerMainForm& form, TDialogAnswers& answers, TZrMessageRecorder&) {
         // The underscore separates prefix and depths and is written even when there is nothing
         // before it.
         form.CoreImageList.Boxes = {Box("5.00", "10.00", {Photo(64, 48, ciaAdopted)})};
         EXPECT_EQ(t.Export(QString(), answers), QStringList{u"_005-010.jpg"_s});
       }},
      {"two boxes of one range write one name, the later photograph winning",
       [](CoreImageManagerFile& t, TCoreImageManagerMainForm& form, TDialogAnswers& answers, TZrMessageRecorder&) {
         // Both boxes lead to B-1_000-005.jpg. The first writes 64 x 48 pixels, the second writes
         // 96 x 32 over it, and the 80 x 20 photograph is passed over because it is not adopted.
         // The size of the remaining file thus names the winner.
         form.CoreImageList.Boxes = {Box("0.00", "5.00", {Photo(64, 48, ciaAdopted)}),
                                     Box("0.00", "5.00", {Photo(80, 20, ciaNone), Photo(96, 32, ciaAdopted)})};
         ASSERT_EQ(t.Export(u"B-1"_s, answers), QStringList{u"B-1_000-005.jpg"_s});
         EXPECT_EQ(QImage(answers.Folder + u"/B-1_000-005.jpg"_s).size(), QSize(96, 32));
       }},
      {"a box without an adopted photograph writes nothing",
       [](CoreImageManagerFile& t, TCoreImageManagerMainForm& form, TDialogAnswers& answers, TZrMessageRecorder& messages) {
         // Covers the ways of having nothing adopted: photographs in two other states, and a box
         // with no photographs at all. The export stays silent about both.
         form.CoreImageList.Boxes = {Box("0.00", "5.00", {Photo(64, 48, ciaNone), Photo(64, 48, ciaOther)}),
                                     Box("5.00", "10.00", {})};
         EXPECT_TRUE(t.Export(u"B-1"_s, answers).isEmpty());
         EXPECT_EQ(messages.Count(), 0);
       }},
      {"a file that cannot be written is reported; the other boxes are still written",
       [](CoreImageManagerFile& t, TCoreImageManagerMainForm& form, TDialogAnswers& answers, TZrMessageRecorder& messages) {
         // The first and third names are blocked and the middle one is free, so the export has to
         // carry on after one failure and still report the next.
         form.CoreImageList.Boxes = {Box("0.00", "5.00", {Photo(64, 48, ciaAdopted)}),
                                     Box("5.00", "10.00", {Photo(64, 48, ciaAdopted)}),
                                     Box("10.00", "15.00", {Photo(64, 48, ciaAdopted)})};
         const QString out = t.FData + u"/blocked"_s;
         // Folders in the way of two of the names: no file can take their place.
         QDir().mkpath(out + u"/B-1_000-005.jpg"_s);
         QDir().mkpath(out + u"/B-1_010-015.jpg"_s);
         EXPECT_EQ(t.Export(u"B-1"_s, answers, u"blocked"_s), QStringList{u"B-1_005-010.jpg"_s});
         // Each with the system's reason and the file below it.
         const QString folder = u"保存先がファイルではありません: "_s + ZrSystemErrorText(EISDIR) + u": "_s;
         // Both failures arrive in a single message, in box order, with two lines for each: the
         // file that failed, then the reason with the path.
         EXPECT_EQ(
             messages.Texts(),
             QStringList{out + u"/B-1_000-005.jpgの保存に失敗しました\n"_s + folder + out + u"/B-1_000-005.jpg\n"_s +
                         out + u"/B-1_010-015.jpgの保存に失敗しました\n"_s + folder + out + u"/B-1_010-015.jpg"_s});
       }},
      {"a log header without boring name gives an empty BoringName",
       [](CoreImageManagerFile& t, TCoreImageManagerMainForm& form, TDialogAnswers& answers, TZrMessageRecorder& messages) {
         // Linking needs a current file, so the empty document is saved first.
         answers.File = t.FData + u"/B-1.cpd"_s;
         form.mfSaveAsClick();
         // A leftover value makes the check meaningful: the nameless log has to replace "old" with
         // an empty name and not merely leave the field alone.
         form.CoreImageList.BoringName = u"old"_s;
         answers.File = t.WriteLogFile(u"nameless.bdf"_s, QString());
         messages.SetAnswer(ZrMsgNo);
         form.mfRefBorLogClick();
         EXPECT_EQ(form.CoreImageList.LogFileName, answers.File);
         EXPECT_TRUE(form.CoreImageList.BoringName.isEmpty());
         EXPECT_EQ(answers.Requests.back().Filter, u"柱状図ファイル(*.bdf)|*.bdf|全てのファイル(*.*)|*.*"_s);
       }},
      {"No to the link question leaves the .bdf byte for byte; the link stays in the document",
       [](CoreImageManagerFile& t, TCoreImageManagerMainForm& form, TDialogAnswers& answers, TZrMessageRecorder& messages) {
         answers.File = t.FData + u"/B-1.cpd"_s;
         form.mfSaveAsClick();
         const QString log = t.WriteLogFile(u"B-1.bdf"_s, u"B-1"_s);
         // The copy is taken before the link, because afterwards there would be no untouched log
         // to compare with.
         const QString before = t.FData + u"/before.bdf"_s;
         ASSERT_TRUE(QFile::copy(log, before));
         answers.File = log;
         messages.SetAnswer(ZrMsgNo);
         form.mfRefBorLogClick();
         EXPECT_EQ(messages.Texts(), QStringList{u"関連付け情報を柱状図ファイルに書き込みしますか?"_s});
         EXPECT_TRUE(t.SameFiles(before, log));
         EXPECT_EQ(form.CoreImageList.LogFileName, log);
         EXPECT_EQ(form.CoreImageList.BoringName, u"B-1"_s);
         // The next link starts in the linked log's folder with its name.
         answers.File.clear();
         form.mfRefBorLogClick();
         EXPECT_EQ(answers.Requests.back().InitialDir, t.FData);
         EXPECT_EQ(answers.Requests.back().FileName, u"B-1.bdf"_s);
       }},
      {"New, Open and the close ask before unsaved boxes or pool photographs go; No keeps them",
       [](CoreImageManagerFile& t, TCoreImageManagerMainForm& form, TDialogAnswers& answers, TZrMessageRecorder& messages) {
         const QString other = t.WriteBoxFile(u"other.cpd"_s);
         struct Step {
           const char* what;
           std::function<void()> set;  // the unsaved work
           bool openAsks;              // an Open keeps the pool: it asks about boxes only
         } steps[] = {
             {"a box made", [&form] { form.CoreImageList.Boxes = {Box("5.00", "10.00", {Photo(64, 48, ciaAdopted)})}; },
              true},
             {"a photograph in the pool", [&form] { form.PremenstImages.push_back(Photo(40, 30, ciaNone)); }, false},
         };
         for (const Step& step : steps) {
           SCOPED_TRACE(step.what);
           // Makes the empty document the saved state, so that the step's own edit is the only
           // unsaved work in the window.
           form.CoreImageList.Boxes.clear();
           form.PremenstImages.clear();
           form.MarkBoxesSaved();
           step.set();
           // Counted after the edit, so equal numbers later on mean that No kept both what was
           // there and what the step added.
           const auto boxes = form.CoreImageList.Boxes.size();
           const auto pool = form.PremenstImages.size();
           messages.Clear();
           messages.SetAnswer(ZrMsgNo);
           answers.File.clear();  // an Open that is not asked about is cancelled in its dialog
           answers.Requests.clear();
           // The three commands can follow each other in one round, since each refusal or cancel
           // leaves the same unsaved work for the next one to ask about.
           form.mfNewClick();
           form.mfOpenClick();
           EXPECT_FALSE(form.close());
           QStringList asked{u"現在のデータを廃棄して新規作成しますか?"_s};
           if (step.openAsks) asked << u"現在のデータを廃棄して別のファイルを読み込みしますか?"_s;
           asked << u"現在のデータを廃棄して終了しますか?"_s;
           EXPECT_EQ(messages.Texts(), asked);
           // With a changed box the No stops Open before its dialog, giving 0 requests. With a
           // pool photograph Open goes on to the dialog, which is recorded and cancelled, giving
           // 1.
           EXPECT_EQ(answers.Requests.size(), step.openAsks ? 0u : 1u);  // asked before its dialog
           EXPECT_EQ(form.CoreImageList.Boxes.size(), boxes);
           EXPECT_EQ(form.PremenstImages.size(), pool);
           EXPECT_TRUE(form.isVisible());
           // Yes to New discards them.
           messages.Clear();
           messages.SetAnswer(ZrMsgYes);
           form.mfNewClick();
           EXPECT_EQ(messages.Count(), 1);
           EXPECT_TRUE(form.CoreImageList.Boxes.empty());
           EXPECT_TRUE(form.PremenstImages.empty());
         }
         // A file just opened asks nothing.
         answers.File = other;
         messages.Clear();
         form.mfOpenClick();
         EXPECT_EQ(form.SettingData.CurrentFileName, other);
         form.mfOpenClick();
         EXPECT_EQ(messages.Count(), 0);
         // Boxes just saved ask nothing.
         form.CoreImageList.Boxes.push_back(Box("10.00", "15.00", {Photo(64, 48, ciaAdopted)}));
         answers.File = t.FData + u"/saved.cpd"_s;
         form.mfSaveAsClick();
         messages.Clear();
         // New empties a saved document without asking, and the close right after it is silent
         // too: the emptied window does not count as a change against the saved file.
         form.mfNewClick();
         EXPECT_TRUE(form.close());
         EXPECT_EQ(messages.Count(), 0);
       }},
      {"a link to an exchange XML writes nothing to it, says so and stays in the .cpd",
       [](CoreImageManagerFile& t, TCoreImageManagerMainForm& form, TDialogAnswers& answers, TZrMessageRecorder& messages) {
         const QString cpd = t.FData + u"/B-1.cpd"_s;
         answers.File = cpd;
         form.mfSaveAsClick();
         const QString xml = t.FData + u"/BOREHOLE.XML"_s;
         ASSERT_TRUE(QFile::copy(ZrTestDataPath(u"boring-xml/BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"_s), xml));
         // The whole content is kept, so even a rewrite of equal length would show. The folder
         // listing further down also rules out a new log or temporary file beside the XML.
         const QByteArray before = ZrReadFileBytes(xml);
         answers.File = xml;
         messages.Clear();
         form.mfRefBorLogClick();
         EXPECT_EQ(messages.Texts(),
                   QStringList{u"柱状図ファイルがbdf形式ではないため、関連付け情報はコア写真整理データファイルにのみ保存されます"_s});
         EXPECT_EQ(ZrReadFileBytes(xml), before);
         EXPECT_EQ(QDir(t.FData).entryList(QDir::Files), (QStringList{u"B-1.cpd"_s, u"BOREHOLE.XML"_s}));
         EXPECT_EQ(form.CoreImageList.LogFileName, xml);
         EXPECT_FALSE(form.CoreImageList.BoringName.isEmpty());
         // Save goes to the current .cpd without a dialog. Reading it back shows that the link and
         // the boring name are part of the stored document and not just of the window.
         form.mfSaveClick();
         TCoreImageDepthList saved;
         ASSERT_TRUE(LoadCoreImageFile(cpd, saved));
         EXPECT_EQ(saved.LogFileName, xml);
         EXPECT_EQ(saved.BoringName, form.CoreImageList.BoringName);
       }},
      {"the link without a current file asks for Save As first",
       [](CoreImageManagerFile&, TCoreImageManagerMainForm& form, TDialogAnswers& answers, TZrMessageRecorder& messages) {
         // The refusal comes before the file dialog, so there is no request, and the document
         // stays without a link.
         form.mfRefBorLogClick();
         EXPECT_EQ(messages.Texts(), QStringList{u"名前をつけて保存しないと関連付けできません"_s});
         EXPECT_TRUE(answers.Requests.empty());
         EXPECT_TRUE(form.CoreImageList.LogFileName.isEmpty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Files and window settings of the previous row are removed before the new window is built;
    // otherwise a row that expects an empty folder or exactly one recent file would depend on the
    // order of the table.
    QDir(FData).removeRecursively();
    QDir().mkpath(FData);
    QFile::remove(GetCoreImageManagerSettingFileName());
    TCoreImageManagerMainForm& form = Show();
    TDialogAnswers answers;
    TZrMessageRecorder messages(ZrMsgYes);
    c.run(*this, form, answers, messages);
  }
}

// Everything a save would write counts as unsaved work: New, Open and the close ask before it
// goes, whether it is a link to a log, an adoption, a cut-out or a cell typed on the
// information sheet; a file just opened and looked at on every page asks nothing.
TEST_F(CoreImageManagerFile, NewOpenAndCloseAskBeforeAnyEditASaveWouldWrite) {
  // Written once and shared by the steps. That works because neither link changes its log: the
  // .bdf is refused with No, and nothing is written to an XML.
  const QString bdf = WriteLogFile(u"B-1.bdf"_s, u"B-1"_s);
  const QString xml = FData + u"/BOREHOLE.XML"_s;
  ASSERT_TRUE(QFile::copy(ZrTestDataPath(u"boring-xml/BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"_s), xml));
  struct Step {
    const char* what;
    std::function<void(TCoreImageManagerMainForm&, TDialogAnswers&, TZrMessageRecorder&)> edit;  // null: none
  } steps[] = {
      {"nothing but every page looked at",
       [](TCoreImageManagerMainForm& form, TDialogAnswers&, TZrMessageRecorder&) {
         // Visiting the information sheet must not count as an edit, even if showing it fills its
         // cells.
         form.JobPage->setCurrentWidget(form.InfoTab);
         form.JobPage->setCurrentWidget(form.OrganizeTab);
       }},
      {"a link to a .bdf kept out of the log (No)",
       [&bdf](TCoreImageManagerMainForm& form, TDialogAnswers& answers, TZrMessageRecorder& messages) {
         answers.File = bdf;
         messages.QueueAnswers({ZrMsgNo});
         form.mfRefBorLogClick();
         ASSERT_EQ(form.CoreImageList.LogFileName, bdf);
       }},
      {"a link to an exchange file",
       [&xml](TCoreImageManagerMainForm& form, TDialogAnswers& answers, TZrMessageRecorder&) {
         answers.File = xml;
         form.mfRefBorLogClick();
         ASSERT_EQ(form.CoreImageList.LogFileName, xml);
       }},
      {"the adoption taken off",
       [](TCoreImageManagerMainForm& form, TDialogAnswers&, TZrMessageRecorder&) {
         // The data is changed directly, with no command involved, so the question has to come
         // from the state of the document and not from a command having been used.
         form.CoreImageList.Boxes[0].Images[0].Attribute = ciaNone;
       }},
      {"the cut-out's box range moved",
       [](TCoreImageManagerMainForm& form, TDialogAnswers&, TZrMessageRecorder&) {
         TCoreImageData& photo = form.CoreImageList.Boxes[0].Images[0];
         photo.BoxRangeSet = true;
         photo.BoxRange[0] += 4;
         photo.BoxRange[2] += 40;
       }},
      {"a place typed on the information sheet",
       [](TCoreImageManagerMainForm& form, TDialogAnswers&, TZrMessageRecorder&) {
         // The sheet's page is opened first, then the text goes into the first row below the fixed
         // ones, as typing there would put it.
         form.JobPage->setCurrentWidget(form.InfoTab);
         form.InfoSheet->SetCells(4, form.InfoSheet->FixedRows(), u"現場の奥"_s);
       }},
  };
  const QString cpd = WriteBoxFile(u"B-1.cpd"_s);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    TCoreImageManagerMainForm& form = Show();
    TDialogAnswers answers;
    {
      // The inner block ends this recorder before the next one starts, which keeps anything said
      // while loading out of the messages checked later.
      TZrMessageRecorder quiet;
      ASSERT_TRUE(form.LoadDataFile(cpd));
    }
    TZrMessageRecorder messages(ZrMsgNo);
    step.edit(form, answers, messages);
    // The step's text decides what is expected: the one beginning with "nothing" is the unedited
    // case. Rewording that label, or starting another with the same word, changes what the test
    // demands.
    const bool edited = std::string(step.what).rfind("nothing", 0) != 0;
    // The link steps raise messages of their own, which must not be mixed with the questions. The
    // emptied File then makes the unedited window's Open end in a cancelled dialog.
    messages.Clear();
    answers.File.clear();
    form.mfNewClick();
    form.mfOpenClick();
    EXPECT_EQ(form.close(), !edited);
    EXPECT_EQ(messages.Texts(), edited ? (QStringList{u"現在のデータを廃棄して新規作成しますか?"_s,
                                                      u"現在のデータを廃棄して別のファイルを読み込みしますか?"_s,
                                                      u"現在のデータを廃棄して終了しますか?"_s})
                                       : QStringList());
    // The unedited window has already been closed, so there is nothing left to save.
    if (!edited) continue;
    EXPECT_EQ(form.CoreImageList.Boxes.size(), 1u) << "No keeps the document";
    // After a save nothing is asked, and the file holds the edit.
    answers.File = FData + u"/saved.cpd"_s;
    // The save goes to a second file, so B-1.cpd stays as written for the steps that follow.
    form.mfSaveAsClick();
    messages.Clear();
    EXPECT_TRUE(form.close());
    EXPECT_EQ(messages.Count(), 0);
  }
}

// An adopted photograph written over an older picture of its name on a full disk (none or a
// few kilobytes left) or into a read-only folder: the old picture stays byte for byte, no
// temporary file is left, and the message gives the system's reason and the file.
TEST_F(CoreImageManagerFile, AnAdoptedPhotoTheSystemRefusesKeepsTheOldPictureAndSaysWhy) {
  // The first place is used twice, once with no room at all and once with 8192 bytes, too few for
  // the noise picture. The write then fails either at the start or after part of the data has gone
  // out.
  const struct {
    TZrRefusingPlace Place;
    qint64 Free;  // bytes given back from the filler
  } places[] = {{kZrRefusingPlaces[0], 0}, {kZrRefusingPlaces[0], 8192}, {kZrRefusingPlaces[1], 0}};
  for (const auto& entry : places) {
    SCOPED_TRACE(std::string(entry.Place.Name) + " " + std::to_string(entry.Free));
    TCoreImageManagerMainForm& form = Show();
    form.CoreImageList.Boxes = {Box("0.00", "5.00", {NoisyPhoto(300, 200, ciaAdopted)})};
    const QString folder = FData + u"/mounted"_s;
    // The box from 0.00 to 5.00 and the prefix B-1 must yield exactly the name given here;
    // otherwise the export would write beside the old picture and not over it. The lambda itself
    // checks the message alone.
    const bool mounted = ZrSaveOverOldFile(entry.Place, folder, u"B-1_000-005.jpg"_s, [&](const QString& path) {
      if (entry.Free > 0) {
        QFile filler(folder + u"/.filler"_s);
        // Shortening the filler returns that many bytes to the file system. A failed assertion
        // leaves only the lambda, not the loop around it.
        ASSERT_TRUE(filler.resize(filler.size() - entry.Free));
      }
      TDialogAnswers answers;
      answers.Folder = folder;
      answers.Prefix = u"B-1"_s;
      TZrMessageRecorder messages;
      form.mfeSaveAdoptPhotosClick();
      ASSERT_EQ(messages.Count(), 1);
      const QStringList lines = messages.Texts()[0].split(u'\n');
      // Fatal because the second line is read below; with fewer lines that access would be out of
      // range.
      ASSERT_EQ(lines.size(), 2) << messages.Texts()[0].toStdString();
      EXPECT_EQ(lines[0], path + u"の保存に失敗しました"_s);
      // Only the end of the line is compared, namely the system's text for this place's error and
      // the path. The wording before it is left open.
      EXPECT_TRUE(lines[1].endsWith(u": "_s + ZrSystemErrorText(entry.Place.Error) + u": "_s + path))
          << lines[1].toStdString();
    });
    // Skipping ends the whole test at the first place that cannot be mounted, so the remaining
    // entries are not tried.
    if (!mounted) GTEST_SKIP() << "no file system of its own can be mounted here";
  }
}
