// ReadReg and WriteRegistry over the registry store in the user's configuration folder.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "dovrak/src/Registry.h"
#include "tests/dovrak/TestSupport.h"

using namespace dovrak_test;
using namespace std::string_literals;

namespace {

// Points XDG_CONFIG_HOME into the test's temporary folder, so the tests neither see nor change the
// registry store of the user who runs them.
class Registry : public InTempFolder {
protected:
    void SetUp() override
    {
        // The base class has to run first, because the next line builds on folder_.
        InTempFolder::SetUp();
        config_ = folder_ + "/config";
        ::setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    }
    // Reads a value and checks the fixed length of 2048. A value that is missing and one that is
    // empty both come back as "".
    std::string Read(const char* root, const char* key, const char* name)
    {
        Result r = Take(ReadReg(root, key, name));
        EXPECT_EQ(r.count, 2048u);
        return r.text;
    }
    // Returns the writer's message, "Success" or a text that begins with "Failed:", and checks the
    // fixed length of 128 with zeros behind the message.
    std::string Write(const char* root, const char* key, const char* name, const char* kind, const char* data)
    {
        Result r = Take(WriteRegistry(root, key, name, kind, data));
        EXPECT_EQ(r.count, 128u);
        EXPECT_EQ(r.bytes.find_first_not_of('\0', r.text.size()), std::string::npos);
        return r.text;
    }
    std::string Store() const { return config_ + "/dovrak/registry"; }
    std::string config_;
};

} // namespace

