// ReadReg and WriteRegistry through the system's own registry.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/dovrak/TestSupport.h"

using namespace dovrak_test;
using namespace std::string_literals;

namespace {

// TearDown deletes this whole tree, so nothing that has to outlive a test belongs under it.
const char* const TestsKey = "Software\\FendrelTests";

// A type of 0 is also REG_NONE, so found is what tells a missing value from a typeless one. When
// found is false, bytes is empty.
struct StoredValue {
    DWORD type = 0;
    std::string bytes;
    bool found = false;
};

// Each test works under a key of its own below HKEY_CURRENT_USER\Software\FendrelTests (and the
// same path under the other roots it touches), removed at the end.
class SystemRegistry : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The running test's own name ends the path, as in
        // Software\FendrelTests\DataLargerThanTheBufferReadsEmpty, so no test meets the values of
        // another.
        key_ = std::string(TestsKey) + "\\" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    void TearDown() override
    {
        // The results are not checked, because a root that the test did not touch has no such tree
        // to delete.
        for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT, HKEY_CURRENT_CONFIG})
            RegDeleteTreeA(root, TestsKey);
    }

    std::string Read(const char* root, const char* name)
    {
        // The count is 2048 whatever was read, failures included, while the text ends at the first
        // zero byte. A test that needs the bytes behind that zero calls Take itself.
        Result r = Take(ReadReg(root, key_.c_str(), name));
        EXPECT_EQ(r.count, 2048u);
        return r.text;
    }
    std::string Write(const char* root, const char* name, const char* kind, const char* data)
    {
        // The status has a fixed count as well: 128 for "Success" and for a failure message alike.
        Result r = Take(WriteRegistry(root, key_.c_str(), name, kind, data));
        EXPECT_EQ(r.count, 128u);
        return r.text;
    }
    // The value as the system holds it.
    StoredValue Stored(HKEY root, const char* name, const std::string& subKey = {})
    {
        StoredValue value;
        HKEY key = nullptr;
        // This goes straight to the system, so what WriteRegistry stored is judged without the
        // help of ReadReg. An empty subKey means the test's own key.
        if (RegOpenKeyExA(root, (subKey.empty() ? key_ : subKey).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return value;
        // Larger than the 2048 bytes the tests expect, so that a value somewhat too long shows up
        // in the comparison instead of failing the query.
        std::vector<char> data(8192);
        DWORD size = static_cast<DWORD>(data.size());
        value.found = RegQueryValueExA(key, name, nullptr, &value.type, reinterpret_cast<BYTE*>(data.data()), &size) ==
                      ERROR_SUCCESS;
        // The query replaced size with the value's real length. After a failure it says nothing
        // about the data, so no bytes are taken.
        value.bytes.assign(data.data(), value.found ? size : 0);
        RegCloseKey(key);
        return value;
    }
    // A value written by another program.
    void Put(const char* name, DWORD type, const std::string& bytes)
    {
        HKEY key = nullptr;
        // ASSERT_EQ leaves this function but not the test that called it; without a key there is
        // nothing to set or close.
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        // The bytes go in exactly as given, with no terminating zero added. A case that wants one
        // must bring it.
        EXPECT_EQ(RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                                 static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    bool KeyExists(HKEY root, const std::string& subKey)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExA(root, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }

    std::string key_;
};

} // namespace

TEST_F(SystemRegistry, AStringIsStoredAsTwoKilobytesOfRegSzAndReadBack)
{
    EXPECT_EQ(Write("USER", "Folder", "ValString", "C:\\Program Files\\QEMU"), "Success");
    const StoredValue stored = Stored(HKEY_CURRENT_USER, "Folder");
    ASSERT_TRUE(stored.found);
    EXPECT_EQ(stored.type, static_cast<DWORD>(REG_SZ));
    // The path has 21 characters, so 2027 zero bytes fill up the 2048.
    EXPECT_EQ(stored.bytes, "C:\\Program Files\\QEMU" + std::string(2048 - 21, '\0'));
    Result r = Take(ReadReg("USER", key_.c_str(), "Folder"));
    EXPECT_EQ(r.bytes, stored.bytes); // the terminating zero and the zero bytes after it
}

TEST_F(SystemRegistry, TheDwordKindsStoreTheNumberInFourBytes)
{
    // The numbers lie low byte first: 1234 is 0x04D2 and is stored as D2 04 00 00. "-1" wraps to
    // FF FF FF FF and reads back unsigned as 4294967295. Numbers below 100 read back padded to
    // three digits, 42 as "042". The s suffix keeps the zero bytes that a plain literal would end
    // at.
    const struct {
        const char* kind;
        const char* text;
        std::string bytes;
        const char* readBack;
    } cases[] = {
        {"ValDWord", "0", "\0\0\0\0"s, "000"},
        {"ValDWord", "42", "\x2A\0\0\0"s, "042"},
        {"ValDWord", "1234", "\xD2\x04\0\0"s, "1234"},
        {"ValDWord", "4294967295", "\xFF\xFF\xFF\xFF"s, "4294967295"},
        {"ValDWord", "-1", "\xFF\xFF\xFF\xFF"s, "4294967295"},
        {"ValDword", "7", "\x07\0\0\0"s, "007"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Write("USER", "n", c.kind, c.text), "Success") << c.kind << " " << c.text;
        const StoredValue stored = Stored(HKEY_CURRENT_USER, "n");
        EXPECT_EQ(stored.type, static_cast<DWORD>(REG_DWORD)) << c.text;
        EXPECT_EQ(stored.bytes, c.bytes) << c.text;
        EXPECT_EQ(Read("USER", "n"), c.readBack) << c.text;
    }
}

TEST_F(SystemRegistry, OtherKindsStoreTheTextWithTypeZero)
{
    EXPECT_EQ(Write("USER", "v", "ValBinary", "hello"), "Success");
    const StoredValue stored = Stored(HKEY_CURRENT_USER, "v");
    EXPECT_EQ(stored.type, static_cast<DWORD>(REG_NONE));
    // Five letters and 2043 zero bytes: the size is 2048 here as it is for strings.
    EXPECT_EQ(stored.bytes, "hello" + std::string(2043, '\0'));
    EXPECT_EQ(Read("USER", "v"), "hello");
    // A null kind is accepted and gets the same type as an unrecognised word.
    Write("USER", "w", nullptr, "data");
    EXPECT_EQ(Stored(HKEY_CURRENT_USER, "w").type, static_cast<DWORD>(REG_NONE));
}

TEST_F(SystemRegistry, ValuesOfEveryTypeReadAsText)
{
    // Binary data turns into two upper-case hex digits a byte, so 0A FF 00 reads "0AFF00" and 1024
    // bytes fill all 2048 places of the answer, leaving no zero byte inside the count. The "empty"
    // value has no data at all, not even a terminating zero.
    const struct {
        const char* name;
        DWORD type;
        std::string bytes;
        std::string text; // up to the first zero byte
    } cases[] = {
        {"binary", REG_BINARY, "\x0A\xFF\x00"s, "0AFF00"},
        {"long binary", REG_BINARY, std::string(1024, '\x11'), std::string(2048, '1')},
        {"dword", REG_DWORD, "\x07\0\0\0"s, "007"},
        {"expand", REG_EXPAND_SZ, "%PATH%\0"s, "%PATH%"},
        {"empty", REG_SZ, "", ""},
        {"multi", REG_MULTI_SZ, "one\0two\0\0"s, "one"},
    };
    for (const auto& c : cases)
        Put(c.name, c.type, c.bytes);
    for (const auto& c : cases)
        EXPECT_EQ(Read("USER", c.name), c.text) << c.name;
    // The strings after the first come along behind its zero byte.
    Result multi = Take(ReadReg("USER", key_.c_str(), "multi"));
    // Nine bytes: "one" and its zero, "two" and its zero, and the zero that ends the list.
    EXPECT_EQ(multi.bytes.substr(0, 9), "one\0two\0\0"s);
}

TEST_F(SystemRegistry, DataLargerThanTheBufferReadsEmpty)
{
    // One byte over the limit gives an empty text, not the first 2048 characters. The next value,
    // 2047 characters and a zero, fills the buffer exactly.
    Put("big", REG_SZ, std::string(2049, 'x'));
    Put("fits", REG_SZ, std::string(2047, 'x') + '\0');
    EXPECT_EQ(Read("USER", "big"), "");
    EXPECT_EQ(Read("USER", "fits"), std::string(2047, 'x'));
}

TEST_F(SystemRegistry, TheRootWordsNameTheSystemsRoots)
{
    const struct {
        const char* word;
        HKEY root;
    } roots[] = {
        {"ROOT", HKEY_CLASSES_ROOT},
        {"MACHINE", HKEY_LOCAL_MACHINE},
        {"USER", HKEY_CURRENT_USER},
        {"CONFIG", HKEY_CURRENT_CONFIG},
    };
    for (const auto& r : roots) {
        // The word itself is the data, so a value that landed under the wrong root could not pass
        // for the right one. Writing below HKEY_LOCAL_MACHINE needs administrator rights on
        // Windows.
        EXPECT_EQ(Write(r.word, "root", "ValString", r.word), "Success") << r.word;
        // c_str() cuts the 2048 stored bytes at the first zero for the comparison.
        EXPECT_EQ(Stored(r.root, "root").bytes.c_str(), std::string(r.word)) << r.word;
        EXPECT_EQ(Read(r.word, "root"), r.word);
    }
}

TEST_F(SystemRegistry, AnUnknownRootWordSelectsNoKey)
{
    // The words are matched exactly: lower case or a blank at either end is enough to be refused.
    for (const char* word : {"root", "user", " USER", "USER ", ""}) {
        EXPECT_EQ(Write(word, "v", "ValString", "x"), "Failed: unknown root key") << '[' << word << ']';
        EXPECT_EQ(Read(word, "v"), "") << '[' << word << ']';
    }
    EXPECT_EQ(Take(WriteRegistry(nullptr, key_.c_str(), "v", "ValString", "x")).text, "Failed: unknown root key");
    EXPECT_EQ(Take(ReadReg(nullptr, key_.c_str(), "v")).text, "");
    // None of the refused writes fell back to the user's root.
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, key_));
}

