/*
 * Edits print stamps on a private copy, FSetting, whose stamp order matches the rows of the list
 * widget. Selecting a row goes through LoadRow, which fills the fields and sets FEdited; each
 * field handler then writes straight into that stamp and redraws the preview. FFilling is raised
 * while code changes the widgets, so that their signals are not taken for user edits. Because the
 * signals are muted then, the code calls LoadRow itself afterwards. The caller's setting changes
 * only after the dialog is accepted.
 */
#include "Setstumpdialog.h"

#include "Printlogstump.h"
#include "ZrColorDialog.h"
#include "ZrMessage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QGroupBox>
#include <QIntValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TSetStumpDialog::TSetStumpDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"スタンプの設定"_s);
  StumpList = new QListWidget(this);
  TextMemo = new QPlainTextEdit(this);
  PointEdit = new QLineEdit(u"12"_s, this);
  // The validator limits typing to whole numbers up to 999 but still lets the field be emptied, a
  // case PointEditChange has to handle.
  PointEdit->setValidator(new QIntValidator(0, 999, PointEdit));
  PointEdit->setAlignment(Qt::AlignCenter);
  ColorSelectButton = new QPushButton(u"色"_s, this);
  FlameCheck = new QCheckBox(u"枠で囲む"_s, this);
  PreviewImage = new QLabel(this);
  PreviewImage->setMinimumSize(300, 60);
  ApplyButton = new QPushButton(u"設定"_s, this);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  AddButton = new QPushButton(u"スタンプ追加"_s, this);
  EraseButton = new QPushButton(u"スタンプ削除"_s, this);

  auto* group = new QGroupBox(u"スタンプ"_s, this);
  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel(u"テキスト"_s, group), 0, 0);
  grid->addWidget(TextMemo, 0, 1, 1, 3);
  grid->addWidget(new QLabel(u"文字ポイント"_s, group), 1, 0);
  grid->addWidget(PointEdit, 1, 1);
  grid->addWidget(new QLabel(u"pt"_s, group), 1, 2);
  grid->addWidget(ColorSelectButton, 2, 0);
  grid->addWidget(FlameCheck, 2, 1);
  grid->addWidget(new QLabel(u"プレビュー"_s, group), 3, 0);
  grid->addWidget(PreviewImage, 3, 1, 1, 3);
  auto* top = new QWidget(this);
  auto* topLayout = new QVBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  topLayout->addWidget(new QLabel(u"スタンプ"_s, top));
  topLayout->addWidget(StumpList);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(top);
  splitter->addWidget(group);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {ApplyButton, CancelButton, AddButton, EraseButton}) buttons->addWidget(b);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);

  // The guard sits in the connections, not in the handlers, so a direct call to a handler is not
  // muted by FFilling.
  connect(StumpList, &QListWidget::currentRowChanged, this, [this] { if (!FFilling) StumpListClick(); });
  connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] { if (!FFilling) TextMemoChange(); });
  connect(PointEdit, &QLineEdit::textChanged, this, [this] { if (!FFilling) PointEditChange(); });
  connect(ColorSelectButton, &QPushButton::clicked, this, &TSetStumpDialog::ColorSelectButtonClick);
  connect(FlameCheck, &QCheckBox::toggled, this, [this] { if (!FFilling) FlameCheckClick(); });
  connect(ApplyButton, &QPushButton::clicked, this, &TSetStumpDialog::ApplyButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(AddButton, &QPushButton::clicked, this, &TSetStumpDialog::AddButtonClick);
  connect(EraseButton, &QPushButton::clicked, this, &TSetStumpDialog::EraseButtonClick);
}

void TSetStumpDialog::SetStumpSetting(const TLogStumpSetting& setting) {
  FSetting = setting;
  FFilling = true;
  StumpList->clear();
  for (const TLogStump& stump : FSetting.Stumps) StumpList->addItem(stump.Text);
  // A stored selection may not fit the list. With three stamps, 0 to 2 are valid, while 3 or -1
  // selects nothing.
  const bool valid = FSetting.LastSelect >= 0 && FSetting.LastSelect < FSetting.Stumps.size();
  StumpList->setCurrentRow(valid ? FSetting.LastSelect : -1);
  FFilling = false;
  // The row change above was muted, so the fields are loaded explicitly.
  LoadRow(valid ? FSetting.LastSelect : -1);
}

void TSetStumpDialog::StumpListClick() { LoadRow(StumpList->currentRow()); }

void TSetStumpDialog::LoadRow(int row) {
  // Must be raised before the memo is cleared. FEdited still names the previous stamp here, and an
  // unmuted clear would overwrite that stamp's text with an empty one.
  FFilling = true;
  TextMemo->clear();
  const bool valid = row >= 0 && row < FSetting.Stumps.size();
  // With no valid row the editing fields are disabled, and the handlers also return early because
  // FEdited is -1.
  for (QWidget* w : std::initializer_list<QWidget*>{TextMemo, PointEdit, ColorSelectButton, FlameCheck})
    w->setEnabled(valid);
  FEdited = valid ? row : -1;
  if (valid) {
    const TLogStump& stump = FSetting.Stumps.at(row);
    // A stamp stores a line break as the two characters backslash and n, while the memo needs real
    // breaks. The replacement runs on a copy because replace changes the string it is called on.
    TextMemo->setPlainText(QString(stump.Text).replace(u"\\n"_s, u"\n"_s));
    PointEdit->setText(QString::number(stump.Point));
    FlameCheck->setChecked(stump.Flame);
  }
  FFilling = false;
  // The field signals were muted during filling, so the preview is redrawn once here.
  DrawPreview();
}

