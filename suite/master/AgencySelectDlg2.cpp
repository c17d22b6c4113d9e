/*
 * Lets the user walk a tree of agency codes by buttons and confirm one agency. SelectAgencyCode
 * loads the tree, sets up the header and runs the dialog, then takes a non-empty ChosenName as the
 * sign of a choice. Path and CurrentLevel hold the position: a step down cuts Path and appends the
 * branch, a step up only lowers the level. FillButtons turns the position into captions, and the
 * panel reports clicks by index, so buttons and children must keep the same order. Path holds raw
 * pointers into CodeTree, so ResetCodeSelection has to follow each replacement of the tree.
 */
#include "AgencySelectDlg2.h"

#include "Modaldlgutil.h"
#include "Tecrisagencyfile.h"
#include "ZrColor.h"
#include "ZrMessage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

std::function<void(TAgencySelectDialog&)> TAgencySelectDialog::ModalHook;
TAgencySelectDialog* AgencySelectDialog = nullptr;

namespace {
constexpr int kButtonWidth = 233;
constexpr int kButtonHeight = 25;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clMoneyGreen = 0xC0DCC0;

QString LoadFailureText() { return u"発注機関コードの対応データが読み込めませんでした"_s; }
}  // namespace

// --- TAgencyButtonPanel ---

TAgencyButtonPanel::TAgencyButtonPanel(QWidget* parent) : QScrollArea(parent), FInner(new QWidget) {
  setFrameShape(QFrame::NoFrame);
  // PlaceButtons sets the size of the inner widget itself; a resizable one would be sized by the
  // scroll area instead.
  setWidgetResizable(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setViewportMargins(5, 0, 0, 0);
  setWidget(FInner);
}

void TAgencyButtonPanel::SetButtons(const QStringList& captions) {
  qDeleteAll(Buttons);
  Buttons.clear();
  for (int i = 0; i < captions.size(); ++i) {
    auto* button = new QPushButton(captions[i], FInner);
    button->setFixedSize(kButtonWidth, kButtonHeight);
    // Stays -1 when there is no handler or the handler leaves it alone; the button then keeps its
    // default style.
    std::int32_t color = -1;
    if (OnBeforeDrawButton) OnBeforeDrawButton(i, color);
    if (color >= 0)
      button->setStyleSheet(u"QPushButton { background-color: %1; border: 1px solid #808080; }"_s.arg(
          ZrColorToQColor(color).name()));
    connect(button, &QPushButton::clicked, this, [this, i] { emit ButtonClicked(i); });
    // A child created under a parent that is already visible stays hidden until it is shown
    // explicitly.
    button->show();
    Buttons.append(button);
  }
  PlaceButtons();
}

void TAgencyButtonPanel::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  PlaceButtons();
}

void TAgencyButtonPanel::PlaceButtons() {
  const int width = viewport()->width();
  // At least one column, even in a viewport narrower than a button; this also keeps the divisions
  // below from dividing by zero. At 700 pixels, 700 / 233 = 3 buttons fit, and button 4 lands in
  // column 1 of row 1, at (233, 25).
  const int perRow = std::max(1, width / kButtonWidth);
  for (int i = 0; i < Buttons.size(); ++i) Buttons[i]->move((i % perRow) * kButtonWidth, (i / perRow) * kButtonHeight);
  // Rounds up: 7 buttons at 3 a row give (7 + 2) / 3 = 3 rows.
  const int rows = (static_cast<int>(Buttons.size()) + perRow - 1) / perRow;
  // Fills the viewport at least, and grows taller when the rows need more, which is what makes the
  // area scroll.
  FInner->resize(std::max(width, perRow * kButtonWidth), std::max(rows * kButtonHeight, viewport()->height()));
}

// --- TAgencySelectDialog ---

