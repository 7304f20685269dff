#pragma once

#include "host/Document.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora::host {

// Deeper nesting of parentheses and negations than this is refused rather than followed.
inline constexpr int kMaxExpressionNesting = 64;

// Evaluates a plug-in's enable expression for a document:
//   expr    := and ('||' and)*
//   and     := unary ('&&' unary)*
//   unary   := '!' unary | '(' expr ')' | 'in' '(' name (',' name)+ ')' | operand (op operand)?
//   op      := '==' | '!=' | '<' | '<=' | '>' | '>='
//   operand := name | integer | 'true' | 'false'
// The names are PSHOP_ImageMode and PSHOP_ImageDepth, the document's, and the modes' own names
// (RGBMode and the others). in(a, b, c) is true when a equals one of the others. Compared values
// must be of one type, and only integers are ordered. Empty, with `problem`, for an expression
// that does not parse, names what we do not know or compares values of different types.
std::optional<bool> evaluateEnableExpression(std::string_view expression, const Document& document,
                                             std::string& problem);

}  // namespace velmora::host
