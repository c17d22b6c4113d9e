/*
 * Writes layouts to disk and reads them back in two forms, the working file (WriteJson, ReadJson)
 * and the saved layout (WriteTitle, ReadTitle). LayoutFile supplies a layout far from its defaults
 * and a way to change single members of a valid file; the cases check what the reader accepts,
 * replaces or refuses. Reading and writing again must give the same bytes, a failed read must
 * leave the layout alone, and a failed write the file. Add-on columns are matched to the add-ons
 * present at reading time, so fake add-ons have to be set up before a layout is constructed or
 * read.
 */
#include "FakeAddons.h"
#include "HachTestSupport.h"
#include "LayoutTestSupport.h"
#include "Logviewersettingdata.h"
#include "ZrMessage.h"

#include <QFile>
#include <QProcess>

#include <functional>

namespace {

QByteArray FileBytes(const QString& path) {
  // A file that cannot be opened gives an empty array, just as an empty file does. Tests that
  // compare two results should therefore assert first that the files were written.
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PutBytes(const QString& path, const QByteArray& bytes) {
  // A failed ASSERT leaves this helper but not the calling test, which goes on without the file.
  // The bytes are flushed when the QFile is destroyed, so they have been handed to the system once
  // the function returns.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(bytes);
}

// The first line where two files differ, with its neighbour; empty when they are equal.
QString FirstDifference(const QByteArray& a, const QByteArray& b) {
  const QList<QByteArray> left = a.split('\n');
  const QList<QByteArray> right = b.split('\n');
  // Running to the longer list catches a file that stops early. value() gives an empty line for an
  // index outside the list, which covers both the shorter file and the neighbour of the first
  // line, at index -1. The reported line numbers start at 1.
  for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i)
    if (left.value(i) != right.value(i))
      return QString::number(i + 1) + u": "_s + QString::fromUtf8(left.value(i)) + u" | "_s +
             QString::fromUtf8(right.value(i)) + u" (before: "_s + QString::fromUtf8(left.value(i - 1)) + u")"_s;
  return QString();
}

// The keys of the top level and of the first "columns" element, in file order, as Python's
// own JSON reader sees them.
QStringList KeyOrder(const QString& path) {
  // The hook returns an object as its list of key and value pairs, so file order and repeated keys
  // survive; dict(d) is then needed to look up the columns. The output has two lines of keys, the
  // second empty when there are no columns.
  QProcess python;
  python.start(u"/usr/bin/python3"_s,
               {u"-c"_s,
                u"import json,sys\n"
                "d=json.load(open(sys.argv[1],encoding='utf-8'),object_pairs_hook=lambda p:p)\n"
                "print(' '.join(k for k,_ in d))\n"
                "cols=dict(d)['columns']\n"
                "print(' '.join(k for k,_ in cols[0]) if cols else '')\n"_s,
                path});
  // Also fails when the interpreter cannot be started. The result is then a single empty string,
  // so the caller's comparison fails without reading outside the list.
  EXPECT_TRUE(python.waitForFinished(20000));
  EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n');
}

// The top-level members common to both file forms, in the order the writer has to keep. There is
// no space at either end: the caller's head ends with one and its tail starts with one. A new
// member of the writer has to be entered here at the same place.
const QString kBody =
    u"output_lang english_style scale auto_bottom log_bottom bottom margin_bottom show_below_bottom log_type "
    "page_width page_type page_no minimam_depth_font_point show_sub_depth_line hide_sub_depth_line_on_soil "
    "allow_depth_bottom_down consistency_convert_as_texts header log core_and_rqd water_level graph_tests "
    "sampling laboratory_test drilling_info dates_water pore_protection measureing_equipment legend_setting "
    "columns show_hyphen_void_cell combine_void_cells combine_same_cells rock_class_mode "
    "rock_class_color_bandwidth rock_class_color_setting observed_article_indipended observed_article_center "
    "user_article_font_size enable_article_font_size minimam_article_font_point default_article_font_point "
    "geological_age_indipended fit_core_image_column_width hach_data"_s;

class LayoutFile : public HachHome {
 protected:
  QString PathOf(const QString& name) const { return FHome.Root() + u'/' + name; }

