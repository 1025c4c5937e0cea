/*
 * Runs HttpGet against a real HTTPS server on the loopback address. The suite setup makes a
 * certificate, starts the server as a child process and reads the port it chose from its output;
 * the tests build their addresses from that port and pass the certificate with the request. Fetch
 * drives a request to its end by polling, so the callback runs on the test's own thread. The suite
 * teardown kills the server and removes the folder.
 */
#include "engine/HttpGet.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using bonbon::engine::HttpGet;
using bonbon::engine::HttpRequest;
using bonbon::engine::HttpResponse;

// A small HTTPS server on 127.0.0.1 (python3's ssl module) with a self-signed certificate made
// for this run: /time answers, /garbage sends bytes that are not HTTP, /slow never answers.
constexpr const char* kServer = R"(
import http.server, ssl, sys, time
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path == '/time':
            body = b'{"unixtime": 1700000000}'
            self.send_response(200)
            self.send_header('Content-Length', str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        elif self.path == '/garbage':
            self.wfile.write(b'\x00\xff\x13 definitely not http\r\n\r\n')
        elif self.path == '/slow':
            time.sleep(60)
        else:
            self.send_error(404)
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
server.daemon_threads = True
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
)";

class HttpGetTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // mkdtemp overwrites the X characters in place, so it needs a writable string, and the
        // folder's real name is known only afterwards.
        std::string pattern = (fs::temp_directory_path() / "bonbon-https-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        cert_ = dir_ + "/cert.pem";
        const std::string key = dir_ + "/key.pem";
        // The certificate names the IP address as a subject alternative name, because the requests
        // address the server by IP and the host check compares against it.
        const std::string make =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1"
            " -nodes -days 2 -subj /CN=127.0.0.1"
            " -addext subjectAltName=IP:127.0.0.1 -keyout " +
            key + " -out " + cert_ + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(make.c_str()), 0);
        const std::string script = dir_ + "/server.py";
        std::ofstream(script) << kServer;

        int out[2];
        ASSERT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe, which carries the port line the script
        // prints once its socket is bound.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const char* argv[] = {"python3", script.c_str(), cert_.c_str(), key.c_str(), nullptr};
        ASSERT_EQ(posix_spawnp(&server_, "python3", &actions, nullptr,
                               const_cast<char* const*>(argv), environ),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's write end closed, a server that dies before printing gives end of
        // file, and the read below fails instead of waiting forever.
        close(out[1]);
        FILE* portLine = fdopen(out[0], "r");
        // Blocks until the server has printed its port. The system picks a free one because the
        // script binds port 0.
        ASSERT_EQ(std::fscanf(portLine, "%d", &port_), 1);
        std::fclose(portLine);
    }

    static void TearDownTestSuite() {
        // server_ is still 0 if setup stopped before the spawn, and kill with pid 0 would signal
        // the test's own process group.
        if (server_ > 0) {
            kill(server_, SIGKILL);
            waitpid(server_, nullptr, 0);
        }
        fs::remove_all(dir_);
    }

    static std::string Url(const std::string& path) {
        return "https://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Starts one request and waits for its answer on this thread.
    static HttpResponse Fetch(HttpRequest request) {
        HttpGet http;
        HttpResponse answer;
        bool answered = false;
        const auto mainThread = std::this_thread::get_id();
        // The callback writes to locals by reference, which holds because the loop below does not
        // leave this function until it has run.
        http.Start(std::move(request), [&](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answer = response;
            answered = true;
        });
        // Start only queues the answer's delivery: the request still counts as pending until a
        // poll hands it over.
        EXPECT_EQ(http.Pending(), 1);
        while (!answered)
            http.PollWait(10s);
        EXPECT_EQ(http.Pending(), 0);
        return answer;
    }

    static inline std::string dir_;
    static inline std::string cert_;
    static inline pid_t server_ = 0;
    static inline int port_ = 0;
};

TEST_F(HttpGetTest, GoodAnswerArrivesOnThePollingThread) {
    const HttpResponse answer = Fetch({Url("/time"), 5s, cert_});
    EXPECT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, R"({"unixtime": 1700000000})");
}

TEST_F(HttpGetTest, FailuresAreAnswersWithAReason) {
    struct Case {
        const char* name;
        HttpRequest request;
    };
    // Each case fails at a different point. /slow sleeps 60 s against a 300 ms limit, and a 404
    // counts as a failure although a complete HTTP answer arrived.
    const Case cases[] = {
        {"garbage", {Url("/garbage"), 5s, cert_}},
        {"timeout", {Url("/slow"), 300ms, cert_}},
        {"not found", {Url("/missing"), 5s, cert_}},
        {"unverified certificate", {Url("/time"), 5s, ""}},
        {"plain http", {"http://127.0.0.1:" + std::to_string(port_) + "/time", 5s, cert_}},
    };
    for (const Case& c : cases) {
        const HttpResponse answer = Fetch(c.request);
        EXPECT_FALSE(answer.ok) << c.name;
        EXPECT_FALSE(answer.error.empty()) << c.name;
    }
}

TEST_F(HttpGetTest, PollNeverBlocksAndDestroyAbortsRunningRequests) {
    // Declared outside the inner scope so that it outlives the HttpGet and would still count a
    // callback made during destruction.
    int answers = 0;
    {
        HttpGet http;
        http.Start({Url("/slow"), 60s, cert_}, [&](const HttpResponse&) { ++answers; });
        EXPECT_EQ(http.Poll(), 0);
        EXPECT_EQ(http.Pending(), 1);
    }  // returns long before the 60 s timeout: the transfer is aborted
    EXPECT_EQ(answers, 0);
}

}  // namespace
