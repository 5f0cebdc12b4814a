/*
 * Carries out GET requests on a worker thread with one curl multi handle, and runs the callbacks
 * on the thread that polls. Get keeps the callback under a new id and queues the request. The
 * worker turns it into a transfer and, when that ends, queues an answer with the same id, which
 * Poll matches to its callback. The two queues are shared under a mutex, while the transfers
 * belong to the worker thread until it is joined.
 */
#include "platform/net/curl_http.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "util/lifetime.h"

namespace platform {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirections = 5;
constexpr std::size_t kLargestBody = 8 << 20;
// An hour. It is only a ceiling, as network activity and curl_multi_wakeup end the wait early.
constexpr int kIdleWaitMilliseconds = 3'600'000;

struct Request {
  int id;
  std::string url;
};

struct Answer {
  int id;
  engine::HttpResponse response;
};

// One request under way.
class Transfer {
 public:
  Transfer(CURLM* multi, const Request& request, const HttpOptions& options)
      : multi_(multi), id_(request.id) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirections);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a slow look-up.
    // curl_easy_setopt is variadic and reads a long here, so passing the int itself would be
    // undefined.
    Set(CURLOPT_CONNECTTIMEOUT, long{options.patience});
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, long{options.patience});
    Set(CURLOPT_WRITEFUNCTION, &Append);
    Set(CURLOPT_WRITEDATA, &body_);
    if (!options.trustedCertificates.empty()) {
      Set(CURLOPT_CAINFO, options.trustedCertificates.c_str());
    }
    curl_multi_add_handle(multi_, easy_);
  }

  // curl holds the address of `body_`, so a transfer must stay where it was made.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  ~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
  }

  CURL* handle() const { return easy_; }

  Answer Finish(CURLcode outcome) {
    // Append refuses data only for its size, so a write error can be reported as that. A status
    // such as 404 is no curl error and goes out as a normal answer.
    if (outcome == CURLE_WRITE_ERROR) return {id_, {.error = "The answer is too large"}};
    if (outcome != CURLE_OK) return {id_, {.error = curl_easy_strerror(outcome)}};
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return {id_, {.status = static_cast<int>(status), .body = std::move(body_)}};
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_, option, value);
  }

  static std::size_t Append(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // Checked before appending, so a body of exactly 8 MiB passes and one byte more ends the
    // transfer.
    if (body.size() + count > kLargestBody) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  int id_;
  std::string body_;
};

CURLM* StartCurl() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

}  // namespace

class CurlHttp::Worker {
 public:
  explicit Worker(HttpOptions options)
      : options_(std::move(options)), thread_([this](std::stop_token stop) { Run(stop); }) {}

  ~Worker() {
    // The stop must be requested before the wake-up, or the loop could go back to sleep. The
    // transfers go before the multi handle, because each one removes itself from it.
    thread_.request_stop();
    curl_multi_wakeup(multi_);
    thread_.join();
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void Start(Request request) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
    // A wake-up that comes while the worker is not waiting ends its next wait at once, so no
    // request is left lying.
    curl_multi_wakeup(multi_);
  }

  std::vector<Answer> TakeAnswers() { return Take(answers_); }

 private:
  void Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      for (const Request& request : Take(requests_)) {
        auto transfer = std::make_unique<Transfer>(multi_, request, options_);
        transfers_[transfer->handle()] = std::move(transfer);
      }
      int running = 0;
      curl_multi_perform(multi_, &running);
      CollectAnswers();
      curl_multi_poll(multi_, nullptr, 0, kIdleWaitMilliseconds, nullptr);
    }
  }

  void CollectAnswers() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      // The extracted transfer is destroyed at the end of each round, which also invalidates
      // `message`, so the result is read before that.
      const auto ended = transfers_.extract(message->easy_handle);
      const std::lock_guard lock(mutex_);
      answers_.push_back(ended.mapped()->Finish(message->data.result));
    }
  }

  template <class T>
  std::vector<T> Take(std::vector<T>& shared) {
    const std::lock_guard lock(mutex_);
    // Swapping the list out keeps the lock short: requests are started and callbacks run without
    // it.
    return std::exchange(shared, {});
  }

  const HttpOptions options_;
  CURLM* const multi_ = StartCurl();
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;

  std::mutex mutex_;  // Guards the two lists.
  std::vector<Request> requests_;
  std::vector<Answer> answers_;

  // Declared last, so the thread starts only when everything it uses exists.
  std::jthread thread_;
};

CurlHttp::CurlHttp(HttpOptions options) : options_(std::move(options)) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::Get(std::string url, Callback onDone) {
  if (!worker_) worker_ = std::make_unique<Worker>(options_);
  callbacks_[++lastId_] = std::move(onDone);
  worker_->Start({lastId_, std::move(url)});
}

void CurlHttp::Poll() {
  // Also covers the time before the first Get, when there is no worker.
  if (callbacks_.empty()) return;
  for (const Answer& answer : worker_->TakeAnswers()) {
    // The callback leaves the map before it runs, so it may call Get itself.
    util::Invoke(std::move(callbacks_.extract(answer.id).mapped()), answer.response);
  }
}

}  // namespace platform
