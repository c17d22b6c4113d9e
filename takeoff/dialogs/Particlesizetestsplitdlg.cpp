#include "Particlesizetestsplitdlg.h"

#include "Accumulatedata.h"
#include "Modaldlgutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QGridLayout>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

std::function<void(TParticleSizeTestSplitDialog&)> TParticleSizeTestSplitDialog::ModalHook;

namespace {
constexpr int kColDepth = 1;
constexpr int kColId = 2;
constexpr int kColName = 3;
constexpr int kColSedimentation = 4;
constexpr int kColSieve = 5;

// The boxes of a particle-size type; a type outside 2 to 4 ticks neither.
void FlagsOfType(std::int32_t type, bool& sedimentation, bool& sieve) {
  sedimentation = type == kParticleSizeSedimentation || type == kParticleSizeTogether;
  sieve = type == kParticleSizeSieve || type == kParticleSizeTogether;
}
}  // namespace

TParticleSizeTestSplitDialog::TParticleSizeTestSplitDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(u"ParticleSizeTestSplitDialog"_s);
  setWindowTitle(u"粒度試験振り分け"_s);
  setFont(ModalDialogFont());
  setFixedSize(586, 289);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(8, 8, 8, 6);
  auto* body = new QHBoxLayout;
  outer->addLayout(body, 1);

  Sheet = new TAdvStringGrid(this);
  Sheet->setObjectName(u"Sheet"_s);
  Sheet->SetColCount(6);
  Sheet->SetFixedRows(1);
  Sheet->SetFixedCols(1);
  Sheet->SetRowCount(2);
  const int widths[] = {14, 100, 70, 140, 54, 54};
  const QString headers[] = {QString(), u"深度"_s, u"試料番号"_s, u"粒度試験"_s, u"沈降"_s, u"フルイ"_s};
  for (int c = 0; c < 6; ++c) {
    Sheet->SetColWidth(c, widths[c]);
    Sheet->SetCells(c, 0, headers[c]);
  }
  Sheet->OnGetAlignment = [](QObject*, int, int col, TAlignment& h, TVAlignment& v) {
    h = col == kColName ? taLeftJustify : taCenter;
    v = vtaCenter;
  };
  Sheet->OnGetEditorType = [](QObject*, int col, int, TEditorType& editor) {
    editor = col == kColSedimentation || col == kColSieve ? edCheckBox : edNone;
  };
  body->addWidget(Sheet, 1);

  auto* buttons = new QVBoxLayout;
  const auto button = [this](const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };
  OkButton = button(u"OkButton"_s, u"設定"_s);
  CancelButton = button(u"CancelButton"_s, u"キャンセル"_s);
  CheckAllSedimentationButton = button(u"CheckAllSedimentationButton"_s, u"全ての沈降を☑"_s);
  UncheckAllSedimentationButton = button(u"UncheckAllSedimentationButton"_s, u"全ての沈降を□"_s);
  CheckAllSieveButton = button(u"CheckAllSieveButton"_s, u"全てのフルイを☑"_s);
  UncheckAllSieveButton = button(u"UncheckAllSieveButton"_s, u"全てのフルイを□"_s);
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  buttons->addSpacing(12);
  buttons->addWidget(CheckAllSedimentationButton);
  buttons->addWidget(UncheckAllSedimentationButton);
  buttons->addWidget(CheckAllSieveButton);
  buttons->addWidget(UncheckAllSieveButton);
  buttons->addStretch(1);
  body->addLayout(buttons);

  NoteLabel = new QLabel(u"沈降・フルイ共に全てのチェックを外すと、粒度試験の沈降・フルイの区別を無くして積算されます"_s, this);
  NoteLabel->setObjectName(u"NoteLabel"_s);
  NoteLabel->setWordWrap(true);
  outer->addWidget(NoteLabel);

  connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
  connect(CheckAllSedimentationButton, &QPushButton::clicked, this, [this] { CheckAllSedimentationButtonClick(); });
  connect(UncheckAllSedimentationButton, &QPushButton::clicked, this,
          [this] { UncheckAllSedimentationButtonClick(); });
  connect(CheckAllSieveButton, &QPushButton::clicked, this, [this] { CheckAllSieveButtonClick(); });
  connect(UncheckAllSieveButton, &QPushButton::clicked, this, [this] { UncheckAllSieveButtonClick(); });
}

TParticleSizeTestSplitDialog::~TParticleSizeTestSplitDialog() {
  Sheet->OnGetAlignment = {};
  Sheet->OnGetEditorType = {};
}

