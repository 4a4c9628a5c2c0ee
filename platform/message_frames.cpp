// Length-prefixed message frames: the writer and the reader that reassembles them.
#include "platform/message_frames.h"

#include <cstdint>

#include "platform/little_endian.h"
#include "platform/socket.h"

namespace platform {
namespace {

constexpr std::size_t kHeaderBytes = 4;

std::size_t ReadLength(std::string_view header) {
    return little_endian::Read(header, 0, kHeaderBytes);
}

}  // namespace

// The length goes first in four little-endian bytes: "hi" becomes the six bytes 02 00 00 00 'h'
// 'i'.
std::string EncodeFrame(std::string_view message) {
    std::string frame(kHeaderBytes, '\0');
    const auto length = static_cast<std::uint32_t>(message.size());
    little_endian::Write(frame, 0, length, kHeaderBytes);
    frame.append(message);
    return frame;
}

// Returns how many frames this call completed and queues them for Take; a partial frame waits in
// pending_ for later bytes. Once a header announces more than kMaxMessageBytes, the buffered bytes
// are dropped and every call answers -1 until Reset.
int FrameReader::Feed(std::string_view bytes) {
    if (broken_) return -1;
    pending_.append(bytes);
    int completed = 0;
    std::size_t used = 0;
    while (pending_.size() - used >= kHeaderBytes) {
        const std::size_t length = ReadLength(std::string_view(pending_).substr(used));
        if (length > kMaxMessageBytes) {
            broken_ = true;
            pending_.clear();
            return -1;
        }
        if (pending_.size() - used - kHeaderBytes < length) break;
        messages_.push_back(pending_.substr(used + kHeaderBytes, length));
        used += kHeaderBytes + length;
        ++completed;
    }
    // Consumed frames are erased once after the loop, so the offsets used inside it stay valid.
    pending_.erase(0, used);
    return completed;
}

// With nothing queued the answer is an empty string, the same as a zero-length message gives.
std::string FrameReader::Take() {
    if (messages_.empty()) return {};
    std::string message = std::move(messages_.front());
    messages_.pop_front();
    return message;
}

void FrameReader::Reset() {
    pending_.clear();
    messages_.clear();
    broken_ = false;
}

}  // namespace platform
