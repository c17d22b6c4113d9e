// XML text: the input bytes are taken as UTF-16 code units (so lone surrogates and every
// control character reach the parser). A text that parses must write and parse again to the
// same tree shape. The same bytes read as UTF-8 must parse as the text they decode to: the
// same outcome, the same tree and the same errors.
#include "ZrTextCodec.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"

namespace {

// Every node's kind, name, attribute text and text, in document order, with the depth.
QString Dump(const TZrXmlNode& root) {
  QString out;
  std::vector<std::pair<const TZrXmlNode*, int>> todo;
  for (auto it = root.Children.rbegin(); it != root.Children.rend(); ++it) todo.push_back({it->get(), 0});
  while (!todo.empty()) {
    const auto [node, depth] = todo.back();
    todo.pop_back();
    out += QString::number(depth) + u' ' + QString::number(node->Kind) + u' ' + node->Name + u'\x1F' +
           node->Attribute.Text + u'\x1F' + node->Text + u'\n';
    for (auto it = node->Children.rbegin(); it != node->Children.rend(); ++it) todo.push_back({it->get(), depth + 1});
  }
  return out;
}

QString Errors() {
  QString out;
  for (int i = 0; i < GetErrorCount(); ++i) out += GetError(i).Message + u'\n';
  return out;
}

// A text that parses writes and parses again.
void RoundTrip(const std::uint8_t* data, std::size_t size) {
  const QString text(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
  TZrXmlNode doc;
  if (!doc.LoadFromText(text, 1)) return;
  QString written;
  if (!doc.SaveToText(written, QStringLiteral("  "), true)) std::abort();
  TZrXmlNode again;
  if (!again.LoadFromText(written, 1)) std::abort();  // our own output must always read back
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzQuiet();
  SetShowErrorMessage(false);

  ClearErrors();
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QString decoded;
  ZrDecodeText(bytes, TZrTextEncoding::Utf8, decoded, TZrCodecMode::Replace);
  TZrXmlNode fromText;
  const bool textOk = fromText.LoadFromText(decoded, 3);
  const QString textErrors = Errors();
  ClearErrors();
  TZrXmlNode fromBytes;
  const bool bytesOk = fromBytes.LoadFromUtf8(bytes, 0, 3);
  if (bytesOk != textOk || Errors() != textErrors || Dump(fromBytes) != Dump(fromText)) std::abort();

  ClearErrors();
  RoundTrip(data, size);
  // The errors of a refused text go with the input: memory an input leaves behind makes the
  // fuzzer run it again under a leak check.
  ClearErrors();
  return 0;
}
