#pragma once
// Design component for the Java class Auswahl, a drop-down list. Its
// entries are a collection value with one caption per entry; the preview
// shows the first one. The height is always 300 twips.
#include "components/DesignComponent.h"

namespace components {

class dAuswahl : public DesignComponent
{
    Q_OBJECT
public:
    explicit dAuswahl(QWidget* parent = nullptr);

    int typeCode() const override { return 9; }
    QString className() const override { return QStringLiteral("dAuswahl"); }
    QString javaClass() const override { return QStringLiteral("Auswahl"); }

    const QString& Entries() const { return m_entries; }
    void setEntries(const QString& entries);
    // The entry the preview shows: the text before the first character 0.
    const QString& ShownEntry() const { return m_shownEntry; }

    QString CreateInitText(float x, float y) const override;
    QString CreateKVIString(int32_t x, int32_t y) const override;
    void Refresh() override;

    static constexpr double FixedHeight = 300; // twips
    static const QColor OutlineColour;

protected:
    void handleResize() override;

private:
    QString m_entries;
    QString m_shownEntry;
};

} // namespace components
