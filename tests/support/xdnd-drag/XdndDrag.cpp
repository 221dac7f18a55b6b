// SPDX-License-Identifier: MIT
// xdnd-drag: one drag of files onto an X11 window, made the way a native
// file manager makes it under the XDND protocol, version 5. Tests use it as
// a real drag source from another process; it depends on libxcb alone.
//
//   xdnd-drag [--at X,Y [--innermost] | --window ID] [--drop-anyway] [--timeout SECONDS]
//             [--paths-from FILE] PATH...
//
// --paths-from adds the paths of FILE, one a line, after those given: more
// than a command line holds.
// It offers the paths as text/uri-list, enters the XdndAware window under the
// root point X,Y (or the window ID, at its centre), sends one position and
// waits for the target's status. Under the point it takes the first XdndAware
// window from the top, as most sources do, or with --innermost the last one
// going down, as sources that look for the deepest window do. An accepted drag is dropped; a refused one
// is left, or with --drop-anyway dropped all the same. After a drop it serves
// the data and waits for XdndFinished. It prints, one line each:
//   target 0x1e00007 version 5
//   status accepted|refused action copy|move|link|none
//   left                                            (a refused drag, left)
//   finished accepted|refused action ... after 0.004 s   (after its drop)
// Exit code 0: the drag ended as the protocol says. 1: the target did not
// answer within the timeout (20 s unless told). 2: bad arguments, no display,
// or no XDND window there.

#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint32_t kOurVersion = 5;
// Data above this size goes in pieces (ICCCM's INCR), as large lists must.
constexpr std::size_t kPiece = 64 * 1024;

struct Options {
  std::optional<std::pair<int, int>> at;
  xcb_window_t window = XCB_NONE;
  bool innermost = false;
  bool dropAnyway = false;
  double timeoutSeconds = 20;
  std::vector<std::string> paths;
};

[[noreturn]] void Fail(int code, const char* what) {
  std::fprintf(stderr, "xdnd-drag: %s\n", what);
  std::exit(code);
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--at" && hasValue) {
      int x = 0, y = 0;
      if (std::sscanf(argv[++i], "%d,%d", &x, &y) != 2) Fail(2, "--at wants X,Y");
      options.at = {x, y};
    } else if (arg == "--window" && hasValue) {
      options.window = static_cast<xcb_window_t>(std::strtoul(argv[++i], nullptr, 0));
    } else if (arg == "--timeout" && hasValue) {
      options.timeoutSeconds = std::atof(argv[++i]);
    } else if (arg == "--innermost") {
      options.innermost = true;
    } else if (arg == "--drop-anyway") {
      options.dropAnyway = true;
    } else if (arg == "--paths-from" && hasValue) {
      std::ifstream list(argv[++i]);
      if (!list) Fail(2, "--paths-from: cannot read the file");
      for (std::string path; std::getline(list, path);)
        if (!path.empty()) options.paths.push_back(path);
    } else if (arg.starts_with("--")) {
      Fail(2,
           "usage: xdnd-drag [--at X,Y [--innermost] | --window ID] [--drop-anyway] [--timeout SECONDS] "
           "[--paths-from FILE] PATH...");
    } else {
      options.paths.emplace_back(arg);
    }
  }
  if (options.paths.empty() || (!options.at && options.window == XCB_NONE)) {
    Fail(2, "name the paths to drag, and --at X,Y or --window ID");
  }
  return options;
}

// file:// URIs, one a line, each byte outside the unreserved set and "/"
// percent-encoded; relative paths are taken from the working folder.
std::string UriList(const std::vector<std::string>& paths) {
  std::string folder;
  if (std::unique_ptr<char, decltype(&std::free)> cwd{getcwd(nullptr, 0), &std::free}) folder = cwd.get();
  std::string list;
  for (const std::string& given : paths) {
    const std::string path = given.starts_with('/') ? given : folder + "/" + given;
    list += "file://";
    for (const unsigned char byte : path) {
      if (std::isalnum(byte) || std::strchr("-._~/", byte) != nullptr) {
        list += static_cast<char>(byte);
      } else {
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
        list += escaped;
      }
    }
    list += "\r\n";
  }
  return list;
}

