// SPDX-License-Identifier: MIT
// Fuzzes the roughness box's reading of its text: for any text it must give
// exactly what a second, plainly written reading gives, and never crash.

#include "integertext.h"

#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The rule read literally: blanks, one optional sign, digits, nothing else;
// the digits, without their leading zeros, compared with the 32-bit limits.
std::optional<std::int32_t> plainReading(const QString &text)
{
    static const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(QStringLiteral(" *([+-]?)([0-9]+)")));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const bool negative = match.captured(1) == u"-";
    QString digits = match.captured(2);
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (digits.size() > 10)
        return std::nullopt;
    const long long magnitude = digits.toLongLong();
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return std::int32_t(value);
}

void check(const QString &text)
{
    if (parseInteger(text) != plainReading(text))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The bytes as UTF-8 text, and as UTF-16 code units.
    check(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = char16_t(data[2 * i] | data[2 * i + 1] << 8);
    check(QString::fromStdU16String(units));
    return 0;
}
