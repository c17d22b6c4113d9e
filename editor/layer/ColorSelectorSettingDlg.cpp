#include "ColorSelectorSettingDlg.h"

#include "Modaldlgutil.h"
#include "Sheeteditactions.h"
#include "Varenselectsubsheet.h"
#include "ZrAdvStringGrid.h"
#include "ZrImeMode.h"
#include "ZrMessage.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

std::function<void(TColorSelectorSettingDialog&)> TColorSelectorSettingDialog::ModalHook;

namespace {
constexpr int kSide = 10;
constexpr int kCells = kSide * kSide;
}  // namespace

bool ReplaceChoiceList(const QStringList& cellTexts, QStringList& list) {
  bool changed = false;
  int last = -1;
  QStringList texts;
  texts.reserve(cellTexts.size());
  for (int k = 0; k < cellTexts.size(); ++k) {
    const QString text = cellTexts[k].trimmed();
    if (k < list.size() ? text != list[k] : !text.isEmpty()) changed = true;
    if (!text.isEmpty()) last = k;
    texts.append(text);
  }
  if (!changed) return false;
  list = texts.mid(0, last + 1);
  return true;
}

QMenu* ConnectChoiceGrid(TAdvStringGrid* grid, TVarenAdvStringGridCommon& common,
                         TVarenAdvStringGridUndoSet& undo, TSheetEditActions* actions) {
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(&undo);
  grid->Navigation.AlwaysEdit = true;
  grid->OnEnter = [&common](QObject* s) { common.GridEnter(s); };
  grid->OnExit = [&common](QObject* s) { common.GridExit(s); };
  grid->OnGetAlignment = [&common](QObject* s, int r, int c, TAlignment& h, TVAlignment& v) {
    common.GetAlignment(s, r, c, h, v);
  };
  grid->OnKeyDown = [&common](QObject* s, int& key, Qt::KeyboardModifiers shift) { common.KeyDown(s, key, shift); };
  grid->OnMouseDown = [&common](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    common.MouseDown(s, b, m, x, y);
  };
  grid->OnMouseMove = [&common](QObject* s, Qt::KeyboardModifiers m, int x, int y) { common.MouseMove(s, m, x, y); };
  grid->OnMouseUp = [&common](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    common.MouseUp(s, b, m, x, y);
  };
  grid->OnSelectCell = [&common](QObject* s, int c, int r, bool&) {
    common.SelectCell(s, c, r);
    // Japanese input ready in the newly selected cell.
    ZrSetFocusImeMode(TZrImeMode::Open);
  };
  return actions->MakePopupMenu(grid, {{"SelListCut", actions->RockSoilEditCut},
                                       {"SelListCopy", actions->RockSoilEditCopy},
                                       {"SelListPaste", actions->RockSoilEditPaste},
                                       {"SelListSep", nullptr},
                                       {"SelListUndo", actions->RockSoilEditUndo}});
}

TColorSelectorSettingDialog::TColorSelectorSettingDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"色調選択の設定"_s);
  setFont(ModalDialogFont());
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  auto* outer = new QHBoxLayout(this);
  SelList = new TAdvStringGrid(this);
  SelList->setObjectName(u"SelList"_s);
  SelList->SetFixedRows(0);
  SelList->SetFixedCols(0);
  SelList->SetColCount(kSide);
  SelList->SetRowCount(kSide);
  SelList->SetDefaultRowHeight(22);
  for (int c = 0; c < kSide; ++c) SelList->SetColWidth(c, 60);
  SelList->Sizing.Cols = true;
  SelList->setWordWrap(false);
  SelList->setFixedSize(kSide * 60 + 4, kSide * 22 + 4);
  outer->addWidget(SelList);

  auto* right = new QVBoxLayout;
  OkButton = new QPushButton(u"設定"_s, this);
  OkButton->setObjectName(u"OkButton"_s);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  CancelButton->setObjectName(u"CancelButton"_s);
  ResetButton = new QPushButton(u"標準にする"_s, this);
  ResetButton->setObjectName(u"ResetButton"_s);
  for (QPushButton* b : {OkButton, CancelButton, ResetButton}) b->setAutoDefault(false);
  right->addWidget(OkButton);
  right->addWidget(CancelButton);
  right->addStretch(1);
  right->addWidget(ResetButton);
  outer->addLayout(right);
  outer->setSizeConstraint(QLayout::SetFixedSize);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(ResetButton, &QPushButton::clicked, this, &TColorSelectorSettingDialog::ResetButtonClick);

  // Every cell centred.
  Actions = new TSheetEditActions(this, GridCommon);
  SelListPopup = ConnectChoiceGrid(SelList, GridCommon, UndoSet, Actions);
  SelList->OnGetAlignment = [this](QObject* s, int r, int c, TAlignment& h, TVAlignment& v) {
    GridCommon.GetAlignment(s, r, c, h, v);
    h = taCenter;
  };
}

// The grid calls into neither the editing state nor the undo set once the form goes.
TColorSelectorSettingDialog::~TColorSelectorSettingDialog() {
  SelList->Tag = 0;
  SelList->OnEnter = {};
  SelList->OnExit = {};
  SelList->OnSelectCell = {};
}

void TColorSelectorSettingDialog::SetList(const QStringList& list) {
  SelList->HideInplaceEdit();
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) SelList->SetCells(c, r, QString());
  for (int k = 0; k < kCells && k < list.size(); ++k) SelList->SetCells(k % kSide, k / kSide, list[k]);
  UndoSet.Record(SelList);
}

bool TColorSelectorSettingDialog::GetList(QStringList& list) const {
  SelList->HideInplaceEdit();
  QStringList texts;
  for (int k = 0; k < kCells; ++k) texts.append(SelList->Cells(k % kSide, k / kSide));
  return ReplaceChoiceList(texts, list);
}

void TColorSelectorSettingDialog::ResetButtonClick() {
  if (ShowPlatformMessage(u"標準設定に戻します"_s, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
    return;
  QStringList standard;
  if (!LoadDefaultColorList(&standard)) {
    ShowPlatformMessage(u"標準設定の読み込みに失敗しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return;
  }
  SetList(standard);
}

bool EditColorSelectorList(QWidget* owner, QStringList& list) {
  TColorSelectorSettingDialog dialog(owner);
  dialog.SetList(list);
  if (!RunModalDialog(dialog, TColorSelectorSettingDialog::ModalHook)) return false;
  return dialog.GetList(list);
}
