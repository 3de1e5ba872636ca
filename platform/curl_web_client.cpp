/*
 * Fetches web addresses one at a time on a worker thread and brings the answers back as
 * asynchronous events of the world. get() stores the callback under a new id and queues the job;
 * the worker fetches it and posts the result, and deliver() finds the callback by that id. The
 * worker never touches the callbacks, so they need no lock, while the queue is shared under the
 * mutex. Failures travel the same way, as an error text.
 */
#include "platform/curl_web_client.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/web_address.h"

namespace platform {
namespace {

// One counter for all clients, so an event of another client carries an id that deliver() does not
// find.
std::atomic<long long> g_nextId{1};

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    std::string body;
    bool tooLarge = false;
    const std::atomic<bool>* stop = nullptr;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Tested before appending, so the body never exceeds the limit; exactly 16777216 bytes still
    // pass.
    if (t->body.size() + n > CurlWebClient::kMaxBodyBytes) {
        t->tooLarge = true;
        return 0;   // makes curl stop with a write error
    }
    t->body.append(data, n);
    return n;
}

// curl also calls this while no data arrives, so stopping need not wait for the timeout.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->stop->load() ? 1 : 0;   // non-zero aborts the transfer
}

}  // namespace

CurlWebClient::CurlWebClient(rt::World& world) : world_(world) {
    initCurlOnce();
    // Started last, when curl and the members that run() uses are ready.
    worker_ = std::thread([this] { run(); });
}

CurlWebClient::~CurlWebClient() {
    {
        // stop_ is atomic, yet it is set under the lock: otherwise the worker could test it, miss
        // the notification and sleep on, and join() would hang. Jobs still queued are dropped and
        // their callbacks do not run.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void CurlWebClient::get(const std::string& url, Callback done) {
    const long long id = g_nextId++;
    lastId_ = id;
    callbacks_[id] = std::move(done);
    if (!isWebAddress(url)) {
        // refused without touching the network; still answered in the frame loop
        WebResponse r;
        r.error = "refused: only http:// and https:// addresses are fetched";
        answer(id, r);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back({id, url});
    }
    wake_.notify_one();
}

void CurlWebClient::answer(long long id, const WebResponse& r) {
    world_.postAsync(rt::AsyncEvent{
        "http", {{"id", id}, {"status", static_cast<long long>(r.status)}, {"body", r.body}, {"error", r.error}}});
}

bool CurlWebClient::deliver(const rt::AsyncEvent& e) {
    if (e.kind != "http") return false;
    const rt::Value* id = e.get("id");
    if (!id) return false;
    auto it = callbacks_.find(id->integer());
    if (it == callbacks_.end()) return false;
    // Taken out of the map before the call, so the callback may itself call get(), which changes
    // the map. A second event with the same id is then not recognised.
    Callback cb = std::move(it->second);
    callbacks_.erase(it);
    WebResponse r;
    if (const rt::Value* v = e.get("status")) r.status = static_cast<long>(v->integer());
    if (const rt::Value* v = e.get("body")) r.body = v->text();
    if (const rt::Value* v = e.get("error")) r.error = v->text();
    if (cb) cb(r);
    return true;
}

void CurlWebClient::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // The lock is already released, so get() can queue more during a long transfer.
        WebResponse r = fetch(job.url);
        // A transfer cut short by the destructor is not posted as an answer.
        if (stop_) return;
        answer(job.id, r);
    }
}

WebResponse CurlWebClient::fetch(const std::string& url) {
    WebResponse r;
    CURL* h = curl_easy_init();
    if (!h) {
        r.error = "cannot start a web request";
        return r;
    }
    Transfer t;
    t.stop = &stop_;
    char err[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have their own list; without it the limit above would not govern where a server
    // sends the request on.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
    // Keeps curl from using signals for timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "quillop");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    // The progress callback runs only with this switched off, and aborting depends on it.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, err);
    CURLcode rc = curl_easy_perform(h);
    // This means the transfer worked, not that the server agreed: a 404 arrives as status 404 with
    // its body and no error.
    if (rc == CURLE_OK) {
        long code = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
        r.status = code;
        // Taken over only on success; a partial body is dropped with the transfer.
        r.body = std::move(t.body);
    } else if (t.tooLarge) {
        r.error = "the answer is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
    } else {
        // The buffer holds the more detailed text but can be empty, in which case the general text
        // for the code is used.
        r.error = err[0] ? err : curl_easy_strerror(rc);
    }
    curl_easy_cleanup(h);
    return r;
}

}  // namespace platform
