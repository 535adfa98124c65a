// POSIX: the registry kept in files under the user's configuration folder.
//
//   $XDG_CONFIG_HOME/dovrak/registry/<ROOT>/<key>/<sub key>/.../=<value name>
//
// ($XDG_CONFIG_HOME defaults to ~/.config; <ROOT> is the root word: ROOT, MACHINE, USER, CONFIG.)
// A key is a folder, a value is a file whose name is "=" and the value's name. Names match without
// regard to ASCII case, as the registry's do: they are stored in lower case, and bytes a file name
// should not hold ("%", "=", "/", control bytes, bytes above 127, a leading ".") are written as
// %XX. A name longer than a file name can be is stored under "%~" and a 128-bit hash of it. Names
// the registry itself does not allow ("." or "..", an empty part of a key path) are refused.
// A value file holds the type as four bytes (little-endian) and then the data, byte for byte.
// Each value is written under the key's lock, replaced as one step and flushed to disk.
#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "dovrak/posix/SystemError.h"
#include "dovrak/src/Os.h"

namespace dovrak::os {

namespace {

constexpr std::size_t LongestName = 200;

const char* RootFolder(RootKey root)
{
    switch (root) {
    case RootKey::ClassesRoot: return "ROOT";
    case RootKey::LocalMachine: return "MACHINE";
    case RootKey::CurrentUser: return "USER";
    case RootKey::CurrentConfig: return "CONFIG";
    case RootKey::None: break;
    }
    return nullptr;
}

std::string ConfigHome()
{
    const char* xdg = ::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = ::getenv("HOME");
    std::string base;
    if (home && home[0] == '/') {
        base = home;
    } else {
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
            base = found->pw_dir;
    }
    if (base.empty())
        return {};
    return base + "/.config";
}

std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t basis)
{
    std::uint64_t h = basis;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string FileNameOf(std::string_view name)
{
    std::string lower;
    lower.reserve(name.size());
    for (char c : name)
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    std::string out;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(lower[i]);
        bool plain = c > 32 && c < 127 && c != '%' && c != '=' && c != '/' && !(i == 0 && c == '.');
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    if (out.size() > LongestName) {
        char hashed[40];
        std::snprintf(hashed, sizeof hashed, "%%~%016llx%016llx",
                      static_cast<unsigned long long>(Fnv1a(lower, 14695981039346656037ull)),
                      static_cast<unsigned long long>(Fnv1a(lower, 0x84222325cbf29ce4ull)));
        out = hashed;
    }
    return out;
}

// A name that would stand for its own folder or the one above.
bool Refused(std::string_view name) { return name == "." || name == ".."; }

// The folder of a key, or empty when the path names no key in the store: the root is none, a part
// is empty (a leading, doubled or trailing backslash) or refused.
std::string KeyFolder(RootKey root, const char* subKey)
{
    const char* rootName = RootFolder(root);
    if (!rootName)
        return {};
    std::string home = ConfigHome();
    if (home.empty())
        return {};
    std::string folder = home + "/dovrak/registry/" + rootName;
    std::string_view path = subKey ? std::string_view(subKey) : std::string_view();
    if (path.empty())
        return folder;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = path.find('\\', start);
        std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (part.empty() || Refused(part))
            return {};
        folder += '/';
        folder += FileNameOf(part);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return folder;
}

// The file of a value, or empty when its name is refused.
std::string ValueFile(const std::string& keyFolder, const char* valueName)
{
    std::string_view name = valueName ? std::string_view(valueName) : std::string_view();
    if (Refused(name))
        return {};
    return keyFolder + "/=" + FileNameOf(name);
}

bool MakeFolders(const std::string& folder)
{
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return true;
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return true;
    errno = ENOTDIR;
    return false;
}

} // namespace

bool RegistryQuery(RootKey root, const char* subKey, const char* valueName, std::uint32_t& type, unsigned char* data,
                   std::uint32_t capacity, std::uint32_t& size)
{
    std::string key = KeyFolder(root, subKey);
    if (key.empty())
        return false;
    std::string value = ValueFile(key, valueName);
    if (value.empty())
        return false;
    InputFile file(value.c_str());
    if (!file.IsOpen())
        return false;
    std::vector<char> bytes(std::size_t{4} + capacity + 1);
    std::size_t have = 0;
    while (have < bytes.size()) {
        std::ptrdiff_t got = file.Read(bytes.data() + have, bytes.size() - have);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        have += static_cast<std::size_t>(got);
    }
    if (have < 4 || have - 4 > capacity)
        return false; // damaged, or more data than fits
    type = static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8) |
           (static_cast<unsigned char>(bytes[2]) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[3])) << 24);
    size = static_cast<std::uint32_t>(have - 4);
    for (std::uint32_t i = 0; i < size; ++i)
        data[i] = static_cast<unsigned char>(bytes[4 + i]);
    return true;
}

std::string RegistrySet(RootKey root, const char* subKey, const char* valueName, std::uint32_t type,
                        const unsigned char* data, std::uint32_t size)
{
    std::string key = KeyFolder(root, subKey);
    if (key.empty())
        return "the key path is not usable";
    std::string value = ValueFile(key, valueName);
    if (value.empty())
        return "the value name is not usable";
    if (!MakeFolders(key))
        return "the key could not be created: " + SystemErrorText(errno);

    // Writers of the same key, in any process, take turns.
    int lock = ::open((key + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0)
        return "the key could not be locked: " + SystemErrorText(errno);
    while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
    std::string bytes;
    bytes.reserve(std::size_t{4} + size);
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((type >> (8 * i)) & 0xFF);
    if (size > 0)
        bytes.append(reinterpret_cast<const char*>(data), size);
    int error = ReplaceWholeFile(value.c_str(), bytes, true);
    ::close(lock); // releases the lock
    return error == 0 ? std::string() : "the value could not be written: " + SystemErrorText(error);
}

} // namespace dovrak::os
