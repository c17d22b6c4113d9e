/*
 * Builds the panel that edits a boring's address, drilling angle, scaffold and work class, and
 * carries those values between the boxes and the form's `CurrentData`. `BuildBasicDataPanel` has
 * to run first, since the other functions use the boxes it creates. `ShowBasicData` fills the
 * boxes from the record and `StoreBasicData` writes them back. In between, an event filter passes
 * focus and key events to the form's handlers, which offer each finished edit to the undo managers
 * and mark the document when one was recorded.
 */
#include "Bedaccumulatemain_basic.h"

#include "Accumulatedata.h"
#include "Bedaccumulatemain.h"
#include "Bedaccumulatemain_common.h"
#include "Edit_combo_undo.h"
#include "Varennumutil.h"
#include "ZrImeMode.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <charconv>

using namespace Qt::Literals::StringLiterals;

namespace stratsum {

namespace {

// The panel's box events to the form's handlers: entering, leaving (not for a popup of the
// box's own) and Enter in the edit boxes.
class TBasicBoxEvents : public QObject {
 public:
  // The form is the QObject parent and so deletes the filter; nothing else has to hold it.
  explicit TBasicBoxEvents(TBedAccumulateForm& form) : QObject(&form), FForm(form) {
    setObjectName(u"BasicBoxEvents"_s);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      FForm.BasicEnter(watched);
    } else if (event->type() == QEvent::FocusOut) {
      // Opening the combo's list or a context menu also takes the focus, but the user is still
      // editing the box. Treating that as leaving would record a half-finished edit.
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == FForm.AddressEdit)
          FForm.BasicEditExit(watched);
        else if (watched == FForm.AngleEdit)
          FForm.AngleEditExit(watched);
        else if (watched == FForm.BaseCombo)
          FForm.BaseComboExit(watched);
      }
    } else if (event->type() == QEvent::KeyPress && (watched == FForm.AddressEdit || watched == FForm.AngleEdit)) {
      auto* press = static_cast<QKeyEvent*>(event);
      // The handler takes the key by reference and sets this copy to 0 when it has used it; the
      // event itself stays unchanged. Returning true then keeps the box from seeing the key. Focus
      // events are always passed on, as the box needs them itself.
      int key = press->key();
      FForm.BasicEditKeyDown(watched, key, press->modifiers());
      if (key == 0) return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TBedAccumulateForm& FForm;
};

QLabel* AddLabel(QWidget* panel, QHBoxLayout* row, const char* name, const QString& caption) {
  auto* label = new QLabel(caption, panel);
  label->setObjectName(QString::fromLatin1(name));
  row->addWidget(label);
  return label;
}

}  // namespace

