/*
 * Builds the hole panels of a boring, moves holes between the take-off record and the panels, and
 * handles edits, additions and deletions. SetUpBoringHoles has to run first, then ShowBoringHoles
 * loads a record and StoreBoringHoles rebuilds its hole list from what the panels show. The name,
 * Tag, list position and undo set of a further panel must agree: hole 3 is named with "Other3",
 * tagged 3, and sits at index 2 in both the group list and the set vector. Deleting a hole
 * therefore shifts the later contents to the left and frees the last panel, not the clicked one.
 * The sheets carry raw pointers to sets owned by a static vector, so whoever changes that vector
 * has to bind the sheets again.
 */
#include "Bedaccumulatemain_boring.h"

#include "Accumulatedata.h"
#include "Bedaccumulatemain.h"
#include "Bedaccumulatemain_common.h"
#include "Cellvalidate.h"
#include "Varenadvstringgridhelper.h"
#include "Varenadvstringgridundo.h"
#include "ZrAdvStringGrid.h"
#include "ZrControlTag.h"
#include "ZrImeMode.h"
#include "ZrMessage.h"
#include "Zrconverterror.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace stratsum {

namespace {

// Column 0 is the sheet's fixed column, so input starts at 1. These numbers also decide editor,
// colour, format, hint and validation of a cell.
constexpr int kDepthCol = 1;
constexpr int kDiameterCol = 2;
constexpr int kDeleteButtonWidth = 70;

// Text that TDepth cannot convert becomes a default TDepth instead of an exception, so one bad
// cell does not stop the reading of a whole sheet.
TDepth DepthOf(const QString& text) {
  try {
    return TDepth(text.trimmed());
  } catch (const EZrConvertError&) {
    return TDepth();
  }
}

// The bottom strip of a panel; its delete button stays at the right edge.
class THoleBottomPanel : public QFrame {
 public:
  using QFrame::QFrame;
  // Stays null in the pilot's strip, which resizeEvent allows for.
  QPushButton* DeleteButton = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QFrame::resizeEvent(event);
    // The button lies outside any layout, so its place is worked out again at each resize: in a
    // strip 188 wide it starts at 188 - 70 = 118.
    if (DeleteButton) DeleteButton->setGeometry(width() - kDeleteButtonWidth, 0, kDeleteButtonWidth, height());
  }
};

// The controls of one panel as the builder makes them.
struct THolePanel {
  QGroupBox* Group = nullptr;
  QFrame* InfoPanel = nullptr;
  QRadioButton* AllCoreRadio = nullptr;
  QRadioButton* NoneCoreRadio = nullptr;
  TAdvStringGrid* PoreSizeSheet = nullptr;
  THoleBottomPanel* BottomPanel = nullptr;
  QLabel* LengthLabel = nullptr;
  QLabel* LengthBox = nullptr;
  // Null for the pilot panel; PanelRoles then leaves the role out.
  QPushButton* DeleteButton = nullptr;
};

// The settings and handlers of a diameter sheet, the same for every panel.
void SetUpPoreSizeSheet(TBedAccumulateForm* form, TAdvStringGrid* grid) {
  grid->SetColCount(3);
  grid->SetFixedCols(1);
  grid->SetFixedRows(1);
  grid->SetRowCount(2);
  grid->SetColWidth(0, 20);
  grid->SetColWidth(1, 65);
  grid->SetColWidth(2, 54);
  grid->setRowHeight(0, 22);
  grid->SetCells(1, 0, u"下端深度"_s);
  grid->SetCells(2, 0, u"孔径"_s);
  grid->Navigation.AppendOnArrowDown = true;
  // The shared handlers go in first, so the assignments below win wherever both set the same
  // event.
  BindSheetHandlers(*form, grid, form->BedAccumulatePopupMenu);
  grid->OnSelectCell = [form](QObject* s, int col, int row, bool& can) { form->PoreSizeSheetSelectCell(s, col, row, can); };
  // This event passes row before column, unlike the other cell events here; swapping the two would
  // colour by row number.
  grid->OnGetCellColor = [form](QObject* s, int row, int col, QBrush& brush, TGridCellFont& font) {
    form->PoreSizeSheetGetCellColor(s, row, col, brush, font);
  };
  grid->OnGetEditorType = [form](QObject* s, int col, int row, TEditorType& e) { form->PoreSizeSheetGetEditorType(s, col, row, e); };
  grid->OnGetFloatFormat = [form](QObject* s, int col, int row, bool& isFloat, QString& format) {
    form->PoreSizeSheetGetFloatFormat(s, col, row, isFloat, format);
  };
  grid->OnGridHint = [form](QObject* s, int col, int row, QString& hint) { form->PoreSizeSheetGridHint(s, col, row, hint); };
  grid->OnCellValidate = [form](QObject* s, int col, int row, QString& value, bool& valid) {
    form->PoreSizeSheetCellValidate(s, col, row, value, valid);
  };
  grid->OnAutoAddRow = [form](QObject* s, int count) { form->PoreSizeSheetAutoAddRow(s, count); };
  grid->OnClipboardPasteDone = [form](QObject* s, const TGridRect& pasted) { form->PoreSizeSheetClipboardPasteDone(s, pasted); };
}