TEST_F(Registry, AStringIsWrittenAsTwoKilobytesAndReadBack)
{
    EXPECT_EQ(Write("USER", "Software\\Fendrel", "Folder", "ValString", "C:\\QEMU"), "Success");
    EXPECT_EQ(Read("USER", "Software\\Fendrel", "Folder"), "C:\\QEMU");
    // A key is a folder and a value is a file whose name starts with "=", so a value and a subkey
    // of the same name do not collide. Both names are stored in small letters, which is why
    // reading ignores case.
    std::string file = ReadBytes(Store() + "/USER/software/fendrel/=folder");
    ASSERT_EQ(file.size(), 4u + 2048u);
    // The file starts with the type as four bytes, lowest first; 1 is a string. The data follows,
    // filled up with zeros to 2048 bytes.
    EXPECT_EQ(file.substr(0, 4), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(file.substr(4), std::string("C:\\QEMU") + std::string(2048 - 7, '\0'));
}

TEST_F(Registry, NamesMatchWithoutRegardToCase)
{
    Write("USER", "Software\\Fendrel", "Folder", "ValString", "x");
    EXPECT_EQ(Read("USER", "SOFTWARE\\fendrel", "FOLDER"), "x");
}

TEST_F(Registry, TheFourRootsAreKeptApart)
{
    // Key and value name are the same under the four roots, so a root that was ignored or mixed up
    // would show another root's text.
    Write("ROOT", "K", "v", "ValString", "root");
    Write("MACHINE", "K", "v", "ValString", "machine");
    Write("USER", "K", "v", "ValString", "user");
    Write("CONFIG", "K", "v", "ValString", "config");
    EXPECT_EQ(Read("ROOT", "K", "v"), "root");
    EXPECT_EQ(Read("MACHINE", "K", "v"), "machine");
    EXPECT_EQ(Read("USER", "K", "v"), "user");
    EXPECT_EQ(Read("CONFIG", "K", "v"), "config");
}

TEST_F(Registry, AnUnknownRootSelectsNothing)
{
    // Root names have to match exactly, in case and without blanks, whereas key and value names
    // ignore case.
    EXPECT_EQ(Write("root", "K", "v", "ValString", "x"), "Failed: unknown root key");
    EXPECT_EQ(Write(" USER", "K", "v", "ValString", "x"), "Failed: unknown root key");
    EXPECT_EQ(Write(nullptr, "K", "v", "ValString", "x"), "Failed: unknown root key");
    EXPECT_FALSE(Exists(Store()));
    // Now there is a value to find, so the empty answers below come from the root name and not
    // from an empty store.
    Write("USER", "K", "v", "ValString", "x");
    EXPECT_EQ(Read("user", "K", "v"), "");
    EXPECT_EQ(Read("USER ", "K", "v"), "");
    EXPECT_EQ(Read(nullptr, "K", "v"), "");
}

TEST_F(Registry, MissingKeysAndValuesReadEmpty)
{
    EXPECT_EQ(Read("USER", "No\\Such\\Key", "v"), "");
    Write("USER", "K", "v", "ValString", "x");
    EXPECT_EQ(Read("USER", "K", "w"), "");
    EXPECT_FALSE(Exists(Store() + "/USER/no")); // reading creates nothing
}

TEST_F(Registry, ADwordIsStoredAsFourBytesAndReadWithThreeDigits)
{
    EXPECT_EQ(Write("USER", "K", "zero", "ValDWord", "0"), "Success");
    Write("USER", "K", "seven", "ValDWord", "7");
    Write("USER", "K", "answer", "ValDWord", "42");
    Write("USER", "K", "big", "ValDWord", "1234");
    Write("USER", "K", "max", "ValDWord", "4294967295");
    // A negative number wraps round to 32 bits: -1 is stored as 4294967295.
    Write("USER", "K", "minus", "ValDWord", "-1");
    // Text that is no number is stored as 0 and not refused.
    Write("USER", "K", "text", "ValDWord", "abc");
    Write("USER", "K", "lower", "ValDword", "12345");
    // Numbers are filled up with zeros to at least three digits; longer ones are shown whole.
    EXPECT_EQ(Read("USER", "K", "zero"), "000");
    EXPECT_EQ(Read("USER", "K", "seven"), "007");
    EXPECT_EQ(Read("USER", "K", "answer"), "042");
    EXPECT_EQ(Read("USER", "K", "big"), "1234");
    EXPECT_EQ(Read("USER", "K", "max"), "4294967295");
    EXPECT_EQ(Read("USER", "K", "minus"), "4294967295");
    EXPECT_EQ(Read("USER", "K", "text"), "000");
    EXPECT_EQ(Read("USER", "K", "lower"), "12345");
    // Type 4 is followed by 42 = 0x2A, lowest byte first. Numbers are not filled up to 2048 bytes
    // as strings are.
    EXPECT_EQ(ReadBytes(Store() + "/USER/k/=answer"), std::string("\x04\0\0\0\x2A\0\0\0", 8));
}

TEST_F(Registry, OtherKindsAreStoredWithTypeZero)
{
    EXPECT_EQ(Write("USER", "K", "v", "ValBinary", "hello"), "Success");
    // A kind that is not known is no error: the data is stored like a string, 5 + 2043 = 2048
    // bytes, but with type 0. A null kind is taken the same way.
    EXPECT_EQ(ReadBytes(Store() + "/USER/k/=v"), "\0\0\0\0"s + "hello" + std::string(2043, '\0'));
    EXPECT_EQ(Read("USER", "K", "v"), "hello");
    Write("USER", "K", "n", nullptr, "data");
    EXPECT_EQ(Read("USER", "K", "n"), "data");
}

TEST_F(Registry, ReadingEachTypeAsText)
{
    using dovrak::os::RegistrySet;
    using dovrak::os::RootKey;
    // The values go straight into the store here, to get types and lengths that the WriteRegistry
    // tests above do not produce.
    const unsigned char binary[] = {0x0A, 0xFF, 0x00};
    RegistrySet(RootKey::CurrentUser, "T", "bin", 3, binary, 3);
    const unsigned char multi[] = {'o', 'n', 'e', 0, 't', 'w', 'o', 0, 0};
    // sizeof counts 9 bytes, with the zero after each string and the one that closes the list.
    RegistrySet(RootKey::CurrentUser, "T", "multi", 7, multi, sizeof multi);
    RegistrySet(RootKey::CurrentUser, "T", "empty", 1, nullptr, 0);
    const unsigned char expand[] = {'%', 'P', 'A', 'T', 'H', '%', 0};
    RegistrySet(RootKey::CurrentUser, "T", "expand", 2, expand, sizeof expand);
    const unsigned char shortDword[] = {5};
    // One byte is too short for a number; the missing upper bytes count as 0, so it reads as 5.
    RegistrySet(RootKey::CurrentUser, "T", "short", 4, shortDword, 1);
    // Binary data becomes two hexadecimal digits per byte, in capitals and with nothing between
    // them.
    EXPECT_EQ(Read("USER", "T", "bin"), "0AFF00");
    EXPECT_EQ(Read("USER", "T", "empty"), "");
    // The variable is returned by name and not replaced by its value.
    EXPECT_EQ(Read("USER", "T", "expand"), "%PATH%");
    EXPECT_EQ(Read("USER", "T", "short"), "005");
    Result r = Take(ReadReg("USER", "T", "multi"));
    EXPECT_EQ(r.text, "one");
    // The text ends at the first zero, but the strings behind it are still in the returned bytes.
    EXPECT_EQ(r.bytes.substr(0, 8), std::string("one\0two\0", 8));
}

TEST_F(Registry, BinaryTextIsCutAt2048Characters)
{
    // 2048 bytes would need 4096 digits, so just the first 1024 bytes show.
    std::string bytes(2048, '\x11');
    dovrak::os::RegistrySet(dovrak::os::RootKey::CurrentUser, "T", "b", 3,
                            reinterpret_cast<const unsigned char*>(bytes.data()), 2048);
    EXPECT_EQ(Read("USER", "T", "b"), std::string(2048, '1'));
}

TEST_F(Registry, DataLargerThan2048BytesReadsEmpty)
{
    // One byte over the limit makes the whole value read as empty; it is not cut to fit.
    std::string bytes(2049, 'x');
    dovrak::os::RegistrySet(dovrak::os::RootKey::CurrentUser, "T", "big", 1,
                            reinterpret_cast<const unsigned char*>(bytes.data()), 2049);
    EXPECT_EQ(Read("USER", "T", "big"), "");
    bytes.resize(2048);
    dovrak::os::RegistrySet(dovrak::os::RootKey::CurrentUser, "T", "fits", 1,
                            reinterpret_cast<const unsigned char*>(bytes.data()), 2048);
    // Exactly 2048 bytes are accepted, but the last place is kept for a closing zero, so 2047
    // characters remain.
    EXPECT_EQ(Read("USER", "T", "fits"), std::string(2047, 'x'));
}

TEST_F(Registry, ALongTextIsCutTo2048Bytes)
{
    std::string text(3000, 'q');
    Write("USER", "K", "long", "ValString", text.c_str());
    // The writer cuts the text to 2048 bytes, so the value stays within what the reader accepts.
    // Stored whole, it would read back as empty.
    EXPECT_EQ(ReadBytes(Store() + "/USER/k/=long").size(), 4u + 2048u);
    EXPECT_EQ(Read("USER", "K", "long"), std::string(2047, 'q'));
}

TEST_F(Registry, TheDefaultValueAndTheKeyItself)
{
    Write("USER", "K", "", "ValString", "default");
    // A null name and an empty name both mean the default value of the key.
    EXPECT_EQ(Read("USER", "K", nullptr), "default");
    Write("USER", nullptr, "top", "ValString", "at the root");
    // In the same way a null key and an empty key both mean the root itself.
    EXPECT_EQ(Read("USER", "", "top"), "at the root");
}

TEST_F(Registry, KeyPathsWithEmptyPartsNameNoKey)
{
    // A backslash at the start, at the end or doubled leaves an empty part. That is refused,
    // although a path that is empty as a whole names the root.
    for (const char* key : {"\\Lead", "Trail\\", "Dou\\\\ble"}) {
        EXPECT_EQ(Write("USER", key, "v", "ValString", "x"), "Failed: the key path is not usable") << key;
        EXPECT_EQ(Read("USER", key, "v"), "") << key;
    }
    // The path is checked before anything is created, so not even the folder of the root exists.
    EXPECT_FALSE(Exists(Store() + "/USER"));
}

TEST_F(Registry, NamesCannotLeadOutOfTheStore)
{
    // A part that is "." or ".." is refused wherever it stands in the path, because as a folder
    // name it would lead to another place.
    for (const char* key : {"..", "a\\..\\..", ".", "a\\.\\b"}) {
        EXPECT_EQ(Write("USER", key, "v", "ValString", "x"), "Failed: the key path is not usable") << key;
        EXPECT_EQ(Read("USER", key, "v"), "") << key;
    }
    for (const char* name : {"..", "."}) {
        EXPECT_EQ(Write("USER", "K", name, "ValString", "x"), "Failed: the value name is not usable") << name;
        EXPECT_EQ(Read("USER", "K", name), "") << name;
    }
    EXPECT_FALSE(Exists(Store() + "/USER"));
    // A slash is an ordinary byte of a name: it stays inside its part.
    const char* const slashed[] = {"../../etc", "/etc", "a/b", "a/..\\/"};
    // The data is the key's own text, so the reads below also show that the four keys do not fall
    // together.
    for (const char* key : slashed)
        EXPECT_EQ(Write("USER", key, "../v", "ValString", key), "Success") << key;
    for (const char* key : slashed)
        EXPECT_EQ(Read("USER", key, "../v"), key);
    // A folder "a" would mean that the slash had split "a/b" into two parts.
    EXPECT_FALSE(Exists(Store() + "/USER/a"));
    // rfind from position 0 finds a match at the very start or not at all, so this asks whether
    // the path begins with the store's folder.
    for (auto& entry : std::filesystem::recursive_directory_iterator(config_))
        EXPECT_EQ(entry.path().string().rfind(config_ + "/dovrak", 0), 0u) << entry.path();
}

TEST_F(Registry, NamesWithASlashAreStoredEscaped)
{
    const char* const key = "MIME\\Database\\Content Type\\text/plain";
    EXPECT_EQ(Write("ROOT", key, "Extension", "ValString", ".txt"), "Success");
    EXPECT_EQ(Read("ROOT", key, "Extension"), ".txt");
    // Backslashes become folders, while the blank and the slash are escaped as % and two digits in
    // capitals. The letters around them are stored small.
    EXPECT_TRUE(Exists(Store() + "/ROOT/mime/database/content%20type/text%2Fplain/=extension"));
    EXPECT_EQ(Write("USER", "K", "a/b", "ValString", "slash"), "Success");
    EXPECT_TRUE(Exists(Store() + "/USER/k/=a%2Fb"));
}

TEST_F(Registry, ValuesStoredEarlierStillReadBack)
{
    // Files as the store has always named them.
    const struct {
        const char* key;
        const char* name;
        // A dot is escaped at the start of a name but kept inside one, as in "a.b". The default
        // value, which has no name, is the file "=".
        const char* file;
    } stored[] = {{"Software\\Fendrel", "Folder", "/USER/software/fendrel/=folder"},
                  {".Hidden\\=%", ".hidden", "/USER/%2Ehidden/%3D%25/=%2Ehidden"},
                  {"K", "tab\there a.b", "/USER/k/=tab%09here%20a.b"},
                  {"K", "\xC3\xA9", "/USER/k/=%C3%A9"},
                  {"K", "", "/USER/k/="}};
    // The files are made by hand and not through WriteRegistry. A changed way of naming them could
    // still read back its own writes, but it would fail here and lose values that users already
    // have.
    for (const auto& s : stored) {
        std::filesystem::create_directories(std::filesystem::path(Store() + s.file).parent_path());
        // The data is the file's own path with one closing zero, so the reader also has to accept
        // strings that are not filled up to 2048 bytes.
        WriteBytes(Store() + s.file, "\x01\0\0\0"s + s.file + '\0');
        EXPECT_EQ(Read("USER", s.key, s.name), s.file) << s.file;
    }
}

TEST_F(Registry, UnusualNamesAreStoredSafely)
{
    const char* const names[] = {".hidden", "=%", "with\\backslash", "tab\there", "\xC3\xA9t\xC3\xA9"};
    for (const char* name : names)
        EXPECT_EQ(Write("USER", "K", name, "ValString", name), "Success");
    for (const char* name : names)
        EXPECT_EQ(Read("USER", "K", name), name);
    Write("USER", ".hidden\\=%", "v", "ValString", "deep");
    EXPECT_EQ(Read("USER", ".hidden\\=%", "v"), "deep");
    // Common file systems allow 255 bytes for one name, so a part of 1000 characters cannot simply
    // become a single folder or file name.
    std::string longName(1000, 'N');
    Write("USER", longName.c_str(), longName.c_str(), "ValString", "long");
    EXPECT_EQ(Read("USER", longName.c_str(), longName.c_str()), "long");
    // Everything stayed inside the store.
    for (auto& entry : std::filesystem::recursive_directory_iterator(config_)) {
        std::string path = entry.path().string();
        // The walk begins above the store, so an entry may lie below it or be one of the folders
        // that lead to it. The second comparison lets those through.
        EXPECT_TRUE(path.rfind(Store() + "/", 0) == 0 || Store().rfind(path, 0) == 0) << path;
    }
}

TEST_F(Registry, AValueThatCannotBeWrittenIsReported)
{
    std::filesystem::create_directories(Store() + "/USER");
    // A plain file stands where the key's folder would have to be, so the folder cannot be made.
    WriteBytes(Store() + "/USER/file", "not a key");
    std::string answer = Write("USER", "file", "v", "ValString", "x");
    // Just the beginning is compared, which leaves room for details after it.
    EXPECT_EQ(answer.rfind("Failed: the key could not be created", 0), 0u) << answer;
}

TEST_F(Registry, WritersOfOneKeyInSeveralThreadsEachLandWhole)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i) {
                // The ranges are apart: thread 0 writes 0 to 49, thread 3 writes 300 to 349.
                std::string v = std::to_string(t * 100 + i);
                // The caller owns the returned string and has to free it.
                SysFreeString(
                    WriteRegistry("USER", "Shared", ("v" + std::to_string(t)).c_str(), "ValString", v.c_str()));
                SysFreeString(WriteRegistry("USER", "Shared", "common", "ValString", v.c_str()));
            }
        });
    for (auto& th : threads)
        th.join();
    // No other thread writes this value, so it must hold the thread's last number, for example 249
    // for thread 2.
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(Read("USER", "Shared", ("v" + std::to_string(t)).c_str()), std::to_string(t * 100 + 49));
    std::string common = Read("USER", "Shared", "common");
    // The last write to the common value is the final one of some thread, so it ends in 49. Any
    // other text would be a lost or mixed write.
    EXPECT_TRUE(common == "49" || common == "149" || common == "249" || common == "349") << common;
}

TEST_F(Registry, WithoutXdgConfigHomeTheStoreIsInHomeDotConfig)
{
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", folder_.c_str(), 1);
    Write("USER", "K", "v", "ValString", "home");
    // The path is spelled out because Store() still points to the XDG folder, which is no longer
    // in use here.
    EXPECT_TRUE(Exists(folder_ + "/.config/dovrak/registry/USER/k/=v"));
    EXPECT_EQ(Read("USER", "K", "v"), "home");
}

TEST(RegistryText, DwordDigits)
{
    // Lowest byte first, this is 0x04D2 = 1234.
    const unsigned char v[] = {0xD2, 0x04, 0, 0};
    EXPECT_EQ(dovrak::ValueText(4, v, 4), "1234");
    // Without data a number counts as 0 and still gets its three digits, while a string is empty.
    EXPECT_EQ(dovrak::ValueText(4, v, 0), "000");
    EXPECT_EQ(dovrak::ValueText(1, v, 0), "");
}
