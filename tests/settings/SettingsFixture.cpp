#include "SettingsFixture.h"

#include <fstream>
#include <random>
#include <sstream>

namespace fendrel::test {

void SettingsTest::SetUp()
{
    previousFolder_ = std::filesystem::current_path();
    std::random_device random;
    folder_ = std::filesystem::temp_directory_path() / ("fendrel-settings-" + std::to_string(random()));
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
    settings.SettingsChanged = [this] { ++changes; };
}

void SettingsTest::TearDown()
{
    std::filesystem::current_path(previousFolder_);
    std::filesystem::remove_all(folder_);
}

void SettingsTest::WriteFile(const std::string& name, const std::string& bytes)
{
    std::ofstream(name, std::ios::binary) << bytes;
}

std::string SettingsTest::ReadFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

bool SettingsTest::Exists(const std::string& name) { return std::filesystem::exists(name); }

void SettingsTest::Start()
{
    window = RecordingWindow{};
    settings = MachineSettings(HostConventions::Windows());
    settings.SettingsChanged = [this] { ++changes; };
    files.RestoreAtStartup();
    changes = 0;
}

} // namespace fendrel::test
