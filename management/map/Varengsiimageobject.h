#pragma once
// Map tiles: the process-wide table of tile layers and the record of one tile.
//
// The layer table is filled once, before the first map window opens (InitGsiTileLayers), and
// only read afterwards, on the main thread and by the download worker, which builds the
// address of the tile it reads on its own thread. A layer is a base address and an image file
// extension; its number is its index; -1 means no layer.
//
// The host of the tile service is the setting "tile_server" under Siteboard's registry key:
// the base address with its scheme ("https://cyberjapandata.gsi.go.jp" unless set). Only an
// http or https address with a host and without user name, query or fragment is taken; any
// other value falls back to the standard host.

#include <QString>

#include "Coreimage.h"

// Siteboard's registry key and the value that names the tile server.
QString BedManagerRegistryKey();
inline constexpr const char16_t* kTileServerValueName = u"tile_server";
inline constexpr const char16_t* kDefaultTileServer = u"https://cyberjapandata.gsi.go.jp";

// The tile server as the registry says, checked as above; the standard host when the value is
// missing, empty or not a usable address.
QString ReadTileServerSetting();
// The server as given when it is a usable address (trailing '/' dropped), else empty.
QString CheckedTileServer(const QString& server);

// Empties the table and registers the standard map as layer 0: "<server>/xyz/std", "png".
// Without an argument the server is read from the registry. Call before any map window.
void InitGsiTileLayers();
void InitGsiTileLayers(const QString& server);

// The index of the layer with this base (exact, case-sensitive comparison); an unknown base is
// appended with its extension.
int RegisterTileLayer(const QString& base, const QString& extension);
// The number of registered layers; the base and extension of a layer (empty outside the table).
int TileLayerCount();
QString TileLayerBase(int layer);
QString TileLayerExtension(int layer);

// One tile: a plain record. Copies share the image.
class TGsiImageObject {
 public:
  TGsiImageObject() = default;
  // The five numbers as given; a wrapped x of -1 with an x other than -1 is computed.
  TGsiImageObject(int layer, int zoom, int x, int wrappedX, int y);

  // Stores x and recomputes the wrapped x.
  void SetX(int x);
  // "<base>/<zoom>/<wrapped x>/<y>.<extension>"; empty for a layer outside the table.
  QString GetUrl() const;
  // The layer's extension; empty for a layer outside the table.
  QString GetExtension() const;
  // Takes the bitmap into a new shared holder, releasing the previous image.
  void SetImage(TBitmap bitmap);

  // x brought into 0 ... 2^zoom - 1 (a zoom outside 0 ... 30 counts as the nearest of them).
  static int WrapX(int x, int zoom);

  int layer = -1;
  int zoom = 0;
  int x = 0;         // the column asked for; places the tile in the mosaic
  int wrappedX = 0;  // the column of the download address
  int y = 0;         // the row, 0 at the north edge; never wrapped
  bool loaded = false;
  TSharedBitmap image;
};
