#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/web_request.h"
#include "runtime/async_event.h"
#include "runtime/world.h"

namespace platform {

// GET requests with libcurl on one worker thread, one at a time in order of asking.
// Only http:// and https:// addresses (redirects too); connect timeout 5 s, whole request 15 s.
//
// Delivery: the worker posts each answer to the world as an asynchronous event of kind
// "http" {"id": N, "status": HTTP status or 0, "body": text, "error": text}. The game thread
// hands every asynchronous event it receives to deliver() (from a persistent instance's
// onAsync); deliver() runs the stored callback of that id there and says whether the event
// was this client's. The client must be destroyed before the world; its destructor stops
// the worker (aborting a transfer in progress) and joins it.
class CurlWebClient : public WebClient {
public:
    explicit CurlWebClient(rt::World& world);
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    void get(const std::string& url, Callback done) override;
    // the id of the last request that get() started
    long long lastRequestId() const { return lastId_; }
    bool deliver(const rt::AsyncEvent& e);
    std::size_t waiting() const { return callbacks_.size(); }

    static constexpr long kConnectTimeoutSeconds = 5;
    static constexpr long kTotalTimeoutSeconds = 15;
    static constexpr std::size_t kMaxBodyBytes = 16u << 20;

private:
    struct Job {
        long long id;
        std::string url;
    };
    void run();
    WebResponse fetch(const std::string& url);
    void answer(long long id, const WebResponse& r);

    rt::World& world_;
    // game thread only
    std::unordered_map<long long, Callback> callbacks_;
    long long lastId_ = 0;
    // shared with the worker
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace platform
