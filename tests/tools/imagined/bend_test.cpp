// The bending of an imagined map's strips onto the board: the move, bend and settle lines of the
// inputs, a move undone exactly by its way back, the bow and taper doing what their lines say, an
// anchored continent kept joined to its anchor, and the bends' flow carrying the land its way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "tools/mapgen/bend.h"
#include "tools/mapgen/board_rules.h"

namespace {

using mapgen::Vec;

std::optional<mapgen::MapInputs> Load(const std::string& lines, std::string* error) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("bend_inputs_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(path) << "map Swamp\ngroup shift 0 0\nrow 0 1 2 10 100 10 50\n" << lines;
    auto inputs = mapgen::LoadMapInputs(path.string(), error);
    std::filesystem::remove(path);
    return inputs;
}

// Each bending line is read whole, or refused with its line number.
TEST(Bending, LinesAreReadOrRefusedWithTheirLine) {
    struct Case {
        std::string line;
        bool read;
    };
    const Case cases[] = {{"bend 10 20 30 0.1 -0.2 3 4", true},
                          {"bend 10 20 -1 0.1 -0.2 3 4", false},
                          {"bend 10 20 30 0.1 -0.2 3", false},
                          {"bends 4 200 0.7 0.2", true},
                          {"bends 4 10 0.7 0.2", false},
                          {"move 1,3 7 1.5 0.2 0.9 0.5 -0.3 5 6", true},
                          {"move 1,x 0 0 0 1 0 0 0 0", false},
                          {"move 1,,2 0 0 0 1 0 0 0 0", false},
                          {"move 0 0 0 0 1 0 0 0 0", false},
                          {"move 1 0 0 0 0 0 0 0 0", false},
                          {"move 1 -1 0 0 1 0 0 0 0", false},
                          {"move 1 0 0 0 1 0 0 0", false},
                          {"sway 30 300", true},
                          {"sway -1 300", false},
                          {"sway 30 10", false},
                          {"sway 30", false},
                          {"settle 30 80 20", true},
                          {"settle 0 80 20", false},
                          {"settle 30 20 20", false},
                          {"settle 30 80 0", false},
                          {"settle 30 80 101", false},
                          {"settle 30 80", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        // A bend after each line, for the lines that ask for bent strips.
        const auto inputs =
            Load("organic 8 60 7 20 6\n" + c.line + "\nbend 10 20 30 0.1 -0.2 3 4\n", &error);
        ASSERT_EQ(inputs.has_value(), c.read) << error;
        if (!c.read) {
            EXPECT_NE(error.find(":5:"), std::string::npos) << error;
        }
    }
    std::string error;
    const auto inputs = Load(
        "organic 8 60 7 20 6\nmove 1,3 7 1.5 0.2 0.9 0.5 -0.3 5 6\nbends 4 200 0.7 0.2\n"
        "sway 30 300\nsettle 30 80 20\n",
        &error);
    ASSERT_TRUE(inputs) << error;
    ASSERT_EQ(inputs->organic.moves.size(), 1u);
    const mapgen::MoveInputs& m = inputs->organic.moves[0];
    EXPECT_EQ(m.continents, (std::vector<int>{1, 3}));
    EXPECT_EQ(m.anchor, 7);
    EXPECT_EQ(m.axis, 1.5);
    EXPECT_EQ(m.turn, 0.2);
    EXPECT_EQ(m.scale, 0.9);
    EXPECT_EQ(m.bow, 0.5);
    EXPECT_EQ(m.taper, -0.3);
    EXPECT_EQ(m.dx, 5);
    EXPECT_EQ(m.dy, 6);
    // One bend in each 200-unit square of the medium board: 5 across and 4 down.
    EXPECT_EQ(inputs->organic.bends.size(), 20u);
    EXPECT_TRUE(inputs->organic.Bent());
    EXPECT_EQ(inputs->organic.sway, 30);
    EXPECT_EQ(inputs->organic.swayScale, 300);
    EXPECT_EQ(inputs->organic.settleTogether, 30);
    EXPECT_EQ(inputs->organic.settleApart, 80);
    EXPECT_EQ(inputs->organic.settleMost, 20);
    // Bending asks for the organic drawing.
    EXPECT_FALSE(Load("bend 10 20 30 0.1 -0.2 3 4\n", &error));
    EXPECT_NE(error.find("organic"), std::string::npos) << error;
    // Settling moves the seeds of bent strips alone.
    EXPECT_FALSE(Load("organic 8 60 7 20 6\nsettle 30 80 20\n", &error));
    EXPECT_NE(error.find("settling"), std::string::npos) << error;
}

mapgen::MoveInputs MoveOf(double axis, double turn, double scale, double bow, double taper) {
    mapgen::MoveInputs m;
    m.continents = {1};
    m.axis = axis, m.turn = turn, m.scale = scale, m.bow = bow, m.taper = taper;
    m.dx = 7, m.dy = -3;
    return m;
}

// The way back finds the very point the move took there, for moves of every kind, and the
// bow and the taper turn and grow the land as much as their lines say.
TEST(Bending, MovesGoBackExactlyAndBowAndTaperAsAsked) {
    const mapgen::MoveInputs moves[] = {MoveOf(0, 0, 1, 0, 0),
                                        MoveOf(0, 0.4, 0.8, 0, 0),
                                        MoveOf(0, 0, 1, 1.2, 0),
                                        MoveOf(0, 0, 1, -1.5, 0),
                                        MoveOf(0, 0, 1, 0, 0.4),
                                        MoveOf(0, 0, 1, 0, -0.3),
                                        MoveOf(1.2, -0.3, 1.1, 0.9, 0.3),
                                        MoveOf(std::numbers::pi / 2, 0.2, 0.85, -0.9, -0.2)};
    constexpr double cx = 300, cy = 200, half = 150;
    for (const mapgen::MoveInputs& m : moves) {
        SCOPED_TRACE(testing::Message() << "axis " << m.axis << " turn " << m.turn << " scale "
                                        << m.scale << " bow " << m.bow << " taper " << m.taper);
        const mapgen::Move move(m, cx, cy, half);
        for (double x = cx - half; x <= cx + half; x += 25)
            for (double y = cy - 40; y <= cy + 40; y += 20) {
                Vec back;
                ASSERT_TRUE(move.Back(move.Forward({x, y}), &back));
                EXPECT_NEAR(back.x, x, 1e-6);
                EXPECT_NEAR(back.y, y, 1e-6);
            }
        // Along the axis from end to end: the direction turns through the bow, and the land
        // at the far end stands e^(2 taper) times as large as at the near end.
        const Vec axis{std::cos(m.axis), std::sin(m.axis)};
        auto along = [&](double a) { return Vec{cx + axis.x * a, cy + axis.y * a}; };
        auto step = [&](double a) {
            const Vec p = move.Forward(along(a)), q = move.Forward(along(a + 0.01));
            return Vec{(q.x - p.x) / 0.01, (q.y - p.y) / 0.01};
        };
        const Vec near = step(-half), far = step(half - 0.01);
        const double turned =
            std::atan2(near.x * far.y - near.y * far.x, near.x * far.x + near.y * far.y);
        EXPECT_NEAR(turned, m.bow, 1e-3);
        EXPECT_NEAR(std::hypot(far.x, far.y) / std::hypot(near.x, near.y), std::exp(2 * m.taper),
                    1e-3);
    }
}

// A medium board of two blocks of land: territory 1 (continent 1) on top, territory 2
// (continent 2) below it and four times as long, touching along y = 300 from x = 400 to 500.
struct TwoBlocks {
    mapgen::Layout layout;
    std::vector<int> strips;
    TwoBlocks() {
        const mapgen::PictureSize medium = mapgen::BoardSize(2);
        strips.assign(static_cast<std::size_t>(medium.width) * medium.height, 0);
        for (int y = 250; y < 350; ++y)
            for (int x = 400; x < (y < 300 ? 500 : 800); ++x)
                strips[static_cast<std::size_t>(y * medium.width + x)] = y < 300 ? 1 : 2;
        layout.territories = 2;
        layout.continentOf = {0, 1, 2};
        layout.neighbours = {{}, {2}, {1}};
        layout.inputs.organic.on = true;
    }
    // The territory under each pixel of the bent medium board.
    std::vector<int> Bent() const { return mapgen::BentStrips(layout, strips).Owners(2); }
    int At(const std::vector<int>& owner, int x, int y) const {
        return owner[static_cast<std::size_t>(y * mapgen::BoardSize(2).width + x)];
    }
};

// A continent turned about its middle and anchored to its neighbour's territory stays joined to
// it there; without the anchor the turn takes it away. An anchor its own line moves, or that a
// later line moves, is refused.
TEST(Bending, AnAnchoredContinentStaysJoinedToItsAnchor) {
    for (const int anchor : {0, 1}) {
        SCOPED_TRACE("anchor " + std::to_string(anchor));
        TwoBlocks board;
        mapgen::MoveInputs m = MoveOf(0, -0.6, 1, 0, 0);
        m.continents = {2}, m.anchor = anchor, m.dx = m.dy = 0;
        board.layout.inputs.organic.moves = {m};
        std::string error;
        ASSERT_TRUE(mapgen::CheckMoves(board.layout, &error)) << error;
        const std::vector<int> owner = board.Bent();
        int joined = 0;
        for (int y = 200; y < 400; ++y)
            for (int x = 300; x < 600; ++x)
                joined += board.At(owner, x, y) == 1 && board.At(owner, x, y + 1) == 2;
        if (anchor == 0) {
            EXPECT_EQ(joined, 0);
        } else {
            EXPECT_GT(joined, 10);
        }
        // Territory 1 never moves.
        EXPECT_EQ(board.At(owner, 405, 255), 1);
    }
    TwoBlocks board;
    mapgen::MoveInputs first = MoveOf(0, -0.6, 1, 0, 0), second = first;
    first.continents = {2}, first.anchor = 1;
    second.continents = {1};
    board.layout.inputs.organic.moves = {first, second};
    std::string error;
    EXPECT_FALSE(mapgen::CheckMoves(board.layout, &error));
    EXPECT_NE(error.find("move 1"), std::string::npos) << error;
    first.anchor = 2;
    board.layout.inputs.organic.moves = {first};
    EXPECT_FALSE(mapgen::CheckMoves(board.layout, &error));
}

// A bend's shift carries the land its way, and a swell grows it about the bend's centre.
TEST(Bending, BendsCarryTheLandTheirWay) {
    TwoBlocks board;
    mapgen::BendInputs shift;
    shift.dx = 30, shift.dy = -20;
    board.layout.inputs.organic.bends = {shift};
    std::vector<int> owner = board.Bent();
    EXPECT_EQ(board.At(owner, 432, 232), 1);
    EXPECT_EQ(board.At(owner, 528, 328), 2);
    EXPECT_EQ(board.At(owner, 405, 255), 0);
    mapgen::BendInputs swell;
    swell.x = 450, swell.y = 300, swell.swell = std::log(1.5);
    board.layout.inputs.organic.bends = {swell};
    owner = board.Bent();
    // Territory 1's corner 50 from the centre each way now stands 75 from it.
    EXPECT_EQ(board.At(owner, 378, 228), 1);
    EXPECT_EQ(board.At(owner, 372, 222), 0);
    EXPECT_EQ(board.At(owner, 521, 371), 2);
}

}  // namespace
