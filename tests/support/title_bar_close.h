#pragma once

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace kv::test {

/// Asks the window manager to close the window of `widget`, as a click on the close button of its
/// title bar does: the manager then asks the program to close it, and the program answers that as
/// it chooses. False when the display could not be reached or refused the request. Link xcb to use
/// it.
inline bool closeByTitleBar(QWidget* widget)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owned(connection, &xcb_disconnect);
    if (xcb_connection_has_error(connection))
        return false;
    const char* name = "_NET_CLOSE_WINDOW";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name),
                              nullptr),
        &free);
    if (!atom)
        return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(widget->window()->winId());
    message.type = atom->atom;
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = 2; // from the user's own hand, as a pager or the title bar asks
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Checked, so that the display has taken the request before this connection goes: one closed
    // at once after a flush may lose it.
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char*>(&message));
    const std::unique_ptr<xcb_generic_error_t, decltype(&free)> error(xcb_request_check(connection, sent),
                                                                      &free);
    return !error;
}

} // namespace kv::test
