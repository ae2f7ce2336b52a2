// The program's help file: plain text topics addressed by number.
//
//   @topic 1510 Power and Torque        starts a topic: number, then its title
//   text lines                          paragraphs, separated by blank lines
//   ## Heading                          a sub-heading
//   - item                              a bulleted item
//   [[1570|Lineshaft Sizing]]           a link to another topic
//
// Lines before the first @topic and lines starting with "//" are comments.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::help {

struct Topic {
    std::string title;
    std::string body;  // the topic's source lines
};

using Topics = std::map<int, Topic>;

Topics Parse(std::string_view text);

// HTML for one topic (title as a heading, paragraphs, lists, links as "topic:N").
std::string TopicHtml(const Topic& topic);
// Whether a section, by its heading, tells the method of a tool (its formulas, sources,
// constants, assumptions and range, tables) rather than how to use the window ("How to use
// it", "Using the windows") or a worked example ("Example ...").
bool IsMethodSection(std::string_view heading);
// HTML of a topic's method, for a calculation sheet: its opening text and its method sections,
// without those whose heading is in leftOut (the sections of another window that shares the
// topic); links appear as their text.
std::string MethodHtml(const Topic& topic, const std::vector<std::string>& leftOut = {});
// HTML of the contents page: every topic, in number order, as a link.
std::string ContentsHtml(const Topics& topics);

// The topics whose title or text holds every word of the query (case does not matter; a word
// matches the start of a word), those with all words in the title first, then by how often
// the words occur, then by number.  An empty query finds nothing.
std::vector<int> Search(const Topics& topics, std::string_view query);
// HTML of a search's results: each topic found as a link, or a line saying nothing was found.
std::string SearchHtml(const Topics& topics, std::string_view query, const std::vector<int>& found);

}  // namespace vantrel::help
