// The boring tabs: drawn as the toolkit's tab bar draws the same captions, and answering a
// click, the arrow keys and the wheel by selecting a tab with one signal.

#include "Boringtabbar.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTabBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList Captions(int count) {
  QStringList captions;
  for (int i = 0; i < count; ++i) captions.append(i % 3 == 0 ? u"No.%1"_s.arg(i + 1) : u"Br-%1 孔"_s.arg(i + 1));
  return captions;
}

struct TLookCase {
  const char* Name;
  int Count;
  int Width;
  int Current;
};
// A case by its name in test names and failures (not as the bytes of the struct).
void PrintTo(const TLookCase& c, std::ostream* os) { *os << c.Name; }

class BoringTabBarLook : public ::testing::TestWithParam<TLookCase> {};

TEST_P(BoringTabBarLook, DrawsAsTheToolkitTabBar) {
  const TLookCase& c = GetParam();
  QWidget window;
  window.resize(c.Width, 200);
  QTabBar toolkit(&window);
  toolkit.setExpanding(false);
  toolkit.setDrawBase(true);
  for (const QString& caption : Captions(c.Count)) toolkit.addTab(caption);
  stratsum::TBoringTabBar ours(&window);
  ours.SetTabs(Captions(c.Count));
  window.show();
  toolkit.setGeometry(0, 0, c.Width, toolkit.sizeHint().height());
  ours.setGeometry(0, 100, c.Width, ours.sizeHint().height());
  toolkit.setCurrentIndex(c.Current);
  ours.setCurrentIndex(c.Current);
  QApplication::processEvents();

  ASSERT_EQ(ours.sizeHint().height(), toolkit.sizeHint().height());
  ASSERT_EQ(ours.count(), toolkit.count());
  for (int i = 0; i < c.Count; ++i) ASSERT_EQ(ours.tabRect(i), toolkit.tabRect(i)) << "tab " << i;
  const QImage expected = toolkit.grab().toImage();
  const QImage actual = ours.grab().toImage();
  ASSERT_EQ(actual.size(), expected.size());
  EXPECT_TRUE(actual == expected);
}

INSTANTIATE_TEST_SUITE_P(Tabs, BoringTabBarLook,
                         ::testing::Values(TLookCase{"OneTab", 1, 400, 0}, TLookCase{"FewTabsFirstSelected", 4, 600, 0},
                                           TLookCase{"FewTabsLastSelected", 4, 600, 3},
                                           TLookCase{"ScrolledToTheMiddle", 60, 500, 30},
                                           TLookCase{"ScrolledToTheEnd", 60, 500, 59}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(BoringTabBar, SelectsOnClickKeysAndWheelWithOneSignal) {
  stratsum::TBoringTabBar bar;
  bar.resize(600, 40);
  bar.show();
  QSignalSpy changed(&bar, &stratsum::TBoringTabBar::currentChanged);
  bar.SetTabs(Captions(5));
  EXPECT_EQ(bar.currentIndex(), 0);
  EXPECT_EQ(changed.count(), 0);  // filling selects the first tab without a word
  EXPECT_EQ(bar.tabText(4), u"Br-5 孔"_s);
  EXPECT_EQ(bar.tabText(5), QString());

  const QPoint third = bar.tabRect(2).center();
  QMouseEvent press(QEvent::MouseButtonPress, third, bar.mapToGlobal(third), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(&bar, &press);
  EXPECT_EQ(bar.currentIndex(), 2);
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, {});
  QApplication::sendEvent(&bar, &right);
  EXPECT_EQ(bar.currentIndex(), 3);
  QWheelEvent up(QPointF(10, 10), bar.mapToGlobal(QPointF(10, 10)), {}, QPoint(0, 120), Qt::NoButton, {},
                 Qt::NoScrollPhase, false);
  QApplication::sendEvent(&bar, &up);
  EXPECT_EQ(bar.currentIndex(), 2);
  ASSERT_EQ(changed.count(), 3);
  EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
  EXPECT_EQ(changed.at(2).at(0).toInt(), 2);

  // The same tab again, a tab out of range or a key past the end signal nothing.
  bar.setCurrentIndex(2);
  bar.setCurrentIndex(9);
  bar.setCurrentIndex(4);
  QApplication::sendEvent(&bar, &right);
  EXPECT_EQ(bar.currentIndex(), 4);
  EXPECT_EQ(changed.count(), 4);
}

}  // namespace
