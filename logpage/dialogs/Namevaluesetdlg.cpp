/*
 * Builds controls that several dialogs share and hands their pointers back to the caller. Only the
 * two buttons are connected here; the Load and Save actions are returned without handlers.
 */
#include "Namevaluesetdlg.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// Sets both pointers itself, so their old values do not matter. The panel must not have a layout
// yet, since a widget takes only one.
void FillApplyCancelPanel(QDialog& dialog, QWidget* panel, QPushButton*& apply, QPushButton*& cancel) {
  auto* buttons = new QVBoxLayout(panel);
  apply = new QPushButton(u"設定"_s, panel);
  cancel = new QPushButton(u"キャンセル"_s, panel);
  for (QPushButton* b : {apply, cancel}) {
    b->setFixedSize(75, 33);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  QObject::connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

TNameValueSetFrame BuildNameValueSetFrame(QDialog& dialog, const QString& saveCaption) {
  TNameValueSetFrame frame{};
  auto* layout = new QHBoxLayout(&dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  frame.Menu = new QMenuBar(&dialog);
  frame.File = frame.Menu->addMenu(u"ファイル(&F)"_s);
  frame.Load = frame.File->addAction(u"設定を読み込む(&L)"_s);
  frame.Save = frame.File->addAction(saveCaption);
  // Set as the layout's menu bar, it lies above the row of grid and panel and takes no place in
  // it.
  layout->setMenuBar(frame.Menu);
  frame.Editor = new TValueListEditor(&dialog);
  layout->addWidget(frame.Editor, 1);
  auto* panel = new QWidget(&dialog);
  panel->setFixedWidth(91);
  FillApplyCancelPanel(dialog, panel, frame.Apply, frame.Cancel);
  layout->addWidget(panel);
  return frame;
}
