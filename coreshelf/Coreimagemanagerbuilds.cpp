/*
 * Restores a stored window placement and breaks rock and soil names into their parts. A name first
 * loses its bracketed text, then an ending that can set its kind. What remains is cut at the
 * delimiters, with the bracket's parts last.
 */
#include "Coreimagemanagerbuilds.h"

#include "Basicboringlogappsetting.h"
#include "Rockformname.h"
#include "ZrRegistry.h"
#include "ZrWindowPlacement.h"

namespace coreshelf {

bool LoadWindowPlacement(QWidget* window, TZrRegistry& key) {
  TZrWindowPlacement stored;
  if (!window || !TBasicBoringLogAppSetting::ReadWindowPlacement(key, stored)) return true;
  ZrApplyWindowPlacement(window, stored, nullptr);
  return true;
}

QStringList SplitAtNameDelimiters(const QString& text) {
  static const QString kDelimiters = QStringLiteral(u"・･-,，、．.");
  // Empty pieces between neighbouring delimiters are kept; only an empty text gives no pieces.
  QStringList pieces;
  if (text.isEmpty()) return pieces;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!kDelimiters.contains(text[i])) continue;
    pieces.append(text.mid(start, i - start));
    start = i + 1;
  }
  pieces.append(text.mid(start));
  return pieces;
}

bool SplitRockSoilName(QString name, std::int32_t& kind, QStringList& parts, std::int32_t& count) {
  if (name.isEmpty()) return false;
  count = -1;
  QString bracket;
  const qsizetype open = name.indexOf(u'(');
  if (open >= 0) {
    const qsizetype close = name.indexOf(u')', open + 1);
    if (close > open + 1) bracket = TrimRockSoilText(name.mid(open + 1, close - open - 1));
    name.truncate(open);
  }
  kind = 1;
  if (name.size() > 2 && name.endsWith(QStringLiteral(u"互層"))) {
    name.chop(2);
    kind = 2;
  } else if (name.size() > 3) {
    if (name.endsWith(QStringLiteral(u"混在層"))) {
      name.chop(3);
      kind = 3;
    } else if (name.endsWith(QStringLiteral(u"混在岩"))) {
      name.chop(3);
    }
  }
  if (kind != 1) name.replace(QStringLiteral(u"優勢"), QStringLiteral(u"・"));
  if (!bracket.isEmpty()) {
    // Starting at minus the bracket's pieces makes the final count the number of parts before the
    // bracket: 砂岩・泥岩互層(礫) gives three parts and -1 + 3 = 2. Without bracket text the count stays
    // -1.
    count = -static_cast<std::int32_t>(SplitAtNameDelimiters(bracket).size());
    name += u'・' + bracket;
  }
  parts = SplitAtNameDelimiters(name);
  if (!bracket.isEmpty()) count += static_cast<std::int32_t>(parts.size());
  return true;
}

}  // namespace coreshelf
