#include "CoreBoxInfoDlg.h"

#include "Depthclassutil.h"
#include "Modaldlgutil.h"
#include "ZrMessage.h"
#include "Zrconverterror.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kNotANumber = u"は数値でありません"_s;

// Runs a handler when the focus leaves the watched edit for another control. The focus the
// window loses as a whole (to a message box, even the one a check of the field before shows, or
// to a popup) is no exit: the focus comes back to the edit, and it is checked when it is left.
class TExitWatcher : public QObject {
 public:
  TExitWatcher(QLineEdit* edit, std::function<void()> handler) : QObject(edit), FHandler(std::move(handler)) {
    edit->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) FHandler();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> FHandler;
};

QLabel* NewLabel(QWidget* parent, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->move(x, y);
  label->adjustSize();
  return label;
}

QLineEdit* NewEdit(QWidget* parent, const QString& text, const QRect& rect) {
  auto* edit = new QLineEdit(text, parent);
  edit->setGeometry(rect);
  return edit;
}

// An arrow from a label's side towards a point of the box.
void DrawArrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  const QPointF d = (to - from) / std::max(1.0, std::hypot(to.x() - from.x(), to.y() - from.y()));
  const QPointF n(-d.y(), d.x());
  QPainterPath head;
  head.moveTo(to);
  head.lineTo(to - d * 7 + n * 3.5);
  head.lineTo(to - d * 7 - n * 3.5);
  head.closeSubpath();
  p.fillPath(head, p.pen().color());
}

// The sample picture: a box of five 1 m rows from 3 m to 8 m, the range holding core in red
// from inside the second row to inside the fifth, arrows at the start and both range ends.
QPixmap SamplePicture() {
  QPixmap picture(290, 133);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing, true);
  QFont font = ModalDialogFont();
  font.setPixelSize(10);
  p.setFont(font);
  const int left = 36, top = 12, width = 150, row = 20;
  p.setPen(QColor(90, 60, 30));
  for (int i = 0; i < 5; ++i) {
    p.fillRect(left, top + i * row, width, row - 3, QColor(230, 215, 190));
    p.drawRect(left, top + i * row, width, row - 3);
  }
  p.setPen(Qt::black);
  for (int i = 0; i <= 5; ++i) {
    const QString metres = QString::number(3 + i) + u'm';
    p.drawText(QRect(0, top + i * row - 7, 32, 14), Qt::AlignRight | Qt::AlignVCenter, metres);
    p.drawText(QRect(left + width + 4, top + i * row - 7, 30, 14), Qt::AlignLeft | Qt::AlignVCenter, metres);
  }
  const QRectF core(left + 2, top + row + 8, width - 4, 3 * row + 2);
  p.setPen(QPen(Qt::red, 2));
  p.drawRect(core);
  p.drawText(core, Qt::AlignCenter, u"コアのある範囲"_s);
  // The arrows and what they point at: the box start, the top and the bottom of the range.
  p.setPen(QPen(QColor(0, 0, 160), 1.5));
  const qreal from = left + width + 40;
  DrawArrow(p, QPointF(from + 30, top - 4), QPointF(from, top));
  DrawArrow(p, QPointF(from + 30, core.top() - 4), QPointF(core.right() + 2, core.top()));
  DrawArrow(p, QPointF(from + 30, core.bottom() + 8), QPointF(core.right() + 2, core.bottom()));
  return picture;
}

}  // namespace

TMeterCountUpDown::TMeterCountUpDown(QWidget* parent) : QSpinBox(parent) {
  setRange(1, 5);
  setValue(5);
  setAlignment(Qt::AlignCenter);
}

TDepth DepthOfField(const QLineEdit* edit) {
  try {
    return TDepth(edit->text());
  } catch (const EZrConvertError&) {
    return TDepth();  // no number: taken as a depth without value
  }
}

bool CheckRangeFromExit(QLineEdit* from, QLineEdit* to) {
  const TDepth top = DepthOfField(from);
  const TDepth bottom = DepthOfField(to);
  if (top.IsNoValue()) {
    ShowPlatformMessage(from->text() + kNotANumber);
    from->undo();
    return false;
  }
  if (bottom <= top) {
    ShowPlatformMessage(u"下端深度より小さい深度を与えてください"_s);
    from->undo();
    return false;
  }
  from->setText(top.GetText());
  return true;
}

