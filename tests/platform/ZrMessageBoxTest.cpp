// The widget message box on the screen it opens on: a long list, whose lines the box wraps only
// when it is shown, scrolls inside a box that keeps itself and its buttons on the screen; a
// message that fits stays a plain box. Built three times: on the offscreen platform's own screen,
// on a 1,600 x 1,200 one and on an 800 x 600 one; each run takes the cases of its screen.
#include "ZrMessage.h"
#include "ZrMessageBoxShot.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QScreen>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The box of an incomplete delivery: a head and one entry per file not written, each entry a
// file, the source it came from and the system's reason with the target, wider than the box.
QString IncompleteDeliveryText(int entries, bool longEntries) {
  QStringList lines;
  for (int k = 1; k <= entries; ++k) {
    const QString target = u"LOG/BRG%1.PDF"_s.arg(k, 4, 10, QChar(u'0'));
    lines << (longEntries ? target + u": /home/user/現場/2026年度/柱状図/log%1.pdfのコピーに失敗しました"
                                     u" (一時ファイルに書き込めません: ディスクの空き容量が足りません:"
                                     u" /media/user/納品/BORING/"_s.arg(k, 2, 10, QChar(u'0')) +
                                     target + u')'
                          : target);
  }
  return u"電子納品データは不完全です。\n\n次のファイルが作成されていません:\n"_s + lines.join(u'\n');
}

struct TBoxCase {
  const char* what;
  QSize screen;  // the screen the case is for (the platform's own is 800 x 800)
  int entries;
  bool longEntries;
  bool scrolls;
};

const QSize kOwnScreen(800, 800), kLargeScreen(1600, 1200), kSmallScreen(800, 600);
const TBoxCase kCases[] = {
    {"25 long entries on the default screen", kOwnScreen, 25, true, true},
    {"100 short names on the default screen", kOwnScreen, 100, false, true},
    {"3 long entries on the default screen", kOwnScreen, 3, true, false},
    {"61 long entries on a large screen", kLargeScreen, 61, true, true},
    {"3 long entries on a large screen", kLargeScreen, 3, true, false},
    {"61 long entries on an 800 x 600 screen", kSmallScreen, 61, true, true},
    {"12 long entries on an 800 x 600 screen", kSmallScreen, 12, true, true},
};

TEST(WidgetMessageBox, ALongListScrollsInABoxThatKeepsItsButtonsOnTheScreen) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect available = screen->availableGeometry();
  int run = 0;
  for (const TBoxCase& c : kCases) {
    if (c.screen != screen->size()) continue;
    SCOPED_TRACE(c.what);
    ++run;
    const QString text = IncompleteDeliveryText(c.entries, c.longEntries);
    QString shown;
    bool plain = false;
    QRect frame;
    QList<QRect> buttons;
    bool sideways = false;     // the list hides the end of a line behind a sideways bar
    bool hidesLines = false;   // the list scrolls up and down
    bool tallest = false;      // the box as tall as it may be on the screen
    ZrInspectMessageBoxOf([&] { ShowPlatformMessage(text, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning); },
                          [&](QDialog& box) {
                            shown = ZrShownMessageBoxText(box);
                            plain = qobject_cast<QMessageBox*>(&box) != nullptr;
                            frame = box.frameGeometry();
                            if (const auto* list = box.findChild<QPlainTextEdit*>()) {
                              sideways = list->horizontalScrollBar()->maximum() > 0;
                              hidesLines = list->verticalScrollBar()->maximum() > 0;
                            }
                            tallest = box.height() >= box.maximumHeight();
                            for (const QAbstractButton* button : box.findChildren<QAbstractButton*>())
                              if (button->isVisible())
                                buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
                            if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty())
                              box.grab().save(shots + u"/message-box-%1x%2-%3%4.png"_s.arg(screen->size().width())
                                                          .arg(screen->size().height())
                                                          .arg(c.entries)
                                                          .arg(c.longEntries ? u"-long"_s : QString()));
                          });
    EXPECT_EQ(shown, text);
    EXPECT_EQ(plain, !c.scrolls);
    EXPECT_TRUE(available.contains(frame)) << "box " << frame.x() << "," << frame.y() << " " << frame.width()
                                           << "x" << frame.height() << " on a screen of " << available.width()
                                           << "x" << available.height();
    // A long line wraps; a list that scrolls has taken all the height the screen gives.
    EXPECT_FALSE(sideways) << "a line is wider than the list";
    if (hidesLines) {
      EXPECT_TRUE(tallest) << "the list scrolls in a box that may grow";
    }
    ASSERT_FALSE(buttons.isEmpty());
    for (const QRect& button : buttons)
      EXPECT_TRUE(available.contains(button)) << "button at " << button.x() << "," << button.y();
  }
  EXPECT_GT(run, 0) << "no case for a screen of " << screen->size().width() << "x" << screen->size().height();
}

}  // namespace
