// plat_x11.cpp - the system seam through Xlib.
//
// One connection, one top-level X window of the profile's size, one client
// image of the same size (in shared memory when the server takes it) into
// which changed zones of the composed screen are converted before they are
// put to the window.  X events are read into a queue of seam events as the
// window system asks for input or waits; Expose events only add to the zone
// waiting to be copied.
#include "plat_x11.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>
#include <poll.h>
#include <unistd.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "plat_caja_ventana.h"
#include "plat_dlgfich_ventana.h"
#include "plat_dlgimp_ventana.h"
#include "plat_cp.h"
#include "plat_bandeja.h"
#include "plat_dibujo.h"
#include "plat_entrada.h"
#include "plat_icono.h"
#include "plat_pantalla.h"
#include "plat_reloj.h"
#include "plat_ventana.h"

// Shows the window system's screen in one X window and turns X events into seam events. Drawing
// only marks a zone as changed; when the program waits, that zone is composed from the top-level
// windows, converted to the server's pixel format and put to the window. Incoming X events are
// translated into a queue from which the window system takes its input. All of it works on the
// single static state s_x11, which is filled when the display is opened and reset when it is
// closed. Tray icons are small X windows of their own that feed the same queue.
struct x11_bandeja_t {
    uintptr_t ventana;       // the window system's window and the icon's id name it
    uint32_t id;
    Window w;                // 0 while there is no tray manager to dock in
    plat_icono_t icono;
    Time ultimo_clic;
    // Numbered in the order of the mouse messages: 0 left, 1 right, 2 centre; -1 until the first
    // press.
    int boton_clic;
    bool clic_fue_doble;
};

// The default values describe a closed connection, and plat_x11_cierra resets by assigning a fresh
// object, so a new field needs a default that is right for that state.
struct x11_estado_t {
    Display *dpy = nullptr;
    int pantalla = 0;
    Window ventana = 0;
    Visual *visual = nullptr;
    int profundidad = 0;
    Colormap mapa = 0;
    // Set only when the colormap was created here; the screen's default one must not be freed.
    bool mapa_propio = false;
    GC gc = nullptr;
    Atom wm_protocols = 0, wm_delete = 0;
    XIM im = nullptr;
    // Stays null when no input method can be opened; lee_tecla then falls back on the plain
    // Latin-1 lookup.
    XIC ic = nullptr;
    // the client image
    XImage *imagen = nullptr;
    // Describes the segment behind imagen. Xlib keeps a pointer to it inside the image, so it must
    // not move while the image lives.
    XShmSegmentInfo shm{};
    bool con_shm = false;        // the current image lives in shared memory
    bool shm_permitida = true;   // the caller has not turned it off
    bool shm_ofrecida = false;   // the server has the extension
    // The size that the image and the X window have now; copia_pendiente compares it with the
    // profile to notice a change.
    int32_t ancho = 0, alto = 0;
    int rs = 16, gs = 8, bs = 0;     // shifts of the 8-bit components in a pixel
    int rb = 8, gb = 8, bb = 8;      // bits of each component
    bool directo = false;            // pixels are 0x00RRGGBB words in host order
    // the zone waiting to be copied out
    bool sucio = false;
    // One rectangle around everything changed since the last copy; it means something only while
    // sucio is set.
    plat_rect_t zona{};
    // In milliseconds of reloj_real; x11_lee_evento uses it to space out its copies.
    uint64_t ultima_copia = 0;
    // input
    std::deque<plat_evento_t> eventos;
    Time ultimo_clic = 0;
    int boton_clic = -1;
    int x_clic = 0, y_clic = 0;
    bool clic_fue_doble = false;
    // 0 when no modifier carries Num Lock; it is then left out of the synchronising.
    unsigned int mascara_bloq_num = 0;
    bool repeticion_detectable = false;
    // the composed screen
    plat_imagen_t *composicion = nullptr;
    // Draws on composicion, so the two are created together and this one is released first.
    plat_dc_t *dc_composicion = nullptr;
    bool componiendo = false;
    std::string titulo;              // the X window's name as last set
    // cursor
    int forma_cursor = 0;
    bool cursor_puesto = false;
    // Font cursor shapes are even numbers, so each has its place at 1 + shape / 2: XC_left_ptr is
    // 68 and goes to 35. An entry is created at its first use and kept until the display is
    // closed.
    Cursor cursores[1 + XC_num_glyphs / 2] = {};   // [0] hidden, then by font shape
    // notification-area icons, each a window docked in the tray manager's
    std::vector<x11_bandeja_t> bandeja;
    // errors
    int errores = 0;
    bool atrapando = false;
    bool atrapado = false;
};

static x11_estado_t s_x11;   // the one connection and its window

// Milliseconds of a clock that does not jump when the system time is set.
static uint64_t reloj_real(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint64_t)t.tv_sec * 1000u + (uint64_t)t.tv_nsec / 1000000u;
}

// ---- Errors ----

static int manejador_error(Display *dpy, XErrorEvent *e)
{
    if (s_x11.atrapando) {
        s_x11.atrapado = true;
        return 0;
    }
    if (s_x11.errores++ == 0) {
        char texto[256];
        XGetErrorText(dpy, e->error_code, texto, sizeof texto);
        fprintf(stderr, "plat_x11: error del protocolo X: %s (peticion %d.%d)\n", texto, (int)e->request_code,
                (int)e->minor_code);
        fflush(stderr);
    }
    return 0;
}

// Xlib ends the process itself if this handler returns. _exit skips the exit handlers and
// destructors, which could try to use the lost connection.
static int manejador_error_es(Display *)
{
    fprintf(stderr, "plat_x11: se ha perdido la conexion con el servidor X\n");
    fflush(stderr);
    _exit(PLAT_X11_SALIDA_CONEXION);
}

// ---- Pixels ----

static int primer_bit(unsigned long m)
{
    int n = 0;
    while (m && !(m & 1)) {
        m >>= 1;
        n++;
    }
    return n;
}

// Width of a component: the mask 0xF800 has 5 bits.
static int num_bits(unsigned long m)
{
    int n = 0;
    for (; m; m >>= 1) n += (int)(m & 1);
    return n;
}

// Has to run before the first a_pixel, which plat_x11_abre already needs for the window's
// background.
static void lee_formato(void)
{
    s_x11.rs = primer_bit(s_x11.visual->red_mask);
    s_x11.gs = primer_bit(s_x11.visual->green_mask);
    s_x11.bs = primer_bit(s_x11.visual->blue_mask);
    s_x11.rb = num_bits(s_x11.visual->red_mask);
    s_x11.gb = num_bits(s_x11.visual->green_mask);
    s_x11.bb = num_bits(s_x11.visual->blue_mask);
}

// Keeps the top bits of each component and moves them into place: with 5 bits of red at shift 11,
// 255 becomes 31 and then 0xF800.
static unsigned long a_pixel(plat_color_t c)
{
    unsigned long r = (unsigned long)PLAT_ROJO(c) >> (8 - s_x11.rb);
    unsigned long g = (unsigned long)PLAT_VERDE(c) >> (8 - s_x11.gb);
    unsigned long b = (unsigned long)PLAT_AZUL(c) >> (8 - s_x11.bb);
    return (r << s_x11.rs) | (g << s_x11.gs) | (b << s_x11.bs);
}

// The way back from a_pixel. Narrow components are filled up by repeating their top bits, so that
// full intensity stays full: 31 in 5 bits gives 248 | 7 = 255, and 16 gives 128 | 4 = 132.
static plat_color_t de_pixel(unsigned long p)
{
    auto comp = [](unsigned long v, int bits) -> uint32_t {
        if (bits >= 8) return (uint32_t)(v >> (bits - 8)) & 0xFF;
        uint32_t x = (uint32_t)v << (8 - bits);
        return x | (x >> bits);
    };
    uint32_t r = comp((p & s_x11.visual->red_mask) >> s_x11.rs, s_x11.rb);
    uint32_t g = comp((p & s_x11.visual->green_mask) >> s_x11.gs, s_x11.gb);
    uint32_t b = comp((p & s_x11.visual->blue_mask) >> s_x11.bs, s_x11.bb);
    return PLAT_RGB(r, g, b);
}

// ---- The client image ----

