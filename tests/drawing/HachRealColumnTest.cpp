// A real column: the layers of a public exchange file painted with the standard hatch set,
// once to the screen bitmap (saved as PNG) and once through the printer back end to PDF.
// The layers are read here from the file's XML (the layer section reader is not part of this
// library). Set ZR_DRAWING_DUMP to a folder to keep the PNG and the PDF.

#include "Borhachif.h"
#include "Borxmlio.h"
#include "HachDrawTestSupport.h"
#include "Hachcorrection.h"
#include "Rockformdata.h"
#include "ZrDrawDisp.h"
#include "ZrDrawPrinter.h"
#include "ZrDrawTestPage.h"
#include "ZrTestSupport.h"
#include "Zrxmldata.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads the layers of a borehole file into names, bottom depths and rock codes, and paints them as
// one hatched column through two back ends. ReadLayers walks the XML tree with Child and
// ChildText, the fixture loads the hatch set and the layers before each test, and Paint does the
// same drawing for both tests, which differ in the back end, the page and the checks. A layer
// carries only its bottom depth, its top being the bottom of the layer before, so the order in the
// file matters. The name below is the layer element's own and also the prefix of its children's
// names.
const QString kLayer = u"工学的地質区分名現場土質名"_qs;

// A null node gives null, so lookups can be nested without a test between them: if the outer
// element is absent, the inner call returns null too. Of several children with the same name the
// first is taken. The pointer stays owned by the tree and is valid only as long as the tree is.
TZrXmlNode* Child(TZrXmlNode* node, const QString& name) {
  if (!node) return nullptr;
  for (const TZrXmlNodePtr& child : node->Children)
    if (child->Name == name) return child.get();
  return nullptr;
}

// A missing child gives an empty text, which the number conversions of the callers then reject.
// Text is gathered from the child and one level below it, not deeper.
QString ChildText(TZrXmlNode* node, const QString& name) {
  TZrXmlNode* child = Child(node, name);
  if (!child) return QString();
  QString text = child->Text;
  for (const TZrXmlNodePtr& inner : child->Children) text += inner->Text;  // text kept as a child
  return text.trimmed();
}

// toInt returns 0 for a text that is no number, so without the check a missing code would become
// the code 0 instead of an unset one.
void SetCode(TTaggedInt& code, const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  code = ok ? value : kUnset;
}

struct TReadLayer {
  TRockSoil Layer;
  TDepth Bottom;
};

// A file that does not load or has no core section gives an empty list; the size check in SetUp
// turns that into a failure.
std::vector<TReadLayer> ReadLayers(const QString& path) {
  std::vector<TReadLayer> layers;
  TZrXmlNode document;
  if (!LoadBorXmlFile(path, document)) return layers;
  TZrXmlNode* core = Child(Child(&document, u"ボーリング情報"_qs), u"コア情報"_qs);
  if (!core) return layers;
  for (const TZrXmlNodePtr& node : core->Children) {
    if (node->Name != kLayer) continue;
    TReadLayer read;
    read.Layer.Name = ChildText(node.get(), kLayer + u"_"_qs + kLayer);
    // A layer whose depth cannot be read is dropped, and the next one then reaches up over its
    // place: with bottoms 100, unreadable and 300, the last is painted from 100 to 300.
    try {
      read.Bottom = TDepth(ChildText(node.get(), kLayer + u"_下端深度"_qs));
    } catch (...) {
      continue;
    }
    TZrXmlNode* group = Child(node.get(), kLayer + u"_岩石群"_qs);
    TRockClassList list;
    bool ok = false;
    list.Kind = ChildText(group, kLayer + u"_岩石群コード"_qs).toInt(&ok);
    // After a failed conversion Kind holds 0, so it is set to 1 here.
    if (!ok) list.Kind = 1;
    if (group) {
      for (const TZrXmlNodePtr& codes : group->Children) {
        if (codes->Name != kLayer + u"_岩石土コード"_qs) continue;
        TRockClassEntry entry;
        SetCode(entry.Rock, ChildText(codes.get(), kLayer + u"_岩石"_qs));
        SetCode(entry.RockForm, ChildText(codes.get(), kLayer + u"_岩相"_qs));
        SetCode(entry.MetamorphicRock, ChildText(codes.get(), kLayer + u"_変成岩岩石"_qs));
        SetCode(entry.MetamorphicRockForm, ChildText(codes.get(), kLayer + u"_変成岩岩相"_qs));
        list.AddEntry(entry);
      }
    }
    // Also reached without a group element: the layer then gets a list of kind 1 with no entries.
    read.Layer.AddRockClassList(list);
    layers.push_back(read);
  }
  return layers;
}

// The installed hatch set is preferred; the copy in the source tree serves when the tests run
// without an installation.
QString StandardHachPath() {
  const QString installed = ZrTestBinDir() + "/org/Drillsuite/default.vbhach";
  if (QFileInfo::exists(installed)) return installed;
  return ZrTestDataDir() + "/../../drawing/hatch/data/default.vbhach";
}

constexpr int kMargin = 100;
constexpr int kDivisor = 200;  // 1:200

