// Siteboard's two questions that guard a write which loses data, on an 800 x 600 screen
// (tests/data/screens/screen-800x600.json): the push of the project's values into boring files
// newer than its version, and the delivery that converts them. Over a list of 52 files the box
// keeps its warning, its question and its buttons on the screen, scrolls the list with its long
// lines wrapped, and offers いいえ as its default.
#include "Bedmanagermain_io.h"

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bedmanagertableupdate.h"
#include "CalsFrm2.h"
#include "Direditorsetting.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrMessageBoxShot.h"
#include "ZrProjectFixture.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kNewerFiles = 52;

class SmallScreenQuestions : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    SetTableUpdateMethodHook([](TSelTableUpdateMethodDialog& dialog) { dialog.OkButton->click(); });
    // A survey's folders as a user names them, deep enough that a file's line is wider than the
    // box: 52 files of 4.00, copies of the two 4.00 samples.
    Docs = QDir(Dir.path()).filePath(u"令和8年度 一般国道改良工事に伴う地質調査業務委託/ボーリング交換データ"_s);
    ASSERT_TRUE(QDir().mkpath(Docs));
    const QStringList samples = {
        ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s),
        ZrTestDataPath(u"boring-xml/BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"_s)};
    Project.AgencyKind = 2;
    Project.ExchangeVersion = 210;
    for (int k = 0; k < kNewerFiles; ++k) {
      const QString& sample = samples[k % 2];
      const QString copy = QDir(Docs).filePath(u"%1-%2"_s.arg(k + 1, 2, 10, QChar(u'0')).arg(QFileInfo(sample).fileName()));
      ASSERT_TRUE(QFile::copy(sample, copy));
      QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
      TBedManagerBoring boring;
      boring.serial = k + 1;
      boring.name = u"No.%1"_s.arg(k + 1);
      boring.file_name = copy;
      Project.Borings.push_back(boring);
    }
  }
  void TearDown() override {
    SetTableUpdateMethodHook({});
    FStore.reset();
    ZrSetProgramFolder(QString());
  }

  // What the box showed, measured while it was on the screen.
  struct TShownBox {
    QString Text;
    bool Scrolling = false;
    QRect Frame;
    QRect Head;            // the head label, on the screen
    bool HeadWhole = false;  // tall enough for its wrapped lines
    QString HeadText;
    QRect List;
    bool ListWraps = false;
    bool ListScrolls = false;
    bool SidewaysBar = false;
    QList<QRect> Buttons;
    QString Default;  // the default button's standard role: "No", "Yes"
  };
  TShownBox Inspect(const QString& png, const std::function<void()>& action) {
    TShownBox shown;
    ZrInspectMessageBoxOf(action, [&](QDialog& box) {
      shown.Text = ZrShownMessageBoxText(box);
      shown.Frame = box.frameGeometry();
      // The head: the box's one label with a text (the other holds its icon).
      const QLabel* head = nullptr;
      for (const QLabel* label : box.findChildren<QLabel*>())
        if (!label->text().isEmpty()) head = label;
      const auto* list = box.findChild<QPlainTextEdit*>(u"Details"_s);
      shown.Scrolling = head && list;
      if (head) {
        shown.Head = QRect(head->mapToGlobal(QPoint(0, 0)), head->size());
        shown.HeadText = head->text();
        shown.HeadWhole = head->wordWrap() && head->isVisible() && head->height() >= head->heightForWidth(head->width());
      }
      if (list) {
        shown.List = QRect(list->mapToGlobal(QPoint(0, 0)), list->size());
        shown.ListWraps = list->lineWrapMode() == QPlainTextEdit::WidgetWidth;
        shown.ListScrolls = list->verticalScrollBar()->isVisible();
        shown.SidewaysBar = list->horizontalScrollBar()->isVisible() || list->horizontalScrollBar()->maximum() > 0;
      }
      if (const auto* buttons = box.findChild<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons()) {
          shown.Buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
          if (auto* push = qobject_cast<QPushButton*>(button); push && push->isDefault())
            shown.Default = buttons->standardButton(button) == QDialogButtonBox::No    ? u"No"_s
                            : buttons->standardButton(button) == QDialogButtonBox::Yes ? u"Yes"_s
                                                                                       : u"other"_s;
        }
      }
      if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty())
        box.grab().save(shots + u'/' + png);
    });
    return shown;
  }
  static void ExpectOnScreen(const TShownBox& shown, const QString& head, const QString& list) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(shown.Text, head + u"\n\n"_s + list);
    ASSERT_TRUE(shown.Scrolling) << "52 files fit no box of 800 x 600";
    const auto where = [](const QRect& r) {
      return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
             std::to_string(r.height());
    };
    EXPECT_TRUE(available.contains(shown.Frame)) << "box " << where(shown.Frame);
    // The warning and the question in view, whole.
    EXPECT_EQ(shown.HeadText, head);
    EXPECT_TRUE(available.contains(shown.Head)) << "head " << where(shown.Head);
    EXPECT_TRUE(shown.HeadWhole) << "the head is cut";
    // The list scrolls up and down only: its long lines wrap.
    EXPECT_TRUE(available.contains(shown.List)) << "list " << where(shown.List);
    EXPECT_TRUE(shown.ListWraps);
    EXPECT_TRUE(shown.ListScrolls);
    EXPECT_FALSE(shown.SidewaysBar) << "a line is wider than the list";
    ASSERT_EQ(shown.Buttons.size(), 2);
    for (const QRect& button : shown.Buttons) EXPECT_TRUE(available.contains(button)) << "button " << where(button);
    EXPECT_EQ(shown.Default, u"No"_s);
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  QTemporaryDir Dir;
  QString Docs;
  TBedManagerData Project;
  TZrMessageRecorder Messages;
};

TEST_F(SmallScreenQuestions, ThePushKeepsItsWarningAndQuestionInViewAndDefaultsToNo) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(800, 600));
  QStringList lines;
  for (const TBedManagerBoring& boring : Project.Borings) lines << boring.file_name + u" (4.00)"_s;
  const auto before = ZrFilesWithBytesUnder(Docs);
  const TShownBox shown = Inspect(u"push-newer-files-question-800x600.png"_s,
                                  [&] { PushToBoringFiles(nullptr, Project, Docs); });
  ExpectOnScreen(shown,
                 u"次のボーリングファイルはプロジェクトの適用規格のバージョン(2.10)より新しいバージョンです。\n"
                 u"これらはバージョン2.10で書き直され、古いバージョンで持てないデータは失われます。\n反映しますか?"_s,
                 lines.join(u'\n'));
  // Closed with its default: nothing is written.
  EXPECT_TRUE(ZrFilesWithBytesUnder(Docs) == before) << "a file was written after いいえ";
}

TEST_F(SmallScreenQuestions, TheDeliveryConversionKeepsItsWarningAndQuestionInViewAndDefaultsToNo) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(800, 600));
  QStringList lines;
  for (const TBedManagerBoring& boring : Project.Borings) lines << QFileInfo(boring.file_name).fileName() + u" (4.00)"_s;
  bool agreed = true;
  const TShownBox shown = Inspect(u"delivery-newer-borings-question-800x600.png"_s,
                                  [&] { agreed = ConfirmDeliveryConversion(Project); });
  ExpectOnScreen(shown,
                 u"次のボーリングファイルはプロジェクトの適用規格のバージョン(2.10)より新しいバージョンです。\n"
                 u"これらはバージョン2.10に変換して出力され、古いバージョンで持てないデータは失われます。\n作成しますか?"_s,
                 lines.join(u'\n'));
  EXPECT_FALSE(agreed);
}

}  // namespace
