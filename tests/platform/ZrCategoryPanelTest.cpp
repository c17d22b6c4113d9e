// The category panels: several open at once, the signals, the client height kept while
// collapsed, and the fit to a screen's pixels per inch.

#include "ZrCategoryPanel.h"

#include <QToolButton>

#include <gtest/gtest.h>

TEST(CategoryPanel, PanelsOpenTogetherAndKeepTheirHeightWhileCollapsed) {
  TCategoryPanelGroup group;
  TCategoryPanel* a = group.AddPanel(QStringLiteral("A"), 100);
  TCategoryPanel* b = group.AddPanel(QStringLiteral("B"), 41);
  a->Tag = 7;
  int expanded = 0;
  QObject::connect(b, &TCategoryPanel::OnExpand, [&](TCategoryPanel* p) { expanded += p == b ? 1 : 100; });
  group.CollapseAll();
  EXPECT_TRUE(a->Collapsed() && b->Collapsed());
  EXPECT_EQ(a->height(), group.HeaderHeight());
  a->Expand();
  b->Expand();
  EXPECT_FALSE(a->Collapsed());
  EXPECT_FALSE(b->Collapsed());  // unlike a tool box, the first stays open
  EXPECT_EQ(expanded, 1);
  EXPECT_EQ(a->height(), group.HeaderHeight() + 100);
  b->findChild<QToolButton*>()->click();  // the header collapses
  EXPECT_TRUE(b->Collapsed());
  EXPECT_EQ(b->ClientHeight(), 41);
  EXPECT_EQ(a->Tag, 7);
}

TEST(CategoryPanel, FitToPixelsPerInchScalesOnlyCollapsedPanels) {
  struct TCase {
    double ppi;
    int open;       // client height of the panel expanded before the fit
    int collapsed;  // client height of the panel collapsed before the fit
  };
  const TCase cases[] = {{96, 80, 41}, {144, 80, 61}, {120, 80, 51}, {0, 80, 41}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.ppi);
    TCategoryPanelGroup group;
    TCategoryPanel* open = group.AddPanel(QStringLiteral("open"), 80);
    TCategoryPanel* shut = group.AddPanel(QStringLiteral("shut"), 41);
    shut->Collapse();
    ScaleCategoryPanels(group, c.ppi);
    EXPECT_TRUE(open->Collapsed());
    EXPECT_TRUE(shut->Collapsed());
    EXPECT_EQ(open->ClientHeight(), c.open);
    EXPECT_EQ(shut->ClientHeight(), c.collapsed);
  }
}
