/*
 * Edits column widths and text heights as millimetre texts in two lists, while the setting holds
 * them as whole hundredths of a millimetre. Two row tables tie each list row to a field, and both
 * Fill and StoreSetting walk them, so list rows and table rows must stay in the same order. A
 * delegate on each list filters keys and has the dialog check a typed value before it enters the
 * cell. A refused value is replaced by the text remembered when a cell was last selected. The
 * caller's setting is written only after confirmation, from the cell texts and not from an open
 * editor.
 */
#include "Setwidthandtextsizedlg.h"

#include "Basicdataobject.h"
#include "Modaldlgutil.h"
#include "Simpleboringlogsettingdata.h"
#include "Varennumutil.h"
#include "Zrconverterror.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quicklog {

namespace {

const QString kMsgNotNumber = u"値は数値でありません"_s;
// The same kind is used to write, check and store a cell, so all three treat its text alike.
constexpr int kHundredthsKind = 0x202;

using TValueOf = std::int32_t& (*)(TSimpleBoringLogSettingData&);

// One list row: its label and a function returning a reference to the field. The reference lets
// the same table serve for reading in Fill and for writing in StoreSetting.
struct TSizeRow {
  const char16_t* Key;
  TValueOf Value;
};

// The width rows, top to bottom; "試験結果" is also the RQD and PS logging width when stored.
const TSizeRow kWidthRows[] = {
    {u"水位記号", [](TSimpleBoringLogSettingData& s) -> std::int32_t& { return s.water_level.size; }},
    {u"深度ゲージ", [](TSimpleBoringLogSettingData& s) -> std::int32_t& { return s.depth_gauge.width; }},
    {u"簡略柱状", [](TSimpleBoringLogSettingData& s) -> std::int32_t& { return s.log.width; }},
    {u"原位置試験およびサンプリング位置",
     [](TSimpleBoringLogSettingData& s) -> std::int32_t& { return s.test_sampling.width; }},
    {u"   テキストの幅", [](TSimpleBoringLogSettingData& s) -> std::int32_t& { return s.test_sampling.text_width; }},
    {u"風化区分", [](TSimpleBoringLogSettingData& s) -> std::int32_t& { return s.weather.width; }},
    {u"変質区分", [](TSimpleBoringLogSettingData& s) -> std::int32_t& { return s.alteration.width; }},
    {u"岩級区分", [](TSimpleBoringLogSettingData& s) -> std::int32_t& { return s.rock_classification.width; }},
    {u"ルジオン試験", [](TSimpleBoringLogSettingData& s) -> std::int32_t& { return s.lugeon.width; }},
    {u"試験結果", [](TSimpleBoringLogSettingData& s) -> std::int32_t& { return s.n_value.width; }},
    {u"透水係数", [](TSimpleBoringLogSettingData& s) -> std::int32_t& { return s.permeability.width; }},
};
// Zero-based index of "試験結果" in kWidthRows. A row added or removed above it must change this
// number, or StoreSetting copies another width to the RQD and PS logging columns.
constexpr int kResultRow = 9;

// The table order is the order on screen, and the index here is the row number in
// HeightSettingList.
const TSizeRow kHeightRows[] = {
    {u"ボーリング名", [](TSimpleBoringLogSettingData& s) -> std::int32_t& { return s.boring_name_height; }},
    {u"旗に表示するその他", [](TSimpleBoringLogSettingData& s) -> std::int32_t& { return s.other_text_height; }},
    {u"深度", [](TSimpleBoringLogSettingData& s) -> std::int32_t& { return s.gauge_text_height; }},
    {u"試験タイトル", [](TSimpleBoringLogSettingData& s) -> std::int32_t& { return s.graph_title_height; }},
    {u"試験ゲージ数値", [](TSimpleBoringLogSettingData& s) -> std::int32_t& { return s.graph_gauge_height; }},
    {u"試験値", [](TSimpleBoringLogSettingData& s) -> std::int32_t& { return s.graph_text_height; }},
};

// Turns hundredths into the cell text, so 1250 reads "12.50".
QString HundredthsCellText(std::int32_t value) { return TFixFloat(2, value, kHundredthsKind).GetText(); }

// The value cells' editor: the dialog's key filter before the editor's own keys, the dialog's
// check when a typed value is taken, and the editor open now.
class TSizeListDelegate : public QStyledItemDelegate {
 public:
  // The list becomes the delegate's parent and deletes it, since setItemDelegate does not take
  // ownership. The member pointer gives each list its own range check.
  TSizeListDelegate(TValueListEditor* list, TSetWidthAndTextSizeDialog* dialog,
                    QString (TSetWidthAndTextSizeDialog::*validate)(const QString&))
      : QStyledItemDelegate(list), FDialog(dialog), FValidate(validate) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Remembered so that Commit and Drop can reach the editor from outside the view; null if the
    // base class made something other than a line edit.
    FEditor = qobject_cast<QLineEdit*>(editor);
    return editor;
  }
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
    // The base class may delete the editor later, so the pointer is cleared at once. The
    // comparison keeps the pointer to a newer editor that opened before the old one was destroyed.
    if (editor == FEditor) FEditor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line || index.column() != 1) return;
    // The message box takes the focus from the editor, which would commit once more.
    if (FChecking) return;
    // The flag covers only the check. A nested call made while the message is up returns without
    // writing, and this outer call then writes the one result.
    FChecking = true;
    const QString text = (FDialog->*FValidate)(line->text());
    FChecking = false;
    // Accepted or refused, the cell gets the text the check returned, so a refused entry is
    // overwritten with the earlier text.
    model->setData(index, text, Qt::EditRole);
  }
  QLineEdit* Editor() const { return FEditor; }
  // Takes the open editor's text as leaving the cell would, and closes it.
  void Commit() {
    // The view answers commitData by calling setModelData, which runs the check, and closeEditor
    // by removing the editor. The order matters: once closed, the editor has no text left to take.
    // With no editor open nothing happens.
    if (QLineEdit* editor = FEditor) {
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
  }
  // Closes the open editor without taking its text.
  void Drop() {
    if (QLineEdit* editor = FEditor) emit closeEditor(editor, QAbstractItemDelegate::NoHint);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The view installs the delegate as event filter on its editors, so the dialog sees each key
    // first. Keys it lets through, such as Tab and Escape, get the delegate's usual handling.
    if (event->type() == QEvent::KeyPress && FDialog->SettingListKeyPress(static_cast<QKeyEvent*>(event)))
      return true;
    return QStyledItemDelegate::eventFilter(watched, event);
  }

 private:
  TSetWidthAndTextSizeDialog* FDialog;
  QString (TSetWidthAndTextSizeDialog::*FValidate)(const QString&);
  // Mutable because Qt declares the overrides that set it const. QPointer also turns null if the
  // editor is deleted without passing through destroyEditor.
  mutable QPointer<QLineEdit> FEditor;
  mutable bool FChecking = false;
};

