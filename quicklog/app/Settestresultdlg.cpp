/*
 * Lets the user choose, for three test results, which of three display positions each one takes
 * and in what order their headings stand. The widgets themselves hold the state while the dialog
 * is open: the checked radio of a row is its position, and the vertical place of the row's panel
 * is its order. LoadSetting turns the settings into that arrangement, the radios and swap buttons
 * change it, and StoreSetting reads it back. ExecuteSetTestResultDialog runs these steps in order
 * and stores only after RunModalDialog has returned true.
 */
#include "Settestresultdlg.h"

#include "Modaldlgutil.h"
#include "Slogresultsettings.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace quicklog {

namespace {

// This is more than a layout size: LoadSetting, StoreSetting and SwapPanels identify rows by exact
// multiples of it (0, 34 and 68), so a panel moved to any other height would no longer be
// recognised.
constexpr int kRowHeight = 34;
constexpr int kPictureWidth = 92;
constexpr int kPictureHeight = 138;
// Indexed by display position 0 to 2, and used for the base images, their numbers, the radios and
// PlacePicture, so that all of them stay in line.
constexpr int kBaseLefts[3] = {88, 200, 312};
constexpr int kPicturesTop = 150;

}  // namespace

// --- the pictures ---

TResultPicture::TResultPicture(TKind kind, QWidget* parent) : QWidget(parent), FKind(kind) {
  setFixedSize(kPictureWidth, kPictureHeight);
  // Result pictures lie on top of the base images, so mouse events are made to pass through them
  // to the widget beneath.
  if (kind != rpBase) setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Only the base picture fills its background. The result pictures paint just their lines, so
// several can be stacked on one base and still be seen through each other.
void TResultPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel offsets put one-pixel lines on pixel centres, which keeps them sharp with
  // antialiasing. At 92 by 138 the frame runs from 6.5 to 85.5 across and from 14.5 to 131.5 down,
  // leaving a strip above it for the heading marks.
  const QRectF frame(6.5, 14.5, width() - 13, height() - 21);
  if (FKind == rpBase) {
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawRect(frame);
    p.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), 1, Qt::DotLine));
    for (int i = 1; i < 5; ++i) {
      const double x = frame.left() + frame.width() * i / 5;
      p.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
    }
    return;
  }
  // Each result's own curve and colour, with its heading mark above the frame.
  const double steps[] = {0.2, 0.55, 0.35, 0.8, 0.6, 0.9, 0.45};
  QPainterPath path;
  QColor colour;
  switch (FKind) {
    case rpNValue: {
      colour = Qt::black;
      for (int i = 0; i < 7; ++i) {
        // Seven points are spread evenly with a margin of 8 at both ends, from y 22.5 to 123.5.
        // The dots drawn later repeat this formula, so both must change together.
        const QPointF point(frame.left() + frame.width() * steps[i], frame.top() + 8 + i * (frame.height() - 16) / 6);
        i == 0 ? path.moveTo(point) : path.lineTo(point);
      }
      break;
    }
    case rpRQD: {
      colour = QColor(0x80, 0x00, 0x80);
      const double rqd[] = {0.3, 0.7, 0.5, 0.9};
      for (int i = 0; i < 4; ++i) {
        // Each bar gets a quarter of the frame height, 29.25, and is drawn 2 lower and 4 shorter,
        // which leaves a gap of 4 between neighbouring bars.
        const double top = frame.top() + i * frame.height() / 4;
        path.addRect(QRectF(frame.left(), top + 2, frame.width() * rqd[i], frame.height() / 4 - 4));
      }
      break;
    }
    default: {
      colour = QColor(0x00, 0x00, 0xFF);
      double x = frame.left() + frame.width() * 0.25;
      path.moveTo(x, frame.top());
      // Builds a staircase: a vertical stretch at the current x, then a horizontal step to the
      // next one. The stretches stand at 0.25, 0.40, 0.55 and 0.70 of the width; the last round
      // skips the horizontal step, so the line ends at the bottom of the frame.
      for (int i = 1; i <= 4; ++i) {
        const double y = frame.top() + i * frame.height() / 4;
        path.lineTo(x, y);
        x = frame.left() + frame.width() * (0.25 + 0.15 * i);
        if (i < 4) path.lineTo(x, y);
      }
      break;
    }
  }
  p.setPen(QPen(colour, 1.5));
  // Only the bars are filled, and with a translucent brush so that a curve beneath stays visible.
  // The other kinds keep the painter's default of no brush, since drawPath would otherwise fill
  // their open curves as areas.
  if (FKind == rpRQD) p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 90));
  p.drawPath(path);
  if (FKind == rpNValue) {
    p.setBrush(colour);
    for (int i = 0; i < 7; ++i)
      p.drawEllipse(QPointF(frame.left() + frame.width() * steps[i], frame.top() + 8 + i * (frame.height() - 16) / 6),
                    2, 2);
  }
  // The heading mark: a short sample of the line at the top, staggered by result.
  const double y = 3.5 + (FKind == rpNValue ? 0 : FKind == rpRQD ? 4 : 8);
  // The marks cover x 8 to 28, 36 to 56 and 64 to 84 at heights 3.5, 7.5 and 11.5, so they do not
  // overlap when all three pictures share one position.
  const double x = FKind == rpNValue ? 8 : FKind == rpRQD ? 36 : 64;
  p.setPen(QPen(colour, 2));
  p.drawLine(QPointF(x, y), QPointF(x + 20, y));
}

