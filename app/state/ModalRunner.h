#pragma once
// Shows the program's own modal windows. The program runs them with exec();
// tests put a callback in its place, which sees the dialog (already loaded
// and laid out) and returns the result, so no test blocks.
#include <QDialog>
#include <functional>

namespace app {

class ModalRunner
{
public:
    using Hook = std::function<int(QDialog&)>;

    int run(QDialog& dialog) const { return m_hook ? m_hook(dialog) : dialog.exec(); }
    void setHook(Hook hook) { m_hook = std::move(hook); }

private:
    Hook m_hook;
};

} // namespace app
