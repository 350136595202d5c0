#pragma once
// The result of a framework or service operation: a 32-bit status (0 is success) and, optionally, a
// reference-counted block of message data (a message text and its parameters) shared between copies.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace Zyn {

// Status of success.
inline constexpr std::int32_t ZynStatusOk = 0;
// The generic failure that the frame reports for its own failures (no message data).
inline constexpr std::int32_t ZynStatusFailure = 0x7FFFFFFF;

// Message data of a result; shared between result copies through its atomic count.
struct ZynResultData {
    std::atomic<std::int32_t> references{1};
    std::string message;
    std::vector<std::string> parameters;
};

// Adds one reference to a result's data block (an empty pointer is ignored).
void addDataReference(ZynResultData* data) noexcept;
// Drops one reference; the last one frees the block (an empty pointer is ignored).
void releaseDataReference(ZynResultData* data) noexcept;

class ZynResult_22_3 {
  public:
    ZynResult_22_3() noexcept = default;
    explicit ZynResult_22_3(std::int32_t status) noexcept : status_(status) {}
    // A result with message data: the message text and its parameters.
    ZynResult_22_3(std::int32_t status, std::string message, std::vector<std::string> parameters = {});
    ZynResult_22_3(const ZynResult_22_3& other) noexcept;
    ZynResult_22_3(ZynResult_22_3&& other) noexcept;
    ZynResult_22_3& operator=(const ZynResult_22_3& other) noexcept;
    ZynResult_22_3& operator=(ZynResult_22_3&& other) noexcept;
    ~ZynResult_22_3();

    static ZynResult_22_3 failure() noexcept { return ZynResult_22_3(ZynStatusFailure); }

    std::int32_t status() const noexcept { return status_; }
    void setStatus(std::int32_t status) noexcept { status_ = status; }
    bool isOk() const noexcept { return status_ == ZynStatusOk; }

    // The shared message data, or null when the result carries none.
    ZynResultData* data() const noexcept { return data_; }
    // Shares `data` (adding a reference) in place of the data held so far.
    void setData(ZynResultData* data) noexcept;
    bool hasData() const noexcept { return data_ != nullptr; }
    // The message text and parameters; empty when the result carries no data.
    const std::string& message() const noexcept;
    const std::vector<std::string>& parameters() const noexcept;
    // The number of holders of the data block (0 when there is none), for checks of sharing.
    std::int32_t dataReferences() const noexcept;

  private:
    std::int32_t status_ = ZynStatusOk;
    ZynResultData* data_ = nullptr;
};

}  // namespace Zyn