// --- the dialog ---

std::function<void(TSetTestResultDialog& dialog)> TSetTestResultDialog::ModalHook;

TSetTestResultDialog::TSetTestResultDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(u"SetTestResultDialog"_s);
  setWindowTitle(u"組み合わせの設定"_s);
  QFont font = ModalDialogFont();
  setFont(font);
  setFixedSize(526, 312);

  CommandPanel = new QWidget(this);
  CommandPanel->setGeometry(430, 0, 96, 312);
  ApplyButton = new QPushButton(u"設定"_s, CommandPanel);
  ApplyButton->setObjectName(u"ApplyButton"_s);
  ApplyButton->setGeometry(8, 12, 80, 28);
  ApplyButton->setDefault(true);
  CancelButton = new QPushButton(u"キャンセル"_s, CommandPanel);
  CancelButton->setObjectName(u"CancelButton"_s);
  CancelButton->setGeometry(8, 46, 80, 28);
  connect(ApplyButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

  auto* caption = new QLabel(u"見出しの配置順序"_s, this);
  caption->setGeometry(10, 6, 200, 20);
  Panel1 = new QWidget(this);
  Panel1->setObjectName(u"Panel1"_s);
  Panel1->setGeometry(10, 28, 410, 3 * kRowHeight);
  Swap1and2Button = new QToolButton(this);
  Swap2and3Button = new QToolButton(this);
  for (QToolButton* swap : {Swap1and2Button, Swap2and3Button}) {
    swap->setArrowType(Qt::UpArrow);
    swap->setText(u"⇅"_s);
    swap->setToolButtonStyle(Qt::ToolButtonTextOnly);
    swap->setToolTip(u"上下を入れ替える"_s);
  }
  Swap1and2Button->setObjectName(u"Swap1and2Button"_s);
  Swap2and3Button->setObjectName(u"Swap2and3Button"_s);
  // The button is 24 high and starts 12 above the border between two rows, so it is centred on it:
  // 50 to 74 around 62 here, and 84 to 108 around 96 for the second.
  Swap1and2Button->setGeometry(390, 28 + kRowHeight - 12, 24, 24);
  Swap2and3Button->setGeometry(390, 28 + 2 * kRowHeight - 12, 24, 24);
  connect(Swap1and2Button, &QToolButton::clicked, this, &TSetTestResultDialog::Swap1and2ButtonClick);
  connect(Swap2and3Button, &QToolButton::clicked, this, &TSetTestResultDialog::Swap2and3ButtonClick);

  auto* positions = new QLabel(u"表示位置"_s, this);
  positions->setGeometry(10, kPicturesTop + 4, 76, 20);
  // Sibling widgets created later are stacked higher, so the base images are made before the
  // result pictures that have to cover them.
  BaseImage1 = new TResultPicture(TResultPicture::rpBase, this);
  BaseImage2 = new TResultPicture(TResultPicture::rpBase, this);
  BaseImage3 = new TResultPicture(TResultPicture::rpBase, this);
  TResultPicture* bases[3] = {BaseImage1, BaseImage2, BaseImage3};
  for (int i = 0; i < 3; ++i) {
    bases[i]->setObjectName(u"BaseImage"_s + QString::number(i + 1));
    bases[i]->move(kBaseLefts[i], kPicturesTop);
    auto* number = new QLabel(QString::number(i + 1), this);
    number->setAlignment(Qt::AlignCenter);
    number->setGeometry(kBaseLefts[i], kPicturesTop + kPictureHeight + 2, kPictureWidth, 18);
  }
  SPTImage = new TResultPicture(TResultPicture::rpNValue, this);
  RQDImage = new TResultPicture(TResultPicture::rpRQD, this);
  PSImage = new TResultPicture(TResultPicture::rpPS, this);
  SPTImage->setObjectName(u"SPTImage"_s);
  RQDImage->setObjectName(u"RQDImage"_s);
  PSImage->setObjectName(u"PSImage"_s);

  // Panels and radios are listed as addresses of the members, because the loop creates them and
  // fills the members in. Picture holds the pointer itself, so the three result pictures must
  // exist before this table is built.
  const struct {
    QWidget** Panel;
    QRadioButton** Radios[3];
    TResultPicture* Picture;
    const char16_t* Caption;
    const char16_t* Name;
  } rows[] = {{&NValuePanel, {&NValue1Radio, &NValue2Radio, &NValue3Radio}, SPTImage, u"　N値", u"NValue"},
              {&RQDPanel, {&RQD1Radio, &RQD2Radio, &RQD3Radio}, RQDImage, u"　RQD", u"RQD"},
              {&PSPanel, {&PS1Radio, &PS2Radio, &PS3Radio}, PSImage, u"　PS検層", u"PS"}};
  for (int r = 0; r < 3; ++r) {
    auto* panel = new QWidget(Panel1);
    panel->setObjectName(QString::fromUtf16(rows[r].Name) + u"Panel"_s);
    panel->setGeometry(0, r * kRowHeight, 380, kRowHeight);
    panel->setAutoFillBackground(true);
    auto* label = new QLabel(QString::fromUtf16(rows[r].Caption), panel);
    label->setGeometry(0, 7, 80, 20);
    auto* group = new QButtonGroup(panel);
    *rows[r].Panel = panel;
    FRows[r].Panel = panel;
    FRows[r].Picture = rows[r].Picture;
    for (int i = 0; i < 3; ++i) {
      auto* radio = new QRadioButton(QString::number(i + 1), panel);
      radio->setObjectName(QString::fromUtf16(rows[r].Name) + QString::number(i + 1) + u"Radio"_s);
      // Lines the radio up under its picture column: subtracting 10 undoes the left edge of
      // Panel1, and the rest puts it 12 left of the picture's centre. For position 0 that gives
      // 112 in the panel, or 122 in the dialog, where the centre is at 134.
      radio->setGeometry(kBaseLefts[i] - 10 + kPictureWidth / 2 - 12, 7, 40, 20);
      group->addButton(radio, i);
      *rows[r].Radios[i] = radio;
      FRows[r].Radios[i] = radio;
      TResultPicture* picture = rows[r].Picture;
      // A change of choice fires toggled twice, once for the radio switched off and once for the
      // one switched on; only the latter moves the picture. The picture and index are captured by
      // value because the loop variables are gone by then.
      connect(radio, &QRadioButton::toggled, this, [this, picture, i](bool on) {
        if (on) PlacePicture(picture, i);
      });
    }
    FRows[r].Radios[0]->setChecked(true);
    PlacePicture(rows[r].Picture, 0);
    rows[r].Picture->raise();
  }
}

