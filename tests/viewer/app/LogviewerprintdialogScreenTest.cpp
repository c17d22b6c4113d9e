// The print dialog on a 1024x768 screen (the test program runs on that screen alone): with the
// default stamps, the longest of one line chosen, the whole dialog lies inside the screen's
// available geometry and every button and the page-range row show whole.
#include "ViewerMainTestSupport.h"

#include "Logstump.h"
#include "Logviewerprint.h"
#include "Logviewerprintdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A suite name of its own lets a test filter select this test, so it can run by itself on the
// small screen.
class ViewerPrintDialogScreen : public ViewerMain {};

// The widget's rectangle on the screen.
QRect GlobalRect(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

TEST_F(ViewerPrintDialogScreen, TheDialogWithTheDefaultStampsFitsA1024x768Screen) {
  Start({SamplePath(kLongSample)});
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  const QRect available = Form->screen()->availableGeometry();
  // An exact match is needed: on a larger screen a dialog too big for 1024x768 would still pass
  // the checks below.
  ASSERT_EQ(available.size(), QSize(1024, 768)) << "the test program runs on the 1024x768 screen";
  Form->Layout.stump_list = TLogStumpSetting();
  Form->Layout.stump_list.Use = true;
  ASSERT_EQ(Form->Layout.stump_list.Stumps.size(), 3);
  Form->Layout.stump_list.LastSelect = 2;  // the stamp of the longest line
  TLogViewerPrint job;
  job.Setup(Form->Layout);
  TBlankOption blank;
  bool seen = false;
  // The hook shows and measures the dialog itself, then returns false, which the caller below
  // expects back as the result.
  const TLogViewerPrintDialogHook previous = SetLogViewerPrintDialogHook([&](TLogViewerPrintDialog& dialog) {
    dialog.show();
    // A fatal ASSERT returns no value, so it can't be used in a lambda returning bool; the failure
    // is added by hand.
    if (!QTest::qWaitForWindowExposed(&dialog)) {
      ADD_FAILURE() << "the dialog is not shown";
      return false;
    }
    seen = true;
    EXPECT_EQ(dialog.TextCombo->currentIndex(), 2);
    // frameGeometry counts the title bar and borders too, which size() would leave out.
    const QRect frame = dialog.frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << "dialog " << frame.x() << "," << frame.y() << " " << frame.width()
                                           << "x" << frame.height();
    // This label is looked up by its exact text, mnemonic included; a changed caption leaves the
    // pointer null.
    QLabel* pageTo = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>())
      if (label->text() == u"ページまで(&T)"_s) pageTo = label;
    EXPECT_NE(pageTo, nullptr);
    const struct {
      const char* what;
      const QWidget* widget;
    } parts[] = {{"OK", dialog.OkButton},
                 {"キャンセル", dialog.CancelButton},
                 {"スタンプの整理", dialog.CorrectButton},
                 {"印刷設定", dialog.PrinterSetupButton},
                 {"the stamp combo", dialog.TextCombo},
                 {"the last page", dialog.PageToEdit},
                 {"ページまで", pageTo}};
    for (const auto& part : parts) {
      // EXPECT_NE above doesn't stop the run, so a null label has to be passed over here.
      if (!part.widget) continue;
      SCOPED_TRACE(part.what);
      EXPECT_TRUE(part.widget->isVisible());
      const QRect shown = GlobalRect(part.widget);
      EXPECT_TRUE(available.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                             << shown.height();
      // isVisible stays true for a widget cut off by its parent, so its rectangle must also lie
      // within the dialog, both in screen coordinates.
      EXPECT_TRUE(GlobalRect(&dialog).contains(shown));
    }
    if (const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      EXPECT_TRUE(dialog.grab().save(folder + u"/stratview-print-dialog-1024x768.png"_s));
    }
    return false;
  });
  EXPECT_FALSE(ExecuteLogViewerPrintDialog(Form.get(), &job, &Form->LogDrawer, &Form->Layout,
                                           Form->Borings[0].get(), &blank));
  // The lambda holds references to locals of this test, so it must not stay installed after the
  // test returns.
  SetLogViewerPrintDialogHook(previous);
  EXPECT_TRUE(seen);
}

}  // namespace
