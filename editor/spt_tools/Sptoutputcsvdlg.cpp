/*
 * Turns the stored test results of one borehole into a code-page text file, driven by a dialog of
 * options. ExportSPTData is the way in: it has SetData copy the exportable tests into FTests, then
 * runs the dialog modally. On export the button handler picks the path and FileBytes reads the
 * check boxes once, passing the same flags to the header builder and to the two line builders, so
 * titles and fields stay in step. SetData must run before an export, because the line builders
 * read totals and start depths without testing them for a missing value.
 */
#include "Sptoutputcsvdlg.h"

#include "Boringlogdata.h"
#include "Modaldlgutil.h"
#include "Soileditsheetsettingdlg.h"
#include "Varennumutil.h"
#include "ZrMessage.h"
#include "ZrTextCodec.h"
#include "Zrwritewholefile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

std::function<void(TSPTOutputCsvDialog& dialog)> TSPTOutputCsvDialog::ModalHook;

namespace {

const QString kNoData = u"エクスポートする標準貫入試験データがありません"_s;

// A length in the chosen unit: millimetres, or centimetres cut toward zero.
QString LengthText(int millimetres, bool unitIsCm) {
  // Integer division: 105 mm becomes 10 and 9 mm becomes 0 in centimetres.
  return QString::number(unitIsCm ? millimetres / 10 : millimetres);
}

// A free-text field: as it stands, unless a comma, a double quote or a line break in it would
// break the line into other fields; then in double quotes with its quotes doubled.
QString CsvField(const QString& text) {
  // Example: the text 5" has one quote, so it is doubled and wrapped, giving "5""" in the file.
  if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n')) return text;
  QString quoted = text;
  quoted.replace(u"\""_s, u"\"\""_s);
  return u"\""_s + quoted + u"\""_s;
}

}  // namespace

// The zero test must come first, as it guards the division. 50 blows over 120 mm give 50 x 300 /
// 120 = 125; 2 blows over 310 mm give 1.935, shown as 1.9.
QString ConvertedNText(int blows, int penetration) {
  if (penetration == 0) return u"-"_s;
  const double x = static_cast<double>(blows) * 300.0 / penetration;
  if (x >= 10) return FormatFloatPattern(u"0"_s, x);
  const QString text = FormatFloatPattern(u"0.0"_s, x);
  // Below 10 there is normally one digit before the point, so index 2 is the decimal: "7.0" is cut
  // to "7". When rounding lifts the value to "10.0", index 2 is the point itself and the text
  // stays whole.
  if (text.size() >= 3 && text.at(2) == u'0') return text.left(1);
  return text;
}

TSPTOutputCsvDialog::TSPTOutputCsvDialog(QWidget* owner) : QDialog(owner), SaveCsvDialog(this) {
  setObjectName(u"SPTOutputCsvDialog"_s);
  setWindowTitle(u"標準貫入試験結果のエクスポート"_s);
  setFont(ModalDialogFont());
  BuildControls();
  SaveCsvDialog.Title = u"N値の保存"_s;
  SaveCsvDialog.Filter = u"テキストファイル(*.txt)|*.txt|CSVファイル(*.csv)|*.csv|すべてのファイル(*.*)|*.*"_s;
  SaveCsvDialog.DefaultExt = u"txt"_s;
}