// Raising the picture puts the one moved last on top of others at the same position.
void TSetTestResultDialog::PlacePicture(TResultPicture* picture, int position) {
  picture->move(kBaseLefts[position], kPicturesTop);
  picture->raise();
}

// A group or index outside 0 to 2 is ignored, and that row keeps its present radio or place. The
// heading order counts from the bottom: index 2 puts the panel at the top (y 0) and index 0 at y
// 68. The rows stay apart only if the three indexes differ.
void TSetTestResultDialog::LoadSetting(const TBasicSLogGroupSetting& nValue, const TBasicSLogGroupSetting& rqd,
                                       const TBasicSLogGroupSetting& ps) {
  const TBasicSLogGroupSetting* groups[3] = {&nValue, &rqd, &ps};
  for (int r = 0; r < 3; ++r) {
    const std::int32_t group = groups[r]->group;
    if (group >= 0 && group <= 2) {
      FRows[r].Radios[group]->setChecked(true);
      // Called directly because setChecked emits no toggled signal when the radio is already
      // checked, and the picture must still be placed and raised.
      PlacePicture(FRows[r].Picture, group);
    }
    const std::int32_t index = groups[r]->index;
    if (index >= 0 && index <= 2) FRows[r].Panel->move(0, (2 - index) * kRowHeight);
  }
}

