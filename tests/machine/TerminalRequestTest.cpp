/*
 * Checks the decision whether an emulator command needs a terminal, using argument lists that are
 * already split. What counts is an option together with its own value, so the same word inside
 * another option's value must not trigger it.
 */
#include "machine/TerminalRequest.h"

#include <gtest/gtest.h>

namespace fendrel {
namespace {

using Arguments = std::vector<std::string>;

// The emulator's path comes first in the arguments, as in a real command.
struct Case {
    Arguments arguments;
    bool asks;
};

TEST(AsksForTerminal, DecidedFromWholeArguments)
{
    const std::string emulator = "/usr/bin/qemu-system-x86_64";
    // For -display the last one wins, shown by rows in both orders. For -chardev the leading
    // backend name decides: "stdio,id=console" asks, "socket,id=stdio" does not. The lone
    // "-serial" has no value to look at.
    const Case cases[] = {
        // "no display device" as the launch builds it, and the emulator's long spelling
        {{emulator, "-cpu", "486", "-smp", "2", "-vga", "none", "-nographic", "-net", "user"}, true},
        {{emulator, "--nographic"}, true},
        {{emulator, "-display", "curses"}, true},
        {{emulator, "-display", "curses,charset=CP850"}, true},
        {{emulator, "-display", "gtk", "-display", "curses"}, true},
        {{emulator, "-display", "curses", "-display", "none"}, false},
        {{emulator, "-display", "none"}, false},
        {{emulator, "-monitor", "stdio"}, true},
        {{emulator, "-serial", "mon:stdio"}, true},
        {{emulator, "--serial", "stdio"}, true},
        {{emulator, "-chardev", "stdio,id=console,signal=off"}, true},
        {{emulator, "-chardev", "socket,id=stdio,path=/tmp/s"}, false},
        {{emulator, "-serial", "file:stdio"}, false},
        {{emulator, "-monitor", "none", "-serial", "null"}, false},
        // mentioned only inside another option's value, or as a value of its own
        {{emulator, "-append", "console=ttyS0 -nographic"}, false},
        {{emulator, "-name", "stdio"}, false},
        {{emulator, "-display", "none", "-qmp", "unix:/tmp/curses,server=on"}, false},
        {{emulator, "-serial"}, false},
        {{emulator, "-cpu", "athlon", "-m", "16", "-device", "bochs-display", "-hda", "disk -nographic.img"}, false},
    };
    for (const Case& c : cases) {
        // Brackets keep argument borders visible in a failure message: [disk -nographic.img] is
        // one argument, not two.
        std::string line;
        for (const std::string& argument : c.arguments)
            line += "[" + argument + "]";
        EXPECT_EQ(AsksForTerminal(c.arguments), c.asks) << line;
    }
}

} // namespace
} // namespace fendrel