class HachRealColumn : public ::testing::Test {
 protected:
  // The hatch set is loaded before its address goes to the correction. A failed ASSERT here keeps
  // the test body from running, so the tests can rely on a filled layer list.
  void SetUp() override {
    ASSERT_TRUE(Set.LoadFromFile(StandardHachPath())) << StandardHachPath().toStdString();
    Layers = ReadLayers(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_qs));
    ASSERT_GT(Layers.size(), 20u);
    Correction.SetRockFormDatas(&NoForms);
    Correction.Setup(&Set, {1, 3, 2, 4});
  }

  // Needs at least one layer, which SetUp guarantees. The fraction is dropped: a depth value of
  // 30500 gives 152.
  int ColumnHeight() const { return Layers.back().Bottom.GetValue() / kDivisor; }

  // Paints the column at (kMargin, kMargin); the result of each layer.
  std::vector<bool> Paint(TZrDrawIF& draw) {
    TBorHachIF painter;
    painter.Setup(&draw, &Correction);
    painter.SetDepthDivisor(kDivisor);
    painter.SetColumnWidth(600);
    painter.SetHachColor(true);
    painter.SetExpandDecoration(true);
    // The drawing below uses coordinates from the column's own corner; the pixel checks have to
    // add the margin again.
    draw.SetOrigin(kMargin, kMargin);
    draw.SetLineWidth(0);
    draw.SetLineColor(0);
    painter.ClearRanges();
    std::vector<bool> results;
    TDepth top(0);
    for (const TReadLayer& read : Layers) {
      results.push_back(painter.DrawLayer(read.Layer, top, read.Bottom, 0));
      top = read.Bottom;
    }
    // Drawn once after the last layer, when the whole column has been passed to the painter.
    painter.DrawRanges();
    // The frame and the layer boundaries come last and so lie over the hatches. The boundaries use
    // the same division as ColumnHeight, which puts the last one on the lower edge of the frame.
    draw.SetLineWidth(2);
    draw.Rectangle(0, 0, 600, ColumnHeight(), false);
    for (const TReadLayer& read : Layers) draw.HLine(0, read.Bottom.GetValue() / kDivisor, 600);
    return results;
  }

  TBoringHachData Set;
  TRockFormDatas NoForms;
  // Declared after Set and NoForms, whose addresses it is given, so it is destroyed before them.
  THachCorrection Correction;
  std::vector<TReadLayer> Layers;
  QTemporaryDir Dir;
};

TEST_F(HachRealColumn, PaintsEveryLayerOfAFileToTheScreenBitmap) {
  TZrDrawIF draw;
  ASSERT_TRUE(draw.SetType(0));
  draw.SetPageSize(600 + 2 * kMargin, ColumnHeight() + 2 * kMargin);
  draw.BeginDraw();
  const std::vector<bool> results = Paint(draw);
  draw.EndDraw();
  // The cast relies on type 0 having selected the screen back end above.
  const QImage& page = static_cast<TZrDrawDisp*>(draw.BackEnd())->Bitmap();
  ASSERT_FALSE(page.isNull());

  TDepth top(0);
  for (std::size_t i = 0; i < Layers.size(); ++i) {
    const TReadLayer& read = Layers[i];
    SCOPED_TRACE(testing::Message() << i << " " << read.Layer.Name.toStdString());
    EXPECT_TRUE(results[i]);
    // Ink of the hatch (not only the frame lines) inside the layer's band.
    const int y0 = kMargin + top.GetValue() / kDivisor + 20;
    // Leaving out 20 pixels at both ends keeps the boundary lines, 2 wide, from counting as hatch
    // ink.
    const int y1 = kMargin + read.Bottom.GetValue() / kDivisor - 20;
    // Has to come before the skip below, or the layer after a thin one would be measured from the
    // wrong top.
    top = read.Bottom;
    // A band of up to 40 pixels has nothing left between the insets; such a layer is checked only
    // by its result.
    if (y1 <= y0) continue;
    int white = 0;
    int ink = 0;
    for (int y = y0; y < y1; y += 3)
      for (int x = kMargin + 20; x < kMargin + 580; x += 3) (page.pixel(x, y) == qRgb(255, 255, 255) ? white : ink)++;
    EXPECT_GT(ink, 0);
    EXPECT_GT(white + ink, 0);
  }
  const QString png = Dir.filePath(u"hatch-column.png"_qs);
  ASSERT_TRUE(page.save(png));
  ZrDumpFile(png);
  ZrDumpImage(page.scaled(page.width() / 4, page.height() / 4, Qt::KeepAspectRatio, Qt::SmoothTransformation),
              u"hatch-column-small.png"_qs);
}

TEST_F(HachRealColumn, PaintsTheSameColumnThroughThePrinterToPdf) {
  const QString pdf = Dir.filePath(u"hatch-column.pdf"_qs);
  QPrinter* printer = ZrPrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(pdf);
  printer->setPageSize(QPageSize(QPageSize::A3));
  printer->setPageOrientation(QPageLayout::Portrait);
  TZrDrawIF draw;
  ASSERT_TRUE(draw.SetType(3));
  ASSERT_TRUE(draw.BeginPrint());
  draw.SetPrintOffset(0, 0);
  // The A3 sheet of 297 by 420 mm in hundredths of a millimetre, matching the page size set on the
  // printer.
  draw.SetPageSize(29700, 42000);
  draw.BeginDraw();
  const std::vector<bool> results = Paint(draw);
  draw.EndDraw();
  draw.EndPrint();
  for (bool result : results) EXPECT_TRUE(result);
  // Read only after EndPrint, which completes the file.
  const QByteArray bytes = ZrReadFileBytes(pdf);
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_GT(bytes.size(), 10000);
  ZrDumpFile(pdf);
  // The printer is shared with other tests and outlives this one, while the folder of the file is
  // removed with the fixture.
  printer->setOutputFileName(QString());
}

}  // namespace
