// SPDX-License-Identifier: MIT
// send-close WINDOW: asks an X11 window to close the way a window manager
// does when its close button is clicked or Alt+F4 is pressed: the
// WM_PROTOCOLS message WM_DELETE_WINDOW, sent to the window itself. It
// returns once the X server has passed the message on.
// Exit code 0: sent. 2: bad arguments or no display.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: send-close WINDOW\n");
    return 2;
  }
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "send-close: no X display\n");
    return 2;
  }
  // Both names asked for before either answer is read.
  const char* const names[] = {"WM_PROTOCOLS", "WM_DELETE_WINDOW"};
  xcb_intern_atom_cookie_t asked[2];
  for (int i = 0; i < 2; ++i) {
    asked[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
  }
  xcb_atom_t atoms[2] = {XCB_ATOM_NONE, XCB_ATOM_NONE};
  for (int i = 0; i < 2; ++i) {
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, asked[i], nullptr)) {
      atoms[i] = reply->atom;
      std::free(reply);
    }
  }
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = atoms[0];
  message.data.data32[0] = atoms[1];
  message.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  // A round trip: the message has been delivered when the answer comes.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  xcb_disconnect(connection);
  return 0;
}
