// SPDX-License-Identifier: MIT
#include "integertext.h"

#include <limits>

std::optional<std::int32_t> parseInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    // Blank text and a lone sign end here; without this test they would read as 0.
    if (i == text.size())
        return std::nullopt;

    // Accumulate the magnitude; the negative range reaches one further.
    const std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + negative;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // The check below runs after each digit, so the magnitude before this step is at most
        // 2147483648 and ten times that fits 64 bits, however long the text is.
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return std::int32_t(negative ? -magnitude : magnitude);
}
