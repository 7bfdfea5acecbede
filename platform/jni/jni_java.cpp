/*
 * Runs a static Java method given by class path, name and signature, and hands back its result as
 * a JavaValue. `call` wraps the work in a local frame and checks for an exception at the end,
 * while `callInFrame` looks the method up, converts the arguments and picks the JNI call by return
 * type. An empty optional means failure; a void method answers with a default JavaValue.
 */
#include "platform/jni/jni_java.h"

namespace platform {

using engine::JavaMethod;
using engine::JavaValue;

std::optional<JavaValue> JniJava::call(const JavaMethod& method, const std::vector<JavaValue>& arguments) {
    std::optional<JavaValue> answer;
    // The frame takes every local reference with it: the class, the arguments and the answer.
    if (env_->PushLocalFrame(arguments.size() + 2) == 0) {
        answer = callInFrame(method, arguments);
        env_->PopLocalFrame(nullptr);
    }
    // A frame that could not be pushed leaves an OutOfMemoryError pending, so that case ends as a
    // failure below too.
    if (!env_->ExceptionCheck()) return answer;
    env_->ExceptionClear();
    return std::nullopt;
}

std::optional<JavaValue> JniJava::callInFrame(const JavaMethod& method,
                                              const std::vector<JavaValue>& arguments) {
    const jclass type = env_->FindClass(method.classPath.c_str());
    const jmethodID id =
        type ? env_->GetStaticMethodID(type, method.name.c_str(), method.signature.c_str()) : nullptr;
    if (!id) return std::nullopt;

    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) {
        values.push_back(toJava(argument));
        // NewStringUTF may have failed, and no Java method may be called with an exception
        // pending.
        if (env_->ExceptionCheck()) return std::nullopt;
    }
    // The end of the signature gives the return type: `(I)Z` is boolean, `(I)V` is void, and the
    // rest must return a String.
    if (method.signature.ends_with(")Z"))
        return env_->CallStaticBooleanMethodA(type, id, values.data()) == JNI_TRUE;
    if (method.signature.ends_with(")V")) {
        env_->CallStaticVoidMethodA(type, id, values.data());
        return JavaValue();
    }
    const jobject text = env_->CallStaticObjectMethodA(type, id, values.data());
    if (env_->ExceptionCheck()) return std::nullopt;
    return fromJava(static_cast<jstring>(text));
}

jvalue JniJava::toJava(const JavaValue& value) {
    jvalue converted{};
    if (const auto* flag = std::get_if<bool>(&value)) converted.z = *flag;
    if (const auto* number = std::get_if<int>(&value)) converted.i = *number;
    if (const auto* text = std::get_if<std::string>(&value)) converted.l = env_->NewStringUTF(text->c_str());
    return converted;
}

JavaValue JniJava::fromJava(jstring text) {
    const char* bytes = text ? env_->GetStringUTFChars(text, nullptr) : nullptr;
    if (!bytes) return {};
    std::string copy = bytes;
    env_->ReleaseStringUTFChars(text, bytes);
    return copy;
}

}  // namespace platform