// Accepts a text only if the whole of it is a decimal number that fits 32 bits. "45" gives 45,
// while "45a" stops before the end, "99999999999" overflows, and a leading space or full-width
// digits do not parse; these and the empty text give nullopt.
std::optional<std::int32_t> AngleTextToInt(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::int32_t value = 0;
  const char* end = bytes.constData() + bytes.size();
  const auto [stop, error] = std::from_chars(bytes.constData(), end, value);
  if (bytes.isEmpty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

void BuildBasicDataPanel(TBedAccumulateForm& form) {
  QWidget* panel = form.BoringDataPanel;
  panel->setMinimumHeight(65);
  auto* outer = new QVBoxLayout(panel);
  outer->setContentsMargins(4, 4, 4, 4);
  auto* top = new QHBoxLayout;
  auto* bottom = new QHBoxLayout;
  outer->addLayout(top);
  outer->addLayout(bottom);
  auto* bevel = new QFrame(panel);
  bevel->setFrameShape(QFrame::HLine);
  bevel->setFrameShadow(QFrame::Sunken);
  outer->addWidget(bevel);

  form.AddressLabel = AddLabel(panel, top, "AddressLabel", u"調査箇所"_s);
  form.AddressEdit = new QLineEdit(panel);
  form.AddressEdit->setObjectName(u"AddressEdit"_s);
  form.AddressEdit->setFixedWidth(290);
  form.AddressEdit->setToolTip(u"調査箇所を入力します"_s);
  ZrSetWidgetImeMode(form.AddressEdit, TZrImeMode::Open);
  top->addWidget(form.AddressEdit);
  form.AngleLabel = AddLabel(panel, top, "AngleLabel", u"掘削角度"_s);
  form.AngleEdit = new QLineEdit(panel);
  form.AngleEdit->setObjectName(u"AngleEdit"_s);
  form.AngleEdit->setFixedWidth(50);
  form.AngleEdit->setToolTip(u"削孔角度を入力してください。真下が0度、真上が180度です。"_s);
  // Digits only from the keyboard; a text set otherwise is checked when the box is left.
  form.AngleEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), form.AngleEdit));
  ZrSetWidgetImeMode(form.AngleEdit, TZrImeMode::Closed);
  top->addWidget(form.AngleEdit);
  top->addStretch(1);

  form.BaseLabel = AddLabel(panel, bottom, "BaseLabel", u"足場"_s);
  form.BaseCombo = new QComboBox(panel);
  form.BaseCombo->setObjectName(u"BaseCombo"_s);
  form.BaseCombo->setEditable(true);
  // Enter in the editable combo must not append the typed text as an item: `ShowBasicData` selects
  // by position in `SettingData.base.Names`, so the items have to keep that order.
  form.BaseCombo->setInsertPolicy(QComboBox::NoInsert);
  form.BaseCombo->setFixedWidth(188);
  form.BaseCombo->setToolTip(u"足場の種類を選択してください"_s);
  form.BaseCombo->addItems({u"平坦地足場"_s, u"湿地足場"_s, u"傾斜地足場(15～30度未満)"_s, u"傾斜地足場(30～45度未満)"_s,
                            u"傾斜地足場(45度～60度)"_s, u"水上足場(1m以下)"_s, u"水上足場(3m以下)"_s,
                            u"水上足場(5m以下)"_s, u"水上足場(10m以下)"_s, u"その他"_s});
  bottom->addWidget(form.BaseCombo);
  form.Label1 = AddLabel(panel, bottom, "Label1", u"積算区分"_s);
  form.AccumulateTypeCombo = new QComboBox(panel);
  form.AccumulateTypeCombo->setObjectName(u"AccumulateTypeCombo"_s);
  form.AccumulateTypeCombo->setFixedWidth(70);
  // The order matters: `ShowBasicData` and `StoreBasicData` map index 0 to the soil type and index
  // 1 to the rock type.
  form.AccumulateTypeCombo->addItems({u"土質"_s, u"岩盤"_s});
  bottom->addWidget(form.AccumulateTypeCombo);
  form.UpdateFromBoring = new QPushButton(u"ボーリングの再読み込み"_s, panel);
  form.UpdateFromBoring->setObjectName(u"UpdateFromBoring"_s);
  bottom->addWidget(form.UpdateFromBoring);
  bottom->addStretch(1);

  auto* events = new TBasicBoxEvents(form);
  for (QWidget* box : {static_cast<QWidget*>(form.AddressEdit), static_cast<QWidget*>(form.AngleEdit),
                       static_cast<QWidget*>(form.BaseCombo)})
    box->installEventFilter(events);
}

void ShowBasicData(TBedAccumulateForm& form) {
  const TAccumulateData* data = form.CurrentData;
  if (!data) {
    form.AddressEdit->setText(QString());
    form.AngleEdit->setText(QString());
    form.BaseCombo->setCurrentIndex(-1);
    form.BaseCombo->setEditText(QString());
    form.AccumulateTypeCombo->setCurrentIndex(-1);
    return;
  }
  form.AddressEdit->setText(data->address);
  form.AngleEdit->setText(IntToTextOrEmpty(data->angle));
  // Clearing the selection first makes a failed lookup visible as -1 below. A name at position 2
  // of `base.Names` selects item 2; a name that is not listed, or whose position exceeds the
  // items, is shown as free text instead.
  form.BaseCombo->setCurrentIndex(-1);
  const int index = static_cast<int>(form.SettingData.base.Names.indexOf(data->base_type));
  if (index >= 0 && index < form.BaseCombo->count()) form.BaseCombo->setCurrentIndex(index);
  if (form.BaseCombo->currentIndex() < 0) form.BaseCombo->setEditText(data->base_type);
  // A type other than soil or rock shows as no selection, which `StoreBasicData` turns into
  // `kAccumulateTypeOther`.
  form.AccumulateTypeCombo->setCurrentIndex(data->accumulate_type == kAccumulateTypeSoil   ? 0
                                            : data->accumulate_type == kAccumulateTypeRock ? 1
                                                                                           : -1);
}

