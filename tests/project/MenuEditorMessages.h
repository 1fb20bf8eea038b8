/*
 * Holds the refusal texts that the menu editor tests expect MenuEditorTree::add to return, as
 * inline constants so every including test shares one definition.
 */
#pragma once
// The menu editor's messages, as the user reads them.
#include <QString>

namespace menueditor {

inline const QString msgOnlyMenus = QStringLiteral("In der 1. Ebene k\u00f6nnen nur Men\u00fcs erzeugt werden!");
inline const QString msgCaption = QStringLiteral("Bitte geben Sie eine Beschriftung an!");
inline const QString msgName = QStringLiteral("Bitte geben Sie einen Men\u00fcnamen an!");
inline const QString msgMenuLevel = QStringLiteral("Men\u00fcs k\u00f6nnen nur in der 1. Ebene erzeugt werden!");
inline const QString msgMaxDepth = QStringLiteral("Max. Men\u00fctiefe erreicht!");

} // namespace menueditor
