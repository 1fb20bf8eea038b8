#pragma once
// Scoped process limits that make file operations fail the way a full disk,
// a quota or a refused open do, whoever runs the tests (root included, whom
// file permissions do not stop). Each guard restores the previous limit when
// it ends, so the test program itself is not hurt; nothing but the code under
// test should create or grow files while one is active.
#include <algorithm>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace testsupport {

class ScopedResourceLimit
{
public:
    ScopedResourceLimit(int resource, rlim_t soft) : m_resource(resource)
    {
        m_saved_ok = getrlimit(m_resource, &m_saved) == 0;
        rlimit lowered = m_saved;
        lowered.rlim_cur = m_saved.rlim_max == RLIM_INFINITY ? soft : std::min(soft, m_saved.rlim_max);
        m_active = m_saved_ok && setrlimit(m_resource, &lowered) == 0;
    }
    ~ScopedResourceLimit()
    {
        if (m_active)
            setrlimit(m_resource, &m_saved);
    }
    ScopedResourceLimit(const ScopedResourceLimit&) = delete;
    ScopedResourceLimit& operator=(const ScopedResourceLimit&) = delete;

    bool active() const { return m_active; }

private:
    int m_resource;
    rlimit m_saved{};
    bool m_saved_ok = false;
    bool m_active = false;
};

// No regular file can grow beyond this many bytes: a write past the limit
// writes what fits and then fails (EFBIG). SIGXFSZ, which would end the
// process, is ignored meanwhile; the limit is lifted before the signal's
// handler comes back.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
        : m_savedHandler(std::signal(SIGXFSZ, SIG_IGN)),
          m_limit(std::make_unique<ScopedResourceLimit>(RLIMIT_FSIZE, bytes))
    {
    }
    ~FileSizeLimit()
    {
        m_limit.reset();
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return m_limit->active(); }

private:
    void (*m_savedHandler)(int);
    std::unique_ptr<ScopedResourceLimit> m_limit;
};

// No file can be opened: every new descriptor fails (EMFILE), while those
// already open keep working.
class NoNewFiles
{
public:
    NoNewFiles() : m_limit(RLIMIT_NOFILE, 0) {}
    bool active() const { return m_limit.active(); }

private:
    ScopedResourceLimit m_limit;
};

} // namespace testsupport
