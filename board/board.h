#pragma once

// The game model of the windowed edition: one game of hidden satellites on a
// grid of up to MAX_SIDE x MAX_SIDE positions. Knows nothing of windows.

#include <cstdint>

constexpr std::int16_t MAX_SIDE = 26;
constexpr std::int16_t MAX_SATELLITES = 127;

struct Vertex {
    std::int16_t directions; // directions (of eight) holding a satellite
    bool satellite;
    bool marked;
    bool checked;
};

struct VertexPos {
    std::int16_t x;
    std::int16_t y;
};

class Board {
public:
    Board() = default;
    ~Board() = default;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Starts a new game; sides are limited to 1..MAX_SIDE and the count to
    // 1..min(MAX_SATELLITES, xSize * ySize / 2 + 1).
    void Init(std::int16_t x, std::int16_t y, std::int16_t count);

    // False, changing nothing, when outside, marked or already checked.
    bool Check(std::int16_t x, std::int16_t y);
    // False, changing nothing, when outside or checked.
    bool ToggleMark(std::int16_t x, std::int16_t y);

    bool IsChecked(std::int16_t x, std::int16_t y) const;
    bool IsMarked(std::int16_t x, std::int16_t y) const;
    bool HasSatellite(std::int16_t x, std::int16_t y) const;
    std::int16_t Directions(std::int16_t x, std::int16_t y) const;

    std::int16_t XSize() const { return xSize; }
    std::int16_t YSize() const { return ySize; }
    std::int16_t SatelliteCount() const { return satelliteCount; }
    std::int16_t Found() const { return found; }
    std::int16_t Misses() const { return misses; }
    std::int16_t SatellitesLeft() const { return satelliteCount - found; }

private:
    void PlaceSatellite(std::int16_t index, std::int16_t x, std::int16_t y);
    void CountDirections();
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < xSize && y < ySize; }
    const Vertex* At(std::int16_t x, std::int16_t y) const;

    Vertex vertices[MAX_SIDE][MAX_SIDE];
    VertexPos satellites[MAX_SATELLITES];
    std::int16_t misses;
    std::int16_t found;
    std::int16_t xSize;
    std::int16_t ySize;
    std::int16_t satelliteCount;
};
