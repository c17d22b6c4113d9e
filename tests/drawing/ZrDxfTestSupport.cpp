#include "ZrDxfTestSupport.h"

#include "ZrTestSupport.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>

using namespace Qt::Literals::StringLiterals;

std::vector<TDxfGroup> DxfGroupsOf(const QStringList& lines) {
  std::vector<TDxfGroup> groups;
  for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
    bool ok = false;
    const int code = lines.at(i).trimmed().toInt(&ok);
    if (!ok) return groups;
    groups.push_back({code, lines.at(i + 1)});
  }
  return groups;
}

int FindDxfGroup(const std::vector<TDxfGroup>& groups, int code, const QString& value, int from) {
  for (size_t i = static_cast<size_t>(std::max(from, 0)); i < groups.size(); ++i)
    if (groups[i].Code == code && groups[i].Value == value) return static_cast<int>(i);
  return -1;
}

std::vector<std::vector<TDxfGroup>> DxfEntitiesOf(const QStringList& lines) {
  const std::vector<TDxfGroup> groups = DxfGroupsOf(lines);
  std::vector<std::vector<TDxfGroup>> entities;
  const int start = FindDxfGroup(groups, 2, u"ENTITIES"_s);
  if (start < 0) return entities;
  for (size_t i = static_cast<size_t>(start) + 1; i < groups.size(); ++i) {
    if (groups[i].Code == 0) {
      if (groups[i].Value == u"ENDSEC") break;
      entities.emplace_back();
    }
    if (!entities.empty()) entities.back().push_back(groups[i]);
  }
  return entities;
}

QString DxfValueOf(const std::vector<TDxfGroup>& entity, int code) {
  for (const TDxfGroup& g : entity)
    if (g.Code == code) return g.Value;
  return {};
}

bool DxfHasCode(const std::vector<TDxfGroup>& entity, int code) {
  for (const TDxfGroup& g : entity)
    if (g.Code == code) return true;
  return false;
}

const QStringList kDxfFixtureTexts = [] {
  QStringList texts;
  for (int align : {1, 2, 4, 9, 10, 12, 17, 18, 20, 33, 34, 36})
    texts << u"深度 GL-%1m"_s.arg(align);
  texts << u"縦書きｶﾅ"_s;
  return texts;
}();

// 249 ASCII bytes, then 表 (its trail byte is 0x5C) straddling the 250-byte cut, then a
// second line with signs that the MTEXT codes escape.
const QString kDxfFixtureMText = [] {
  QString text;
  while (text.size() < 249) text += u"0123456789"_s;
  text.truncate(249);
  return text + u"表ソ\r\n次の行 {x} \\ end"_s;
}();

void DrawDxfFixture(TZrDrawDxf& dxf, bool boxText) {
  dxf.SetScale(100);
  dxf.BeginDraw();
  // a path of three points in red, 0.25 mm
  dxf.SetLineWidth(3);
  dxf.SetLineColor(clRed);
  dxf.MoveTo(1000, 1000);
  dxf.LineTo(5000, 1000);
  dxf.LineTo(5000, 3000);
  // a line of the layer's pen, dashed
  dxf.SetLineWidth(1);
  dxf.SetLineColor(clWhite);
  dxf.SetLineType(2, 100);
  dxf.MoveTo(1000, 4000);
  dxf.LineTo(6000, 4000);
  dxf.SetLineType(1, 100);
  // a half circle from the right to the left of its centre
  dxf.Arc(2000, 5000, 4000, 7000, 4000, 6000, 2000, 6000);
  // a filled circle, a filled box in an off-palette colour, a filled triangle
  dxf.SetLineColor(ZrRGB(0, 128, 255));
  dxf.Circle(8000, 6000, 500, true);
  dxf.SetBrushColor(ZrRGB(1, 2, 3));
  dxf.FillRect(9000, 5000, 10000, 6000);
  dxf.Triangle(11000, 6000, 1000, 800, true);
  dxf.Rectangle(12000, 5000, 1000, 1000, false);
  // one text per align code, Gothic 2.5 mm, black
  dxf.SetFontHeight(250);
  int y = 9000;
  const int aligns[] = {1, 2, 4, 9, 10, 12, 17, 18, 20, 33, 34, 36};
  for (int i = 0; i < 12; ++i) {
    dxf.DrawString(3000, y, aligns[i], kDxfFixtureTexts.at(i));
    y += 500;
  }
  // a vertical text in Mincho, condensed
  dxf.SetStandardFont(3);
  dxf.SetFontWidthRatio(80);
  dxf.DrawString(15000, 9000, 17, kDxfFixtureTexts.at(12));
  dxf.SetFontWidthRatio(100);
  dxf.SetStandardFont(2);
  // a box text of more than 250 bytes
  if (boxText) dxf.DrawStringBox(1000, 16000, 8000, 9, kDxfFixtureMText);
  // two pictures of the same name in different folders
  dxf.DrawPicture(10000, 10000, 6400, 4800, nullptr, 640, 480, u"D:\\photos\\core1.jpg"_s);
  dxf.DrawPicture(10000, 16000, 3200, 2400, nullptr, 320, 240, u"/data/other/core1.png"_s);
  dxf.EndDraw();
  dxf.SetExtents(0, 29700, 21000, 0);
}

TDxfReadBack ReadBackDxf(const QString& path) {
  TDxfReadBack result;
  const QString python = u"/usr/bin/python3"_s;
  if (!QFileInfo::exists(python)) return result;
  QProcess process;
  process.start(python, {ZrTestDataPath(u"dxf/check_dxf.py"_s), path});
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    result.Available = true;
    result.Error = u"the reader did not finish"_s;
    return result;
  }
  if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 3) return result;
  result.Available = true;
  if (process.exitCode() != 0) {
    result.Error = QString::fromUtf8(process.readAllStandardError());
    return result;
  }
  QJsonParseError error{};
  const QJsonDocument json = QJsonDocument::fromJson(process.readAllStandardOutput(), &error);
  if (error.error != QJsonParseError::NoError || !json.isObject()) {
    result.Error = u"unreadable report: "_s + error.errorString();
    return result;
  }
  result.Report = json.object();
  result.Ok = true;
  return result;
}
