/*
 * Maps a tool number to a fixed row that says what to create. The table is built on the first call
 * and searched linearly, and the returned pointers point into this static table.
 */
#include "app/canvas/CreationTable.h"

#include <vector>

namespace app {

const CreationRow* creationRow(int tool)
{
    // Only the first call's copy of caption enters the table, because the static is initialised
    // once.
    const QString caption = QStringLiteral("Caption");
    // The rows hold tools 1 to 15. Rows 4, 5, 6 and 9 name a property but have an empty text, so a
    // new component gets that property set to the empty string. Row 2's bare "%1" makes a button's
    // caption just its number, so 3 gives "3".
    static const std::vector<CreationRow> table = {
        {1, QStringLiteral("dEtikett"), QStringLiteral("hatEtikett"), caption, QStringLiteral("Etikett %1"), false},
        {2, QStringLiteral("dButton"), QStringLiteral("hatKnopf"), caption, QStringLiteral("%1"), false},
        {3, QStringLiteral("dText"), QStringLiteral("hatTextfeld"), caption, QStringLiteral("Textfeld %1"), false},
        {4, QStringLiteral("dZeichenbereich"), QStringLiteral("hatZeichenbereich"), caption, QString(), false},
        {5, QStringLiteral("dZeilenbereich"), QStringLiteral("hatZeilenbereich"), caption, QString(), false},
        {6, QStringLiteral("dPassword"), QStringLiteral("hatPasswortfeld"), caption, QString(), false},
        {7, QStringLiteral("dSchalter"), QStringLiteral("hatSchalter"), caption, QStringLiteral("Schalter %1"), false},
        {8, QStringLiteral("dOptionsgruppe"), QStringLiteral("hatOptionsgruppe"), QString(), QString(), false},
        {9, QStringLiteral("dAuswahl"), QStringLiteral("hatAuswahl"), QStringLiteral("Entries"), QString(), false},
        {10, QStringLiteral("dRegler"), QStringLiteral("hatRegler"), QString(), QString(), false},
        {11, QStringLiteral("dFortschritt"), QStringLiteral("hatFortschrittsbalken"), QString(), QString(), false},
        {12, QStringLiteral("dTabelle"), QStringLiteral("hatTabelle"), QString(), QString(), false},
        {13, QStringLiteral("dBild"), QStringLiteral("hatBild"), QString(), QString(), true},
        {14, QStringLiteral("dMusik"), QStringLiteral("hatTon"), QString(), QString(), true},
        {15, QStringLiteral("dVideo"), QStringLiteral("hatFilm"), QString(), QString(), true},
    };
    // The first row whose tool matches is returned. Any other number, 0 included, yields nullptr,
    // which callers treat as no tool.
    for (const CreationRow& row : table)
        if (row.tool == tool)
            return &row;
    return nullptr;
}

} // namespace app
