// The headers the test sources read most, compiled once per build and shared by every test
// executable (ZR_TESTS_PCH). Only headers whose contents do not depend on a target's own
// definitions belong here: QtTest changes with the Qt modules a test links and with the
// test's build folder, so each test includes it itself.
#pragma once

#include "ZrPrecompiled.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <tuple>

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#if __has_include(<QWidget>)
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPageSize>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#endif

#include <gmock/gmock.h>
#include <gtest/gtest.h>
