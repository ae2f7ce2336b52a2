#include "core/helpfile.h"

#include "core/words.h"

#include <algorithm>
#include <cctype>

#include <charconv>
#include <optional>
#include <sstream>
#include <vector>

namespace vantrel::help {

namespace {

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string escape(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Escapes a line and turns [[N|text]] into links (or into their text alone).
std::string inlineHtml(std::string_view s, bool links = true)
{
    std::string out;
    while (!s.empty()) {
        const auto open = s.find("[[");
        if (open == std::string_view::npos) {
            out += escape(s);
            break;
        }
        const auto close = s.find("]]", open + 2);
        if (close == std::string_view::npos) {
            out += escape(s);
            break;
        }
        out += escape(s.substr(0, open));
        std::string_view link = s.substr(open + 2, close - open - 2);
        const auto bar = link.find('|');
        std::string_view number = link.substr(0, bar);
        std::string_view text = bar == std::string_view::npos ? number : link.substr(bar + 1);
        int topic = 0;
        const auto res = std::from_chars(number.data(), number.data() + number.size(), topic);
        if (res.ec == std::errc() && res.ptr == number.data() + number.size())
            out += links ? "<a href=\"topic:" + std::to_string(topic) + "\">" + escape(text) + "</a>" : escape(text);
        else
            out += escape(s.substr(open, close + 2 - open));
        s.remove_prefix(close + 2);
    }
    return out;
}

}  // namespace

Topics Parse(std::string_view text)
{
    Topics topics;
    Topic* current = nullptr;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.substr(0, 2) == "//")
            continue;
        if (line.substr(0, 7) == "@topic ") {
            std::string_view rest = trim(line.substr(7));
            int number = 0;
            const auto res = std::from_chars(rest.data(), rest.data() + rest.size(), number);
            if (res.ec != std::errc()) {
                current = nullptr;
                continue;
            }
            rest = trim(rest.substr(static_cast<size_t>(res.ptr - rest.data())));
            Topic& t = topics[number];
            t.title = std::string(rest);
            t.body.clear();
            current = &t;
            continue;
        }
        if (current) {
            current->body += line;
            current->body += '\n';
        }
    }
    return topics;
}

namespace {
// Paragraphs, lists and sub-headings of a topic's source lines.
std::string bodyHtml(std::string_view body, bool links)
{
    std::ostringstream html;
    std::vector<std::string> paragraph;
    bool inList = false;
    auto flushParagraph = [&] {
        if (paragraph.empty())
            return;
        html << "<p>";
        for (size_t i = 0; i < paragraph.size(); ++i)
            html << (i ? " " : "") << paragraph[i];
        html << "</p>\n";
        paragraph.clear();
    };
    auto closeList = [&] {
        if (inList)
            html << "</ul>\n";
        inList = false;
    };
    while (!body.empty()) {
        const auto nl = body.find('\n');
        std::string_view line = trim(body.substr(0, nl));
        body = nl == std::string_view::npos ? std::string_view() : body.substr(nl + 1);
        if (line.empty()) {
            flushParagraph();
            closeList();
        } else if (line.substr(0, 3) == "## ") {
            flushParagraph();
            closeList();
            html << "<h3>" << inlineHtml(line.substr(3), links) << "</h3>\n";
        } else if (line.substr(0, 2) == "- ") {
            flushParagraph();
            if (!inList)
                html << "<ul>\n";
            inList = true;
            html << "<li>" << inlineHtml(line.substr(2), links) << "</li>\n";
        } else {
            closeList();
            paragraph.push_back(inlineHtml(line, links));
        }
    }
    flushParagraph();
    closeList();
    return html.str();
}

// The heading of a "## " line, or nothing for another line.
std::optional<std::string_view> heading(std::string_view line)
{
    line = trim(line);
    if (line.substr(0, 3) != "## ")
        return std::nullopt;
    return trim(line.substr(3));
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
}  // namespace

std::string TopicHtml(const Topic& topic)
{
    return "<h2>" + escape(topic.title) + "</h2>\n" + bodyHtml(topic.body, true);
}

bool IsMethodSection(std::string_view heading)
{
    for (std::string_view use : {"How to use", "Using the", "Example"})
        if (startsWith(heading, use))
            return false;
    return true;
}

std::string MethodHtml(const Topic& topic, const std::vector<std::string>& leftOut)
{
    std::string kept;
    bool keeping = true;  // the opening text, before the first heading
    std::string_view body = topic.body;
    while (!body.empty()) {
        const auto nl = body.find('\n');
        const std::string_view line = body.substr(0, nl);
        body = nl == std::string_view::npos ? std::string_view() : body.substr(nl + 1);
        if (const auto h = heading(line))
            keeping = IsMethodSection(*h) && std::find(leftOut.begin(), leftOut.end(), *h) == leftOut.end();
        if (keeping) {
            kept += line;
            kept += '\n';
        }
    }
    return bodyHtml(kept, false);
}

std::string ContentsHtml(const Topics& topics)
{
    std::ostringstream html;
    html << "<h2>Contents</h2>\n<ul>\n";
    for (const auto& [number, topic] : topics)
        html << "<li><a href=\"topic:" << number << "\">" << escape(topic.title) << "</a></li>\n";
    html << "</ul>\n";
    return html.str();
}


std::vector<int> Search(const Topics& topics, std::string_view query)
{
    const std::vector<std::string> asked = words::Lower(query);
    if (asked.empty())
        return {};
    struct Hit {
        int number;
        bool inTitle;
        std::size_t count;
    };
    std::vector<Hit> hits;
    for (const auto& [number, topic] : topics) {
        const auto title = words::Lower(topic.title);
        const auto body = words::Lower(topic.body);
        bool all = true, allInTitle = true;
        std::size_t count = 0;
        for (const std::string& a : asked) {
            const std::size_t t = words::CountBeginning(title, a), b = words::CountBeginning(body, a);
            all = all && t + b > 0;
            allInTitle = allInTitle && t > 0;
            count += t + b;
        }
        if (all)
            hits.push_back({number, allInTitle, count});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.inTitle != b.inTitle)
            return a.inTitle;
        return a.count > b.count;
    });
    std::vector<int> found;
    for (const Hit& h : hits)
        found.push_back(h.number);
    return found;
}

std::string SearchHtml(const Topics& topics, std::string_view query, const std::vector<int>& found)
{
    std::ostringstream html;
    html << "<h2>Search: " << escape(query) << "</h2>\n";
    if (found.empty()) {
        html << "<p>No topic holds every word searched for.</p>\n";
        return html.str();
    }
    html << "<ul>\n";
    for (int number : found) {
        const auto it = topics.find(number);
        if (it != topics.end())
            html << "<li><a href=\"topic:" << number << "\">" << escape(it->second.title) << "</a></li>\n";
    }
    html << "</ul>\n";
    return html.str();
}

}  // namespace vantrel::help
