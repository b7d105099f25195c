/*
 * Reads units.json into the flat lists from which the unit templates are built. Cohort entries are
 * first completed from the kinds that they are like, and then expanded into one design for each
 * model. The cohorts of the peoples are not written out: each people is crossed with every kind in
 * "cohortsOfEveryPeople" and takes the same path as a cohort listed by hand. Required keys are
 * read with at(), so a missing one ends the load with an error.
 */
#include "content/units/UnitTable.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/EnumNames.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"

namespace vallum {
namespace {

using Json = nlohmann::json;

// Each cohort of a people has models 0 and 1, so an "armor" list on its kind needs two numbers.
constexpr int kModelsOfAPeople = 2;
constexpr int kArchersOnAnElephant = 2;

// Fills in what an entry leaves out from its kind, which may itself be like another; the chain
// must end in a kind without "like".
Json Completed(Json entry, const Json& kinds) {
    if (!entry.contains("like")) return entry;
    Json complete = Completed(kinds.at(entry["like"].get<std::string>()), kinds);
    // The entry's keys win over the kind's. An array is replaced whole, not merged number by
    // number.
    complete.update(entry);
    return complete;
}

template <class Enum>
Enum EnumOf(const Json& entry, const char* key) {
    // A missing key gives the enum's zero value, whereas an unknown name stops the load. The check
    // comes first because operator[] on a const object needs the key to exist.
    if (!entry.contains(key)) return Enum{};
    const std::string name = entry[key];
    const auto value = ParseEnum<Enum>(name);
    if (!value) throw Error("units.json: \"{}\" is no {}", name, key);
    return *value;
}

ArcherDesign ReadArcher(const Json& entry, std::string path, std::string figure, Faction faction) {
    return {.path = std::move(path),
            .figure = std::move(figure),
            .faction = faction,
            .maxRange = entry.at("maxRange"),
            .rateOfFire = entry.at("rateOfFire"),
            .timeArrowPerMeter = entry.at("timeArrowPerMeter"),
            .precisionRadiusError = entry.at("precisionRadiusError")};
}

CohortDesign ReadCohort(const Json& entry, int model, const Json& table) {
    const Json &spacing = entry.at("spacing"), &reach = entry.at("reach"), &hitBox = entry.at("hitBox");
    CohortDesign design{
        .path = fmt::format("Soldiers/{}{}", entry.at("path").get<std::string>(), model),
        .figure = entry.at("figure").get<std::string>() + std::to_string(model),
        .faction = EnumOf<Faction>(entry, "faction"),
        .type = EnumOf<CohortType>(entry, "type"),
        .subType = EnumOf<CohortSubType>(entry, "subType"),
        .perk = EnumOf<HeroeType>(entry, "perk"),
        .soldiers = entry.at("soldiers"),
        .spacing = {spacing.at(0), spacing.at(1)},
        .moveSpeed = entry.at("moveSpeed"),
        .findTargetDistance = entry.at("findTargetDistance"),
        .safeDistance = entry.at("safeDistance"),
        .destroyTime = entry.at("destroyTime"),
        .armor = entry.contains("armor") ? entry["armor"].at(model).get<float>() : 0,
        .javalinesAmount = entry.at("javalinesAmount"),
        .javalineRange = entry.at("javalineRange"),
        .javalineReloadSpeed = entry.at("javalineReloadSpeed"),
        .precisionRadiusError = entry.at("precisionRadiusError"),
        .radius = entry.at("radius"),
        .height = entry.at("height"),
        .reach = {reach.at(0), reach.at(1)},
        .hitBox = {hitBox.at(0), hitBox.at(1), hitBox.at(2)},
        .horse = entry.value("horse", false),
        .dust = entry.value("dust", 0.0f),
        .meleeSound = entry.at("melee"),
        .rangedSound = entry.value("ranged", ""),
        .dieSound = entry.at("die"),
        .gallopSound = entry.value("gallop", ""),
        .trumpetSound = entry.value("trumpet", ""),
    };
    // The reach is given in whole widths, so it is compared with the body's diameter: a radius of
    // 0.3 needs more than 0.6 both ways.
    if (std::min(design.reach.x, design.reach.y) <= 2 * design.radius) {
        throw Error("units.json: {} could never come to blows, since its reach is within its body", design.path);
    }
    if (entry.contains("archer")) {
        const std::string figure = entry["archer"].get<std::string>() + std::to_string(model);
        // The path stays empty, since these archers are built inside their cohort and not
        // registered on their own.
        ArcherDesign archer = ReadArcher(table.at("archers").at("elephant"), "", figure, design.faction);
        archer.ridesElephant = true;
        design.archers.assign(kArchersOnAnElephant, archer);
    }
    return design;
}

UnitTable Read(const Json& table) {
    UnitTable units{.generals = table.at("generals")};
    const auto addCohorts = [&](const Json& entry) {
        const Json complete = Completed(entry, table.at("kinds"));
        // With "first" 2 and "models" 3 this makes models 2, 3 and 4; without either key, model 0
        // alone.
        const int first = complete.value("first", 0), end = first + complete.value("models", 1);
        for (int model = first; model < end; ++model) units.cohorts.push_back(ReadCohort(complete, model, table));
    };
    const auto addArchers = [&](const char* kind, const std::string& folder, const std::string& figures, Faction side) {
        const Json& entry = table.at("archers").at(kind);
        for (int model = 0; model < entry.at("models"); ++model) {
            const std::string path = fmt::format("Soldiers/{}/WallArcher/WallArcher_{}", folder, model);
            units.wallArchers.push_back(ReadArcher(entry, path, fmt::format("{}/archer{}", figures, model), side));
        }
    };

    for (const Json& entry : table.at("cohorts")) addCohorts(entry);
    addArchers("home", "Roman", "roman", Faction::Humans);

    for (const Json& people : table.at("peoples")) {
        const std::string folder = people.at("folder"), figures = people.at("figures");
        addArchers("enemy", folder, figures, EnumOf<Faction>(people, "faction"));
        for (const auto& [name, kind] : table.at("cohortsOfEveryPeople").items()) {
            // Starts as a copy of the people, so that its faction, and any other key set there,
            // overrides the kind's in Completed.
            Json entry = people;
            // ReadCohort puts "Soldiers/" before the path and the model after it: folder F and
            // name N give "Soldiers/F/N/Cohort_N_0" for model 0.
            entry.update({{"path", fmt::format("{0}/{1}/Cohort_{1}_", folder, name)},
                          {"figure", fmt::format("{}/{}", figures, kind.get<std::string>())},
                          {"like", kind},
                          {"models", kModelsOfAPeople}});
            addCohorts(entry);
        }
    }
    return units;
}

}  // namespace

UnitTable UnitTable::Load() {
    try {
        return Read(Json::parse(Application::ReadAsset("units.json")));
    } catch (const Json::exception& error) {
        // Names the file in the JSON library's errors. The errors thrown above name it themselves
        // and pass by this catch.
        throw Error("units.json: {}", error.what());
    }
}

}  // namespace vallum
