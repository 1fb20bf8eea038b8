#include "project/MenuLineReader.h"

#include "platform/Collection.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

namespace project {

namespace {

const QString AppendTag = QStringLiteral("-1");

// The walkers of the tree (saving, the Java text, freeing it) go down level
// by level. A file that nests submenus without end fails here, before the
// tree outgrows them, as a recursion that runs out of stack would.
constexpr int MostLevels = 100;

platform::RuntimeError outOfStackSpace()
{
    return platform::RuntimeError(28, QStringLiteral("Nicht gen\u00fcgend Stapelspeicher"));
}

} // namespace

void MenuLineReader::readLine(const QString& line)
{
    using platform::fieldAt;
    const QStringList fields = platform::splitEntries(line);
    const int depth = platform::valueToInt16(fieldAt(fields, 0));

    if (depth == 0) {
        const QString name = fieldAt(fields, 2);
        const QString caption = fieldAt(fields, 3);
        auto menu = std::make_shared<cMenu>();
        menu->setName(name);
        menu->setCaption(caption);
        menu->setEntryType(cMenu::Menu);
        m_menus.push_back(menu);
        m_current = menu.get();
        m_depth = 1;
        m_level = 0;
        return;
    }
    if (!m_current)
        return;
    if (depth < m_depth) {
        m_current = m_current->Parent();
        m_depth = depth;
        --m_level;
    }
    if (depth != m_depth)
        return;
    // Climbing above a top-level menu leaves nothing to add to.
    if (!m_current)
        throw platform::RuntimeError::objectNotSet();

    const int kind = platform::valueToInt16(fieldAt(fields, 1));
    if (kind == cMenu::Item) {
        m_current->AddEntry(fieldAt(fields, 2), cMenu::Item, AppendTag);
    } else if (kind == cMenu::Separator) {
        m_current->AddEntry(QString(), cMenu::Separator, AppendTag);
    } else {
        if (m_level >= MostLevels)
            throw outOfStackSpace();
        ++m_level;
        m_current = m_current->AddEntry(fieldAt(fields, 2), cMenu::Submenu, AppendTag);
        m_depth = 2;
    }
}

} // namespace project
