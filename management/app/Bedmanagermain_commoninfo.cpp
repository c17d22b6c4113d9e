// The common information panel: set-up, the project to the boxes and back, the TECRIS box,
// the agency learning, the guideline change.

#include "Bedmanagermain_commoninfo.h"

#include "AgencySelectDlg2.h"
#include "Bedmanagermain.h"
#include "Bedmanagermain_basicinfo.h"
#include "Bedmanagermain_io.h"
#include "ZrControlTag.h"
#include "ZrMessage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace bedmanager {

QString TecrisText(std::int32_t code) { return QString::number(code).rightJustified(8, u'0'); }

bool ReadTecrisText(const QString& text, std::int32_t& code) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  if (!ok || value == -1) return false;
  code = value;
  return true;
}

std::int32_t CrossedLogStyle(std::int32_t style, bool towards400, bool& known) {
  known = true;
  if (towards400) {
    switch (style) {
      case 1: return 8;
      case 2: return 32;
      case 4: return 64;
      default: return style;
    }
  }
  switch (style) {
    case 8: return 1;
    case 16:
    case 32: return 2;
    case 64:
    case 128: return 4;
    case 1:
    case 2:
    case 4: return style;
    default:
      known = false;
      return style;
  }
}

}  // namespace bedmanager

using namespace bedmanager;

// --- set-up and the project ---

void TBedManagerMainForm::BindCommonInfoPanel() {
  connect(StandardCombo, &QComboBox::activated, this, [this](int) { StandardComboSelect(); });
  connect(AgencyCombo, &QComboBox::activated, this, [this](int) { AgencyComboSelect(); });
  connect(SelAgencyButton, &QPushButton::clicked, this, [this] { SelAgencyButtonClick(); });
  connect(PubliciationYesRadio, &QRadioButton::clicked, this, [this] { PubliciationYesRadioClick(); });
  connect(PubliciationNoRadio, &QRadioButton::clicked, this, [this] { PubliciationNoRadioClick(); });
}

void TBedManagerMainForm::InitCommonInfoTab() {
  FCommonInfoEditUndo.SetParent(this);
  for (QWidget* box : std::initializer_list<QWidget*>{StandardCombo, SurveyEdit, ProjectEdit, AgencyCombo, TecrisEdit,
                                                      PubliciationRemarkEdit})
    ZrSetControlTag(box, UndoSetToTag(&FCommonInfoEditUndo));
  SurveyEdit->clear();
  ProjectEdit->clear();
  AgencyCombo->setEditText(QString());
  TecrisEdit->clear();
  PubliciationRemarkEdit->clear();
  PubliciationYesRadio->setChecked(true);
  PubliciationGroup->setEnabled(GetStandardVersion() >= 400);
  FCommonInfoData.ChangeListener = &FModifyMessenger;
  FCommonInfoData.Clear();
  FCommonInfoData.Modified = false;
  FCommonInfoData.GridChanged = false;
}

bool TBedManagerMainForm::ShowCommonInfoTab(const TBedManagerData& project) {
  InitCommonInfoTab();
  SurveyEdit->setText(project.SurveyName);
  ProjectEdit->setText(project.ProjectName);
  AgencyCombo->setEditText(project.AgencyName);
  TecrisEdit->setText(project.TecrisCode.IsNoValue() ? QString() : TecrisText(project.TecrisCode.GetValue()));
  (project.Published ? PubliciationYesRadio : PubliciationNoRadio)->setChecked(true);
  PubliciationRemarkEdit->setText(project.PublishRemarks);
  TBedManagerCommonInfo& data = FCommonInfoData.Data;
  data.SurveyName = project.SurveyName;
  data.ProjectName = project.ProjectName;
  data.AgencyName = project.AgencyName;
  data.TecrisCodeText = TecrisEdit->text();
  data.Published = project.Published;
  data.PublishRemarks = project.PublishRemarks;
  return true;
}

