#pragma once
// The designs the benchmark measures: N components cycling through the
// fifteen types on a grid, with realistic properties, once as a Korvi design
// and once as a Qt form file with the same widgets at the same places.
#include <QString>
#include <vector>

namespace project {
class DesignModel;
}

namespace bench {

struct BenchItem
{
    int typeCode;
    QString name;
    int left, top, width, height;
};

// N components, types 1..15 in turn, 16 to a row.
std::vector<BenchItem> benchLayout(int count);
// The canvas size that holds the layout.
int layoutWidth(const std::vector<BenchItem>& items);
int layoutHeight(const std::vector<BenchItem>& items);

// Writes the small picture every picture component shows.
void writeBenchPicture(const QString& path);

// Places the layout into an empty model, with captions, entries, a menu
// tree and database settings.
void buildKorviDesign(project::DesignModel& model, const std::vector<BenchItem>& items, const QString& picturePath);

// A ".ui" form with the same widgets at absolute positions.
QString formText(const std::vector<BenchItem>& items, const QString& picturePath);

} // namespace bench