static void libera_imagen(void)
{
    if (s_x11.imagen == nullptr) return;
    if (s_x11.con_shm) {
        XShmDetach(s_x11.dpy, &s_x11.shm);
        // Waits until the server has done the detach, and any put still reading the segment,
        // before the memory is unmapped here.
        XSync(s_x11.dpy, False);
        XDestroyImage(s_x11.imagen);   // frees the structure only: data is the segment
        shmdt(s_x11.shm.shmaddr);
        s_x11.con_shm = false;
    } else {
        // Here the pixel data came from calloc, and XDestroyImage frees it along with the
        // structure.
        XDestroyImage(s_x11.imagen);
    }
    s_x11.imagen = nullptr;
}

// Returns null at each step that fails, after undoing the earlier ones, so that crea_imagen can go
// on with ordinary memory.
static XImage *imagen_compartida(int32_t ancho, int32_t alto)
{
    XImage *img = XShmCreateImage(s_x11.dpy, s_x11.visual, (unsigned)s_x11.profundidad, ZPixmap, nullptr, &s_x11.shm,
                                  (unsigned)ancho, (unsigned)alto);
    if (img == nullptr) return nullptr;
    // Sized by the image's own row length, which may include padding. Mode 0600 limits the segment
    // to this user.
    s_x11.shm.shmid = shmget(IPC_PRIVATE, (size_t)img->bytes_per_line * (size_t)img->height, IPC_CREAT | 0600);
    if (s_x11.shm.shmid < 0) {
        XDestroyImage(img);
        return nullptr;
    }
    s_x11.shm.shmaddr = img->data = (char *)shmat(s_x11.shm.shmid, nullptr, 0);
    if (s_x11.shm.shmaddr == (char *)-1) {
        shmctl(s_x11.shm.shmid, IPC_RMID, nullptr);
        // The address is not a mapping, so the image must not hold it when it is destroyed.
        img->data = nullptr;
        XDestroyImage(img);
        return nullptr;
    }
    s_x11.shm.readOnly = False;
    // an attach the server refuses (another machine, another namespace) is
    // a protocol error: catch it here and go on without shared memory
    XSync(s_x11.dpy, False);
    // The XSync before this line delivers older errors to the normal handling, and the one after
    // the attach brings its own error back while the trap is still set. Without the second the
    // refusal would arrive later and be counted as a common error.
    s_x11.atrapando = true;
    s_x11.atrapado = false;
    Status ok = XShmAttach(s_x11.dpy, &s_x11.shm);
    XSync(s_x11.dpy, False);
    s_x11.atrapando = false;
    // Marked whether or not the attach worked, so that the segment cannot outlive the processes
    // that use it.
    shmctl(s_x11.shm.shmid, IPC_RMID, nullptr);   // gone once both sides detach
    if (!ok || s_x11.atrapado) {
        shmdt(s_x11.shm.shmaddr);
        img->data = nullptr;
        XDestroyImage(img);
        return nullptr;
    }
    return img;
}

// Replaces the client image. The new one starts without the old contents, which does not show,
// because copia_pendiente converts a zone before it puts that same zone.
static bool crea_imagen(int32_t ancho, int32_t alto)
{
    libera_imagen();
    if (s_x11.shm_permitida && s_x11.shm_ofrecida) {
        s_x11.imagen = imagen_compartida(ancho, alto);
        if (s_x11.imagen) {
            s_x11.con_shm = true;
        }
    }
    // Reached when shared memory is turned off, not offered or refused.
    if (s_x11.imagen == nullptr) {
        s_x11.imagen = XCreateImage(s_x11.dpy, s_x11.visual, (unsigned)s_x11.profundidad, ZPixmap, 0, nullptr,
                                    (unsigned)ancho, (unsigned)alto, 32, 0);
        if (s_x11.imagen == nullptr) return false;
        s_x11.imagen->data = (char *)calloc((size_t)s_x11.imagen->bytes_per_line, (size_t)alto);
        if (s_x11.imagen->data == nullptr) {
            XDestroyImage(s_x11.imagen);
            s_x11.imagen = nullptr;
            return false;
        }
    }
    s_x11.ancho = ancho;
    s_x11.alto = alto;
    const uint32_t uno = 1;
    // Looks at the first byte of a 1 in memory: it is 1 on a little-endian machine.
    bool host_lsb = *(const unsigned char *)&uno == 1;
    // When all of this holds, a screen colour is already the server's pixel and can be stored as
    // one 32-bit word; in any other format convierte goes through a_pixel and XPutPixel.
    s_x11.directo = s_x11.imagen->bits_per_pixel == 32 && s_x11.visual->red_mask == 0xFF0000 &&
                s_x11.visual->green_mask == 0xFF00 && s_x11.visual->blue_mask == 0xFF &&
                (s_x11.imagen->byte_order == LSBFirst) == host_lsb;
    return true;
}

// Converts the zone r of the composed screen into the client image.
static void convierte(const plat_imagen_t *img, const plat_rect_t &r)
{
    // Below 32 bits a pixel word holds a palette value; translating the 256 possible ones once per
    // zone saves a call for each pixel.
    uint32_t tabla[256];
    bool paleta = img->bits != 32;
    if (paleta)
        for (int i = 0; i < 256; i++) tabla[i] = plat_valor_a_color(img->bits, (uint32_t)i);
    for (int32_t y = r.arr; y < r.abj; y++) {
        // The composed screen's rows are exactly ancho words long, while the X image's rows are
        // stepped by bytes_per_line.
        const uint32_t *src = img->pixeles + (size_t)y * (size_t)img->ancho;
        if (s_x11.directo) {
            uint32_t *dst = (uint32_t *)(s_x11.imagen->data + (size_t)y * (size_t)s_x11.imagen->bytes_per_line);
            if (paleta) {
                for (int32_t x = r.izq; x < r.der; x++) dst[x] = tabla[src[x] & 0xFF];
            } else {
                for (int32_t x = r.izq; x < r.der; x++) dst[x] = src[x] & 0xFFFFFF;
            }
        } else {
            for (int32_t x = r.izq; x < r.der; x++) {
                plat_color_t c = paleta ? tabla[src[x] & 0xFF] : (src[x] & 0xFFFFFF);
                XPutPixel(s_x11.imagen, x, y, a_pixel(c));
            }
        }
    }
}

// ---- Cursor ----

// The X cursor shape of each kind (by its name), -1 for a hidden cursor.
static int forma_de(plat_cursor_t c)
{
    static const struct {
        const char *nombre;
        int forma;
    } formas[] = {
        {"flecha", XC_left_ptr}, {"espera", XC_watch}, {"cruz", XC_crosshair}, {"texto", XC_xterm},
        {"ns", XC_sb_v_double_arrow}, {"eo", XC_sb_h_double_arrow}, {"todas", XC_fleur},
        {"prohibido", XC_X_cursor}, {"mano", XC_hand2},
    };
    // Tested before the shape, so that a hidden pointer stays hidden whatever cursor is set.
    if (plat_contador_cursor() < 0) return -1;   // hidden by the show count
    if (c == nullptr) return XC_left_ptr;        // no class cursor: the server's arrow
    const char *nombre = plat_cursor_nombre(c);
    for (const auto &f : formas)
        if (strcmp(nombre, f.nombre) == 0) return f.forma;
    return XC_crosshair;   // a cursor file: the program's own pointer, a cross stands for it
}

// Called on each wait and each copy, so it returns without a request while the shape stays the
// same.
static void pon_cursor(void)
{
    int forma = forma_de(plat_cursor_actual());
    if (s_x11.cursor_puesto && forma == s_x11.forma_cursor) return;
    s_x11.cursor_puesto = true;
    s_x11.forma_cursor = forma;
    // Entry 0 is the hidden cursor, the rest follow the font shapes.
    Cursor &c = s_x11.cursores[forma < 0 ? 0 : 1 + forma / 2];
    if (c == 0) {
        if (forma < 0) {
            static const char vacio[1] = {0};
            // An empty 1 by 1 bitmap serves as both source and mask; with no mask bit set, nothing
            // of the cursor is drawn.
            Pixmap p = XCreateBitmapFromData(s_x11.dpy, s_x11.ventana, vacio, 1, 1);
            XColor negro;
            memset(&negro, 0, sizeof negro);
            c = XCreatePixmapCursor(s_x11.dpy, p, p, &negro, &negro, 0, 0);
            // The pixmap is no longer needed once the cursor has been created from it.
            XFreePixmap(s_x11.dpy, p);
        } else {
            c = XCreateFontCursor(s_x11.dpy, (unsigned)forma);
        }
    }
    XDefineCursor(s_x11.dpy, s_x11.ventana, c);
}

// ---- Copying out ----

