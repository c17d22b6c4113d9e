// The add-on columns of the simplified log with an in-process add-on of one depth-text column
// and two drawn columns (and one whose widths are all 0): their room in the layout, the boxes
// of the depth texts and the draw calls the add-on receives.

#include "SLogPageFixture.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

TDepth M(double metres) { return TDepth(metres); }

constexpr std::int32_t kId = 0x200;
std::vector<std::pair<std::int32_t, std::int32_t>> gDrawn;  // (id, width) of every draw_column

std::int32_t Nothing() { return 0; }
std::int32_t NothingWith(std::int32_t) { return 0; }
std::int32_t NothingFor(TZrJsonArray*) { return 1; }
std::int32_t NoDoc(TBoringLogData*) { return 1; }
std::int32_t NoWindow(QWidget*) { return 1; }
std::int32_t NoTitle(char16_t*) { return 0; }
std::int32_t ThreeColumns() { return 3; }
// id + 0 depth texts of 500, id + 1 drawn of 800, id + 2 drawn of calc_width's 1200.
std::int32_t Width(std::int32_t id) { return id == kId ? 500 : id == kId + 1 ? 800 : 0; }
std::int32_t Default() { return 1200; }
std::int32_t DepthText(std::int32_t id) { return id == kId ? 1 : 0; }
std::int32_t Draw(std::int32_t id, TDrawSBorLog* log, std::int32_t width) {
  gDrawn.emplace_back(id, log ? width : -1);
  return 1;
}

std::shared_ptr<TSBorLogAdditionalInfo> AddOn(std::int32_t id, bool zeroWidths) {
  auto a = std::make_shared<TSBorLogAdditionalInfo>();
  a->Id = id;
  a->set_current_data = NoDoc;
  a->get_menu = Nothing;
  a->on_menu = NothingWith;
  a->show_setting = NoWindow;
  a->get_setting = NothingFor;
  a->build_setting = NothingFor;
  a->get_show = Nothing;
  a->set_show = NothingWith;
  a->get_addon_title = NoTitle;
  a->draw_column = Draw;
  a->get_column_count = ThreeColumns;
  a->is_depth_text_column = DepthText;
  if (zeroWidths) {
    a->calc_width = Nothing;
  } else {
    a->calc_width = Default;
    a->get_column_width = Width;
  }
  return a;
}

// The manager of the test, holding the add-ons given.
class TTestAddons : public TSBorLogAdditionalManager {
 public:
  explicit TTestAddons(TItemList items) { FItems = std::move(items); }
};

TEST(SLogAddonColumns, WidthsAndTheDrawnColumnsInTheLayoutAndOnThePage) {
  TBoringLogData doc;
  doc.Info.TotalLength = M(5);
  TSLogTestLog without;
  without.Setting.show_flag = false;
  ASSERT_TRUE(without.Layout(doc));
  // The zero-width add-on (id 0x300) takes no room and is never drawn.
  TTestAddons addons({AddOn(kId, false), AddOn(0x300, true)});
  TSLogTestLog t;
  t.Setting.show_flag = false;
  t.Log->SetAddonManager(&addons);
  ASSERT_TRUE(t.Layout(doc));
  EXPECT_EQ(t.Page.Right - without.Page.Right, 500 + (800 + 100) + (1200 + 100));
  gDrawn.clear();
  ASSERT_TRUE(t.Log->Draw(&doc, 0, true));
  // Both drawn columns with the add-on's own id and their widths.
  EXPECT_EQ(gDrawn, (std::vector<std::pair<std::int32_t, std::int32_t>>{{kId, 800}, {kId, 1200}}));

  // On their own: each at the cursor + 1 mm, the cursor moving by width + 1 mm.
  t.Log->XCursor = 4000;
  gDrawn.clear();
  t.Recorder->Clear();
  t.Log->DrawAddonColumns();
  EXPECT_EQ(t.Log->XCursor, 4000 + 900 + 1300);
  EXPECT_EQ(gDrawn.size(), 2u);
}

TEST(SLogAddonColumns, DepthTextBoxesLeaveEmptyTextsOpen) {
  TSLogTestLog t;
  t.Log->SetSetting(&t.Setting, &t.Correction);
  auto item = [](double depth, const QString& text) {
    TDepthTextObject o;
    o.Depth = M(depth);
    o.Text = text;
    return o;
  };
  const std::vector<TDepthTextObject> items{item(1, u"A"_s), item(2, u"B"_s), item(3, QString()), item(4, u"C"_s)};
  t.Log->XCursor = 1000;
  bool drawn = false;
  t.Log->DrawDepthTextColumn(items, 500, true, drawn);
  EXPECT_EQ(t.Calls({u"MoveTo"_s, u"LineTo"_s, u"DrawString"_s}),
            (QStringList{u"DrawString(1250,500,18,\"A\")"_s, u"MoveTo(1000,0)"_s, u"LineTo(1500,0)"_s,
                         u"LineTo(1500,1000)"_s, u"LineTo(1000,1000)"_s,
                         u"DrawString(1250,1500,18,\"B\")"_s, u"MoveTo(1000,1000)"_s, u"LineTo(1500,1000)"_s,
                         u"LineTo(1500,2000)"_s, u"LineTo(1000,2000)"_s,
                         // after the empty 2-3 m its own top edge at 3 m
                         u"DrawString(1250,3500,18,\"C\")"_s, u"MoveTo(1000,3000)"_s, u"LineTo(1500,3000)"_s,
                         u"LineTo(1500,4000)"_s, u"LineTo(1000,4000)"_s}));
  EXPECT_TRUE(drawn);
  EXPECT_EQ(t.Log->XCursor, 1500);
  // With a column drawn before, the inner edges too; the left arrangement mirrors the boxes.
  t.Recorder->Clear();
  t.Log->XCursor = 0;
  t.Log->DrawDepthTextColumn({item(1, u"A"_s)}, 500, false, drawn);
  EXPECT_EQ(t.Calls({u"MoveTo"_s, u"LineTo"_s}),
            (QStringList{u"MoveTo(0,0)"_s, u"LineTo(-500,0)"_s, u"LineTo(-500,1000)"_s, u"LineTo(0,1000)"_s,
                         u"LineTo(0,0)"_s}));
  EXPECT_EQ(t.Log->XCursor, -500);
}

}  // namespace
