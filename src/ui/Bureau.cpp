/*
 * Sets and reads X11 window properties over the connection Qt already holds. Each public function
 * first gets the native window and gives up quietly when there is none, then resolves property
 * names to atoms. Writes end with a flush, because XCB only queues requests. Cadre also questions
 * the window manager and may block its caller while it waits for the answer. Without
 * VARLO_AVEC_XCB, stubs with the same signatures take their place.
 */
#include "ui/Bureau.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <thread>
#include <vector>

#if defined(VARLO_AVEC_XCB)
#include <xcb/xcb.h>
#endif

namespace varlo::bureau {

#if defined(VARLO_AVEC_XCB)
namespace {

// The X connection of the application, or nullptr on any other platform.
xcb_connection_t* Connexion() {
  if (qGuiApp == nullptr) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // The connection is borrowed from Qt, so nothing here may disconnect it.
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atome(xcb_connection_t* c, const char* nom) {
  // The 0 lets the server create a missing atom, so XCB_ATOM_NONE means that the request itself
  // failed.
  const xcb_intern_atom_cookie_t q = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nom)), nom);
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, q, nullptr);
  const xcb_atom_t a = r != nullptr ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(r);
  return a;
}

// A property of 32-bit values of the given type; empty when absent or of another shape.
std::vector<uint32_t> Valeurs32(xcb_connection_t* c, xcb_window_t f, xcb_atom_t nom, xcb_atom_t type) {
  std::vector<uint32_t> v;
  // The length 64 counts 32-bit units, while the reply's value length is in bytes, hence the
  // division below: 16 bytes give 4 values.
  const xcb_get_property_cookie_t q = xcb_get_property(c, 0, f, nom, type, 0, 64);
  xcb_get_property_reply_t* r = xcb_get_property_reply(c, q, nullptr);
  if (r != nullptr && r->type == type && r->format == 32) {
    const auto* d = static_cast<const uint32_t*>(xcb_get_property_value(r));
    v.assign(d, d + xcb_get_property_value_length(r) / 4);
  }
  std::free(r);
  return v;
}

xcb_window_t Racine(xcb_connection_t* c, xcb_window_t f) {
  xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, f), nullptr);
  const xcb_window_t racine = r != nullptr ? r->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
  std::free(r);
  return racine;
}

// The native window of w, created if needed; 0 when w is not on an X11 desktop.
xcb_window_t Fenetre(QWidget* w, xcb_connection_t*& c) {
  c = Connexion();
  if (c == nullptr || w == nullptr) return XCB_WINDOW_NONE;
  return static_cast<xcb_window_t>(w->winId());
}

} // namespace

void DemanderDecorations(QWidget* w, Decorations d) {
  xcb_connection_t* c = nullptr;
  const xcb_window_t f = Fenetre(w, c);
  if (f == XCB_WINDOW_NONE) return;
  // _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
  enum : uint32_t {
    // The same bit changes meaning with the field: 8 is minimise among the functions but the title
    // bar among the decorations.
    kIndicesFonctions = 1,
    kIndicesDecorations = 2,
    kDeplacer = 4,
    kReduire = 8,
    kFermer = 32,
    kBordure = 2,
    kTitre = 8,
    kMenu = 16,
    kBoutonReduire = 32,
  };
  uint32_t indices[5] = {kIndicesFonctions | kIndicesDecorations, 0, 0, 0, 0};
  if (d == Decorations::FenetreFixe) {
    // Gives 44 for the functions and 58 for the decorations; what has no bit here, such as
    // resizing, is not asked for.
    indices[1] = kDeplacer | kReduire | kFermer;
    indices[2] = kBordure | kTitre | kMenu | kBoutonReduire;
  } else {
    indices[1] = kDeplacer;
    indices[2] = kBordure | kTitre;
  }
  const xcb_atom_t motif = Atome(c, "_MOTIF_WM_HINTS");
  if (motif == XCB_ATOM_NONE) return;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, f, motif, motif, 32, 5, indices);
  xcb_flush(c);
}

void TitreVide(QWidget* w) {
  xcb_connection_t* c = nullptr;
  const xcb_window_t f = Fenetre(w, c);
  if (f == XCB_WINDOW_NONE) return;
  const xcb_atom_t nomNet = Atome(c, "_NET_WM_NAME"), utf8 = Atome(c, "UTF8_STRING");
  // Both names are emptied, since a window manager may read the UTF-8 _NET_WM_NAME or fall back on
  // the older WM_NAME.
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, f, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
  if (nomNet != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, f, nomNet, utf8, 8, 0, "");
  xcb_flush(c);
}

std::optional<QMargins> Cadre(QWidget* w) {
  xcb_connection_t* c = nullptr;
  const xcb_window_t f = Fenetre(w, c);
  if (f == XCB_WINDOW_NONE) return std::nullopt;
  const xcb_window_t racine = Racine(c, f);
  const xcb_atom_t verif = Atome(c, "_NET_SUPPORTING_WM_CHECK"), etendue = Atome(c, "_NET_FRAME_EXTENTS");
  if (racine == XCB_WINDOW_NONE || etendue == XCB_ATOM_NONE) return std::nullopt;
  // Without a window manager nobody would answer the request below, and the loop would wait its
  // full time for nothing.
  if (Valeurs32(c, racine, verif, XCB_ATOM_WINDOW).empty()) return std::nullopt; // no window manager

  std::vector<uint32_t> v = Valeurs32(c, f, etendue, XCB_ATOM_CARDINAL);
  if (v.size() != 4) {
    // Not mapped yet: a window manager of our days tells the frame it will draw when asked.
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = f;
    m.type = Atome(c, "_NET_REQUEST_FRAME_EXTENTS");
    // Sent to the root with these masks, the message reaches the window manager, which listens
    // there; m.window says which window is meant.
    xcb_send_event(c, 0, racine, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c);
    // Reads the property again after each pause instead of waiting for an event, so Qt's event
    // queue is left alone.
    for (int essai = 0; essai < 50 && v.size() != 4; ++essai) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      v = Valeurs32(c, f, etendue, XCB_ATOM_CARDINAL);
    }
    if (v.size() != 4) return std::nullopt;
  }
  // left, right, top, bottom, in device pixels.
  const qreal echelle = w->windowHandle() != nullptr ? w->windowHandle()->devicePixelRatio() : 1.0;
  auto px = [echelle](uint32_t n) { return static_cast<int>(std::lround(n / echelle)); };
  // QMargins takes left, top, right, bottom, hence the order 0, 2, 1, 3: extents {2, 4, 60, 6} at
  // a ratio of 2 give QMargins(1, 30, 2, 3).
  return QMargins(px(v[0]), px(v[2]), px(v[1]), px(v[3]));
}

#else

void DemanderDecorations(QWidget*, Decorations) {}
void TitreVide(QWidget*) {}
std::optional<QMargins> Cadre(QWidget*) { return std::nullopt; }

#endif

} // namespace varlo::bureau