static void anyade_zona(const plat_rect_t &r)
{
    plat_rect_t z = r;
    if (z.izq < 0) z.izq = 0;
    if (z.arr < 0) z.arr = 0;
    if (z.der > s_x11.ancho) z.der = s_x11.ancho;
    if (z.abj > s_x11.alto) z.abj = s_x11.alto;
    // Dropped here, because joining an empty or outside rectangle would still stretch the zone.
    if (z.izq >= z.der || z.arr >= z.abj) return;
    if (!s_x11.sucio) {
        s_x11.zona = z;
        s_x11.sucio = true;
        return;
    }
    if (z.izq < s_x11.zona.izq) s_x11.zona.izq = z.izq;
    if (z.arr < s_x11.zona.arr) s_x11.zona.arr = z.arr;
    if (z.der > s_x11.zona.der) s_x11.zona.der = z.der;
    if (z.abj > s_x11.zona.abj) s_x11.zona.abj = z.abj;
}

// Composes the zone r of the screen as the window system's snapshot of it
// does: the desktop colour, then the visible top-level windows that are not
// minimised, bottom to top, each copied from its own image.  Only the zone
// is touched, and nothing is painted: the window system paints on its own
// turn, before it waits.
static bool compone(const plat_rect_t &r)
{
    int bits = plat_pantalla_bits();
    // Rebuilt when the profile's size or colour depth changes; otherwise the same image serves
    // each copy.
    if (s_x11.composicion == nullptr || s_x11.composicion->ancho != s_x11.ancho ||
        s_x11.composicion->alto != s_x11.alto || s_x11.composicion->bits != bits) {
        // The context draws on the image, so it goes first.
        if (s_x11.dc_composicion) plat_dc_libera(s_x11.dc_composicion);
        plat_imagen_libera(s_x11.composicion);
        s_x11.dc_composicion = nullptr;
        s_x11.composicion = plat_imagen_crea(s_x11.ancho, s_x11.alto, bits);
        if (s_x11.composicion == nullptr) return false;
        s_x11.dc_composicion = plat_dc_crea(s_x11.composicion);
        if (s_x11.dc_composicion == nullptr) return false;
    }
    uint32_t fondo = plat_color_a_valor(bits, plat_color_sistema(PLAT_COLOR_BACKGROUND));
    for (int32_t y = r.arr; y < r.abj; y++) {
        uint32_t *fila = s_x11.composicion->pixeles + (size_t)y * (size_t)s_x11.ancho;
        for (int32_t x = r.izq; x < r.der; x++) fila[x] = fondo;
    }
    std::vector<plat_hwnd_t> pila;   // top first
    // The list runs from the top window down, and painting has to go the other way so that upper
    // windows cover lower ones.
    for (plat_hwnd_t h = plat_ventana_primera_hija(nullptr); h; h = plat_ventana_siguiente(h)) pila.push_back(h);
    s_x11.componiendo = true;   // the contexts taken below report changes: they are not ones
    for (auto it = pila.rbegin(); it != pila.rend(); ++it) {
        plat_hwnd_t h = *it;
        if (!plat_ventana_visible(h) || plat_ventana_minimizada(h)) continue;
        plat_rect_t vr;
        if (!plat_ventana_rect(h, &vr)) continue;
        plat_rect_t z = plat_rect_interseccion(&vr, &r);
        if (plat_rect_vacio(&z)) continue;
        plat_dc_t *dc = plat_ventana_dc_marco(h);
        if (dc == nullptr) continue;
        // The source position is relative to the window: one at 100,50 with a zone starting at
        // 120,60 is read from 20,10.
        plat_dc_copia(s_x11.dc_composicion, z.izq, z.arr, z.der - z.izq, z.abj - z.arr, dc, z.izq - vr.izq,
                      z.arr - vr.arr, PLAT_ROP_SRCCOPY);
        plat_ventana_libera_dc(h, dc);
    }
    // The loop above leaves windows out with continue only, so the flag is always lowered again.
    s_x11.componiendo = false;
    return true;
}

// The X window is named after the program's main window: the title of the
// bottom-most visible top-level window with a caption and no owner (the
// suite's programs title it with their name), "VELK" while there is none.
static void pon_titulo(void)
{
    std::string titulo = "VELK";
    for (plat_hwnd_t h = plat_ventana_primera_hija(nullptr); h; h = plat_ventana_siguiente(h)) {
        if (!plat_ventana_visible(h) || plat_ventana_propietario(h) != nullptr) continue;
        // Compared with the whole mask, so that a style sharing only part of its bits does not
        // pass for a caption.
        if ((plat_ventana_estilo(h) & PLAT_WS_CAPTION) != PLAT_WS_CAPTION) continue;
        char ansi[256], utf8[1024];   // a title's length is plenty
        if (plat_ventana_texto(h, ansi, sizeof ansi) <= 0) continue;
        plat_ansi_a_utf8(ansi, utf8, sizeof utf8);
        titulo = utf8;   // the last found lies lowest
    }
    // Runs with every copied zone, so an unchanged title sends nothing.
    if (titulo == s_x11.titulo) return;
    s_x11.titulo = titulo;
    // The name is set twice: as UTF-8 for window managers that read _NET_WM_NAME, and below in the
    // older property for the others.
    Atom utf8 = XInternAtom(s_x11.dpy, "UTF8_STRING", False);
    Atom nombre = XInternAtom(s_x11.dpy, "_NET_WM_NAME", False);
    XChangeProperty(s_x11.dpy, s_x11.ventana, nombre, utf8, 8, PropModeReplace,
                    (const unsigned char *)titulo.data(), (int)titulo.size());
    char ansi[1024];   // the plain name in the ANSI code page (Latin-1 for what a title holds), as WM_NAME is read
    plat_utf8_a_ansi(titulo.c_str(), ansi, sizeof ansi);
    XStoreName(s_x11.dpy, s_x11.ventana, ansi);
}

static void copia_pendiente(void)
{
    if (s_x11.dpy == nullptr) return;
    pon_cursor();
    int32_t ancho = plat_pantalla_ancho(), alto = plat_pantalla_alto();
    if (ancho != s_x11.ancho || alto != s_x11.alto) {   // the profile changed: follow it
        // ancho and alto change only on success, so a failed attempt is repeated at the next copy.
        if (!crea_imagen(ancho, alto)) return;
        XSizeHints *h = XAllocSizeHints();
        if (h) {
            // Equal minimum and maximum sizes keep the user from resizing the window. They are
            // renewed before the resize, since a window manager could hold the window to the old
            // limits.
            h->flags = PMinSize | PMaxSize;
            h->min_width = h->max_width = ancho;
            h->min_height = h->max_height = alto;
            XSetWMNormalHints(s_x11.dpy, s_x11.ventana, h);
            XFree(h);
        }
        XResizeWindow(s_x11.dpy, s_x11.ventana, (unsigned)ancho, (unsigned)alto);
        // The waiting zone was clipped to the old size; the whole new window takes its place.
        s_x11.sucio = false;
        anyade_zona(plat_rect(0, 0, ancho, alto));
    }
    if (!s_x11.sucio) return;
    s_x11.sucio = false;
    pon_titulo();   // a new title comes with the frame it is painted in
    plat_rect_t r = s_x11.zona;
    // Noted for copies of both kinds, so a program that waits often does not copy again from
    // x11_lee_evento.
    s_x11.ultima_copia = reloj_real();
    if (!compone(r)) return;
    convierte(s_x11.composicion, r);
    int w = r.der - r.izq, h = r.abj - r.arr;
    // The final False asks for no completion event; the XSync further down does the waiting.
    if (s_x11.con_shm)
        XShmPutImage(s_x11.dpy, s_x11.ventana, s_x11.gc, s_x11.imagen, r.izq, r.arr, r.izq, r.arr, (unsigned)w,
                     (unsigned)h, False);
    else
        XPutImage(s_x11.dpy, s_x11.ventana, s_x11.gc, s_x11.imagen, r.izq, r.arr, r.izq, r.arr, (unsigned)w,
                  (unsigned)h);
    // the segment must not be written again before the server has read it
    if (s_x11.con_shm) XSync(s_x11.dpy, False);
    else XFlush(s_x11.dpy);
}

// ---- Keys ----

struct x11_tecla_t {
    // 0 for a key that this keyboard model does not have.
    uint16_t vk;
    uint8_t scan;
    bool extendida;
};

