#include "host/ExpressionTokens.h"

#include "platform/text/Printable.h"

#include <array>

namespace velmora::host {

namespace {

// Two-character symbols first, so that the longest one matches.
constexpr std::array<std::string_view, 12> kSymbols = {
    "||", "&&", "==", "!=", "<=", ">=", "!", "(", ")", ",", "<", ">"};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t runLength(std::string_view text, std::size_t start, bool (*belongs)(char)) {
    std::size_t end = start;
    while (end < text.size() && belongs(text[end]))
        ++end;
    return end - start;
}

bool isNameCharacter(char c) { return isLetter(c) || isDigit(c); }

}  // namespace

bool tokenize(std::string_view expression, std::vector<Token>& tokens, std::string& problem) {
    tokens.clear();
    std::size_t at = 0;
    while (true) {
        at += runLength(expression, at, isSpace);
        if (at == expression.size())
            break;
        const char c = expression[at];
        std::size_t length = 0;
        TokenKind kind = TokenKind::Symbol;
        if (isLetter(c)) {
            kind = TokenKind::Name;
            length = runLength(expression, at, isNameCharacter);
        } else if (isDigit(c)) {
            kind = TokenKind::Integer;
            length = runLength(expression, at, isDigit);
        } else {
            for (const std::string_view symbol : kSymbols)
                if (length == 0 && expression.substr(at, symbol.size()) == symbol)
                    length = symbol.size();
        }
        if (length == 0) {
            problem = "unexpected character '" + text::printable(expression.substr(at, 1)) + "' at column " +
                      std::to_string(at + 1);
            return false;
        }
        tokens.push_back({kind, expression.substr(at, length), at + 1});
        at += length;
    }
    tokens.push_back({TokenKind::End, {}, expression.size() + 1});
    return true;
}

std::string placeOf(const Token& token) {
    return token.kind == TokenKind::End ? "at the end" : "at column " + std::to_string(token.column);
}

}  // namespace velmora::host
