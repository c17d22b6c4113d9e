// Stratsum's boring tabs: one tab per boring of the take-off, thousands of them.
//
// Drawn and answered like the toolkit's tab bar (the style's tabs, base line and scroll arrows,
// the arrow keys, the wheel and a click), but filled with every caption at once: the toolkit's
// bar walks and lays out all its tabs for each tab added, which made a list of 8,000 borings
// take seconds; here setting the tabs measures each caption once.

#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QStyleOptionTab;
class QToolButton;

namespace stratsum {

class TBoringTabBar : public QWidget {
  Q_OBJECT

 public:
  explicit TBoringTabBar(QWidget* parent = nullptr);

  // Replaces every tab by one per caption and selects the first, without a signal.
  void SetTabs(const QStringList& captions);
  int count() const { return static_cast<int>(FTabs.size()); }
  QString tabText(int index) const;
  int currentIndex() const { return FCurrent; }
  // Selects a tab, scrolls it into view and signals the change; an index out of range is ignored.
  void setCurrentIndex(int index);
  // The tab's place in the bar's coordinates (scrolled), empty out of range.
  QRect tabRect(int index) const;
  int tabAt(const QPoint& position) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void currentChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct TTab {
    QString Text;
    int Left = 0;   // unscrolled, from the bar's left edge
    int Width = 0;
  };

  void InitTabOption(QStyleOptionTab& option, int index) const;
  QSize TabSizeHint(int index) const;
  // Measures every tab (a font or style change, new tabs) and places them.
  void Measure();
  // Shows or hides the scroll arrows and keeps the offset within the tabs.
  void Arrange();
  // The part of the bar the tabs are seen in (left of the arrows when they are shown).
  QRect ScrollRect() const;
  void MakeVisible(int index);
  void Scroll(int direction);

  std::vector<TTab> FTabs;
  int FCurrent = -1;
  int FHeight = 0;
  int FScrollOffset = 0;
  int FHover = -1;
  QPoint FWheelDelta;
  QToolButton* FLeftButton;
  QToolButton* FRightButton;
};

}  // namespace stratsum
