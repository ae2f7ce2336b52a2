#include "core/startup_file.h"

#include <gtest/gtest.h>

using vantrel::DataPathFromStartupFile;

TEST(StartupFile, FirstDataPathLineWinsAndKeepsItsCase)
{
    struct Case {
        const char* content;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"data path = /srv/Tables/\n", "/srv/Tables/"},
        {"[Vantrel]\r\nDATA PATH = D:\\Tables\\\r\nDATA PATH = /other\r\n", "D:\\Tables\\"},
        {"Data Path = /a b/c", "/a b/c"},
        {"DATA PATH = \n", std::nullopt},        // nothing after the key
        {"DATA PATH =/x\nDATAPATH = /y\n", std::nullopt},  // not the exact key
        {"", std::nullopt},
        {"\n\n\r\n", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataPathFromStartupFile(c.content), c.expected) << c.content;
}
