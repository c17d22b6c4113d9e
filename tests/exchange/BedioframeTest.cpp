// The header and data-section frames: reading and writing order, version and form gates and the
// structural faults of a header, seen through what the group and section routines report and
// write.
#include "Bedioreaddata.h"
#include "Bedioreadinfo.h"
#include "Bediowritedata.h"
#include "Bediowriteinfo.h"
#include "Boriohelper.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Copies the messages out by index, so they keep the order in which they were reported. The list
// belongs to no test object, which is why tests that compare warnings call ClearErrors first.
QStringList WarningTexts() {
  QStringList texts;
  for (int i = 0; i < GetWarningCount(); ++i) texts << GetWarning(i).Message;
  return texts;
}

// Builds an element tree from a compact text: "name" children separated by ",", "(...)" nesting.
void AddTree(TZrXmlNode* parent, const QString& layout, qsizetype& i) {
  // Characters of the element name being collected; a delimiter or the end of the layout turns it
  // into a child.
  QString name;
  // The child added last at this level, which becomes the parent when "(" follows. It is null
  // until a name has been added, so a layout must put a name before each "(".
  TZrXmlNode* last = nullptr;
  // An empty name adds nothing. This matters after a closing bracket: in "A(B),C" the comma
  // arrives with no name collected and must not create an unnamed element.
  auto flush = [&] {
    if (!name.isEmpty()) last = parent->AddChild(name);
    name.clear();
  };
  while (i < layout.size()) {
    // The position is shared by reference between the recursion levels, so after a nested call the
    // outer loop goes on right behind the matching ")". For "A(B,C),D", A is added at "(", B at
    // the comma and C at ")" inside the nested call, and D by the flush at the end.
    const QChar c = layout[i++];
    if (c == u',') {
      flush();
    } else if (c == u'(') {
      flush();
      AddTree(last, layout, i);
    } else if (c == u')') {
      flush();
      return;
    } else {
      name.append(c);
    }
  }
  // The last name at the top level has no delimiter behind it and would be lost without this call.
  flush();
}

// The returned node hangs in the document's tree, so the caller keeps the document alive while
// using it. Element texts are not part of the layout; tests fill them in with SetTexts afterwards.
TZrXmlNode* AddRoot(TZrXmlNode& document, const QString& layout) {
  TZrXmlNode* root = document.AddChild(u"ボーリング情報"_s);
  qsizetype i = 0;
  AddTree(root, layout, i);
  return root;
}

// Gives every element of that name below `node` the text.
void SetTexts(TZrXmlNode* node, const QString& name, const QString& text) {
  // Only descendants are touched, not the start node itself. Repeated elements of the same name
  // get the same text, and a name that does not occur changes nothing.
  for (const TZrXmlNodePtr& child : node->Children) {
    if (child->Name == name) child->Text = text;
    SetTexts(child.get(), name, text);
  }
}

// The groups of 標題情報 and what their readers report first: "<group>" for an empty group
// element the frame handed over ("<group>中にデータが存在しません"), "<group>:-" for a group it
// looked up in vain ("<group>がありません").
const QStringList kGroups = {u"調査基本情報"_s, u"経度緯度情報"_s, u"ローカル座標"_s, u"調査位置"_s,
                             u"発注機関"_s, u"調査期間"_s, u"調査会社"_s, u"ボーリング基本情報"_s,
                             u"試錐機"_s, u"エンジン"_s, u"ハンマー落下用具"_s, u"ハンマ落下用具"_s,
                             u"N値記録用具"_s, u"ポンプ"_s};

// An empty result means "no group warning". The check against kGroups keeps the frame's own
// messages apart: "標題情報がありません" has a matching suffix, but 標題情報 is not in the list, so it counts as
// a frame warning.
QString GroupOf(const QString& warning, const QString& suffix) {
  if (!warning.endsWith(suffix)) return QString();
  const QString group = warning.chopped(suffix.size());
  return kGroups.contains(group) ? group : QString();
}

