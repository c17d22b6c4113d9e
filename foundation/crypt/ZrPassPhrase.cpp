/*
 * Chooses the pass phrase for a file kind and turns it into a cipher key. One replaceable source,
 * or the registry when none is set, is asked first; the built-in default fills in when that yields
 * nothing. The phrase is looked up anew on each derivation, so a changed override applies from the
 * next one.
 */
#include "ZrPassPhrase.h"

#include "ZrRegistry.h"
#include "Zrcrypt.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString DefaultPassPhrase(TZrPassPhraseKind kind) {
  switch (kind) {
    case TZrPassPhraseKind::EngineerList: return u"#kvt!"_s;
    case TZrPassPhraseKind::AgencyCodeTable: return u"vuqk"_s;
    case TZrPassPhraseKind::RockFormData: return u"vuqk"_s;
  }
  return QString();
}

bool ReadRegistryPassPhrase(TZrPassPhraseKind kind, QString& passPhrase) {
  TZrRegistry registry(TZrRootKey::CurrentUser, true);
  if (!registry.OpenKeyReadOnly(ZrPassPhraseKey())) return false;
  // A value of another type counts as no override.
  if (registry.GetDataType(ZrPassPhraseValueName(kind)) != TZrRegDataType::String) return false;
  return registry.ReadString(ZrPassPhraseValueName(kind), passPhrase);
}

TZrPassPhraseSource& Source() {
  static TZrPassPhraseSource source;
  return source;
}

}  // namespace

QString ZrPassPhraseKey() { return u"\\Software\\VarenSoftware\\Drillsuite\\PassPhrase"_s; }

QString ZrPassPhraseValueName(TZrPassPhraseKind kind) {
  switch (kind) {
    case TZrPassPhraseKind::EngineerList: return u"EngineerList"_s;
    case TZrPassPhraseKind::AgencyCodeTable: return u"AgencyCodeTable"_s;
    case TZrPassPhraseKind::RockFormData: return u"RockFormData"_s;
  }
  return QString();
}

// An installed source replaces the registry entirely: when it returns false, the default follows
// and the registry is not asked. An empty override also gives the default.
QString ZrPassPhrase(TZrPassPhraseKind kind) {
  QString value;
  const TZrPassPhraseSource& source = Source();
  const bool found = source ? source(kind, value) : ReadRegistryPassPhrase(kind, value);
  if (found && !value.isEmpty()) return value;
  return DefaultPassPhrase(kind);
}

bool ZrDeriveFileKey(TZrCrypt& crypt, TZrPassPhraseKind kind) {
  return crypt.DeriveKey(ZrPassPhrase(kind), kZrCalgSha1, kZrCalgRc4, kZrKeyLength128);
}

TZrPassPhraseSource SetPassPhraseSource(TZrPassPhraseSource source) {
  // The assignment below must follow at once, as a moved-from function has no specified content.
  TZrPassPhraseSource previous = std::move(Source());
  Source() = std::move(source);
  return previous;
}
