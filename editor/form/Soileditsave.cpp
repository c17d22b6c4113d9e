// The save commands, the checks before a write and the change of standard and log style.

#include "Soileditsave.h"

#include "Bediowritedata_layers.h"
#include "Bediowritefile.h"
#include "Dirivazavadditionalmanager.h"
#include "SelVerAgencyDlg.h"
#include "Shelldialogs.h"
#include "Soileditfrm.h"
#include "ZrMessage.h"
#include "Zrerror.h"

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// One function is made for each list member, with the plain signature that TLostDataKind::Count
// needs. CountOf<&L::SPTs>, for example, returns lists.SPTs.size().
template <auto List>
std::size_t CountOf(const TBoringLogDataLists& lists) {
  return (lists.*List).size();
}

using L = TBoringLogDataLists;

// Anything but Yes counts as a refusal, so closing the question without choosing Yes stops the
// save.
bool AskWarningYes(const QString& text) {
  return ShowPlatformMessage(text, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Warning) == ZrMsgYes;
}

}  // namespace

// The row index also selects the matching entry of the `before` array in CheckDataDisappearance. A
// new kind needs the count in the header raised with it: too many rows do not compile, and too few
// leave rows with a null Count that would still be called. Soil layers and observation notes have
// no row here; SaveDocumentAs looks at those separately.
const TLostDataKind kLostDataKinds[kLostDataKindCount] = {
    {u"掘進情報", CountOf<&L::DateDrillingInfos>},
    {u"孔内水位", CountOf<&L::DateWaterInfos>},
    {u"色調", CountOf<&L::ColorTones>},
    {u"硬軟区分", CountOf<&L::HardnessClasses>},
    {u"コア形状区分", CountOf<&L::CoreShapeClasses>},
    {u"割れ目の状態", CountOf<&L::CrackClasses>},
    {u"風化区分", CountOf<&L::WeatheringClasses>},
    {u"変質区分", CountOf<&L::AlterationClasses>},
    {u"破砕度", CountOf<&L::CrushingDegrees>},
    {u"岩級区分", CountOf<&L::RockClasses>},
    {u"断層破砕帯", CountOf<&L::FaultFractureClasses>},
    {u"地層岩体区分", CountOf<&L::Formations>},
    {u"地質時代区分", CountOf<&L::GeologicalAges>},
    {u"標準貫入試験", CountOf<&L::SPTs>},
    {u"標準貫入試験詳細", CountOf<&L::SPTDetails>},
    {u"現場透水試験", CountOf<&L::Permeabilities>},
    {u"孔内載荷試験", CountOf<&L::PoreLoadings>},
    {u"P波検層", CountOf<&L::PWaves>},
    {u"S波検層", CountOf<&L::SWaves>},
    {u"ルジオン試験", CountOf<&L::Lugeons>},
    {u"ルジオン試験詳細", CountOf<&L::LugeonSteps>},
    {u"地下水流動試験", CountOf<&L::GroundwaterFlows>},
    {u"地下水流動試験詳細", CountOf<&L::GroundwaterFlowDetails>},
    {u"地下水流動試験結果", CountOf<&L::GroundwaterFlowResults>},
    {u"原位置試験", CountOf<&L::SiteTests>},
    {u"試料採取", CountOf<&L::Samplings>},
    {u"コア質量", CountOf<&L::CoreMasses>},
    {u"削孔情報", CountOf<&L::DrillingCoreInfos>},
    {u"チューブビット", CountOf<&L::TubeBits>},
    {u"削孔圧力", CountOf<&L::PressingConditions>},
    {u"回転数", CountOf<&L::RotationSpeeds>},
    {u"送水排水", CountOf<&L::WaterSupplies>},
    {u"最大コア長RQD", CountOf<&L::CoreLengthInfos>},
    {u"孔径孔壁保護", CountOf<&L::PoreSizeProtections>},
    {u"補孔管", CountOf<&L::ProtectionTubes>},
    {u"観測機器", CountOf<&L::MeasuringEquipments>},
};

// Reports a total loss and nothing less: 5 entries before and 0 after give a line, while 5 before
// and 1 after, or 0 and 0, give none.
void AddLostDataMessage(std::size_t before, std::size_t after, QStringList& lines, const QString& kind) {
  if (before > 0 && after == 0) lines.append(kind + u"のデータが無くなっています"_s);
}