// The group readers the frame called, in order, from the warnings they gave.
QStringList GroupTrace() {
  // A group that occurs twice is listed twice, so the trace shows the number of reads as well as
  // their order. For example, "ポンプがありません" becomes "ポンプ:-".
  QStringList trace;
  for (const QString& warning : WarningTexts()) {
    if (const QString group = GroupOf(warning, u"中にデータが存在しません"_s); !group.isEmpty()) {
      trace << group;
    } else if (const QString missing = GroupOf(warning, u"がありません"_s); !missing.isEmpty()) {
      trace << missing + u":-"_s;
    }
  }
  return trace;
}

// The warnings of the frame itself: those of the group readers taken out.
QStringList FrameWarnings() {
  QStringList warnings;
  for (const QString& warning : WarningTexts()) {
    // Messages ending in "は必須です" are dropped whatever name they carry. An empty result therefore
    // does not prove that no such message was given.
    if (GroupOf(warning, u"中にデータが存在しません"_s).isEmpty() && GroupOf(warning, u"がありません"_s).isEmpty() &&
        !warning.endsWith(u"は必須です"_s))
      warnings << warning;
  }
  return warnings;
}

QStringList ChildNames(const TZrXmlNode* node) {
  QStringList names;
  for (const TZrXmlNodePtr& child : node->Children) names << child->Name;
  return names;
}

// The agency is set after construction because some rig type elements are accepted or refused by
// agency, not by version number alone.
TBoringVersion Version(int number, int agency = kAgencyMlit) {
  TBoringVersion version(number);
  version.Agency = agency;
  return version;
}

// The groups without brackets stay empty on purpose, since an empty group makes its reader leave
// the warning that GroupTrace looks for. The doubled positions and local coordinates test repeated
// reads, and the trailing コア情報 shows where the header read stops.
const QString kTitle400 =
    u"基礎情報(適用規格,適用規格,公開フラグ(公開フラグ_コード)),"
    u"標題情報(調査基本情報,経度緯度情報,経度緯度情報,ローカル座標,ローカル座標,調査位置,発注機関,調査期間,"
    u"調査会社,ボーリング基本情報,試錐機,エンジン,ポンプ,櫓種類(櫓種類コード),"
    u"ヴァレンソフトウェア拡張(整理番号)),コア情報"_s;

}  // namespace

// ---- header reading -----------------------------------------------------------------------

TEST(BedHeaderFrame, Version400ReadsEveryGroupInTheFormatOrder) {
  ClearErrors();
  TZrXmlNode document;
  TZrXmlNode* root = AddRoot(document, kTitle400);
  SetTexts(root, u"公開フラグ_コード"_s, u"0"_s);
  SetTexts(root, u"櫓種類コード"_s, u"3"_s);
  SetTexts(root, u"整理番号"_s, u"R-1"_s);
  // NextChild walks a cursor kept in the node, so it is put back to the start before the first
  // child is fetched.
  root->ResetIteration();
  TBoringLogInfo info;
  TBoringVersion version = Version(400);
  ASSERT_TRUE(ReadBedHeader(root->NextChild(), info, version, true, false));
  // The reader was given 基礎情報, the first child, yet the next one fetched here is コア情報. So the read
  // also moved the root's cursor past 標題情報, and the caller can go straight on with the data
  // section.
  EXPECT_EQ(root->NextChild()->Name, u"コア情報"_s);
  EXPECT_EQ(info.PublicFlagCode, 0);
  // Both positions and both local coordinates appear, in contrast to the public version 200 case
  // of the next test, where only the first of each is read.
  EXPECT_EQ(GroupTrace(), QStringList({u"調査基本情報"_s, u"経度緯度情報"_s, u"経度緯度情報"_s, u"ローカル座標"_s,
                                       u"ローカル座標"_s, u"調査位置"_s, u"発注機関"_s, u"調査期間"_s, u"調査会社"_s,
                                       u"ボーリング基本情報"_s, u"試錐機"_s, u"エンジン"_s, u"ポンプ"_s}));
  EXPECT_EQ(FrameWarnings(), QStringList());
  // The rig type and the maker extension have no group check of their own: their values show
  // they were read.
  EXPECT_EQ(info.ScaffoldTypeCode, 3);
  EXPECT_EQ(info.ReferenceNumber, u"R-1"_s);
}

