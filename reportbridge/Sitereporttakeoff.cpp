#include "Sitereporttakeoff.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "Basicdataobject.h"
#include "Sitereportdata.h"
#include "Varenxmlio.h"
#include "ZrTextCodec.h"
#include "Zrxmldata.h"

using namespace Qt::Literals::StringLiterals;

namespace reportbridge {

namespace {

void AddText(TZrXmlNode* parent, const QString& name, const QString& text) { parent->AddChild(name)->Text = text; }

void AddDepth(TZrXmlNode* parent, const QString& name, const TDepth& depth) {
  if (!depth.IsNoValue()) AddText(parent, name, TakeoffDepthText(depth));
}

// One site_test or sampling entry.
void AddRangeEntry(TZrXmlNode* container, const QString& element, const QString& name, const TDepth& upper,
                   const TDepth& lower) {
  TZrXmlNode* entry = container->AddChild(element);
  AddText(entry, u"test_name"_s, name);
  AddDepth(entry, u"st_depth"_s, upper);
  AddDepth(entry, u"ed_depth"_s, lower);
}

// The lines of UTF-16 little-endian bytes (after their byte-order mark) joined as a string
// list's text.
bool ReadBackLines(const QByteArray& bytes, QString& text) {
  QByteArray body = bytes;
  if (body.startsWith("\xFF\xFE")) body.remove(0, 2);
  QString decoded;
  if (!ZrDecodeText(body, TZrTextEncoding::Utf16LE, decoded).Ok) return false;
  const QStringList lines = decoded.split(u"\r\n"_s);
  QString joined;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i == lines.size() - 1 && lines[i].isEmpty()) break;  // after the last line break
    joined += lines[i];
    joined += u"\r\n"_s;
  }
  text = joined;
  return true;
}

}  // namespace

QString TakeoffDepthText(const TDepth& depth) {
  if (depth.IsNoValue()) return QString();
  const std::int64_t value = depth.GetValue();
  const std::int64_t magnitude = value < 0 ? -value : value;
  QString fraction = QString::number(magnitude % 100000).rightJustified(5, u'0');
  while (fraction.size() > 2 && fraction.endsWith(u'0')) fraction.chop(1);
  return (value < 0 ? u"-"_s : QString()) + QString::number(magnitude / 100000) + u'.' + fraction;
}

void BuildTakeoffDocument(const TSiteReportData& report, TZrXmlNode& document) {
  document.InitDocument(1, 0, 1);
  TZrXmlNode* root = document.AddChild(u"root"_s);

  TZrXmlNode* borings = root->AddChild(u"borings"_s);
  const auto& holes = report.SubBorings.Items;
  for (std::size_t i = 1; i < holes.size(); ++i) {
    TZrXmlNode* boring = borings->AddChild(u"boring"_s);
    AddText(boring, u"boring_name"_s, holes[i]->Name);
    AddDepth(boring, u"bottom"_s, holes[i]->BottomDepth);
  }

  TZrXmlNode* tests = root->AddChild(u"site_tests"_s);
  for (const std::shared_ptr<TRepSiteTest>& test : report.SiteTests) {
    AddRangeEntry(tests, u"site_test"_s, test->Name, test->UpperDepth, test->Depth);
  }
  TZrXmlNode* samplings = root->AddChild(u"samplings"_s);
  for (const std::shared_ptr<TRepSampling>& sampling : report.Samplings) {
    AddRangeEntry(samplings, u"sampling"_s, sampling->Method, sampling->UpperDepth, sampling->Depth);
  }
}

bool WriteTakeoffText(const TSiteReportData& report, QString& text) {
  TZrXmlNode document;
  BuildTakeoffDocument(report, document);
  QByteArray bytes;
  QBuffer stream(&bytes);
  stream.open(QIODevice::ReadWrite);
  if (!SaveXmlToStream(stream, document, 1, true)) return false;
  stream.seek(0);
  return ReadBackLines(stream.readAll(), text);
}

}  // namespace reportbridge

namespace reportbridge {

namespace {

const TZrXmlNode* FirstChildNamed(const TZrXmlNode& parent, const QString& name) {
  for (const auto& child : parent.Children)
    if (child->Kind == xkElement && child->Name == name) return child.get();
  return nullptr;
}

std::optional<QString> ChildText(const TZrXmlNode& parent, const QString& name) {
  if (const TZrXmlNode* child = FirstChildNamed(parent, name)) return child->Text;
  return std::nullopt;
}

// The items of the container: every child of the item name, in order.
std::vector<TTakeoffXmlItem> ReadItems(const TZrXmlNode& container, const QString& itemName) {
  std::vector<TTakeoffXmlItem> items;
  for (const auto& child : container.Children) {
    if (child->Kind != xkElement || child->Name != itemName) continue;
    items.push_back({ChildText(*child, u"test_name"_s), ChildText(*child, u"st_depth"_s),
                     ChildText(*child, u"ed_depth"_s)});
  }
  return items;
}

}  // namespace

bool ReadTakeoffText(const QString& text, TTakeoffXmlRecord& record) {
  QByteArray bytes;
  if (!ZrEncodeText(text, TZrTextEncoding::Utf16LE, bytes, TZrCodecMode::Replace).Ok) return false;
  bytes.prepend("\xFF\xFE", 2);
  TZrXmlNode document;
  if (!LoadXmlStream(bytes, document, 0)) return false;

  TTakeoffXmlRecord read;
  if (const TZrXmlNode* root = FirstChildNamed(document, u"root"_s)) {
    if (const TZrXmlNode* borings = FirstChildNamed(*root, u"borings"_s)) {
      read.HasBorings = true;
      for (const auto& child : borings->Children)
        if (child->Kind == xkElement && child->Name == u"boring"_s)
          read.BoringBottoms.push_back(ChildText(*child, u"bottom"_s));
    }
    if (const TZrXmlNode* tests = FirstChildNamed(*root, u"site_tests"_s)) {
      read.HasSiteTests = true;
      read.SiteTests = ReadItems(*tests, u"site_test"_s);
    }
    if (const TZrXmlNode* samplings = FirstChildNamed(*root, u"samplings"_s)) {
      read.HasSamplings = true;
      read.Samplings = ReadItems(*samplings, u"sampling"_s);
    }
  }
  record = std::move(read);
  return true;
}

}  // namespace reportbridge