// Virtual key, PC scan code (set 1) and extended flag of each evdev key code
// (the server's key code minus 8) on a standard PC keyboard; the letters'
// virtual keys come from the layout, the keypad's from its Num Lock meaning.
static x11_tecla_t tecla_de_evdev(unsigned int ev)
{
    // Indexed by the key code, which up to 88 is also the set 1 scan code: entry 30 is 'A' and its
    // scan code is 0x1E. Moving an entry would therefore change both meanings.
    static const uint16_t fila[89] = {
        0, PLAT_VK_ESCAPE, '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', PLAT_VK_OEM_MINUS, PLAT_VK_OEM_PLUS,
        PLAT_VK_BACK, PLAT_VK_TAB, 'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', PLAT_VK_OEM_4,
        PLAT_VK_OEM_6, PLAT_VK_RETURN, PLAT_VK_CONTROL, 'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L',
        PLAT_VK_OEM_1, PLAT_VK_OEM_7, PLAT_VK_OEM_3, PLAT_VK_SHIFT, PLAT_VK_OEM_5, 'Z', 'X', 'C', 'V', 'B', 'N',
        'M', PLAT_VK_OEM_COMMA, PLAT_VK_OEM_PERIOD, PLAT_VK_OEM_2, PLAT_VK_SHIFT, PLAT_VK_MULTIPLY, PLAT_VK_MENU,
        PLAT_VK_SPACE, PLAT_VK_CAPITAL, PLAT_VK_F1, PLAT_VK_F1 + 1, PLAT_VK_F1 + 2, PLAT_VK_F1 + 3,
        PLAT_VK_F1 + 4, PLAT_VK_F1 + 5, PLAT_VK_F1 + 6, PLAT_VK_F1 + 7, PLAT_VK_F1 + 8, PLAT_VK_F1 + 9,
        PLAT_VK_NUMLOCK, PLAT_VK_SCROLL, PLAT_VK_NUMPAD0 + 7, PLAT_VK_NUMPAD0 + 8, PLAT_VK_NUMPAD0 + 9,
        PLAT_VK_SUBTRACT, PLAT_VK_NUMPAD0 + 4, PLAT_VK_NUMPAD0 + 5, PLAT_VK_NUMPAD0 + 6, PLAT_VK_ADD,
        PLAT_VK_NUMPAD0 + 1, PLAT_VK_NUMPAD0 + 2, PLAT_VK_NUMPAD0 + 3, PLAT_VK_NUMPAD0 + 0, PLAT_VK_DECIMAL,
        0, 0, 0xE2 /* the key beside left Shift */, PLAT_VK_F1 + 10, PLAT_VK_F1 + 11};
    // The holes in the table get scan code 0 as well as virtual key 0.
    if (ev < 89) return x11_tecla_t{fila[ev], (uint8_t)(fila[ev] ? ev : 0), false};
    // Beyond 88 the key codes no longer follow the scan codes, so each key states its own.
    switch (ev) {
    case 96: return {PLAT_VK_RETURN, 0x1C, true};       // keypad Enter
    case 97: return {PLAT_VK_CONTROL, 0x1D, true};      // right Control
    case 98: return {PLAT_VK_DIVIDE, 0x35, true};
    case 99: return {0x2C, 0x37, true};                 // Print Screen
    case 100: return {PLAT_VK_MENU, 0x38, true};        // right Alt (AltGr)
    case 102: return {PLAT_VK_HOME, 0x47, true};
    case 103: return {PLAT_VK_UP, 0x48, true};
    case 104: return {PLAT_VK_PRIOR, 0x49, true};
    case 105: return {PLAT_VK_LEFT, 0x4B, true};
    case 106: return {PLAT_VK_RIGHT, 0x4D, true};
    case 107: return {PLAT_VK_END, 0x4F, true};
    case 108: return {PLAT_VK_DOWN, 0x50, true};
    case 109: return {PLAT_VK_NEXT, 0x51, true};
    case 110: return {PLAT_VK_INSERT, 0x52, true};
    case 111: return {PLAT_VK_DELETE, 0x53, true};
    case 119: return {PLAT_VK_PAUSE, 0x45, false};
    case 125: return {0x5B, 0x5B, true};                // left Windows key
    case 126: return {0x5C, 0x5C, true};                // right Windows key
    case 127: return {0x5D, 0x5D, true};                // menu key
    default: return {0, 0, false};
    }
}

// The keypad's keys mean their digit with Num Lock and a cursor key without.
static uint16_t vk_teclado_numerico(KeySym ks, uint16_t vk)
{
    // The keypad's digit symbols are consecutive, so XK_KP_7 becomes PLAT_VK_NUMPAD0 + 7. The
    // symbol already reflects Num Lock, and one that is not listed keeps the key passed in.
    if (ks >= XK_KP_0 && ks <= XK_KP_9) return (uint16_t)(PLAT_VK_NUMPAD0 + (ks - XK_KP_0));
    switch (ks) {
    case XK_KP_Decimal: return PLAT_VK_DECIMAL;
    case XK_KP_Home: return PLAT_VK_HOME;
    case XK_KP_Up: return PLAT_VK_UP;
    case XK_KP_Prior: return PLAT_VK_PRIOR;
    case XK_KP_Left: return PLAT_VK_LEFT;
    case XK_KP_Begin: return 0x0C;                      // Clear
    case XK_KP_Right: return PLAT_VK_RIGHT;
    case XK_KP_End: return PLAT_VK_END;
    case XK_KP_Down: return PLAT_VK_DOWN;
    case XK_KP_Next: return PLAT_VK_NEXT;
    case XK_KP_Insert: return PLAT_VK_INSERT;
    case XK_KP_Delete: return PLAT_VK_DELETE;
    default: return vk;
    }
}

// The character a UTF-8 text of one character stands for in the ANSI code
// page; 0 for control characters, longer texts and characters it lacks.
static uint16_t caracter_ansi(const char *utf8, int n)
{
    if (n <= 0) return 0;
    std::string t(utf8, (size_t)n);
    char ansi[8];
    size_t len = plat_utf8_a_ansi(t.c_str(), ansi, sizeof ansi);
    // Anything but exactly one ANSI character is refused, as an event carries only one.
    if (len != 1) return 0;
    unsigned char c = (unsigned char)ansi[0];
    // The substitute marks a character the code page lacks, unless the text really was a question
    // mark.
    if (c == (unsigned char)PLAT_CP_SUSTITUTO && t != "?") return 0;
    // Enter, Tab and the like are still reported by their virtual key, only without a character.
    if (c < 0x20 || c == 0x7F) return 0;
    return c;
}

// Brings the Caps Lock and Num Lock toggles in line with the server's. Another client may have had
// the keyboard when they were switched, so this runs when the display is opened and on each gain
// of focus.
static void sincroniza_bloqueos(void)
{
    XkbStateRec st;
    if (XkbGetState(s_x11.dpy, XkbUseCoreKbd, &st) != Success) return;
    struct {
        uint16_t vk;
        unsigned int mascara;
    } bloq[2] = {{PLAT_VK_CAPITAL, LockMask}, {PLAT_VK_NUMLOCK, s_x11.mascara_bloq_num}};
    for (auto &b : bloq) {
        // With no modifier to look at, the server's state cannot be told and ours is left alone.
        if (b.mascara == 0) continue;
        bool servidor = (st.locked_mods & b.mascara) != 0;
        bool nuestro = (plat_tecla_estado(b.vk) & 1) != 0;
        if (servidor != nuestro) {   // flip our toggle without a message
            // A toggle flips on a press, so a key held down is released first and pressed again,
            // and a key that is up is pressed and released. Either way it ends in the position it
            // had.
            bool abajo = plat_tecla_estado(b.vk) < 0;
            if (abajo) plat_entrada_registra_tecla(b.vk, FALSO);
            plat_entrada_registra_tecla(b.vk, CIERTO);
            if (!abajo) plat_entrada_registra_tecla(b.vk, FALSO);
        }
    }
}

