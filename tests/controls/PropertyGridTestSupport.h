#pragma once
// A property grid on screen for the grid and collection editor tests, with
// helpers that press rows and use its in-place editors as a user would.
#include "ControlTestSupport.h"
#include "controls/ctlButton.h"
#include "controls/ctlComboBox.h"
#include "controls/ctlPropertyList.h"
#include "controls/ctlScrollV.h"
#include "controls/ctlTextBox.h"

#include <QLineEdit>
#include <QTest>
#include <vector>

namespace gridtest {

constexpr int RowHeight = 19;

// The y of the middle of row r (from 1) when row 1 is drawn at the top.
inline int rowY(int r) { return (r - 1) * RowHeight + 9; }

inline void pressRow(vantrel::ctlPropertyList& grid, int r, int x = 50)
{
    QTest::mousePress(&grid, Qt::LeftButton, {}, QPoint(x, rowY(r)));
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, QPoint(x, rowY(r)));
}

// A double click as the window system delivers it: press, release, double
// click (in place of the second press), release.
inline void doubleClickAt(QWidget* widget, QPoint pos)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

// Replaces the text box's text, then presses Enter.
inline void enterText(vantrel::ctlPropertyList& grid, const QString& text)
{
    grid.txtText()->setText(text);
    QTest::keyClick(grid.txtText()->txtText(), Qt::Key_Return);
}

// Opens the drop-down list and clicks its item `item` (from 1; at most 5
// items).
inline void chooseItem(vantrel::ctlComboBox& list, int item)
{
    QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(10, item * 20 + 10));
}

struct Change
{
    QString key;
    QVariant value;
};

// Records every PropertyChanged of a grid.
class ChangeLog
{
public:
    explicit ChangeLog(vantrel::ctlPropertyList& grid)
    {
        QObject::connect(&grid, &vantrel::ctlPropertyList::PropertyChanged,
                         [this](QString& key, QVariant& value) { changes.push_back({key, value}); });
    }
    std::vector<Change> changes;
};

} // namespace gridtest