bool CheckRangeToExit(QLineEdit* from, QLineEdit* to) {
  const TDepth top = DepthOfField(from);
  const TDepth bottom = DepthOfField(to);
  if (bottom.IsNoValue()) {
    ShowPlatformMessage(to->text() + kNotANumber);
    to->undo();
    return false;
  }
  if (bottom <= top) {
    ShowPlatformMessage(u"上端深度より大きい深度を与えてください"_s);
    to->undo();
    return false;
  }
  to->setText(bottom.GetText());
  return true;
}

void OnFieldExit(QLineEdit* edit, std::function<void()> handler) { new TExitWatcher(edit, std::move(handler)); }

// ---- the core box settings dialog ----

std::function<void(TCoreBoxInfoDialog&)> TCoreBoxInfoDialog::ModalHook;

TCoreBoxInfoDialog::TCoreBoxInfoDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"コア箱の情報"_s);
  setFont(ModalDialogFont());
  setFixedSize(459, 280);
  InfoLabel = NewLabel(this, u"コア箱の情報を設定してください"_s, 16, 12);
  CoreBoxStDepthLabel = NewLabel(this, u"開始深度"_s, 16, 44);
  CoreBoxStDepthEdit = NewEdit(this, u"0.00"_s, QRect(96, 40, 70, 22));
  SampleImage = new QLabel(this);
  SampleImage->setGeometry(150, 72, 290, 133);
  SampleImage->setPixmap(SamplePicture());
  DepthRangeLabel = NewLabel(this, u"深度範囲"_s, 16, 218);
  DepthRangeFromEdit = NewEdit(this, u"0.00"_s, QRect(96, 214, 70, 22));
  DepthRangeToLabel = NewLabel(this, u" ～"_s, 170, 218);
  DepthRangeToEdit = NewEdit(this, u"0.00"_s, QRect(196, 214, 70, 22));
  MeterLabel = NewLabel(this, u"m"_s, 270, 218);
  NumCoreLabel = NewLabel(this, u"コア箱に入るコアの数"_s, 16, 78);
  NumCoresUpDown = new TMeterCountUpDown(this);
  NumCoresUpDown->setGeometry(16, 98, 60, 22);
  NumCoresEdit = NumCoresUpDown->Edit();
  CoresRefLabel = NewLabel(this, u"上記画像の場合5"_s, 16, 126);
  QFont small = font();
  small.setPixelSize(11);
  CoresRefLabel->setFont(small);
  CoresRefLabel->adjustSize();
  ApplyButton = new QPushButton(u"設定"_s, this);
  ApplyButton->setGeometry(270, 246, 85, 26);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  CancelButton->setGeometry(362, 246, 85, 26);
  OnFieldExit(CoreBoxStDepthEdit, [this] { CoreBoxStDepthEditExit(); });
  OnFieldExit(DepthRangeFromEdit, [this] { DepthRangeFromEditExit(); });
  OnFieldExit(DepthRangeToEdit, [this] { DepthRangeToEditExit(); });
  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TCoreBoxInfoDialog::SetValues(const TDepth& start, const TDepth& top, const TDepth& bottom,
                                   std::int32_t meters) {
  CoreBoxStDepthEdit->setText(start.GetText());
  DepthRangeFromEdit->setText(top.GetText());
  DepthRangeToEdit->setText(bottom.GetText());
  NumCoresUpDown->setValue(meters);
  Applied = false;
}

void TCoreBoxInfoDialog::GetValues(TDepth& start, TDepth& top, TDepth& bottom, std::int32_t& meters) const {
  start = DepthOfField(CoreBoxStDepthEdit);
  top = DepthOfField(DepthRangeFromEdit);
  bottom = DepthOfField(DepthRangeToEdit);
  meters = NumCoresUpDown->value();
}

void TCoreBoxInfoDialog::CoreBoxStDepthEditExit() {
  TDepth start = DepthOfField(CoreBoxStDepthEdit);
  if (start.IsNoValue()) {
    ShowPlatformMessage(CoreBoxStDepthEdit->text() + kNotANumber);
    CoreBoxStDepthEdit->undo();
    return;
  }
  if (start.GetFracPart() != 0) {
    ShowPlatformMessage(u"小数点以下は切り捨てられます"_s);
    start = TruncateDepthToMeter(start);
  }
  CoreBoxStDepthEdit->setText(start.GetText());
}

void TCoreBoxInfoDialog::DepthRangeFromEditExit() { CheckRangeFromExit(DepthRangeFromEdit, DepthRangeToEdit); }

