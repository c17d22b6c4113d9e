// The registry's store file: any bytes as the store, then its first keys walked and every value
// read in each of its types, and one write (which keeps the lines it does not change). No input
// may crash or hang; a store that is not UTF-8 text refuses the write.
#include "ZrRegistry.h"

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"

namespace {

void Walk(TZrRegistry& registry, const QString& key, int depth, int& budget) {
  if (depth > 16 || --budget < 0 || !registry.OpenKeyReadOnly(key)) return;
  for (const QString& name : registry.GetValueNames()) {
    QString text;
    std::int32_t number = 0;
    QByteArray bytes;
    registry.GetDataType(name);
    registry.ReadString(name, text);
    registry.ReadInteger(name, number);
    registry.ReadBinary(name, bytes);
  }
  const QStringList keys = registry.GetKeyNames();
  const QString prefix = key.endsWith(u'\\') ? key : key + u'\\';
  for (const QString& sub : keys) Walk(registry, prefix + sub, depth + 1, budget);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzQuiet();
  SetRegistryErrorSink({});
  const QString path = FuzzScratchFile(QStringLiteral("registry.txt"), data, size);
  {
    TZrRegistry reader(path, true);
    // Every key takes the same paths: a store of thousands of keys walked whole only costs time.
    int budget = 256;
    Walk(reader, QStringLiteral("\\"), 0, budget);
  }
  TZrRegistry writer(path, false);
  if (writer.OpenKey(QStringLiteral("\\Software\\VarenSoftware\\Fuzz"), true)) {
    writer.WriteString(QStringLiteral("Text"), QStringLiteral("値"));
    writer.WriteInteger(QStringLiteral("Number"), 7);
  }
  // The registry keeps the parsed store of the file it read last; an input that leaves a larger
  // one than the input before makes the fuzzer run it again under a leak check. An empty store
  // read last leaves the same every time.
  TZrRegistry(FuzzScratchFile(QStringLiteral("registry.txt"), nullptr, 0), true).KeyExists(QStringLiteral("\\"));
  return 0;
}
