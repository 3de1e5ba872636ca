/*
 * Tests an HTTP client against a one-connection server on the loopback address. get() starts a
 * request, and the answer comes back as an "http" event in a later frame; the callback runs when
 * that event is passed to deliver(). Tests that wait for a callback therefore put an HttpRouter
 * into the world and keep running frames until the answer shows. The server works on its own
 * thread, and what it recorded may be read only after that thread is joined.
 */
#include "platform/curl_web_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "test_world.h"

using platform::CurlWebClient;
using platform::WebResponse;
using platform_test::TestWorld;

namespace {

// Listens on 127.0.0.1 and answers one connection with a canned response (or holds it
// open without answering). Stops by itself after one connection or a few seconds.
class OneShotServer {
public:
    explicit OneShotServer(std::string response, bool answer = true) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, which getsockname reads back below, so tests
        // running side by side do not fight over a fixed one.
        a.sin_port = 0;
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        // On failure port_ stays 0 and no thread starts. The joinable() checks further down cover
        // this case as well as a second join.
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 1) != 0) return;
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // On Linux a receive timeout on the listening socket also bounds accept(), so the thread
        // ends after five seconds when nobody connects.
        timeval tv{5, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        // Started last, once the port is known and the timeout is set. The thread reaches the
        // members through this, so the object must stay where it is until the join.
        thread_ = std::thread([this, response = std::move(response), answer] {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv_, sizeof tv_);
            char buf[4096];
            // A request may arrive in pieces, so reading goes on until the blank line that ends
            // the headers. A closed connection or a timeout ends it too.
            while (request_.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request_.append(buf, static_cast<std::size_t>(n));
            }
            if (answer) {
                ::send(c, response.data(), response.size(), MSG_NOSIGNAL);
            } else {
                // hold the line until the client gives up
                while (::recv(c, buf, sizeof buf, 0) > 0) {
                }
            }
            ::close(c);
        });
    }
    // Shutting the socket down wakes a thread still waiting in accept(). The join comes before the
    // close so that the descriptor stays valid while the thread may use it.
    ~OneShotServer() {
        ::shutdown(fd_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }
    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // valid once the server thread has finished
    const std::string& request() {
        // The join is what makes the thread's writes to request_ visible here without a lock.
        if (thread_.joinable()) thread_.join();
        return request_;
    }

private:
    int fd_ = -1;
    int port_ = 0;
    timeval tv_{5, 0};
    std::thread thread_;
    std::string request_;
};

// Routes the world's events to the client, as the game's persistent instance does.
class HttpRouter : public rt::Instance {
public:
    explicit HttpRouter(CurlWebClient* c) : client(c) {}
    void onAsync(const rt::AsyncEvent& e) override { client->deliver(e); }
    // Not owned. The tests declare the client after the world, so it is destroyed first, and no
    // frame may deliver an event from then on.
    CurlWebClient* client;
};

// Content-Length counts the body in bytes, 12 for "no such page". The connection is announced as
// closing because the server takes just one.
std::string http(int code, const char* reason, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(code) + " " + reason + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Runs frames until the callback has run, at most a few seconds of real time.
std::optional<WebResponse> fetch(TestWorld& t, CurlWebClient& client, const std::string& url,
                                 long long* frameOfAnswer = nullptr) {
    std::optional<WebResponse> got;
    client.get(url, [&](const WebResponse& r) {
        got = r;
        if (frameOfAnswer) *frameOfAnswer = t.frame();
    });
    // The limit is in real time because the transfer is; the world's own clock is set by hand and
    // does not move with the frames.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!got && std::chrono::steady_clock::now() < until) {
        // Running a frame lets a finished answer reach the router, which calls deliver() and so
        // fills got.
        t.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return got;
}

}  // namespace

