/*
 * Turns XML texts into project files and written project files back into trees or texts, so that
 * tests can check both directions. Plain XML goes through UTF-8 on writing and Shift_JIS on
 * reading back, while containers hold UTF-16 generations. Tree lookups accept null and pass it on,
 * so a test can ask for a deep path without checking each level.
 */
#include "BmdTestHelpers.h"

#include <QFile>
#include <QStringList>

#include "Basicboringlogappsetting.h"
#include "Bdffile.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Borxmlio.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

void BmdFileTest::SetUp() {
  Store = std::make_unique<TBoringLogSetting>();
  ASSERT_TRUE(Dir.isValid());
}

// Releases the store while the fixture's other members, among them the temporary home, still
// exist.
void BmdFileTest::TearDown() { Store.reset(); }

bool WriteUtf8File(const QString& path, const QString& text) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // QFile::write gives -1 on an error, so an empty text that writes 0 bytes still counts as
  // success.
  return file.write(text.toUtf8()) >= 0;
}

bool WriteContainerText(const QString& path, const QString& text) {
  TZrXmlNode document;
  if (!document.LoadFromText(text, kBorEncodingUtf16LE)) return false;
  // The parsed node must carry this encoding when it is saved, because GenerationText decodes the
  // stored bytes as UTF-16LE.
  document.Encoding = kBorEncodingUtf16LE;
  return SaveBedXml(path, document, false, true);
}

QString BoringText(const QString& dtdFile, const QString& rootAttributes, const QString& content) {
  return u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE BORING SYSTEM \""_s + dtdFile +
         u"\">\n<BORING "_s + rootAttributes + u">\n"_s + content + u"\n</BORING>\n"_s;
}

bool LoadWritten(const QString& path, TZrXmlNode& document) {
  bool fromContainer = false;
  return LoadBedXml(path, document, fromContainer);
}

// Searches the children since the prolog's nodes can stand before the root. The pointer belongs to
// the document and dies with it.
TZrXmlNode* BoringRoot(TZrXmlNode& document) {
  for (const TZrXmlNodePtr& child : document.Children)
    if (child->Kind == xkElement && child->Name == u"BORING"_s) return child.get();
  return nullptr;
}

// Once a step is missing, node stays null through the remaining steps and the result is an empty
// string. An element without text gives the same string, so callers that must tell the two apart
// need found.
QString TextAt(TZrXmlNode* from, const QString& path, bool* found) {
  TZrXmlNode* node = from;
  for (const QString& step : path.split(u'/')) {
    TZrXmlNode* next = nullptr;
    if (node != nullptr)
      for (const TZrXmlNodePtr& child : node->Children)
        if (child->Kind == xkElement && child->Name == step) {
          next = child.get();
          break;
        }
    node = next;
  }
  if (found != nullptr) *found = node != nullptr;
  return node != nullptr ? node->Text : QString();
}

QStringList ChildNames(TZrXmlNode* from) {
  QStringList names;
  if (from != nullptr)
    for (const TZrXmlNodePtr& child : from->Children)
      if (child->Kind == xkElement) names.append(child->Name);
  return names;
}

namespace {
QString DecodeUtf16(QByteArray bytes) {
  // Drops the two bytes of the little-endian mark before decoding, so texts compare without a
  // leading U+FEFF.
  if (bytes.startsWith("\xff\xfe")) bytes.remove(0, 2);
  QString text;
  ZrDecodeText(bytes, TZrTextEncoding::Utf16LE, text, TZrCodecMode::Replace);
  return text;
}
}  // namespace

QString WrittenText(const QString& path) {
  // The name alone picks the form, in any letter case: "BORING.XML" is decoded as plain text,
  // "p.bmf" is opened as a container.
  if (path.endsWith(u".xml"_s, Qt::CaseInsensitive)) {
    QString text;
    ZrDecodeText(ZrReadFileBytes(path), TZrTextEncoding::ShiftJis, text, TZrCodecMode::Replace);
    return text;
  }
  TBdfFile container;
  // Newest is below 0 when the container has no generation to read.
  if (!QFile::exists(path) || !container.Open(path) || container.Newest < 0) return QString();
  return GenerationText(path, container.Newest);
}

int GenerationCount(const QString& path) {
  TBdfFile container;
  if (!QFile::exists(path) || !container.Open(path)) return -1;
  return static_cast<int>(container.Entries.size());
}

// Position is an index into the container's entries; a failed open or read gives an empty string,
// like an empty generation.
QString GenerationText(const QString& path, int position) {
  TBdfFile container;
  QByteArray bytes;
  if (!container.Open(path) || !container.ReadEntry(position, bytes)) return QString();
  return DecodeUtf16(bytes);
}
