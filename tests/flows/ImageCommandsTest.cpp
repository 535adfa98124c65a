/*
 * Fixes the exact qemu-img command lines for creating, converting and resizing an image, and the
 * two helpers that work on image types. The command tests pass plain strings and host conventions
 * to a builder and compare the rendered line as a whole, so quoting, option order and suffixes are
 * all covered. The format tests then check the mapping from a type to qemu-img's format name and
 * the swapping of a file's extension. Nothing is run and no file is touched.
 */
#include "flows/ImageCommands.h"
#include "flows/ImageFormats.h"

#include <gtest/gtest.h>

#include <string>

namespace fendrel {
namespace {

const HostConventions windows = HostConventions::Windows();
const HostConventions posix = HostConventions::Posix();

// One create call and the line it must render to. The size is text counted in megabytes: "2000"
// comes out as 2000M.
struct CreateCase {
    HostConventions host;
    std::string folder, path, size, type;
    std::string expected;
};

// Where neither the extension nor the type names a format, as with vdx or luks, -f is left out
// altogether instead of being passed empty. The lookup ignores case, so disk.VMDK gives vmdk while
// the path is rendered as typed. A dot in a folder name does not count: D:\vm.qed\disk has no
// extension, so the type vmdk decides.
TEST(ImageCommands, CreateQuotesThePathsAndNamesTheFormatOfTheExtensionOrElseOfTheType)
{
    const CreateCase cases[] = {
        {windows, "C:\\Program Files\\QEMU", "D:\\vm\\disk.vdi", "2000", "vdi",
         R"("C:\Program Files\QEMU\qemu-img" create -f vdi "D:\vm\disk.vdi" 2000M)"},
        {windows, "C:\\Program Files\\QEMU", "D:\\my vm\\new disk.qcow2", "250", "qcow2",
         R"("C:\Program Files\QEMU\qemu-img" create -f qcow2 "D:\my vm\new disk.qcow2" 250M)"},
        {windows, "C:\\QEMU", "D:\\vm\\disk.vhd", "10000", "vhd",
         R"("C:\QEMU\qemu-img" create -f vpc "D:\vm\disk.vhd" 10000M)"},
        {windows, "C:\\QEMU", "D:\\vm\\disk.vdx", "250", "vdx", R"("C:\QEMU\qemu-img" create "D:\vm\disk.vdx" 250M)"},
        {windows, "C:\\QEMU", "D:\\vm\\disk.luks", "250", "luks",
         R"("C:\QEMU\qemu-img" create "D:\vm\disk.luks" 250M)"},
        {windows, "C:\\QEMU", "D:\\vm\\disk.", "250", "", R"("C:\QEMU\qemu-img" create "D:\vm\disk." 250M)"},
        {windows, "C:\\QEMU", "D:\\vm\\disk.VMDK", "250", "VMDK",
         R"("C:\QEMU\qemu-img" create -f vmdk "D:\vm\disk.VMDK" 250M)"},
        // The path's extension wins over the type; a path whose extension names no format takes the type's.
        {windows, "C:\\QEMU", "D:\\vm\\disk.vdi", "250", "qcow2",
         R"("C:\QEMU\qemu-img" create -f vdi "D:\vm\disk.vdi" 250M)"},
        {windows, "C:\\QEMU", "D:\\vm\\disk.img", "250", "vhd",
         R"("C:\QEMU\qemu-img" create -f vpc "D:\vm\disk.img" 250M)"},
        {windows, "C:\\QEMU", "D:\\vm.qed\\disk", "250", "vmdk",
         R"("C:\QEMU\qemu-img" create -f vmdk "D:\vm.qed\disk" 250M)"},
        {posix, "/usr/bin", "/home/ann/my vms/new disk.qcow2", "250", "qcow2",
         R"("/usr/bin/qemu-img" create -f qcow2 "/home/ann/my vms/new disk.qcow2" 250M)"},
        {posix, "/opt/qemu 7/bin", "/tmp/d.qed", "4096", "qed",
         R"("/opt/qemu 7/bin/qemu-img" create -f qed "/tmp/d.qed" 4096M)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CreateImageCommand(c.folder, c.path, c.size, c.type, c.host).Render(), c.expected) << c.path;
}

// The input's extension has no say: old.vmdk to new.qcow2 gives -O qcow2, and the input's format
// is not named on the line. As with create, a folder called vm.vdi does not lend its ending to a
// file without an extension.
TEST(ImageCommands, ConvertCountsProgressQuotesBothImagesAndTakesTheOutputFormatFromItsExtension)
{
    const struct {
        HostConventions host;
        std::string input, output, expected;
    } cases[] = {
        {windows, "D:\\vm\\old.vmdk", "D:\\vm\\new.qcow2",
         R"("C:\Program Files\QEMU\qemu-img" convert -p -O qcow2 "D:\vm\old.vmdk" "D:\vm\new.qcow2")"},
        {windows, "D:\\vm\\old.qcow2", "D:\\vm\\new.vhd",
         R"("C:\Program Files\QEMU\qemu-img" convert -p -O vpc "D:\vm\old.qcow2" "D:\vm\new.vhd")"},
        {windows, "D:\\vm\\old.qcow2", "D:\\vm\\NEW.VDI",
         R"("C:\Program Files\QEMU\qemu-img" convert -p -O vdi "D:\vm\old.qcow2" "D:\vm\NEW.VDI")"},
        // No format named: qemu-img's own default, raw.
        {windows, "D:\\vm\\old.qcow2", "D:\\vm\\new.img",
         R"("C:\Program Files\QEMU\qemu-img" convert -p "D:\vm\old.qcow2" "D:\vm\new.img")"},
        {windows, "D:\\vm\\old.qcow2", "D:\\vm.vdi\\new",
         R"("C:\Program Files\QEMU\qemu-img" convert -p "D:\vm\old.qcow2" "D:\vm.vdi\new")"},
        {posix, "/home/ann/my vms/old disk.qcow2", "/home/ann/my vms/new disk.vmdk",
         R"("/usr/bin/qemu-img" convert -p -O vmdk "/home/ann/my vms/old disk.qcow2" "/home/ann/my vms/new disk.vmdk")"},
        {posix, "/tmp/a.qcow2", "/tmp/vms.vhdx/b",
         R"("/usr/bin/qemu-img" convert -p "/tmp/a.qcow2" "/tmp/vms.vhdx/b")"},
    };
    // The folder is the conventions' own default, which is why the expected lines start with
    // C:\Program Files\QEMU or /usr/bin.
    for (const auto& c : cases)
        EXPECT_EQ(ConvertImageCommand(c.host.defaultEmulatorFolder, c.input, c.output, c.host).Render(), c.expected)
            << c.output;
}

// The plus sign makes the amount relative: qemu-img grows the image by it, whereas a bare number
// would set the total size. With "5" and "GB" the argument is +5G.
TEST(ImageCommands, ResizeAddsTheAmountWithTheFirstLetterOfTheUnit)
{
    const struct {
        HostConventions host;
        std::string path, amount, unit, expected;
    } cases[] = {
        {windows, "D:\\vm\\disk.qcow2", "5", "GB", R"("C:\Program Files\QEMU\qemu-img" resize "D:\vm\disk.qcow2" +5G)"},
        {windows, "D:\\vm\\disk.qcow2", "12", "MB",
         R"("C:\Program Files\QEMU\qemu-img" resize "D:\vm\disk.qcow2" +12M)"},
        {posix, "/home/ann/my vms/disk.qcow2", "999", "MB",
         R"("/usr/bin/qemu-img" resize "/home/ann/my vms/disk.qcow2" +999M)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResizeImageCommand(c.host.defaultEmulatorFolder, c.path, c.amount, c.unit, c.host).Render(),
                  c.expected);
}

TEST(ImageCommands, LineBreaksAreRemovedFromEveryCommand)
{
    // One break sits inside the folder name and one at its end. Only the break characters go, so
    // the space after the first stays and the result reads C:\Program Files\QEMU.
    const std::string folder = "C:\\Program\r Files\\QEMU\r\n";
    const std::string image = "D:\\vm\\disk.qcow2\r\n";
    // The image ends in a line break, yet its qcow2 extension must still be recognised and win
    // over the type "vdi\n".
    EXPECT_EQ(CreateImageCommand(folder, image, "250", "vdi\n", windows).Render(),
              R"("C:\Program Files\QEMU\qemu-img" create -f qcow2 "D:\vm\disk.qcow2" 250M)");
    // Here the output carries the trailing break, which must not hide the vdi extension that
    // selects -O.
    EXPECT_EQ(ConvertImageCommand(folder, image, "D:\\vm\\b.vdi\r\n", windows).Render(),
              R"("C:\Program Files\QEMU\qemu-img" convert -p -O vdi "D:\vm\disk.qcow2" "D:\vm\b.vdi")");
    EXPECT_EQ(ResizeImageCommand(folder, image, "1", "GB", windows).Render(),
              R"("C:\Program Files\QEMU\qemu-img" resize "D:\vm\disk.qcow2" +1G)");
}

// A vhd image is called vpc by qemu-img, but the mapping goes one way: vpc is not accepted as a
// type and gives an empty name, as do raw, the misspelt qccow2 and the empty string. An empty name
// goes with the commands above that carry no -f or -O.
TEST(ImageFormats, EveryListedTypeThatNamesAFormatGivesQemuImgsName)
{
    const struct {
        std::string type, format;
    } cases[] = {
        {"qcow2", "qcow2"}, {"qcow", "qcow"}, {"qed", "qed"},     {"vdi", "vdi"}, {"vdx", ""},
        {"vmdk", "vmdk"},   {"vhd", "vpc"},   {"vhdx", "vhdx"},   {"luks", ""},   {"qccow2", ""},
        {"raw", ""},        {"", ""},         {"Qcow2", "qcow2"}, {"vpc", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageFormatOf(c.type), c.format) << c.type;
    // The position matters too: putting another type ahead of qcow2 in the list fails here.
    EXPECT_EQ(ImageTypes.front(), "qcow2");
}

TEST(ImageFormats, TypeChangeCutsTheFileNameAtItsFirstDotAndKeepsTheFolder)
{
    const struct {
        HostConventions host;
        std::string chosen, type, expected;
    } cases[] = {
        {HostConventions::Windows(), "C:\\vm\\disk.img", "qcow", "C:\\vm\\disk.qcow"},
        {HostConventions::Windows(), "C:\\vm.old\\disk.img", "vdi", "C:\\vm.old\\disk.vdi"},
        {HostConventions::Windows(), "C:\\vm.old\\disk", "vdi", "C:\\vm.old\\disk.vdi"},
        {HostConventions::Windows(), "C:\\vm\\disk", "vhd", "C:\\vm\\disk.vhd"},
        {HostConventions::Windows(), "C:\\vm\\disk.vdi", "vmdk", "C:\\vm\\disk.vmdk"},
        {HostConventions::Windows(), "C:\\vm\\disk.tar.gz", "qed", "C:\\vm\\disk.qed"},
        {HostConventions::Windows(), "C:\\vm\\disk.img", "", "C:\\vm\\disk."},
        {HostConventions::Windows(), "C:\\vm\\disk.img", "ab", "C:\\vm\\disk.ab"},
        {HostConventions::Windows(), "disk.img", "vdi", "disk.vdi"},
        {HostConventions::Windows(), "", "qcow2", ""},
        {HostConventions::Posix(), "/home/ann/my.vms/new/disk.img", "vdi", "/home/ann/my.vms/new/disk.vdi"},
        {HostConventions::Posix(), "~/.local/share/vms/disk.img", "vdi", "~/.local/share/vms/disk.vdi"},
        {HostConventions::Posix(), "/home/ann/my.vms/disk", "qed", "/home/ann/my.vms/disk.qed"},
        // A backslash is part of a POSIX file name, not a separator.
        {HostConventions::Posix(), "/vm/a.b\\disk.img", "vhd", "/vm/a.vhd"},
    };
    // The type is printed as well, because C:\vm\disk.img occurs with several types.
    for (const auto& c : cases)
        EXPECT_EQ(WithImageType(c.chosen, c.type, c.host), c.expected) << c.chosen << " " << c.type;
}

} // namespace
} // namespace fendrel
