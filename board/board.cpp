// The windowed edition's rules: a new game's placement and counts, checks and marks.
#include "board.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct Step {
    int dx;
    int dy;
};

// Up, up-right, right, down-right, down, down-left, left, up-left.
constexpr Step RAYS[8] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

} // namespace

void Board::Init(std::int16_t x, std::int16_t y, std::int16_t count)
{
    // Sides of at least 1 and a count of at most half the positions plus one
    // leave a free position for every draw below.
    xSize = std::clamp<std::int16_t>(x, 1, MAX_SIDE);
    ySize = std::clamp<std::int16_t>(y, 1, MAX_SIDE);
    satelliteCount = std::min<std::int16_t>(count, MAX_SATELLITES);
    // A 3 x 3 board asked for 20 gets 9 / 2 + 1 = 5. The lower bound comes last, so a count of
    // zero or less becomes 1.
    satelliteCount = std::min<std::int16_t>(satelliteCount, xSize * ySize / 2 + 1);
    satelliteCount = std::max<std::int16_t>(satelliteCount, 1);

    misses = 0;
    found = 0;
    for (int i = 0; i < xSize; ++i) {
        for (int j = 0; j < ySize; ++j) {
            vertices[i][j] = Vertex{0, false, false, false};
        }
    }

    // i advances only after a free position was drawn, so a repeated draw is simply tried again.
    // The same srandom seed and arguments give the same board.
    for (std::int16_t i = 0; i < satelliteCount;) {
        auto px = static_cast<std::int16_t>(random() % xSize);
        auto py = static_cast<std::int16_t>(random() % ySize);
        if (!vertices[px][py].satellite) {
            PlaceSatellite(i, px, py);
            ++i;
        }
    }
    // Needs every satellite in place, since a ray stops at the next one.
    CountDirections();
}

void Board::PlaceSatellite(std::int16_t index, std::int16_t x, std::int16_t y)
{
    vertices[x][y].satellite = true;
    satellites[index] = VertexPos{x, y};
}

// Walks outwards from the satellites rather than searching from each vertex. A ray ends at the
// edge or at the next satellite, so a vertex is counted at most once per direction, 8 in all. On a
// 5 x 1 board with satellites at x = 0 and 3, x = 1 and 2 get 2, and x = 4 gets 1.
void Board::CountDirections()
{
    for (int i = 0; i < satelliteCount; ++i) {
        for (const Step& step : RAYS) {
            int x = satellites[i].x + step.dx;
            int y = satellites[i].y + step.dy;
            while (Inside(x, y) && !vertices[x][y].satellite) {
                ++vertices[x][y].directions;
                x += step.dx;
                y += step.dy;
            }
        }
    }
}

// Null outside the current sides, which lets the queries below answer false or 0 there.
const Vertex* Board::At(std::int16_t x, std::int16_t y) const
{
    return Inside(x, y) ? &vertices[x][y] : nullptr;
}

bool Board::Check(std::int16_t x, std::int16_t y)
{
    if (!Inside(x, y)) {
        return false;
    }
    Vertex& v = vertices[x][y];
    // Refusing a second check keeps found from passing satelliteCount.
    if (v.marked || v.checked) {
        return false;
    }
    if (v.satellite) {
        ++found;
    } else {
        ++misses;
    }
    v.checked = true;
    return true;
}

bool Board::ToggleMark(std::int16_t x, std::int16_t y)
{
    if (!Inside(x, y) || vertices[x][y].checked) {
        return false;
    }
    // Check refuses marked vertices and this method checked ones, so no vertex is ever both.
    vertices[x][y].marked = !vertices[x][y].marked;
    return true;
}

bool Board::IsChecked(std::int16_t x, std::int16_t y) const
{
    const Vertex* v = At(x, y);
    return v != nullptr && v->checked;
}

bool Board::IsMarked(std::int16_t x, std::int16_t y) const
{
    const Vertex* v = At(x, y);
    return v != nullptr && v->marked;
}

bool Board::HasSatellite(std::int16_t x, std::int16_t y) const
{
    const Vertex* v = At(x, y);
    return v != nullptr && v->satellite;
}

std::int16_t Board::Directions(std::int16_t x, std::int16_t y) const
{
    const Vertex* v = At(x, y);
    return v != nullptr ? v->directions : 0;
}
