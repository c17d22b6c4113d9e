#include "Boringtabbar.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabBarBase>
#include <QTabBar>
#include <QStylePainter>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace stratsum {

TBoringTabBar::TBoringTabBar(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::TabFocus);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setAttribute(Qt::WA_Hover);
  setMouseTracking(true);
  auto arrow = [this](Qt::ArrowType type, const char* name, int direction) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(type);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    connect(button, &QToolButton::clicked, this, [this, direction] { Scroll(direction); });
    return button;
  };
  FLeftButton = arrow(Qt::LeftArrow, "ScrollLeftButton", -1);
  FRightButton = arrow(Qt::RightArrow, "ScrollRightButton", 1);
}

void TBoringTabBar::SetTabs(const QStringList& captions) {
  FTabs.assign(static_cast<std::size_t>(captions.size()), TTab{});
  for (std::size_t i = 0; i < FTabs.size(); ++i) FTabs[i].Text = captions[static_cast<qsizetype>(i)];
  FCurrent = FTabs.empty() ? -1 : 0;
  FHover = -1;
  FScrollOffset = 0;
  Measure();
}

QString TBoringTabBar::tabText(int index) const {
  return index >= 0 && index < count() ? FTabs[static_cast<std::size_t>(index)].Text : QString();
}

void TBoringTabBar::setCurrentIndex(int index) {
  if (index < 0 || index >= count() || index == FCurrent) return;
  FCurrent = index;
  MakeVisible(index);
  update();
  emit currentChanged(index);
}

QRect TBoringTabBar::tabRect(int index) const {
  if (index < 0 || index >= count()) return {};
  const TTab& tab = FTabs[static_cast<std::size_t>(index)];
  return {tab.Left - FScrollOffset, 0, tab.Width, FHeight};
}

int TBoringTabBar::tabAt(const QPoint& position) const {
  if (position.y() < 0 || position.y() >= FHeight) return -1;
  const int x = position.x() + FScrollOffset;
  const auto after = std::upper_bound(FTabs.begin(), FTabs.end(), x, [](int at, const TTab& tab) { return at < tab.Left; });
  if (after == FTabs.begin()) return -1;
  const auto tab = std::prev(after);
  return x < tab->Left + tab->Width ? static_cast<int>(tab - FTabs.begin()) : -1;
}

QSize TBoringTabBar::sizeHint() const {
  return {FTabs.empty() ? 0 : FTabs.back().Left + FTabs.back().Width, FHeight};
}

QSize TBoringTabBar::minimumSizeHint() const { return {FRightButton->sizeHint().width() * 2 + 75, FHeight}; }

void TBoringTabBar::InitTabOption(QStyleOptionTab& option, int index) const {
  option.initFrom(this);
  option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
  option.rect = tabRect(index);
  option.row = 0;
  const bool current = index == FCurrent;
  if (current) option.state |= QStyle::State_Selected;
  if (current && hasFocus()) option.state |= QStyle::State_HasFocus;
  if (isActiveWindow()) option.state |= QStyle::State_Active;
  if (index == FHover) option.state |= QStyle::State_MouseOver;
  option.shape = QTabBar::RoundedNorth;
  option.text = tabText(index);
  const int size = style()->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, this);
  option.iconSize = QSize(size, size);
  if (index > 0 && index - 1 == FCurrent)
    option.selectedPosition = QStyleOptionTab::PreviousIsSelected;
  else if (index + 1 < count() && index + 1 == FCurrent)
    option.selectedPosition = QStyleOptionTab::NextIsSelected;
  else
    option.selectedPosition = QStyleOptionTab::NotAdjacent;
  const bool first = index == 0, last = index == count() - 1;
  option.position = first && last ? QStyleOptionTab::OnlyOneTab
                    : first       ? QStyleOptionTab::Beginning
                    : last        ? QStyleOptionTab::End
                                  : QStyleOptionTab::Middle;
  option.tabIndex = index;
}

// The size the toolkit's bar gives a tab of text alone.
QSize TBoringTabBar::TabSizeHint(int index) const {
  QStyleOptionTab option;
  InitTabOption(option, index);
  const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
  const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
  const QFontMetrics metrics = fontMetrics();
  const int textWidth = metrics.size(Qt::TextShowMnemonic, option.text).width();
  const QSize contents(textWidth + hframe, metrics.height() + vframe);
  return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
}

void TBoringTabBar::Measure() {
  int left = 0;
  FHeight = 0;
  for (int i = 0; i < count(); ++i) {
    const QSize size = TabSizeHint(i);
    TTab& tab = FTabs[static_cast<std::size_t>(i)];
    tab.Left = left;
    tab.Width = size.width();
    left += size.width();
    FHeight = std::max(FHeight, size.height());
  }
  updateGeometry();
  Arrange();
  MakeVisible(FCurrent);
  update();
}

QRect TBoringTabBar::ScrollRect() const {
  if (FLeftButton->isHidden()) return rect();
  QRect area = rect();
  area.setRight(FLeftButton->geometry().left() - 1);
  if (FScrollOffset > 0) {
    QStyleOptionTab option;
    InitTabOption(option, 0);
    option.rect = rect();
    area.setLeft(style()->subElementRect(QStyle::SE_TabBarTearIndicatorLeft, &option, this).right() + 1);
  }
  return area;
}

