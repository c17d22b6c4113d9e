// Wellgauge's chart setting document and its `.vbgwset` file: both forms round-trip byte for
// byte, the readers' words and fallbacks, the file list's relinking, and reads that fail
// leave the document as it was.
#include "Groundwaterlogsettingdata.h"

#include "HachTestSupport.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"
#include "Zrjson.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace wellgauge;

namespace {

const char kSampleOld[] = "BOREHOLE_FUKUI_18000234650901407-BED0001.xml";
const char kSampleVer4[] = "BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml";

class GroundwaterSettingFile : public HachHome {
 protected:
  QString PathOf(const QString& name) const { return FHome.Root() + u'/' + name; }
  QString CopySample(const char* name, const QString& folder) const {
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(QString::fromLatin1(name));
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(ZrTestDataPath(u"boring-xml/"_s + QString::fromLatin1(name)), target));
    return target;
  }
  QString WriteText(const QString& name, const QByteArray& text) const {
    QFile file(PathOf(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return PathOf(name);
  }
  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // What a document writes in the file form, as text.
  static QByteArray Written(TGroundwaterLogSettingData& data, const QString& path) {
    EXPECT_TRUE(data.WriteJson(path));
    return Bytes(path);
  }

  // Every member off its default, the standard-like hatch set and two borehole files.
  TGroundwaterLogSettingData Rich() {
    TGroundwaterLogSettingData data;
    data.file_name = u"rich"_s;
    // data_version stays: the reader takes it from "data_version", the writer writes "version".
    data.boring_name = 510;
    data.other_data = 260;
    data.gauge_text = 270;
    data.graph_title = 280;
    data.graph_gauge = 290;
    data.graph_text = 300;
    data.fix_depth_range = true;
    data.top = TDepth(u"-1.50"_s);
    data.bottom = TDepth(u"25.00"_s);
    data.mode = 1;
    data.simple_mode = {false, false, false, 1, false, false, u"D.L."_s, 150000};
    TGWExpandModeSetting& e = data.expand_mode;
    e.scale = 200;
    e.show_bottom_depth = e.show_casing_depth = e.show_wl_line = true;
    e.show_flow = e.show_legend = false;
    e.show_flag = e.show_boring_name = e.show_elevation = e.use_file_elevation = e.show_depth = false;
    e.show_coodinate = e.show_angle_dir = true;
    e.flag_angle = 45;
    e.flag_height = 1500;
    e.flag_length = 2500;
    e.flag_side = 0;
    e.elevation_refer = u"A.P."_s;
    e.elevation_correct = -20000;
    e.depth_gauge.show = false;
    e.depth_gauge.x0 = 10;
    e.depth_gauge.y0 = 20;
    e.depth_gauge.caption_y0 = 30;
    e.depth_gauge.width = 150;
    e.depth_gauge.depth_step = 0;
    e.depth_gauge.step = 500;
    e.depth_gauge.subdecimals = 1;
    e.depth_gauge.line_step = 250;
    e.log.x0 = 200;
    e.log.width = 800;
    e.log.hach_size = 15;
    e.log.hach_color = 2;
    e.log.show_boring_log_text = 3;
    e.log.boring_log_width = 2;
    e.log.priority = {4, 1};
    e.log.expand_decoration = false;
    e.log.tuffecious_by_tuff_clay = true;
    e.strainer.show = true;
    e.strainer.width = 40;
    e.strainer.simple = true;
    data.hach_data.rock = {HachItem(hctRock, 531111000, u"礫"_s)};
    data.hach_data.form = {HachItem(hctForm, 12, u"砂岩"_s)};
    const QString files = PathOf(u"files"_s);
    TGWLogFileItem first;
    first.boring = u"No.1"_s;
    first.file_name = CopySample(kSampleOld, files);
    for (const char* level : {"1.20", "2.35", "3.00"}) {
      TGWAdditionalWaterLevel added;
      added.date = u"2024/03/10"_s;
      added.UpperDepth = TDepth(u"0.50"_s);
      added.Depth = TDepth(u"10.00"_s);
      added.water_level = TDepth(QString::fromLatin1(level));
      first.additional_wl.push_back(added);
    }
    TGWAdditionalWaterLevel unset;  // a new observation: lower end and level unset
    first.additional_wl.push_back(unset);
    data.log_files.AddItem(first);
    data.log_files.AddFile(CopySample(kSampleVer4, files));
    data.log_files.current_index = 0;
    return data;
  }

  TZrMessageRecorder FMessages;
};

// The keys of the top level and of "expand_mode" in file order, as Python's reader sees them.
QStringList KeyOrder(const QString& path) {
  QProcess python;
  python.start(u"/usr/bin/python3"_s,
               {u"-c"_s,
                u"import json,sys\n"
                "d=json.load(open(sys.argv[1],encoding='utf-8'),object_pairs_hook=lambda p:p)\n"
                "print(' '.join(k for k,_ in d))\n"
                "print(' '.join(k for k,_ in dict(d)['expand_mode']))\n"
                "print(' '.join(k for k,_ in dict(dict(d)['expand_mode'])['log']))\n"_s,
                path});
  EXPECT_TRUE(python.waitForFinished(20000));
  EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n');
}

TEST_F(GroundwaterSettingFile, BothFormsReadIntoAFreshDocumentWriteTheSameBytes) {
  TGroundwaterLogSettingData data = Rich();
  const QString path = PathOf(u"rich.vbgwset"_s);
  const QByteArray first = Written(data, path);
  TGroundwaterLogSettingData read;
  ASSERT_TRUE(read.ReadJson(path));
  EXPECT_EQ(read.log_files, data.log_files);
  EXPECT_TRUE(read.expand_mode == data.expand_mode);
  EXPECT_TRUE(read.simple_mode == data.simple_mode);
  EXPECT_TRUE(Written(read, path) == first);
  EXPECT_EQ(FMessages.Count(), 0);

  const QStringList keys = KeyOrder(path);
  EXPECT_EQ(keys.value(0), u"file_type file_version file_name version mode size fix_depth_range top bottom "
                           "simple_mode expand_mode hach_data log_files"_s);
  EXPECT_EQ(keys.value(1), u"scale show_bottom_depth show_casing_depth show_wl_line show_flow show_legend flags "
                           "depth_gauge log strainer"_s);
  EXPECT_EQ(keys.value(2), u"show x0 y0 caption_y0 width hach_size hach_color show_boring_log_text "
                           "boring_log_width priority expand_decoration tuffecious_by_tuff_clay"_s);
  // An unset level goes out as an empty text and comes back unset.
  EXPECT_TRUE(first.contains("\"water_level\": \"\"")) << first.toStdString();

  data.title = u"題"_s;
  data.description = u"説明"_s;
  const QString titled = PathOf(u"titled.vbgwset"_s);
  ASSERT_TRUE(data.WriteTitle(titled));
  const QByteArray titleText = Bytes(titled);
  EXPECT_FALSE(titleText.contains("log_files"));
  EXPECT_FALSE(titleText.contains("file_name"));
  TGroundwaterLogSettingData fromTitle;
  ASSERT_TRUE(fromTitle.ReadTitle(titled));
  EXPECT_EQ(fromTitle.title, u"題"_s);
  EXPECT_TRUE(fromTitle.log_files.items.empty());
  ASSERT_TRUE(fromTitle.WriteTitle(titled));
  EXPECT_TRUE(Bytes(titled) == titleText);
}

TEST_F(GroundwaterSettingFile, TopLevelReadsTheirWordsAndFallbacks) {
  // A written new document, its members replaced one at a time.
  TGroundwaterLogSettingData fresh;
  fresh.hach_data.rock = {HachItem(hctRock, 1, u"a"_s)};
  const QString base = PathOf(u"base.vbgwset"_s);
  const QByteArray text = Written(fresh, base);
  struct TCase {
    const char* what;
    QByteArray from, to;
    bool read;
    std::function<void(const TGroundwaterLogSettingData&)> check;
  } const cases[] = {
      {"the data version is not read back from \"version\"", "\"version\": 300", "\"version\": 500", true,
       [](const auto& d) { EXPECT_EQ(d.data_version, 300); }},
      {"data_version read", "\"version\": 300", "\"data_version\": 410", true,
       [](const auto& d) { EXPECT_EQ(d.data_version, 410); }},
      {"EXPAND", "\"mode\": \"simple\"", "\"mode\": \"EXPAND\"", true, [](const auto& d) { EXPECT_EQ(d.mode, 0); }},
      {"misspelt mode", "\"mode\": \"simple\"", "\"mode\": \"expnad\"", true,
       [](const auto& d) { EXPECT_EQ(d.mode, 0); }},
      {"empty mode", "\"mode\": \"simple\"", "\"mode\": \"\"", true, [](const auto& d) { EXPECT_EQ(d.mode, 0); }},
      {"expand", "\"mode\": \"simple\"", "\"mode\": \"expand\"", true, [](const auto& d) { EXPECT_EQ(d.mode, 1); }},
      {"another legend position", "\"legend_pos\": \"automatic\"", "\"legend_pos\": \"top\"", true,
       [](const auto& d) { EXPECT_EQ(d.simple_mode.legend_pos, 2); }},
      {"empty top", "\"top\": \"\"", "\"top\": \"\"", true, [](const auto& d) { EXPECT_TRUE(d.top.IsNoValue()); }},
      {"missing top", "\"top\": \"\",", "", true, [](const auto& d) { EXPECT_TRUE(d.top.IsNoValue()); }},
      {"file version 100", "\"file_version\": 101", "\"file_version\": 100", true, nullptr},
      {"no file version, version 300", "\"file_version\": 101,", "", false, nullptr},
      {"another file type", "VB_GROUNDWATER_LOG_SET", "VB_SIMPLE_LOG_SET", false, nullptr},
      {"no size", "\"size\": {", "\"sizes\": {", false, nullptr},
      {"a depth that is no number", "\"bottom\": \"\"", "\"bottom\": \"deep\"", false, nullptr},
      {"a text where an integer stands", "\"scale\": 100", "\"scale\": \"large\"", false, nullptr},
      {"an object where a value stands", "\"fix_depth_range\": false", "\"fix_depth_range\": {}", false, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    QByteArray changed = text;
    ASSERT_TRUE(changed.contains(c.from));
    changed.replace(c.from, c.to);
    const QString path = WriteText(u"case.vbgwset"_s, changed);
    TGroundwaterLogSettingData data = Rich();
    const QByteArray before = Written(data, PathOf(u"before.vbgwset"_s));
    EXPECT_EQ(data.ReadJson(path), c.read);
    if (c.read && c.check) c.check(data);
    // A failed read leaves the document as it was.
    if (!c.read) {
      EXPECT_TRUE(Written(data, PathOf(u"before.vbgwset"_s)) == before);
    }
  }
  // Written back: the fallback word, an empty depth.
  QByteArray legend = text;
  legend.replace("\"legend_pos\": \"automatic\"", "\"legend_pos\": \"top\"");
  TGroundwaterLogSettingData data;
  ASSERT_TRUE(data.ReadJson(WriteText(u"legend.vbgwset"_s, legend)));
  const QByteArray back = Written(data, PathOf(u"back.vbgwset"_s));
  EXPECT_TRUE(back.contains("\"legend_pos\": \"automatic\""));
  EXPECT_TRUE(back.contains("\"top\": \"\""));
}

// The expanded chart's scale and flag values beyond what it can draw (they overflowed its
// 32-bit coordinates) keep their defaults; the bounds themselves are read.
TEST_F(GroundwaterSettingFile, ExpandedChartValuesBeyondWhatItDrawsKeepTheirDefaults) {
  TGroundwaterLogSettingData fresh;
  fresh.hach_data.rock = {HachItem(hctRock, 1, u"a"_s)};
  const QByteArray text = Written(fresh, PathOf(u"base.vbgwset"_s));
  using TField = std::int32_t (*)(const TGroundwaterLogSettingData&);
  const struct {
    const char* Written;  // the member as a fresh document writes it
    const char* Key;
    TField Field;
    std::int64_t Low, High;
  } cases[] = {
      {"\"scale\": 100", "scale", [](const TGroundwaterLogSettingData& d) { return d.expand_mode.scale; }, 1, 10000},
      {"\"flag_angle\": 0", "flag_angle", [](const TGroundwaterLogSettingData& d) { return d.expand_mode.flag_angle; },
       0, 180},
      {"\"flag_height\": 2000", "flag_height",
       [](const TGroundwaterLogSettingData& d) { return d.expand_mode.flag_height; }, 0, 50000},
      {"\"flag_length\": 2000", "flag_length",
       [](const TGroundwaterLogSettingData& d) { return d.expand_mode.flag_length; }, 0, 50000},
  };
  const std::int64_t values[] = {-1, 0, 1, 180, 181, 10000, 10001, 50000, 50001, 1000000000};
  for (const auto& c : cases) {
    ASSERT_EQ(text.count(c.Written), 1) << c.Written;
    for (const std::int64_t value : values) {
      SCOPED_TRACE(std::string(c.Key) + " " + std::to_string(value));
      QByteArray changed = text;
      changed.replace(c.Written, "\"" + QByteArray(c.Key) + "\": " + QByteArray::number(value));
      TGroundwaterLogSettingData data;
      ASSERT_TRUE(data.ReadJson(WriteText(u"case.vbgwset"_s, changed)));
      EXPECT_EQ(c.Field(data), value >= c.Low && value <= c.High ? value : c.Field(fresh));
    }
  }
}

// The column widths, the text heights and the depth labels' decimals beyond what a page draws
// (paper lengths times the scale overflowed its 32-bit coordinates) keep their defaults; the
// bounds themselves are read.
TEST_F(GroundwaterSettingFile, ColumnAndTextSizesBeyondWhatAPageDrawsKeepTheirDefaults) {
  TGroundwaterLogSettingData fresh;
  fresh.hach_data.rock = {HachItem(hctRock, 1, u"a"_s)};
  const QJsonObject root = QJsonDocument::fromJson(Written(fresh, PathOf(u"base.vbgwset"_s))).object();
  ASSERT_FALSE(root.isEmpty());
  using TField = std::int32_t (*)(const TGroundwaterLogSettingData&);
  const struct {
    QStringList Path;
    TField Field;
    std::int64_t Low, High;
  } cases[] = {
      {{u"expand_mode"_s, u"depth_gauge"_s, u"width"_s}, [](const TGroundwaterLogSettingData& d) { return d.expand_mode.depth_gauge.width; }, 0, 50000},
      {{u"expand_mode"_s, u"log"_s, u"width"_s}, [](const TGroundwaterLogSettingData& d) { return d.expand_mode.log.width; }, 0, 50000},
      {{u"expand_mode"_s, u"strainer"_s, u"width"_s}, [](const TGroundwaterLogSettingData& d) { return d.expand_mode.strainer.width; }, 0, 50000},
      {{u"expand_mode"_s, u"depth_gauge"_s, u"subdecimals"_s}, [](const TGroundwaterLogSettingData& d) { return d.expand_mode.depth_gauge.subdecimals; }, 0, 4},
      {{u"size"_s, u"boring_name"_s}, [](const TGroundwaterLogSettingData& d) { return d.boring_name; }, 10, 10000},
      {{u"size"_s, u"other_data"_s}, [](const TGroundwaterLogSettingData& d) { return d.other_data; }, 10, 10000},
      {{u"size"_s, u"gauge_text"_s}, [](const TGroundwaterLogSettingData& d) { return d.gauge_text; }, 10, 10000},
      {{u"size"_s, u"graph_title"_s}, [](const TGroundwaterLogSettingData& d) { return d.graph_title; }, 10, 10000},
      {{u"size"_s, u"graph_gauge"_s}, [](const TGroundwaterLogSettingData& d) { return d.graph_gauge; }, 10, 10000},
      {{u"size"_s, u"graph_text"_s}, [](const TGroundwaterLogSettingData& d) { return d.graph_text; }, 10, 10000},
  };
  const std::int64_t values[] = {-1, 0, 4, 5, 9, 10, 10000, 10001, 50000, 50001, 1000000000};
  for (const auto& c : cases) {
    for (const std::int64_t value : values) {
      SCOPED_TRACE((c.Path.join(u'.') + u' ' + QString::number(value)).toStdString());
      // The member replaced at its path, everything else as written.
      const auto replaced = [&](const auto& self, QJsonObject object, qsizetype depth) -> QJsonObject {
        const QString& key = c.Path[depth];
        EXPECT_TRUE(object.contains(key));
        if (depth + 1 == c.Path.size()) object[key] = static_cast<qint64>(value);
        else object[key] = self(self, object[key].toObject(), depth + 1);
        return object;
      };
      TGroundwaterLogSettingData data;
      ASSERT_TRUE(data.ReadJson(WriteText(u"case.vbgwset"_s, QJsonDocument(replaced(replaced, root, 0)).toJson())));
      EXPECT_EQ(c.Field(data), value >= c.Low && value <= c.High ? value : c.Field(fresh));
    }
  }
}

TEST_F(GroundwaterSettingFile, WithoutLogFilesEverythingElseIsReadButTheReadFails) {
  TGroundwaterLogSettingData data = Rich();
  data.title = u"t"_s;
  const QString titled = PathOf(u"title.vbgwset"_s);
  ASSERT_TRUE(data.WriteTitle(titled));
  TGroundwaterLogSettingData read;
  EXPECT_FALSE(read.ReadJson(titled));
  EXPECT_EQ(read.expand_mode.scale, 100);  // nothing of the failed read reached the document
  EXPECT_TRUE(read.log_files.items.empty());
}

TEST_F(GroundwaterSettingFile, ExpandedChartWordsPriorityAndMissingObjects) {
  auto log = [](const char* text) {
    TZrJsonObject json;
    EXPECT_TRUE(json.LoadFromStream(QByteArray(text)));
    TLogSetting setting;
    EXPECT_TRUE(setting.ReadJson(&json));
    return setting;
  };
  EXPECT_EQ(log(R"({"priority": {"a": "mform", "b": "rock"}})").priority, (std::vector<std::int32_t>{4, 1}));
  EXPECT_EQ(log(R"({"priority": {"a": "granite", "b": "form", "c": 3}})").priority, (std::vector<std::int32_t>{2}));
  EXPECT_TRUE(log(R"({"priority": {}})").priority.empty());
  EXPECT_EQ(log(R"({})").priority, (std::vector<std::int32_t>{1, 3, 2, 4}));
  EXPECT_FALSE(log(R"({"expand_decoration": false})").expand_decoration);
  EXPECT_FALSE(log(R"({"expand_decoration": 0})").expand_decoration);
  EXPECT_TRUE(log(R"({"expand_decoration": 5})").expand_decoration);
  EXPECT_EQ(log(R"({})").hach_color, 1);  // a missing key reads as "rock_form", a new object holds 0
  EXPECT_EQ(TLogSetting().hach_color, 0);

  TLogSetting written;
  written.priority = {1, 9, 2};
  TZrJsonObject out;
  ASSERT_TRUE(written.WriteJson(&out));
  QByteArray text;
  ASSERT_TRUE(out.SaveToStream(text));
  EXPECT_TRUE(text.contains("\"priority_1\": \"rock\""));
  EXPECT_TRUE(text.contains("\"priority_3\": \"form\""));
  EXPECT_FALSE(text.contains("priority_2"));
  EXPECT_TRUE(text.contains("\"expand_decoration\": true"));

  auto gauge = [](const char* text) {
    TZrJsonObject json;
    EXPECT_TRUE(json.LoadFromStream(QByteArray(text)));
    TDepthGaugeSetting setting;
    EXPECT_TRUE(setting.ReadJson(&json));
    return setting;
  };
  EXPECT_EQ(gauge("{}").depth_step, 0);  // "step" when missing, while a new object holds "layer"
  EXPECT_EQ(TDepthGaugeSetting().depth_step, 1);
  EXPECT_EQ(gauge(R"({"step": 500})").line_step, 500);

  TZrJsonObject flags;
  ASSERT_TRUE(flags.LoadFromStream(R"({"flag_side": "LEFT"})"));
  TGWExpandModeSetting expand;
  ASSERT_TRUE(expand.ReadFlags(&flags));
  EXPECT_EQ(expand.flag_side, 1);

  // The whole block with "flags" or "strainer" missing fails.
  TZrJsonObject block;
  ASSERT_TRUE(TGWExpandModeSetting().WriteJson(&block));
  QByteArray blockText;
  ASSERT_TRUE(block.SaveToStream(blockText));
  for (const char* key : {"\"flags\"", "\"strainer\"", "\"log\"", "\"depth_gauge\""}) {
    SCOPED_TRACE(key);
    QByteArray cut = blockText;
    cut.replace(key, "\"gone\"");
    TZrJsonObject json;
    ASSERT_TRUE(json.LoadFromStream(cut));
    TGWExpandModeSetting read;
    EXPECT_FALSE(read.ReadJson(&json));
  }
}

TEST_F(GroundwaterSettingFile, LogFilesRelinkBesideAMovedSettingAndReportMissingOnes) {
  TGroundwaterLogSettingData data = Rich();
  data.log_files.AddFile(data.log_files.items[0].file_name);  // one file twice
  const QString moved = PathOf(u"moved"_s);
  QDir().mkpath(moved);
  // The setting written with Windows paths of the same names, then moved with its files.
  for (TGWLogFileItem& item : data.log_files.items) {
    const QString name = QFileInfo(item.file_name).fileName();
    QFile::copy(item.file_name, QDir(moved).filePath(name));
    item.file_name = u"C:\\調査\\"_s + name;
  }
  const QString setting = QDir(moved).filePath(u"s.vbgwset"_s);
  ASSERT_TRUE(data.WriteJson(setting));
  TGroundwaterLogSettingData read;
  ASSERT_TRUE(read.ReadJson(setting));
  ASSERT_EQ(read.log_files.items.size(), 3u);
  for (const TGWLogFileItem& item : read.log_files.items)
    EXPECT_TRUE(item.file_name.startsWith(moved + u'/')) << item.file_name.toStdString();
  EXPECT_EQ(read.log_files.current_index, 0);
  EXPECT_EQ(FMessages.Count(), 0);

  // Some, then all, missing: told once, and kept as stored with their observations, so that
  // the next save keeps them and they come back with their files.
  ASSERT_TRUE(QFile::remove(QDir(moved).filePath(QString::fromLatin1(kSampleVer4))));
  TGroundwaterLogSettingData some;
  ASSERT_TRUE(some.ReadJson(setting));
  ASSERT_EQ(some.log_files.items.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const bool away = data.log_files.items[i].file_name.endsWith(QString::fromLatin1(kSampleVer4));
    EXPECT_EQ(some.log_files.items[i].file_name,
              away ? data.log_files.items[i].file_name : read.log_files.items[i].file_name);
    EXPECT_EQ(some.log_files.items[i].additional_wl, data.log_files.items[i].additional_wl);
    EXPECT_EQ(some.log_files.items[i].boring, data.log_files.items[i].boring);
  }
  ASSERT_EQ(FMessages.Count(), 1);
  EXPECT_EQ(FMessages.Texts().last(), QString::fromUtf16(kMsgSomeLogFilesMissing));
  EXPECT_TRUE(FMessages.Messages().back().Caption.isEmpty());
  EXPECT_EQ(FMessages.Messages().back().Icon, TZrMsgIcon::None);
  ASSERT_TRUE(QFile::remove(QDir(moved).filePath(QString::fromLatin1(kSampleOld))));
  TGroundwaterLogSettingData none;
  ASSERT_TRUE(none.ReadJson(setting));
  EXPECT_EQ(none.log_files.items, data.log_files.items);
  EXPECT_EQ(none.log_files.current_index, 0);
  ASSERT_EQ(FMessages.Count(), 2);
  EXPECT_EQ(FMessages.Texts().last(), QString::fromUtf16(kMsgAllLogFilesMissing));
  // Written again and read with the files back beside it: all there, observations and all.
  const QString again = QDir(moved).filePath(u"again.vbgwset"_s);
  ASSERT_TRUE(none.WriteJson(again));
  for (const char* name : {kSampleVer4, kSampleOld})
    ASSERT_TRUE(QFile::copy(ZrTestDataPath(u"boring-xml/"_s + QString::fromLatin1(name)),
                            QDir(moved).filePath(QString::fromLatin1(name))));
  TGroundwaterLogSettingData back;
  ASSERT_TRUE(back.ReadJson(again));
  EXPECT_EQ(back.log_files.items, read.log_files.items);
  EXPECT_EQ(FMessages.Count(), 2);

  // "files": [] and an element that is no object.
  TZrJsonObject empty;
  ASSERT_TRUE(empty.LoadFromStream(R"({"files": []})"));
  TGWLogFileList list;
  list.AddFile(u"x"_s);
  ASSERT_TRUE(list.ReadJson(&empty, moved));
  EXPECT_TRUE(list.items.empty());
  EXPECT_EQ(list.current_index, -1);
  TZrJsonObject bad;
  ASSERT_TRUE(bad.LoadFromStream(R"({"files": [1]})"));
  list.AddFile(u"kept"_s);
  EXPECT_FALSE(list.ReadJson(&bad, moved));
  EXPECT_EQ(list.items.size(), 1u);
  EXPECT_EQ(FMessages.Count(), 2);
}

}  // namespace
