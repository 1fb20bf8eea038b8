/*
 * cutTexts() is the entry point: it compares the window title with platform::windowWidthForTitle,
 * then passes the window and each visible descendant to checkWidget(), which adds one message per
 * text that does not fit. checkWidget() measures with QFontMetricsF and applies only the rule of
 * the first type the widget casts to, tried in the order label, QAbstractButton, QGroupBox,
 * ctlButton, ctlPropertyList, ctlToolbar. shownText() and widest() prepare and measure the text,
 * and describe() formats each message.
 */
#pragma once
// Finds the texts of a window that its widgets cannot show whole in their
// own font: labels (a word-wrapped one by its height for its width), push
// buttons, check boxes and option buttons, group-box titles, flat buttons,
// the drawn captions of the property grid and the toolbox, and the window
// title (measured in the application's bold font with room for the title
// bar's icon and close box).
#include "controls/PropertyGridGeometry.h"
#include "controls/ctlButton.h"
#include "controls/ctlPropertyList.h"
#include "controls/ctlToolbar.h"
#include "platform/TitleWidth.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <string>
#include <vector>

namespace apptest {

// Least room between a label's text and the widget beside it.
constexpr int NeighbourGap = 3;

// Example: "Save && &Close" is shown as "Save & Close"; the placeholder keeps the doubled
// ampersand from being removed with the single ones.
inline QString shownText(QString text)
{
    // "&&" shows one ampersand; a single one marks the access key.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The width of the longest line, since a label's lines are stacked.
inline double widest(const QFontMetricsF& fm, const QString& text)
{
    double w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// Gives a message like QLabel "Name" needs 52.0 has 40.0, to which callers may add a reason in
// parentheses.
inline std::string describe(const QWidget* w, const QString& text, double need, double have)
{
    return (w->metaObject()->className() + QStringLiteral(" \"") + text + QStringLiteral("\" needs ") +
            QString::number(need, 'f', 1) + QStringLiteral(" has ") + QString::number(have, 'f', 1))
        .toStdString();
}

inline void checkWidget(QWidget* w, std::vector<std::string>& cut)
{
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // Empty labels and labels showing a pixmap are not measured, and neither is rich text: it
        // maps to an empty string and returns below.
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return;
        const QRect r = label->contentsRect();
        const QString text = label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())
                                 ? QString() : shownText(label->text());
        if (text.isEmpty())
            return;
        if (label->wordWrap()) {
            // A wrapping label fits if its height for its current width is no more than its
            // height; the message shows the first 40 characters.
            const int need = label->heightForWidth(label->width());
            if (need > label->height())
                cut.push_back(describe(w, text.left(40), need, label->height()) + " (height)");
            return;
        }
        const QFontMetricsF fm(label->font());
        const double need = widest(fm, text);
        if (need > r.width())
            cut.push_back(describe(w, text, need, r.width()));
        // One pixel of height is allowed, to absorb rounding of the fractional font height.
        if (fm.height() > r.height() + 1)
            cut.push_back(describe(w, text, fm.height(), r.height()) + " (height)");
        // A left-aligned text must not run into (or touch) a neighbour on
        // its right in the same row.
        if (label->parentWidget() && (label->alignment() & Qt::AlignLeft)) {
            // textRight is in the parent's coordinates, and trimmed() keeps trailing spaces from
            // counting as text.
            const double textRight = label->x() + r.left() + widest(fm, text.trimmed());
            for (QWidget* other : label->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                const QRect o = other->geometry();
                // Two widgets are in the same row when their vertical extents overlap.
                const bool sameRow = o.top() <= label->geometry().bottom() && o.bottom() >= label->y();
                // Only visible siblings that start right of the label count. Example: text ending
                // at 100 with a neighbour at 102 gives 103 > 102, so it is reported.
                if (other != label && other->isVisibleTo(label->window()) && sameRow && o.left() > label->x() &&
                    textRight + NeighbourGap > o.left())
                    cut.push_back(describe(w, text, textRight + NeighbourGap, o.left()) + " (touches " +
                                  other->metaObject()->className() + ")");
            }
        }
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const QString text = shownText(button->text());
        if (text.isEmpty())
            return;
        const QFontMetricsF fm(button->font());
        double need = fm.horizontalAdvance(text);
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(button);
            const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
            // A check box or option button also needs room for its indicator and the gap before
            // the text, both taken from the style.
            need += button->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                                 &opt, button) +
                    button->style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                                 &opt, button);
        } else {
            need += 6; // the button's frame and a little air
        }
        if (need > button->width())
            cut.push_back(describe(w, text, need, button->width()));
        return;
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        const QString text = shownText(group->title());
        // 16 pixels are added for the group box's frame around its title.
        const double need = QFontMetricsF(group->font()).horizontalAdvance(text) + 16;
        if (!text.isEmpty() && need > group->width())
            cut.push_back(describe(w, text, need, group->width()));
        return;
    }
    if (auto* flat = qobject_cast<vantrel::ctlButton*>(w)) {
        QFont bold = flat->surface().font();
        bold.setBold(true);
        // The caption is measured bold, plus 4 pixels.
        const double need = QFontMetricsF(bold).horizontalAdvance(flat->Caption()) + 4;
        if (need > flat->width())
            cut.push_back(describe(w, flat->Caption(), need, flat->width()));
        return;
    }
    if (auto* grid = qobject_cast<vantrel::ctlPropertyList*>(w)) {
        const QFontMetricsF fm(grid->surface().font());
        // Categories and properties are counted from 1 up to Count().
        for (int c = 1; c <= grid->Categories().Count(); ++c) {
            const auto category = grid->Categories().GetCategory(c);
            QFont bold = grid->surface().font();
            bold.setBold(true);
            // A category caption is measured bold from the expander's right edge and must end
            // before the vertical scroll bar.
            const double categoryNeed = vantrel::PropertyGridGeometry::ExpanderRight +
                                        QFontMetricsF(bold).horizontalAdvance(category->Caption());
            const double right = grid->width() - vantrel::PropertyGridGeometry::ScrollBarWidth;
            if (categoryNeed > right)
                cut.push_back(describe(w, category->Caption(), categoryNeed, right));
            const auto& properties = *category->Properties();
            for (int p = 1; p <= properties.Count(); ++p) {
                const QString caption = properties.GetProperty(p)->Caption();
                // A property caption must end before the separator between the caption and value
                // columns.
                const double need = vantrel::PropertyGridGeometry::CaptionTextX + fm.horizontalAdvance(caption);
                if (need > grid->separatorX())
                    cut.push_back(describe(w, caption, need, grid->separatorX()));
            }
        }
        return;
    }
    if (auto* toolbar = qobject_cast<vantrel::ctlToolbar*>(w)) {
        const QFontMetricsF fm(toolbar->surface().font());
        // Each toolbar caption must fit in the width less 22 pixels.
        const double have = toolbar->width() - 20 - 2;
        for (int i = 1; i <= toolbar->Count(); ++i) {
            const QString caption = toolbar->item(i).Caption();
            if (fm.horizontalAdvance(caption) > have)
                cut.push_back(describe(w, caption, fm.horizontalAdvance(caption), have));
        }
    }
}

// Every cut text of the window and its children, described for a message.
inline std::vector<std::string> cutTexts(QWidget* window)
{
    std::vector<std::string> cut;
    const int titleNeed = platform::windowWidthForTitle(window->windowTitle());
    // The title is only checked on a top-level window that has a title.
    if (window->isWindow() && !window->windowTitle().isEmpty() && titleNeed > window->width())
        cut.push_back(describe(window, window->windowTitle(), titleNeed, window->width()) + " (title)");
    checkWidget(window, cut);
    // findChildren() reaches all descendants, not only direct children, and widgets that would
    // stay hidden when the window is shown are skipped.
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->isVisibleTo(window))
            checkWidget(child, cut);
    return cut;
}

} // namespace apptest