void TSetStumpDialog::TextMemoChange() {
  if (FEdited < 0) return;
  // The reverse of the conversion in LoadRow: two memo lines "A" and "B" become the four
  // characters A, backslash, n, B.
  const QString text = TextMemo->toPlainText().split(u'\n').join(u"\\n"_s);
  FSetting.Stumps[FEdited].Text = text;
  if (QListWidgetItem* item = StumpList->item(FEdited)) item->setText(text);
  DrawPreview();
}

void TSetStumpDialog::PointEditChange() {
  if (FEdited < 0) return;
  bool ok = false;
  const int point = PointEdit->text().toInt(&ok);
  // An empty field does not convert and is stored as 0 points.
  FSetting.Stumps[FEdited].Point = ok ? point : 0;
  DrawPreview();
}

void TSetStumpDialog::ColorSelectButtonClick() {
  if (FEdited < 0) return;
  // The dialog works on a local colour, so cancelling leaves the stamp as it was.
  std::int32_t color = FSetting.Stumps[FEdited].Color;
  if (!ExecuteColorDialog(this, color)) return;
  FSetting.Stumps[FEdited].Color = color;
  DrawPreview();
}

void TSetStumpDialog::FlameCheckClick() {
  if (FEdited < 0) return;
  FSetting.Stumps[FEdited].Flame = FlameCheck->isChecked();
  DrawPreview();
}

void TSetStumpDialog::AddButtonClick() {
  ShowPlatformMessage(u"新規に追加します"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Information);
  // The stamp is appended to the setting before its row is added, at the end of both, which keeps
  // row numbers and stamp indexes equal.
  FSetting.Stumps.append(TLogStump(u"新規"_s, 0, false, 12));
  FFilling = true;
  StumpList->addItem(u"新規"_s);
  StumpList->setCurrentRow(StumpList->count() - 1);
  FFilling = false;
  LoadRow(StumpList->count() - 1);
}

void TSetStumpDialog::EraseButtonClick() {
  const int row = StumpList->currentRow();
  if (row < 0 || FEdited < 0) return;
  if (ShowPlatformMessage(FSetting.Stumps.at(row).Text + u"を削除しても宜しいですか?"_s, QString(),
                          TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
    return;
  // No stamp counts as edited while indexes shift; LoadRow sets the index again at the end.
  FEdited = -1;
  FSetting.DeleteStump(row);
  FFilling = true;
  // takeItem hands ownership to the caller, so the item has to be deleted here.
  delete StumpList->takeItem(row);
  // The row that moves up is selected, or the new last one. Erasing row 2 of three gives min(2, 1)
  // = 1; erasing the only row gives min(0, -1) = -1, which disables the fields.
  const int next = std::min(row, StumpList->count() - 1);
  StumpList->setCurrentRow(next);
  FFilling = false;
  LoadRow(next);
}

void TSetStumpDialog::ApplyButtonClick() {
  bool empty = false;
  for (const TLogStump& stump : FSetting.Stumps) empty = empty || stump.Text.isEmpty();
  // The question is asked only if some stamp has no text. Any answer but yes keeps the dialog open
  // with nothing removed.
  if (empty && ShowPlatformMessage(u"テキストのないスタンプは削除されます"_s, QString(), TZrMsgButtons::YesNo,
                                   TZrMsgIcon::Question) != ZrMsgYes)
    return;
  FSetting.RemoveEmptyStumps();
  accept();
}

void TSetStumpDialog::DrawPreview() {
  const QSize size = PreviewImage->size().expandedTo(QSize(300, 60));
  QImage image(size, QImage::Format_RGB888);
  // A new QImage holds undefined pixels, so it is filled first; with no stamp being edited the
  // preview stays white.
  image.fill(Qt::white);
  if (FEdited >= 0 && FEdited < FSetting.Stumps.size()) {
    // The inner block ends the painter before the image is turned into a pixmap.
    QPainter painter(&image);
    PaintStump(FSetting.Stumps.at(FEdited), &painter);
  }
  PreviewImage->setPixmap(QPixmap::fromImage(image));
}

bool ExecuteSetStumpDialog(QWidget* owner, TLogStumpSetting& setting) {
  TSetStumpDialog dialog(owner);
  dialog.SetStumpSetting(setting);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Only these three members are copied back, so anything else the caller's setting holds is left
  // alone.
  setting.Use = dialog.Setting().Use;
  setting.Stumps = dialog.Setting().Stumps;
  setting.LastSelect = dialog.Setting().LastSelect;
  return true;
}
