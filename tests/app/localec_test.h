#pragma once
// Test helper: a test run as on a system left in English, under the C
// locale.

#include <QtTest>

// Runs the test functions of `test` under the C locale, in an application
// of class A (QCoreApplication, or QApplication for windows).
template <typename A>
int ExecuterSousLocaleC(QObject& test, int argc, char** argv)
{
    // Before the application reads the locale.
    qputenv("LANG", "C");
    qputenv("LC_ALL", "C");
    qunsetenv("LANGUAGE");
    A application(argc, argv);
    return QTest::qExec(&test, argc, argv);
}
