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

namespace vantrel::help {

struct Topic {
    std::string title;
    std::string body;  // the topic's source lines
};

using Topics = std::map<int, Topic>;

Topics Parse(std::string_view text);

// HTML for one topic (title as a heading, paragraphs, lists, links as "topic:N").
std::string TopicHtml(const Topic& topic);
// HTML of the contents page: every topic, in number order, as a link.
std::string ContentsHtml(const Topics& topics);

}  // namespace vantrel::help
