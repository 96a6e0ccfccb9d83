// The shared default data set. Under CTest the fixture that makes it moves
// its folder into place only once it is complete, and the test binary is
// told the folder with --default-data-set=DIR; anywhere else (the binary run by hand, a test run
// without the fixture) the set is written once into a scratch folder that
// lives as long as the process.
#include "support/default_dataset.h"

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "datakit/default/default_set.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace
{

std::string MadeOnce(std::string* error)
{
    static std::unique_ptr<TempDir> dir;
    static std::string made, failure;
    if (made.empty() && failure.empty())
    {
        dir = std::make_unique<TempDir>();
        const std::string folder = dir->file("default");
        if (datakit::WriteDefaultDataSet(folder, "kq6", &failure))
            made = folder;
        else if (failure.empty())
            failure = "the default data set could not be written";
    }
    *error = failure;
    return made;
}

} // namespace

const std::string& SharedDefaultDataSet()
{
    static std::string folder;
    if (folder.empty())
    {
        const std::string fromFixture = TestOption("default-data-set");
        std::error_code ec;
        if (!fromFixture.empty() && fs::is_directory(fromFixture, ec))
            folder = fromFixture;
        else
        {
            std::string error;
            folder = MadeOnce(&error);
            EXPECT_TRUE(error.empty()) << error;
        }
    }
    return folder;
}

void CopySharedDefaultDataSet(const std::string& dir)
{
    const std::string& from = SharedDefaultDataSet();
    ASSERT_FALSE(from.empty()) << "no shared default data set";
    std::error_code ec;
    fs::create_directories(dir, ec);
    fs::copy(from, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec) << "copying the default data set into " << dir << ": " << ec.message();
}