class XdndSource {
 public:
  XdndSource(std::string data, double timeoutSeconds)
      : data_(std::move(data)),
        timeout_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds))) {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) Fail(2, "cannot open the X display");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    for (auto& [atom, name] : std::initializer_list<std::pair<xcb_atom_t*, const char*>>{
             {&aware_, "XdndAware"},       {&proxy_, "XdndProxy"},     {&enter_, "XdndEnter"},
             {&position_, "XdndPosition"}, {&status_, "XdndStatus"},   {&leave_, "XdndLeave"},
             {&drop_, "XdndDrop"},         {&finished_, "XdndFinished"}, {&selection_, "XdndSelection"},
             {&copy_, "XdndActionCopy"},   {&move_, "XdndActionMove"}, {&link_, "XdndActionLink"},
             {&uriList_, "text/uri-list"}, {&targets_, "TARGETS"},     {&incr_, "INCR"}}) {
      *atom = Intern(name);
    }
    // An unmapped window of its own: it owns the selection, and a property
    // change on it tells the server's time.
    source_ = xcb_generate_id(connection_);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, source_, root_, -10, -10, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  }
  ~XdndSource() { xcb_disconnect(connection_); }
  XdndSource(const XdndSource&) = delete;
  XdndSource& operator=(const XdndSource&) = delete;

  // The XdndAware window under a root point: the first one met going down
  // from the top-level window there, or the last.
  xcb_window_t AwareWindowAt(int x, int y, bool innermost) {
    xcb_window_t window = root_, found = XCB_NONE;
    for (;;) {
      const auto rootX = static_cast<std::int16_t>(x), rootY = static_cast<std::int16_t>(y);
      auto* reply = xcb_translate_coordinates_reply(
          connection_, xcb_translate_coordinates(connection_, root_, window, rootX, rootY), nullptr);
      const xcb_window_t child = reply != nullptr ? reply->child : XCB_NONE;
      std::free(reply);
      if (child == XCB_NONE) return found;
      if (AwareVersion(child)) {
        found = child;
        if (!innermost) return found;
      }
      window = child;
    }
  }

  std::pair<int, int> CentreOf(xcb_window_t window) {
    auto* geometry = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    if (geometry == nullptr) Fail(2, "no such window");
    auto* place = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
    const std::pair<int, int> centre{place->dst_x + geometry->width / 2, place->dst_y + geometry->height / 2};
    std::free(place);
    std::free(geometry);
    return centre;
  }

  std::optional<std::uint32_t> AwareVersion(xcb_window_t window) {
    const std::optional<std::uint32_t> version = Property32(window, aware_, XCB_ATOM_ATOM);
    if (!version || *version < 3) return std::nullopt;  // types in the enter message came with 3
    return version;
  }

  // The whole drag; returns the exit code.
  int Drag(xcb_window_t target, std::pair<int, int> at, bool dropAnyway) {
    const std::uint32_t version = std::min(*AwareVersion(target), kOurVersion);
    target_ = target;
    // A proxy, where the window names one that names itself, gets the messages.
    if (std::optional<std::uint32_t> proxy = Property32(target, proxy_, XCB_ATOM_WINDOW);
        proxy && Property32(*proxy, proxy_, XCB_ATOM_WINDOW) == proxy) {
      sendTo_ = *proxy;
    } else {
      sendTo_ = target;
    }
    std::printf("target 0x%x version %u\n", target, version);
    std::fflush(stdout);

    const xcb_timestamp_t time = ServerTime();
    xcb_set_selection_owner(connection_, source_, selection_, time);
    Send(enter_, {source_, version << 24, uriList_, XCB_NONE, XCB_NONE});
    const auto [x, y] = at;
    Send(position_, {source_, 0, static_cast<std::uint32_t>(x) << 16 | static_cast<std::uint32_t>(y), time, copy_});

    const std::optional<xcb_client_message_event_t> status = WaitFor(status_);
    if (!status) return NoAnswer("XdndStatus");
    const bool accepted = status->data.data32[1] & 1;
    std::printf("status %s action %s\n", accepted ? "accepted" : "refused", ActionName(status->data.data32[4]));
    std::fflush(stdout);
    if (!accepted && !dropAnyway) {
      Send(leave_, {source_, 0, 0, 0, 0});
      xcb_flush(connection_);
      std::printf("left\n");
      return 0;
    }

    Send(drop_, {source_, 0, time, 0, 0});
    const Clock::time_point dropped = Clock::now();
    const std::optional<xcb_client_message_event_t> finished = WaitFor(finished_);
    if (!finished) return NoAnswer("XdndFinished");
    const std::chrono::duration<double> waited = Clock::now() - dropped;
    std::printf("finished %s action %s after %.3f s\n", finished->data.data32[1] & 1 ? "accepted" : "refused",
                ActionName(finished->data.data32[2]), waited.count());
    return 0;
  }

 private:
  struct Transfer {  // one INCR transfer under way
    xcb_window_t requestor;
    xcb_atom_t property;
    std::size_t sent;
  };

  xcb_atom_t Intern(const char* name) {
    auto* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    if (reply == nullptr) Fail(2, "cannot intern an atom");
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
  }

  std::optional<std::uint32_t> Property32(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    auto* reply = xcb_get_property_reply(connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1),
                                         nullptr);
    std::optional<std::uint32_t> value;
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
      value = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    }
    std::free(reply);
    return value;
  }

  const char* ActionName(xcb_atom_t action) const {
    if (action == copy_) return "copy";
    if (action == move_) return "move";
    if (action == link_) return "link";
    return action == XCB_NONE ? "none" : "other";
  }

  void Send(xcb_atom_t type, std::array<std::uint32_t, 5> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = target_;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(connection_, 0, sendTo_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
  }

  // The server's time now, read off a property change on the source window.
  xcb_timestamp_t ServerTime() {
    xcb_change_property(connection_, XCB_PROP_MODE_APPEND, source_, selection_, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection_);
    const Clock::time_point deadline = Clock::now() + timeout_;
    while (std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{NextEvent(deadline), &std::free}) {
      if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
      const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(*event);
      if (change.window == source_) return change.time;
    }
    Fail(1, "the X server did not tell its time");
  }

  // The next event, or nothing once the deadline has passed.
  xcb_generic_event_t* NextEvent(Clock::time_point deadline) {
    for (;;) {
      if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) return event;
      if (xcb_connection_has_error(connection_)) Fail(2, "the X connection broke");
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return nullptr;
      pollfd ready{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&ready, 1, static_cast<int>(std::min<long long>(left, INT_MAX)));
    }
  }

  // Waits for the target's message of this type, serving the data meanwhile.
  std::optional<xcb_client_message_event_t> WaitFor(xcb_atom_t type) {
    const Clock::time_point deadline = Clock::now() + timeout_;
    while (std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{NextEvent(deadline), &std::free}) {
      switch (event->response_type & 0x7f) {
        case XCB_SELECTION_REQUEST:
          Serve(reinterpret_cast<const xcb_selection_request_event_t&>(*event));
          break;
        case XCB_PROPERTY_NOTIFY:
          Continue(reinterpret_cast<const xcb_property_notify_event_t&>(*event));
          break;
        case XCB_CLIENT_MESSAGE: {
          const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(*event);
          if (message.type == type && message.data.data32[0] == target_) return message;
          break;
        }
        default:
          break;
      }
    }
    return std::nullopt;
  }

  int NoAnswer(const char* what) {
    std::printf("no %s within %.0f s\n", what, std::chrono::duration<double>(timeout_).count());
    return 1;
  }

  void Serve(const xcb_selection_request_event_t& request) {
    // Clients older than ICCCM 2 name no property: the target is used.
    const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
    bool served = request.selection == selection_;
    if (served && request.target == targets_) {
      const std::array<xcb_atom_t, 2> offered{targets_, uriList_};
      xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                          offered.size(), offered.data());
    } else if (served && request.target == uriList_ && data_.size() <= kPiece) {
      xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property, uriList_, 8,
                          static_cast<std::uint32_t>(data_.size()), data_.data());
    } else if (served && request.target == uriList_) {
      // In pieces: each one once the requestor has deleted the last.
      const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
      xcb_change_window_attributes(connection_, request.requestor, XCB_CW_EVENT_MASK, &events);
      const auto size = static_cast<std::uint32_t>(data_.size());
      xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property, incr_, 32, 1, &size);
      transfers_.push_back({request.requestor, property, 0});
    } else {
      served = false;
    }
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = served ? property : XCB_NONE;
    xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
    xcb_flush(connection_);
  }

  // The next piece of an INCR transfer; an empty one ends it.
  void Continue(const xcb_property_notify_event_t& change) {
    if (change.state != XCB_PROPERTY_DELETE) return;
    const auto transfer = std::find_if(transfers_.begin(), transfers_.end(), [&](const Transfer& t) {
      return t.requestor == change.window && t.property == change.atom;
    });
    if (transfer == transfers_.end()) return;
    const std::size_t piece = std::min(kPiece, data_.size() - transfer->sent);
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, transfer->requestor, transfer->property, uriList_, 8,
                        static_cast<std::uint32_t>(piece), data_.data() + transfer->sent);
    transfer->sent += piece;
    if (piece == 0) transfers_.erase(transfer);
    xcb_flush(connection_);
  }

  const std::string data_;
  const Clock::duration timeout_;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_NONE, source_ = XCB_NONE, target_ = XCB_NONE, sendTo_ = XCB_NONE;
  xcb_atom_t aware_, proxy_, enter_, position_, status_, leave_, drop_, finished_, selection_, copy_, move_, link_,
      uriList_, targets_, incr_;
  std::vector<Transfer> transfers_;
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  XdndSource source(UriList(options.paths), options.timeoutSeconds);
  xcb_window_t target = options.window;
  std::pair<int, int> at;
  if (options.at) {
    at = *options.at;
    if (target == XCB_NONE) target = source.AwareWindowAt(at.first, at.second, options.innermost);
  } else {
    at = source.CentreOf(target);
  }
  if (target == XCB_NONE || !source.AwareVersion(target)) Fail(2, "no XDND window there");
  return source.Drag(target, at, options.dropAnyway);
}
