#include "ZrMessageBox.h"

#include "ZrMessage.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {
QMessageBox::StandardButton ToStandard(int r) {
  switch (r) {
    case ZrMsgOk: return QMessageBox::Ok;
    case ZrMsgCancel: return QMessageBox::Cancel;
    case ZrMsgAbort: return QMessageBox::Abort;
    case ZrMsgRetry: return QMessageBox::Retry;
    case ZrMsgIgnore: return QMessageBox::Ignore;
    case ZrMsgYes: return QMessageBox::Yes;
    case ZrMsgNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
  }
}

int FromStandard(int b) {
  switch (b) {
    case QMessageBox::Ok: return ZrMsgOk;
    case QMessageBox::Cancel: return ZrMsgCancel;
    case QMessageBox::Abort: return ZrMsgAbort;
    case QMessageBox::Retry: return ZrMsgRetry;
    case QMessageBox::Ignore: return ZrMsgIgnore;
    case QMessageBox::Yes: return ZrMsgYes;
    case QMessageBox::No: return ZrMsgNo;
    default: return ZrMsgCancel;
  }
}

QMessageBox::Icon ToIcon(TZrMsgIcon icon) {
  switch (icon) {
    case TZrMsgIcon::None: return QMessageBox::NoIcon;
    case TZrMsgIcon::Information: return QMessageBox::Information;
    case TZrMsgIcon::Warning: return QMessageBox::Warning;
    case TZrMsgIcon::Error: return QMessageBox::Critical;
    case TZrMsgIcon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToButtons(TZrMsgButtons b) {
  switch (b) {
    case TZrMsgButtons::Ok: return QMessageBox::Ok;
    case TZrMsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case TZrMsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case TZrMsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case TZrMsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case TZrMsgButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
  }
  return QMessageBox::Ok;
}

// Room a window manager's title bar and border take beyond the box itself.
constexpr int kFrameAllowance = 48;

// The size a box may have on the screen it opens on.
QSize AvailableBoxSize(const QWidget& box) {
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  if (!screen) return QSize(800, 600);
  const QSize available = screen->availableGeometry().size();
  return QSize(available.width() - kFrameAllowance, available.height() - kFrameAllowance);
}

// The list below a message's head: a read-only text area as tall as its lines, which scrolls when
// the box cannot give it that much. A line wider than the room the box has (`room`) wraps, at a
// space where it has one, else anywhere (a path), and its height counts the lines it wraps to.
class TMessageDetails : public QPlainTextEdit {
 public:
  TMessageDetails(const QString& text, int room, QWidget* parent) : QPlainTextEdit(text, parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QFontMetrics metrics(font());
    const QStringList lines = text.split(u'\n');
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    const int chrome = 2 * frameWidth() + 2 * static_cast<int>(document()->documentMargin()) + 4;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int hintWidth = std::min(width + chrome + bar, std::max(room, chrome + bar + 1));
    // Laid out as the text area lays out its blocks: each line of the text at the width left
    // beside the frame, the margins and the vertical bar.
    const qreal textWidth = hintWidth - chrome - bar;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qsizetype shown = 0;
    for (const QString& line : lines) {
      QTextLayout layout(line, font());
      layout.setTextOption(option);
      layout.beginLayout();
      qsizetype count = 0;
      for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(textWidth);
        ++count;
      }
      layout.endLayout();
      shown += std::max<qsizetype>(count, 1);
    }
    FHint = QSize(hintWidth, static_cast<int>(shown) * metrics.lineSpacing() + chrome);
    setMinimumHeight(std::min(FHint.height(), 4 * metrics.lineSpacing() + chrome));
  }
  QSize sizeHint() const override { return FHint; }

 private:
  QSize FHint;
};

// A message too tall for its screen: its first paragraph above, the rest in a scrolling area,
// the box no taller than the screen's available height.
int ShowScrollingBox(const TZrPlatformMessage& m, const QString& head, const QString& rest) {
  QDialog box;
  box.setObjectName(QStringLiteral("ZrScrollingMessageBox"));
  box.setWindowTitle(m.Caption.isEmpty() ? QApplication::applicationDisplayName() : m.Caption);
  auto* layout = new QVBoxLayout(&box);
  auto* top = new QHBoxLayout;
  int besideHead = 0;  // what the icon takes beside the head
  const QStyle::StandardPixmap pixmaps[] = {QStyle::SP_CustomBase, QStyle::SP_MessageBoxInformation,
                                            QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical,
                                            QStyle::SP_MessageBoxQuestion};
  if (const QStyle::StandardPixmap icon = pixmaps[static_cast<int>(m.Icon)]; icon != QStyle::SP_CustomBase) {
    auto* picture = new QLabel(&box);
    const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    picture->setPixmap(box.style()->standardIcon(icon, nullptr, &box).pixmap(size, size));
    picture->setAlignment(Qt::AlignTop);
    top->addWidget(picture);
    besideHead = size + 2 * box.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &box) + 8;
  }
  auto* label = new QLabel(head, &box);
  label->setObjectName(QStringLiteral("Head"));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setWordWrap(true);
  top->addWidget(label, 1);
  layout->addLayout(top);
  const QMargins margins = layout->contentsMargins();
  // The head as wide as its longest line where the box has room for it, so that it wraps only
  // a line the box cannot give its width.
  const QFontMetrics headMetrics(label->font());
  int headWidth = 0;
  for (const QString& line : head.split(u'\n')) headWidth = std::max(headWidth, headMetrics.horizontalAdvance(line));
  const int headRoom = AvailableBoxSize(box).width() - margins.left() - margins.right() - besideHead;
  label->setMinimumWidth(std::max(0, std::min(headWidth + 2, headRoom)));
  auto* details = new TMessageDetails(rest, AvailableBoxSize(box).width() - margins.left() - margins.right(), &box);
  details->setObjectName(QStringLiteral("Details"));
  layout->addWidget(details, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::StandardButtons(ToButtons(m.Buttons).toInt()), &box);
  layout->addWidget(buttons);
  const int answer = DefaultAnswerOf(m);
  if (QPushButton* chosen = buttons->button(QDialogButtonBox::StandardButton(ToStandard(answer)))) {
    chosen->setDefault(true);
    chosen->setFocus();
  }
  int pressed = 0;
  QObject::connect(buttons, &QDialogButtonBox::clicked, &box, [&](QAbstractButton* button) {
    pressed = FromStandard(buttons->standardButton(button));
    box.accept();
  });
  box.setMaximumSize(AvailableBoxSize(box));
  box.resize(box.sizeHint().boundedTo(AvailableBoxSize(box)));
  box.exec();
  if (pressed != 0) return pressed;
  // Closed by Esc or its close box: as a cancel where there is one, else as its default.
  const QList<int> offered = {ZrMsgCancel, ZrMsgNo};
  for (const int escape : offered)
    if (buttons->button(QDialogButtonBox::StandardButton(ToStandard(escape)))) return escape;
  return answer;
}

