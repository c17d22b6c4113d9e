#pragma once
// The numbers of a setting file for tables that set each one in turn to a hostile value.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// The path of every number in a JSON value ("a/b/3/c"), in document order.
inline void ZrCollectJsonNumbers(const QJsonValue& value, const QString& at, QStringList& paths) {
  if (value.isDouble()) {
    paths << at;
  } else if (value.isObject()) {
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
      ZrCollectJsonNumbers(it.value(), at.isEmpty() ? it.key() : at + u'/' + it.key(), paths);
  } else if (value.isArray()) {
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size(); ++i)
      ZrCollectJsonNumbers(array.at(i), at + u'/' + QString::number(i), paths);
  }
}

// The value with the number at the path (steps of ZrCollectJsonNumbers) replaced.
inline QJsonValue ZrJsonWithNumber(const QJsonValue& value, QStringList path, double number) {
  if (path.isEmpty()) return number;
  const QString step = path.takeFirst();
  if (value.isArray()) {
    QJsonArray array = value.toArray();
    const qsizetype i = step.toInt();
    array[i] = ZrJsonWithNumber(array.at(i), path, number);
    return array;
  }
  QJsonObject object = value.toObject();
  object[step] = ZrJsonWithNumber(object.value(step), path, number);
  return object;
}

// The hostile values each number is set to: below the smallest length, the empty one, and one
// far beyond any page.
inline constexpr double kZrHostileNumbers[] = {-1.0, 0.0, 1e9};
