/*
 * Keeps the process-wide table of tile layers and builds a tile's download address from it.
 * InitGsiTileLayers takes the checked server setting and registers layer 0; GetUrl then joins
 * base, zoom, wrapped column, row and extension. A layer number is an index into two parallel
 * lists, so both must grow together.
 */
#include "Varengsiimageobject.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <utility>

#include "ZrRegistry.h"

namespace {

// The layer table: bases and extensions in parallel.
QStringList& LayerBases() {
  static QStringList bases;
  return bases;
}
QStringList& LayerExtensions() {
  static QStringList extensions;
  return extensions;
}

}  // namespace

QString BedManagerRegistryKey() { return QStringLiteral("\\Software\\VarenSoftware\\Drillsuite\\BedManager"); }

QString CheckedTileServer(const QString& server) {
  QString text = server.trimmed();
  while (text.endsWith(u'/')) text.chop(1);
  if (text.isEmpty()) return {};
  // Strict parsing rejects malformed text, where Qt's default tolerant mode would try to repair
  // it.
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid()) return {};
  const QString scheme = url.scheme().toLower();
  if (scheme != u"https" && scheme != u"http") return {};
  // The tile path is later appended to this text as a plain string, so after a query or fragment
  // it would no longer be part of the path.
  if (url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) return {};
  return text;
}

QString ReadTileServerSetting() {
  TZrRegistry registry(TZrRootKey::CurrentUser, true);
  QString value;
  // If the key does not open, the value stays empty, fails the check below and so gives the
  // default server.
  if (registry.OpenKeyReadOnly(BedManagerRegistryKey()))
    value = registry.ReadStringOr(QString::fromUtf16(kTileServerValueName));
  const QString checked = CheckedTileServer(value);
  return checked.isEmpty() ? QString::fromUtf16(kDefaultTileServer) : checked;
}

void InitGsiTileLayers() { InitGsiTileLayers(ReadTileServerSetting()); }

void InitGsiTileLayers(const QString& server) {
  LayerBases().clear();
  LayerExtensions().clear();
  RegisterTileLayer(server + QStringLiteral("/xyz/std"), QStringLiteral("png"));
}

int RegisterTileLayer(const QString& base, const QString& extension) {
  const int found = LayerBases().indexOf(base);
  // A known base keeps the extension it was first registered with; the one passed now is ignored.
  if (found >= 0) return found;
  LayerBases().append(base);
  LayerExtensions().append(extension);
  return LayerBases().size() - 1;
}

int TileLayerCount() { return LayerBases().size(); }

QString TileLayerBase(int layer) {
  return layer >= 0 && layer < LayerBases().size() ? LayerBases().at(layer) : QString();
}

QString TileLayerExtension(int layer) {
  return layer >= 0 && layer < LayerExtensions().size() ? LayerExtensions().at(layer) : QString();
}

TGsiImageObject::TGsiImageObject(int layer_, int zoom_, int x_, int wrappedX_, int y_)
    : layer(layer_), zoom(zoom_), x(x_), wrappedX(wrappedX_), y(y_) {
  if (wrappedX == -1 && x != -1) wrappedX = WrapX(x, zoom);
}

int TGsiImageObject::WrapX(int x, int zoom) {
  // The same result as adding n while negative and then subtracting n while n or more.
  const long long n = 1LL << std::clamp(zoom, 0, 30);
  // The remainder takes the sign of x. At zoom 3, where n is 8, x -1 gives -1 and becomes 7 below,
  // while x 9 gives 1.
  long long value = x % n;
  if (value < 0) value += n;
  return static_cast<int>(value);
}

// Wraps with the zoom as it stands, so a caller that changes both must set the zoom first.
void TGsiImageObject::SetX(int x_) {
  x = x_;
  wrappedX = WrapX(x, zoom);
}

QString TGsiImageObject::GetUrl() const {
  if (layer < 0 || layer >= TileLayerCount()) return {};
  return TileLayerBase(layer) + u'/' + QString::number(zoom) + u'/' + QString::number(wrappedX) + u'/' +
         QString::number(y) + u'.' + TileLayerExtension(layer);
}

QString TGsiImageObject::GetExtension() const { return TileLayerExtension(layer); }

// A new holder, not new contents in the old one: copies of this record that share the previous
// image keep it unchanged.
void TGsiImageObject::SetImage(TBitmap bitmap) { image = std::make_shared<TBitmap>(std::move(bitmap)); }
