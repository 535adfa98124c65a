#pragma once

#include "machine/MachineSettings.h"
#include "settings/SettingsFiles.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fendrel::test {

// Each test runs in a fresh working folder, as the settings files are named without a folder.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override;

    void WriteFile(const std::string& name, const std::string& bytes) const { folder_.Write(name, bytes); }
    std::string ReadFile(const std::string& name) const { return folder_.Read(name); }
    bool Exists(const std::string& name) const { return folder_.Exists(name); }

    // A fresh window and model started from the files in the folder.
    void Start();

    WorkingFolder folder_;
    RecordingWindow window;
    MachineSettings settings{HostConventions::Windows()};
    SettingsFiles files{settings, window, HostConventions::Windows()};
    int changes = 0;
};

} // namespace fendrel::test
