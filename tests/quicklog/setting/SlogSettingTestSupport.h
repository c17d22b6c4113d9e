#pragma once
// Small helpers for the setting group tests: JSON text in, written members out.

#include "Zrjson.h"
#include "ZrJsonDump.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The object of a JSON text; the test fails when the text does not parse.
inline TZrJsonObject ParseJson(const char* text) {
  TZrJsonObject json;
  EXPECT_TRUE(json.LoadFromStream(QByteArray(text))) << text;
  return json;
}

// The keys of an object's members in their order.
inline QStringList MemberKeys(const TZrBasicJsonArray& json) {
  QStringList keys;
  for (int i = 0; i < json.Count(); ++i) keys.append(json.Item(i)->Key);
  return keys;
}

// The group written into a fresh object.
template <class TGroup>
TZrJsonObject WriteGroup(const TGroup& group) {
  TZrJsonObject json;
  EXPECT_TRUE(group.WriteJson(&json));
  return json;
}

// The group's JSON text as a file would hold it.
template <class TGroup>
QByteArray GroupText(const TGroup& group) {
  QByteArray text;
  EXPECT_TRUE(WriteGroup(group).SaveToStream(text));
  return text;
}

// Written, read into a fresh group and written again: equal fields, the same text.
template <class TGroup>
void ExpectRoundTrip(const TGroup& group, TGroup fresh = TGroup()) {
  const TZrJsonObject json = WriteGroup(group);
  ASSERT_TRUE(fresh.ReadJson(&json));
  EXPECT_TRUE(fresh == group) << Dump(json).toStdString();
  EXPECT_EQ(GroupText(fresh), GroupText(group));
}

// Null objects: false both ways, the group unchanged.
template <class TGroup>
void ExpectNullObjectRefused(TGroup group) {
  const TGroup before = group;
  EXPECT_FALSE(group.ReadJson(nullptr));
  EXPECT_FALSE(group.WriteJson(nullptr));
  EXPECT_TRUE(group == before);
}

inline const QStringList kBaseKeys = {u"show"_s, u"x0"_s, u"y0"_s, u"caption_y0"_s, u"width"_s};