// The cast holds only for the two lists that were given this delegate in the constructor, and only
// after that has happened.
TSizeListDelegate* DelegateOf(const TValueListEditor* list) {
  return static_cast<TSizeListDelegate*>(list->itemDelegate());
}

TValueListEditor* MakeList(QWidget* parent, const QString& name, const QString& valueTitle) {
  auto* list = new TValueListEditor(parent);
  list->setObjectName(name);
  list->KeyOptions = 0;  // fixed keys, editable values
  list->SetTitleCaptions(u"項目"_s, valueTitle);
  list->SetColWidths(200, 90);
  // CurrentChanged opens the editor as soon as a cell becomes current, so moving through the
  // values is enough to start typing.
  list->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                        QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked |
                        QAbstractItemView::EditKeyPressed);
  return list;
}

// Rebuilds the list with one row per table entry and empty values. Fill and StoreSetting later
// pair list row r with rows[r], so nothing may reorder the rows.
void FillKeys(TValueListEditor* list, const TSizeRow* rows, std::size_t count) {
  list->Clear();
  for (std::size_t i = 0; i < count; ++i) list->InsertRow(QString::fromUtf16(rows[i].Key), QString(), true);
  for (int r = 0; r < list->RowCount(); ++r) {
    // The key column is fixed and sky blue.
    QTableWidgetItem* key = list->item(r, 0);
    // Without the editable flag the edit triggers cannot open an editor on a label.
    key->setFlags(key->flags() & ~Qt::ItemIsEditable & ~Qt::ItemIsSelectable);
    key->setBackground(QColor(0xA6, 0xCA, 0xF0));
  }
}

}  // namespace

