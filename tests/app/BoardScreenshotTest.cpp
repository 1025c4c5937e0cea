// What the player sees of the board, read back from the window's pixels under the offscreen
// driver: level 1 dealt for a new player, and the board's finish on small level files at both
// portrait window sizes: the frame closed all round, refills entering under its top edge, and
// row and column beams that are visible strokes inside the board.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "app/GameApp.h"
#include "board/GribSpawner.h"
#include "core/BoardRunState.h"
#include "engine/sdl/SdlWindow.h"
#include "profile/ProfileFile.h"
#include "shell/GameCurtain.h"
#include "shell/ReadyGoPanel.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

namespace fs = std::filesystem;

// Which of the four dominant candy hues of level 1 (red drop, yellow star, green hexagon, blue
// diamond) a pixel shows, or -1. Saturated, bright pixels only, so panels and the floor do not
// count.
int CandyHue(uint8_t r, uint8_t g, uint8_t b) {
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (hi < 120 || hi - lo < 110) return -1;
    if (r == hi && g < 90 && b < 110) return 0;
    if (r > 200 && g > 170 && b < 90) return 1;
    if (g == hi && r < 140 && b < 140) return 2;
    if (b == hi && r < 120) return 3;
    return -1;
}

// A profile that has accepted the terms, so no prompt covers the board; a new player goes
// straight into level 1.
void NewPlayerProfile(const fs::path& profile) {
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(profile.string() + suffix);
    profile::OpenProfile(profile.string())->SetInt("DB_Anewuser", 1);
}

// An RGBA copy of a PNG.
struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    const uint8_t* At(int x, int y) const { return px.data() + (size_t(y) * w + x) * 4; }
    bool Bright(int x, int y) const {
        const uint8_t* p = At(x, y);
        return std::min({p[0], p[1], p[2]}) >= 235;
    }
};

