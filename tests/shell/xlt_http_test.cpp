// The translation module's web half over the real curl client, against a small HTTP server
// this test starts on 127.0.0.1.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/curl_web_client.h"
#include "platform/text_files.h"
#include "runtime/world.h"
#include "shell/xlt.h"
#include "shell/xlt_web.h"
#include "shell_fixture.h"

namespace {

using namespace game;

// A one-thread HTTP server with canned answers. The constructor returns with the socket already
// listening, so a client can connect at once. serve() takes one connection at a time, notes the
// requested path and sends what answer() picks for it; paths() lets the test check which requests
// were really made, retries included.
class TinyServer {
public:
    TinyServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname reads back below. Parallel
        // test runs then do not fight over a number.
        addr.sin_port = 0;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 16) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, since serve() uses the listening socket, the mutex and the path list from
        // its first connection on.
        thread_ = std::thread([this] { serve(); });
    }
    ~TinyServer() {
        // Set before the shutdown: that wakes the blocked accept with an error, and serve() then
        // has to see the flag to return. In the other order it could go round again.
        stop_ = true;
        ::shutdown(listen_, SHUT_RDWR);
        ::close(listen_);
        // The thread uses members of this object, so it must have ended before they are destroyed.
        thread_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> paths() {
        // Returns a copy under the lock, because the server thread may be appending meanwhile.
        std::lock_guard<std::mutex> lock(mutex_);
        return paths_;
    }

private:
    static std::string reply(int status, const std::string& type, const std::string& body) {
        const char* reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Internal Server Error";
        // Content-Length counts bytes, not characters. "Connection: close" matches serve(), which
        // closes the socket after a single reply.
        return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: " + type +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }
    std::string answer(const std::string& path) {
        // The second line has two "=" signs, so the test can see that the split is made at the
        // first one.
        if (path == "/lang/es.lang") return reply(200, "text/plain", "a=1\nb=x=y\n");
        if (path == "/missing") return reply(404, "text/html", "<html><body class=\"nf\">Not found</body></html>");
        if (path.rfind("/api/get?", 0) == 0) {
            // The query arrives lowered and percent-encoded, so "Hello World" has to be matched in
            // this form.
            if (path.find("q=hello%20world") != std::string::npos)
                return reply(200, "application/json", R"({"responseData":{"translatedText":"Hola mundo\r\n"}})");
            // HTTP success without a translatedText. The module must treat it as a failure
            // although the status is 200.
            return reply(200, "application/json", R"({"responseStatus":403})");
        }
        return reply(500, "text/plain", "broken");
    }
    void serve() {
        while (!stop_) {
            const int c = ::accept(listen_, nullptr, nullptr);
            if (c < 0) {
                if (stop_) return;
                continue;
            }
            std::string request;
            char buf[4096];
            // A request can arrive in several pieces. The blank line ends the headers, and a GET
            // has no body to wait for.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<std::size_t>(n));
            }
            const auto sp1 = request.find(' ');
            const auto sp2 = request.find(' ', sp1 + 1);
            // Cuts out the text between the first two spaces. "GET /missing HTTP/1.1" has them at
            // 3 and 12, so 8 characters from position 4 give "/missing". A request cut short gives
            // an empty path and a 500 answer.
            const std::string path =
                sp1 == std::string::npos || sp2 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
            {
                // Noted before the reply is sent, so a client that has its answer can rely on the
                // path being in the list.
                std::lock_guard<std::mutex> lock(mutex_);
                paths_.push_back(path);
            }
            const std::string out = answer(path);
            std::size_t sent = 0;
            while (sent < out.size()) {
                // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a
                // connection closed by the client into an error return instead of a SIGPIPE that
                // would end the test process.
                const ssize_t n = ::send(c, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            ::close(c);
        }
    }

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> paths_;
};

// World time stands still here; the time limit in settle() uses the real steady clock instead.
class StillClock : public rt::Clock {
public:
    std::int64_t micros() const override { return 0; }
    std::int64_t unixSeconds() const override { return 1'700'000'000; }
};

// Hands the client's answers back to it in the frame loop, as the persistent controller will.
class Forwarder : public rt::Instance {
public:
    explicit Forwarder(platform::CurlWebClient*& client) : client_(client) {}
    void onAsync(const rt::AsyncEvent& e) override {
        if (client_) client_->deliver(e);
    }

private:
    // A reference to the fixture's pointer, not a copy: the forwarder is created before the client
    // exists and must see the later assignment.
    platform::CurlWebClient*& client_;
};

class XltHttpTest : public ::testing::Test {
protected:
    // services() hands out the addresses of clock, trace and input while the members are being
    // built, so these must stay declared ahead of world.
    XltHttpTest() : world(services()) {}
    rt::Services services() {
        rt::Services s;
        s.clock = &clock;
        s.trace = &trace;
        s.input = &input;
        return s;
    }
    void SetUp() override {
        // The client needs the world and the forwarder needs the client, so the forwarder starts
        // out with a null pointer that is filled in below.
        world.create<Forwarder>(clientRef);
        client = std::make_unique<platform::CurlWebClient>(world);
        clientRef = client.get();
        XltConfig cfg;
        cfg.web = client.get();
        cfg.translationBaseUrl = server.base();
        cfg.maxRetries = 2;
        xlt_configure(cfg);
    }
    void TearDown() override {
        // Cleared first, so the forwarder does not keep a pointer to a destroyed client.
        clientRef = nullptr;
        client.reset();
    }
    // runs frames until the module is idle (or 10 s pass)
    void settle(const std::function<bool()>& busy) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Each round lets the world pass finished answers to the forwarder, then sleeps briefly to
        // give curl and the server thread time.
        while (busy() && std::chrono::steady_clock::now() < end) {
            world.runFrame(false);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // An ASSERT leaves only this helper. The calling test goes on with its own checks.
        ASSERT_FALSE(busy()) << "the web answers did not arrive";
    }

    RunContext run;
    TinyServer server;
    StillClock clock;
    rt::Trace trace;
    rt::Input input;
    rt::World world;
    std::unique_ptr<platform::CurlWebClient> client;
    platform::CurlWebClient* clientRef = nullptr;
};

TEST_F(XltHttpTest, DownloadsOnlySuccessfulAnswers) {
    const XltHandle rec = xlt_lang_create("es");
    int done = 0;
    xlt_state().XLT_CALLBACK_DOWNLOAD = [&] { ++done; };
    xlt_lang_load_sentences_url(rec, server.base() + "/lang/es.lang");
    xlt_lang_load_sentences_url(rec, server.base() + "/missing");
    xlt_lang_load_sentences_url(rec, server.base() + "/broken");
    settle([] { return xlt_is_downloading(); });
    // The callback belongs to the whole queue: it runs once after three files, two of which
    // failed.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(xlt_lang_find(rec)->map, (std::map<std::string, std::string>{{"a", "1"}, {"b", "x=y"}}));
    // The line number counts from zero. The file ends in a line feed, so the empty piece after it
    // is number 2.
    const std::vector<std::string> errors{
        "invalid key in downloaded file " + server.base() + "/lang/es.lang at line 2",
        "Impossible to download translation from: " + server.base() + "/missing",
        "Impossible to download translation from: " + server.base() + "/broken"};
    EXPECT_EQ(xlt_state().XLT_ERROR_LIST, errors);
    // one request for the good file, three (one and two retries) for each failing one
    const std::vector<std::string> want{"/lang/es.lang", "/missing", "/missing", "/missing",
                                        "/broken",       "/broken",  "/broken"};
    EXPECT_EQ(server.paths(), want);
}

TEST_F(XltHttpTest, TranslatesThroughTheService) {
    const XltHandle en = xlt_lang_create("en");
    const XltHandle es = xlt_lang_create("es");
    xlt_lang_add_sentence(en, "greet", "Hello World");
    xlt_lang_add_sentence(en, "odd", "Unknown");
    xlt_lang_translate(en, es, false);
    settle([] { return xlt_is_translating(); });
    EXPECT_EQ(xlt_lang_find(es)->map.at("greet"), "Hola mundo");
    EXPECT_EQ(xlt_lang_find(es)->map.at("odd"), "Unknown");   // kept the source text
    // The service is named by its host alone, without the scheme and port of the base address.
    EXPECT_EQ(xlt_state().XLT_ERROR_LIST, std::vector<std::string>{"Impossible to translate with 127.0.0.1: odd"});
    EXPECT_EQ(server.paths().front(), "/api/get?q=hello%20world&langpair=en|es");

    std::string got;
    xlt_translate_text("en", "es", "Hello World", [&](const std::string& t) { got = t; });
    // The second condition ends the wait on a failure too, when no text would ever arrive.
    settle([&] { return got.empty() && xlt_state().XLT_TRANSLATE_TEXT_ID != -1; });
    EXPECT_EQ(got, "Hola mundo");
}

}  // namespace
