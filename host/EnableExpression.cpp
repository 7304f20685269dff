#include "host/EnableExpression.h"

#include "host/ExpressionTokens.h"
#include "platform/text/Printable.h"

#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

namespace velmora::host {

namespace {

enum class ValueType { Boolean, Integer, Mode };

struct Value {
    ValueType type;
    // A mode as its position in the modes' table.
    std::int64_t number;
};

const char* typeName(ValueType type) {
    switch (type) {
    case ValueType::Boolean: return "a truth value";
    case ValueType::Integer: return "an integer";
    case ValueType::Mode: return "a mode";
    }
    return "";
}

// In single quotes and printable, for messages.
std::string quotedToken(std::string_view text) {
    std::string quotedText = "'";
    quotedText += text::printable(text);
    quotedText += '\'';
    return quotedText;
}

// Parses and evaluates in one pass: the expression is evaluated in full, so a mistake after a
// short-circuiting operator is still found.
class Evaluator {
public:
    Evaluator(const std::vector<Token>& tokens, const Document& document, std::string& problem)
        : m_tokens(tokens), m_document(document), m_problem(problem) {}

    std::optional<bool> whole() {
        const std::optional<bool> value = expression();
        if (value && current().kind != TokenKind::End)
            return fail("unexpected " + quotedToken(current().text) + " " + placeOf(current()));
        return value;
    }

private:
    std::optional<bool> expression() {
        std::optional<bool> value = conjunction();
        while (value && accept("||")) {
            const std::optional<bool> right = conjunction();
            value = right ? std::optional<bool>(*value || *right) : std::nullopt;
        }
        return value;
    }

    std::optional<bool> conjunction() {
        std::optional<bool> value = unary();
        while (value && accept("&&")) {
            const std::optional<bool> right = unary();
            value = right ? std::optional<bool>(*value && *right) : std::nullopt;
        }
        return value;
    }

    std::optional<bool> unary() {
        if (isSymbol("!") || isSymbol("(")) {
            if (m_nesting == kMaxExpressionNesting)
                return fail("nested deeper than " + std::to_string(kMaxExpressionNesting) + " levels " +
                            placeOf(current()));
            ++m_nesting;
            const std::optional<bool> value = accept("!") ? negation() : parenthesised();
            --m_nesting;
            return value;
        }
        if (current().kind == TokenKind::Name && current().text == "in" && next().text == "(")
            return membership();
        return comparison();
    }

    std::optional<bool> negation() {
        const std::optional<bool> value = unary();
        return value ? std::optional<bool>(!*value) : std::nullopt;
    }

    std::optional<bool> parenthesised() {
        ++m_position;
        const std::optional<bool> value = expression();
        if (value && !accept(")"))
            return fail("expected ')' " + placeOf(current()));
        return value;
    }

    std::optional<bool> membership() {
        m_position += 2;
        const std::optional<Value> subject = name();
        if (!subject)
            return std::nullopt;
        bool found = false;
        std::size_t choices = 0;
        while (accept(",")) {
            const Token& token = current();
            const std::optional<Value> choice = name();
            if (!choice)
                return std::nullopt;
            if (choice->type != subject->type)
                return fail("in() compares " + std::string(typeName(subject->type)) + " with " +
                            typeName(choice->type) + " " + placeOf(token));
            found = found || choice->number == subject->number;
            ++choices;
        }
        if (choices == 0)
            return fail("expected ',' " + placeOf(current()));
        if (!accept(")"))
            return fail("expected ',' or ')' " + placeOf(current()));
        return found;
    }

    std::optional<bool> comparison() {
        const Token& leftToken = current();
        const std::optional<Value> left = operand();
        if (!left)
            return std::nullopt;
        const Token& operatorToken = current();
        const std::string_view op = operatorToken.kind == TokenKind::Symbol ? operatorToken.text : std::string_view();
        if (op != "==" && op != "!=" && op != "<" && op != "<=" && op != ">" && op != ">=") {
            if (left->type != ValueType::Boolean)
                return fail(quotedToken(leftToken.text) + " " + placeOf(leftToken) + " is not a condition");
            return left->number != 0;
        }
        ++m_position;
        const std::optional<Value> right = operand();
        if (!right)
            return std::nullopt;
        if (right->type != left->type)
            return fail(quotedToken(op) + " " + placeOf(operatorToken) + " compares " + typeName(left->type) +
                        " with " + typeName(right->type));
        if (op == "==" || op == "!=")
            return (left->number == right->number) == (op == "==");
        if (left->type != ValueType::Integer)
            return fail(quotedToken(op) + " " + placeOf(operatorToken) + " orders integers only");
        if (op == "<")
            return left->number < right->number;
        if (op == "<=")
            return left->number <= right->number;
        if (op == ">")
            return left->number > right->number;
        return left->number >= right->number;
    }

    std::optional<Value> operand() {
        const Token& token = current();
        if (token.kind == TokenKind::Name)
            return name();
        if (token.kind != TokenKind::Integer) {
            fail("expected a name or an integer " + placeOf(token));
            return std::nullopt;
        }
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(token.text.data(), token.text.data() + token.text.size(), number);
        if (error != std::errc() || end != token.text.data() + token.text.size()) {
            fail("integer " + std::string(token.text) + " " + placeOf(token) + " is too large");
            return std::nullopt;
        }
        ++m_position;
        return Value{ValueType::Integer, number};
    }

    std::optional<Value> name() {
        const Token& token = current();
        if (token.kind != TokenKind::Name) {
            fail("expected a name " + placeOf(token));
            return std::nullopt;
        }
        std::optional<Value> value = valueOf(token.text);
        if (!value) {
            fail("unknown name " + quotedToken(token.text) + " " + placeOf(token));
            return std::nullopt;
        }
        ++m_position;
        return value;
    }

    std::optional<Value> valueOf(std::string_view text) const {
        if (text == "true" || text == "false")
            return Value{ValueType::Boolean, text == "true"};
        if (text == "PSHOP_ImageDepth")
            return Value{ValueType::Integer, m_document.depth};
        if (text == "PSHOP_ImageMode")
            return Value{ValueType::Mode, static_cast<std::int64_t>(m_document.mode)};
        if (const std::optional<pluginapi::ImageMode> mode = pluginapi::modeNamed(text))
            return Value{ValueType::Mode, static_cast<std::int64_t>(*mode)};
        return std::nullopt;
    }

    const Token& current() const { return m_tokens[m_position]; }
    const Token& next() const { return m_tokens[m_position + 1 < m_tokens.size() ? m_position + 1 : m_position]; }
    bool isSymbol(std::string_view symbol) const {
        return current().kind == TokenKind::Symbol && current().text == symbol;
    }

    bool accept(std::string_view symbol) {
        if (!isSymbol(symbol))
            return false;
        ++m_position;
        return true;
    }

    std::optional<bool> fail(std::string problem) {
        m_problem = std::move(problem);
        return std::nullopt;
    }

    const std::vector<Token>& m_tokens;
    const Document& m_document;
    std::string& m_problem;
    std::size_t m_position = 0;
    int m_nesting = 0;
};

}  // namespace

std::optional<bool> evaluateEnableExpression(std::string_view expression, const Document& document,
                                             std::string& problem) {
    std::vector<Token> tokens;
    if (!tokenize(expression, tokens, problem))
        return std::nullopt;
    return Evaluator(tokens, document, problem).whole();
}

}  // namespace velmora::host
