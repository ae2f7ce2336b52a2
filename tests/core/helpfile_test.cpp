#include "core/helpfile.h"

#include <gtest/gtest.h>

using namespace vantrel::help;

TEST(HelpFile, ParsesTopicsByNumberAndSkipsComments)
{
    const Topics t = Parse("// comment\nstray line\n@topic 1510 Power and Torque\r\nLine one\n"
                           "// not part\n@topic  20   Second\nbody\n@topic x bad\nlost\n");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t.at(1510).title, "Power and Torque");
    EXPECT_EQ(t.at(1510).body, "Line one\n");
    EXPECT_EQ(t.at(20).title, "Second");
    EXPECT_EQ(t.at(20).body, "body\n");
}

TEST(HelpFile, RendersParagraphsListsHeadingsAndLinks)
{
    const std::string html =
        TopicHtml({"A <b>", "first\nsecond\n\n## Head\n- item [[1000|Main & co]]\n- [[x|bad]] [[7]]\nend"});
    EXPECT_NE(html.find("<h2>A &lt;b&gt;</h2>"), std::string::npos);
    EXPECT_NE(html.find("<p>first second</p>"), std::string::npos);
    EXPECT_NE(html.find("<h3>Head</h3>"), std::string::npos);
    EXPECT_NE(html.find("<li>item <a href=\"topic:1000\">Main &amp; co</a></li>"), std::string::npos);
    EXPECT_NE(html.find("[[x|bad]]"), std::string::npos);  // not a topic number: shown as text
    EXPECT_NE(html.find("<a href=\"topic:7\">7</a>"), std::string::npos);
    EXPECT_NE(html.find("</ul>\n<p>end</p>"), std::string::npos);
}

TEST(HelpFile, UnterminatedLinkAndEmptyInputAreSafe)
{
    EXPECT_TRUE(Parse("").empty());
    EXPECT_NE(TopicHtml({"t", "open [[12 never closed"}).find("[[12 never closed"), std::string::npos);
    EXPECT_NE(ContentsHtml(Parse("@topic 5 Five\n")).find("topic:5"), std::string::npos);
}

TEST(HelpFile, SearchFindsTopicsWithEveryWordTitleFirst)
{
    const auto topics = vantrel::help::Parse(
        "@topic 10 Torsion of Shafts\nThe twist of a shaft.\n"
        "@topic 20 Lineshaft\nA shaft with a side load; shaft twist and shaft stress.\n"
        "@topic 30 Beams\nBending of beams <and> plates.\n");
    using vantrel::help::Search;
    EXPECT_EQ(Search(topics, "shaft"), (std::vector<int>{10, 20}));  // title words first
    EXPECT_EQ(Search(topics, "twist"), (std::vector<int>{10, 20}));
    EXPECT_EQ(Search(topics, "SHAFT stress"), (std::vector<int>{20}));
    EXPECT_EQ(Search(topics, "plate"), (std::vector<int>{30}));      // a word's beginning
    EXPECT_TRUE(Search(topics, "late").empty());
    EXPECT_TRUE(Search(topics, "  ").empty());
    const std::string html = vantrel::help::SearchHtml(topics, "<x>", {});
    EXPECT_NE(html.find("&lt;x&gt;"), std::string::npos);
    EXPECT_NE(vantrel::help::SearchHtml(topics, "beams", {30}).find("href=\"topic:30\""), std::string::npos);
}

// A calculation sheet takes the topic's method: the opening text and the sections of formulas,
// sources, constants, assumptions and tables; not how to use the window, not the worked example,
// not the sections of another window that shares the topic.
TEST(HelpFile, MethodKeepsTheOpeningAndTheMethodSections)
{
    const Topic topic{"Psychrometrics",
                      "Two calculators of moist air.\n\n"
                      "## How to use it\nType the dry bulb.\n"
                      "## Calculator One\nMagnus form p = 6.1078.\n"
                      "## Calculator Two\nGoff-Gratch over water.\n"
                      "## Formulas and sources (U.S. units)\n- W = 0.622 pv / (P - pv), see [[1000|Main]]\n"
                      "## Using the windows\nPrint prints the window.\n"
                      "## Assumptions and range\nBelow 200 F.\n"
                      "## Example (U.S. units)\n70 F and 50 %.\n"
                      "## Tables and their sources\nASHRAE Fundamentals.\n"};
    struct Case {
        std::vector<std::string> leftOut;
        std::vector<const char*> kept, dropped;
    };
    const Case cases[] = {
        {{},
         {"Two calculators of moist air.", "<h3>Calculator One</h3>", "Magnus form", "Goff-Gratch",
          "<h3>Formulas and sources (U.S. units)</h3>", "<li>W = 0.622 pv / (P - pv), see Main</li>",
          "<h3>Assumptions and range</h3>", "Below 200 F.", "ASHRAE Fundamentals."},
         {"How to use", "Type the dry bulb", "Using the windows", "Print prints", "Example", "70 F and 50 %",
          "href"}},
        {{"Calculator Two"}, {"Magnus form", "Below 200 F."}, {"Goff-Gratch", "Calculator Two"}},
        {{"Calculator One", "Calculator Two"}, {"Two calculators", "W = 0.622"}, {"Magnus", "Goff-Gratch"}},
    };
    for (const Case& c : cases) {
        const std::string html = MethodHtml(topic, c.leftOut);
        for (const char* text : c.kept)
            EXPECT_NE(html.find(text), std::string::npos) << text << " in\n" << html;
        for (const char* text : c.dropped)
            EXPECT_EQ(html.find(text), std::string::npos) << text << " in\n" << html;
    }
    // A topic without sections is its opening text; an empty one is nothing.
    EXPECT_NE(MethodHtml({"T", "Only text.\n"}).find("<p>Only text.</p>"), std::string::npos);
    EXPECT_TRUE(MethodHtml({"T", ""}).empty());
    for (const char* use : {"How to use it", "Using the windows", "Example", "Example (U.S. units)"})
        EXPECT_FALSE(IsMethodSection(use)) << use;
    for (const char* method : {"Formulas", "Formula and source", "Constants and units", "The chart", "Accuracy"})
        EXPECT_TRUE(IsMethodSection(method)) << method;
}
