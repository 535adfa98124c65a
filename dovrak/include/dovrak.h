/*
 * Dovrak: a small utility library with a C ABI.
 *
 * Every export returns a result string allocated by the library with SysAllocStringByteLen:
 * a byte pointer with the byte count stored in the four bytes before it and one zero byte after
 * the last byte. The caller owns it and must release it with SysFreeString; read it as a
 * zero-terminated byte string (nothing after the first zero byte carries meaning).
 *
 * Text arguments are zero-terminated byte strings; the library reads them during the call only
 * and keeps no reference. A null text pointer reads as an empty text.
 */
#ifndef DOVRAK_H
#define DOVRAK_H

#include <stdint.h>

#ifdef _WIN32
#define DOVRAK_CALL __stdcall
#ifdef DOVRAK_BUILDING
#define DOVRAK_API __declspec(dllexport)
#else
#define DOVRAK_API __declspec(dllimport)
#endif
#else
#define DOVRAK_CALL
#define DOVRAK_API __attribute__((visibility("default")))
#endif

/* The pointer SysAllocStringByteLen gives: the first byte of the result. */
typedef char* DovrakResult;

/*
 * Who frees what
 * --------------
 * - Every export returns a new result that belongs to the caller, who releases it exactly once with
 *   SysFreeString after reading it. The library never frees or reuses a result. A result may be
 *   null only when the memory for it could not be had; SysFreeString(NULL) does nothing.
 * - The library never frees, keeps or writes to an argument.
 * - Each export opens and closes its files and registry keys within the call and keeps nothing
 *   between calls: there is no global state, and the exports may be called from several threads
 *   at once.
 *
 * On Windows SysFreeString and SysStringByteLen are the system's (oleaut32; cast the result to
 * BSTR). Elsewhere the library's SysAllocStringByteLen is a malloc of 4 + n + 1 bytes holding the
 * 32-bit byte count, the n bytes and a zero byte, and returns the address just after the count;
 * the two inlines below release and measure exactly that block with the C runtime's free. Define
 * DOVRAK_NO_SYSSTRING_INLINES before including this header if another header already gives them.
 */
#if !defined(_WIN32) && !defined(DOVRAK_NO_SYSSTRING_INLINES)
#include <stdlib.h>
#include <string.h>
/* Releases a result; a null pointer is allowed and does nothing. */
static inline void SysFreeString(DovrakResult result)
{
    if (result)
        free(result - 4);
}
/* The byte count of a result (the zero byte after it not counted); 0 for a null pointer. */
static inline uint32_t SysStringByteLen(DovrakResult result)
{
    uint32_t count = 0;
    if (result)
        memcpy(&count, result - 4, sizeof count);
    return count;
}
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Number bases. Results outside the supported range:
 * - Hex2Dec supports texts of at most 126 characters and values below 2 147 483 648 000 000
 *   (every character that is not a hexadecimal digit counts as a zero digit in its place). A longer
 *   text, or a larger value, gives an empty text.
 * - dectoHex cuts a number with a fraction toward zero first ("5.5" gives "5", "-0.5" gives "00").
 *   A value that is not finite (inf, nan, beyond the double range such as 1e400) gives an empty
 *   text. Large finite values show all their digits.
 *
 * Line files are replaced as one step (a temporary file in the same folder, flushed, renamed
 * over the old one): a reader, a second writer, or a crash at any moment sees the old file or the
 * whole new one. The writers (OpenConfigPut, MachineSave, SaveM) answer "0" when every file was
 * written, and otherwise the system's error number (errno; GetLastError on Windows) of the first
 * file that could not be written, in decimal; that file keeps its old content, and SaveM still
 * writes the files after it.
 *
 * Status texts never report a failure as success. WriteRegistry answers "Success" when the value
 * was written, PlayWav "OK" when the sound was started, and the runners "Finished" when the command
 * ran to its end (whatever its exit code); otherwise each answers "Failed: " and a short reason.
 * QCreate and QConvert start <folder>/qemu-img (<folder>\qemu-img.exe on Windows) directly with an
 * argument list, never through the command interpreter; QConvert's operand holds the input and
 * the output image in command-line form (blanks separate, double quotes group and are removed).
 * RunApp runs its command through the command interpreter.
 *
 * Registry: off Windows the registry is a store of files under $XDG_CONFIG_HOME/dovrak/registry
 * (default ~/.config), types and bytes kept exact. Names that could lead out of the store (".",
 * "..", a "/", an empty part of a key path) are refused: nothing is written and a read is empty.
 * The kinds "ValDWord" and "ValDword" store the data text's decimal value (leading blanks and a
 * sign allowed, low 32 bits kept) as a four-byte REG_DWORD; "ValString" stores REG_SZ and every
 * other kind type 0, both as the 2048-byte text buffer.
 *
 * Message boxes answer "1" (OK), "2" (Cancel) or "0" when no box could appear (off Windows: no
 * display, or none of zenity, kdialog and xmessage on PATH).
 */
/* Number bases */
DOVRAK_API DovrakResult DOVRAK_CALL Hex2Dec(const char* hexText);
DOVRAK_API DovrakResult DOVRAK_CALL dectoHex(const char* numberText);
DOVRAK_API DovrakResult DOVRAK_CALL dec2Bin(int32_t number);

/* Line-file store */
DOVRAK_API DovrakResult DOVRAK_CALL OpenConfigGet(const char* path, int32_t lineNumber);
DOVRAK_API DovrakResult DOVRAK_CALL OpenConfigPut(const char* path, const char* v1, const char* v2, const char* v3,
                                                  const char* v4, const char* v5, const char* v6);
DOVRAK_API DovrakResult DOVRAK_CALL MachineSave(const char* path, const char* v1, const char* v2, const char* v3,
                                                const char* v4, int32_t unused1, int32_t unused2, int32_t unused3);
DOVRAK_API DovrakResult DOVRAK_CALL SaveM(const char* path, const char* code, const char* hdd, const char* cdrom,
                                          const char* unused);

/* Command runners */
DOVRAK_API DovrakResult DOVRAK_CALL RunApp(const char* commandWithLineEnd, int32_t unused);
DOVRAK_API DovrakResult DOVRAK_CALL QCreate(const char* folderWithLineEnd, const char* imagePath,
                                            const char* sizeMegabytes);
DOVRAK_API DovrakResult DOVRAK_CALL QConvert(const char* folderWithLineEnd, const char* operands);

/* Registry */
DOVRAK_API DovrakResult DOVRAK_CALL ReadReg(const char* root, const char* subKey, const char* valueName);
DOVRAK_API DovrakResult DOVRAK_CALL WriteRegistry(const char* root, const char* subKey, const char* valueName,
                                                  const char* kind, const char* data);

/* Message boxes, sound, identity */
DOVRAK_API DovrakResult DOVRAK_CALL sMessageOK(const char* message, const char* caption);
DOVRAK_API DovrakResult DOVRAK_CALL sMessageOkCancel(const char* message, const char* caption);
DOVRAK_API DovrakResult DOVRAK_CALL PlayWav(const char* soundName);
DOVRAK_API DovrakResult DOVRAK_CALL apppath(void);
DOVRAK_API DovrakResult DOVRAK_CALL WhoAmI(int32_t unused);
DOVRAK_API DovrakResult DOVRAK_CALL TestDLL(int32_t number);

#ifdef __cplusplus
}
#endif

#endif
