#pragma once

#include <jni.h>

#include "engine/services.h"

namespace platform {

/// Calls into a Java virtual machine, on the thread that `env` belongs to. A call leaves no local reference
/// and no pending exception behind.
class JniJava : public engine::Java {
public:
    explicit JniJava(JNIEnv* env) : env_(env) {}

    std::optional<engine::JavaValue> call(const engine::JavaMethod& method,
                                          const std::vector<engine::JavaValue>& arguments) override;

private:
    std::optional<engine::JavaValue> callInFrame(const engine::JavaMethod& method,
                                                 const std::vector<engine::JavaValue>& arguments);
    jvalue toJava(const engine::JavaValue& value);
    engine::JavaValue fromJava(jstring text);

    JNIEnv* env_;
};

}  // namespace platform