// The indented options are not tied to their layout's check box: they can be ticked while it is
// clear, and the line builders simply aren't asked for that layout then. Widgets and nested
// layouts belong to their Qt parents, so nothing here is deleted by hand.
void TSPTOutputCsvDialog::BuildControls() {
  auto named = [](QWidget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
  };
  OutputForOrganizeGroup = new QGroupBox(u"データ整理"_s, this);
  named(OutputForOrganizeGroup, u"OutputForOrganizeGroup"_s);
  ForOrganizeCheck = new QCheckBox(u"データ整理用に出力する"_s, OutputForOrganizeGroup);
  ExportBreakdownDataCheck = new QCheckBox(u"100mm(10cm)単位の打撃回数・貫入量を出力する"_s, OutputForOrganizeGroup);
  LengthMustCheck = new QCheckBox(u"総貫入量を必ず表示する"_s, OutputForOrganizeGroup);
  ExportConvertedValueCheck = new QCheckBox(u"換算N値を出力する"_s, OutputForOrganizeGroup);
  named(ForOrganizeCheck, u"ForOrganizeCheck"_s);
  named(ExportBreakdownDataCheck, u"ExportBreakdownDataCheck"_s);
  named(LengthMustCheck, u"LengthMustCheck"_s);
  named(ExportConvertedValueCheck, u"ExportConvertedValueCheck"_s);
  ForOrganizeCheck->setChecked(true);
  ExportConvertedValueCheck->setChecked(true);
  auto* organize = new QVBoxLayout(OutputForOrganizeGroup);
  organize->addWidget(ForOrganizeCheck);
  for (QCheckBox* sub : {ExportBreakdownDataCheck, LengthMustCheck, ExportConvertedValueCheck}) {
    auto* row = new QHBoxLayout;
    row->addSpacing(18);
    row->addWidget(sub);
    organize->addLayout(row);
  }

  OutputForAnalyzeGroup = new QGroupBox(u"データ解析"_s, this);
  named(OutputForAnalyzeGroup, u"OutputForAnalyzeGroup"_s);
  ForAnalyzeCheck = new QCheckBox(u"データ解析用に出力する"_s, OutputForAnalyzeGroup);
  ExportCountLengthCheck = new QCheckBox(u"打撃回数・貫入量を出力する"_s, OutputForAnalyzeGroup);
  named(ForAnalyzeCheck, u"ForAnalyzeCheck"_s);
  named(ExportCountLengthCheck, u"ExportCountLengthCheck"_s);
  ForAnalyzeCheck->setChecked(true);
  auto* analyze = new QVBoxLayout(OutputForAnalyzeGroup);
  analyze->addWidget(ForAnalyzeCheck);
  auto* analyzeRow = new QHBoxLayout;
  analyzeRow->addSpacing(18);
  analyzeRow->addWidget(ExportCountLengthCheck);
  analyze->addLayout(analyzeRow);

  UnitRadio = new TSoilEditRadioGroup(u"貫入量の単位"_s, {u"mm"_s, u"cm"_s}, 2, this);
  named(UnitRadio, u"UnitRadio"_s);
  // Index 1 is "cm"; FileBytes compares with the same index, so the order of the two labels must
  // not change alone.
  UnitRadio->SetItemIndex(1);

  ExportButton = new QPushButton(u"エクスポート"_s, this);
  CancelButton = new QPushButton(u"キャンセル(&C)"_s, this);
  named(ExportButton, u"ExportButton"_s);
  named(CancelButton, u"CancelButton"_s);
  ExportButton->setDefault(true);
  connect(ExportButton, &QPushButton::clicked, this, &TSPTOutputCsvDialog::ExportButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(OutputForOrganizeGroup);
  layout->addWidget(OutputForAnalyzeGroup);
  layout->addWidget(UnitRadio);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ExportButton);
  buttons->addWidget(CancelButton);
  layout->addLayout(buttons);
  // Ties the window to the size its contents ask for, so the user can't resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TSPTOutputCsvDialog::SetData(const QString& path, const TBoringLogData* document) {
  if (!path.isEmpty()) {
    const QFileInfo info(path);
    // Only the last suffix is replaced: "a.b.xml" proposes "a.b.txt".
    SaveCsvDialog.FileName = QDir(info.path()).filePath(info.completeBaseName() + u".txt"_s);
  }
  // Clearing first means a second call, or a null document, leaves no tests from an earlier one.
  FTests.clear();
  if (document) {
    // These three values are the ones the line builders use unchecked. The end depth and the 10 cm
    // intervals are not required; an unset interval is handled when its field is written.
    for (const TSPT& test : document->DataLists.SPTs)
      if (!test.UpperDepth.IsNoValue() && !test.TotalBlows.IsNoValue() && !test.TotalPenetration.IsNoValue())
        FTests.push_back(test);
  }
  return !FTests.empty();
}

// Column order and count must match MakeOrganizeLine and MakeAnalyzeLine. The options of a layout
// that is off have no effect.
QString TSPTOutputCsvDialog::MakeHeaderLine(bool organize, bool breakdown, bool converted, bool analyze,
                                            bool countLength, bool unitIsCm) {
  QString line;
  if (organize) {
    line += u"試験深度(m),"_s;
    if (breakdown) line += unitIsCm ? u"0～10,10～20,20～30,"_s : u"0～100,100～200,200～300,"_s;
    line += u"N値(回/"_s + (unitIsCm ? u"cm)"_s : u"mm)"_s);
    if (converted) line += u",換算N値"_s;
    line += u",備考"_s;
  }
  if (analyze) {
    // The first comma ends the remark column, the second leaves one empty column between the two
    // layouts. FileBytes writes the same separator in the data lines.
    if (organize) line += u",,"_s;
    line += u"中央深度(m),換算N値"_s;
    if (countLength) line += u",総打撃回数(回),総貫入量"_s + (unitIsCm ? u"(cm)"_s : u"(mm)"_s);
    // The remark appears once per line: in the organisation part when that is written, otherwise
    // at the end of the analysis part.
    if (!organize) line += u",備考"_s;
  }
  return line;
}

