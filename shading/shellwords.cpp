// SPDX-License-Identifier: MIT
#include "shellwords.h"

#include <cstdint>

namespace shading {

namespace {

// Signs a shell takes as part of a word anywhere in it.
constexpr std::string_view PlainSigns = "_./:,+=@%-";

bool isPlainAscii(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || PlainSigns.find(char(c)) != std::string_view::npos;
}

// The length of the printable character at the start of `text`: an ASCII
// character from space to tilde, or a whole UTF-8 sequence of a character
// that is not a control one (C1 controls, U+0080 to U+009F, are). 0 for a
// byte that must be escaped.
std::size_t printableLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return lead >= 0x20 && lead < 0x7f ? 1 : 0;
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        code = code << 6 | (byte(i) & 0x3f);
    }
    // Overlong forms, surrogates and what lies past U+10FFFF are not UTF-8.
    constexpr std::uint32_t Smallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (code < Smallest[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
        return 0;
    return code >= 0x80 && code <= 0x9f ? 0 : length;
}

// A byte as C writes it in a string: "\n" for the common controls, "\ooo"
// for the rest.
void appendEscape(std::string &text, unsigned char byte)
{
    constexpr std::string_view Named = "\a\b\f\n\r\t\v";
    constexpr std::string_view Letters = "abfnrtv";
    const std::size_t named = byte == 0 ? std::string_view::npos : Named.find(char(byte));
    text += '\\';
    if (named != std::string_view::npos) {
        text += Letters[named];
        return;
    }
    text += char('0' + (byte >> 6));
    text += char('0' + (byte >> 3 & 7));
    text += char('0' + (byte & 7));
}

} // namespace

std::string shellQuoted(std::string_view word, Quoting quoting)
{
    bool plain = !word.empty() && quoting == Quoting::WhereNeeded;
    for (std::size_t i = 0; plain && i < word.size();) {
        const auto c = static_cast<unsigned char>(word[i]);
        const std::size_t length =
                c < 0x80 ? (isPlainAscii(c) ? 1 : 0) : printableLength(word.substr(i));
        plain = length != 0;
        i += length;
    }
    if (plain)
        return std::string(word);
    // Printable stretches go between single quotes, a quote itself as '\'',
    // and every other byte between $' and ', where the shell reads escapes.
    std::string quoted = "'";
    bool open = true;
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t length = printableLength(word.substr(i));
        if (length != 0 && word[i] != '\'') {
            if (!open)
                quoted += '\'';
            open = true;
            quoted.append(word.substr(i, length));
            i += length;
            continue;
        }
        if (open)
            quoted += '\'';
        open = false;
        if (word[i] == '\'') {
            quoted += "\\'";
        } else {
            quoted += "$'";
            for (; i < word.size() && printableLength(word.substr(i)) == 0; ++i)
                appendEscape(quoted, static_cast<unsigned char>(word[i]));
            quoted += '\'';
            continue;
        }
        ++i;
    }
    if (open)
        quoted += '\'';
    return quoted;
}

} // namespace shading