// The height the plain box takes once shown. The box lays its text out only when it is shown:
// a text wider than min(half the screen, 500 px) is then wrapped at that box width (wider only
// for a word longer than it), so the text is measured wrapped as it will be, under the rest
// the box takes beside and above and below it.
int ShownBoxHeight(const QMessageBox& box, const QString& text) {
  const QLabel* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const QSize hint = box.sizeHint();
  if (!label) return hint.height();
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  const int screenWidth = screen ? screen->availableGeometry().width() : 800;
  const int boxWidth = std::min(screenWidth / 2, 500);
  // Before the show the text is laid out unwrapped, one line to a line of the text.
  const QSize labelHint = label->sizeHint();
  const int besideText = hint.width() - labelHint.width();
  const int aroundText = hint.height() - labelHint.height();
  if (hint.width() <= boxWidth) return hint.height();
  const QFontMetrics metrics(label->font());
  const QRect wrapped = metrics.boundingRect(QRect(0, 0, std::max(boxWidth - besideText, 1), INT_MAX / 2),
                                             Qt::TextWordWrap, text);
  return aroundText + wrapped.height();
}

int ShowBox(const TZrPlatformMessage& m) {
  QMessageBox box;
  box.setWindowTitle(m.Caption.isEmpty() ? QApplication::applicationDisplayName() : m.Caption);
  box.setText(m.Text);
  box.setIcon(ToIcon(m.Icon));
  box.setStandardButtons(ToButtons(m.Buttons));
  box.setDefaultButton(ToStandard(DefaultAnswerOf(m)));
  if (ShownBoxHeight(box, m.Text) > AvailableBoxSize(box).height()) {
    // The first paragraph (up to a blank line, else the first line) stays in view; a long one
    // scrolls after its first line.
    constexpr qsizetype kHeadLines = 10;
    qsizetype split = m.Text.indexOf(QStringLiteral("\n\n"));
    qsizetype skip = 2;
    if (split < 0 || m.Text.left(split).count(u'\n') >= kHeadLines) {
      split = m.Text.indexOf(u'\n');
      skip = 1;
    }
    if (split > 0) return ShowScrollingBox(m, m.Text.left(split), m.Text.mid(split + skip));
  }
  return FromStandard(box.exec());
}
}  // namespace

void InstallWidgetMessageBox() { SetPlatformMessageHandler(ShowBox); }