// Turns one key event into a seam event with virtual key, scan code and character. filtrado says
// that the input method kept the event for itself, so it carries no text.
static void lee_tecla(XEvent &e, bool filtrado)
{
    bool abajo = e.type == KeyPress;
    plat_evento_t ev;
    memset(&ev, 0, sizeof ev);
    ev.tipo = PLAT_EVT_TECLA;
    ev.abajo = abajo ? CIERTO : FALSO;
    unsigned int kc = e.xkey.keycode;
    // X key codes start 8 above the evdev ones: 38 is looked up as 30, the A key. Smaller codes
    // would wrap around in the subtraction.
    x11_tecla_t t = kc >= 8 ? tecla_de_evdev(kc - 8) : x11_tecla_t{0, 0, false};
    KeySym ks = NoSymbol;
    char texto[32];
    int n = 0;
    // Releases carry no character, and the input context gives text for presses only.
    if (abajo && !filtrado) {
        if (s_x11.ic) {
            Status st = 0;
            n = Xutf8LookupString(s_x11.ic, &e.xkey, texto, (int)sizeof texto - 1, &ks, &st);
            // With the other results the buffer holds no text. When there is text but no symbol,
            // ks stays NoSymbol and is looked up from the key code below.
            if (st != XLookupChars && st != XLookupBoth) n = 0;
            if (st == XBufferOverflow) n = 0;
        } else {
            char latin1[8];
            int m = XLookupString(&e.xkey, latin1, (int)sizeof latin1, &ks, nullptr);
            // Characters from 0x80 up take two bytes: 0xF1 becomes C3 B1. The loop's bound leaves
            // room for both.
            for (int i = 0; i < m && n < (int)sizeof texto - 2; i++) {   // Latin-1 to UTF-8
                unsigned char c = (unsigned char)latin1[i];
                if (c < 0x80) {
                    texto[n++] = (char)c;
                } else {
                    texto[n++] = (char)(0xC0 | (c >> 6));
                    texto[n++] = (char)(0x80 | (c & 0x3F));
                }
            }
        }
    }
    // Key codes 71 to 83 are the keypad block; 74 and 78 are its minus and plus, which mean the
    // same with and without Num Lock.
    bool numerico = kc >= 8 + 71 && kc <= 8 + 83 && kc != 8 + 74 && kc != 8 + 78;   // the keypad's digits
    if (ks == NoSymbol && kc >= 8)   // a release: the key's own symbol (the keypad's by Num Lock)
        ks = XkbKeycodeToKeysym(s_x11.dpy, (KeyCode)kc, 0,
                                (numerico && (e.xkey.state & s_x11.mascara_bloq_num)) ? 1 : 0);
    uint16_t vk = t.vk;
    if (numerico) vk = vk_teclado_numerico(ks, vk);
    // On a French layout the key in the Q position has the symbol a and so reports 'A', while its
    // scan code still tells the position.
    if (vk >= 'A' && vk <= 'Z') {   // letters follow the layout
        // Level 0 is the symbol without Shift, so the comparison with small letters holds whatever
        // modifiers are down.
        KeySym base = XkbKeycodeToKeysym(s_x11.dpy, (KeyCode)kc, 0, 0);
        if (base >= XK_a && base <= XK_z) vk = (uint16_t)('A' + (base - XK_a));
    }
    ev.caracter = filtrado ? 0 : caracter_ansi(texto, n);
    if (vk == 0) {
        if (ev.caracter == 0) return;   // a key this keyboard model lacks, typing nothing
        vk = PLAT_VK_PACKET;            // a character an input method composed
    }
    if (filtrado) {
        // Only the press of a filtered key is reported; its release is dropped.
        if (!abajo) return;
        // a dead key or a step of a compose sequence: it types nothing yet
        vk = PLAT_VK_PACKET;
        t.scan = 0;
        t.extendida = false;
    }
    ev.vk = vk;
    ev.scan = t.scan;
    ev.extendida = t.extendida ? CIERTO : FALSO;
    if (vk == PLAT_VK_MENU && t.extendida && (ks == XK_ISO_Level3_Shift || ks == XK_Mode_switch)) {
        // AltGr is Control and right Alt together, as PC layouts give it, so
        // that what it types comes as characters and not as Alt commands
        plat_evento_t control = ev;
        control.vk = PLAT_VK_CONTROL;
        control.scan = 0x1D;
        control.extendida = FALSO;
        // Control goes down before Alt and comes up after it, so Alt is never down without Control
        // in between.
        if (abajo) s_x11.eventos.push_back(control);
        s_x11.eventos.push_back(ev);
        if (!abajo) s_x11.eventos.push_back(control);
        return;
    }
    s_x11.eventos.push_back(ev);
}

// ---- Pointer ----

static void lee_boton(const XButtonEvent &b, bool abajo)
{
    int boton;
    switch (b.button) {
    case Button1: boton = PLAT_BOTON_IZQUIERDO; break;
    case Button2: boton = PLAT_BOTON_CENTRAL; break;
    case Button3: boton = PLAT_BOTON_DERECHO; break;
    default: return;   // the wheel
    }
    plat_evento_t ev;
    memset(&ev, 0, sizeof ev);
    ev.tipo = PLAT_EVT_BOTON;
    ev.x = b.x;
    ev.y = b.y;
    ev.boton = boton;
    ev.abajo = abajo ? CIERTO : FALSO;
    if (abajo) {
        // Half the system's double-click rectangle, since the distance is allowed on either side
        // of the first click.
        int cx = plat_metrica_sistema(PLAT_SM_CXDOUBLECLK) / 2, cy = plat_metrica_sistema(PLAT_SM_CYDOUBLECLK) / 2;
        // A press that completed a double click cannot begin another: of four quick clicks the
        // second and fourth are double. The times are the server's, so a delay in reading the
        // events does not count.
        bool doble = !s_x11.clic_fue_doble && s_x11.boton_clic == boton &&
                     b.time - s_x11.ultimo_clic <= PLAT_X11_DOBLE_MS && abs(b.x - s_x11.x_clic) <= cx &&
                     abs(b.y - s_x11.y_clic) <= cy;
        ev.doble = doble ? CIERTO : FALSO;
        s_x11.clic_fue_doble = doble;
        s_x11.boton_clic = boton;
        s_x11.ultimo_clic = b.time;
        s_x11.x_clic = b.x;
        s_x11.y_clic = b.y;
    }
    s_x11.eventos.push_back(ev);
}

// ---- Notification area ----
//
// The freedesktop system tray: the manager owns the selection
// _NET_SYSTEM_TRAY_S<screen>; an icon is a small window of ours, docked by
// the request SYSTEM_TRAY_REQUEST_DOCK (0) sent to the manager.  With no
// manager the icons are not shown.

#define LADO_BANDEJA 24

// Gives None when no client owns the selection of this screen.
static Window gestor_bandeja(void)
{
    char nombre[64];
    snprintf(nombre, sizeof nombre, "_NET_SYSTEM_TRAY_S%d", s_x11.pantalla);
    return XGetSelectionOwner(s_x11.dpy, XInternAtom(s_x11.dpy, nombre, False));
}

// Scales the icon to the square and sends it at once. Nothing is kept, so it runs again on each
// exposure and each change of the icon.
static void pinta_icono(const x11_bandeja_t &b)
{
    if (b.w == 0) return;
    XImage *img = XCreateImage(s_x11.dpy, s_x11.visual, (unsigned)s_x11.profundidad, ZPixmap, 0, nullptr, LADO_BANDEJA,
                               LADO_BANDEJA, 32, 0);
    if (img == nullptr) return;
    img->data = (char *)calloc((size_t)img->bytes_per_line, LADO_BANDEJA);
    if (img->data == nullptr) {
        XDestroyImage(img);
        return;
    }
    int32_t iw = 0, ih = 0;
    // An icon whose size cannot be read is drawn as plain background.
    if (!plat_icono_tamanyo(b.icono, &iw, &ih)) iw = ih = 0;
    plat_color_t fondo = plat_color_sistema(PLAT_COLOR_BTNFACE);
    for (int y = 0; y < LADO_BANDEJA; y++)
        for (int x = 0; x < LADO_BANDEJA; x++) {
            plat_color_t c = PLAT_COLOR_INVALIDO;
            // Takes the nearest source pixel: from an icon 32 wide, column 12 reads 16 and column
            // 23 reads 30, so the index stays inside.
            if (iw > 0 && ih > 0) c = plat_icono_color(b.icono, x * iw / LADO_BANDEJA, y * ih / LADO_BANDEJA);
            // Pixels without a colour let the button face show, the same colour as the window's
            // background.
            XPutPixel(img, x, y, a_pixel(c == PLAT_COLOR_INVALIDO ? fondo : c));
        }
    XPutImage(s_x11.dpy, b.w, s_x11.gc, img, 0, 0, 0, 0, LADO_BANDEJA, LADO_BANDEJA);
    XDestroyImage(img);
}

// Stores the tip as the icon window's name; a null tip is stored as an empty one.
static void pon_tip(const x11_bandeja_t &b, const char *tip)
{
    if (b.w == 0) return;
    char utf8[4 * 64 + 1];
    plat_ansi_a_utf8(tip ? tip : "", utf8, sizeof utf8);
    Atom cadena = XInternAtom(s_x11.dpy, "UTF8_STRING", False);
    XChangeProperty(s_x11.dpy, b.w, XInternAtom(s_x11.dpy, "_NET_WM_NAME", False), cadena, 8, PropModeReplace,
                    (const unsigned char *)utf8, (int)strlen(utf8));
}

