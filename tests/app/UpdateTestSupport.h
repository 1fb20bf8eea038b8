#pragma once
// Shared by the download and update tests: a bounded wait and file content.
#include <QByteArray>
#include <QElapsedTimer>
#include <QTest>

namespace testsupport {

// The bound of every wait: it only catches a hang.
constexpr int HangLimitMs = 30000;

// Lets events run until the condition holds; false after the hang limit.
template <typename Condition>
bool waitFor(Condition condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > HangLimitMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

// Bytes of every value in an order that no shifted copy repeats soon.
inline QByteArray patternBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 251) & 0xFF);
    return bytes;
}

} // namespace testsupport