void TSetTestResultDialog::StoreSetting(TBasicSLogGroupSetting& nValue, TBasicSLogGroupSetting& rqd,
                                        TBasicSLogGroupSetting& ps) const {
  TBasicSLogGroupSetting* groups[3] = {&nValue, &rqd, &ps};
  bool first = false;
  bool second = false;
  for (int r = 0; r < 3; ++r) {
    for (int i = 0; i < 3; ++i)
      if (FRows[r].Radios[i]->isChecked()) groups[r]->group = i;
    first = first || FRows[r].Radios[0]->isChecked();
    second = second || FRows[r].Radios[1]->isChecked();
    // Reverses the mapping in LoadSetting: y 68 gives index 0, 34 gives 1 and 0 gives 2.
    const int top = FRows[r].Panel->y();
    if (top == 2 * kRowHeight) groups[r]->index = 0;
    else if (top == kRowHeight) groups[r]->index = 1;
    else if (top == 0) groups[r]->index = 2;
  }
  // No gaps: the positions in use move up to 0 and 1.
  if (!first)
    for (TBasicSLogGroupSetting* g : groups)
      if (g->group > 0) --g->group;
  if (!second)
    for (TBasicSLogGroupSetting* g : groups)
      if (g->group >= 2) --g->group;
}

// Both panels are looked up before either is moved, because after the first move two rows would
// share a height and could not be told apart. If either height has no panel, nothing moves.
void TSetTestResultDialog::SwapPanels(int topA, int topB) {
  QWidget* a = nullptr;
  QWidget* b = nullptr;
  for (const TRow& row : FRows) {
    if (row.Panel->y() == topA) a = row.Panel;
    else if (row.Panel->y() == topB) b = row.Panel;
  }
  if (!a || !b) return;
  a->move(0, topB);
  b->move(0, topA);
}

// The buttons act on places, not on particular results: this one exchanges whichever panels are
// now first and second, at y 0 and 34.
void TSetTestResultDialog::Swap1and2ButtonClick() { SwapPanels(0, kRowHeight); }

void TSetTestResultDialog::Swap2and3ButtonClick() { SwapPanels(kRowHeight, 2 * kRowHeight); }

bool ExecuteSetTestResultDialog(TBasicSLogGroupSetting& nValue, TBasicSLogGroupSetting& rqd,
                                TBasicSLogGroupSetting& ps, QWidget* owner) {
  TSetTestResultDialog dialog(owner);
  dialog.LoadSetting(nValue, rqd, ps);
  // The settings are passed by reference but stay untouched until StoreSetting, so a false return
  // leaves the caller's values as they were.
  if (!RunModalDialog(dialog, TSetTestResultDialog::ModalHook)) return false;
  dialog.StoreSetting(nValue, rqd, ps);
  return true;
}

}  // namespace quicklog