// The two radios at (14, 2) and (96, 2), 76 and 65 wide, each at least as wide as its caption
// needs in the window's font; the panel width they need (the frame and margins included).
int PlaceCoreRadios(QRadioButton* allCore, QRadioButton* noneCore) {
  // Indicator, gap and caption as the current style and font measure them, with 4 pixels to spare.
  const auto needed = [](const QRadioButton* radio) {
    const QStyle* style = radio->style();
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio) +
           radio->fontMetrics().horizontalAdvance(radio->text()) + 4;
  };
  const int allWidth = std::max(76, needed(allCore));
  const int noneWidth = std::max(65, needed(noneCore));
  // The second radio moves right when the first one grows. With both at their minimum it stays at
  // 96, since 14 + 76 + 4 is 94, and the result is 96 + 65 + 10 = 171. A first radio 90 wide
  // pushes it to 108, and the result becomes 183.
  const int noneLeft = std::max(96, 14 + allWidth + 4);
  allCore->setGeometry(14, 2, allWidth, 17);
  noneCore->setGeometry(noneLeft, 2, noneWidth, 17);
  return noneLeft + noneWidth + 10;
}

// The one builder of a hole panel: its controls with their places, settings and handlers,
// unnamed; the pilot panel has no delete button.
THolePanel BuildHolePanel(TBedAccumulateForm* form, QWidget* parent, bool pilot) {
  THolePanel p;
  p.Group = new QGroupBox(parent);
  p.Group->setGeometry(pilot ? QRect(0, 0, 169, 248) : QRect(4, 0, 192, 248));
  auto* layout = new QVBoxLayout(p.Group);
  layout->setContentsMargins(2, 0, 2, 2);
  layout->setSpacing(0);

  p.InfoPanel = new QFrame(p.Group);
  p.InfoPanel->setFrameShape(QFrame::NoFrame);
  p.InfoPanel->setFixedHeight(25);
  p.AllCoreRadio = new QRadioButton(u"オールコア"_s, p.InfoPanel);
  p.NoneCoreRadio = new QRadioButton(u"ノンコア"_s, p.InfoPanel);
  // 169 and 192 wide as designed, wider when the radios' captions need it in this font.
  const int width = std::max(pilot ? 169 : 192, PlaceCoreRadios(p.AllCoreRadio, p.NoneCoreRadio));
  // The group gets its final width before the delete button is placed from it, and before the
  // callers fix the pilot's width or size the holder from it.
  p.Group->resize(width, p.Group->height());
  // Both radios are children of this panel's InfoPanel, and Qt makes sibling radios exclusive, so
  // the choice in one hole leaves the other holes alone.
  p.NoneCoreRadio->setChecked(true);
  // The clicked signal comes from the user's click and not from setChecked, so filling a panel
  // from a record does not reach these handlers.
  QObject::connect(p.AllCoreRadio, &QRadioButton::clicked, form,
                   [form, radio = p.AllCoreRadio] { form->AllCoreRadioClick(radio); });
  QObject::connect(p.NoneCoreRadio, &QRadioButton::clicked, form,
                   [form, radio = p.NoneCoreRadio] { form->NoneCoreRadioClick(radio); });

  p.PoreSizeSheet = new TAdvStringGrid(p.Group);
  SetUpPoreSizeSheet(form, p.PoreSizeSheet);

  p.BottomPanel = new THoleBottomPanel(p.Group);
  p.BottomPanel->setFrameShape(QFrame::NoFrame);
  p.BottomPanel->setFixedHeight(23);
  p.LengthLabel = new QLabel(u"孔底深度"_s, p.BottomPanel);
  p.LengthLabel->setGeometry(pilot ? 5 : 8, 6, 56, 13);
  p.LengthBox = new QLabel(pilot ? u"0.00m"_s : QString(), p.BottomPanel);
  p.LengthBox->setGeometry(pilot ? 63 : 64, 6, 60, 13);
  if (!pilot) {
    p.DeleteButton = new QPushButton(u"孔の削除"_s, p.BottomPanel);
    // Hands the button to the strip; without this resizeEvent would leave it where it was first
    // put.
    p.BottomPanel->DeleteButton = p.DeleteButton;
    // The 4 are the group's left and right margins of 2: at width 192 the button starts at 118.
    p.DeleteButton->setGeometry(width - 4 - kDeleteButtonWidth, 0, kDeleteButtonWidth, 23);
    // The handler gets the button itself and reads the hole number from its Tag at click time, so
    // the Tag given after building is the one that counts.
    QObject::connect(p.DeleteButton, &QPushButton::clicked, form,
                     [form, button = p.DeleteButton] { form->Other1DeleteButtonClick(button); });
  }
  layout->addWidget(p.InfoPanel);
  // The sheet alone has a stretch factor, so it takes the extra height while the strips above and
  // below keep their fixed heights.
  layout->addWidget(p.PoreSizeSheet, 1);
  layout->addWidget(p.BottomPanel);
  return p;
}

