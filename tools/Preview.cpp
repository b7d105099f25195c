// Draws templates of the world on a contact sheet, as the battle's cameras see them.
//
//     vallum-preview towers.png Towers/ TowersEnemy/ --zoom 2
//     vallum-preview cities.png Scenarios/Back_Human_ --columns 6

#include <CLI/CLI.hpp>

#include "battle/LightingController.h"
#include "content/Content.h"
#include "content/world/Battlefield.h"
#include "engine/Loop.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Template.h"

namespace vallum {
namespace {

struct Options {
    std::string file;
    std::vector<std::string> prefixes;
    int columns = 4;
    int cellWidth = 480;
    float zoom = 1;
};

/// Where the game puts the templates whose paths begin so, and how it turns them.
struct Placement {
    std::string_view prefix;
    Vec3 position;
    float yaw = 0;
    /// Shown by itself, without ground below it.
    bool isLand = false;
};

// The first rule that fits wins, so the order matters: "WallsEnemy/Wall_" must stand before
// "Walls", which fits the same paths and would leave them unturned. The empty prefix fits every
// path and must stay last, so that the search always finds a rule.
Placement PlacementOf(std::string_view path) {
    const Placement placements[] = {{"Scenarios/Scenario_", kZero, 0, true},
                                    {"Scenarios/Back_", Battlefield::kCity},
                                    {"WallsEnemy/Wall_", Battlefield::kGate, 180},
                                    {"Walls", Battlefield::kGate},
                                    {"Towers/", Battlefield::kEnd, -90},
                                    {"TowersEnemy/", Battlefield::kEnd, 90},
                                    {"Bank/", Battlefield::kEnd, -45},
                                    {"SorcererTower/", Battlefield::kEnd, 160},
                                    {"Pitch/Torch_", kZero},
                                    {"", Battlefield::kEnd}};
    return *std::ranges::find_if(placements, [&](const Placement& rule) { return path.starts_with(rule.prefix); });
}

// Builds a stage for one template, lets it run briefly, takes the picture and clears everything
// away, so that the next call starts afresh.
Picture Photograph(const std::string& path, float zoom) {
    const Placement placement = PlacementOf(path);
    // Decides which side the camera looks from. A land counts as abroad unless its path ends in
    // "Humans"; anything else does if "Enemy" occurs in its path.
    const bool abroad = path.find("Enemy") != path.npos || (placement.isLand && !path.ends_with("Humans"));
    Object& stage = Object::Create("stage");
    if (!placement.isLand) Instantiate("Scenarios/Scenario_Humans", &stage);
    Instantiate(path, placement.position, Euler(0, placement.yaw, 0), &stage);

    Object& eye = stage.AddChild("camera");
    // The yaws 200 and -20 have the same sine and opposite cosines, so the two views mirror each
    // other along z instead of being half a turn apart.
    eye.SetRotation(Euler(28, abroad ? 200 : -20, 0));
    // What stands at the origin, such as a land or a torch, is viewed around the ditch; anything
    // else around a point one unit above its own place.
    const Vec3 focus = placement.position == kZero ? Battlefield::kDitch : placement.position + kUp;
    // Stepping back along the line of sight keeps the focus in the middle of the picture at any
    // angle.
    eye.SetPosition(focus - eye.Forward() * 40.0f);
    // Zoom narrows the angle and leaves the distance alone: at 2 the field of view is half as
    // wide.
    eye.Add<Camera>().fieldOfView = Battlefield::kFieldOfView / zoom;

    auto& lighting = stage.Add<LightingController>();
    Battlefield::AddLights(lighting);
    lighting.InitializeLighting();
    // Loops over a copy, because SetParent takes objects out of the list of roots. With everything
    // below the stage, destroying the stage removes it all.
    for (Object* root : List<Object*>(Object::Roots())) {
        if (root == &stage) continue;
        root->SetParent(&stage);
        // Mirrors the direction along z, as the camera's is, so that light falls the same way in
        // both views: a forward of (0.3, -0.8, 0.5) becomes (0.3, -0.8, -0.5).
        if (abroad) root->SetRotation(LookRotation(root->Forward() * Vec3(1, 1, -1)));
    }

    Renderer::SetOverlay([&](Painter& painter) {
        painter.DrawText(*ShapeText(path, {.size = 15}), {6, 4}, {.outline = 2});
    });
    // Half a second of the game passes before the capture, so the picture shows a stage that is
    // already running.
    Loop::RunFor(0.5f);
    const Picture picture = Renderer::Capture();
    DestroyNow(&stage);
    return picture;
}

void DrawSheet(const Options& options) {
    RegisterContent();
    List<std::string> paths = Template::AllPaths();
    // Keeps a path that begins with at least one of the prefixes. One that fits several still
    // appears only once.
    std::erase_if(paths, [&](const std::string& path) {
        return std::ranges::none_of(options.prefixes,
                                    [&](const std::string& prefix) { return path.starts_with(prefix); });
    });
    if (paths.empty()) throw Error("No template begins like that");
    // "Back_Human_2" comes before "Back_Human_10".
    std::ranges::stable_sort(paths, {}, &std::string::size);

    // Sets cells of 16 to 9, 480 by 270 pixels by default. It must come before the sheet is sized,
    // which reads the screen's width and height.
    Screen::SetSize(options.cellWidth, options.cellWidth * 9 / 16);
    // Fewer pictures than columns make the sheet narrower, and the rows are rounded up: 10
    // pictures in 4 columns take 3 rows.
    const int columns = std::min(options.columns, paths.Count()), rows = (paths.Count() + columns - 1) / columns;
    Picture sheet{columns * Screen::Width(), rows * Screen::Height()};
    // Four bytes a pixel. The cast comes first, so that the product is not worked out in int.
    sheet.bytes.resize(static_cast<std::size_t>(sheet.width) * sheet.height * 4);
    for (int i = 0; i < paths.Count(); ++i) {
        const Picture cell = Photograph(paths[i], options.zoom);
        for (int y = 0; y < cell.height; ++y) {
            // Counts in pixels of the sheet. With 4 columns of 480 by 270, picture 5 lies in row
            // 1, column 1, and its first line starts at 270 * 1920 + 480 = 518880.
            const int start = (i / columns * cell.height + y) * sheet.width + i % columns * cell.width;
            std::copy_n(&cell.bytes[y * cell.width * 4], cell.width * 4, &sheet.bytes[start * 4]);
        }
    }
    sheet.Save(options.file);
}

}  // namespace
}  // namespace vallum

int main(int count, char** arguments) {
    vallum::Options options;
    CLI::App app("Draws templates of the world on a contact sheet.");
    app.add_option("file", options.file, "The PNG to write")->required();
    app.add_option("templates", options.prefixes, "Paths of templates, or their beginnings")->required();
    app.add_option("--columns", options.columns)->check(CLI::Range(1, 12));
    app.add_option("--cell-width", options.cellWidth, "In pixels")->check(CLI::Range(160, 3840));
    app.add_option("--zoom", options.zoom)->check(CLI::Range(0.5, 10.0));
    CLI11_PARSE(app, count, arguments);

    vallum::Guarded([&] { vallum::DrawSheet(options); });
    // The exit code is 1 if the log has counted an exception, otherwise 0.
    return vallum::Log::ExceptionCount() > 0;
}
