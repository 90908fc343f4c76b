// plat_icono.cpp - icons as colour pictures with transparent pixels.
//
// Icons are kept in a table for the whole run; a handle is its 1-based slot.
// Destroying an icon frees its pixels and leaves the slot empty, so the
// handle is refused from then on and never given again.  An image list
// holds its own copies of the pictures.
#include "plat_icono.h"

#include <string>
#include <vector>

namespace {

// Keeps icons in one growing table and draws them pixel by pixel onto a device context. Functions
// that take a handle turn it into an entry through busca, so the check for dead handles sits in
// one place. The name table stores handles rather than pictures, and a handle is checked again
// when its name is loaded. Image lists hold scaled copies and share the loop in dibuja_pixeles
// with the icons. The tables are plain statics without a lock, so calls have to come from one
// thread at a time.
typedef struct {
    bool vivo;
    bool sistema;
    int32_t ancho, alto;
    std::vector<plat_color_t> colores;
    std::vector<uint8_t> transparente;
} icono_t;

typedef struct {
    std::string nombre;   // lower case
    plat_icono_t icono;
} nombrado_t;

}  // namespace

// Slots are not erased, since a handle is a position here and removing one would shift the icons
// behind it. push_back can move the entries, so a pointer from busca holds just until the next
// plat_icono_crea.
static std::vector<icono_t> s_iconos;
static std::vector<nombrado_t> s_nombres;
// Handles of the system icons made so far, indexed by PLAT_IDI number; slot 0 stays unused because
// the numbers begin at 1.
static plat_icono_t s_sistema[PLAT_IDI_PREGUNTA + 1];

static icono_t *busca(plat_icono_t h)
{
    // The handle is the slot's index plus one, cast to a pointer, so NULL reads as 0 and fails the
    // first test.
    uintptr_t i = (uintptr_t)h;
    if (i < 1 || i > s_iconos.size() || !s_iconos[i - 1].vivo) return nullptr;
    return &s_iconos[i - 1];
}

plat_icono_t plat_icono_crea(int32_t ancho, int32_t alto, const plat_color_t *colores, const uint8_t *mascara)
{
    if (ancho < 1 || ancho > 256 || alto < 1 || alto > 256 || colores == nullptr) return nullptr;
    icono_t ic;
    ic.vivo = true;
    ic.sistema = false;
    ic.ancho = ancho;
    ic.alto = alto;
    size_t n = (size_t)ancho * (size_t)alto;
    ic.colores.assign(colores, colores + n);
    ic.transparente.assign(n, 0);
    if (mascara)
        for (size_t i = 0; i < n; i++) ic.transparente[i] = mascara[i] ? 1 : 0;
    s_iconos.push_back(std::move(ic));
    return (plat_icono_t)(uintptr_t)s_iconos.size();
}

void plat_icono_destruye(plat_icono_t icono)
{
    icono_t *ic = busca(icono);
    if (ic == nullptr || ic->sistema) return;
    ic->vivo = false;
    ic->colores.clear();
    // clear alone keeps the capacity; shrink_to_fit asks for the memory back while the dead slot
    // stays in the table.
    ic->colores.shrink_to_fit();
    ic->transparente.clear();
    ic->transparente.shrink_to_fit();
}

BOOL plat_icono_valido(plat_icono_t icono)
{
    return busca(icono) ? CIERTO : FALSO;
}

BOOL plat_icono_tamanyo(plat_icono_t icono, int32_t *ancho, int32_t *alto)
{
    icono_t *ic = busca(icono);
    if (ancho) *ancho = ic ? ic->ancho : 0;
    if (alto) *alto = ic ? ic->alto : 0;
    return ic ? CIERTO : FALSO;
}

plat_color_t plat_icono_color(plat_icono_t icono, int32_t x, int32_t y)
{
    icono_t *ic = busca(icono);
    if (ic == nullptr || x < 0 || y < 0 || x >= ic->ancho || y >= ic->alto) return PLAT_COLOR_INVALIDO;
    size_t i = (size_t)y * (size_t)ic->ancho + (size_t)x;
    return ic->transparente[i] ? PLAT_COLOR_INVALIDO : ic->colores[i];
}

static void dibuja_pixeles(plat_dc_t *dc, int32_t x, int32_t y, int32_t ancho, int32_t alto,
                           const std::vector<plat_color_t> &colores, const std::vector<uint8_t> &transparente)
{
    for (int32_t j = 0; j < alto; j++)
        for (int32_t i = 0; i < ancho; i++) {
            size_t k = (size_t)j * (size_t)ancho + (size_t)i;
            // The sums are made in 64 bits because x + i near the top of int32_t would overflow.
            if (!transparente[k]) plat_dc_pon_pixel(dc, (int32_t)((int64_t)x + i), (int32_t)((int64_t)y + j), colores[k]);
        }
}

BOOL plat_icono_dibuja(plat_dc_t *dc, int32_t x, int32_t y, plat_icono_t icono)
{
    icono_t *ic = busca(icono);
    if (ic == nullptr || dc == nullptr) return FALSO;
    dibuja_pixeles(dc, x, y, ic->ancho, ic->alto, ic->colores, ic->transparente);
    return CIERTO;
}

// ---- By name ----

static std::string minusculas(const char *s)
{
    std::string r(s ? s : "");
    for (char &c : r)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    return r;
}

BOOL plat_icono_registra(const char *nombre, plat_icono_t icono)
{
    if (nombre == nullptr || nombre[0] == '\0' || busca(icono) == nullptr) return FALSO;
    std::string n = minusculas(nombre);
    for (nombrado_t &e : s_nombres)
        if (e.nombre == n) {
            e.icono = icono;
            return CIERTO;
        }
    s_nombres.push_back(nombrado_t{n, icono});
    return CIERTO;
}