// The controls of a panel with their roles, in building order.
std::vector<std::pair<QWidget*, const char*>> PanelRoles(const THolePanel& p) {
  // CreateOtherHolePanel pairs two of these lists by index, so the order must be the same for each
  // panel and the optional delete button has to stay last.
  std::vector<std::pair<QWidget*, const char*>> roles{
      {p.Group, "Group"},         {p.InfoPanel, "InfoPanel"},     {p.AllCoreRadio, "AllCoreRadio"},
      {p.NoneCoreRadio, "NoneCoreRadio"}, {p.PoreSizeSheet, "PoreSizeSheet"}, {p.BottomPanel, "BottomPanel"},
      {p.LengthLabel, "LengthLabel"}, {p.LengthBox, "LengthBox"}};
  if (p.DeleteButton) roles.emplace_back(p.DeleteButton, "DeleteButton");
  return roles;
}

// Names and numbers a designed panel.
void NameHolePanel(const THolePanel& p, int number) {
  for (const auto& [control, role] : PanelRoles(p)) {
    // Name and Tag are set together because FindHoleControls builds the names it looks for from
    // the group's Tag.
    control->setObjectName(HolePanelPrefix(number) + QLatin1String(role));
    ZrSetControlTag(control, number);
  }
}

// The inner widget of the further-hole box, which holds the further panels.
QWidget* OthersHolder(const TBedAccumulateForm* form) { return form->Other1Group->parentWidget(); }

// The holder as wide as its panels.
void FitOthersHolder(const TBedAccumulateForm* form) {
  // QRect::right() is the last pixel inside, hence the 1: a panel at x 4 and 192 wide ends at 195
  // and needs a holder 196 wide. The scroll area does not resize its widget, so this must run
  // after panels are added or removed.
  int right = 0;
  for (const QGroupBox* group : OtherHoleGroups(form)) right = std::max(right, group->geometry().right() + 1);
  OthersHolder(form)->resize(right, form->Other1Group->height());
}

// Takes a further panel out at once and frees it after the event in progress (its own delete
// button may be the one being clicked).
void FreeHolePanel(QGroupBox* group) {
  group->hide();
  // Leaving the holder at once matters: OtherHoleGroups lists the holder's children, and a panel
  // merely waiting for deleteLater would still be counted as a hole.
  group->setParent(nullptr);
  group->deleteLater();
}

// Frees every further panel but the first, from the last.
void FreeLaterHolePanels(const TBedAccumulateForm* form) {
  // Index 0 is Other1Group, which has to survive: the form points to its controls, OthersHolder
  // finds the holder through it, and new panels copy it.
  const QList<QGroupBox*> groups = OtherHoleGroups(form);
  for (qsizetype i = groups.size() - 1; i >= 1; --i) FreeHolePanel(groups[i]);
  FitOthersHolder(form);
}

// Binds the sheet to the set and takes what it shows as the set's baseline.
void BindPoreSizeUndo(TAdvStringGrid* sheet, TVarenAdvStringGridUndoSet* set) {
  if (!sheet || !set) return;
  // The Tag is a plain pointer and does not keep the set alive; the owner of the set has to
  // outlast the binding.
  sheet->Tag = TVarenAdvStringGridUndoSet::ToTag(set);
  // Recorded after the sheet is filled, so that undo stops at the contents shown now. Binding
  // before filling would make the old contents the baseline.
  set->Record(sheet);
}

// A plus sign of two dark green strokes crossing at (8, 8) on a transparent ground, painted in
// code.
QPixmap AddHolePicture() {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(QPen(QColor(0x20, 0x60, 0x20), 2));
  painter.drawLine(8, 3, 8, 13);
  painter.drawLine(3, 8, 13, 8);
  return picture;
}

}  // namespace

QString HolePanelPrefix(int number) { return number == 0 ? u"Pilot"_s : u"Other"_s + QString::number(number); }

// One source for both the status line on selecting a cell and the grid's own hint; other columns
// get an empty text.
QString PoreSizeSheetColumnHint(int col) {
  switch (col) {
    case kDepthCol: return u"下端深度(m)を入力してください"_s;
    case kDiameterCol: return u"孔径(mm)を入力してください"_s;
    default: return QString();
  }
}

std::vector<std::shared_ptr<TVarenAdvStringGridUndoSet>>& OtherPoreSizeUndoSets() {
  // One vector for the whole process, not one per form. It owns the sets whose addresses stand in
  // the sheets' Tags, so after a clear or an erase the affected sheets must be bound again.
  static std::vector<std::shared_ptr<TVarenAdvStringGridUndoSet>> sets;
  return sets;
}