static void docka(x11_bandeja_t &b)
{
    Window gestor = gestor_bandeja();
    // b.w stays 0 and the icon is listed without a window. Docking is tried only when an icon is
    // added, so it stays that way.
    if (gestor == None) return;
    XSetWindowAttributes a;
    memset(&a, 0, sizeof a);
    // Colormap and border are given because the visual may differ from the root window's;
    // inheriting them would then make the creation fail with BadMatch.
    a.colormap = s_x11.mapa;
    a.border_pixel = 0;
    a.background_pixel = a_pixel(plat_color_sistema(PLAT_COLOR_BTNFACE));
    // Exposure is asked for because the icon is not drawn here: its first image is painted when
    // the manager shows the window.
    a.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    b.w = XCreateWindow(s_x11.dpy, RootWindow(s_x11.dpy, s_x11.pantalla), 0, 0, LADO_BANDEJA, LADO_BANDEJA, 0,
                        s_x11.profundidad, InputOutput, s_x11.visual,
                        CWColormap | CWBorderPixel | CWBackPixel | CWEventMask, &a);
    // Xlib takes format 32 data as an array of long, even where a long has 64 bits.
    long info[2] = {0, 1};   // XEmbed version 0, mapped
    Atom xembed = XInternAtom(s_x11.dpy, "_XEMBED_INFO", False);
    XChangeProperty(s_x11.dpy, b.w, xembed, xembed, 32, PropModeReplace, (const unsigned char *)info, 2);
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = gestor;
    e.xclient.message_type = XInternAtom(s_x11.dpy, "_NET_SYSTEM_TRAY_OPCODE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = CurrentTime;
    e.xclient.data.l[1] = 0;   // SYSTEM_TRAY_REQUEST_DOCK
    e.xclient.data.l[2] = (long)b.w;
    XSendEvent(s_x11.dpy, gestor, False, NoEventMask, &e);
    XFlush(s_x11.dpy);
}

// Adds, changes or removes the icon named by ventana and id together. Adding one that exists does
// nothing, nor does changing or removing an unknown one.
static void x11_bandeja(int orden, uintptr_t ventana, uint32_t id, plat_icono_t icono, const char *tip)
{
    size_t i = 0;
    while (i < s_x11.bandeja.size() && !(s_x11.bandeja[i].ventana == ventana && s_x11.bandeja[i].id == id)) i++;
    if (orden == PLAT_NIM_ADD && i == s_x11.bandeja.size()) {
        // Button -1 matches none, so the first press on a new icon cannot be a double click.
        x11_bandeja_t b{ventana, id, 0, icono, 0, -1, false};
        // Docked before it is copied into the list, so that the copy holds the window's id.
        docka(b);
        pon_tip(b, tip);
        s_x11.bandeja.push_back(b);
        return;
    }
    if (i == s_x11.bandeja.size()) return;
    x11_bandeja_t &b = s_x11.bandeja[i];
    if (orden == PLAT_NIM_MODIFY) {
        // Kept and not only painted, because later exposures draw from it.
        b.icono = icono;
        pon_tip(b, tip);
        pinta_icono(b);
    } else if (orden == PLAT_NIM_DELETE) {
        // b refers into the vector, so its window is destroyed before the erase makes the
        // reference invalid.
        if (b.w) XDestroyWindow(s_x11.dpy, b.w);
        s_x11.bandeja.erase(s_x11.bandeja.begin() + (long)i);
    }
}

// Icons of windows that died go with them, as the area drops them.
static void limpia_bandeja(void)
{
    // After an erase the next icon has moved to position i, so i advances only past icons that
    // stay.
    for (size_t i = 0; i < s_x11.bandeja.size();) {
        if (plat_ventana_valida((plat_hwnd_t)s_x11.bandeja[i].ventana)) {
            i++;
            continue;
        }
        if (s_x11.bandeja[i].w) XDestroyWindow(s_x11.dpy, s_x11.bandeja[i].w);
        s_x11.bandeja.erase(s_x11.bandeja.begin() + (long)i);
    }
}

// The pointer leads into the vector and holds only until an icon is added or removed.
static x11_bandeja_t *icono_de_ventana(Window w)
{
    for (x11_bandeja_t &b : s_x11.bandeja)
        if (b.w == w) return &b;
    return nullptr;
}

// A pointer event on a tray icon: its mouse message, double clicks by the
// same rule as on the screen.
static void evento_bandeja(x11_bandeja_t &b, const XEvent &e)
{
    uint32_t m;
    if (e.type == MotionNotify) {
        m = PLAT_WM_MOUSEMOVE;
    } else {
        int boton;
        switch (e.xbutton.button) {
        case Button1: boton = 0; break;
        case Button3: boton = 1; break;
        case Button2: boton = 2; break;
        default: return;
        }
        bool abajo = e.type == ButtonPress;
        // Each button has three consecutive messages: down, up and double click. A right release
        // is thus PLAT_WM_LBUTTONDOWN + 3 + 1.
        m = (uint32_t)(PLAT_WM_LBUTTONDOWN + 3 * boton + (abajo ? 0 : 1));
        if (abajo) {
            // Only the button and the time count here, without a distance test as on the screen.
            bool doble = !b.clic_fue_doble && b.boton_clic == boton &&
                         e.xbutton.time - b.ultimo_clic <= PLAT_X11_DOBLE_MS;
            if (doble) m = (uint32_t)(PLAT_WM_LBUTTONDBLCLK + 3 * boton);
            b.clic_fue_doble = doble;
            b.boton_clic = boton;
            b.ultimo_clic = e.xbutton.time;
        }
    }
    plat_evento_t ev;
    memset(&ev, 0, sizeof ev);
    ev.tipo = PLAT_EVT_BANDEJA;
    ev.ventana = b.ventana;
    ev.id = b.id;
    ev.orden = m;
    s_x11.eventos.push_back(ev);
}

// ---- Reading the connection ----

static void procesa_evento(XEvent &e)
{
    // MappingNotify concerns the keyboard and not one window, so it is kept out of the search for
    // an icon.
    x11_bandeja_t *b = e.type != MappingNotify && e.xany.window != s_x11.ventana ? icono_de_ventana(e.xany.window)
                                                                                   : nullptr;
    if (b) {   // one of the tray icons
        // A count of 0 marks the last of a series of exposures, so the icon is painted once and
        // not for each piece.
        if (e.type == Expose && e.xexpose.count == 0) pinta_icono(*b);
        else if (e.type == ButtonPress || e.type == ButtonRelease || e.type == MotionNotify) evento_bandeja(*b, e);
        return;
    }
    // The input method must see each event of the main window before it is handled, or dead keys
    // and compose sequences would not work. Keys go on even when filtered, because lee_tecla still
    // reports the press.
    bool filtrado = XFilterEvent(&e, None) != False;
    switch (e.type) {
    case KeyPress:
        lee_tecla(e, filtrado);
        break;
    case KeyRelease:
        // Needed only if the server cannot leave out the releases of auto-repeat itself. The count
        // comes first because XPeekEvent would block on an empty queue.
        if (!s_x11.repeticion_detectable && XEventsQueued(s_x11.dpy, QueuedAfterReading) > 0) {
            XEvent sig;
            XPeekEvent(s_x11.dpy, &sig);
            // a release followed at once by a press of the same key is auto-repeat
            if (sig.type == KeyPress && sig.xkey.keycode == e.xkey.keycode && sig.xkey.time == e.xkey.time) break;
        }
        lee_tecla(e, filtrado);
        break;
    case MotionNotify: {
        plat_evento_t ev;
        memset(&ev, 0, sizeof ev);
        ev.tipo = PLAT_EVT_MUEVE;
        ev.x = e.xmotion.x;
        ev.y = e.xmotion.y;
        // Replaces a movement still waiting at the end of the queue, so that fast motion does not
        // pile up. One that follows a click or a key is added, which keeps the order.
        if (!s_x11.eventos.empty() && s_x11.eventos.back().tipo == PLAT_EVT_MUEVE) s_x11.eventos.back() = ev;
        else s_x11.eventos.push_back(ev);
        break;
    }
    case ButtonPress:
    case ButtonRelease:
        if (!filtrado) lee_boton(e.xbutton, e.type == ButtonPress);
        break;
    case Expose:
        // Turns position and size into edges; the zone is copied later with the rest.
        anyade_zona(plat_rect(e.xexpose.x, e.xexpose.y, e.xexpose.x + e.xexpose.width,
                              e.xexpose.y + e.xexpose.height));
        break;
    case FocusIn:
    case FocusOut: {
        // grabs (a menu of another client, a drag) and moves inside the
        // window are not changes of the program's activation
        if (e.xfocus.mode != NotifyNormal && e.xfocus.mode != NotifyWhileGrabbed) break;
        if (e.xfocus.detail == NotifyInferior || e.xfocus.detail == NotifyPointer) break;
        // Done before the activation is queued, so that the toggles are right when the program
        // handles it.
        if (e.type == FocusIn) sincroniza_bloqueos();
        plat_evento_t ev;
        memset(&ev, 0, sizeof ev);
        ev.tipo = PLAT_EVT_ACTIVA;
        ev.abajo = e.type == FocusIn ? CIERTO : FALSO;
        s_x11.eventos.push_back(ev);
        break;
    }
    case MappingNotify:
        if (e.xmapping.request == MappingKeyboard || e.xmapping.request == MappingModifier)
            XRefreshKeyboardMapping(&e.xmapping);
        break;
    case ClientMessage:
        if (e.xclient.message_type == s_x11.wm_protocols && (Atom)e.xclient.data.l[0] == s_x11.wm_delete) {
            // The X window is not closed here: the active window, or else the topmost one, gets
            // the close command and decides for itself. With no window at all the request is
            // ignored.
            plat_hwnd_t activa = plat_ventana_activa_actual();
            if (activa == nullptr) activa = plat_ventana_primera_hija(nullptr);
            if (activa == nullptr) break;
            plat_evento_t ev;
            memset(&ev, 0, sizeof ev);
            ev.tipo = PLAT_EVT_ORDEN;
            ev.ventana = (uintptr_t)activa;
            ev.orden = PLAT_SC_CLOSE;
            s_x11.eventos.push_back(ev);
        }
        break;
    default:
        break;
    }
}

static void procesa_conexion(void)
{
    if (s_x11.dpy == nullptr) return;
    // XPending also sends the requests that are waiting and reads what has arrived, so the loop
    // ends only when both sides are up to date.
    while (XPending(s_x11.dpy) > 0) {
        XEvent e;
        XNextEvent(s_x11.dpy, &e);
        procesa_evento(e);
    }
}

// ---- The seam's table ----

static BOOL x11_espera(uint64_t ms)
{
    procesa_conexion();
    limpia_bandeja();
    pon_cursor();
    // Waiting input goes first; the screen is copied when there is nothing left to handle.
    if (!s_x11.eventos.empty()) return CIERTO;
    copia_pendiente();
    // The copy may have talked to the server and brought events into Xlib's own queue. poll
    // watches only the socket and would sleep on although they are there.
    if (XEventsQueued(s_x11.dpy, QueuedAfterFlush) > 0) return CIERTO;
    struct pollfd p;
    p.fd = ConnectionNumber(s_x11.dpy);
    p.events = POLLIN;
    p.revents = 0;
    // poll takes an int, with -1 for no limit; a longer wait is cut to the largest int and simply
    // ends early.
    int espera = ms == PLAT_RELOJ_NUNCA ? -1 : (ms > 0x7FFFFFFF ? 0x7FFFFFFF : (int)ms);
    int r = poll(&p, 1, espera);
    // A signal counts as an ordinary wake-up; any other failure is treated as a lost connection.
    if (r < 0 && errno != EINTR) manejador_error_es(s_x11.dpy);
    if (r > 0) procesa_conexion();   // a closed connection ends the program here
    return CIERTO;
}

// Takes the oldest event out of the queue without waiting.
static BOOL x11_lee_evento(uint64_t, plat_evento_t *ev)
{
    procesa_conexion();
    // a program that never waits still shows what it draws
    if (s_x11.sucio && reloj_real() - s_x11.ultima_copia >= 40) copia_pendiente();
    if (s_x11.eventos.empty()) return FALSO;
    *ev = s_x11.eventos.front();
    s_x11.eventos.pop_front();
    return CIERTO;
}

// Queued events are due at once; what the server will send next cannot be foretold, hence
// PLAT_RELOJ_NUNCA.
static uint64_t x11_proximo_evento(uint64_t ahora)
{
    procesa_conexion();
    return s_x11.eventos.empty() ? PLAT_RELOJ_NUNCA : ahora;
}

static void x11_presenta(const plat_rect_t *zona)
{
    // compone borrows the windows' contexts, and their reports would otherwise mark the zone as
    // changed again after each copy.
    if (s_x11.componiendo) return;
    // A zone is only noted, so that many small drawings end up in one copy.
    if (zona) anyade_zona(*zona);
    else copia_pendiente();   // an event handled: show at once what it changed
}

// The entries are given by position and must follow the order of plat_sistema_t. plat_x11_cierra
// recognises the seam by this object's address.
static const plat_sistema_t s_tabla = {
    "x11", reloj_real, x11_espera, x11_lee_evento, x11_proximo_evento, x11_presenta, plat_caja_en_ventana,
    x11_bandeja, plat_dlgfich_en_ventana, plat_dlgimp_en_ventana,
};

static void abre_metodo_entrada(void)
{
    // Copied into a string, because the text that setlocale returns may be overwritten by the next
    // call.
    std::string antes = setlocale(LC_CTYPE, nullptr) ? setlocale(LC_CTYPE, nullptr) : "C";
    // The user's locale is needed only while the input method is opened. It is put back at the
    // end, so the rest of the program keeps its own character handling.
    if (setlocale(LC_CTYPE, "") == nullptr || !XSupportsLocale()) setlocale(LC_CTYPE, "C");
    XSetLocaleModifiers("");
    s_x11.im = XOpenIM(s_x11.dpy, nullptr, nullptr, nullptr);
    if (s_x11.im == nullptr) {
        // If the configured input method does not answer, Xlib's built-in one is tried, which
        // still handles dead keys and compose sequences.
        XSetLocaleModifiers("@im=none");
        s_x11.im = XOpenIM(s_x11.dpy, nullptr, nullptr, nullptr);
    }
    // Having neither is no failure: ic stays null and keys are read without it.
    if (s_x11.im)
        s_x11.ic = XCreateIC(s_x11.im, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow,
                             s_x11.ventana, XNFocusWindow, s_x11.ventana, nullptr);
    if (s_x11.ic) XSetICFocus(s_x11.ic);
    setlocale(LC_CTYPE, antes.c_str());
}


// Opens the display and creates the window, its image and its input method, in that order since
// each step uses the earlier ones. Returns FALSO with a text in error when a step it cannot do
// without fails.
BOOL plat_x11_abre(const char *pantalla, char *error, size_t tam)
{
    auto falla = [&](const char *texto) {
        if (error && tam) snprintf(error, tam, "%s", texto);
        return FALSO;
    };
    // Only one connection is held, so a second call starts over from the closed state.
    plat_x11_cierra();
    // Both handlers are process-wide and are set before the first request can fail.
    XSetErrorHandler(manejador_error);
    XSetIOErrorHandler(manejador_error_es);
    const char *nombre = (pantalla && *pantalla) ? pantalla : nullptr;
    // Checked apart from the opening, to give a clearer message than a failed connection would.
    if (nombre == nullptr && (getenv("DISPLAY") == nullptr || *getenv("DISPLAY") == 0))
        return falla("DISPLAY no esta definido");
    s_x11.dpy = XOpenDisplay(nombre);
    if (s_x11.dpy == nullptr) {
        char t[512];
        snprintf(t, sizeof t, "no se puede abrir la pantalla \"%s\"", nombre ? nombre : getenv("DISPLAY"));
        return falla(t);
    }
    s_x11.pantalla = DefaultScreen(s_x11.dpy);
    XVisualInfo vi;
    // Takes the first depth that the server has, with 24 bits preferred. Only TrueColor will do,
    // because a_pixel computes pixels from the masks.
    if (XMatchVisualInfo(s_x11.dpy, s_x11.pantalla, 24, TrueColor, &vi) ||
        XMatchVisualInfo(s_x11.dpy, s_x11.pantalla, 32, TrueColor, &vi) ||
        XMatchVisualInfo(s_x11.dpy, s_x11.pantalla, 16, TrueColor, &vi) ||
        XMatchVisualInfo(s_x11.dpy, s_x11.pantalla, 15, TrueColor, &vi)) {
        s_x11.visual = vi.visual;
        s_x11.profundidad = vi.depth;
    } else {
        XCloseDisplay(s_x11.dpy);
        s_x11.dpy = nullptr;
        return falla("el servidor X no ofrece un visual de color verdadero");
    }
    // a_pixel is used a few lines below for the background and needs the shifts.
    lee_formato();
    Window raiz = RootWindow(s_x11.dpy, s_x11.pantalla);
    if (s_x11.visual == DefaultVisual(s_x11.dpy, s_x11.pantalla)) {
        s_x11.mapa = DefaultColormap(s_x11.dpy, s_x11.pantalla);
    } else {
        // A window whose visual is not the screen's default cannot use the default colormap.
        s_x11.mapa = XCreateColormap(s_x11.dpy, raiz, s_x11.visual, AllocNone);
        s_x11.mapa_propio = true;
    }
    int32_t ancho = plat_pantalla_ancho(), alto = plat_pantalla_alto();
    XSetWindowAttributes a;
    memset(&a, 0, sizeof a);
    a.colormap = s_x11.mapa;
    a.background_pixel = a_pixel(plat_color_sistema(PLAT_COLOR_BACKGROUND));
    // Given explicitly because the border inherited from the root does not fit a window of another
    // depth.
    a.border_pixel = 0;
    a.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                   PointerMotionMask | FocusChangeMask | StructureNotifyMask;
    // a profile larger than the server's screen still gets its whole window
    s_x11.ventana =
        XCreateWindow(s_x11.dpy, raiz, 0, 0, (unsigned)ancho, (unsigned)alto, 0, s_x11.profundidad, InputOutput,
                      s_x11.visual, CWColormap | CWBackPixel | CWBorderPixel | CWEventMask, &a);
    s_x11.gc = XCreateGC(s_x11.dpy, s_x11.ventana, 0, nullptr);
    XStoreName(s_x11.dpy, s_x11.ventana, "VELK");
    s_x11.titulo = "VELK";
    XClassHint *clase = XAllocClassHint();
    if (clase) {
        clase->res_name = const_cast<char *>("velk");
        clase->res_class = const_cast<char *>("VELK");
        XSetClassHint(s_x11.dpy, s_x11.ventana, clase);
        XFree(clase);
    }
    XSizeHints *h = XAllocSizeHints();
    if (h) {
        h->flags = PPosition | PMinSize | PMaxSize;
        h->x = h->y = 0;
        h->min_width = h->max_width = ancho;
        h->min_height = h->max_height = alto;
        XSetWMNormalHints(s_x11.dpy, s_x11.ventana, h);
        XFree(h);
    }
    s_x11.wm_protocols = XInternAtom(s_x11.dpy, "WM_PROTOCOLS", False);
    s_x11.wm_delete = XInternAtom(s_x11.dpy, "WM_DELETE_WINDOW", False);
    // Without this protocol a window manager may cut the connection when the user closes the
    // window; with it a message comes that procesa_evento can pass on.
    XSetWMProtocols(s_x11.dpy, s_x11.ventana, &s_x11.wm_delete, 1);
    Bool soportada = False;
    // The call can succeed on a server that does not support it, so both answers must be positive;
    // otherwise procesa_evento sorts out the repeats.
    s_x11.repeticion_detectable = XkbSetDetectableAutoRepeat(s_x11.dpy, True, &soportada) && soportada;
    s_x11.mascara_bloq_num = XkbKeysymToModifiers(s_x11.dpy, XK_Num_Lock);
    int mayor, menor;
    Bool pixmaps;
    s_x11.shm_ofrecida = XShmQueryVersion(s_x11.dpy, &mayor, &menor, &pixmaps) != False;
    if (!crea_imagen(ancho, alto)) {
        plat_x11_cierra();
        return falla("no hay memoria para la imagen de la pantalla");
    }
    // The input context is bound to the window, which must exist by now.
    abre_metodo_entrada();
    XMapWindow(s_x11.dpy, s_x11.ventana);
    sincroniza_bloqueos();
    s_x11.sucio = false;
    // The whole window is still to be drawn. With the last copy at 0 the first read of an event
    // may show it straight away.
    anyade_zona(plat_rect(0, 0, ancho, alto));
    s_x11.ultima_copia = 0;
    XFlush(s_x11.dpy);
    return CIERTO;
}

// Null until the display is open, so plat_x11_abre has to come first.
const plat_sistema_t *plat_x11_sistema(void)
{
    return s_x11.dpy ? &s_tabla : nullptr;
}

// Releases everything in dependency order, with the connection last. It does nothing when already
// closed, so plat_x11_abre can call it without a test.
void plat_x11_cierra(void)
{
    if (s_x11.dpy == nullptr) return;
    // Taken out of use only if it is the one installed; another seam stays.
    if (plat_sistema() == &s_tabla) plat_sistema_instala(nullptr);
    // The input context belongs to the input method and goes before it.
    if (s_x11.ic) XDestroyIC(s_x11.ic);
    if (s_x11.im) XCloseIM(s_x11.im);
    for (const x11_bandeja_t &b : s_x11.bandeja)
        if (b.w) XDestroyWindow(s_x11.dpy, b.w);
    libera_imagen();
    if (s_x11.dc_composicion) plat_dc_libera(s_x11.dc_composicion);
    plat_imagen_libera(s_x11.composicion);
    for (Cursor &c : s_x11.cursores)
        if (c) XFreeCursor(s_x11.dpy, c);
    if (s_x11.gc) XFreeGC(s_x11.dpy, s_x11.gc);
    if (s_x11.ventana) XDestroyWindow(s_x11.dpy, s_x11.ventana);
    // Freed after the windows that use it.
    if (s_x11.mapa_propio) XFreeColormap(s_x11.dpy, s_x11.mapa);
    XCloseDisplay(s_x11.dpy);
    // The caller's choice about shared memory is a setting and not part of the connection, so it
    // survives the reset. Queued events and the error count do not.
    bool shm = s_x11.shm_permitida;
    s_x11 = x11_estado_t();
    s_x11.shm_permitida = shm;
}

void plat_x11_presenta_ahora(void)
{
    if (s_x11.dpy == nullptr) return;
    procesa_conexion();
    copia_pendiente();
    // Returns only once the server has carried out the copy, so that a caller can read the window
    // afterwards.
    XSync(s_x11.dpy, False);
}

unsigned long plat_x11_ventana(void)
{
    return s_x11.ventana;
}

BOOL plat_x11_usa_memoria_compartida(void)
{
    return s_x11.con_shm ? CIERTO : FALSO;
}

// Can be called before the display is open: the choice is kept and crea_imagen follows it.
void plat_x11_pon_memoria_compartida(BOOL usar)
{
    s_x11.shm_permitida = usar != 0;
    if (s_x11.dpy == nullptr) return;
    // Remade only when the kind of image in use differs from the one wanted. If the server refused
    // the segment before, asking for it again makes another attempt.
    if (s_x11.con_shm != (s_x11.shm_permitida && s_x11.shm_ofrecida)) crea_imagen(s_x11.ancho, s_x11.alto);
}

// Gives 0 both for an unknown icon and for one that is not docked.
unsigned long plat_x11_ventana_bandeja(uintptr_t ventana, uint32_t id)
{
    for (const x11_bandeja_t &b : s_x11.bandeja)
        if (b.ventana == ventana && b.id == id) return b.w;
    return 0;
}

// -1 stands for the hidden cursor, 0 for none set so far.
int plat_x11_forma_cursor(void)
{
    return s_x11.cursor_puesto ? s_x11.forma_cursor : 0;
}

int plat_x11_num_errores(void)
{
    return s_x11.errores;
}

// Reads back what the X window really shows, as ancho * alto colours row by row. The size must be
// the window's own, as dest is filled without any other check.
BOOL plat_x11_lee_ventana(uint32_t *dest, int32_t ancho, int32_t alto)
{
    if (s_x11.dpy == nullptr || dest == nullptr || ancho != s_x11.ancho || alto != s_x11.alto) return FALSO;
    // Lets the requests already sent take effect before the pixels are read.
    XSync(s_x11.dpy, False);
    XImage *img = XGetImage(s_x11.dpy, s_x11.ventana, 0, 0, (unsigned)ancho, (unsigned)alto, AllPlanes, ZPixmap);
    if (img == nullptr) return FALSO;
    for (int32_t y = 0; y < alto; y++)
        for (int32_t x = 0; x < ancho; x++)
            dest[(size_t)y * (size_t)ancho + (size_t)x] = de_pixel(XGetPixel(img, x, y));
    XDestroyImage(img);
    return CIERTO;
}