TEST(CurlWebClient, AnswersArriveOnTheGameThreadInTheFrameLoop) {
    OneShotServer server(http(200, "OK", R"({"responseData":{"translatedText":"bonjour"}})"));
    ASSERT_GT(server.port(), 0);
    TestWorld t;
    CurlWebClient client(t.world);
    t.world.create<HttpRouter>(&client);
    const auto gameThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::optional<WebResponse> got;
    client.get(server.url("/api/get?q=hello&langpair=en%7Cfr"), [&](const WebResponse& r) {
        ranOn = std::this_thread::get_id();
        got = r;
    });
    EXPECT_FALSE(got) << "never answered inside get()";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!got && std::chrono::steady_clock::now() < until) {
        t.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(ranOn, gameThread);
    EXPECT_TRUE(got->ok());
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, R"({"responseData":{"translatedText":"bonjour"}})");
    EXPECT_TRUE(got->error.empty());
    EXPECT_EQ(client.waiting(), 0u);
    // rfind from position 0 can match only at the start, so this tests a prefix. The %7C has to
    // reach the server as it was written, neither decoded nor encoded again.
    EXPECT_EQ(server.request().rfind("GET /api/get?q=hello&langpair=en%7Cfr HTTP/1.1\r\n", 0), 0u)
        << server.request();
    // the same answer reached every instance as an "http" event with its id
    auto ev = t.events("http");
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].event.get("id")->integer(), client.lastRequestId());
    EXPECT_EQ(ev[0].event.get("status")->integer(), 200);
}

TEST(CurlWebClient, NotFoundIsAnAnswerButNotOk) {
    OneShotServer server(http(404, "Not Found", "no such page"));
    TestWorld t;
    CurlWebClient client(t.world);
    t.world.create<HttpRouter>(&client);
    auto got = fetch(t, client, server.url("/missing.txt"));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 404);
    EXPECT_FALSE(got->ok());
    EXPECT_EQ(got->body, "no such page");
}

TEST(CurlWebClient, UnreachablePortGivesAnErrorAndNoStatus) {
    int port = 0;
    {
        // take a free port and give it back: nothing listens there now
        OneShotServer probe("", false);
        port = probe.port();
    }
    TestWorld t;
    CurlWebClient client(t.world);
    t.world.create<HttpRouter>(&client);
    auto got = fetch(t, client, "http://127.0.0.1:" + std::to_string(port) + "/");
    ASSERT_TRUE(got);
    // Status 0 sets a failed connection apart from an HTTP error such as 404, which has a status
    // and a body.
    EXPECT_EQ(got->status, 0);
    EXPECT_FALSE(got->ok());
    EXPECT_FALSE(got->error.empty());
}

TEST(CurlWebClient, OtherSchemesAreRefusedWithoutTouchingTheNetwork) {
    TestWorld t;
    CurlWebClient client(t.world);
    t.world.create<HttpRouter>(&client);
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://x", "/relative"}) {
        long long frame = -1;
        const long long asked = t.frame();
        auto got = fetch(t, client, url, &frame);
        ASSERT_TRUE(got) << url;
        EXPECT_EQ(got->status, 0) << url;
        EXPECT_NE(got->error.find("refused"), std::string::npos) << url;
        // Even a refusal that needs no transfer goes through the frame loop, so a caller can count
        // on get() returning before its callback runs.
        EXPECT_GT(frame, asked) << "answered in a later frame";
        EXPECT_TRUE(got->body.empty());
    }
}

TEST(CurlWebClient, ShutdownDuringATransferIsPrompt) {
    OneShotServer server("", false);   // accepts, never answers
    TestWorld t;
    auto start = std::chrono::steady_clock::now();
    {
        CurlWebClient client(t.world);
        // No frame runs in this test, so the callback could be reached only from get() itself or
        // from the client's shutdown.
        client.get(server.url("/slow"), [](const WebResponse&) { ADD_FAILURE() << "no answer after shutdown"; });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // A client that waited for the server to hang up would be held for the server's five-second
    // receive timeout and miss this limit. The server outlives the inner block, so its own cleanup
    // is not timed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(CurlWebClient, EventsOfOtherClientsAreNotTaken) {
    TestWorld t;
    CurlWebClient a(t.world);
    CurlWebClient b(t.world);
    bool ran = false;
    a.get("file:///x", [&](const WebResponse&) { ran = true; });
    // There is no router here, so the frame only records the event and the test can offer it to
    // each client by hand. deliver() returns whether that client took it.
    t.frames(1);
    auto ev = t.events("http");
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_FALSE(b.deliver(ev[0].event));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(a.deliver(ev[0].event));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(a.deliver(ev[0].event));   // delivered once
}