void TCoreBoxInfoDialog::DepthRangeToEditExit() { CheckRangeToExit(DepthRangeFromEdit, DepthRangeToEdit); }

void TCoreBoxInfoDialog::ApplyButtonClick() {
  const TDepth start = DepthOfField(CoreBoxStDepthEdit);
  TDepth top = DepthOfField(DepthRangeFromEdit);
  const TDepth bottom = DepthOfField(DepthRangeToEdit);
  if (start.IsNoValue()) {
    if (top.IsNoValue()) {
      ShowPlatformMessage(u"コア箱の開始深度及びコアの上端深度が不正です"_s);
      return;
    }
    if (ShowPlatformMessage(u"コア箱の開始深度を上端深度のmに設定しますか?"_s, QString(), TZrMsgButtons::YesNo,
                            TZrMsgIcon::Question) != ZrMsgYes) {
      ShowPlatformMessage(u"コア箱の開始深度が不正です"_s);
      return;
    }
    // Whole metres, as the start field's own check keeps it.
    CoreBoxStDepthEdit->setText(TruncateDepthToMeter(top).GetText());
  } else if (top.IsNoValue()) {
    ShowPlatformMessage(u"上端深度が不正です"_s);
    if (ShowPlatformMessage(u"上端深度をコア箱の開始深度で設定しますか?"_s, QString(), TZrMsgButtons::YesNo,
                            TZrMsgIcon::Question) != ZrMsgYes) {
      ShowPlatformMessage(u"上端深度が不正です"_s);
      return;
    }
    top = start;
    DepthRangeFromEdit->setText(top.GetText());
  }
  if (bottom.IsNoValue() || bottom <= top) {
    ShowPlatformMessage(u"下端深度が不正です"_s);
    return;
  }
  Applied = true;
  close();
}

bool ShowCoreBoxInfoDialog(TDepth& start, TDepth& top, TDepth& bottom, std::int32_t& meters, QWidget* owner) {
  auto dialog = std::make_unique<TCoreBoxInfoDialog>(owner);
  dialog->SetValues(start, top, bottom, meters);
  RunModalDialog<TCoreBoxInfoDialog>(*dialog, TCoreBoxInfoDialog::ModalHook);
  if (!dialog->Applied) return false;
  dialog->GetValues(start, top, bottom, meters);
  return true;
}

// ---- the depth range dialog ----

TCoreBoxDepthDialog::TCoreBoxDepthDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"コアの深度範囲設定"_s);
  setFont(ModalDialogFont());
  setFixedSize(255, 118);
  InfoLabel = NewLabel(this, u"コア箱の深度を入力してください"_s, 12, 10);
  DepthRangeLabel = NewLabel(this, u"深度範囲"_s, 12, 44);
  DepthRangeFromEdit = NewEdit(this, u"0.00"_s, QRect(72, 40, 60, 22));
  DepthRangeToLabel = NewLabel(this, u" ～"_s, 134, 44);
  DepthRangeToEdit = NewEdit(this, u"0.00"_s, QRect(158, 40, 60, 22));
  MeterLabel = NewLabel(this, u"m"_s, 222, 44);
  ApplyButton = new QPushButton(u"作成"_s, this);
  ApplyButton->setGeometry(70, 82, 85, 26);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  CancelButton->setGeometry(160, 82, 85, 26);
  OnFieldExit(DepthRangeFromEdit, [this] { DepthRangeFromEditExit(); });
  OnFieldExit(DepthRangeToEdit, [this] { DepthRangeToEditExit(); });
  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TCoreBoxDepthDialog::DepthRangeFromEditExit() { CheckRangeFromExit(DepthRangeFromEdit, DepthRangeToEdit); }

void TCoreBoxDepthDialog::DepthRangeToEditExit() { CheckRangeToExit(DepthRangeFromEdit, DepthRangeToEdit); }

void TCoreBoxDepthDialog::ApplyButtonClick() {
  const TDepth top = DepthOfField(DepthRangeFromEdit);
  const TDepth bottom = DepthOfField(DepthRangeToEdit);
  if (top.IsNoValue()) {
    ShowPlatformMessage(u"上端深度が不正です"_s);
    return;
  }
  if (bottom.IsNoValue() || bottom <= top) {
    ShowPlatformMessage(u"下端深度が不正です"_s);
    return;
  }
  Applied = true;
  close();
}
