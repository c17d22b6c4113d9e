#pragma once
// A setting file that its reader must refuse, and what the refusal's message must say: the
// window's text on the first line and "reason: path" on the line below.

#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <ostream>
#include <utility>
#include <vector>

// One way to spoil a whole saved setting file: its first integer member of a key made a
// container, a text that is no number, or the literal NaN that JSON does not have.
struct TZrRefusedSetting {
  const char* Name;
  const char* Value;   // what stands in place of the number
  const char* Reason;  // how the second line of the message begins
};

inline void PrintTo(const TZrRefusedSetting& c, std::ostream* os) { *os << c.Name; }

inline const std::vector<TZrRefusedSetting>& ZrRefusedSettings() {
  static const std::vector<TZrRefusedSetting> cases = {
      {"WrongType", "[1]", "値のあるべき所に値がありません"},
      {"NaNText", "\"NaN\"", "「NaN」は整数ではありません"},
      {"NaNLiteral", "NaN", "JSONの構文が正しくありません"},
  };
  return cases;
}

// The saved text with the first integer of `key` replaced by the case's value; empty when the
// text has no such member (the test then fails on it rather than read an unspoilt file).
inline QByteArray ZrSpoiltSetting(const QByteArray& saved, const QString& key, const TZrRefusedSetting& c) {
  QString text = QString::fromUtf8(saved);
  const QRegularExpression number(QStringLiteral("(\"%1\"\\s*:\\s*)-?[0-9]+").arg(QRegularExpression::escape(key)));
  const QRegularExpressionMatch match = number.match(text);
  if (!match.hasMatch()) return {};
  text.replace(match.capturedStart(), match.capturedLength(), match.captured(1) + QString::fromUtf8(c.Value));
  return text.toUtf8();
}

// The message of a refused read: `first` on the first line, the case's reason and the file on
// the second.
inline void ZrExpectRefusalNamesReasonAndFile(const QString& message, const QString& first, const TZrRefusedSetting& c,
                                             const QString& path) {
  const QStringList lines = message.split(u'\n');
  ASSERT_EQ(lines.size(), 2) << message.toStdString();
  EXPECT_EQ(lines[0], first);
  EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8(c.Reason))) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].contains(QStringLiteral(": ") + path)) << lines[1].toStdString();
}

// Every refused case in turn: the saved text spoilt at `key` written over `path`, then `open(c)`,
// which opens it the ways the program offers and checks what it says.
template <class TOpen>
void ZrForEachRefusedSetting(const QString& path, const QByteArray& saved, const QString& key, TOpen&& open) {
  for (const TZrRefusedSetting& c : ZrRefusedSettings()) {
    SCOPED_TRACE(c.Name);
    const QByteArray spoilt = ZrSpoiltSetting(saved, key, c);
    ASSERT_FALSE(spoilt.isEmpty()) << "no integer " << key.toStdString() << " in " << path.toStdString();
    ASSERT_TRUE(ZrWriteFileBytes(path, spoilt)) << path.toStdString();
    std::forward<TOpen>(open)(c);
  }
}

// The messages of `count` refused reads of the same file, each as above.
inline void ZrExpectRefusals(const QStringList& messages, qsizetype count, const QString& first,
                             const TZrRefusedSetting& c, const QString& path) {
  ASSERT_EQ(messages.size(), count) << messages.join(u"\n---\n").toStdString();
  for (const QString& text : messages) ZrExpectRefusalNamesReasonAndFile(text, first, c, path);
}
