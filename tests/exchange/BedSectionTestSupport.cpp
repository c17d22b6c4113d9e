/*
 * Parses small コア情報 snippets for the section tests and turns element trees and the shared warning
 * list into plain strings that a test can compare in one expectation. A snippet clears the error
 * lists before it parses, so the warnings collected afterwards belong to that snippet and the
 * reader run on it. A test environment is registered as well, which sets up the home folder,
 * program folder and setting store before the tests run and takes them down afterwards.
 */
#include "BedSectionTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

#include "Basicboringlogappsetting.h"
#include "Boriohelper.h"
#include "ZrKnownFolders.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"

using namespace Qt::StringLiterals;

TDataSnippet::TDataSnippet(const QString& children) {
  ClearErrors();
  // The wrapper gives the children one common root, so a snippet may hold several siblings or
  // none.
  FOk = FDocument.LoadFromText(u"<コア情報>"_s + children + u"</コア情報>"_s, 1);
}

TZrXmlNode* TDataSnippet::Data() {
  for (const TZrXmlNodePtr& child : FDocument.Children) {
    if (child->Kind == xkElement) return child.get();
  }
  return nullptr;
}

TBoringVersion SectionVersion(int version) {
  TBoringVersion v(version);
  v.Agency = kAgencyMlit;
  return v;
}

// A leaf A with text 5 and OWNER x gives A{x}=5, an empty leaf gives A=, and a parent gives
// P(B=1,C=2), where the parent's own text is dropped.
QString Compact(const TZrXmlNode* element) {
  if (element == nullptr) return u"-"_s;
  QString text = element->Name;
  const QString owner = element->Attribute.GetValue(u"OWNER"_s);
  if (!owner.isEmpty()) text += u'{' + owner + u'}';
  const QStringList children = CompactChildren(element);
  if (children.isEmpty()) return text + u'=' + element->Text;
  return text + u'(' + children.join(u',') + u')';
}

QStringList CompactChildren(const TZrXmlNode* element) {
  QStringList texts;
  if (element == nullptr) return texts;
  for (const TZrXmlNodePtr& child : element->Children) {
    if (child->Kind == xkElement) texts << Compact(child.get());
  }
  return texts;
}

QStringList ChildNamesOf(const TZrXmlNode* element) {
  QStringList names;
  if (element == nullptr) return names;
  for (const TZrXmlNodePtr& child : element->Children) {
    if (child->Kind == xkElement) names << child->Name;
  }
  return names;
}

QStringList SectionWarnings() {
  QStringList texts;
  for (int i = 0; i < GetWarningCount(); ++i) texts << GetWarning(i).Message;
  return texts;
}

// ---- the environment of the program -------------------------------------------------------

namespace {

// A temporary home, the program folder at the build's bin folder (its org folder holds the
// shipped rock form file the name analysis reads) and the suite's setting store.
class TLayerSectionEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    FHome = std::make_unique<TZrTempHome>();
    ZrSetProgramFolder(ZrTestBinDir());
    FStore = std::make_unique<TBoringLogSetting>();
  }
  void TearDown() override {
    // Reverse order of SetUp: the store goes while its temporary home still exists.
    FStore.reset();
    ZrSetProgramFolder(QString());
    FHome.reset();
  }

 private:
  std::unique_ptr<TZrTempHome> FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
};

// Runs during static initialisation; GoogleTest takes ownership of the environment and deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TLayerSectionEnvironment);

}  // namespace
