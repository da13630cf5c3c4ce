#pragma once

#include "platform/window_link/messages.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace windowlink {

// One end of the stream socket between the program and its window process,
// sending the messages of one direction and receiving those of the other.
// Nothing here ever blocks or raises SIGPIPE: what the socket does not take
// at once waits in the outbox for the next flush, and a peer that has gone
// shows in the state.
template <typename Outgoing, typename Incoming> class MessageSocket {
  public:
    enum class State {
        open,
        closed, // the peer closed its end (end of stream, or it takes nothing more)
        broken, // an error on the socket, or bytes that break the protocol
    };

    // Takes over the socket (closed by the destructor).
    explicit MessageSocket(int fd) : fd_(fd) {}
    ~MessageSocket();
    MessageSocket(const MessageSocket&) = delete;
    MessageSocket& operator=(const MessageSocket&) = delete;

    // Queues the message and sends what the socket takes now.
    void send(const Outgoing& message);
    // Queues the message to go with the next send or flush, in one write.
    void queue(const Outgoing& message);
    // Sends what waits in the outbox, as far as the socket takes it now.
    void flush();
    bool hasOutbox() const { return sent_ < outbox_.size(); }

    // Reads what has arrived and hands each complete message to the handler.
    // A closed peer shows at the read after its last bytes; what it sent
    // before it went is read even after a send found it gone.
    void receive(const std::function<void(Incoming&&)>& handler);

    State state() const;
    int fd() const { return fd_; }

  private:
    int fd_;
    bool readEnded_ = false;  // end of stream read
    bool writeEnded_ = false; // a send found the peer gone
    bool broken_ = false;
    std::vector<std::uint8_t> outbox_;
    std::size_t sent_ = 0;
    MessageDecoder<Incoming> decoder_;
};

// The program's end, and the window process's.
using ProgramSocket = MessageSocket<ToWindow, FromWindow>;
using WindowSocket = MessageSocket<FromWindow, ToWindow>;

} // namespace windowlink