TAgencySelectDialog::TAgencySelectDialog(QWidget* owner, TTecrisAgencyBranch& root)
    : QDialog(owner), CodeTree(root) {
  setWindowTitle(u"発注機関コードの選択"_s);
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(ModalDialogFont());
  resize(731, 522);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  CommandPanel = new QWidget(this);
  CommandPanel->setFixedHeight(40);
  auto* command = new QHBoxLayout(CommandPanel);
  command->setContentsMargins(4, 4, 4, 4);
  ButtonPanel = new QWidget(CommandPanel);
  ButtonPanel->setFixedWidth(257);
  auto* buttonPanel = new QHBoxLayout(ButtonPanel);
  buttonPanel->setContentsMargins(0, 0, 0, 0);
  UpToButton = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogToParent), u"一つ上に戻る"_s, ButtonPanel);
  TopLabel = new QLabel(u"適用規格(国土交通省)"_s, ButtonPanel);
  buttonPanel->addWidget(UpToButton);
  buttonPanel->addWidget(TopLabel, 1);
  command->addWidget(ButtonPanel);
  OldCodePanel = new QLabel(u"平成20年版以前"_s, CommandPanel);
  OldCodePanel->setFixedWidth(104);
  OldCodePanel->setAlignment(Qt::AlignCenter);
  OldCodePanel->setFrameShape(QFrame::Panel);
  OldCodePanel->setFrameShadow(QFrame::Sunken);
  command->addWidget(OldCodePanel);
  NewCodePanel = new QWidget(CommandPanel);
  NewCodePanel->setFixedWidth(360);
  auto* newCodes = new QHBoxLayout(NewCodePanel);
  newCodes->setContentsMargins(4, 0, 4, 0);
  H28_R2CodeRadio = new QRadioButton(u"平成28年～令和2年版"_s, NewCodePanel);
  R2_CodeRadio = new QRadioButton(u"令和2年版以降"_s, NewCodePanel);
  // Set before the toggled handlers are connected, so it loads nothing. It matches the edition
  // SelectAgencyCode loads first, with newestEdition false.
  H28_R2CodeRadio->setChecked(true);
  newCodes->addWidget(H28_R2CodeRadio);
  newCodes->addWidget(R2_CodeRadio);
  command->addWidget(NewCodePanel);
  command->addStretch(1);
  outer->addWidget(CommandPanel);

  AgencyLabel = new QLabel(this);
  AgencyLabel->setFixedHeight(25);
  AgencyLabel->setContentsMargins(5, 0, 5, 0);
  outer->addWidget(AgencyLabel);
  AgencyPanel2 = new TAgencyButtonPanel(this);
  outer->addWidget(AgencyPanel2, 1);

  AgencyPanel2->OnBeforeDrawButton = [this](int index, std::int32_t& color) { AgencyPanel2BeforeDrawButton(index, color); };
  connect(AgencyPanel2, &TAgencyButtonPanel::ButtonClicked, this, [this](int i) { AgencyPanel2ButtonClicked(i); });
  connect(UpToButton, &QPushButton::clicked, this, [this] { UpToButtonClick(); });
  // A change toggles both radio buttons, one off and one on. Reacting only to the one switched on
  // loads a single table per change.
  connect(H28_R2CodeRadio, &QRadioButton::toggled, this, [this](bool on) {
    if (on) H28_R2CodeRadioClick();
  });
  connect(R2_CodeRadio, &QRadioButton::toggled, this, [this](bool on) {
    if (on) R2_CodeRadioClick();
  });
}

TAgencySelectDialog::~TAgencySelectDialog() = default;

QString TAgencySelectDialog::PathText() const {
  QString text;
  // After a step up Path still holds the deeper branches, so CurrentLevel ends the loop as well as
  // the size. An empty name in front adds no slash: "", "A", "B" at level 2 give "A/B".
  for (int level = 0; level <= CurrentLevel && level < static_cast<int>(Path.size()); ++level) {
    if (!text.isEmpty()) text += u'/';
    text += Path[static_cast<std::size_t>(level)]->name;
  }
  return text;
}

void TAgencySelectDialog::FillButtons() {
  QStringList captions;
  // A null child still gets an empty caption. Leaving it out would shift the later buttons, and
  // their clicks would pick the wrong child.
  if (CurrentLevel >= 0 && CurrentLevel < static_cast<int>(Path.size()))
    for (const auto& child : Path[static_cast<std::size_t>(CurrentLevel)]->children) captions << (child ? child->name : QString());
  AgencyPanel2->SetButtons(captions);
}

// Silver marks a branch that opens another level, green an agency that can be chosen. An index
// without a child leaves the colour untouched.
void TAgencySelectDialog::AgencyPanel2BeforeDrawButton(int index, std::int32_t& color) {
  if (CurrentLevel < 0 || CurrentLevel >= static_cast<int>(Path.size())) return;
  const auto& children = Path[static_cast<std::size_t>(CurrentLevel)]->children;
  if (index < 0 || index >= static_cast<int>(children.size()) || !children[static_cast<std::size_t>(index)]) return;
  color = children[static_cast<std::size_t>(index)]->IsBranch() ? clSilver : clMoneyGreen;
}