void StoreBasicData(TBedAccumulateForm& form) {
  TAccumulateData* data = form.CurrentData;
  if (!data) return;
  data->address = form.AddressEdit->text();
  const QString angle = form.AngleEdit->text();
  // An empty or unreadable angle is stored as `kNoValueInt`, whereas "0" is stored as 0, a real
  // angle meaning straight down.
  data->angle = angle.isEmpty() ? kNoValueInt : AngleTextToInt(angle).value_or(kNoValueInt);
  data->base_type = form.BaseCombo->currentText();
  const int type = form.AccumulateTypeCombo->currentIndex();
  data->accumulate_type = type == 0 ? kAccumulateTypeSoil : type == 1 ? kAccumulateTypeRock : kAccumulateTypeOther;
}

void UpdateBaseCombo(TBedAccumulateForm& form) {
  // The text has to be read before `clear()` wipes it. It is put back only if the new names
  // contain it; otherwise the box ends up empty.
  const QString text = form.BaseCombo->currentText();
  const QSignalBlocker block(form.BaseCombo);
  form.BaseCombo->clear();
  form.BaseCombo->addItems(form.SettingData.base.Names);
  // Adding items to an empty combo selects the first one, so that selection is undone before the
  // text is set.
  form.BaseCombo->setCurrentIndex(-1);
  form.BaseCombo->setEditText(form.SettingData.base.Names.contains(text) ? text : QString());
}

// --- handlers ---

void TBedAccumulateForm::BasicEnter(QObject* sender) {
  auto* box = qobject_cast<QWidget*>(sender);
  const QString hint = box ? box->toolTip() : QString();
  if (!hint.isEmpty())
    ShowStatusText(*this, hint);
  else
    ClearStatusText(*this);
}

void TBedAccumulateForm::BasicEditExit(QObject* sender) {
  if (EditUndoManager->RecordChange(sender)) SetModified();
}

void TBedAccumulateForm::AngleEditExit(QObject* sender) {
  auto* edit = qobject_cast<QLineEdit*>(sender);
  if (!edit) return;
  // The check comes before recording, so an unreadable text is reverted and never becomes an undo
  // step. An empty box passes, as it means no angle.
  if (!edit->text().isEmpty() && !AngleTextToInt(edit->text())) {
    EditUndoManager->RevertText(edit);
    return;
  }
  BasicEditExit(sender);
}

void TBedAccumulateForm::BaseComboExit(QObject* sender) {
  if (ComboUndoManager->RecordChange(sender)) SetModified();
}

void TBedAccumulateForm::BasicEditKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift) {
  Q_UNUSED(shift);
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
  if (auto* box = qobject_cast<QWidget*>(sender)) {
    // The focus chain is a ring, so the walk ends on returning to `box`. Hidden, disabled and
    // non-tab widgets are skipped, as are those that hand their focus to a proxy. Moving the focus
    // sends the box a FocusOut, so Enter also runs its exit handler.
    for (QWidget* next = box->nextInFocusChain(); next && next != box; next = next->nextInFocusChain()) {
      if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled() && !next->focusProxy()) {
        next->setFocus(Qt::TabFocusReason);
        break;
      }
    }
  }
  // The key counts as used even when no other widget could take the focus.
  key = 0;
}

}  // namespace stratsum