void TBedManagerMainForm::ReadCommonInfoPanel() {
  if (!FCommonInfoData.GridChanged) return;
  TBedManagerCommonInfo& data = FCommonInfoData.Data;
  data.SurveyName = SurveyEdit->text();
  data.ProjectName = ProjectEdit->text();
  data.AgencyName = AgencyCombo->currentText();
  data.TecrisCodeText = TecrisEdit->text();
  data.PublishRemarks = PubliciationRemarkEdit->text();
  data.Published = PubliciationYesRadio->isChecked();
  // The agency list learns the code typed for a known agency.
  for (TAgencyData& entry : FAgencys.Items) {
    if (entry.name != data.AgencyName) continue;
    std::int32_t code = 0;
    if (ReadTecrisText(data.TecrisCodeText, code)) {
      TaInt& inForce = GetStandardVersion() < 400 ? entry.code_300 : entry.code_400;
      if (inForce.IsNoValue() || inForce.GetValue() != code) {
        inForce = code;
        SaveAgencyList();
      }
    }
    break;
  }
  FCommonInfoData.GridChanged = false;
}

bool TBedManagerMainForm::ApplyCommonInfoTab(TBedManagerData& project, bool& modified) {
  ReadCommonInfoPanel();
  const TBedManagerCommonInfo& data = FCommonInfoData.Data;
  project.SurveyName = data.SurveyName;
  project.ProjectName = data.ProjectName;
  project.AgencyName = data.AgencyName;
  project.Published = data.Published;
  project.PublishRemarks = data.PublishRemarks;
  std::int32_t code = 0;
  if (ReadTecrisText(data.TecrisCodeText, code))
    project.TecrisCode = code;
  else
    project.TecrisCode.SetNoValue();
  if (FCommonInfoData.Modified) modified = true;
  return true;
}

void TBedManagerMainForm::SetAgencyComboItems() {
  const QString text = AgencyCombo->currentText();
  AgencyCombo->clear();
  for (const TAgencyData& entry : FAgencys.Items) AgencyCombo->addItem(entry.name);
  AgencyCombo->setEditText(text);
}