bool CheckDataDisappearance(TSoilEditForm& form, TBoringLogData& document, TBoringVersion& target) {
  TDirIvazavAdditionalManager::GetInstance().DataUpdate();
  std::size_t before[kLostDataKindCount];
  // Counted before the sheets are collected, so the numbers describe the current document as it
  // stood before this save began.
  for (int i = 0; i < kLostDataKindCount; ++i) before[i] = kLostDataKinds[i].Count(form.FCurrentData.DataLists);
  form.CollectDocument(document, true);
  QStringList lines;
  for (int i = 0; i < kLostDataKindCount; ++i)
    AddLostDataMessage(before[i], kLostDataKinds[i].Count(document.DataLists), lines,
                       QString::fromUtf16(kLostDataKinds[i].Kind));
  bool doNotSave = false;
  // The save stops when the dialog returns true and also sets doNotSave; either one alone lets it
  // go on. On that stop `target` has not been filled, so the caller must not use it.
  if (ExecuteDisappearanceDialog(&form, lines, doNotSave) && doNotSave) return false;
  target.Version = form.FSetting.target_version;
  target.Agency = form.FSetting.target_agency;
  return true;
}

// Looks first for a note whose range is reversed, then for two that overlap. The questions ask
// whether to give up the save, so Yes returns false. The first finding settles the result: after a
// No the function returns true without looking further.
bool CheckObservationOverlap(TSoilEditForm& /*form*/, const TBoringLogData& document) {
  const auto& notes = document.DataLists.ObservationNotes;
  // A layer depth typed out of order leaves an article running upwards.
  for (const TRangeDepthTextObject& note : notes) {
    // A note that lacks either depth cannot be reversed and is passed over. With an upper depth of
    // 5.00 and a lower depth of 3.00 the question is shown.
    if (!note.UpperDepth.IsNoValue() && !note.Depth.IsNoValue() && note.Depth < note.UpperDepth)
      return ShowPlatformMessage(u"観察記事の範囲が逆転しています。保存を取りやめしますか?"_s, QString(),
                                 TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes;
  }
  // Every pair is compared, not just neighbours, so the result does not rely on the notes being
  // sorted.
  for (std::size_t i = 0; i + 1 < notes.size(); ++i) {
    for (std::size_t j = i + 1; j < notes.size(); ++j) {
      // Both comparisons are strict, so touching ranges pass: for 1.00 to 2.00 and 2.00 to 3.00
      // the second test is 2.00 > 2.00, which fails. For 1.00 to 2.50 and 2.00 to 3.00 both hold,
      // and the notes overlap.
      if (notes[j].Depth > notes[i].UpperDepth && notes[i].Depth > notes[j].UpperDepth) {
        return ShowPlatformMessage(u"観察記事の範囲が重複しています。保存を取りやめしますか?"_s, QString(),
                                   TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes;
      }
    }
  }
  return true;
}

bool LayerBottomsOutOfOrder(const TBoringLogData& document) {
  // Points into the document's own list, which is const here and does not change during the loop;
  // null means no layer with a depth has been met yet.
  const TDepth* deepest = nullptr;
  for (const TRockSoil& layer : document.DataLists.RockSoils) {
    if (layer.Depth.IsNoValue()) continue;
    // Compares with the deepest layer so far, not with the row before. Depths of 2.00, none, 5.00
    // and 4.00 give true at 4.00; two equal depths are accepted.
    if (deepest != nullptr && layer.Depth < *deepest) return true;
    if (deepest == nullptr || *deepest < layer.Depth) deepest = &layer.Depth;
  }
  return false;
}

bool HasLayerWithoutRockGroup(const TBoringLogData& document) {
  // PrepareLayerList works on the list it is given, so it gets a copy and the document about to be
  // written stays as collected.
  std::vector<TRockSoil> layers = document.DataLists.RockSoils;
  PrepareLayerList(layers);
  // An empty list gives false, so a document without layers is not reported here; the save asks
  // about that case by itself.
  return std::any_of(layers.begin(), layers.end(),
                     [](const TRockSoil& layer) { return layer.GetRockClassListCount() == 0; });
}

// Changes the header in place. Moves between two versions up to 300, or between two from 400 on,
// touch nothing unless the agency changes. ConversionQuestion tells the user beforehand what will
// go and repeats these conditions, so a change here must be made there too.
void ConvertHeaderToTarget(TBoringLogInfo& info, int currentVersion, int currentAgency, int chosenVersion,
                           int chosenAgency) {
  if (chosenAgency != currentAgency) {
    info.SurveyPurpose.SetNoValue();
    info.SurveyTarget.SetNoValue();
    info.AgencyName.clear();
    info.AgencyCode.SetNoValue();
  }
  // Going from 400 to 300, a survey purpose of 19 is cleared while a purpose of 5 stays; the
  // target is treated likewise with 22.
  if (chosenVersion <= 300 && currentVersion >= 400) {
    if (info.SurveyPurpose.GetValue() == 19) info.SurveyPurpose.SetNoValue();
    if (info.SurveyTarget.GetValue() == 22) info.SurveyTarget.SetNoValue();
    info.AgencyCode.SetNoValue();
    const int geodetic = info.GetGeodeticSystem();
    // Codes from 2 up fall back to 1, except 99, which stays as it is, like 0 and 1. Just the code
    // changes; the coordinates are not touched.
    if (geodetic >= 2 && geodetic != 99) info.SetGeodeticSystem(1);
  }
  if (chosenVersion >= 400 && currentVersion <= 300) info.AgencyCode.SetNoValue();
}

// Builds the text from the header before it is converted, so it must be called ahead of
// ConvertHeaderToTarget; afterwards the values to be named would already be gone.
QString ConversionQuestion(const TBoringLogInfo& info, int currentVersion, int currentAgency, int chosenVersion,
                           int chosenAgency) {
  QStringList cleared;
  // Lists a field when its condition holds, once at most. The conditions below also test that the
  // field has a value, so an empty field is not announced as lost.
  const auto add = [&cleared](bool set, const char16_t* field) {
    if (set && !cleared.contains(QString::fromUtf16(field))) cleared << QString::fromUtf16(field);
  };
  const bool agencyChanges = chosenAgency != currentAgency;
  const bool down = chosenVersion <= 300 && currentVersion >= 400;
  add(!info.SurveyPurpose.IsNoValue() && (agencyChanges || (down && info.SurveyPurpose.GetValue() == 19)), u"調査目的");
  add(!info.SurveyTarget.IsNoValue() && (agencyChanges || (down && info.SurveyTarget.GetValue() == 22)), u"調査対象");
  add(agencyChanges && !info.AgencyName.isEmpty(), u"発注機関名称");
  add(!info.AgencyCode.IsNoValue() && (agencyChanges || down || (chosenVersion >= 400 && currentVersion <= 300)),
      u"テクリスコード");
  // What only version 4.00 and later hold, which the basic information page leaves out below it.
  if (chosenVersion < 400 && currentVersion >= 400) {
    // A flag code of 1 with an empty remark is treated as nothing to lose; any other code, or a
    // remark, is listed.
    add(info.PublicFlagCode != 1 || !info.PublicFlagRemark.isEmpty(), u"公開フラグ");
    add(!info.ChiefEngineerNumber.isEmpty(), u"主任技師の登録番号");
    add(!info.SiteAgentNumber.isEmpty(), u"現場代理人の登録番号");
    add(!info.CoreAppraiserNumber.isEmpty(), u"コア鑑定者の登録番号");
    add(!info.BoringManagerNumber.isEmpty(), u"ボーリング責任者の登録番号");
    add(!info.DeliveryManagerName.isEmpty(), u"電子納品管理者の氏名");
    add(!info.DeliveryManagerNumber.isEmpty(), u"電子納品管理者の登録番号");
  }
  QString text = u"現在編集中のデータを新しい様式に変換します。互換性のないデータは初期化されます"_s;
  if (!cleared.isEmpty()) text += u"\n\n次の項目は消去されます:\n ・"_s + cleared.join(u"\n ・"_s);
  const int geodetic = info.GetGeodeticSystem();
  if (down && geodetic >= 2 && geodetic != 99) {
    // Code 2 is shown by its name and any other by its number, so code 3 would read 測地系コード3.
    const QString from = geodetic == 2 ? u"世界測地系(JGD2011)"_s : u"測地系コード"_s + QString::number(geodetic);
    text += u"\n\n測地系は"_s + from +
            u"から世界測地系(JGD2000)に変わります。緯度・経度は新しい測地系に換算されず、そのままの値で残ります。"_s;
  }
  return text;
}

// --- the window's commands ---

bool TSoilEditForm::SaveDocumentAs(const QString& path) {
  // The box or cell being edited is committed first, as leaving it would: what the file gets
  // is then also what the undo history and the marks know of.
  CommitFocusedEdit();
  TBoringLogData document;
  TBoringVersion target(0);
  // Cleared before the sheets are collected, so the warnings listed further down are those raised
  // during this save and not left from an earlier command.
  ClearErrors();
  // Fills both `document` and `target`, which the checks and the write below rely on, so it has to
  // come first.
  if (!CheckDataDisappearance(*this, document, target)) return false;
  if (RockSoilLayersUnsorted() || LayerBottomsOutOfOrder(document)) {
    // The file holds the layers in depth order, not in the grid's (the layer sheet reads them
    // sorted and tells when the grid gives them otherwise): the one question is for the cause.
    if (ShowPlatformMessage(u"層情報の下端深度が深度順に並んでいません。保存を取りやめしますか?"_s, QString(),
                            TZrMsgButtons::YesNo, TZrMsgIcon::Question) == ZrMsgYes)
      return false;
  } else if (!CheckObservationOverlap(*this, document)) {
    return false;
  }
  // Each warning gets its own line under the question, and one answer covers them all.
  if (GetWarningCount() > 0) {
    QString text = u"判定表が設定さていないデータは保存されませんが宜しいですか?"_s;
    for (int i = 0; i < GetWarningCount(); ++i) text += u"\n ・"_s + GetWarning(i).Message;
    if (!AskWarningYes(text)) return false;
  }
  if (RockSoilRowsLeftOut() &&
      !AskWarningYes(u"層情報タブで下端深度・下端深度2が指定されていないため保存されない行がありますが宜しいですか?"_s))
    return false;
  // Every public document type requires the layer record: a file without a layer is refused by
  // the tools that check it against its DTD. The user may still save the work in progress.
  // Versions 3.00 and 4.00 also require a rock group of every layer, which a layer without a name
  // (or whose name gave no classification) does not have.
  const bool publicXml = path.endsWith(u".xml"_s, Qt::CaseInsensitive);
  // The two questions exclude each other: a file without layers gets the first, and one with
  // layers at most the second. Other file extensions skip both.
  if (publicXml && document.DataLists.RockSoils.empty()) {
    if (!AskWarningYes(u"層情報が1層も入力されていないため、電子納品のDTDに適合しないファイルになりますが宜しいですか?"_s))
      return false;
  } else if (publicXml && (target.Version == 300 || target.Version == 400) && HasLayerWithoutRockGroup(document) &&
             !AskWarningYes(u"地質名が入力されていない層があるため、電子納品のDTDに適合しないファイルになりますが宜しいですか?"_s)) {
    return false;
  }
  TBedState100 state;
  state.LeadingZeros = FSetting.cood_add_zero;
  if (!WriteBedFile(path, document, target, &state)) {
    // A container that cannot take the generation says why on the second line.
    ShowPlatformMessage(WithFirstErrorReason(u"ファイルの保存に失敗しました"_s), QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Error);
    // On failure the modified mark stays set, so the edits still count as unsaved.
    return false;
  }
  // Reached only after a successful write. The path is not remembered here; a caller saving under
  // a new name does that.
  ClearModified();
  return true;
}

void TSoilEditForm::mfSaveClick() {
  // A document without a path yet goes through the file dialog instead.
  if (!FSetting.current_path.isEmpty())
    SaveDocumentAs(FSetting.current_path);
  else
    mfSaveAsClick();
}

void TSoilEditForm::mfSaveAsClick() {
  PrepareSaveDialog();
  if (!SaveDataDialog.Execute()) return;
  const QString path = SaveDataDialog.FileName;
  // The new name is taken over only when the save went through. After a refusal or a failed write,
  // the next plain save still goes to the old file.
  if (SaveDocumentAs(path)) SetCurrentFileName(path);
}

void TSoilEditForm::msSelFormatClick() {
  const int currentVersion = FSetting.target_version;
  const int currentAgency = FSetting.target_agency;
  int version = currentVersion;
  int agency = currentAgency;
  int logType = FSetting.log_type;
  if (!SelectVersionAgency(version, agency, logType)) return;
  // Choosing the same version, agency and log style again ends here, without a question and
  // without marking the document modified.
  if (version == currentVersion && agency == currentAgency && logType == FSetting.log_type) return;
  TBoringLogData document;
  // Collected while the settings still hold the old target, since the sheets on screen were filled
  // under it; the settings change only after the user agrees.
  CollectDocument(document, true);
  if (ShowPlatformMessage(ConversionQuestion(document.Info, currentVersion, currentAgency, version, agency), QString(),
                          TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
    return;
  ConvertHeaderToTarget(document.Info, currentVersion, currentAgency, version, agency);
  FSetting.target_version = version;
  FSetting.target_agency = agency;
  document.Info.LogStyle = logType;
  // The tabs, the columns and the style label follow the settings' log type, so it is stored
  // before they are rebuilt.
  FSetting.log_type = logType;
  // Raised just while the tabs and columns are rebuilt, and lowered again before the converted
  // document is loaded.
  FLoading = true;
  ChooseTabSetting(3, document);
  ApplyLogType();
  FLoading = false;
  LoadDocumentToSheets(document);
  // Set after loading, because the converted document differs from what was last saved even if the
  // user types nothing more.
  FModified = true;
  // Moved after the sheets have been filled from it. Unlike a save, this replaces the current
  // document, so the next data-loss check compares with the converted one.
  FCurrentData = std::move(document);
  UpdateCaption();
}
