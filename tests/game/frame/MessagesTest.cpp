// The message catalogue: the texts the player reads, byte for byte, and how a shown sentence finds its voice
// line.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "game/frame/Messages.h"
#include "game/shop/PurchaseItems.h"
#include "game/ui/UIButtonHandler.h"

using game::Messages;

namespace {

// The sentences as the game showed them before they moved into the catalogue (and the ones added with it).
struct Shown {
    const char* id;
    const char* text;
};
constexpr Shown TODAY[] = {
    {"hud.wakeMeUp", "Wake me up"},
    {"hud.tooSmall", "No,no,no,you are too small for this room"},
    {"microphone.permissionDenied", "Lumi can't hear you, you have to allow Microphone permission"},
    {"microphone.stillABaby", "I'm still a baby, I can't talk"},
    {"ads.noAds", "There are no ads currently, please try again later"},
    {"potion.energiesFull", "All your energies are full, use potion when you really need it"},
    {"activity.cantPlay", "Can't play anymore"},
    {"gym.cantWorkout", "Can't workout anymore"},
    {"stage.cantPlayPiano", "Can't play piano anymore"},
    {"stage.cantDance", "Can't dance anymore"},
    {"bathroom.cantShower", "Can't shower anymore"},
    {"bathroom.cantToilet", "Can't go to the toilet anymore"},
    {"bathroom.notForBabies", "Not for babies"},
    {"bathroom.cantBrush", "Cant brush teeth anymore"},
    {"balloon.sleepy", "Put me to bed, I am sleepy!"},
    {"balloon.toilet", "Take me to toilet"},
    {"balloon.hungry", "I am hungry. Feed me"},
    {"splash.hint1", "Go poop"},
    {"splash.hint2", "Try To poop"},
    {"splash.hint3", "Poop a little bit harder"},
    {"splash.hint4", "Uf it stinks"},
    {"splash.hint5", "Watch more ads"},
    {"splash.hint6", "earn me more money"},
    {"splash.hint7", "I wont give anynthing back"},
    {"paddle.computerWon", "Computer Won"},
    {"paddle.player2Won", "Player 2 Won"},
    {"paddle.playerWon", "Player Won"},
    {"paddle.player1Won", "Player 1 Won"},
    {"foodShop.reachLevel3", "Reach level 3"},
    {"foodShop.reachLevel15", "Reach Level 15"},
    {"foodShop.reachLevel30", "Reach Level 30"},
    {"foodShop.reachLevel50", "Reach Level 50"},
    {"furniture.notEnoughCoins", "You dont have enough coins to buy this item."},
    {"tutorial.1", "Tap on the mic and talk to me. Tap again to and I will repeat."},
    {"tutorial.2", "Awesome"},
    {"tutorial.3", "Let\u2019s go shopping!"},
    {"tutorial.4", "To change room floor tap the floor icon"},
    {"tutorial.5", "Click BUY to make a purchase!"},
    {"tutorial.6", "You do not have enough coins"},
    {"tutorial.7", "I will add some coins"},
    {"tutorial.8", "Try again"},
    {"tutorial.9", "Wow, awesome, now let\u2019s get back"},
    {"tutorial.10", "To play with me hit me!"},
    {"tutorial.11", "Ouch"},
    {"tutorial.12", "Let\u2019s see the other room"},
    {"tutorial.13", "Great"},
    {"tutorial.14", "Touch different objects to use them!"},
    {"tutorial.15", "Excellent! Now we can play."},
};

// Sentences with a name in them, as they were put together in code.
struct Filled {
    const char* id;
    // The values for the gaps, in the order the sentence uses them. The list only refers to its
    // elements; they live as long as FILLED because it is brace-initialised at namespace scope.
    std::initializer_list<std::string_view> args;
    const char* text;
};
// Numbers are passed as text: "Gym Room" and "1000" give "Do you want to buy Gym Room for 1000".
// The first id appears twice with different values to show that both gaps are really filled.
const Filled FILLED[] = {
    {"purchase.question", {"Gym Room", "1000"}, "Do you want to buy Gym Room for 1000"},
    {"purchase.question", {"Hungry Potion", "250"}, "Do you want to buy Hungry Potion for 250"},
    {"purchase.notEnoughMoney", {"Stage Room"}, "You do not have enough money to buy Stage Room"},
    {"purchase.purchased", {"Kick Ball"}, "You successfully purchased Kick Ball"},
    {"potion.notHungry", {"Lumi"}, "Please use your potion when your Lumi is really hungry."},
    {"potion.notTired", {"Lumi"}, "Please use your potion when your Lumi is really tired."},
    {"foodShop.notEnoughCoins", {"Milk Bottle"}, "You don't have enough coins to buy Milk Bottle"},
};

TEST(Messages, TheCatalogueHoldsTheTextsByteForByte) {
    // EXPECT keeps the loop going after a mismatch, so one run lists every text that differs, each
    // with its id.
    for (const Shown& shown : TODAY) EXPECT_EQ(Messages::Text(shown.id), shown.text) << shown.id;
    for (const Filled& filled : FILLED)
        EXPECT_EQ(Messages::Format(filled.id, filled.args), filled.text) << filled.id;
}

TEST(Messages, EveryIdIsUsedOnceAndEveryEntryHasAText) {
    std::set<std::string> ids;
    for (const Messages::Entry& entry : Messages::All()) {
        // insert reports false in second when the id is already in the set, which is how a
        // duplicate shows up.
        EXPECT_TRUE(ids.insert(entry.id).second) << entry.id;
        EXPECT_FALSE(entry.text.empty()) << entry.id;
    }
    // The catalogue may hold more entries than TODAY, but none of TODAY's ids may be missing from
    // it.
    for (const Shown& shown : TODAY) EXPECT_TRUE(ids.count(shown.id)) << shown.id;
}

// LineOf goes from a finished sentence back to the name of its voice line. A plain sentence gives
// its id, a filling that is spoken whole gives the id with a number, and a sentence with an
// unlisted name gives the id alone. Anything else gives an empty string.
TEST(Messages, ASentenceFindsTheLineThatSaysIt) {
    struct Case {
        std::string sentence;
        const char* line;  // empty: nothing says it
    };
    // The match covers the whole sentence: "Wake me up" is found, but one added exclamation mark
    // leaves it without a line. The name decides between the numbered and the bare id, so "Lumi"
    // gives potion.notHungry.1 while "Max" gives only potion.notTired.
    const Case cases[] = {
        {"Wake me up", "hud.wakeMeUp"},
        {"Do you want to buy Gym Room for 1000", "purchase.question.1"},
        {"Do you want to buy Kick Ball for 500", "purchase.question.11"},
        // A name the catalogue does not list: the words before it.
        {"Do you want to buy Golden Sofa for 700", "purchase.question"},
        {"You successfully purchased Golden Sofa", "purchase.purchased"},
        {"You don't have enough coins to buy Milk Bottle", "foodShop.notEnoughCoins"},
        {"Please use your potion when your Lumi is really hungry.", "potion.notHungry.1"},
        {"Please use your potion when your Max is really tired.", "potion.notTired"},
        {"Wake me up!", ""},
        {"Do you want to buy ", ""},  // no name at all is no sentence of it
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Messages::LineOf(c.sentence), c.line) << c.sentence;
}

// Everything for sale is said by name: the catalogue's fillings follow the purchase list and its prices.
TEST(Messages, EveryThingForSaleHasItsWholeSentencesSaid) {
    // Walks the real purchase list, so a new item or a changed price fails here until the
    // catalogue has a matching filling. If an item went from 500 to 600, its question would no
    // longer equal the listed one and LineOf would give at best the bare id.
    for (const game::PurchaseItem& item : game::PurchaseItems::All()) {
        // The sentences use the name as the buttons display it, so the fillings have to be written
        // with that name and not with the item's internal one.
        const std::string shown = game::UIButtonHandler::DisplayName(item.name);
        const std::pair<std::string, std::string> said[] = {
            {"purchase.question", Messages::Format("purchase.question", {shown, std::to_string(item.price)})},
            {"purchase.notEnoughMoney", Messages::Format("purchase.notEnoughMoney", {shown})},
            {"purchase.purchased", Messages::Format("purchase.purchased", {shown})},
        };
        // A filling's own line (<id>.<n>), not only the words before the name.
        for (const auto& [id, sentence] : said)
            EXPECT_TRUE(Messages::LineOf(sentence).starts_with(id + ".")) << sentence;
    }
}

// An unknown id comes back unchanged instead of as an empty text, so a mistyped id can be read on
// the screen.
TEST(Messages, AnUnknownIdReadsAsItselfSoTheFaultShows) {
    EXPECT_EQ(Messages::Text("no.such.message"), "no.such.message");
    const game::Message message{"hud.wakeMeUp"};
    EXPECT_EQ(std::string("Wake me up"), message);
    // A Message can be used where a const std::string& is wanted, and what arrives is the
    // catalogue's text, not the id it was made from.
    const std::string& text = message;
    EXPECT_EQ(text, "Wake me up");
}

// Every line the catalogue speaks, in both voices, is in the build.
TEST(Messages, EveryEntryHasItsVoiceLinesInTheBuild) {
    const std::filesystem::path sounds = engine::AssetRegistry::Get().root() / "sounds" / "voice";
    for (const Messages::Entry& entry : Messages::All()) {
        // Builds the file names an entry needs: the bare id first, then one numbered name per
        // filling. An entry with two fillings needs x, x.1 and x.2, and with two voices that makes
        // six files.
        std::vector<std::string> lines{entry.id};
        // Numbering starts at 1, in step with the line names LineOf returns, such as
        // purchase.question.1.
        for (size_t n = 1; n <= entry.say.size(); ++n) lines.push_back(entry.id + "." + std::to_string(n));
        for (const std::string& line : lines)
            for (const char* shade : {"adult", "baby"})
                EXPECT_TRUE(std::filesystem::is_regular_file(sounds / shade / (line + ".wav")))
                    << shade << "/" << line;
    }
}

}  // namespace
