#include "Warningdlg.h"

#include "ZrColor.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QTextDocument>

#include <algorithm>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TWarningDialogHook& WarningHook() {
  static TWarningDialogHook hook;
  return hook;
}

}  // namespace

TWarningDialog::TWarningDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("お断り"));
  setFixedSize(398, 144);
  setSizeGripEnabled(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 15, 10, 10);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette palette = Memo1->palette();
  palette.setColor(QPalette::Base, ZrColorToQColor(clBtnFace));
  Memo1->setPalette(palette);
  Memo1->setPlainText(QStringLiteral("本製品は、コア写真を線形補正するツールです。\n"
                                     "本製品により補正したコア写真は、「ボーリング柱状図作成及びボーリン\n"
                                     "グコア取扱い・保管要領案・同解説」に準拠しない可能性があることに\n"
                                     "留意してください。"));
  layout->addWidget(Memo1, 1);
  // The lines were laid out for a narrower face: widen the client until the longest one fits.
  int widest = 0;
  const QFontMetrics metrics(Memo1->font());
  for (const QString& line : Memo1->toPlainText().split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  const int needed = widest + 2 * static_cast<int>(Memo1->document()->documentMargin()) + 20 + 4;
  if (needed > width()) setFixedSize(needed, height());

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(OKButton);
  buttons->addStretch(1);
  layout->addLayout(buttons);
}

TWarningDialogHook SetWarningDialogHook(TWarningDialogHook hook) {
  TWarningDialogHook previous = std::move(WarningHook());
  WarningHook() = std::move(hook);
  return previous;
}

int ExecuteWarningDialog(TWarningDialog& dialog) {
  if (WarningHook()) return WarningHook()(dialog);
  return dialog.exec();
}