void TBoringTabBar::Arrange() {
  const int total = sizeHint().width();
  if (total > width() && !FTabs.empty()) {
    QStyleOption option;
    option.initFrom(this);
    QRect left = style()->subElementRect(QStyle::SE_TabBarScrollLeftButton, &option, this);
    QRect right = style()->subElementRect(QStyle::SE_TabBarScrollRightButton, &option, this);
    const int buttonWidth = style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, &option, this);
    left.setWidth(buttonWidth);
    right.setLeft(right.right() - buttonWidth + 1);
    FLeftButton->setGeometry(left);
    FRightButton->setGeometry(right);
    FLeftButton->show();
    FRightButton->show();
    const int seen = std::max(0, FLeftButton->geometry().left());
    FScrollOffset = std::clamp(FScrollOffset, 0, std::max(0, total - seen));
  } else {
    FLeftButton->hide();
    FRightButton->hide();
    FScrollOffset = 0;
  }
  FLeftButton->setEnabled(FScrollOffset > 0);
  FRightButton->setEnabled(FScrollOffset + ScrollRect().right() + 1 < total);
}

void TBoringTabBar::MakeVisible(int index) {
  if (index < 0 || index >= count() || FLeftButton->isHidden()) return;
  const TTab& tab = FTabs[static_cast<std::size_t>(index)];
  const QRect area = ScrollRect();
  if (tab.Left - FScrollOffset < area.left())
    FScrollOffset = index == 0 ? 0 : tab.Left - area.left();
  else if (tab.Left + tab.Width - FScrollOffset > area.right() + 1)
    FScrollOffset = tab.Left + tab.Width - (area.right() + 1);
  Arrange();
  update();
}

// An arrow brings the next tab cut off on its side wholly into view.
void TBoringTabBar::Scroll(int direction) {
  const QRect area = ScrollRect();
  if (direction < 0) {
    for (int i = count() - 1; i >= 0; --i)
      if (FTabs[static_cast<std::size_t>(i)].Left - FScrollOffset < area.left()) return MakeVisible(i);
  } else {
    for (int i = 0; i < count(); ++i) {
      const TTab& tab = FTabs[static_cast<std::size_t>(i)];
      if (tab.Left + tab.Width - FScrollOffset > area.right() + 1) return MakeVisible(i);
    }
  }
}

void TBoringTabBar::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionTabBarBase base;
  base.initFrom(this);
  base.shape = QTabBar::RoundedNorth;
  base.documentMode = false;
  QStyleOptionTab overlapOption;
  overlapOption.shape = QTabBar::RoundedNorth;
  const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &overlapOption, this);
  if (parentWidget() && overlap > 0) base.rect = QRect(0, height() - overlap, width(), overlap);
  base.tabBarRect = QRect(-FScrollOffset, 0, sizeHint().width(), FHeight);
  base.selectedTabRect = tabRect(FCurrent);
  painter.drawPrimitive(QStyle::PE_FrameTabBarBase, base);

  QRegion buttons;
  if (!FLeftButton->isHidden()) buttons = QRegion(FLeftButton->geometry()) | QRegion(FRightButton->geometry());
  if (!buttons.isEmpty()) painter.setClipRegion(QRegion(rect()) - buttons);
  // Only the tabs in view are drawn, the current one last (over its neighbours).
  const int from = std::max(0, tabAt(QPoint(0, 0)));
  int cutLeft = -1;
  for (int i = from; i < count(); ++i) {
    const QRect place = tabRect(i);
    if (place.left() > width()) break;
    if (place.left() < ScrollRect().left()) cutLeft = i;
    if (i == FCurrent) continue;
    QStyleOptionTab option;
    InitTabOption(option, i);
    painter.drawControl(QStyle::CE_TabBarTab, option);
  }
  if (FCurrent >= 0) {
    QStyleOptionTab option;
    InitTabOption(option, FCurrent);
    painter.drawControl(QStyle::CE_TabBarTab, option);
  }
  if (!FLeftButton->isHidden() && cutLeft >= 0 && FScrollOffset > 0) {
    QStyleOptionTab option;
    InitTabOption(option, cutLeft);
    option.rect = rect();
    option.rect = style()->subElementRect(QStyle::SE_TabBarTearIndicatorLeft, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorTabTearLeft, option);
  }
}

void TBoringTabBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
  MakeVisible(FCurrent);
}

void TBoringTabBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->ignore();
  const int index = tabAt(event->position().toPoint());
  if (index >= 0) setCurrentIndex(index);
}

void TBoringTabBar::mouseMoveEvent(QMouseEvent* event) {
  const int hover = tabAt(event->position().toPoint());
  if (hover != FHover) {
    FHover = hover;
    update();
  }
  QWidget::mouseMoveEvent(event);
}

void TBoringTabBar::leaveEvent(QEvent* event) {
  FHover = -1;
  update();
  QWidget::leaveEvent(event);
}

void TBoringTabBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) return event->ignore();
  const int step = event->key() == (isRightToLeft() ? Qt::Key_Right : Qt::Key_Left) ? -1 : 1;
  setCurrentIndex(FCurrent + step);
}

// A wheel step goes to the tab before or after, as the toolkit's bar does.
void TBoringTabBar::wheelEvent(QWheelEvent* event) {
  FWheelDelta += event->angleDelta();
  const int x = FWheelDelta.x() / QWheelEvent::DefaultDeltasPerStep;
  const int y = FWheelDelta.y() / QWheelEvent::DefaultDeltasPerStep;
  int step = 0;
  if (x > 0 || y > 0) step = -1;
  else if (x < 0 || y < 0) step = 1;
  if (step == 0) return event->accept();
  FWheelDelta = QPoint();
  const int before = FCurrent;
  setCurrentIndex(FCurrent + step);
  if (FCurrent != before) return event->accept();
  QWidget::wheelEvent(event);
}

void TBoringTabBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Measure();
  QWidget::changeEvent(event);
}

}  // namespace stratsum
