#pragma once

#include "shell/globals.h"

namespace game {

/// Calls a static Java method. The answer is `T{}` if the method is not found, throws or answers null.
template <class T = std::monostate>
T callJava(const JavaMethod& method, const std::vector<JavaValue>& arguments = {}) {
    const std::optional<JavaValue> answer = services().java.call(method, arguments);
    return answer && std::holds_alternative<T>(*answer) ? std::get<T>(*answer) : T{};
}

}  // namespace game