  // Every block away from its defaults, a hatch set, stamps, rock-class colours and a data
  // file that exists; laid out as the viewer keeps it.
  TLogViewerSettingData RichLayout() {
    TLogViewerSettingData layout;
    // Type first and page width second, the reverse of taking table values: the widths become
    // conversions from the 210 page, so the file has to carry them and the table cannot supply
    // them.
    layout.SetLogType(ltSlideAll2015, true);
    layout.SetPageWidth(pwA3);
    layout.file_name = PathOf(u"作業.vblset"_s);
    layout.title = u"斜面調査の柱状図"_s;
    layout.description = u"第二工区\n検討用"_s;
    layout.output_lang = olEnglish;
    layout.english_style = 1;
    layout.scale = 200;
    layout.log_bottom = lbUserMargin;
    layout.bottom = TDepth(3550000);
    layout.margin_bottom = 15;
    layout.show_below_bottom = true;
    layout.page_type = ptRole;
    layout.page_no = false;
    layout.minimam_depth_font_point.SetText(u"6.5"_s);
    layout.show_sub_depth_line = false;
    layout.hide_sub_depth_line_on_soil = true;
    layout.allow_depth_bottom_down = false;
    layout.consistency_convert_as_texts = false;
    layout.header.title = u"地質柱状図"_s;
    layout.header.gengo = false;
    layout.log.hach_size = 9;
    layout.core_and_rqd.force_1m = true;
    layout.water_level.show_only_first = true;
    layout.graph_tests.combine_spt_ps = true;
    layout.graph_tests.spt.type = sdtSimple;  // a combined SPT graph is always the simple one
    layout.legend_setting.show = true;
    layout.legend_setting.to_other_page = true;
    layout.show_hyphen_void_cell = true;
    layout.combine_void_cells = true;
    layout.combine_same_cells = cscAll;
    layout.rock_class_mode = rcmPartialColor;
    layout.rock_class_color_bandwidth = 450;
    layout.rock_class_color_setting.Items = {{1, u"A"_s, 0x112233}, {2, u"CH"_s, 0x445566}};
    layout.observed_article_indipended = true;
    layout.observed_article_center = true;
    layout.user_article_font_size = true;
    layout.enable_article_font_size = true;
    layout.minimam_article_font_point.SetText(u"4.5"_s);
    layout.default_article_font_point.SetText(u"9.5"_s);
    layout.geological_age_indipended = true;
    layout.fit_core_image_column_width = true;
    layout.hach_data.rock = {HachItem(hctRock, 531111000, u"礫"_s)};
    layout.stump_list.Use = true;
    layout.stump_list.Stumps.append(TLogStump(u"至急\\n確認"_s, 255, true, 14));
    layout.stump_list.LastSelect = 3;
    const QString data = PathOf(u"BOR-1.xml"_s);
    PutBytes(data, "<x/>");
    layout.log_files.AddFile(data);
    layout.log_files.selected_water_level = true;
    // Comes last so that the stored positions agree with the final widths. A test that shows or
    // resizes a column afterwards has to call it again before writing, as the round trip does.
    layout.LayoutColumns();
    return layout;
  }

  // A working file of a plain layout with a hatch set, changed by the edit and written back.
  QString EditedFile(const std::function<void(TZrJsonObject&)>& edit) {
    TLogViewerSettingData layout;
    layout.hach_data.rock = {HachItem(hctRock, 531111000, u"礫"_s)};
    // Switched on so that a case can tell whether an old show_legend of false was taken over or
    // ignored.
    layout.legend_setting.show = true;
    const QString path = PathOf(u"case.vblset"_s);
    // ASSERT cannot be used in a function that returns a value, so after a failure the edit still
    // runs, on whatever was loaded.
    EXPECT_TRUE(layout.WriteJson(path));
    TZrJsonObject json;
    EXPECT_TRUE(json.LoadFromFile(path));
    edit(json);
    QByteArray bytes;
    EXPECT_TRUE(json.SaveToStream(bytes));
    // Overwrites the valid file under the same path. A second call in a test therefore replaces
    // the file of the first.
    PutBytes(path, bytes);
    return path;
  }

