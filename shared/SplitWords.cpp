/*
 * Walks the text once, byte by byte, with one flag for being inside quotes and another for a word
 * having begun, so blanks end a word only outside quotes.
 */
#include "shared/SplitWords.h"

#include <utility>

namespace cmdline {

std::vector<std::string> SplitWords(std::string_view text)
{
    std::vector<std::string> words;
    std::string current;
    bool inWord = false; // a lone pair of quotes still makes an (empty) word
    bool quoted = false;
    for (const char byte : text) {
        // A quote in mid-word does not end it: a"b c"d gives the single word ab cd.
        if (byte == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (byte == ' ' || byte == '\t')) {
            if (inWord)
                words.push_back(std::exchange(current, {}));
            inWord = false;
        } else {
            current += byte;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(current));
    return words;
}

} // namespace cmdline