TEST_F(SystemRegistry, MissingKeysAndValuesReadEmptyAndReadingCreatesNothing)
{
    EXPECT_EQ(Read("USER", "v"), "");
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, key_));
    // This creates the key, so the next read meets a missing value in an existing key, where the
    // first one met a missing key.
    Write("USER", "v", "ValString", "x");
    EXPECT_EQ(Read("USER", "w"), "");
}

TEST_F(SystemRegistry, WritingCreatesTheKeysOnTheWay)
{
    // Not even key_ exists at this point, so one call has to make it and both levels below it.
    const std::string deep = key_ + "\\one\\two";
    Take(WriteRegistry("USER", deep.c_str(), "v", "ValString", "deep"));
    EXPECT_EQ(Stored(HKEY_CURRENT_USER, "v", deep).bytes.c_str(), std::string("deep"));
    EXPECT_EQ(Take(ReadReg("USER", deep.c_str(), "v")).text, "deep");
}

TEST_F(SystemRegistry, TheDefaultValueIsTheEmptyName)
{
    Write("USER", "", "ValString", "default");
    // Null and the empty string name the same value, the key's default one, for ReadReg as for the
    // system's own query.
    EXPECT_EQ(Read("USER", nullptr), "default");
    EXPECT_EQ(Stored(HKEY_CURRENT_USER, nullptr).bytes.c_str(), std::string("default"));
}