  // Collects the messages raised during a test; the round trip demands that there are none.
  TZrMessageRecorder FMessages;
};

void Remove(TZrJsonObject& json, const QString& key) {
  // Takes out every member with the key and does nothing when there is none, so a case may remove
  // a block that the file does not have.
  std::erase_if(json.Members, [&key](const TZrJsonNodePtr& member) { return member->Key == key; });
}

template <class TNode>
void Put(TZrJsonObject& json, std::shared_ptr<TNode> node) {
  // The old member goes first so that the key stays unique. The new one lands at the end of the
  // object, so the edited file also requires a reader that finds members by name and not by place.
  Remove(json, node->Key);
  json.Add(node);
}

TEST_F(LayoutFile, WorkingAndSavedLayoutsRoundTripByteForByte) {
  TFakeAddons addons({MakeFakeAddon<512>(u"Logger"_s, {{2, u"温度"_s, 700, 1000}, {5, u"圧力"_s, 600, 900}})});
  TLogViewerSettingData layout = RichLayout();
  ASSERT_GE(layout.columns.size(), std::size_t(3));
  // Id 512 is the add-on's first column. The second has the next id and stays hidden, so the file
  // holds both states.
  for (TColumnSetting& column : layout.columns)
    if (column.column_type == ctAddon && column.addon->id == 512) column.show = true;
  layout.LayoutColumns();

  // Both forms go through the same steps: write, read into a new layout, write again, compare the
  // bytes. Comparing files and not just layouts also catches a member that is written but not
  // taken over on reading.
  for (const bool titled : {false, true}) {
    SCOPED_TRACE(titled ? "saved layout" : "working file");
    const QString first = PathOf(titled ? u"first.bls"_s : u"first.vblset"_s);
    const QString second = PathOf(titled ? u"second.bls"_s : u"second.vblset"_s);
    ASSERT_TRUE(titled ? layout.WriteTitle(first) : layout.WriteJson(first));
    TLogViewerSettingData read;
    ASSERT_TRUE(titled ? read.ReadTitle(first) : read.ReadJson(first));
    ASSERT_TRUE(titled ? read.WriteTitle(second) : read.WriteJson(second));
    const QByteArray bytes = FileBytes(first);
    EXPECT_EQ(FirstDifference(bytes, FileBytes(second)), QString());
    EXPECT_TRUE(bytes.contains("\"Addon\""));
    EXPECT_TRUE(bytes.contains("設定"));
    // There is one entry for the add-on, not one per column: the two columns of 512 share it.
    EXPECT_EQ(FakeAddonSettingsSeen().back(), u"Addon=[{addon=512,note=\"設定\"}]"_s);

    const QStringList keys = KeyOrder(first);
    // The forms differ in the members around the common body: title and description in a saved
    // layout, file_name and log_files in a working file.
    const QString head = titled ? u"file_type file_version title description "_s
                                : u"file_type file_version file_name "_s;
    const QString tail = titled ? u" Addon stump_list"_s : u" Addon stump_list log_files"_s;
    EXPECT_EQ(keys.value(0), head + kBody + tail);
    EXPECT_EQ(keys.value(1), u"column_type show width space x0"_s);
    KeepFuzzSeed(first, titled ? 4 : 3, titled ? u"layout-saved.seed"_s : u"layout-working.seed"_s);
    if (titled) KeepFuzzSeed(first, 6, u"list-layout-file.seed"_s);
  }
  EXPECT_EQ(FMessages.Count(), 0);
}

TEST_F(LayoutFile, WithoutAddonsThereIsNoAddonMember) {
  // No fake add-ons are set up, so there are no settings to store, and the writer must leave the
  // member out instead of writing an empty array.
  TLogViewerSettingData layout = RichLayout();
  const QString path = PathOf(u"plain.vblset"_s);
  ASSERT_TRUE(layout.WriteJson(path));
  EXPECT_FALSE(FileBytes(path).contains("\"Addon\""));
  TLogViewerSettingData read;
  ASSERT_TRUE(read.ReadJson(path));
  // A working file stores no title or description.
  layout.title.clear();
  layout.description.clear();
  // The file was read into a default layout, so whatever operator== compares beyond title and
  // description must have come from the file.
  EXPECT_TRUE(read == layout);
}

TEST_F(LayoutFile, LayoutReadThenInitializedWritesAsAFreshOne) {
  const QString rich = PathOf(u"rich.vblset"_s);
  ASSERT_TRUE(RichLayout().WriteJson(rich));
  TLogViewerSettingData layout;
  ASSERT_TRUE(layout.ReadJson(rich));
  // Has to undo what the read brought in, hatches, stamps and data files included. The two files
  // below go to different paths and must still be equal, so the path written to must not appear in
  // the content.
  layout.Initialize();
  ASSERT_TRUE(layout.WriteJson(PathOf(u"a.vblset"_s)));
  ASSERT_TRUE(TLogViewerSettingData().WriteJson(PathOf(u"b.vblset"_s)));
  EXPECT_EQ(FileBytes(PathOf(u"a.vblset"_s)), FileBytes(PathOf(u"b.vblset"_s)));
}

TEST_F(LayoutFile, ReaderCases) {
  using TCheck = std::function<void(const TLogViewerSettingData&)>;
  // edit changes the valid file, ok is the expected answer of ReadJson, and check looks at the
  // layout after a successful read. With an empty check the answer alone matters.
  struct TCase {
    const char* name;
    std::function<void(TZrJsonObject&)> edit;
    bool ok;
    TCheck check;
  };
  auto version = [](std::int32_t v) {
    // The number is captured by value because the inner lambda runs long after this call has
    // returned.
    return [v](TZrJsonObject& json) { Put(json, NewJsonInteger(u"file_version"_s, v)); };
  };
  auto legendOff = [](std::int32_t v) {
    return [v](TZrJsonObject& json) {
      // Builds the older form of a file: the plain show_legend flag in place of the legend_setting
      // block.
      Put(json, NewJsonInteger(u"file_version"_s, v));
      Remove(json, u"legend_setting"_s);
      Put(json, NewJsonBoolean(u"show_legend"_s, false));
    };
  };
  // Three outcomes are told apart. A number outside its range gives the default and the read
  // succeeds, such as scale 0 giving 100. A value that can be interpreted is taken: page width 300
  // reads as pwA3 and the text 210 as pwA4. A member of the wrong shape, such as an object for
  // scale, fails the whole read. For combine_same_cells, true means cscLayer, while the upper-case
  // text LAYER gives cscNone and no error.
  std::vector<TCase> cases = {
      {"version 100", version(100), true, {}},
      {"version 101", version(101), true, {}},
      {"version 102", version(102), true, {}},
      {"version 103", version(103), false, {}},
      {"no version", [](TZrJsonObject& json) { Remove(json, u"file_version"_s); }, false, {}},
      {"older version key",
       [](TZrJsonObject& json) {
         // With file_version gone, the older key has to supply the version.
         Remove(json, u"file_version"_s);
         json.Add(NewJsonInteger(u"version"_s, 101));
       },
       true, {}},
      {"other kind", [](TZrJsonObject& json) { Put(json, NewJsonString(u"file_type"_s, u"VB_HACH_SET"_s)); },
       false, {}},
      {"show_legend in v101", legendOff(101), true,
       [](const TLogViewerSettingData& l) { EXPECT_FALSE(l.legend_setting.show); }},
      {"show_legend in v102", legendOff(102), true,
       [](const TLogViewerSettingData& l) { EXPECT_FALSE(l.legend_setting.show); }},
      {"show_legend in v102 with legend_setting",
       [](TZrJsonObject& json) { Put(json, NewJsonBoolean(u"show_legend"_s, false)); }, true,
       [](const TLogViewerSettingData& l) { EXPECT_TRUE(l.legend_setting.show); }},
      {"show_legend in v101 with legend_setting",
       [](TZrJsonObject& json) {
         // In version 101 the old flag wins over the block, whose show is true. In version 102,
         // the case before this one, the block wins.
         Put(json, NewJsonInteger(u"file_version"_s, 101));
         Put(json, NewJsonBoolean(u"show_legend"_s, false));
       },
       true, [](const TLogViewerSettingData& l) { EXPECT_FALSE(l.legend_setting.show); }},
      {"auto_bottom false without log_bottom",
       [](TZrJsonObject& json) {
         // With log_bottom missing, auto_bottom decides, and false then means a fixed depth.
         Remove(json, u"log_bottom"_s);
         Put(json, NewJsonBoolean(u"auto_bottom"_s, false));
       },
       true, [](const TLogViewerSettingData& l) { EXPECT_EQ(l.log_bottom, lbFixDepth); }},
      {"combine_same_cells true", [](TZrJsonObject& json) { Put(json, NewJsonBoolean(u"combine_same_cells"_s, true)); },
       true, [](const TLogViewerSettingData& l) { EXPECT_EQ(l.combine_same_cells, cscLayer); }},
      {"combine_same_cells LAYER",
       [](TZrJsonObject& json) { Put(json, NewJsonString(u"combine_same_cells"_s, u"LAYER"_s)); }, true,
       [](const TLogViewerSettingData& l) { EXPECT_EQ(l.combine_same_cells, cscNone); }},
      {"page_width 300", [](TZrJsonObject& json) { Put(json, NewJsonInteger(u"page_width"_s, 300)); }, true,
       [](const TLogViewerSettingData& l) { EXPECT_EQ(l.page_width, pwA3); }},
      {"page_width text 210", [](TZrJsonObject& json) { Put(json, NewJsonString(u"page_width"_s, u"210"_s)); },
       true, [](const TLogViewerSettingData& l) { EXPECT_EQ(l.page_width, pwA4); }},
      {"no log_type", [](TZrJsonObject& json) { Remove(json, u"log_type"_s); }, true,
       [](const TLogViewerSettingData& l) { EXPECT_EQ(l.log_type, ltSoilSpt2015); }},
      {"no columns", [](TZrJsonObject& json) { Remove(json, u"columns"_s); }, true,
       [](const TLogViewerSettingData& l) { EXPECT_TRUE(l.columns.empty()); }},
      {"scale 0", [](TZrJsonObject& json) { Put(json, NewJsonInteger(u"scale"_s, 0)); }, true,
       [](const TLogViewerSettingData& l) { EXPECT_EQ(l.scale, 100); }},
      {"scale -50", [](TZrJsonObject& json) { Put(json, NewJsonInteger(u"scale"_s, -50)); }, true,
       [](const TLogViewerSettingData& l) { EXPECT_EQ(l.scale, 100); }},
      {"scale 250", [](TZrJsonObject& json) { Put(json, NewJsonInteger(u"scale"_s, 250)); }, true,
       [](const TLogViewerSettingData& l) { EXPECT_EQ(l.scale, 250); }},
      // Above what a page can draw: the default.
      {"scale 10000", [](TZrJsonObject& json) { Put(json, NewJsonInteger(u"scale"_s, 10000)); }, true,
       [](const TLogViewerSettingData& l) { EXPECT_EQ(l.scale, 10000); }},
      {"scale 10001", [](TZrJsonObject& json) { Put(json, NewJsonInteger(u"scale"_s, 10001)); }, true,
       [](const TLogViewerSettingData& l) { EXPECT_EQ(l.scale, 100); }},
      {"scale 10^9", [](TZrJsonObject& json) { Put(json, NewJsonInteger(u"scale"_s, 1000000000)); }, true,
       [](const TLogViewerSettingData& l) { EXPECT_EQ(l.scale, 100); }},
      // A bottom at or above the log top and a negative margin read as absent: the defaults.
      {"bottom 0", [](TZrJsonObject& json) { Put(json, NewJsonInteger(u"bottom"_s, 0)); }, true,
       [](const TLogViewerSettingData& l) { EXPECT_EQ(l.bottom.GetValue(), 2000000); }},
      {"bottom -5 m", [](TZrJsonObject& json) { Put(json, NewJsonInteger(u"bottom"_s, -500000)); }, true,
       [](const TLogViewerSettingData& l) { EXPECT_EQ(l.bottom.GetValue(), 2000000); }},
      {"bottom largest", [](TZrJsonObject& json) { Put(json, NewJsonInteger(u"bottom"_s, 2147483647)); }, true,
       [](const TLogViewerSettingData& l) { EXPECT_EQ(l.bottom.GetValue(), 2147483647); }},
      {"margin -5", [](TZrJsonObject& json) { Put(json, NewJsonInteger(u"margin_bottom"_s, -5)); }, true,
       [](const TLogViewerSettingData& l) { EXPECT_EQ(l.margin_bottom, 10); }},
      {"margin 0", [](TZrJsonObject& json) { Put(json, NewJsonInteger(u"margin_bottom"_s, 0)); }, true,
       [](const TLogViewerSettingData& l) { EXPECT_EQ(l.margin_bottom, 0); }},
      {"scale object", [](TZrJsonObject& json) { Put(json, std::make_shared<TZrJsonObject>(u"scale"_s)); }, false,
       {}},
      {"column width text",
       [](TZrJsonObject& json) {
         // The object is changed in place inside the tree, so the new member is saved with it.
         // Being text is no obstacle by itself, as the page width 210 shows, but x is not a
         // number.
         TZrJsonObject* column = json.ReadArray(u"columns"_s)->ObjectAt(0);
         Put(*column, NewJsonString(u"width"_s, u"x"_s));
       },
       false, {}},
      {"font point no number",
       [](TZrJsonObject& json) { Put(json, NewJsonString(u"minimam_depth_font_point"_s, u"五"_s)); }, false, {}},
      {"column without kind",
       [](TZrJsonObject& json) {
         // An unknown kind fails the read as a whole; the column is not simply left out.
         TZrJsonObject* column = json.ReadArray(u"columns"_s)->ObjectAt(0);
         Put(*column, NewJsonString(u"column_type"_s, u"no_such_column"_s));
       },
       false, {}},
      {"no log_files", [](TZrJsonObject& json) { Remove(json, u"log_files"_s); }, false, {}},
  };
  // These blocks are required: the read fails when one of them is missing. The pointer captured by
  // the lambda refers to a string literal, so it is still valid when the case runs.
  for (const char* block : {"header", "log", "core_and_rqd", "water_level", "graph_tests", "sampling",
                            "laboratory_test", "drilling_info", "dates_water", "pore_protection",
                            "measureing_equipment", "hach_data"})
    cases.push_back({block, [block](TZrJsonObject& json) { Remove(json, QString::fromLatin1(block)); }, false, {}});
  // These may be missing. The plain file has no Addon member to begin with, as no add-ons are set
  // up, so that removal does nothing and the file is read as it was written.
  for (const char* block : {"legend_setting", "rock_class_color_setting", "Addon", "stump_list"})
    cases.push_back({block, [block](TZrJsonObject& json) { Remove(json, QString::fromLatin1(block)); }, true, {}});

  for (const TCase& item : cases) {
    SCOPED_TRACE(item.name);
    const QString path = EditedFile(item.edit);
    // The target is unlike the file on purpose: a read that stored some blocks and then failed
    // shows up as a difference, which a default layout could hide.
    TLogViewerSettingData prepared = RichLayout();
    const TLogViewerSettingData before = prepared;
    bool result = false;
    // A bad file has to be reported through the return value and not by an exception.
    EXPECT_NO_THROW(result = prepared.ReadJson(path));
    EXPECT_EQ(result, item.ok);
    if (!item.ok) {
      // All or nothing: an error found late must leave the members read earlier at their old
      // values too.
      EXPECT_TRUE(prepared == before);
    } else if (item.check) {
      item.check(prepared);
    }
  }
}

TEST_F(LayoutFile, MissingLogFilesFailsTheWorkingReadButNotTheTitleRead) {
  // The title is added by hand because a working file has none. ReadTitle then accepts what is
  // otherwise a working file.
  const QString path = EditedFile([](TZrJsonObject& json) {
    Remove(json, u"log_files"_s);
    json.Add(NewJsonString(u"title"_s, u"標準"_s));
  });
  TLogViewerSettingData layout;
  // Differs from the 100 in the file, so the value tells whether a read took effect: it survives
  // the refused ReadJson and is replaced by ReadTitle.
  layout.scale = 300;
  EXPECT_FALSE(layout.ReadJson(path));
  EXPECT_EQ(layout.scale, 300);
  EXPECT_TRUE(layout.ReadTitle(path));
  EXPECT_EQ(layout.title, u"標準"_s);
  EXPECT_EQ(layout.scale, 100);
}

TEST_F(LayoutFile, SavedLayoutAndWorkingFileKeepTheirOwnMembers) {
  TLogViewerSettingData layout = RichLayout();
  ASSERT_TRUE(layout.WriteTitle(PathOf(u"a.bls"_s)));
  ASSERT_TRUE(layout.WriteJson(PathOf(u"a.vblset"_s)));
  const QByteArray saved = FileBytes(PathOf(u"a.bls"_s));
  const QByteArray working = FileBytes(PathOf(u"a.vblset"_s));
  EXPECT_FALSE(saved.contains("\"file_name\""));
  EXPECT_FALSE(saved.contains("\"log_files\""));
  // The start of the value belongs to the pattern because the header block has a title member of
  // its own, 地質柱状図, and the bare key would be found there.
  EXPECT_FALSE(working.contains("\"title\": \"斜面"));
  EXPECT_FALSE(working.contains("\"description\""));
  // A layout from a file that does not parse, or is not there, stays as it was.
  PutBytes(PathOf(u"broken.vblset"_s), "{\"file_type\": ");
  TLogViewerSettingData kept = layout;
  EXPECT_FALSE(kept.ReadJson(PathOf(u"broken.vblset"_s)));
  EXPECT_FALSE(kept.ReadTitle(PathOf(u"missing.bls"_s)));
  EXPECT_TRUE(kept == layout);
}

TEST_F(LayoutFile, FailingWriterLeavesTheFileOnDisk) {
  const QString path = PathOf(u"kept.vblset"_s);
  ASSERT_TRUE(RichLayout().WriteJson(path));
  const QByteArray before = FileBytes(path);
  TFakeAddons addons({MakeFakeAddon<512>(u"Logger"_s, {{2, u"温度"_s, 700, 1000}})});
  // Without this function the add-on's settings cannot be built and both writers must answer
  // false. The layout below has another hatch than the file on disk, so output written before the
  // failure would change the bytes.
  TLogViewerAdditionalManager::Instance().GetItem(0)->build_setting = nullptr;
  TLogViewerSettingData layout;
  layout.hach_data.rock = {HachItem(hctRock, 531111000, u"砂"_s)};
  EXPECT_FALSE(layout.WriteJson(path));
  EXPECT_FALSE(layout.WriteTitle(path));
  EXPECT_EQ(FileBytes(path), before);
}

// --- add-on columns in a file ---

class LayoutFileAddons : public LayoutFile {
 protected:
  // The kinds of the list, add-on columns as their ids, hidden ones marked with '-'.
  static QStringList Picture(const TLogViewerSettingData& layout) {
    // Built-in columns appear with their kind alone, without the show flag. An entry such as +768
    // is a shown add-on column, and its index is its place in the list.
    QStringList out;
    for (const TColumnSetting& column : layout.columns)
      out << (column.column_type == ctAddon ? (column.show ? u"+"_s : u"-"_s) + QString::number(column.addon->id)
                                            : QString::number(column.column_type));
    return out;
  }
};

TEST_F(LayoutFileAddons, SavedColumnsFollowTheAddonsInstalledNow) {
  const QString path = PathOf(u"addons.vblset"_s);
  QStringList saved;
  {
    // These add-ons last to the end of the block. The set created after it takes their place, as
    // if the installed add-ons had changed between writing and reading.
    TFakeAddons addons({MakeFakeAddon<512>(u"Old"_s, {{1, u"旧"_s, 500, 700}}),
                        MakeFakeAddon<768>(u"Kept"_s, {{3, u"残"_s, 400, 600}})});
    TLogViewerSettingData layout;
    layout.hach_data.rock = {HachItem(hctRock, 531111000, u"礫"_s)};
    for (TColumnSetting& column : layout.columns)
      if (column.column_type == ctAddon) column.show = true;
    ASSERT_TRUE(layout.WriteJson(path));
    saved = Picture(layout);
  }
  ASSERT_TRUE(saved.contains(u"+512"_s));
  ASSERT_TRUE(saved.contains(u"+768"_s));

  // 512 removed, 768 kept with its place and shown flag, 1024 new: hidden behind the built-in
  // column numbered 0 of the log type's defaults.
  TFakeAddons addons({MakeFakeAddon<768>(u"Kept"_s, {{3, u"残"_s, 400, 600}}),
                      MakeFakeAddon<1024>(u"New"_s, {{0, u"新"_s, 300, 450}})});
  TLogViewerSettingData read;
  ASSERT_TRUE(read.ReadJson(path));
  QStringList expected = saved;
  expected.removeAll(u"+512"_s);
  // Index 1 is directly behind the column numbered 0. Taking out 512 does not shift it, since that
  // column was inserted behind row 1 and so stood further back.
  expected.insert(1, u"-1024"_s);
  EXPECT_EQ(Picture(read), expected);
  for (const TColumnSetting& column : read.columns)
    if (column.column_type == ctAddon && column.addon->id == 1024) {
      EXPECT_EQ(column.width, 300);  // the constructor's 210 mm page
    }
  // The saved array reached the add-ons; a false answer fails the read.
  ASSERT_FALSE(FakeAddonSettingsSeen().empty());
  // The saved array is handed over whole: the entry of 512 is still in it although that add-on is
  // gone.
  EXPECT_EQ(FakeAddonSettingsSeen().front(), u"Addon=[{addon=512,note=\"設定\"},{addon=768,note=\"設定\"}]"_s);
  FakeAddonSettingAnswer() = false;
  TLogViewerSettingData refused;
  // A value unlike the file's 100, so the refused read can be seen to have stored nothing.
  refused.scale = 400;
  EXPECT_FALSE(refused.ReadJson(path));
  EXPECT_EQ(refused.scale, 400);
}

TEST_F(LayoutFileAddons, LeadingAddonColumnIsDropped) {
  TFakeAddons addons({MakeFakeAddon<512>(u"Logger"_s, {{4, u"温度"_s, 500, 700}})});
  const QString path = EditedFile([](TZrJsonObject& json) {
    TZrJsonArray* columns = json.ReadArray(u"columns"_s);
    // The add-on column moved to the front.
    auto found = std::find_if(columns->Members.begin(), columns->Members.end(), [](const TZrJsonNodePtr& node) {
      return Dump(*node).contains(u"addon_data={enabled=true"_s);
    });
    // A failure here leaves the lambda alone; the helper would go on and save the file with its
    // columns in the old order.
    ASSERT_NE(found, columns->Members.end());
    // Copied before the erase, which drops the array's own reference to the node and makes the
    // iterator invalid.
    TZrJsonNodePtr node = *found;
    columns->Members.erase(found);
    columns->Members.insert(columns->Members.begin(), node);
  });
  TLogViewerSettingData read;
  ASSERT_TRUE(read.ReadJson(path));
  // An add-on column is placed by the built-in column before it; at the front there is none, so
  // the reader cannot keep it there.
  EXPECT_NE(read.columns.front().column_type, ctAddon);
  // Not taken over from the file, so put in again as a new hidden one behind its host.
  const QStringList picture = Picture(read);
  // A count of 1 shows that the dropped column does not remain beside the new one. Its host is row
  // 4 of the defaults, so the new column stands at index 5.
  EXPECT_EQ(picture.count(u"-512"_s), 1);
  EXPECT_EQ(picture.indexOf(u"-512"_s), 5);
}

}  // namespace
