/*
 * Walks the command line from front to back, each word that is taken shrinking the span of those
 * that remain. nextOption() remembers the word it took, so that the value readers called after it
 * can name that option in their errors.
 */
#include "platform/desktop/arguments.h"

#include <charconv>

namespace platform {
namespace {

// The number must use up the whole text: "12x" stops short of the end and an empty text is an
// error, so both give nothing.
std::optional<int> wholeNumber(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end() || value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::string> Arguments::nextOption() {
    if (rest_.empty()) return std::nullopt;
    return option_ = text();
}

bool Arguments::takeIf(std::string_view word) {
    if (rest_.empty() || rest_.front() != word) return false;
    rest_ = rest_.subspan(1);
    return true;
}

std::string Arguments::text() {
    if (rest_.empty()) throw UsageError(option_ + " needs a value");
    std::string word = rest_.front();
    rest_ = rest_.subspan(1);
    return word;
}

int Arguments::number(int low, int high) {
    if (const auto value = wholeNumber(text(), low, high)) return *value;
    throw UsageError(option_ + " takes a number from " + std::to_string(low) + " to " + std::to_string(high));
}

engine::Size Arguments::windowSize() {
    const std::string word = text();
    const size_t cross = word.find('x');
    const auto width = wholeNumber(word.substr(0, cross), 64, 8192);
    // Without an "x" the height is read from an empty text and refused. "1136x640x2" splits at the
    // first "x", and "640x2" is refused too.
    const auto height = wholeNumber(cross == word.npos ? "" : word.substr(cross + 1), 64, 8192);
    if (!width || !height)
        throw UsageError(option_ + " takes a size such as 1136x640, each side from 64 to 8192");
    return {double(*width), double(*height)};
}

}  // namespace platform