QList<QGroupBox*> OtherHoleGroups(const TBedAccumulateForm* form) {
  // Only direct children count, and Qt returns them in the order they were added. Hole order thus
  // rests on panels being created in ascending number, and no other group box may be put straight
  // into the holder.
  return OthersHolder(form)->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
}

// Needs BoringsPanel, TestsSplitter and the popup menu to exist already, as it fills the first,
// sizes the second and hands the third to the sheets.
void SetUpBoringHoles(TBedAccumulateForm* form) {
  QWidget* panel = form->BoringsPanel;
  panel->setMinimumHeight(273);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(8, 4, 4, 4);
  column->setSpacing(0);
  auto* layout = new QHBoxLayout;
  layout->setSpacing(0);
  column->addLayout(layout, 1);

  const THolePanel pilot = BuildHolePanel(form, panel, true);
  NameHolePanel(pilot, 0);
  pilot.Group->setTitle(u"本孔"_s);
  // Keeps the row layout from stretching the pilot panel, so that spare width goes to the further
  // holes.
  pilot.Group->setFixedWidth(pilot.Group->width());
  form->PilotGroup = pilot.Group;
  form->PilotInfoPanel = pilot.InfoPanel;
  form->PilotAllCoreRadio = pilot.AllCoreRadio;
  form->PilotNoneCoreRadio = pilot.NoneCoreRadio;
  form->PilotPoreSizeSheet = pilot.PoreSizeSheet;
  form->PilotBottomPanel = pilot.BottomPanel;
  form->PilotLengthLabel = pilot.LengthLabel;
  form->PilotLengthBox = pilot.LengthBox;

  form->OthersScrollBox = new QScrollArea(panel);
  form->OthersScrollBox->setObjectName(u"OthersScrollBox"_s);
  form->OthersScrollBox->setFrameShape(QFrame::NoFrame);
  form->OthersScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The holder keeps the width FitOthersHolder gives it, which lets the area scroll sideways once
  // the panels are wider than the view.
  form->OthersScrollBox->setWidgetResizable(false);
  auto* holder = new QWidget;
  holder->setObjectName(u"OthersScrollHolder"_s);
  const THolePanel other = BuildHolePanel(form, holder, false);
  NameHolePanel(other, 1);
  other.Group->setTitle(u"別孔1"_s);
  // Has to be set before FitOthersHolder below, which reaches the holder through this group's
  // parent.
  form->Other1Group = other.Group;
  form->Other1InfoPanel = other.InfoPanel;
  form->Other1AllCoreRadio = other.AllCoreRadio;
  form->Other1NoneCoreRadio = other.NoneCoreRadio;
  form->Other1PoreSizeSheet = other.PoreSizeSheet;
  form->Other1BottomPanel = other.BottomPanel;
  form->Other1LengthLabel = other.LengthLabel;
  form->Other1LengthBox = other.LengthBox;
  form->Other1DeleteButton = other.DeleteButton;
  // The scroll area takes ownership of the holder, which was made without a parent.
  form->OthersScrollBox->setWidget(holder);
  FitOthersHolder(form);
  // Hidden is the state "no further hole": storing, adding and deleting all test it, because
  // Other1Group itself exists even then.
  form->OthersScrollBox->hide();

  form->AddOtherButton = new QToolButton(panel);
  form->AddOtherButton->setObjectName(u"AddOtherButton"_s);
  form->AddOtherButton->setIcon(QIcon(AddHolePicture()));
  form->AddOtherButton->setToolTip(u"別孔の追加"_s);
  form->AddOtherButton->setAutoRaise(true);
  form->AddOtherButton->setFixedWidth(23);
  form->AddOtherButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  QObject::connect(form->AddOtherButton, &QToolButton::clicked, form, [form] { form->AddOtherButtonClick(); });

  layout->addWidget(form->PilotGroup);
  layout->addWidget(form->OthersScrollBox, 1);
  // Takes the free width while the scroll box is hidden, so the add button stays at the right
  // edge.
  layout->addStretch(0);
  layout->addWidget(form->AddOtherButton);
  form->BoringUncountedLabel = new QLabel(panel);
  form->BoringUncountedLabel->setObjectName(u"BoringUncountedLabel"_s);
  form->BoringUncountedLabel->setStyleSheet(u"color: #b00000; padding-top: 2px;"_s);
  form->BoringUncountedLabel->hide();
  column->addWidget(form->BoringUncountedLabel);
  form->TestsSplitter->setSizes({273, 400});
}