TEST(BedHeaderFrame, MissingGroupsGoToTheirReaderAndVersionGatesHold) {
  const struct {
    const char* Name;
    int Version;
    bool Extended;
    // Holds just the elements the case is about. The hammer element is spelled ハンマ落下用具 in version
    // 110 and ハンマー落下用具 in version 200, so a tree has to use the spelling of its version.
    QString Tree;
    // Entries with ":-" show that a missing group is still passed to its reader. A missing ローカル座標
    // leaves no entry at all, as the 110 and 400 cases show. In the 400 case the hammer and
    // recorder are in the tree but absent from the trace, so they were not read.
    QStringList Trace;
  } cases[] = {
      {"public form reads the first position, version 200 only the first local coordinate", 200, false,
       u"標題情報(経度緯度情報,経度緯度情報,ローカル座標,ローカル座標,ハンマー落下用具,N値記録用具)"_s,
       {u"調査基本情報:-"_s, u"経度緯度情報"_s, u"ローカル座標"_s, u"調査位置:-"_s, u"発注機関:-"_s,
        u"調査期間:-"_s, u"調査会社:-"_s, u"ボーリング基本情報:-"_s, u"試錐機:-"_s, u"エンジン:-"_s,
        u"ハンマー落下用具"_s, u"N値記録用具"_s, u"ポンプ:-"_s}},
      {"version 110 has its engine after the N-value recorder", 110, false,
       u"標題情報(ハンマ落下用具,N値記録用具,エンジン)"_s,
       {u"調査基本情報:-"_s, u"経度緯度情報:-"_s, u"調査位置:-"_s, u"発注機関:-"_s, u"調査期間:-"_s,
        u"調査会社:-"_s, u"ボーリング基本情報:-"_s, u"試錐機:-"_s, u"ハンマ落下用具"_s, u"N値記録用具"_s,
        u"エンジン"_s, u"ポンプ:-"_s}},
      {"public 4.00 has no hammer or recorder lookup", 400, false,
       u"基礎情報(適用規格,適用規格,公開フラグ(公開フラグ_コード)),標題情報(ハンマー落下用具,N値記録用具)"_s,
       {u"調査基本情報:-"_s, u"経度緯度情報:-"_s, u"調査位置:-"_s, u"発注機関:-"_s, u"調査期間:-"_s,
        u"調査会社:-"_s, u"ボーリング基本情報:-"_s, u"試錐機:-"_s, u"エンジン:-"_s, u"ポンプ:-"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Warnings add up across loop passes; without this a case would also see the traces of the
    // cases before it.
    ClearErrors();
    TZrXmlNode document;
    TZrXmlNode* root = AddRoot(document, c.Tree);
    root->ResetIteration();
    TBoringLogInfo info;
    TBoringVersion version = Version(c.Version);
    // Missing groups alone do not fail the read: true is expected even where most of them are
    // absent.
    EXPECT_TRUE(ReadBedHeader(root->NextChild(), info, version, c.Extended, false));
    EXPECT_EQ(GroupTrace(), c.Trace);
  }
}

TEST(BedHeaderFrame, Version110ReadsTheOldRigGroupName) {
  ClearErrors();
  TZrXmlNode document;
  // Here the rig type code sits under 港湾局指定コード, where the version 400 tree has 櫓種類. The value must
  // land in the same field, ScaffoldTypeCode, for both names.
  TZrXmlNode* root = AddRoot(document, u"標題情報(ハンマ落下用具,N値記録用具,港湾局指定コード(櫓種類コード))"_s);
  SetTexts(root, u"櫓種類コード"_s, u"2"_s);
  root->ResetIteration();
  TBoringLogInfo info;
  TBoringVersion version = Version(110);
  EXPECT_TRUE(ReadBedHeader(root->NextChild(), info, version, false, false));
  EXPECT_EQ(info.ScaffoldTypeCode, 2);
}

TEST(BedHeaderFrame, HeaderOnlyReadStopsAfterTheBoringBasics) {
  ClearErrors();
  TZrXmlNode document;
  // No 公開フラグ: a header-only read only checks the name of 基礎情報.
  TZrXmlNode* root = AddRoot(document,
                             u"基礎情報(適用規格),標題情報(調査基本情報,経度緯度情報,ローカル座標,調査位置,発注機関,"
                             u"調査期間,調査会社,ボーリング基本情報,試錐機,ポンプ)"_s);
  root->ResetIteration();
  TBoringLogInfo info;
  // A marker value that the tree does not contain. If it is still 7 after the read, the publish
  // flag field was not touched.
  info.PublicFlagCode = 7;
  TBoringVersion version = Version(400);
  // The last argument selects the header-only read. A full 4.00 read of base information without a
  // publish flag returns false, as the structural fault cases show, so success here depends on
  // that check being skipped.
  ASSERT_TRUE(ReadBedHeader(root->NextChild(), info, version, false, true));
  EXPECT_EQ(info.PublicFlagCode, 7);
  // Local coordinates, survey position, client and period are in the tree but are passed over, and
  // nothing after ボーリング基本情報 is read. Only four groups remain in the trace.
  EXPECT_EQ(GroupTrace(),
            QStringList({u"調査基本情報"_s, u"経度緯度情報"_s, u"調査会社"_s, u"ボーリング基本情報"_s}));
}

TEST(BedHeaderFrame, StructuralFaultsEndTheHeaderRead) {
  const struct {
    const char* Name;
    int Version;
    // The rows named MLIT use 2 and the rows named MAFF use 3. The pair with version 210 and a rig
    // type differs only in this value, and only the MAFF row fails.
    int Agency;
    bool Extended;
    QString Tree;
    // The same gap can be fatal or harmless depending on version and form. A missing publish flag
    // fails in 4.00 and in extended 3.00 but not in public 3.00; a missing hammer device fails in
    // 2.00 but not in 2.10.
    bool Result;
    // Compared with FrameWarnings, so an empty list says nothing about group warnings or those
    // ending in "は必須です", which are filtered out there.
    QStringList Warnings;
    // Texts caught by the message recorder, a separate channel from the warning list. The two MAFF
    // rows report their refusal here and leave the warnings empty.
    QStringList Messages;
    // Tells whether the read got as far as the extension behind the rig type. With MAFF 2.10 it
    // ends at 櫓種類 and the number stays unread; with MLIT 2.10 it is read, even in the public form.
    bool MakerExtensionRead;
  } cases[] = {
      {"3.00 without base information", 300, 2, false, u"標題情報(調査基本情報)"_s, false, {u"基礎情報がありません"_s}, {}, false},
      {"base information without children", 300, 2, false, u"基礎情報,標題情報(調査基本情報)"_s, false,
       {u"基礎情報中にデータが存在しません"_s}, {}, false},
      {"4.00 without standards", 400, 2, false, u"基礎情報(公開フラグ(公開フラグ_コード)),標題情報(調査基本情報)"_s, false, {}, {}, false},
      {"4.00 without publish flag", 400, 2, false, u"基礎情報(適用規格,適用規格),標題情報(調査基本情報)"_s, false, {}, {}, false},
      {"4.00 publish flag without code", 400, 2, false, u"基礎情報(適用規格,適用規格,公開フラグ(公開フラグ_備考)),標題情報(調査基本情報)"_s,
       false, {}, {}, false},
      {"3.00 public without publish flag", 300, 2, false, u"基礎情報(適用規格,適用規格),標題情報(調査基本情報)"_s, true, {}, {}, false},
      {"3.00 extended needs the publish flag", 300, 2, true, u"基礎情報(適用規格,適用規格),標題情報(調査基本情報)"_s, false, {}, {}, false},
      {"one standard is read with a note", 300, 2, false, u"基礎情報(適用規格),標題情報(調査基本情報)"_s, true,
       {u"適用規格が足りません"_s}, {}, false},
      {"title missing", 210, 2, false, u"コア情報"_s, false, {u"標題情報がありません"_s}, {}, false},
      {"title without children", 210, 2, false, u"標題情報,コア情報"_s, false, {u"標題情報中にデータが存在しません"_s}, {}, false},
      {"2.10 without hammer device", 210, 2, false, u"標題情報(調査基本情報)"_s, true, {}, {}, false},
      {"2.00 without hammer device", 200, 2, false, u"標題情報(N値記録用具)"_s, false,
       {u"標題情報でハンマー落下用具が存在しません"_s}, {}, false},
      {"2.01 without N-value recorder", 201, 2, false, u"標題情報(ハンマー落下用具)"_s, false,
       {u"標題情報でN値記録用具が存在しません"_s}, {}, false},
      {"MAFF 2.10 with rig type", 210, 3, false, u"標題情報(櫓種類,ヴァレンソフトウェア拡張(整理番号))"_s, false, {},
       {u"読み込みしたバージョンにおいて櫓種類は定義されていません"_s}, false},
      {"MAFF 2.00 with the old rig name", 200, 3, false, u"標題情報(ハンマー落下用具,N値記録用具,港湾局指定コード)"_s, false, {},
       {u"読み込みしたバージョンにおいて港湾局指定コードは定義されていません"_s}, false},
      {"MLIT 2.10 with rig type", 210, 2, false, u"標題情報(櫓種類,ヴァレンソフトウェア拡張(整理番号))"_s, true, {}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ClearErrors();
    // Created inside the loop so that each case has its own recorder and messages do not carry
    // over.
    TZrMessageRecorder messages;
    TZrXmlNode document;
    TZrXmlNode* root = AddRoot(document, c.Tree);
    // Does nothing for trees without 整理番号; ReferenceNumber then cannot become "R-1", which matches
    // the false in those rows.
    SetTexts(root, u"整理番号"_s, u"R-1"_s);
    root->ResetIteration();
    TBoringLogInfo info;
    TBoringVersion version = Version(c.Version, c.Agency);
    EXPECT_EQ(ReadBedHeader(root->NextChild(), info, version, c.Extended, false), c.Result);
    EXPECT_EQ(FrameWarnings(), c.Warnings);
    EXPECT_EQ(messages.Texts(), c.Messages);
    EXPECT_EQ(info.ReferenceNumber == u"R-1"_s, c.MakerExtensionRead);
  }
}

// ---- header writing -----------------------------------------------------------------------

TEST(BedHeaderFrame, WriterPlacesBaseInformationAndTheGroupsByVersionAndForm) {
  // The expected order is built from these two lists with ローカル座標 between them in the 1.10 cases
  // only, followed by a tail that depends on version and form.
  const QStringList common = {u"調査基本情報"_s, u"経度緯度情報"_s};
  const QStringList site = {u"調査位置"_s, u"発注機関"_s, u"調査期間"_s, u"調査会社"_s, u"ボーリング基本情報"_s,
                            u"試錐機"_s};
  const struct {
    const char* Name;
    int Version;
    bool Extended;
    // Usually written as given, but the public 4.00 form turns 2 into 0, which the expected base
    // text of that row shows.
    int PublishCode;
    QString Base;  // the base information as text, empty when there is none
    QStringList Groups;
  } cases[] = {
      {"public 1.10: engine after the recorder", 110, false, 1, QString(),
       common + QStringList{u"ローカル座標"_s} + site +
           QStringList{u"ハンマ落下用具"_s, u"N値記録用具"_s, u"エンジン"_s, u"ポンプ"_s, u"港湾局指定コード"_s}},
      {"extended 1.10: engine after the machine", 110, true, 1, QString(),
       common + QStringList{u"ローカル座標"_s} + site +
           QStringList{u"エンジン"_s, u"ハンマ落下用具"_s, u"N値記録用具"_s, u"ポンプ"_s, u"港湾局指定コード"_s,
                       u"ヴァレンソフトウェア拡張"_s}},
      {"public 3.00: 2008 standards, no publish flag", 300, false, 1,
       u"<基礎情報><適用規格>JIS A 0205-2008</適用規格><適用規格>JIS A 0206-2008</適用規格></基礎情報>"_s,
       common + site +
           QStringList{u"エンジン"_s, u"ハンマー落下用具"_s, u"N値記録用具"_s, u"ポンプ"_s, u"櫓種類"_s}},
      {"extended 3.00 has the publish flag", 300, true, 1,
       u"<基礎情報><適用規格>JIS A 0205-2008</適用規格><適用規格>JIS A 0206-2008</適用規格><公開フラグ>"
       u"<公開フラグ_コード>1</公開フラグ_コード><公開フラグ_備考>備考</公開フラグ_備考></公開フラグ></基礎情報>"_s,
       common + site +
           QStringList{u"エンジン"_s, u"ハンマー落下用具"_s, u"N値記録用具"_s, u"ポンプ"_s, u"櫓種類"_s,
                       u"ヴァレンソフトウェア拡張"_s}},
      {"public 4.00, publish code 2 written as 0", 400, false, 2,
       u"<基礎情報><適用規格>JIS A 0205-2012</適用規格><適用規格>JIS A 0206-2013</適用規格><公開フラグ>"
       u"<公開フラグ_コード>0</公開フラグ_コード><公開フラグ_備考>備考</公開フラグ_備考></公開フラグ></基礎情報>"_s,
       common + site + QStringList{u"エンジン"_s, u"ポンプ"_s, u"櫓種類"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TZrXmlNode document;
    TZrXmlNode* root = document.AddChild(u"ボーリング情報"_s);
    TBoringLogInfo info;
    info.PublicFlagCode = c.PublishCode;
    info.PublicFlagRemark = u"備考"_s;
    EXPECT_TRUE(WriteBedHeader(root, info, Version(c.Version), c.Extended, false));
    TZrXmlNode* title = root->FindFirst(u"標題情報"_s);
    // The pointer is used on the next line, so a missing title has to end the test here.
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(ChildNames(title), c.Groups);
    QString text;
    document.SaveToText(text, QString(), true);
    // Line breaks are removed so that the comparison depends only on elements and their texts.
    text.remove(u"\r\n"_s);
    // Only the beginning is compared, which is enough to fix the base information before the
    // title. For 1.10 Base is empty, so the title must directly follow the root tag.
    EXPECT_TRUE(text.startsWith(u"<ボーリング情報>"_s + c.Base + u"<標題情報><調査基本情報>"_s)) << text.toStdString();
  }
}

// ---- data sections ------------------------------------------------------------------------

TEST(BedDataFrame, ReadingSortsByDepthAndJoinsThePublicCoreSectionsAfterwards) {
  ClearErrors();
  TZrXmlNode document;
  TZrXmlNode* data = document.AddChild(u"コア情報"_s);
  // Each entry gets its lower depth under a name made from the section, such as 色調_下端深度, plus one
  // value element.
  const auto add = [&](const QString& section, const QString& depth, const QString& valueName, const QString& value) {
    TZrXmlNode* element = data->AddChild(section);
    element->AddChild(section + u"_下端深度"_s)->Text = depth;
    element->AddChild(valueName)->Text = value;
  };
  // The depths are out of order, and each text repeats its depth: "色3.00" belongs to 3.00. This
  // lets the checks below see that a text moved together with its entry.
  for (const char16_t* depth : {u"3.00", u"1.00", u"2.00"})
    add(u"色調"_s, QString::fromUtf16(depth), u"色調_色調名"_s, u"色"_s + QString::fromUtf16(depth));
  // Core lengths and RQD values come as separate sections, deepest first. The entry for 1.00 must
  // end up with 10 and 70, the one for 2.00 with 20 and 80.
  add(u"最大コア長"_s, u"2.00"_s, u"最大コア長_コア長"_s, u"20"_s);
  add(u"最大コア長"_s, u"1.00"_s, u"最大コア長_コア長"_s, u"10"_s);
  add(u"RQD"_s, u"2.00"_s, u"RQD_RQD"_s, u"80"_s);
  add(u"RQD"_s, u"1.00"_s, u"RQD_RQD"_s, u"70"_s);
  TBoringLogDataLists lists;
  TBoringVersion version(300);
  EXPECT_TRUE(ReadBedData(data, lists, version, false));
  // The layer section is the one every document must have.
  EXPECT_EQ(WarningTexts(), QStringList{u"土質岩種区分がありません"_s});
  // Stops the test on a wrong size, because the following lines index into the list.
  ASSERT_EQ(lists.ColorTones.size(), 3u);
  EXPECT_EQ(lists.ColorTones[0].Text, u"色1.00"_s);
  EXPECT_EQ(lists.ColorTones[1].Text, u"色2.00"_s);
  EXPECT_EQ(lists.ColorTones[2].Text, u"色3.00"_s);
  // The split core lengths and RQD values are one list again, by depth.
  ASSERT_EQ(lists.CoreLengthInfos.size(), 2u);
  EXPECT_LT(lists.CoreLengthInfos[0].Depth.GetValue(), lists.CoreLengthInfos[1].Depth.GetValue());
  EXPECT_EQ(lists.CoreLengthInfos[0].MaxCoreLength.GetValue(), 10);
  EXPECT_EQ(lists.CoreLengthInfos[0].RQD.GetValue(), 70);
  EXPECT_EQ(lists.CoreLengthInfos[1].MaxCoreLength.GetValue(), 20);
  EXPECT_EQ(lists.CoreLengthInfos[1].RQD.GetValue(), 80);
}

TEST(BedDataFrame, NoDataElementReadsNothing) {
  ClearErrors();
  TBoringLogDataLists lists;
  TBoringVersion version(300);
  // A null data element is valid input: the call succeeds and the lists stay empty, but the check
  // for the required section still runs and leaves its warning.
  EXPECT_TRUE(ReadBedData(nullptr, lists, version, false));
  EXPECT_TRUE(lists.ColorTones.empty());
  EXPECT_TRUE(lists.CoreLengthInfos.empty());
  // The layer section is the one every document must have.
  EXPECT_EQ(WarningTexts(), QStringList{u"土質岩種区分がありません"_s});
}

TEST(BedDataFrame, WritingSortsTheFiveOrderedListsInPlace) {
  TBoringLogDataLists lists;
  // One shuffled depth sequence feeds three lists, so the same expected value, 100 times the
  // position counted from 1, serves for each of them later.
  for (int depth : {300, 100, 200}) {
    TDepthTextObject tone;
    tone.Depth = TDepth(depth);
    lists.ColorTones.push_back(tone);
    TSPT spt;
    spt.Depth = TDepth(depth);
    lists.SPTs.push_back(spt);
    TGroundwaterFlowDetail detail;
    detail.Depth = TDepth(depth);
    lists.GroundwaterFlowDetails.push_back(detail);
  }
  // Dates are held as text. With the year first and fixed-width parts, text order and calendar
  // order agree.
  for (const char16_t* date : {u"2024-05-03", u"2024-05-01", u"2024-05-02"}) {
    TDateWaterInfo water;
    water.Date = QString::fromUtf16(date);
    lists.DateWaterInfos.push_back(water);
    TDateDrillingInfo drilling;
    drilling.Date = QString::fromUtf16(date);
    lists.DateDrillingInfos.push_back(drilling);
  }
  TZrXmlNode document;
  TZrXmlNode* root = document.AddChild(u"ボーリング情報"_s);
  // The lists are passed as they are and checked again after the call, since the writer reorders
  // the caller's own data.
  const bool ok = WriteBedData(root, lists, TBoringVersion(400), false);
  EXPECT_TRUE(ok);
  ASSERT_EQ(root->Children.size(), 1u);
  EXPECT_EQ(root->Children[0]->Name, u"コア情報"_s);
  for (size_t i = 0; i < 3; ++i) {
    const int depth = 100 * static_cast<int>(i + 1);
    EXPECT_EQ(lists.ColorTones[i].Depth.GetValue(), depth);
    EXPECT_EQ(lists.SPTs[i].Depth.GetValue(), depth);
    EXPECT_EQ(lists.GroundwaterFlowDetails[i].Depth.GetValue(), depth);
    // Position 0 must hold "2024-05-01" and position 2 "2024-05-03".
    EXPECT_EQ(lists.DateWaterInfos[i].Date, u"2024-05-0"_s + QString::number(i + 1));
    EXPECT_EQ(lists.DateDrillingInfos[i].Date, u"2024-05-0"_s + QString::number(i + 1));
  }
}

namespace {

// One entry in a few lists whose sections change form or place with the version and form.
TBoringLogDataLists SmallCoreLists() {
  TBoringLogDataLists lists;
  TDepthTextObject tone;
  tone.Depth = TDepth(100);
  tone.Text = u"褐色"_s;
  lists.ColorTones.push_back(tone);
  TDateWaterInfo water;
  water.Date = u"2024-05-01"_s;
  lists.DateWaterInfos.push_back(water);
  TDateDrillingInfo drilling;
  drilling.Date = u"2024-05-01"_s;
  lists.DateDrillingInfos.push_back(drilling);
  // One entry carries both values, so the public form can split it into 最大コア長 and RQD while the
  // extended 4.00 form writes a single コア長情報.
  TCoreLengthInfo length;
  length.Depth = TDepth(100);
  length.MaxCoreLength = TTaggedInt(10, 1);
  length.RQD = TTaggedInt(50, 1);
  lists.CoreLengthInfos.push_back(length);
  return lists;
}

}  // namespace

TEST(BedDataFrame, SectionsTakeTheFormOfTheVersionAndFormAndReadBack) {
  const QStringList current = {u"色調"_s, u"孔内水位"_s, u"掘削工程"_s};
  const struct {
    int Version;
    bool Extended;
    QStringList Sections;
    // The first child tells the two water forms apart: 孔内水位_測定年 starts with the year alone,
    // 孔内水位_測定年月日 holds the whole date.
    QString FirstWaterChild;
  } cases[] = {
      {110, false, current, u"孔内水位_測定年"_s},
      // The extended form gives 1.10 the later water and drilling forms.
      {110, true, current, u"孔内水位_測定年月日"_s},
      {210, false, current + QStringList{u"最大コア長"_s, u"RQD"_s}, u"孔内水位_測定年月日"_s},
      {300, false, current + QStringList{u"最大コア長"_s, u"RQD"_s}, u"孔内水位_測定年月日"_s},
      {400, false, {u"色調"_s, u"孔内水位"_s, u"削孔工程"_s, u"最大コア長"_s, u"RQD"_s}, u"孔内水位_測定年月日"_s},
      {400, true, {u"色調"_s, u"孔内水位"_s, u"削孔工程"_s, u"コア長情報"_s}, u"孔内水位_測定年月日"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Version) + (c.Extended ? " extended" : " public"));
    TZrXmlNode document;
    TZrXmlNode* root = document.AddChild(u"ボーリング情報"_s);
    // Built anew for each case because writing may reorder the lists.
    TBoringLogDataLists lists = SmallCoreLists();
    const TBoringVersion version(c.Version);
    EXPECT_TRUE(WriteBedData(root, lists, version, c.Extended));
    TZrXmlNode* data = root->FindFirst(u"コア情報"_s);
    ASSERT_NE(data, nullptr);
    QStringList sections;
    for (const TZrXmlNodePtr& child : data->Children) {
      // Neighbours of the same name count as one section, so the list shows section order and not
      // the number of entries. A name that came back after another section would be listed again.
      if (sections.isEmpty() || sections.last() != child->Name) sections << child->Name;
    }
    EXPECT_EQ(sections, c.Sections);
    const TZrXmlNode* water = data->FindFirst(u"孔内水位"_s);
    ASSERT_NE(water, nullptr);
    ASSERT_FALSE(water->Children.empty());
    EXPECT_EQ(water->Children.front()->Name, c.FirstWaterChild);

    ClearErrors();
    TBoringLogDataLists read;
    // Reads the element just written with the same version and form, since both decide which
    // section names and forms are expected.
    EXPECT_TRUE(ReadBedData(data, read, version, c.Extended));
    EXPECT_EQ(read.ColorTones.size(), 1u);
    EXPECT_EQ(read.DateWaterInfos.size(), 1u);
    EXPECT_EQ(read.DateDrillingInfos.size(), 1u);
    // Core lengths exist from 2.00 on, split in two sections in the public form.
    ASSERT_EQ(read.CoreLengthInfos.size(), c.Version >= 200 ? 1u : 0u);
    if (c.Version >= 200) {
      EXPECT_EQ(read.CoreLengthInfos[0].MaxCoreLength.GetValue(), 10);
      EXPECT_EQ(read.CoreLengthInfos[0].RQD.GetValue(), 50);
    }
  }
}
