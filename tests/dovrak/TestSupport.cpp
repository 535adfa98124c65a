#include "TestSupport.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace dovrak_test {

Result Take(DovrakResult result) {
    Result r;
    if (!result) {
        r.null = true;
        return r;
    }
    r.count = SysStringByteLen(result);
    r.bytes.assign(result, r.count);
    r.text = result;
    r.zeroAfter = result[r.count] == '\0';
    SysFreeString(result);
    return r;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

void InTempFolder::SetUp() {
    char cwd[PATH_MAX];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    previous_ = cwd;
    std::string pattern = (std::filesystem::temp_directory_path() / "dovrak-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    ASSERT_EQ(::chdir(folder_.c_str()), 0);
}

void InTempFolder::TearDown() {
    if (!previous_.empty()) (void)::chdir(previous_.c_str());
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }
}

} // namespace dovrak_test
