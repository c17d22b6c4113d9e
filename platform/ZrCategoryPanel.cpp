/*
 * Shows each panel from two stored values, the collapsed flag and the client height: a change to
 * either ends in Apply, which derives the arrow, the client's visibility and the panel's fixed
 * height again. The group stacks its panels on a sheet inside the scroll area, so those fixed
 * heights decide how far the column scrolls. Header clicks, the group's bulk calls and the scaling
 * go through Collapse and Expand, which also emit the signals.
 */
#include "ZrCategoryPanel.h"

#include <QFont>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

TCategoryPanel::TCategoryPanel(const QString& caption, int clientHeight, QWidget* parent)
    : QWidget(parent), FHeader(new QToolButton(this)), FClient(new QWidget(this)), FClientHeight(clientHeight) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  FHeader->setText(caption);
  FHeader->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  FHeader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  FHeader->setFixedHeight(18);
  FHeader->setAutoRaise(true);
  QFont font = FHeader->font();
  font.setPixelSize(13);
  FHeader->setFont(font);
  FHeader->setStyleSheet(QStringLiteral("QToolButton{text-align:left;background:#e6e6e6;border:none;}"
                                        "QToolButton:hover{color:navy;}"));
  layout->addWidget(FHeader);
  layout->addWidget(FClient);
  connect(FHeader, &QToolButton::clicked, this, [this] {
    if (FCollapsed) Expand();
    else Collapse();
  });
  Apply();
}

QString TCategoryPanel::Caption() const { return FHeader->text(); }
void TCategoryPanel::SetCaption(const QString& caption) { FHeader->setText(caption); }

void TCategoryPanel::SetClientHeight(int height) {
  FClientHeight = height < 0 ? 0 : height;
  Apply();
}

void TCategoryPanel::Collapse() {
  // A repeated call stops here, so CollapseAll signals just for panels that were open.
  if (FCollapsed) return;
  FCollapsed = true;
  // Applied before the signal, so a handler already sees the new height.
  Apply();
  emit OnCollapse(this);
}

void TCategoryPanel::Expand() {
  if (!FCollapsed) return;
  FCollapsed = false;
  Apply();
  emit OnExpand(this);
}

void TCategoryPanel::Apply() {
  FHeader->setArrowType(FCollapsed ? Qt::RightArrow : Qt::DownArrow);
  FClient->setFixedHeight(FClientHeight);
  FClient->setVisible(!FCollapsed);
  // A client height of 100 gives 118 pixels expanded and 18 collapsed.
  setFixedHeight(FHeader->height() + (FCollapsed ? 0 : FClientHeight));
}

TCategoryPanelGroup::TCategoryPanelGroup(QWidget* parent)
    : QScrollArea(parent), FSheet(new QWidget), FLayout(new QVBoxLayout(FSheet)) {
  FLayout->setContentsMargins(0, 0, 0, 0);
  FLayout->setSpacing(1);
  // The stretch takes the spare height and keeps the panels at the top.
  FLayout->addStretch(1);
  setWidget(FSheet);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
}

TCategoryPanel* TCategoryPanelGroup::AddPanel(const QString& caption, int clientHeight) {
  auto* panel = new TCategoryPanel(caption, clientHeight, FSheet);
  // The stretch stays last: with two panels the count is 3, and the new one goes in at index 2.
  FLayout->insertWidget(FLayout->count() - 1, panel);
  FPanels.push_back(panel);
  return panel;
}

void TCategoryPanelGroup::CollapseAll() {
  for (TCategoryPanel* panel : FPanels) panel->Collapse();
}

void TCategoryPanelGroup::ExpandAll() {
  for (TCategoryPanel* panel : FPanels) panel->Expand();
}

void TCategoryPanelGroup::ScrollBy(int pixels) {
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->value() + pixels);
}

void ScaleCategoryPanels(TCategoryPanelGroup& group, double ppi) {
  if (ppi < 1 || ppi == 96) {
    group.CollapseAll();
    return;
  }
  const double factor = ppi / 96.0;
  for (TCategoryPanel* panel : group.Panels()) {
    if (panel->Collapsed()) {
      panel->Expand();
      // At 144 ppi a height of 101 becomes 151. The panel ends collapsed, so another call would
      // scale it again.
      panel->SetClientHeight(static_cast<int>(factor * panel->ClientHeight()));
    }
    panel->Collapse();
  }
}
