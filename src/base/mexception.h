#pragma once

#include <string>

namespace kv {

/// The system's failure: a message for the user, caught at the slot or entry point that began the work.
class MException
{
public:
    explicit MException(std::wstring message, int code = 0) : message_(std::move(message)), code_(code) {}

    std::wstring getMessage() const { return message_; }
    int code() const { return code_; }

private:
    std::wstring message_;
    int code_ = 0;
};

} // namespace kv
