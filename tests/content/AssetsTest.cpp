/*
 * Holds the game's texts, fonts, pictures, sounds and templates against each other and against the
 * source code. The language tests compare the text files with English and shape the letters they
 * use. The asset tests search the sources for literals that look like paths, and then build the
 * templates to reach names that no literal spells out. Names are compared without file extensions,
 * so different sorts of asset share one set.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "content/Content.h"
#include "engine/core/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/scene/Template.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "engine/ui/Label.h"
#include "menus/UISelectLanguage.h"
#include "support/LogCapture.h"
#include "support/Platform.h"

namespace vallum {
namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string>;
using Names = std::set<std::string>;

// Merges the files of a language into one map. A key found twice, even in two files, fails the
// test, and the first text is kept.
Texts TextsOf(const std::string& language) {
    Texts texts;
    for (const fs::path& file : fs::directory_iterator(Application::AssetFolder() / "text" / language)) {
        for (const auto& [key, text] : nlohmann::json::parse(std::ifstream(file)).get<Texts>()) {
            EXPECT_TRUE(texts.emplace(key, text).second) << language << " has " << key << " twice";
        }
    }
    return texts;
}

/// Its placeholders and tags, in any order.
std::multiset<std::string> MarksOf(const std::string& text) {
    std::multiset<std::string> marks;
    // "Pay {0} <b>now</b>" gives "{0}", "<b>" and "</b>". As a multiset it also notices a mark
    // that is used twice in one text and once in the other.
    for (std::size_t at = 0; (at = text.find_first_of("{<", at)) != text.npos; ++at) {
        marks.insert(text.substr(at, text.find_first_of("}>", at) - at + 1));
    }
    return marks;
}

TEST(Languages, EachHasTheKeysAndPlaceholdersOfEnglish) {
    const Texts english = TextsOf("en");
    for (const Language& language : kLanguages) {
        Texts texts = TextsOf(language.code);
        int untranslated = 0;
        for (const auto& [key, original] : english) {
            // The lookup adds an empty text when the key is missing, so missing and empty are
            // reported alike. The key is then erased, and what remains after the loop are keys
            // that English lacks.
            const std::string text = texts[key];
            texts.erase(key);
            untranslated += text == original;
            if (text.empty()) {
                ADD_FAILURE() << language.code << " lacks " << key;
            } else {
                EXPECT_EQ(MarksOf(text), MarksOf(original)) << language.code << " " << key;
            }
        }
        EXPECT_THAT(texts, testing::IsEmpty()) << language.code << " has keys that English has not";
        // Names and loan words stay as they are, but never a whole file.
        if (language.code != std::string("en")) {
            EXPECT_LT(untranslated, std::ssize(english) / 8) << language.code;
        }
    }
}

TEST(Languages, TheFontsHaveEveryLetter) {
    for (const Language& language : kLanguages) {
        Translation::SetLanguage(language.code);
        std::string all = language.name;
        // Capitals are added because a letter's upper case may occur nowhere in the texts
        // themselves.
        for (const auto& [key, text] : TextsOf(language.code)) all += text + ToUpper(text);

        Names letters;
        // Cuts the UTF-8 text into characters: bytes of the form 10xxxxxx belong to the character
        // before them. At the end of the string the index reads the closing zero, which stops the
        // inner loop. Characters of a single byte are left out.
        for (std::size_t start = 0, end = 1; start < all.size(); start = end++) {
            while ((all[end] & 0xc0) == 0x80) ++end;
            if (end - start > 1) letters.insert(all.substr(start, end - start));
        }
        for (const std::string& letter : letters) {
            EXPECT_FALSE(ShapeText(letter, {})->glyphs.empty()) << language.code << " " << letter;
        }
    }
}

void AddFiles(Names& names, const fs::path& folder) {
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        // "icons/coin.png" is stored as "icons/coin", the form in which code names it. Entries
        // without an extension, such as folders, are passed over.
        if (file.has_extension()) names.insert(file.lexically_relative(folder).replace_extension());
    }
}

/// The string literals with a slash in a source file, outside comments and includes.
Names PathsIn(const fs::path& file) {
    Names paths;
    std::ifstream source(file);
    for (std::string line; std::getline(source, line);) {
        if (line.starts_with('#') || Trim(line).starts_with("//")) continue;
        // Splitting at the quotes leaves the literals at the odd places: load("a/b", "c") has a/b
        // at 1 and c at 3.
        const List<std::string> pieces = Split(line, '"');
        for (int i = 1; i < pieces.Count(); i += 2) {
            if (pieces[i].find('/') != std::string::npos) paths.insert(pieces[i]);
        }
    }
    return paths;
}

/// The literal is the name itself, or a stem to which the code adds a number, a word or a placeholder's value.
bool StandsFor(const std::string& literal, const std::string& name) {
    // With a placeholder, the parts before the first brace and after the last must both fit.
    // Without one, the character after the stem decides: "Walls/WallLvl" stands for
    // "Walls/WallLvl0", but "Walls/Wal" does not, as a small letter follows. A name equal to the
    // stem yields the closing zero there.
    const std::string stem = literal.substr(0, literal.find('{'));
    if (!name.starts_with(stem)) return false;
    if (stem != literal) return name.ends_with(literal.substr(literal.rfind('}') + 1));
    const char next = name[stem.size()];
    return next == '\0' || next == '_' || std::isdigit(next) || std::isupper(next) || stem.ends_with('_') ||
           stem.ends_with('/');
}

TEST(Assets, EveryKeyTemplatePictureAndSoundThatTheCodeNamesExists) {
    RegisterContent();
    const List<std::string> templates = Template::AllPaths();
    Names names(templates.begin(), templates.end());
    for (const auto& [key, text] : TextsOf("en")) names.insert(key);
    AddFiles(names, Application::AssetFolder() / "art");
    AddFiles(names, Application::BuildFolder() / "sounds");
    const auto folderOf = [](const std::string& path) { return path.substr(0, path.find('/')); };
    Names folders;
    for (const std::string& name : names) folders.insert(folderOf(name));

    int checked = 0;
    for (const fs::path& file : fs::recursive_directory_iterator(Application::AssetFolder() / "../src")) {
        if (!file.has_extension()) continue;
        for (const std::string& literal : PathsIn(file)) {
            // A literal whose first folder holds no known name is taken for something other than
            // an asset, and is skipped. So a misspelt first folder goes unnoticed here.
            if (!folders.contains(folderOf(literal)) || Sprite::Exists(literal)) continue;
            // No window shows this text: a boost is described by its duration.
            if (literal == "STORE/{0}_boost_description") continue;
            ++checked;
            EXPECT_TRUE(std::ranges::any_of(names, [&](const std::string& name) { return StandsFor(literal, name); }))
                << file.filename() << " names " << literal;
        }
    }
    EXPECT_GT(checked, 300) << "The search has gone blind";
}

class LooseTemplates : public Platform {
    /// With no battle or map around them many behaviours fail as they are created, which does not matter here.
    void TearDown() override { Loop::Shutdown(); }
};

// This finds the names that are put together from tables.
TEST_F(LooseTemplates, AllAreBuiltFromWhatExists) {
    // The capture begins before the start, so lines logged while the content is registered are
    // searched too.
    const LogCapture log;
    Start();
    RegisterContent();
    for (const std::string& path : Template::AllPaths()) {
        SCOPED_TRACE(path);
        const Handle<Object> root = Instantiate(path);
        if (!root) continue;
        // The text is read for the lookup behind it, which can leave a line in the log; the result
        // itself is not needed.
        for (const Label* label : root->GetAllBelow<Label>()) label->text();
        DestroyNow(root);
    }
    for (const std::string& part : kMissingAssetLines) {
        for (const std::string& line : log.lines) EXPECT_THAT(line, testing::Not(testing::HasSubstr(part)));
    }
}

}  // namespace
}  // namespace vallum