QString TSPTOutputCsvDialog::MakeOrganizeLine(const TSPT& test, bool breakdown, bool lengthMust, bool converted,
                                              bool unitIsCm) {
  QString line = test.UpperDepth.GetText() + u"～"_s + test.Depth.GetText();
  if (breakdown) {
    for (int i = 0; i < 3; ++i) {
      line += u","_s;
      // The no-value mark is negative, so an unset count or penetration shows "-" too.
      if (test.Blows[i].GetValue() < 0 || test.Penetration[i].GetValue() < 0) {
        line += u"-"_s;
        // The comma is already written, so the "-" fills the column and later fields keep their
        // place.
        continue;
      }
      line += QString::number(test.Blows[i].GetValue());
      // A full 100 mm interval shows the count alone. The test is made in millimetres, before the
      // unit is applied: 6 blows over 95 mm give "6/9" in centimetres, and 105 mm still adds
      // "/10".
      if (test.Penetration[i].GetValue() != 100) line += u"/"_s + LengthText(test.Penetration[i].GetValue(), unitIsCm);
    }
  }
  const int blows = test.TotalBlows.GetValue();
  const int penetration = test.TotalPenetration.GetValue();
  line += u","_s + QString::number(blows);
  // lengthMust affects this total only, not the intervals: 18 blows over 300 mm give "18", or
  // "18/30" in centimetres with it set.
  if (penetration != 300 || lengthMust) line += u"/"_s + LengthText(penetration, unitIsCm);
  if (converted) line += u","_s + ConvertedNText(blows, penetration);
  line += u","_s + CsvField(test.Remark);
  return line;
}

QString TSPTOutputCsvDialog::MakeAnalyzeLine(const TSPT& test, bool countLength, bool unitIsCm) {
  const int blows = test.TotalBlows.GetValue();
  const int penetration = test.TotalPenetration.GetValue();
  // Half the penetration, in the depth's finer unit of a hundredth of a millimetre: 300 mm adds
  // 300 x 50 = 15000, which is 150 mm. Working in long long keeps the product from overflowing
  // int.
  const long long middle = static_cast<long long>(test.UpperDepth.GetValue()) + static_cast<long long>(penetration) * 50;
  QString line = TDepth(static_cast<int>(middle)).GetText();
  line += u","_s + ConvertedNText(blows, penetration);
  if (countLength) line += u","_s + QString::number(blows) + u","_s + LengthText(penetration, unitIsCm);
  return line;
}

QByteArray TSPTOutputCsvDialog::FileBytes() const {
  const bool organize = ForOrganizeCheck->isChecked();
  const bool breakdown = ExportBreakdownDataCheck->isChecked();
  const bool lengthMust = LengthMustCheck->isChecked();
  const bool converted = ExportConvertedValueCheck->isChecked();
  const bool analyze = ForAnalyzeCheck->isChecked();
  const bool countLength = ExportCountLengthCheck->isChecked();
  const bool unitIsCm = UnitRadio->ItemIndex() == 1;

  QString text = MakeHeaderLine(organize, breakdown, converted, analyze, countLength, unitIsCm) + u"\r\n"_s;
  for (const TSPT& test : FTests) {
    QString line;
    if (organize) line += MakeOrganizeLine(test, breakdown, lengthMust, converted, unitIsCm);
    if (analyze) {
      if (organize) line += u",,"_s;
      line += MakeAnalyzeLine(test, countLength, unitIsCm);
      // MakeAnalyzeLine leaves the remark out, so it is added here when no organisation part
      // carries it.
      if (!organize) line += u","_s + CsvField(test.Remark);
    }
    text += line + u"\r\n"_s;
  }
  // A character the code page lacks becomes "?", as the system's code page writes it.
  QByteArray bytes;
  ZrEncodeText(text, TZrTextEncoding::ShiftJis, bytes, TZrCodecMode::Replace);
  return bytes;
}

void TSPTOutputCsvDialog::ExportButtonClick() {
  if (!ForOrganizeCheck->isChecked() && !ForAnalyzeCheck->isChecked()) {
    ShowPlatformMessage(u"エクスポートするには整理用・解析用のどちらかを最低選択する必要があります"_s);
    return;
  }
  // Cancelling the file dialog returns to the options with the choices intact.
  if (!SaveCsvDialog.Execute()) return;
  const QString path = SaveCsvDialog.FileName;
  QString reason;
  if (!ZrWriteWholeFile(path, FileBytes(), &reason)) {
    // The system's reason and the file on the second line, as the other saves give it.
    ShowPlatformMessage(path + u"の保存に失敗しました\n"_s + reason + u": "_s + path, QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Error);
    return;
  }
  accept();
}

void ExportSPTData(const QString& path, const TBoringLogData* document) {
  if (!document) return;
  if (document->DataLists.SPTs.empty()) {
    ShowPlatformMessage(kNoData);
    return;
  }
  // The unique_ptr destroys the dialog on leaving this function, even though it may have a parent
  // window; Qt then takes it off the parent's list, so it is not deleted twice.
  auto dialog = std::make_unique<TSPTOutputCsvDialog>(QApplication::activeWindow());
  // Reached when tests exist but each lacks a start depth or a total; the message is the same as
  // for an empty list.
  if (!dialog->SetData(path, document)) {
    ShowPlatformMessage(kNoData);
    return;
  }
  RunModalDialog<TSPTOutputCsvDialog>(*dialog, TSPTOutputCsvDialog::ModalHook);
}
