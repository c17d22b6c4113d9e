/*
 * Each test sets static ModalHook functions that play the user in the column settings dialog and
 * in the reorder dialog it opens, then calls ShowColumnSettingDialog and compares the main form's
 * layout. One test cancels and expects the layout as it was; the other applies and expects the new
 * order in it. Both put the hooks back to null after the call, because static hooks would outlive
 * the test.
 */
#include "ColumnSettingDlg2.h"
#include "ReplaceColumnDlg.h"
#include "ViewerMainTestSupport.h"
#include "ZrAdvStringGrid.h"

#include <QListWidget>
#include <QPushButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A kind that no column has gives columns.size(), which is greater than the place of a column that
// exists.
std::ptrdiff_t PlaceOf(const TLogViewerSettingData& layout, std::int32_t kind) {
  return std::find_if(layout.columns.begin(), layout.columns.end(),
                      [kind](const TColumnSetting& c) { return c.column_type == kind; }) -
         layout.columns.begin();
}

TEST_F(ViewerMain, ColumnDialogPreviewsAndReordersOnTheMainWindowAndCancelKeepsTheLayout) {
  Start({SamplePath(kLongSample)});
  ASSERT_EQ(Form->Layout.log_type, ltRock2015);
  const TLogViewerSettingData before = Form->Layout;
  TReplaceColumnDialog::ModalHook = [](TReplaceColumnDialog& r) {
    r.ItemList->setCurrentRow(0);  // 色調 one place down
    r.DownButtonClick();
    r.accept();
  };
  TColumnSettingDialog2::ModalHook = [&](TColumnSettingDialog2& d) {
    // The 2345 passed to ShowColumnSettingDialog below is shown as 23.45mm, so that argument
    // counts hundredths of a millimetre.
    EXPECT_EQ(d.PanelText(1), u"23.45mm"_s);
    d.WidthListSheet->SetCheckBoxState(0, 2, false);  // 標高
    d.PreviewButton->click();
    // The preview points the form at the dialog's own Setting, so the hidden column shows up there
    // while Form->Layout stays untouched.
    ASSERT_EQ(Form->CurrentLayout, &d.Setting);
    EXPECT_FALSE(Form->CurrentLayout->FindColumn(ctElevation)->show);
    EXPECT_TRUE(Form->Layout.FindColumn(ctElevation)->show);

    d.ReplaceColumnButton->click();
    EXPECT_TRUE(d.PanelText(4).endsWith(u"並替あり"_s));
    ASSERT_EQ(Form->CurrentLayout, &d.Setting);
    EXPECT_GT(PlaceOf(*Form->CurrentLayout, ctColor), PlaceOf(*Form->CurrentLayout, ctWeathering1));

    // The reset keeps the core-photo panel and the message panel.
    const QString message = d.PanelText(4);
    d.ResetButton->click();
    EXPECT_EQ(d.PanelText(1), u"23.45mm"_s);
    EXPECT_EQ(d.PanelText(4), message);
    EXPECT_FALSE(d.Reordered);
    d.CancelButton->click();
  };
  EXPECT_FALSE(ShowColumnSettingDialog(Form.get(), Form->Layout, 2345));
  TColumnSettingDialog2::ModalHook = nullptr;
  TReplaceColumnDialog::ModalHook = nullptr;
  EXPECT_TRUE(Form->Layout == before);
  // Whatever the preview had set, this call must leave CurrentLayout pointing at the form's own
  // layout.
  Form->UpdateView(&Form->Layout);
  EXPECT_EQ(Form->CurrentLayout, &Form->Layout);
}

TEST_F(ViewerMain, ConfirmedReorderingReachesTheCallersLayout) {
  Start({});
  TReplaceColumnDialog::ModalHook = [](TReplaceColumnDialog& r) {
    r.ItemList->setCurrentRow(0);
    r.DownButtonClick();
    r.accept();
  };
  TColumnSettingDialog2::ModalHook = [](TColumnSettingDialog2& d) {
    d.ReplaceColumnButton->click();
    d.ApplyButton->click();
  };
  EXPECT_TRUE(ShowColumnSettingDialog(Form.get(), Form->Layout, -1));
  TColumnSettingDialog2::ModalHook = nullptr;
  TReplaceColumnDialog::ModalHook = nullptr;
  EXPECT_TRUE(Form->Layout.IsColumnOrderChanged());
  EXPECT_GT(PlaceOf(Form->Layout, ctColor), PlaceOf(Form->Layout, ctWeathering1));
}

}  // namespace
