#pragma once
// Coreshelf's own builds of two routines the suite shares: the restore of the main window's
// placement, applied as stored (no fitting to the monitor; kept on the screen as every restore
// is), and the split of a rock or soil name, which cuts at every one of eight delimiters and
// splits single-rock names too. The program sets its splitter as the process-wide one at its
// start (SetRockSoilNameSplitter).

#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;
class TZrRegistry;

namespace coreshelf {

// The ten placement values of the open key applied to the window on the screen nearest the
// normal rectangle's top-left corner, as read, kept on the screens with the window's title bar
// in reach (ZrApplyWindowPlacement). A value that cannot be read applies nothing. Always true.
bool LoadWindowPlacement(QWidget* window, TZrRegistry& key);

// The pieces of the text at every one of "・･-,，、．.": two neighbouring delimiters give an
// empty piece, an empty text none.
QStringList SplitAtNameDelimiters(const QString& text);

// The name's kind (1 single, 2 "互層", 3 "混在層"), its parts and, with a bracketed note, the
// number of parts before the note (else -1). False, outputs untouched, for an empty name.
bool SplitRockSoilName(QString name, std::int32_t& kind, QStringList& parts, std::int32_t& count);

}  // namespace coreshelf
