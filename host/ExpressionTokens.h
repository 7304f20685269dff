#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::host {

enum class TokenKind { Name, Integer, Symbol, End };

struct Token {
    TokenKind kind;
    // The token's characters; a symbol is one of || && ! ( ) , == != < <= > >=.
    std::string_view text;
    // 1-based, for messages.
    std::size_t column;
};

// Splits an enable expression into tokens, the last of kind End. False, with `problem`, at a
// character that starts no token.
bool tokenize(std::string_view expression, std::vector<Token>& tokens, std::string& problem);

// Where a token is, for messages: "at column N" or "at the end".
std::string placeOf(const Token& token);

}  // namespace velmora::host
