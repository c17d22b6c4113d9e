#pragma once
// Collapsible panels stacked in a scrolling column: each panel has a caption header that
// collapses and expands its client area, and several may be open at once. The group scrolls
// with the mouse wheel when its panels are taller than the group.

#include <QScrollArea>
#include <QString>
#include <QWidget>

#include <vector>

class QToolButton;
class QVBoxLayout;

class TCategoryPanel : public QWidget {
  Q_OBJECT

 public:
  // A panel with its caption and a client area of clientHeight pixels (expanded).
  explicit TCategoryPanel(const QString& caption, int clientHeight, QWidget* parent = nullptr);

  QString Caption() const;
  void SetCaption(const QString& caption);
  // The client area, where the panel's controls go.
  QWidget* Client() const { return FClient; }
  // The client height the panel shows when expanded (kept while collapsed).
  int ClientHeight() const { return FClientHeight; }
  void SetClientHeight(int height);
  bool Collapsed() const { return FCollapsed; }
  void Collapse();
  // Expands the panel and emits OnExpand.
  void Expand();
  int Tag = 0;

 signals:
  void OnExpand(TCategoryPanel* panel);
  void OnCollapse(TCategoryPanel* panel);

 private:
  void Apply();
  QToolButton* FHeader;
  QWidget* FClient;
  int FClientHeight;
  bool FCollapsed = false;
};

class TCategoryPanelGroup : public QScrollArea {
  Q_OBJECT

 public:
  explicit TCategoryPanelGroup(QWidget* parent = nullptr);

  // Appends a panel at the bottom; the group owns it.
  TCategoryPanel* AddPanel(const QString& caption, int clientHeight);
  const std::vector<TCategoryPanel*>& Panels() const { return FPanels; }
  void CollapseAll();
  void ExpandAll();
  int HeaderHeight() const { return 18; }
  // Scrolls by a number of pixels (positive: down).
  void ScrollBy(int pixels);

 private:
  QWidget* FSheet;
  QVBoxLayout* FLayout;
  std::vector<TCategoryPanel*> FPanels;
};

// The fit of a group's panels to a screen's pixels per inch, as the forms do it at creation:
// at 96 (or below 1, no screen) every panel is collapsed; otherwise every collapsed panel is
// expanded, its client height multiplied by ppi / 96 (truncated) and collapsed again, while
// panels that were expanded are collapsed unscaled.
void ScaleCategoryPanels(TCategoryPanelGroup& group, double ppi);