Image LoadImage(const fs::path& file) {
    Image image;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return image;
    image.w = rgba->w;
    image.h = rgba->h;
    image.px.resize(size_t(image.w) * image.h * 4);
    for (int y = 0; y < image.h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::copy(row, row + image.w * 4, image.px.data() + size_t(y) * image.w * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

TEST(BoardScreenshot, NewPlayerSeesLevelOneDealtOnTheBoard) {
    const fs::path dir = fs::path(BONBON_BINARY_DIR) / "shots";
    fs::create_directories(dir);
    const fs::path profile = dir / "board-shot-profile.db";
    const fs::path shot = dir / "board_level1.png";
    NewPlayerProfile(profile);
    // This picture is of the dealt board; level 1's tutorial dims it (tests/guide show that).
    profile::OpenProfile(profile.string())->SetInt("DB_GuideDone_1", 1);
    fs::remove(shot);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    std::ostringstream out, err;
    ASSERT_EQ(RunMain({"--frames", "400", "--screenshot", shot.string(), "--profile",
                       profile.string(), "--data", BONBON_DATA_DIR},
                      out, err),
              0)
        << err.str();
    UI::Reset();

    const Image image = LoadImage(shot);
    ASSERT_GT(image.w, 0) << IMG_GetError();
    // The board sits in the middle of the portrait screen, below the HUD.
    std::array<int, 4> hueCount{};
    const int x0 = image.w / 6, x1 = image.w * 5 / 6;
    const int y0 = image.h * 3 / 10, y1 = image.h * 3 / 4;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = image.At(x, y);
            if (int hue = CandyHue(p[0], p[1], p[2]); hue >= 0) ++hueCount[hue];
        }
    }
    const int area = (x1 - x0) * (y1 - y0);
    for (int hue = 0; hue < 4; ++hue) {
        EXPECT_GT(hueCount[hue], area / 400) << "candy colour " << hue << " missing from the board";
    }
}

// --- the board's finish on small level files ---------------------------------------------------

// A 7 x 7 level 1 from `obj` rows (top first, "." a random candy, "_" no cell, "A:1" an A candy of
// special kind 1 as in the level file's obj field 1).
std::string LevelFile(const std::vector<std::string>& obj) {
    auto grid = [&](const std::string& fill, bool floor) {
        std::string out = "[";
        for (size_t r = 0; r < obj.size(); ++r) {
            std::istringstream row(obj[r]);
            std::string item;
            out += r ? ",[" : "[";
            for (int c = 0; row >> item; ++c) {
                std::string cell = fill;
                if (floor) cell = item == "_" ? "E#@#0#@#" : "X#@#0#@#";
                if (fill == "obj") {
                    const auto colon = item.find(':');
                    cell = item == "." || item == "_"
                               ? "@#@#0#@#"
                               : item.substr(0, colon) + "#" +
                                     (colon == std::string::npos ? "@" : item.substr(colon + 1)) +
                                     "#0#@#";
                }
                out += (c ? ",\"" : "\"") + cell + "\"";
            }
            out += "]";
        }
        return out + "]";
    };
    // Star thresholds no test board reaches: a star flying up to the score bar would cross the
    // strip the refill test watches above the frame.
    return R"({"name": 1, "isOpenGuide": "0",
  "Objective": {"levelTpye": 1, "imove": 20, "target": [{"C": 50}], "targetPeople": {"1": "owl"},
                "RemainMoveChangeSkill": {"H_SKILL": 150}},
  "levelMasteryScore1": 800000, "levelMasteryScore2": 2000000, "levelMasteryScore3": 3500000,
  "iPandaScore": 1000, "gemSpawnChance": {"A": 1, "B": 1, "D": 1, "E": 1},
  "board": {"visibleSize": {"width": 7, "height": 7}, "ice": )" +
           grid("X#0#N#", false) + ",\n\"transfer\": " + grid("N#0#", false) +
           ",\n\"sub\": " + grid("", true) + ",\n\"barrier\": " + grid("N#0#", false) +
           ",\n\"top\": " + grid("@#0#0#", false) + ",\n\"obj\": " + grid("obj", false) + "}}";
}

struct WindowSize {
    int width, height;
};

// The real game in an offscreen window of a given size, booted into a level file written as
// level 1 of a data folder whose other resources are the shipped ones.
class BoardWindow {
  public:
    BoardWindow(const std::string& name, const std::string& level, WindowSize size)
        : dir_(fs::path(BONBON_BINARY_DIR) / "shots" / (name + std::to_string(size.width))),
          pictures_(dir_ / "data") {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        fs::remove_all(dir_);
        const fs::path data = dir_ / "data";
        const fs::path shipped = BONBON_DATA_DIR;
        fs::create_directories(data / "Data" / "level");
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "Data")
                fs::create_directory_symlink(entry.path(), data / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(shipped / "Data")) {
            if (entry.path().filename() != "level")
                fs::create_symlink(entry.path(), data / "Data" / entry.path().filename());
        }
        std::ofstream(data / "Data" / "level" / "lv1_1.json") << level;
        NewPlayerProfile(dir_ / "profile.db");
        engine::WindowOptions options;
        options.width = size.width;
        options.height = size.height;
        open_ = window_.Open(options, pictures_);
        AppOptions app;
        app.dataDir = data.string();
        app.profilePath = (dir_ / "profile.db").string();
        // A scripted run: the same deal and cascade every time, and no network time answering at
        // a step the wall clock picks.
        app.frames = 0;
        app_ = std::make_unique<GameApp>(app);
        app_->Boot();
        scale_ = static_cast<float>(size.width) / engine::kScreenWidth;
    }
    ~BoardWindow() {
        app_.reset();
        UI::Reset();
    }

    // Steps until the board and its frame are built; false if they never are. The level intro
    // and the curtain are put away at once, so that nothing covers the board as it settles
    // after the deal.
    bool StepToBoard() {
        for (int i = 0; i < 2000 && open_; ++i) {
            if (GribSpawner::spawn != nullptr && !GribSpawner::spawn->frame.empty()) {
                if (ReadyGoPanel* intro = ReadyGoPanel::panel) intro->Root().SetVisible(false);
                UI::Instance().ClosePanel(false, true);
                if (GameCurtain* curtain = GameCurtain::action) curtain->Hide();
                return true;
            }
            Step(1);
        }
        return false;
    }
    void Step(int steps) {
        for (int i = 0; i < steps; ++i) {
            window_.PumpEvents(app_->Runtime());
            app_->Step(1);
        }
    }
    Image Shot() {
        window_.Draw(app_->Runtime());
        const fs::path file = dir_ / "shot.png";
        window_.Screenshot(file);
        return LoadImage(file);
    }
    // The window pixel of a board point (world units).
    engine::Vec2 Pixel(engine::Vec2 world) const {
        return app_->Runtime().GetCamera().WorldToScreen(world) * scale_;
    }
    // Window pixels per world unit.
    float Unit() const { return app_->Runtime().GetCamera().pixelsPerUnit * scale_; }
    // The board root's world position of cell (row, col)'s centre.
    engine::Vec2 CellCentre(int row, int col) const {
        const auto& cell = GribSpawner::spawn->CellObjArray.At(row, col);
        engine::Node* node = cell ? cell->node.Get() : nullptr;
        return node ? node->Transform().position
                    : GribSpawner::spawn->CellObjArray.At(0, 0)->node.Get()->Transform().position +
                          GetPositionByRowCol(row, col);
    }
    // Shows or hides every frame piece.
    void ShowFrame(bool visible) {
        engine::Node* root = GribSpawner::spawn->CellObjArray.At(0, 0)->node.Get()->Parent();
        for (engine::Node* child : root->Children()) {
            const auto& picture = child->GetPicture();
            if (picture && picture->resource.rfind("Pictures/frame/", 0) == 0)
                child->SetVisible(visible);
        }
    }

  private:
    fs::path dir_;
    engine::Resources pictures_;  // the window keeps a reference
    engine::SdlWindow window_;
    bool open_ = false;
    std::unique_ptr<GameApp> app_;
    float scale_ = 1.0f;
};

