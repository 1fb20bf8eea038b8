#pragma once
// Shared by the download and update tests: a bounded wait, file content and
// a writer that lets a reader blocked on a FIFO go.
#include <QByteArray>
#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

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

// Opens the FIFO at path for writing once the wait's bound is over, which
// ends a reader's blocked open: a hang then shows as a failure.
class FifoReleaser
{
public:
    explicit FifoReleaser(QByteArray path)
        : m_path(std::move(path)), m_thread([this] {
              for (int waited = 0; !m_done && waited < HangLimitMs; waited += 10)
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              if (m_done)
                  return;
              const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
              m_released = fd >= 0;
              if (fd >= 0)
                  ::close(fd);
          })
    {
    }
    ~FifoReleaser() { finish(); }
    // Ends the wait; true when a reader had to be let go.
    bool finish()
    {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_released;
    }

private:
    QByteArray m_path;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_released{false};
    std::thread m_thread;
};

} // namespace testsupport
