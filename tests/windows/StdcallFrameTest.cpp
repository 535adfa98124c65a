// 32-bit x86 only: every export removes its own arguments from the stack (__stdcall), found by
// name in the loaded Dovrak.dll and called through a thunk that measures the stack around the call.
#include <windows.h>

#include <oleauto.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/dovrak/TestSupport.h"

extern "C" {
// Pushes `count` arguments right to left, calls `function`, stores its return value in *result and
// answers how many bytes of arguments the callee took off the stack.
std::uint32_t StackBytesTakenBy(const void* function, std::uint32_t count, const std::uint32_t* arguments,
                                std::uint32_t* result);
}

__asm__(".text\n"
        ".globl _StackBytesTakenBy\n"
        "_StackBytesTakenBy:\n"
        "    pushl %ebp\n"
        "    movl %esp, %ebp\n"
        "    pushl %esi\n"
        "    pushl %edi\n"
        "    pushl %ebx\n"
        "    movl %esp, %edi\n"     // our own frame, to come back to whatever the callee did
        "    movl 12(%ebp), %ecx\n" // count
        "    movl 16(%ebp), %esi\n" // arguments
        "1:  testl %ecx, %ecx\n"
        "    jz 2f\n"
        "    pushl -4(%esi,%ecx,4)\n"
        "    decl %ecx\n"
        "    jmp 1b\n"
        "2:  movl %esp, %ebx\n" // the stack as the callee finds it, below the return address
        "    call *8(%ebp)\n"
        "    movl 20(%ebp), %edx\n"
        "    movl %eax, (%edx)\n"
        "    movl %esp, %eax\n"
        "    subl %ebx, %eax\n"
        "    movl %edi, %esp\n"
        "    popl %ebx\n"
        "    popl %edi\n"
        "    popl %esi\n"
        "    popl %ebp\n"
        "    ret\n");

namespace {

std::uint32_t Text(const char* text) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(text)); }

class StdcallFrame : public dovrak_test::InTempFolder {};

} // namespace

TEST_F(StdcallFrame, EveryExportTakesItsOwnArgumentsOffTheStack)
{
    const std::uint32_t none = 0;
    const struct {
        const char* name;
        std::vector<std::uint32_t> arguments;
    } exports[] = {
        {"Hex2Dec", {Text("FF")}},
        {"MachineSave", {Text("m.ini"), Text("a"), Text("b"), Text("c"), Text("d"), 1, 2, 3}},
        {"OpenConfigGet", {Text("m.ini"), 1}},
        {"OpenConfigPut", {Text("p.ini"), Text("1"), Text("2"), Text("3"), Text("4"), Text("5"), Text("6")}},
        {"PlayWav", {none}},
        {"QConvert", {Text("\r\n"), Text("one.img")}},
        {"QCreate", {Text("no such folder\r\n"), Text("a.img"), Text("1")}},
        {"ReadReg", {Text("USER"), Text("Software\\FendrelTests\\None"), Text("v")}},
        {"RunApp", {Text("cmd /c exit 0\r\n"), 0}},
        {"SaveM", {Text("machine0.ini"), Text("0"), Text(""), Text(""), Text("END")}},
        {"TestDLL", {7}},
        {"WhoAmI", {0}},
        {"WriteRegistry", {Text("root"), Text("k"), Text("v"), Text("ValString"), Text("x")}},
        {"apppath", {}},
        {"dec2Bin", {5}},
        {"dectoHex", {Text("255")}},
        {"sMessageOK", {Text("Message"), Text("Caption")}},
        {"sMessageOkCancel", {Text("Message"), Text("Caption")}},
    };
    const HMODULE library = GetModuleHandleA("Dovrak.dll");
    ASSERT_NE(library, nullptr);
    for (const auto& e : exports) {
        const void* function = reinterpret_cast<const void*>(GetProcAddress(library, e.name));
        ASSERT_NE(function, nullptr) << e.name;
        std::uint32_t result = 0;
        const std::uint32_t taken =
            StackBytesTakenBy(function, static_cast<std::uint32_t>(e.arguments.size()), e.arguments.data(), &result);
        EXPECT_EQ(taken, 4 * e.arguments.size()) << e.name;
        ASSERT_NE(result, 0u) << e.name;
        SysFreeString(reinterpret_cast<BSTR>(static_cast<std::uintptr_t>(result)));
    }
    EXPECT_EQ(dovrak_test::Take(TestDLL(7)).bytes, "Function Test Passed! 7 ball came through");
}