void TParticleSizeTestSplitDialog::Fill(const TAccumulateData& data) {
  FRows.clear();
  for (const TAccumulateSampling& sampling : data.samplings) {
    for (const TAccumulateSampleTest& test : sampling.tests) {
      if (test.particle_size_test_type == kParticleSizeNotSet) continue;
      TRow row;
      row.DepthText = sampling.UpperDepth.GetText() + u"～"_s + sampling.Depth.GetText();
      row.Id = sampling.id;
      row.Name = test.name;
      FlagsOfType(test.particle_size_test_type, row.Sedimentation, row.Sieve);
      FRows.push_back(row);
    }
  }
  const int first = Sheet->FixedRows();
  Sheet->SetRowCount(first + std::max<int>(1, static_cast<int>(FRows.size())));
  Sheet->ClearNormalCells();
  for (int r = first; r < Sheet->RowCount(); ++r) {
    Sheet->RemoveCheckBox(kColSedimentation, r);
    Sheet->RemoveCheckBox(kColSieve, r);
  }
  for (std::size_t i = 0; i < FRows.size(); ++i) {
    const int r = first + static_cast<int>(i);
    Sheet->SetCells(kColDepth, r, FRows[i].DepthText);
    Sheet->SetCells(kColId, r, FRows[i].Id);
    Sheet->SetCells(kColName, r, FRows[i].Name);
    Sheet->AddCheckBox(kColSedimentation, r, FRows[i].Sedimentation);
    Sheet->AddCheckBox(kColSieve, r, FRows[i].Sieve);
  }
  // The sample numbers shown whole ("No.2-P-11"): their column widens to the longest, taking
  // the room from the test name's column as far as it can spare it.
  const QFontMetrics metrics(Sheet->font());
  int widest = 0;
  for (const TRow& row : FRows) widest = std::max(widest, metrics.horizontalAdvance(row.Id));
  const int idWidth = std::max(70, widest + 12);
  Sheet->SetColWidth(kColId, idWidth);
  Sheet->SetColWidth(kColName, std::max(100, 140 - (idWidth - 70)));
}

bool TParticleSizeTestSplitDialog::Ticked(int col, int row) const {
  bool state = false;
  return Sheet->GetCheckBoxState(col, row, state) && state;
}

bool TParticleSizeTestSplitDialog::ApplyChoices(TAccumulateData& data) const {
  std::vector<std::int32_t> types;
  for (int r = Sheet->FixedRows(); r < Sheet->RowCount(); ++r)
    types.push_back(1 + (Ticked(kColSedimentation, r) ? 1 : 0) + 2 * (Ticked(kColSieve, r) ? 1 : 0));
  bool changed = false;
  std::size_t k = 0;
  for (TAccumulateSampling& sampling : data.samplings) {
    for (TAccumulateSampleTest& test : sampling.tests) {
      if (test.particle_size_test_type == kParticleSizeNotSet) continue;
      if (k >= types.size()) return changed;
      if (test.particle_size_test_type != types[k]) {
        test.particle_size_test_type = types[k];
        changed = true;
      }
      ++k;
    }
  }
  return changed;
}

void TParticleSizeTestSplitDialog::OkButtonClick() {
  int ticked = 0;
  int rows = 0;
  for (int r = Sheet->FixedRows(); r < Sheet->RowCount(); ++r) {
    ++rows;
    if (Ticked(kColSedimentation, r) || Ticked(kColSieve, r)) ++ticked;
  }
  if (ticked == 0) {
    ShowPlatformMessage(u"粒度試験の集計はまとめて行われます"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Information);
    accept();
    return;
  }
  if (ticked < rows) {
    ShowPlatformMessage(u"チェックをした行とチェックの無い行が入り交じっています"_s, QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Warning);
    return;
  }
  accept();
}

void TParticleSizeTestSplitDialog::SetColumn(int col, bool state) {
  for (int r = Sheet->FixedRows(); r < Sheet->RowCount(); ++r) Sheet->SetCheckBoxState(col, r, state);
  Sheet->viewport()->update();
}

void TParticleSizeTestSplitDialog::CheckAllSedimentationButtonClick() { SetColumn(kColSedimentation, true); }
void TParticleSizeTestSplitDialog::UncheckAllSedimentationButtonClick() { SetColumn(kColSedimentation, false); }
void TParticleSizeTestSplitDialog::CheckAllSieveButtonClick() { SetColumn(kColSieve, true); }
void TParticleSizeTestSplitDialog::UncheckAllSieveButtonClick() { SetColumn(kColSieve, false); }

bool ShowParticleSizeTestSplitDialog(TAccumulateData& data) {
  TParticleSizeTestSplitDialog dialog(QApplication::activeWindow());
  dialog.Fill(data);
  if (!RunModalDialog(dialog, TParticleSizeTestSplitDialog::ModalHook)) return false;
  return dialog.ApplyChoices(data);
}