void FindHoleControls(QGroupBox* group, QRadioButton*& allCoreRadio, QRadioButton*& noneCoreRadio,
                      TAdvStringGrid*& sheet, QLabel*& lengthBox) {
  // The results are cleared first, so a caller can test each one even when the group is null or a
  // lookup fails.
  allCoreRadio = nullptr;
  noneCoreRadio = nullptr;
  sheet = nullptr;
  lengthBox = nullptr;
  if (!group) return;
  // Tag 2 gives "Other2", and so names such as "Other2PoreSizeSheet". A panel whose Tag and names
  // disagree yields nulls.
  const QString prefix = HolePanelPrefix(static_cast<int>(ZrControlTag(group)));
  const auto child = [](const QObject* parent, const QString& name) -> QObject* {
    return parent ? parent->findChild<QObject*>(name, Qt::FindDirectChildrenOnly) : nullptr;
  };
  // The radios sit inside InfoPanel and the length inside BottomPanel, so the lookup goes one
  // level at a time; a missing strip passes null on and its children come back null too.
  const QObject* info = qobject_cast<QFrame*>(child(group, prefix + u"InfoPanel"_s));
  allCoreRadio = qobject_cast<QRadioButton*>(child(info, prefix + u"AllCoreRadio"_s));
  noneCoreRadio = qobject_cast<QRadioButton*>(child(info, prefix + u"NoneCoreRadio"_s));
  sheet = qobject_cast<TAdvStringGrid*>(child(group, prefix + u"PoreSizeSheet"_s));
  const QObject* bottom = qobject_cast<QFrame*>(child(group, prefix + u"BottomPanel"_s));
  lengthBox = qobject_cast<QLabel*>(child(bottom, prefix + u"LengthBox"_s));
}

void ShowHolePanel(const TAccumulateBoring* hole, QRadioButton* allCoreRadio, QRadioButton* noneCoreRadio,
                   TAdvStringGrid* sheet, QLabel* lengthBox) {
  // Without a hole the radios and the length stay as they are; callers that need them reset do it
  // themselves, as ShowBoringHoles does for an empty boring.
  if (hole) {
    if (hole->is_all_core) {
      if (allCoreRadio) allCoreRadio->setChecked(true);
    } else if (noneCoreRadio) {
      noneCoreRadio->setChecked(true);
    }
    if (lengthBox) lengthBox->setText(hole->Depth.GetText() + u'm');
  }
  if (!sheet) return;
  const int fixed = sheet->FixedRows();
  if (hole) {
    // One row more than the sections, for input: three sections under one fixed row make 1 + 3 + 1
    // = 5 rows.
    sheet->SetRowCount(fixed + static_cast<int>(hole->pore_sizes.size()) + 1);
    for (std::size_t i = 0; i < hole->pore_sizes.size(); ++i) {
      const TDepthIntObject& size = hole->pore_sizes[i];
      const int row = fixed + static_cast<int>(i);
      sheet->SetCells(kDepthCol, row, size.Depth.GetText());
      // The no-value number is shown as a blank cell instead of as digits; ReadHolePanel turns a
      // cell that is no integer back into it.
      sheet->SetCells(kDiameterCol, row, size.Value == kNoValueInt ? QString() : QString::number(size.Value));
    }
  } else {
    sheet->SetRowCount(fixed + 1);
  }
  // Either branch leaves the input row last, and it has to be empty, since ReadHolePanel takes any
  // row with text as a section.
  ClearLastRow(sheet);
}