class BoardFinish : public ::testing::TestWithParam<WindowSize> {};

// A striped candy in a ready-made line in row 3 and a column special in column 5: both fire as
// the board settles after the deal, and their cells refill from the top.
const std::vector<std::string> kBeamLevel = {
    ". . . . . . .",    //
    ". . . . . . .",    //
    ". . . . . E .",    //
    "A A A:1 . . E .",  //
    ". . . . . E:2 .",  //
    ". . . . . . .",    //
    ". . . . . . .",    //
};

TEST_P(BoardFinish, RefillsEnterUnderTheFrameTopEdge) {
    BoardWindow game("refill", LevelFile(kBeamLevel), GetParam());
    ASSERT_TRUE(game.StepToBoard());
    const float cell = kCandySzie * game.Unit();
    const engine::Vec2 topLeft =
        game.Pixel(game.CellCentre(6, 0) + engine::Vec2{-kCandySzie / 2, kCandySzie / 2});
    const engine::Vec2 topRight =
        game.Pixel(game.CellCentre(6, 6) + engine::Vec2{kCandySzie / 2, kCandySzie / 2});
    // Above the cells' top edge nothing of a candy may show while the cascade refills.
    const int y0 = static_cast<int>(topLeft.y - 0.45f * cell), y1 = static_cast<int>(topLeft.y) - 1;
    for (int frame = 0; frame < 90; frame += 3) {
        const Image image = game.Shot();
        ASSERT_GT(image.w, 0);
        int candyPixels = 0;
        for (int y = std::max(0, y0); y < y1; ++y) {
            for (int x = static_cast<int>(topLeft.x); x < static_cast<int>(topRight.x); ++x) {
                const uint8_t* p = image.At(x, y);
                if (CandyHue(p[0], p[1], p[2]) >= 0) ++candyPixels;
            }
        }
        EXPECT_EQ(candyPixels, 0) << "a candy shows above the frame " << frame << " steps in";
        game.Step(3);
    }
}

TEST_P(BoardFinish, BeamsAreStrokesThatStayInsideTheBoard) {
    BoardWindow game("beam", LevelFile(kBeamLevel), GetParam());
    ASSERT_TRUE(game.StepToBoard());
    const float cell = kCandySzie * game.Unit();
    const float half = kCandySzie / 2;
    const engine::Vec2 lo = game.Pixel(game.CellCentre(0, 0) + engine::Vec2{-half, -half});
    const engine::Vec2 hi = game.Pixel(game.CellCentre(6, 6) + engine::Vec2{half, half});
    // The board's outline on screen (y down), with room for the frame band.
    const int left = static_cast<int>(lo.x - 0.2f * cell),
              right = static_cast<int>(hi.x + 0.2f * cell);
    const int top = static_cast<int>(hi.y - 0.2f * cell),
              bottom = static_cast<int>(lo.y + 0.2f * cell);
    const engine::Vec2 rowAt = game.Pixel(game.CellCentre(3, 2));
    const engine::Vec2 colAt = game.Pixel(game.CellCentre(2, 5));
    const int band = static_cast<int>(0.3f * cell);
    int thickestRow = 0, thickestColumn = 0, outside = 0;
    // Beam light is what turns bright once the specials fire; the screen's own light parts
    // (the background's sweeps) are bright before.
    const Image still = game.Shot();
    ASSERT_GT(still.w, 0);
    const auto lit = [&still](const Image& image, int x, int y) {
        return image.Bright(x, y) && !still.Bright(x, y);
    };
    for (int frame = 0; frame < 90; ++frame) {
        const Image image = game.Shot();
        ASSERT_GT(image.w, 0);
        // Rows through the row beam whose bright pixels inside the board add up to two cells.
        int rows = 0;
        for (int y = static_cast<int>(rowAt.y) - band; y <= static_cast<int>(rowAt.y) + band; ++y) {
            int bright = 0;
            for (int x = left; x < right; ++x)
                bright += image.Bright(x, y);
            rows += bright >= 2 * cell;
            for (int x = 0; x < image.w; ++x)
                outside += (x < left || x >= right) && lit(image, x, y);
        }
        int columns = 0;
        for (int x = static_cast<int>(colAt.x) - band; x <= static_cast<int>(colAt.x) + band; ++x) {
            int bright = 0;
            for (int y = top; y < bottom; ++y)
                bright += image.Bright(x, y);
            columns += bright >= 2 * cell;
            for (int y = top - static_cast<int>(0.8f * cell);
                 y < bottom + static_cast<int>(cell / 2); ++y)
                outside += (y < top || y >= bottom) && lit(image, x, y);
        }
        thickestRow = std::max(thickestRow, rows);
        thickestColumn = std::max(thickestColumn, columns);
        game.Step(1);
    }
    EXPECT_GE(thickestRow, 0.1f * cell) << "the row beam is no visible stroke";
    EXPECT_GE(thickestColumn, 0.1f * cell) << "the column beam is no visible stroke";
    EXPECT_EQ(outside, 0) << "beam pixels outside the board";
}

