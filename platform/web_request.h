#pragma once
#include <functional>
#include <string>

namespace platform {

struct WebResponse {
    long status = 0;          // HTTP status; 0 when the request never got an answer
    std::string body;
    std::string error;        // transport error text, empty on an answer
    bool ok() const { return status >= 200 && status < 300; }
};

// GET requests on a worker thread. The callback runs on the game thread, in the frame
// loop (delivered through the world's asynchronous events), never on the worker.
class WebClient {
public:
    virtual ~WebClient() = default;
    using Callback = std::function<void(const WebResponse&)>;
    virtual void get(const std::string& url, Callback done) = 0;
};

}  // namespace platform
