#pragma once
// The frame format of the editor's preview link, shared by both ends: a frame is a byte count
// (32 bits, little-endian; even, at most kGevPipeMaxFrameBytes), then the text in UTF-16LE
// without byte-order mark or terminator. The five bytes 00 FF FF FE 01 standing where a count
// would start end the link. QtCore only.

#include <QByteArray>
#include <QString>

#include <cstdint>

inline constexpr std::uint32_t kGevPipeMaxFrameBytes = 64u * 1024u * 1024u;

// True when the text fits into one frame.
bool GevPipeTextFits(const QString& text);
// The frame of one text; false (and `frame` untouched) when the text does not fit.
bool GevPipeFrame(const QString& text, QByteArray& frame);
// The end marker.
QByteArray GevPipeEndMarker();