void TAgencySelectDialog::AgencyPanel2ButtonClicked(int index) {
  if (CurrentLevel < 0 || CurrentLevel >= static_cast<int>(Path.size())) return;
  const auto& children = Path[static_cast<std::size_t>(CurrentLevel)]->children;
  if (index < 0 || index >= static_cast<int>(children.size()) || !children[static_cast<std::size_t>(index)]) return;
  TBasicTecrisAgencyData* child = children[static_cast<std::size_t>(index)].get();
  QString text = PathText();
  if (!text.isEmpty()) text += u'/';
  AgencyLabel->setText(text + child->name);
  if (const TTecrisAgencyBranch* branch = AsTecrisAgencyBranch(child)) {
    // The path grows with the tree: any depth is walked.
    ++CurrentLevel;
    // Drops branches left from an earlier, deeper walk, so that Path[CurrentLevel] is the branch
    // shown. With three entries and level 0, a click raises the level to 1, cuts Path to the root
    // and puts the new branch at index 1.
    Path.resize(static_cast<std::size_t>(CurrentLevel));
    Path.push_back(branch);
    FillButtons();
    return;
  }
  const TTecrisAgencyData* agency = AsTecrisAgencyData(child);
  if (!agency) return;
  // Any answer but yes leaves the dialog open with no choice stored.
  if (ShowPlatformMessage(agency->full_name + u"を選択します"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) != ZrMsgYes)
    return;
  ChosenName = agency->full_name;
  ChosenCode = agency->code;
  accept();
}

void TAgencySelectDialog::UpToButtonClick() {
  // Only the level moves, and it stops at the root; the next step down trims Path.
  CurrentLevel = std::max(0, CurrentLevel - 1);
  AgencyLabel->setText(PathText());
  FillButtons();
}

void TAgencySelectDialog::SwitchEdition(bool newestEdition, QRadioButton* previous) {
  TTecrisAgencyBranch loaded;
  // The radio buttons are offered only for the land ministry's tables from version 400 on, so kind
  // and version are fixed here. Loading into a local tree keeps the shown one, and the pointers in
  // Path, intact on failure.
  if (!LoadTecrisAgencyTree(kTecrisAgencyMlit, 400, newestEdition, loaded)) {
    ShowPlatformMessage(LoadFailureText());
    // The table shown stays, and so does the edition it names.
    const QSignalBlocker quiet(previous);
    // With its signals blocked, checking this button starts no load of its own.
    previous->setChecked(true);
    return;
  }
  // CodeTree refers to the caller's root, so that object is overwritten too. Path may now point at
  // replaced branches and must be reset before it is read.
  CodeTree = loaded;
  ResetCodeSelection(*this);
  FillButtons();
}

void TAgencySelectDialog::H28_R2CodeRadioClick() { SwitchEdition(false, R2_CodeRadio); }
void TAgencySelectDialog::R2_CodeRadioClick() { SwitchEdition(true, H28_R2CodeRadio); }

void ResetCodeSelection(TAgencySelectDialog& dialog) {
  dialog.AgencyLabel->clear();
  dialog.Path.assign(1, &dialog.CodeTree);
  dialog.CurrentLevel = 0;
  dialog.ChosenName.clear();
  dialog.ChosenCode = 0;
}

void SetupCodeSelection(TAgencySelectDialog& dialog, std::int32_t kind, std::int32_t version) {
  // Has to come first: FillButtons at the end needs the root in Path and level 0.
  ResetCodeSelection(dialog);
  if (kind == kTecrisAgencyMaff) {
    dialog.TopLabel->setText(u"適用規格(農林水産省)"_s);
    dialog.OldCodePanel->setText(u"コード表"_s);
    dialog.OldCodePanel->show();
    dialog.NewCodePanel->hide();
  } else if (kind == kTecrisAgencyMlit || kind == kTecrisAgencyBoth) {
    // Both ministries read the land ministry's tables; below 400 that is the one old edition.
    dialog.TopLabel->setText(u"適用規格(国土交通省)"_s);
    // Version 399 shows the fixed label of the old edition, version 400 the two radio buttons.
    const bool oldEdition = version < 400;
    dialog.OldCodePanel->setText(u"平成20年版以前"_s);
    dialog.OldCodePanel->setVisible(oldEdition);
    dialog.NewCodePanel->setVisible(!oldEdition);
  }
  dialog.FillButtons();
}

bool SelectAgencyCode(std::int32_t kind, std::int32_t version, QString& fullName, std::int32_t& code) {
  // Declared before the dialog and so destroyed after it; the dialog keeps a reference to this
  // tree.
  TTecrisAgencyBranch root;
  if (!LoadTecrisAgencyTree(kind, version, false, root)) {
    ShowPlatformMessage(LoadFailureText());
    return false;
  }
  auto dialog = std::make_unique<TAgencySelectDialog>(QApplication::activeWindow(), root);
  AgencySelectDialog = dialog.get();
  SetupCodeSelection(*dialog, kind, version);
  RunModalDialog<TAgencySelectDialog>(*dialog, TAgencySelectDialog::ModalHook);
  // ChosenName is filled only right before accept(), so cancelling or closing leaves it empty and
  // the outputs untouched.
  const bool chosen = !dialog->ChosenName.isEmpty();
  if (chosen) {
    fullName = dialog->ChosenName;
    code = dialog->ChosenCode;
  }
  AgencySelectDialog = nullptr;
  return chosen;
}