bool TBedManagerMainForm::ReportListSaved(bool saved, const QString& path) {
  if (!saved)
    ShowPlatformMessage(u"データの保存に失敗しました\n"_s + path, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
  return saved;
}

bool TBedManagerMainForm::SaveAgencyList() {
  return ReportListSaved(FAgencys.SaveToFile(0), FAgencys.GetFileName(false));
}

// --- the boxes ---

void TBedManagerMainForm::TecrisEditExit() {
  std::int32_t code = 0;
  if (!ReadTecrisText(TecrisEdit->text(), code)) {
    if (TEditComboUndoSet* set = UndoSetFromTag(ZrControlTag(TecrisEdit)); set && set->EditManager())
      set->EditManager()->RevertText(TecrisEdit);
    return;
  }
  TecrisEdit->setText(TecrisText(code));
  EditExit(TecrisEdit);
}

void TBedManagerMainForm::AgencyComboExit() {
  QString text;
  AddComboTextToItems(AgencyCombo, text);
  AgencyComboSelect();
}

void TBedManagerMainForm::AgencyComboSelect() {
  QString code;
  FAgencys.AddAgency(AgencyCombo->currentText(), code, GetStandardVersion(), 0);
  if (!code.isEmpty()) {
    TecrisEdit->setText(code);
    EditExit(TecrisEdit);
  }
  ComboExit(AgencyCombo);
}

void TBedManagerMainForm::AgencyGroupExit() {
  QString code = TecrisEdit->text();
  FAgencys.AddAgency(AgencyCombo->currentText(), code, GetStandardVersion(), 0);
  if (FAgencys.Modified) SaveAgencyList();
}

void TBedManagerMainForm::SelAgencyButtonClick() {
  QString name;
  std::int32_t code = 0;
  if (!SelectAgencyCode(GetStandardAgencyKind(), GetStandardVersion(), name, code)) return;
  AgencyCombo->setEditText(name);
  TecrisEdit->setText(TecrisText(code));
  QString added;
  AddComboTextToItems(AgencyCombo, added);
  AgencyComboSelect();
  AgencyGroupExit();
}

void TBedManagerMainForm::PubliciationYesRadioClick() { FCommonInfoData.SetModified(true); }
void TBedManagerMainForm::PubliciationNoRadioClick() { FCommonInfoData.SetModified(true); }

// --- the guideline change ---

void TBedManagerMainForm::StandardComboSelect() {
  const int index = StandardCombo->currentIndex();
  if (index < 0 || index > 9) return;
  const int kind = StandardItemAgencyKind(index);
  const int version = StandardItemVersion(index);
  TBedManagerData& project = FProject;
  const int oldKind = project.AgencyKind;
  const int oldVersion = project.ExchangeVersion;
  if (kind == oldKind && version == oldVersion) return;
  project.AgencyKind = kind;
  project.ExchangeVersion = version;

  SetBasicInfoChoiceLists();
  SetCoodinateChoiceLists();

  const bool ministryChanged = kind != oldKind;
  const bool down = oldVersion >= 400 && version <= 300;
  const bool up = oldVersion <= 300 && version >= 400;
  if ((ministryChanged || down || up) && !TecrisEdit->text().isEmpty()) {
    ShowPlatformMessage(u"テクリスコードをリセットします"_s);
    TecrisEdit->clear();
    project.TecrisCode.SetNoValue();
    FCommonInfoData.Data.TecrisCodeText.clear();
  }
  bool styleChanged = false;
  bool purposeCleared = false;
  bool targetCleared = false;
  bool coodinateChanged = false;
  // The texts the basic information page shows under the guideline left.
  const QStringList purposes = PurposeItems(oldVersion, oldKind);
  const QStringList targets = TargetItems(oldVersion, oldKind);
  auto shownPurpose = [&](const TaInt& code) {
    return purposes.value(PurposeItemOfCode(code.GetValue(), oldVersion, oldKind, static_cast<int>(purposes.size())));
  };
  auto shownTarget = [&](const TaInt& code) {
    return targets.value(TargetItemOfCode(code.GetValue(), static_cast<int>(targets.size())));
  };
  if (down || up) {
    for (std::size_t i = 0; i < project.Borings.size(); ++i) {
      TBedManagerBoring& boring = project.Borings[i];
      const int row = BasicInfoSheet->FixedRows() + static_cast<int>(i);
      bool known = true;
      const std::int32_t style = CrossedLogStyle(boring.log_style, up, known);
      if (style != boring.log_style) {
        boring.log_style = style;
        BasicInfoSheet->SetCells(6, row, FLogStyleItems.value(LogStyleItemOfCode(style, version)));
        styleChanged = true;
      }
      if (down && !known) continue;
      if (down && shownPurpose(boring.purpose) == u"ダム"_s) {
        boring.purpose.SetNoValue();
        BasicInfoSheet->SetCells(2, row, QString());
        purposeCleared = true;
      }
      if (down && shownTarget(boring.target) == u"自然斜面"_s) {
        boring.target.SetNoValue();
        BasicInfoSheet->SetCells(3, row, QString());
        targetCleared = true;
      }
    }
    if (version <= 300 && project.GeodeticSystem >= 2 && project.GeodeticSystem != 99) {
      ShowPlatformMessage(u"選択した要領では新測地系(JGD2011)を選択できないので新測地系(JGD2000)に変更します"_s);
      project.GeodeticSystem = 1;
      GeodeticSystemCombo->setCurrentIndex(1);
      coodinateChanged = true;
    }
  }
  if (ministryChanged) {
    for (std::size_t i = 0; i < project.Borings.size(); ++i) {
      TBedManagerBoring& boring = project.Borings[i];
      const int row = BasicInfoSheet->FixedRows() + static_cast<int>(i);
      if (!boring.purpose.IsNoValue() && boring.purpose.GetValue() != 99) {
        boring.purpose.SetNoValue();
        BasicInfoSheet->SetCells(2, row, QString());
        purposeCleared = true;
      }
      if (!boring.target.IsNoValue() && boring.target.GetValue() != 99) {
        boring.target.SetNoValue();
        BasicInfoSheet->SetCells(3, row, QString());
        targetCleared = true;
      }
    }
  }
  // The pages take what the change adjusted when the project is next collected.
  if (styleChanged || purposeCleared || targetCleared) SetBasicInfoModified(true);
  if (coodinateChanged) {
    FCoodinateData.Data.GeodeticSystem = project.GeodeticSystem;
    FCoodinateData.SetModified(true);
  }
  BasicInfoSheet->viewport()->update();
  if (styleChanged) ShowPlatformMessage(u"選択した要領に合わせて柱状図様式を変更しました。必ず確認してください"_s);
  if (purposeCleared) ShowPlatformMessage(u"選択した要領にない調査目的を取り消しました。必ず確認してください"_s);
  if (targetCleared) ShowPlatformMessage(u"選択した要領にない調査対象を取り消しました。必ず確認してください"_s);
}