std::function<void(TSetWidthAndTextSizeDialog& dialog)> TSetWidthAndTextSizeDialog::ModalHook;

// One text serves both lists, so selecting a cell on either replaces what the other had left.
// Callers get a reference and assign through it.
QString& SelectedCellText() {
  static QString text;
  return text;
}

// A parse error becomes the no-value mark, so StoreSetting can test a number instead of catching
// exceptions. "12.5" gives 1250 and "abc" gives the mark.
std::int32_t TextToHundredths(const QString& text) {
  TFixFloat value(2, kNoValueInt, kHundredthsKind);
  try {
    value.SetText(text);
  } catch (const EZrConvertError&) {
    return kNoValueInt;
  }
  return value.GetValue();
}

TSetWidthAndTextSizeDialog::TSetWidthAndTextSizeDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(u"SetWidthAndTextSizeDialog"_s);
  setWindowTitle(u"幅と文字高の設定"_s);
  setFont(ModalDialogFont());

  WidthSettingLabel = new QLabel(u"幅の設定"_s, this);
  WidthSettingList = MakeList(this, u"WidthSettingList"_s, u"幅(mm)"_s);
  ApplyButton = new QPushButton(u"設定"_s, this);
  ApplyButton->setObjectName(u"ApplyButton"_s);
  ApplyButton->setDefault(true);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  CancelButton->setObjectName(u"CancelButton"_s);
  ResetButton = new QPushButton(u"既定値に戻す"_s, this);
  ResetButton->setObjectName(u"ResetButton"_s);
  Panel1 = new QWidget(this);
  Panel1->setObjectName(u"Panel1"_s);
  HeightSettingLabel = new QLabel(u"文字の高さ設定"_s, Panel1);
  HeightSettingList = MakeList(Panel1, u"HeightSettingList"_s, u"高さ(mm)"_s);
  // Both delegates must be in place before anything calls DelegateOf.
  WidthSettingList->setItemDelegate(
      new TSizeListDelegate(WidthSettingList, this, &TSetWidthAndTextSizeDialog::WidthSettingListValidate));
  HeightSettingList->setItemDelegate(
      new TSizeListDelegate(HeightSettingList, this, &TSetWidthAndTextSizeDialog::HeightSettingListValidate));
  FillKeys(WidthSettingList, kWidthRows, std::size(kWidthRows));
  FillKeys(HeightSettingList, kHeightRows, std::size(kHeightRows));
  for (TValueListEditor* list : {WidthSettingList, HeightSettingList}) {
    list->installEventFilter(this);
    // Every row in view: no scrolling in either direction.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Header, rows and both frame edges added up; the rows must already be filled in. Eleven rows
    // of 20 pixels under a 22 pixel header with a 1 pixel frame need 22 + 220 + 2 = 244.
    list->setMinimumHeight(list->horizontalHeader()->sizeHint().height() +
                           list->RowCount() * list->verticalHeader()->defaultSectionSize() + 2 * list->frameWidth());
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(4);
  layout->addWidget(WidthSettingLabel);
  auto* top = new QHBoxLayout;
  top->addWidget(WidthSettingList, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ApplyButton);
  buttons->addWidget(CancelButton);
  buttons->addSpacing(16);
  buttons->addWidget(ResetButton);
  buttons->addStretch(1);
  top->addLayout(buttons);
  layout->addLayout(top, 11);
  auto* bottom = new QVBoxLayout(Panel1);
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->addWidget(HeightSettingLabel);
  auto* row = new QHBoxLayout;
  row->addWidget(HeightSettingList, 1);
  // Stands in for the button column beside the upper list, so both lists end at about the same
  // right edge.
  row->addSpacing(ApplyButton->sizeHint().width() + 6);
  bottom->addLayout(row);
  layout->addWidget(Panel1, 7);
  // The design's client area, grown when the font needs more room for every row.
  setFixedSize(404, std::max(429, layout->sizeHint().height()));

  connect(ApplyButton, &QPushButton::clicked, this, &TSetWidthAndTextSizeDialog::ApplyButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(ResetButton, &QPushButton::clicked, this, &TSetWidthAndTextSizeDialog::ResetButtonClick);
  // Connected after the rows are filled, so building the lists does not touch the remembered text.
  connect(WidthSettingList, &QTableWidget::currentCellChanged, this,
          [this](int row, int) { WidthSettingListSelectCell(row); });
  connect(HeightSettingList, &QTableWidget::currentCellChanged, this,
          [this](int row, int) { HeightSettingListSelectCell(row); });
}

// Writes straight into the cells without the range check, so a loaded value outside the range is
// shown as it is.
void TSetWidthAndTextSizeDialog::Fill(const TSimpleBoringLogSettingData& setting) {
  TSimpleBoringLogSettingData s(setting);  // the rows hand out references to a setting they may change
  for (int r = 0; r < static_cast<int>(std::size(kWidthRows)); ++r)
    WidthSettingList->item(r, 1)->setText(HundredthsCellText(kWidthRows[r].Value(s)));
  for (int r = 0; r < static_cast<int>(std::size(kHeightRows)); ++r)
    HeightSettingList->item(r, 1)->setText(HundredthsCellText(kHeightRows[r].Value(s)));
}

void TSetWidthAndTextSizeDialog::LoadSetting(const TSimpleBoringLogSettingData& setting) { Fill(setting); }

void TSetWidthAndTextSizeDialog::StoreSetting(TSimpleBoringLogSettingData& setting) const {
  // A cell that never went through its check keeps the setting's value when it holds no number
  // or one outside the range.
  const auto within = [](std::int32_t value, std::int32_t low, std::int32_t high) {
    return value != kNoValueInt && value >= low && value <= high;
  };
  for (int r = 0; r < static_cast<int>(std::size(kWidthRows)); ++r) {
    const std::int32_t value = TextToHundredths(WidthSettingList->Values(r));
    // Skips the whole row, so a refused "試験結果" leaves the RQD and PS logging widths unchanged too.
    if (!within(value, kSLogMinWidth, kSLogMaxWidth)) continue;
    kWidthRows[r].Value(setting) = value;
    // The three results share one row on screen, so its width is written to all three fields. A
    // cell of "30.00" stores 3000 in each.
    if (r == kResultRow) {
      setting.rqd.width = value;
      setting.ps_wave.width = value;
    }
  }
  for (int r = 0; r < static_cast<int>(std::size(kHeightRows)); ++r) {
    const std::int32_t value = TextToHundredths(HeightSettingList->Values(r));
    // Heights follow the same rule as widths, with their own limits and no shared row.
    if (within(value, kSLogMinTextHeight, kSLogMaxTextHeight)) kHeightRows[r].Value(setting) = value;
  }
}

// Asked from two places: the delegate's filter for keys in an open editor, and the dialog's filter
// for keys on the list itself. Both therefore accept the same characters.
bool TSetWidthAndTextSizeDialog::SettingListKeyPress(QKeyEvent* event) {
  const QString text = event->text();
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Moving the focus out of an open editor makes the delegate commit it, so Enter also has the
    // typed value checked.
    focusNextChild();
    return true;
  }
  // Tested ahead of the empty-text case, so Backspace is dropped even when its event carries no
  // text.
  if (event->key() == Qt::Key_Backspace) return true;
  // Keys that type nothing (arrows, Tab, Delete, F2, Escape) are the editor's own.
  if (text.isEmpty() || event->key() == Qt::Key_Delete || event->key() == Qt::Key_Escape ||
      event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
    return false;
  // A minus sign is not among the characters let through, unlike in the elevation box.
  if (text.size() == 1 && ((text[0] >= u'0' && text[0] <= u'9') || text[0] == u'.')) return false;
  return true;
}

void TSetWidthAndTextSizeDialog::WidthSettingListSelectCell(int row) {
  // Taken from the cell and not from an editor, so it is the text to return to when the next entry
  // is refused.
  SelectedCellText() = WidthSettingList->Values(row);
}

void TSetWidthAndTextSizeDialog::HeightSettingListSelectCell(int row) {
  SelectedCellText() = HeightSettingList->Values(row);
}

// Gives back the text the cell should hold, so the caller writes the result whether or not the
// entry was good. With low 100 and high 5000, "7.5" parses to 750 and returns as "7.50", while
// "0.5" parses to 50, shows the range and returns the remembered text.
QString TSetWidthAndTextSizeDialog::Validate(const QString& text, std::int32_t low, std::int32_t high) {
  if (IsNumberText(text)) {
    // The check lets a lone sign or point through, which the fixed-point parse refuses: such
    // a text is refused like any other that is no number.
    try {
      TFixFloat value(2, kNoValueInt, kHundredthsKind);
      value.SetText(text.trimmed());
      // A size the log cannot lay out is refused as well, with the range it must lie in.
      if (value.GetValue() >= low && value.GetValue() <= high) return value.GetText();
      ShowPlatformMessage(u"値の設定範囲は"_s + HundredthsCellText(low) + u"～"_s + HundredthsCellText(high) + u"です"_s);
      // Returns here so that a number outside the range does not also raise the message about text
      // that is no number.
      return SelectedCellText();
    } catch (const EZrConvertError&) {
    }
  }
  // Reached when the check fails or when the parse throws.
  ShowPlatformMessage(kMsgNotNumber);
  return SelectedCellText();
}

QString TSetWidthAndTextSizeDialog::WidthSettingListValidate(const QString& text) {
  return Validate(text, kSLogMinWidth, kSLogMaxWidth);
}

QString TSetWidthAndTextSizeDialog::HeightSettingListValidate(const QString& text) {
  return Validate(text, kSLogMinTextHeight, kSLogMaxTextHeight);
}

void TSetWidthAndTextSizeDialog::ResetButtonClick() {
  // Open editors are closed first without taking their text; otherwise one could later commit its
  // old entry over the default just filled in.
  for (TValueListEditor* list : {WidthSettingList, HeightSettingList}) DelegateOf(list)->Drop();
  // The defaults are whatever a newly constructed setting holds. Only the cells change here; the
  // caller's setting waits for "設定".
  const TSimpleBoringLogSettingData defaults;
  Fill(defaults);
}

void TSetWidthAndTextSizeDialog::CommitEditor(TValueListEditor* list) { DelegateOf(list)->Commit(); }

// StoreSetting reads the cells, so text still in an editor has to be committed before the dialog
// closes. A refused entry shows its message, the earlier text returns to the cell, and the dialog
// closes all the same.
void TSetWidthAndTextSizeDialog::ApplyButtonClick() {
  CommitEditor(WidthSettingList);
  CommitEditor(HeightSettingList);
  accept();
}

QLineEdit* TSetWidthAndTextSizeDialog::OpenEditor(const TValueListEditor* list) const {
  return DelegateOf(list)->Editor();
}

bool TSetWidthAndTextSizeDialog::eventFilter(QObject* watched, QEvent* event) {
  // A key on a list outside its editor: what may not reach the editor may not open it either.
  if (event->type() == QEvent::KeyPress && (watched == WidthSettingList || watched == HeightSettingList)) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (SettingListKeyPress(key)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool ExecuteWidthAndTextSizeDialog(TSimpleBoringLogSettingData& setting, QWidget* owner) {
  // Without an owner the active window becomes the parent, so the dialog still has a window to
  // belong to.
  TSetWidthAndTextSizeDialog dialog(owner ? owner : QApplication::activeWindow());
  dialog.LoadSetting(setting);
  if (!RunModalDialog(dialog, TSetWidthAndTextSizeDialog::ModalHook)) return false;
  // Only the fields named in the row tables, plus the RQD and PS logging widths, are written; the
  // rest of the setting is left alone.
  dialog.StoreSetting(setting);
  return true;
}

}  // namespace quicklog
