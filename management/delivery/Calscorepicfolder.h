#pragma once
// The PIC folder of a delivery: the adopted core photographs as taken (C…JPG), the connected
// core-photo pages (R…JPG), COREPIC.XML listing every image, and the core-photo DTD.

#include <QString>

#include <cstdint>

class TCalsDeliveryHost;
class TZrXmlNode;
class TVarenGdiBitmap;

// Fills the PIC folder. False when the edition is refused, the edition dialog is cancelled, the
// DTD could not be copied or COREPIC.XML could not be saved (listed in the host's NotWritten
// with the reason and the file); true otherwise, also when no photograph could be written (each
// listed there).
bool MakeCorePictureFolder(TCalsDeliveryHost& dialog, const QString& folder);
// The core-photo DTD that the PIC folder of an edition holds ("CPIC0200.DTD"); empty for 1.10,
// which has none, and for an unknown edition.
QString CorePictureDtdName(std::int32_t exchangeVersion, bool moa);
// The adopted photographs of every boring with their elements; true when at least one
// core-photo file could be opened.
bool AddCorePhotos(TCalsDeliveryHost& dialog, TZrXmlNode* root, const QString& folder, const QString& element);
// The connected pages of every boring with their elements. True.
bool AddConnectedPages(TCalsDeliveryHost& dialog, TZrXmlNode* root, const QString& folder, const QString& element);
// One page image and its element; false (no element) when the image could not be saved, with
// the reason in `reason` when given (a file of that name then stays as it was).
bool SaveConnectedPage(TZrXmlNode* root, const QString& folder, const QString& boringName, const QString& boringNumber,
                       const QString& prefix, const QString& element, int page, const QString& top,
                       const QString& bottom, TVarenGdiBitmap& image, QString* reason = nullptr);