// Holes at the top left, a notch on the right and a missing corner: outer and inner corners.
const std::vector<std::string> kShapedLevel = {
    "_ _ . . . . .",        //
    "_ _ . A:1 . B:2 .",    //
    ". . . . . . .",        //
    ". D:4 . G:7 . E:3 .",  //
    ". . . . . . _",        //
    ". A:4 . B:3 . . _",    //
    ". . . . . . .",        //
};

TEST_P(BoardFinish, FrameOutlineIsClosedAndEven) {
    BoardWindow game("frame", LevelFile(kShapedLevel), GetParam());
    ASSERT_TRUE(game.StepToBoard());
    game.Step(60);
    const Image with = game.Shot();
    game.ShowFrame(false);
    const Image without = game.Shot();
    game.ShowFrame(true);
    ASSERT_GT(with.w, 0);
    ASSERT_EQ(with.px.size(), without.px.size());
    // Along every cell edge that borders no cell, short of its ends by a little, the frame must
    // cover the band just outside the edge (no gaps), and the band's light core must be as light
    // all along (no seams, where one piece's soft end darkens another). Each place along the edge
    // takes the strongest pixel across the band's inner depth (cover) and its whole depth (light),
    // so the window's pixel grid does not matter.
    const float half = kCandySzie / 2;
    const float band = 0.14f * kCandySzie;
    const float pixel = 1.0f / game.Unit();
    int edges = 0;
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 7; ++col) {
            if (GribSpawner::spawn->CheckSubNull(col, row)) continue;
            const engine::Vec2 centre = game.CellCentre(row, col);
            for (auto [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                if (!GribSpawner::spawn->CheckSubNull(col + dc, row + dr)) continue;
                ++edges;
                const engine::Vec2 out{static_cast<float>(dc), static_cast<float>(dr)};
                const engine::Vec2 along{static_cast<float>(dr), static_cast<float>(dc)};
                std::vector<int> light;  // per place: the lightest framed pixel
                int gaps = 0;
                for (float t = -half + 0.05f; t <= half - 0.05f; t += pixel) {
                    int cover = 0, lightest = 0;
                    for (float depth = 0.01f; depth <= band - 0.01f; depth += pixel) {
                        const engine::Vec2 p =
                            game.Pixel(centre + out * (half + depth) + along * t);
                        const uint8_t* a = with.At(static_cast<int>(p.x), static_cast<int>(p.y));
                        const uint8_t* b = without.At(static_cast<int>(p.x), static_cast<int>(p.y));
                        if (depth <= 0.05f)
                            cover = std::max(cover, std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) +
                                                        std::abs(a[2] - b[2]));
                        lightest = std::max(lightest, a[0] + a[1] + a[2]);
                    }
                    gaps += cover < 60;
                    light.push_back(lightest);
                }
                EXPECT_EQ(gaps, 0) << "gap in the frame beside cell " << row << "," << col
                                   << " towards " << dc << "," << dr;
                std::vector<int> sorted = light;
                std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
                const int median = sorted[sorted.size() / 2];
                const auto seams = std::count_if(light.begin(), light.end(),
                                                 [&](int v) { return std::abs(v - median) > 20; });
                EXPECT_EQ(seams, 0) << "seam in the frame beside cell " << row << "," << col
                                    << " towards " << dc << "," << dr;
            }
        }
    }
    EXPECT_GT(edges, 20);
}

INSTANTIATE_TEST_SUITE_P(Portrait, BoardFinish,
                         ::testing::Values(WindowSize{405, 720}, WindowSize{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace bonbon
