// The inventory box: heading, two columns of canonical names in table order, closing line.
#include "parser/inventory.h"
#include "parser_fixture.h"

namespace parser_test {
namespace {

using Texts = std::vector<std::string>;

std::string Blanks(int n) { return std::string(n, ' '); }

class Inventory_test : public Parser_test {
protected:
    std::vector<std::string> Inventory() {
        shown.clear();
        Show_inventory();
        return shown;
    }
    void Carry(int index, const Word_list& names) {
        world.objects[index] = Make_object(names, LOOKABLE, 0, 0, 0);
        world.objects[index].carried = 1;
    }
};

TEST_F(Inventory_test, Layouts) {
    Test_words oil{" oil"};
    Test_words long_name{"abcdefghijklmnopqrstuvwx"};
    struct Case {
        const char* name;
        std::vector<std::pair<int, const Word_list*>> carried;
        std::string text;
    };
    const Case cases[] = {
        {"nothing", {}, "    You are carrying:\n\nPress ESCAPE to continue"},
        // The left column is widened to the closing text's 25 characters.
        {"candle and knife",
         {{11, &noun_candle}, {13, &noun_knife}},
         Blanks(6) + "You are carrying:\ncandle" + Blanks(19) +
             "knife\n\nPress ESCAPE to continue"},
        // The third name stands alone; " oil" keeps its blank.
        {"three, in table order",
         {{40, &noun_gold}, {5, &noun_pumpkin}, {28, &oil.list}},
         Blanks(6) + "You are carrying:\npumpkin" + Blanks(18) +
             " oil\ngold\n\nPress ESCAPE to continue"},
        {"a long left name",
         {{1, &long_name.list}, {2, &noun_whistle}},
         Blanks(7) +
             "You are carrying:\nabcdefghijklmnopqrstuvwx whistle\n\nPress ESCAPE to continue"},
    };
    for (const Case& c : cases) {
        SetUp();
        for (const auto& [index, names] : c.carried) Carry(index, *names);
        EXPECT_EQ(Inventory(), Texts{c.text}) << c.name;
    }
}

}  // namespace
}  // namespace parser_test
