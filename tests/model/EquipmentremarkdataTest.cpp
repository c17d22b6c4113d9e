/*
 * Checks that measuring equipment and remark items start with empty texts and keep their texts
 * unchanged through copying, assignment and self-assignment.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "Equipmentremarkdata.h"
#include "ItemTestSupport.h"
#include "ZrTestSupport.h"

using namespace Qt::StringLiterals;

TEST(EquipmentAndRemarkItems, NewItemsHaveTwoEmptyTexts) {
  const TMeasuringEquipment equipment;
  EXPECT_TRUE(equipment.EquipmentKind.isEmpty());
  EXPECT_TRUE(equipment.Remark.isEmpty());
  const TRemark remark;
  EXPECT_TRUE(remark.Title.isEmpty());
  EXPECT_TRUE(remark.Content.isEmpty());
}

TEST(EquipmentAndRemarkItems, CopiesAndSelfAssignmentKeepLineBreaks) {
  // Mixes CR LF, a lone LF, an empty line and a final CR, so any normalising or trimming of line
  // ends during a copy would change the text.
  const QString content = u"1行目\r\n2行目\n\n3行目\r"_s;
  TRemark remark;
  remark.Title = u"特記事項"_s;
  remark.Content = content;

  const TRemark copy(remark);
  TRemark assigned;
  assigned = copy;
  AssignToItself(remark);
  // All three are checked after the self-assignment, so the source and both copies have to agree.
  for (const TRemark* r : std::initializer_list<const TRemark*>{&remark, &copy, &assigned}) {
    EXPECT_EQ(r->Title, u"特記事項"_s);
    EXPECT_EQ(r->Content, content);
  }

  TMeasuringEquipment equipment;
  equipment.EquipmentKind = u"孔内傾斜計"_s;
  equipment.Remark = u"A方向\r\nB方向"_s;
  AssignToItself(equipment);
  const TMeasuringEquipment equipmentCopy(equipment);
  EXPECT_EQ(equipmentCopy.EquipmentKind, u"孔内傾斜計"_s);
  EXPECT_EQ(equipmentCopy.Remark, u"A方向\r\nB方向"_s);
}
