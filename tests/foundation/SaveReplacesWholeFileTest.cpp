// Saves replace a file as a whole or not at all: a write that fails part way
// (here a file-size limit in a child process) leaves the old file as it was
// and reports the failure.
#include "ErrorCodes.h"
#include "Parser.h"
#include "TempDir.h"
#include "TextDoc.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string OLD_CONTENT = "old content\nthat must survive";
// Far more than the child may write.
const size_t BIG = 64 * 1024;
const rlim_t LIMIT = 4096;

// Runs the save in a child whose files may not grow beyond LIMIT bytes
// (the write then fails with EFBIG instead of killing the child) and gives
// the save's result, or a value below -1000 when the child did not exit.
int saveWithSizeLimit(const std::function<int()>& save)
{
    const pid_t child = fork();
    if (child == 0)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit = {LIMIT, LIMIT};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(save() + 128);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -2000;
    return WEXITSTATUS(status) - 128;
}

std::vector<std::string> namesIn(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    return names;
}

struct Writer
{
    const char* what;
    int failure;
    std::function<int(const std::string&)> save;
};

std::vector<Writer> writers()
{
    return {
        {"text document", UNABLE_TO_SAVE_FILE,
         [](const std::string& file) {
             TextDoc doc;
             doc.append(std::string(BIG, 'a'));
             doc.append("end");
             return doc.save(file);
         }},
        {"command table", UNABLE_TO_SAVE_FILE,
         [](const std::string& file) {
             Parser parser;
             std::vector<std::string> table;
             for (size_t i = 0; i < BIG / 8; ++i)
                 table.push_back("C" + std::to_string(i) + ":1,0;");
             if (parser.loadParserConfigFile(table) != NO_ERRORS)
                 return -100;
             return parser.saveParserConfigFile(file);
         }},
        {"command list", UNABLE_TO_SAVE_FILE,
         [](const std::string& file) {
             Parser parser;
             if (parser.loadParserConfigFile(std::vector<std::string>{"KEY:1,0;"}) != NO_ERRORS ||
                 parser.loadCommandList(std::vector<std::string>{"KEY:" + std::string(BIG, 'k') + ";"}) != NO_ERRORS)
                 return -100;
             return parser.saveCommandList(file);
         }},
        // The INI library's file error converts to 2.
        {"INI file", FILE_NOT_FOUND,
         [](const std::string& file) {
             Parser parser;
             parser.setValue("section", "key", std::string(BIG, 'v'));
             return parser.saveIniFile(file);
         }},
    };
}

TEST(SaveReplacesWholeFile, AWriteThatFailsPartWayLeavesTheOldFile)
{
    for (const Writer& w : writers())
    {
        TempDir dir;
        const std::string file = dir.file("saved.txt");
        dir.write("saved.txt", OLD_CONTENT);
        EXPECT_EQ(saveWithSizeLimit([&] { return w.save(file); }), w.failure) << w.what;
        EXPECT_EQ(dir.read("saved.txt"), OLD_CONTENT) << w.what;
        // The half-written new file is gone too.
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"saved.txt"}) << w.what;

        // Without the limit the same save replaces the file.
        EXPECT_EQ(w.save(file), NO_ERRORS) << w.what;
        EXPECT_GT(dir.read("saved.txt").size(), BIG) << w.what;
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"saved.txt"}) << w.what;
    }
}

TEST(SaveReplacesWholeFile, ModeLinksAndFilesThatMayNotBeWritten)
{
    TempDir dir;
    TextDoc doc;
    doc.append("new");

    // A replaced file keeps its permissions.
    dir.write("shared.txt", OLD_CONTENT);
    chmod(dir.file("shared.txt").c_str(), 0640);
    ASSERT_EQ(doc.save(dir.file("shared.txt")), NO_ERRORS);
    struct stat info;
    ASSERT_EQ(stat(dir.file("shared.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    // A link stays a link; the file it points to gets the content.
    dir.write("target.txt", OLD_CONTENT);
    std::filesystem::create_symlink(dir.file("target.txt"), dir.file("link.txt"));
    ASSERT_EQ(doc.save(dir.file("link.txt")), NO_ERRORS);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.txt")));
    EXPECT_EQ(dir.read("target.txt"), "new");
    // Also a relative link, through a second link, to a file not there yet.
    std::filesystem::create_symlink("later.txt", dir.file("second.txt"));
    std::filesystem::create_symlink("second.txt", dir.file("first.txt"));
    ASSERT_EQ(doc.save(dir.file("first.txt")), NO_ERRORS);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("first.txt")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("second.txt")));
    EXPECT_EQ(dir.read("later.txt"), "new");

    // A directory is not replaced.
    std::filesystem::create_directory(dir.file("folder"));
    EXPECT_EQ(doc.save(dir.file("folder")), UNABLE_TO_SAVE_FILE);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder")));

    // A device is written in place, never renamed over.
    if (std::filesystem::is_character_file("/dev/null"))
    {
        EXPECT_EQ(doc.save("/dev/null"), NO_ERRORS);
        EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    }
}

} // namespace
