/*
 * Reads figures.json and rigs.json into Look objects and draws them. Look::Of caches each look; on
 * a first request ReadLook resolves inheritance and colours, and ReadRig then adds bones, parts
 * and clips. Bones, parts and the tracks of a clip all follow the order of the rig's stack, so one
 * index serves all three, and that order is also the drawing order. Mounts and companions are
 * looks too, fetched through Look::Of while their owner is still being read.
 */
#include "content/figures/Look.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Error.h"

namespace vallum {
namespace {

using Json = nlohmann::json;

const Json& FigureTable() {
    static const Json table = Json::parse(Application::ReadAsset("figures.json"));
    return table;
}

const Json& RigTable() {
    static const Json table = Json::parse(Application::ReadAsset("rigs.json"));
    return table;
}

List<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

/// An entry laid over those that its "like" names, in their order.
Json Inherited(const Json& table, const std::string& name) {
    if (!table.contains(name)) throw Error("No figure, rig or set of moves is called '{}'", name);
    Json merged = Json::object();
    // Later bases override earlier ones, and the entry itself overrides them all. In a merge patch
    // objects merge key by key, arrays are replaced whole and a null removes the key. A "like"
    // must not lead back to its own entry, or this never ends.
    for (const std::string& base : Words(table[name].value("like", ""))) merged.merge_patch(Inherited(table, base));
    merged.merge_patch(table[name]);
    return merged;
}

Vec2 ReadPoint(const Json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

/// [centre x, centre y, side]
Rect ReadSquare(const Json& square) {
    return Rect::Around(ReadPoint(square), Vec2(square.at(2).get<float>()));
}

Bone ReadBone(const std::string& name, const Json& entry, const List<std::string>& stack) {
    // Turns a bone's name into its index in the stack. A missing field means no bone, while a name
    // outside the stack is an error.
    const auto indexOf = [&](const char* field) -> int {
        if (!entry.contains(field)) return Bone::kNone;
        const auto found = std::ranges::find(stack, entry[field].get<std::string>());
        if (found == stack.end()) throw Error("The bone '{}' names a bone that is not in its rig", name);
        return static_cast<int>(found - stack.begin());
    };
    return {name,
            indexOf("on"),
            ReadPoint(entry.value("at", Json{0, 0})),
            indexOf("to"),
            entry.value("length", 0.0f),
            entry.value("lower", 0.0f),
            entry.value("bend", 1.0f)};
}

/// A list of keys, each [time, x, y, degrees, variant] without its trailing zeros, or {"follow": bone, "delay": share}.
Track ReadTrack(const Json& clip, const std::string& bone) {
    const Json& entry = clip.at(bone);
    Track track;
    if (entry.is_object()) {
        // Takes over the keys of the followed bone, which must be in the same clip. The delay is
        // this entry's own and is not added to one the followed bone has.
        track = ReadTrack(clip, entry.at("follow"));
        track.delay = entry.at("delay");
        return track;
    }
    for (std::vector<float> key : entry) {
        // Restores the zeros that were left off: [0.5, 3] becomes time 0.5, x 3 and y, degrees and
        // variant 0.
        key.resize(5);
        track.keys.push_back({key[0], {{key[1], key[2]}, key[3], ToInt(key[4])}});
    }
    return track;
}

/// A bone that the clip does not move stays as "Idle" begins.
Clip ReadClip(const std::string& name, const Json& moves, const List<std::string>& stack) {
    // A clip given as a string borrows the entry of that name but keeps its own name.
    const Json& entry = moves[name].is_string() ? moves.at(moves[name].get<std::string>()) : moves[name];
    Clip clip{name, entry.at("seconds"), entry.value("loops", false), entry.value("moment", -1.0f)};
    for (const std::string& bone : stack) {
        // Every bone gets a track, even an empty one, so that tracks and bones keep the same
        // index.
        Track& track = clip.tracks.emplace_back();
        if (entry.contains(bone)) {
            track = ReadTrack(entry, bone);
        } else if (moves["Idle"].contains(bone)) {
            track.keys = {{0, ReadTrack(moves["Idle"], bone).At(0)}};
        }
    }
    return clip;
}

/// A word such as "$hat" stands for whatever the figure wears in that slot.
List<std::string> ReadPieces(const std::string& words, const Json& figure) {
    List<std::string> pieces;
    for (const std::string& word : Words(words)) {
        // A slot may hold several words or further slots, which are put in at this point so that
        // the order from back to front holds. A slot the figure does not fill adds nothing.
        const auto worn =
            word[0] == '$' ? ReadPieces(figure.value(word.substr(1), ""), figure) : List<std::string>{word};
        pieces.insert(pieces.end(), worn.begin(), worn.end());
    }
    return pieces;
}

// Needs look.scale to be set already, since the run speed and the shadow are multiplied by it. The
// two picture boxes are stored unscaled.
void ReadRig(Look& look, const Json& figure) {
    const Json rig = Inherited(RigTable().at("rigs"), figure.at("rig"));
    const auto stack = rig.at("stack").get<std::vector<std::string>>();
    for (const std::string& name : stack) {
        const Json& bone = rig.at("bones").at(name);
        look.rig.bones.push_back(ReadBone(name, bone, stack));
        List<Part>& parts = look.parts.emplace_back();
        for (const Json& words : bone.value("shows", Json::array())) {
            // A part is added even when it has no pieces, because a key's variant is an index into
            // this list. The palette is held by address, so the look must not be moved afterwards.
            parts.push_back({ReadPieces(words, figure), &look.palette, bone.value("far", false)});
        }
    }

    Json moves = Json::object();
    // The sets of "gait" come after those of "arms" and win where both define the same thing.
    for (const std::string& set : Words(figure.value("arms", "") + " " + figure.value("gait", ""))) {
        moves.merge_patch(Inherited(RigTable().at("moves"), set));
    }
    // Clips that the moves lack are skipped, though "Run" must exist, as its speed is read below.
    for (const char* name : {"Idle", "Run", "Attack", "Javaline", "Die", "Order"}) {
        if (moves.contains(name)) look.rig.clips.push_back(ReadClip(name, moves, stack));
    }
    look.runSpeed = moves.at("Run").at("speed").get<float>() * look.scale;
    look.shadow = ReadPoint(figure.value("shadow", rig.at("shadow"))) * look.scale;
    look.portraitBox = ReadSquare(rig.at("portrait"));
    look.pictureBox = ReadSquare(rig.at("picture"));
}

std::unique_ptr<Look> ReadLook(const std::string& id) {
    const Json figure = Inherited(FigureTable().at("figures"), id);
    // Made on the heap, so the palette address stored in its parts stays right when ownership
    // passes to the cache.
    auto look = std::make_unique<Look>();
    look->scale = figure.value("scale", 1.0f);
    look->sortingBias = figure.value("sortingBias", 0.0f);

    Json colors = FigureTable().at("materials");
    colors.merge_patch(figure.value("colors", Json::object()));
    for (const auto& [material, color] : colors.items()) {
        // A colour that names an entry of "paints" is replaced by that paint; otherwise its text
        // is used as it is.
        look->palette[material] = FigureTable().at("paints").value(color.get<std::string>(), color);
    }
    ReadRig(*look, figure);

    if (figure.contains("mount")) look->mount = &Look::Of(figure["mount"].get<std::string>());
    for (const Json& entry : figure.value("with", Json::array())) {
        look->companions.push_back({&Look::Of(entry.at("figure").get<std::string>()), ReadPoint(entry.at("at")),
                                    entry.value("behind", false)});
    }
    return look;
}

}  // namespace

const Look& Look::Of(std::string_view id) {
    static std::map<std::string, std::unique_ptr<Look>> looks;
    // This reference survives the nested calls that add mounts and companions, since a std::map
    // keeps its entries in place. If reading throws, the entry stays null and the next request
    // tries again.
    std::unique_ptr<Look>& look = looks[std::string(id)];
    if (!look) look = ReadLook(std::string(id));
    return *look;
}

List<std::string> Look::Ids() {
    List<std::string> ids;
    for (const auto& entry : FigureTable().at("figures").items()) {
        // Entries to be drawn have a slash in their key, as in "horse/bay"; those without one are
        // left out.
        if (entry.key().find('/') != std::string::npos) ids.push_back(entry.key());
    }
    return ids;
}

void Look::Draw(Drawing& drawing, std::string_view clip, float progress, const Affine& place) const {
    const auto drawCompanions = [&](bool behind) {
        for (const Companion& companion : companions) {
            if (companion.behind != behind) continue;
            companion.look->Draw(drawing, clip, progress, place * Affine::Place(companion.at));
        }
    };
    // Drawn from back to front: the mount, the companions behind, the figure's own bones, then the
    // other companions. All share the clip and its progress, and each companion is offset within
    // the given place.
    if (mount) mount->Draw(drawing, clip, progress, place);
    drawCompanions(true);
    const Pose pose = rig.Sample(clip, progress);
    const List<Affine> places = rig.Place(pose);
    for (int bone = 0; bone < places.Count(); ++bone) {
        // A variant outside the bone's list draws nothing, which lets a key hide the bone.
        if (parts[bone].HasIndex(pose[bone].variant))
            drawing.Add(parts[bone][pose[bone].variant], place * places[bone]);
    }
    drawCompanions(false);
}

}  // namespace vallum
