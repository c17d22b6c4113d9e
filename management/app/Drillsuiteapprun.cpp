#include "Drillsuiteapprun.h"

#include "ZrKnownFolders.h"
#include "ZrMessage.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace bedmanager {

namespace {

const char16_t* const kSuitePrograms[] = {u"hatchsmith", u"quicklog", u"stratview",
                                          u"stratedit",  u"siteboard", u"stratsum"};

}  // namespace

QString SuiteProgramName(int index) {
  if (static_cast<unsigned>(index) >= std::size(kSuitePrograms)) return QString();
  return QString::fromUtf16(kSuitePrograms[index]);
}

void RunSuiteProgram(int index, QString parameters) {
  const QString name = SuiteProgramName(index);
  if (name.isEmpty()) return;
  const QString folder = QFileInfo(ZrProgramFolder()).absoluteFilePath();
  const QString path = QDir(folder).filePath(name);
  // A link counts when its target exists.
  if (!QFileInfo::exists(path)) {
    ShowPlatformMessage(name + u"が存在しません"_s);
    return;
  }
  // The text is one argument as it stands: a path with blanks stays whole and a leading "-"
  // cannot turn into an option of a shell.
  QStringList arguments;
  if (!parameters.isEmpty()) arguments << parameters;
  QProcess::startDetached(path, arguments);
}

}  // namespace bedmanager
