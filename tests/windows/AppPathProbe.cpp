// Prints what apppath answers in this program: the text, "|" and the result's byte count.
#include <windows.h>

#include <oleauto.h>

#include <cstdio>

#include <dovrak.h>

int main()
{
    DovrakResult folder = apppath();
    std::printf("%s|%u", folder, SysStringByteLen(reinterpret_cast<BSTR>(folder)));
    SysFreeString(reinterpret_cast<BSTR>(folder));
    return 0;
}
