#pragma once
// A temporary home with a program folder that ships the standard hatch set and the sample, the
// suite store, a message recorder, 96 pixels per inch and Wellgauge's main window built on them
// (Start runs its first show at once, offscreen).

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bedmanagerdata.h"
#include "Bmdiofile.h"
#include "Boringlogdata.h"
#include "Drawgwexpandlog.h"
#include "Drawgwsimplelog.h"
#include "GWAdditionalDataSheetFrm.h"
#include "Groundwaterlogsetting.h"
#include "Wellgaugemain.h"
#include "ZrCategoryPanel.h"
#include "ZrDrawSxfIF.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrProjectFixture.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace wgtest {

using wellgauge::TGWAdditionalWaterLevel;
using wellgauge::TGWLogEditorMainForm;
using wellgauge::TGWLogFileItem;


inline const QString k2189 = u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s;  // 21-B-89, 8 dates
inline const QString kKikNet = u"BOREHOLE_KIK-NET_BED10118000020002.xml"_s;        // FKIH02

inline QString Sample(const QString& name) { return ZrTestDataPath(u"boring-xml/"_s + name); }

inline QString BoringName(const QString& path) {
  TBoringLogData doc;
  EXPECT_TRUE(ReadBedFile(path, doc, false)) << path.toStdString();
  return doc.Info.BoringName;
}

// The shipped sample with `count` observation dates (one clear reading a day).
inline QByteArray SampleWithDates(int count) {
  QByteArray bytes = ZrReadFileBytes(ZrTestBinDir() + u"/org/Drillsuite/GWLog_dummy.xml"_s);
  QByteArray readings;
  for (int i = 0; i < count; ++i) {
    const QString date = QStringLiteral("2021-%1-%2").arg(1 + i / 28, 2, 10, QChar(u'0')).arg(1 + i % 28, 2, 10, QChar(u'0'));
    readings += QStringLiteral("<孔内水位><孔内水位_測定年月日>%1</孔内水位_測定年月日><孔内水位_掘削状況コード>1</孔内水位_掘削状況コード>"
                               "<孔内水位_掘削状況></孔内水位_掘削状況><孔内水位_孔内水位>2.00</孔内水位_孔内水位>"
                               "<孔内水位_水位種別コード>12</孔内水位_水位種別コード><孔内水位_水位種別備考></孔内水位_水位種別備考></孔内水位>")
                    .arg(date)
                    .toUtf8();
  }
  const QByteArray at = QStringLiteral("<掘削工程>").toUtf8();
  bytes.insert(bytes.indexOf(at), readings);
  return bytes;
}

}  // namespace wgtest

using namespace wgtest;

class WellgaugeMain : public ::testing::Test {
 protected:
  void SetUp() override {
    FProgram = FHome.Root() + u"/program"_s;
    const QString org = FProgram + u"/org/Drillsuite"_s;
    QDir().mkpath(org);
    for (const char* name : {"default.vbhach", "GWLog_dummy.xml"})
      QFile::copy(ZrTestBinDir() + u"/org/Drillsuite/"_s + QLatin1String(name), org + u'/' + QLatin1String(name));
    ZrSetProgramFolder(FProgram);
    FStore = std::make_unique<TBoringLogSetting>();
    Messages = std::make_unique<TZrMessageRecorder>(ZrMsgYes);
    wellgauge::SetDefaultScreenDpi(96);
    TGWLogEditorMainForm::SetWheelTick(nullptr);
    TGWLogEditorMainForm::SetDelayClock([this] { return Now; });
  }
  void TearDown() override {
    Form.reset();
    Messages.reset();
    FStore.reset();
    wellgauge::SetDefaultScreenDpi(0);
    TGWLogEditorMainForm::SetDelayClock(nullptr);
    TGWLogEditorMainForm::SetWheelTick(nullptr);
    SetFileDialogHook(nullptr);
    ZrSetProgramFolder(QString());
  }
  TGWLogEditorMainForm& Start(const QStringList& arguments = {}) {
    Form = std::make_unique<TGWLogEditorMainForm>(arguments);
    Form->FormShow();
    return *Form;
  }
  // Leaves the box for the next control, as Tab or Enter does.
  static void Leave(QWidget* box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &out);
  }
  // Types the text into the emptied box as the user does, then lets the typing delay pass: the
  // clock moves on and the test waits until the form has applied the value, however long the
  // machine takes to run the delay's timer.
  void TypeAndPause(QLineEdit* box, const QString& text) {
    box->selectAll();
    box->del();
    QTest::keyClicks(box, text);
    Now += 800;
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Form->FDelayEvaluation.IsPending(); }, 60000))
        << "the typing delay never ended";
  }
  QString Temp(const QString& name) const { return FHome.Root() + u"/"_s + name; }
  QStringList Tabs() const {
    QStringList tabs;
    for (int i = 0; i < Form->BoringTab->count(); ++i) tabs << Form->BoringTab->tabText(i);
    return tabs;
  }
  static wellgauge::TGroundwaterLogSetting& App() { return wellgauge::TGroundwaterLogSetting::StaticObject(); }
  // A last setting file at the default path listing the given files.
  static void WriteLastSetting(const QStringList& files, int mode = 0) {
    wellgauge::TGroundwaterLogSettingData setting;
    ASSERT_TRUE(setting.hach_data.LoadStandard(false));
    setting.mode = mode;
    for (const QString& file : files) setting.log_files.AddFile(file);
    QDir().mkpath(QFileInfo(App().GetDataFilePath()).absolutePath());
    ASSERT_TRUE(setting.WriteJson(App().GetDataFilePath(), false));
  }
  static bool RegistryInteger(const QString& name, std::int32_t& value) {
    TZrRegistry registry(TZrRootKey::CurrentUser);
    return registry.OpenKey(App().GetRegistryKey(), false) && registry.ReadInteger(name, value);
  }
  static void WriteRegistry(const QString& name, std::int32_t value) {
    TZrRegistry registry(TZrRootKey::CurrentUser);
    ASSERT_TRUE(registry.OpenKey(App().GetRegistryKey(), true));
    ASSERT_TRUE(registry.WriteInteger(name, value));
  }

  std::uint32_t Now = 1000;  // the typing delay's clock
  TZrTempHome FHome;
  QString FProgram;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TZrMessageRecorder> Messages;
  std::unique_ptr<TGWLogEditorMainForm> Form;
};

