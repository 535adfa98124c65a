/*
 * Counts settings changes and restarts the window and model from the folder's files.
 */
#include "tests/settings/SettingsFixture.h"

namespace fendrel::test {

void SettingsTest::SetUp()
{
    settings.SettingsChanged = [this] { ++changes; };
}

void SettingsTest::Start()
{
    window = RecordingWindow{};
    settings = MachineSettings(HostConventions::Windows());
    settings.SettingsChanged = [this] { ++changes; };
    files.RestoreAtStartup();
    // Discards any changes counted during the restore.
    changes = 0;
}

} // namespace fendrel::test
