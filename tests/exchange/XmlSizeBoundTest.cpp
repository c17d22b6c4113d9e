// The size bounds of the XML reader and the exchange file loaders: an oversized input is refused
// at once, with a message that says why, before it costs memory.
#include "Bedioreadfile.h"
#include "Borxmlio.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray kProlog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!DOCTYPE a SYSTEM \"BED0400.DTD\">\r\n";

QByteArray Repeated(const QByteArray& item, qsizetype times) {
  QByteArray out;
  out.reserve(item.size() * times + kProlog.size() + 16);
  out += kProlog;
  out += "<a>";
  for (qsizetype i = 0; i < times; ++i) out += item;
  out += "</a>";
  return out;
}

TEST(XmlSizeBound, OversizedTextIsRefusedBeforeItIsParsedWithItsOwnRecord) {
  const struct {
    const char* what;
    QString text;
    QString message;  // empty: read as usual
  } cases[] = {
      {"characters over the bound", QString(ZrXmlMaxInputBytes + 1, u' '), ZrXmlInputTooLargeMessage()},
      {"nodes over the bound", u"<a/>"_s.repeated(ZrXmlMaxNodes + 1), ZrXmlTooManyNodesMessage()},
      {"nodes over the bound, nested", u"<a>"_s.repeated(ZrXmlMaxNodes + 1), ZrXmlTooManyNodesMessage()},
      {"end tags do not count", u"<a>"_s + u"</a>"_s.repeated(ZrXmlMaxNodes + 1), u"終了タグが一致しません()"_s},
      {"a real file's size", u"<a>x</a>"_s.repeated(100000), QString()},
      // Exactly at the bound, the start tags at every place of the counting blocks.
      {"nodes at the bound", u"<a/>"_s.repeated(ZrXmlMaxNodes - 1) + u"<b/>"_s, QString()},
      {"nodes at the bound, odd places", u" <a/>"_s.repeated(ZrXmlMaxNodes), QString()},
      {"nodes over the bound, odd places", u"<a/> "_s.repeated(ZrXmlMaxNodes) + u"<a/>"_s,
       ZrXmlTooManyNodesMessage()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearErrors();
    TZrXmlNode document;
    const bool read = document.LoadFromText(c.text, 3);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(read);
      EXPECT_EQ(GetErrorCount(), 0);
      continue;
    }
    EXPECT_FALSE(read);
    ASSERT_EQ(GetErrorCount(), 1);
    EXPECT_TRUE(GetError(0).Message.startsWith(c.message.chopped(1))) << GetError(0).Message.toStdString();
    if (c.message != u"終了タグが一致しません()"_s) {
      EXPECT_TRUE(document.Children.empty());  // refused before any node was made
    }
  }
  ClearErrors();
}

TEST(XmlSizeBound, ExchangeLoadersSayThatAFileIsTooLarge) {
  QTemporaryDir dir;
  // A file over the byte bound, sparse so that it costs no disk: refused before it is read.
  const QString big = dir.filePath(u"big.xml"_s);
  {
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.write(kProlog) == kProlog.size());
    ASSERT_TRUE(file.resize(ZrXmlMaxInputBytes + 1));
  }
  // A file under the byte bound with more nodes than the tree may hold.
  const QString many = dir.filePath(u"many.xml"_s);
  ASSERT_TRUE(ZrWriteFileBytes(many, Repeated("<b/>", ZrXmlMaxNodes + 1)));

  const struct {
    const char* what;
    std::function<bool()> load;
    QString message;
  } cases[] = {
      {"exchange file over the byte bound",
       [&] {
         TZrXmlNode document;
         return LoadBorXmlFile(big, document);
       },
       ZrXmlInputTooLargeMessage() + u": "_s + big},
      {"document file over the byte bound",
       [&] {
         TZrXmlNode document;
         bool fromContainer = false;
         return LoadBedXml(big, document, fromContainer);
       },
       ZrXmlInputTooLargeMessage() + u": "_s + big},
      {"stream over the byte bound",
       [&] {
         QByteArray stream(ZrXmlMaxInputBytes + 1, ' ');
         TZrXmlNode document;
         return ParseBorXml(stream, document);
       },
       ZrXmlInputTooLargeMessage()},
      {"exchange file over the node bound",
       [&] {
         TZrXmlNode document;
         return LoadBorXmlFile(many, document);
       },
       ZrXmlTooManyNodesMessage()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TZrMessageRecorder messages;
    ClearErrors();
    EXPECT_FALSE(c.load());
    EXPECT_EQ(messages.Texts(), QStringList{c.message});
  }
  ClearErrors();
}

}  // namespace
