#pragma once
// Design component for the Java class Tabelle, a table with titled columns.
// The column titles are a collection value, one entry per column.
#include "components/DesignComponent.h"

namespace components {

class dTabelle : public DesignComponent
{
    Q_OBJECT
public:
    explicit dTabelle(QWidget* parent = nullptr);

    int typeCode() const override { return 12; }
    QString className() const override { return QStringLiteral("dTabelle"); }
    QString javaClass() const override { return QStringLiteral("Tabelle"); }

    int32_t Rows() const { return m_rows; }
    // Moves the value into 1..50 and repaints.
    void setRows(int32_t rows);
    const QString& Columns() const { return m_columns; }
    void setColumns(const QString& columns);
    // 0 for "", otherwise the number of entries (empty ones count).
    int columnCount() const;
    // The name of a column without a title, from index 0: "A" to "Z", then
    // "AA", "AB" and on.
    static QString defaultColumnTitle(int index);

    QString CreateInitText(float x, float y) const override;
    QString CreateKVIString(int32_t x, int32_t y) const override;
    void Refresh() override;

    static constexpr double MinWidth = 1500;  // twips
    static constexpr double MinHeight = 1065; // twips
    static constexpr int MinRows = 1;
    static constexpr int MaxRows = 50;
    static const QColor BackColour;

protected:
    void handleResize() override;

private:
    int32_t m_rows = 3;
    QString m_columns;
};

} // namespace components