// A name outlives its icon: when the registered handle has been destroyed the entry remains, and
// NULL is returned until the name is registered again.
plat_icono_t plat_icono_carga(const char *nombre)
{
    std::string n = minusculas(nombre);
    for (const nombrado_t &e : s_nombres)
        if (e.nombre == n) return busca(e.icono) ? e.icono : nullptr;
    return nullptr;
}

// The system icons: a framed square in the icon's colour with a white mark
// in the middle (a window for the application).
plat_icono_t plat_icono_sistema(int idi)
{
    if (idi < PLAT_IDI_APLICACION || idi > PLAT_IDI_PREGUNTA) return nullptr;
    if (s_sistema[idi]) return s_sistema[idi];
    static const plat_color_t fondos[] = {0, PLAT_RGB(255, 255, 255), PLAT_RGB(0, 0, 255), PLAT_RGB(255, 255, 0),
                                          PLAT_RGB(255, 0, 0), PLAT_RGB(0, 0, 255)};
    const int32_t lado = 32;
    std::vector<plat_color_t> c((size_t)lado * lado, fondos[idi]);
    std::vector<uint8_t> m((size_t)lado * lado, 0);
    for (int32_t y = 0; y < lado; y++)
        for (int32_t x = 0; x < lado; x++) {
            size_t k = (size_t)y * lado + (size_t)x;
            // With lado 32 the ring at 0 and 31 is transparent and the ring at 1 and 30 is black.
            // Inside, the application icon gets a dark blue band on rows 2 to 7; the others get a
            // mark 4 wide and 16 high, black on the yellow warning and white elsewhere.
            bool borde = x == 1 || y == 1 || x == lado - 2 || y == lado - 2;
            if (x == 0 || y == 0 || x == lado - 1 || y == lado - 1) m[k] = 1;
            else if (borde) c[k] = PLAT_RGB(0, 0, 0);
            else if (idi == PLAT_IDI_APLICACION && y < 8) c[k] = PLAT_RGB(0, 0, 128);
            else if (idi != PLAT_IDI_APLICACION && x >= 14 && x <= 17 && y >= 8 && y <= 23)
                c[k] = idi == PLAT_IDI_AVISO ? PLAT_RGB(0, 0, 0) : PLAT_RGB(255, 255, 255);
        }
    plat_icono_t h = plat_icono_crea(lado, lado, c.data(), m.data());
    // Marked after creation, so plat_icono_destruye leaves it alone and the cached handle stays
    // good.
    if (icono_t *ic = busca(h)) ic->sistema = true;
    s_sistema[idi] = h;
    return h;
}

void plat_icono_reinicia(void)
{
    s_nombres.clear();
}

// ---- Image lists ----

struct plat_imagenes_t {
    int32_t ancho, alto;
    // Picture i is colores[i] with transparente[i]; both grow together and each holds ancho * alto
    // entries, rows from the top.
    std::vector<std::vector<plat_color_t>> colores;
    std::vector<std::vector<uint8_t>> transparente;
};

plat_imagenes_t *plat_imagenes_crea(int32_t ancho, int32_t alto)
{
    if (ancho < 1 || ancho > 256 || alto < 1 || alto > 256) return nullptr;
    plat_imagenes_t *l = new plat_imagenes_t;
    l->ancho = ancho;
    l->alto = alto;
    return l;
}

void plat_imagenes_destruye(plat_imagenes_t *lista)
{
    delete lista;
}

int plat_imagenes_anyade_icono(plat_imagenes_t *lista, plat_icono_t icono)
{
    icono_t *ic = busca(icono);
    if (lista == nullptr || ic == nullptr) return -1;
    size_t n = (size_t)lista->ancho * (size_t)lista->alto;
    std::vector<plat_color_t> c(n);
    std::vector<uint8_t> t(n);
    for (int32_t y = 0; y < lista->alto; y++)
        for (int32_t x = 0; x < lista->ancho; x++) {
            // Integer division picks the source pixel: from 32 to 16 wide, x 5 reads column 10;
            // from 16 to 32, x 5 reads column 2. As x is below the list's width, the result stays
            // inside the icon.
            size_t fuente = (size_t)(y * ic->alto / lista->alto) * (size_t)ic->ancho + (size_t)(x * ic->ancho / lista->ancho);
            size_t k = (size_t)y * (size_t)lista->ancho + (size_t)x;
            c[k] = ic->colores[fuente];
            t[k] = ic->transparente[fuente];
        }
    lista->colores.push_back(std::move(c));
    lista->transparente.push_back(std::move(t));
    // Pictures are appended and not removed singly, so an index stays good for the life of the
    // list.
    return (int)lista->colores.size() - 1;
}

int plat_imagenes_num(const plat_imagenes_t *lista)
{
    return lista ? (int)lista->colores.size() : 0;
}

BOOL plat_imagenes_tamanyo(const plat_imagenes_t *lista, int32_t *ancho, int32_t *alto)
{
    if (ancho) *ancho = lista ? lista->ancho : 0;
    if (alto) *alto = lista ? lista->alto : 0;
    return lista ? CIERTO : FALSO;
}

BOOL plat_imagenes_dibuja(const plat_imagenes_t *lista, int i, plat_dc_t *dc, int32_t x, int32_t y)
{
    if (lista == nullptr || dc == nullptr || i < 0 || i >= (int)lista->colores.size()) return FALSO;
    dibuja_pixeles(dc, x, y, lista->ancho, lista->alto, lista->colores[(size_t)i], lista->transparente[(size_t)i]);
    return CIERTO;
}