void ReadHolePanel(TAccumulateBoring& hole, QGroupBox* group) {
  QRadioButton* allCore = nullptr;
  QRadioButton* noneCore = nullptr;
  TAdvStringGrid* sheet = nullptr;
  QLabel* lengthBox = nullptr;
  FindHoleControls(group, allCore, noneCore, sheet, lengthBox);
  // A missing radio is reported but does not end the reading: the mode stays as the caller had it
  // and the rows are still read.
  if (allCore)
    hole.is_all_core = allCore->isChecked();
  else
    ShowPlatformMessage(u"設計エラー"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  if (!sheet) return;
  // Cleared only once the sheet is found, so a panel without one leaves the hole's sections
  // untouched.
  hole.pore_sizes.clear();
  for (int row = sheet->FixedRows(); row < sheet->RowCount(); ++row) {
    // Skips the input row and gaps in between. A row with just one of its two cells filled is
    // kept, the other value being stored as missing.
    if (!RowHasText(sheet, row)) continue;
    TDepthIntObject size;
    size.Depth = DepthOf(sheet->Cells(kDepthCol, row));
    int diameter = 0;
    size.Value = CellTextToInt(sheet->Cells(kDiameterCol, row), diameter) ? diameter : kNoValueInt;
    hole.pore_sizes.push_back(size);
  }
  // The last row with text in sheet order counts, not the deepest one. Without rows Depth is left
  // alone, so the callers pass a fresh hole.
  if (!hole.pore_sizes.empty()) hole.Depth = hole.pore_sizes.back().Depth;
}

void CloneHoleControl(QWidget* parent, QWidget* control, const QWidget* templateControl, int number,
                      const QString& role) {
  control->setObjectName(u"Other"_s + QString::number(number) + role);
  ZrSetControlTag(control, number);
  // In Qt setParent also hides the widget, so a control already under the right parent is not
  // moved again.
  if (control->parentWidget() != parent) control->setParent(parent);
  control->setGeometry(templateControl->geometry());
}

// The number must be the next free position, one more than the further panels in use: name, place
// and undo set all follow from it, and at most one set is added per call.
QGroupBox* CreateOtherHolePanel(TBedAccumulateForm* form, int number, const TAccumulateBoring* hole) {
  QWidget* holder = OthersHolder(form);
  const THolePanel p = BuildHolePanel(form, holder, false);
  // The designed first panel is the template of every copy.
  const THolePanel templ{form->Other1Group,         static_cast<QFrame*>(form->Other1InfoPanel),
                         form->Other1AllCoreRadio,  form->Other1NoneCoreRadio,
                         form->Other1PoreSizeSheet, static_cast<THoleBottomPanel*>(form->Other1BottomPanel),
                         form->Other1LengthLabel,   form->Other1LengthBox,
                         form->Other1DeleteButton};
  const auto copies = PanelRoles(p);
  const auto templates = PanelRoles(templ);
  // The lists match entry by entry because both panels have a delete button. Each copy stays under
  // its own parent and takes over name scheme, Tag and bounds.
  for (std::size_t i = 0; i < copies.size(); ++i)
    CloneHoleControl(copies[i].first->parentWidget(), copies[i].first, templates[i].first, number,
                     QLatin1String(copies[i].second));
  p.Group->setTitle(u"別孔"_s + QString::number(number));
  // Panels stand edge to edge: with the first at x 4 and 192 wide, number 3 goes to 4 + 2 * 192 =
  // 388.
  p.Group->move(form->Other1Group->x() + (number - 1) * form->Other1Group->width(), form->Other1Group->y());
  p.NoneCoreRadio->setChecked(true);
  p.DeleteButton->setText(form->Other1DeleteButton->text());
  p.PoreSizeSheet->SetRowCount(p.PoreSizeSheet->FixedRows() + 1);

  // Comes before the undo binding below, so that the filled sheet, not the empty one, becomes the
  // baseline.
  ShowHolePanel(hole, p.AllCoreRadio, p.NoneCoreRadio, p.PoreSizeSheet, p.LengthBox);
  // A new set takes the panel as filled for its baseline.
  std::vector<std::shared_ptr<TVarenAdvStringGridUndoSet>>& sets = OtherPoreSizeUndoSets();
  if (static_cast<int>(sets.size()) < number) {
    sets.push_back(std::make_shared<TVarenAdvStringGridUndoSet>());
    BindPoreSizeUndo(p.PoreSizeSheet, sets.back().get());
  } else {
    // A set already at this position is bound as it stands, with no new baseline; panel 2 takes
    // sets[1].
    p.PoreSizeSheet->Tag = TVarenAdvStringGridUndoSet::ToTag(sets[static_cast<std::size_t>(number - 1)].get());
  }
  FitOthersHolder(form);
  // A child added to a parent that is already visible stays invisible in Qt until it is shown.
  p.Group->show();
  return p.Group;
}

void ShowBoringHoles(TBedAccumulateForm* form, TAccumulateData* data) {
  BindSheetUndo(*form, form->PilotPoreSizeSheet);
  std::vector<std::shared_ptr<TVarenAdvStringGridUndoSet>>& sets = OtherPoreSizeUndoSets();
  // Panels 2 and up still carry the Tags of the sets dropped here until FreeLaterHolePanels takes
  // them out, so no code in between may use those Tags.
  sets.clear();
  sets.push_back(std::make_shared<TVarenAdvStringGridUndoSet>());
  // Bound on every path, even when the boring has no further hole, because the first further sheet
  // lives on and its old Tag refers to a dropped set.
  form->Other1PoreSizeSheet->Tag = TVarenAdvStringGridUndoSet::ToTag(sets.front().get());

  const QString uncounted = data ? AccumulateUncountedNote(*data) : QString();
  form->BoringUncountedLabel->setText(uncounted);
  form->BoringUncountedLabel->setVisible(!uncounted.isEmpty());
  if (!data) {
    // No record: the pilot panel empty, its bottom depth included.
    form->PilotNoneCoreRadio->setChecked(true);
    form->PilotLengthBox->clear();
    form->PilotPoreSizeSheet->SetRowCount(form->PilotPoreSizeSheet->FixedRows() + 1);
    ClearLastRow(form->PilotPoreSizeSheet);
    FreeLaterHolePanels(form);
    form->OthersScrollBox->hide();
    return;
  }
  if (data->borings.empty()) {
    // No hole at all: the pilot panel empty, as a new hole's.
    form->PilotNoneCoreRadio->setChecked(true);
    form->PilotLengthBox->clear();
  }
  ShowHolePanel(data->borings.empty() ? nullptr : &data->borings.front(), form->PilotAllCoreRadio,
                form->PilotNoneCoreRadio, form->PilotPoreSizeSheet, form->PilotLengthBox);
  // The previous boring's panels have to go before new ones are made; otherwise both would stand
  // in the holder under the same names and be stored as holes.
  FreeLaterHolePanels(form);
  if (data->borings.size() <= 1) {
    form->OthersScrollBox->hide();
    return;
  }
  form->OthersScrollBox->show();
  ShowHolePanel(&data->borings[1], form->Other1AllCoreRadio, form->Other1NoneCoreRadio, form->Other1PoreSizeSheet,
                form->Other1LengthBox);
  // The new set's baseline at once: the settings' refill shows a boring without a new one.
  BindPoreSizeUndo(form->Other1PoreSizeSheet, sets.front().get());
  // Index and panel number coincide, as the pilot is index 0 and Other1Group index 1: a boring of
  // four holes creates panels 2 and 3 here.
  for (std::size_t m = 2; m < data->borings.size(); ++m)
    CreateOtherHolePanel(form, static_cast<int>(m), &data->borings[m]);
}

void StoreBoringHoles(TBedAccumulateForm* form, TAccumulateData& data) {
  // The old list is dropped before the panels are read, so the panels must be showing this very
  // record when this is called.
  data.borings.clear();
  TAccumulateBoring pilot;
  ReadHolePanel(pilot, form->PilotGroup);
  // The pilot is stored even when its panel is empty, so a boring that came without holes leaves
  // with one.
  data.borings.push_back(pilot);
  // isHidden tells whether the box itself was hidden; isVisible would also be false while a parent
  // is hidden and would lose the further holes. The first further panel may still hold old
  // contents, which must not be stored.
  if (form->OthersScrollBox->isHidden()) return;
  for (QGroupBox* group : OtherHoleGroups(form)) {
    TAccumulateBoring hole;
    ReadHolePanel(hole, group);
    data.borings.push_back(hole);
  }
}

// --- handlers ---

void TBedAccumulateForm::AddOtherButtonClick() {
  if (!OthersScrollBox->isHidden()) {
    // Two further panels in the holder make the new one number 3.
    CreateOtherHolePanel(this, static_cast<int>(OtherHoleGroups(this).size()) + 1, nullptr);
  } else {
    // With no further hole in use the existing first panel is reused: it is emptied and shown
    // rather than built.
    OthersScrollBox->show();
    Other1AllCoreRadio->setChecked(false);
    Other1NoneCoreRadio->setChecked(true);
    Other1PoreSizeSheet->ClearNormalCells();
    Other1LengthBox->clear();
    // What the sheet held for a hole that was taken away is no step to go back to.
    BindPoreSizeUndo(Other1PoreSizeSheet, TVarenAdvStringGridUndoSet::FromTag(Other1PoreSizeSheet->Tag));
  }
  SetModified();
}

void TBedAccumulateForm::Other1DeleteButtonClick(QObject* sender) {
  if (OthersScrollBox->isHidden() || !qobject_cast<QAbstractButton*>(sender)) return;
  // The Tag is the hole number from 1, one more than the panel's index in the list.
  const int number = static_cast<int>(ZrControlTag(sender));
  if (ShowPlatformMessage(u"別孔"_s + QString::number(number) + u"を削除しても良いですか。\nこの操作はやり直しできません"_s,
                          QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
    return;
  const QList<QGroupBox*> groups = OtherHoleGroups(this);
  if (groups.size() <= 1) {
    // The last further panel is hidden, not freed, because it is the template for later ones. Its
    // contents stay until the next addition clears them.
    OthersScrollBox->hide();
    return;
  }
  if (number < 1 || number > groups.size()) return;
  std::vector<TAccumulateBoring> moved;
  // Starting at number skips the deleted hole, whose index is number - 1. Deleting 2 of 4 reads
  // holes 3 and 4, frees panel 4 and shows the two in panels 2 and 3. The contents are read before
  // any panel is freed or refilled.
  for (qsizetype i = number; i < groups.size(); ++i) {
    TAccumulateBoring hole;
    ReadHolePanel(hole, groups[i]);
    moved.push_back(hole);
  }
  FreeHolePanel(groups.back());
  FitOthersHolder(this);
  std::vector<std::shared_ptr<TVarenAdvStringGridUndoSet>>& sets = OtherPoreSizeUndoSets();
  // The sets behind the erased one move down a position, so the Tags from there on no longer match
  // until the loop below binds them again.
  if (static_cast<std::size_t>(number - 1) < sets.size()) sets.erase(sets.begin() + (number - 1));
  // Each remaining panel keeps the set of its position; those that now show another hole start
  // their history from it.
  for (std::size_t k = 0; k < moved.size(); ++k) {
    // Runs up to groups.size() - 2 at most, so the freed panel, still the last entry of this list,
    // is not touched.
    const std::size_t position = static_cast<std::size_t>(number - 1) + k;
    QRadioButton* allCore = nullptr;
    QRadioButton* noneCore = nullptr;
    TAdvStringGrid* sheet = nullptr;
    QLabel* lengthBox = nullptr;
    FindHoleControls(groups[static_cast<qsizetype>(position)], allCore, noneCore, sheet, lengthBox);
    ShowHolePanel(&moved[k], allCore, noneCore, sheet, lengthBox);
    if (position >= sets.size()) sets.push_back(std::make_shared<TVarenAdvStringGridUndoSet>());
    BindPoreSizeUndo(sheet, sets[position].get());
  }
  SetModified();
}

void TBedAccumulateForm::AllCoreRadioClick(QObject*) {}

void TBedAccumulateForm::NoneCoreRadioClick(QObject*) {}

void TBedAccumulateForm::PoreSizeSheetSelectCell(QObject* sender, int col, int row, bool&) {
  // When the common selection handling declines, neither the status text nor the input mode
  // changes.
  if (!GridCommon.SelectCell(sender, col, row)) return;
  ShowStatusText(*this, PoreSizeSheetColumnHint(col));
  // Both input columns take numbers, so the input method is closed.
  SetFocusedImeMode(TZrImeMode::Closed);
}

void TBedAccumulateForm::PoreSizeSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont&) {
  // Other columns, the fixed one included, keep the brush the grid passed in.
  if (col == kDepthCol)
    SetStripeBrushColor(sender, row, brush, 0xD0E8F0, 0xF8FEFF);
  else if (col == kDiameterCol)
    SetStripeBrushColor(sender, row, brush, 0xE8F8F8, 0xF8FFFF);
}

void TBedAccumulateForm::PoreSizeSheetGetEditorType(QObject*, int col, int, TEditorType& editor) {
  if (col == kDepthCol)
    editor = edPositiveFloat;
  else if (col == kDiameterCol)
    editor = edPositiveNumeric;
  else if (col > kDiameterCol)
    editor = edNormal;
}

// Depths are formatted with two decimals and diameters as whole numbers; column 0 keeps whatever
// the grid passed.
void TBedAccumulateForm::PoreSizeSheetGetFloatFormat(QObject*, int col, int, bool& isFloat, QString& floatFormat) {
  if (col == kDepthCol) {
    isFloat = true;
    floatFormat = u"0.00"_s;
  } else if (col == kDiameterCol) {
    isFloat = true;
    floatFormat = u"0"_s;
  } else if (col > kDiameterCol) {
    isFloat = false;
  }
}

void TBedAccumulateForm::PoreSizeSheetGridHint(QObject*, int col, int, QString& hint) {
  hint = PoreSizeSheetColumnHint(col);
}

void TBedAccumulateForm::PoreSizeSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid) {
  auto* sheet = qobject_cast<TAdvStringGrid*>(sender);
  if (!sheet) return;
  valid = true;
  if (col == kDiameterCol)
    valid = ValidateIntText(value, GridCommon.CellText, false);
  else if (col == kDepthCol)
    valid = ValidateDepthText(value, GridCommon.CellText, false);
  // A rejected text stops here, before the length label or the undo history has seen it.
  if (!valid) return;

  // The greatest bottom depth of the sheet, the edited cell at its new text.
  TDepth greatest(0);
  for (int r = sheet->FixedRows(); r < sheet->RowCount(); ++r) {
    // The grid still holds the old text of the edited cell during validation, so the new value
    // stands in for it. With rows 5 and 12.5, changing the first to 20 gives 20.
    const TDepth depth = DepthOf(col == kDepthCol && r == row ? value : sheet->Cells(kDepthCol, r));
    if (!depth.IsNoValue() && greatest < depth) greatest = depth;
  }
  if (greatest.GetValue() != 0) {
    const QWidget* group = sheet->parentWidget();
    // The label is searched by name through the whole window, so the panel's number has to be part
    // of it: Tag 2 leads to "Other2LengthBox".
    const QString name = HolePanelPrefix(group ? static_cast<int>(ZrControlTag(group)) : 0) + u"LengthBox"_s;
    if (auto* label = findChild<QLabel*>(name)) label->setText(greatest.GetText() + u'm');
  }
  // The window is marked modified only when the recorder reports that it took the change. A sheet
  // without a set or recorder records nothing.
  if (TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(sheet->Tag))
    if (set->Recorder() && set->Recorder()->RecordCellChange(sheet, col, row, value)) SetModified();
}

void TBedAccumulateForm::PoreSizeSheetAutoAddRow(QObject* sender, int) {
  auto* sheet = qobject_cast<TAdvStringGrid*>(sender);
  if (!sheet) return;
  // A row added by the grid is recorded as a change of the whole sheet, so that undo knows of the
  // new row count as well as of cell texts.
  if (TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(sheet->Tag))
    if (set->Recorder()) set->Recorder()->RecordChange(sheet);
}

void TBedAccumulateForm::PoreSizeSheetClipboardPasteDone(QObject* sender, const TGridRect& pasted) {
  GridCommon.ClipboardPasteDone(sender, pasted);
}

}  // namespace stratsum
