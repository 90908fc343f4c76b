// perifimp.cpp - printing on a printer device (see perifimp.h).
#define MODULO_FUENTE "perifimp (VELKPERI)"
#include "perifimp.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cursores.h"
#include "plat_cp.h"
#include "plat_dibujo.h"
#include "plat_fuente.h"
#include "plat_impresora.h"
#include "plat_pantalla.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkperi.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// Prints lines, texts and single characters on a printer, with one job open at a time and its
// state held in s_t. perif_inicia_listado opens the document, perif_inicia_pagina and
// perif_fin_pagina enclose each page, and perif_fin_listado closes the document and releases the
// device context. The drawing calls work only inside a page and only on the job's own context, and
// turn tenths of a millimetre into device pixels. The remaining code reads and stores printer
// settings, measures the sheet, and uses the same calls to print a test page and write a report on
// the printer.
struct trabajo_t {
    int estado = 0;                  // 0 no document, 1 document, 2 page
    plat_imp_t *dc = nullptr;
    BOOL conPluma = FALSO;
    plat_pluma_t pluma = {};
    plat_fuente_t *fuente = nullptr;
    int16_t orientacion = 0, alto = 0, ancho = 0;
    int fuentesCreadas = 0;
};
trabajo_t s_t;

// A copy of an OEM text in the ANSI code page.
std::string ansi(const char *oem)
{
    // The text goes through a writable buffer with its own NUL because the conversion is done in
    // place; a null text gives an empty one.
    std::string s = oem != nullptr ? oem : "";
    std::vector<char> b(s.begin(), s.end());
    b.push_back('\0');
    cad_oem_a_ansi(b.data(), 1);
    return b.data();
}

// Guards the order of calls. On a mismatch it raises the assertion with the expected number and
// returns FALSO, so the caller leaves without touching the device.
BOOL estado(int esperado)
{
    if (s_t.estado == esperado) return CIERTO;
    char t[32];
    snprintf(t, sizeof t, "s_estado_listado == %d", esperado);
    ASERTO_TEXTO(s_t.estado == esperado, t);
    return FALSO;
}

// A job point (tenths of a millimetre from the printable area's lower left,
// y up) in device pixels (y down).
void a_pixeles(plat_imp_t *dc, int32_t x, int32_t y, int32_t *px, int32_t *py)
{
    // An inch is 254 tenths of a millimetre. At 600 pixels an inch and 7000 rows, the point (254,
    // 254) falls on column 600 and row 6999 - 600 = 6399, while y = 0 falls on the last row, 6999.
    // The products are taken in 64 bits because a 32-bit coordinate times the resolution can
    // overflow.
    const int dx = std::max(1, plat_imp_capacidad(dc, PLAT_CAP_LOGPIXELSX));
    const int dy = std::max(1, plat_imp_capacidad(dc, PLAT_CAP_LOGPIXELSY));
    const int alto = plat_imp_capacidad(dc, PLAT_CAP_VERTRES);
    *px = (int32_t)((int64_t)x * dx / 254);
    *py = (alto - 1) - (int32_t)((int64_t)y * dy / 254);
}

// The inverse scale, cut towards zero: 4960 pixels at 600 an inch give 2099. A resolution of zero
// or less counts as 1, which avoids dividing by zero.
int32_t a_dmm(int32_t pixeles, int ppp) { return (int32_t)((int64_t)pixeles * 254 / std::max(1, ppp)); }

}   // namespace

// The context returned belongs to the caller, who releases it with plat_imp_borra_dc. A null
// result has to be expected.
plat_imp_t *perif_crea_dc(impr_win_t *impr_win)
{
    ASERTO_PUNTERO(impr_win);
    if (impr_win == nullptr) return nullptr;
    if (impr_win->hDevMode == nullptr) perif_lee_devmode(impr_win);
    plat_imp_modo_t modo = {};
    // Without a block, or with one that cannot be turned into a mode, the context is created with
    // a null mode instead of failing here.
    const BOOL conModo = impr_win->hDevMode != nullptr && perif_modo_de_bloque(impr_win->hDevMode, &modo);
    return plat_imp_crea_dc(ansi(impr_win->driver).c_str(), ansi(impr_win->nombre).c_str(),
                            ansi(impr_win->salida).c_str(), conModo ? &modo : nullptr);
}

void perif_medidas_dc(plat_imp_t *dc, int16_t *ancho_dmm, int16_t *alto_dmm, int16_t *izq_dmm, int16_t *der_dmm,
                      int16_t *arr_dmm, int16_t *abj_dmm)
{
    *ancho_dmm = *alto_dmm = *izq_dmm = *der_dmm = *arr_dmm = *abj_dmm = 0;
    // The six results are zeroed beforehand, so a null context still leaves them defined.
    if (dc == nullptr) return;
    const int ppx = plat_imp_capacidad(dc, PLAT_CAP_LOGPIXELSX), ppy = plat_imp_capacidad(dc, PLAT_CAP_LOGPIXELSY);
    const int32_t dispX = plat_imp_capacidad(dc, PLAT_CAP_HORZRES), dispY = plat_imp_capacidad(dc, PLAT_CAP_VERTRES);
    // the virtual printer's sheet is its printable area
    const int32_t pagX = dispX, pagY = dispY, offX = 0, offY = 0;
    ASERTO_TEXTO(dispX <= pagX, "tam_disp.x <= tam_pag.x");
    ASERTO_TEXTO(dispY <= pagY, "tam_disp.y <= tam_pag.y");
    // The results are 16-bit: a sheet of 40000 tenths is held at 32767 instead of wrapping to a
    // negative size. The right and lower margins are what remains after the printable size and the
    // opposite margin, so those two come last, and the floor of 0 covers a size that was cut this
    // way.
    auto corta = [](int32_t v) { return (int16_t)std::clamp<int32_t>(v, -32768, 32767); };
    *ancho_dmm = corta(a_dmm(pagX, ppx));
    *alto_dmm = corta(a_dmm(pagY, ppy));
    *izq_dmm = corta(a_dmm(offX, ppx));
    *arr_dmm = corta(a_dmm(offY, ppy));
    *der_dmm = corta(std::max<int32_t>(0, *ancho_dmm - a_dmm(dispX, ppx) - *izq_dmm));
    *abj_dmm = corta(std::max<int32_t>(0, *alto_dmm - a_dmm(dispY, ppy) - *arr_dmm));
}

BOOL perif_area_imprimible(impr_win_t *impr_win, int16_t *ancho_dmm, int16_t *alto_dmm, int16_t *izq_dmm,
                           int16_t *der_dmm, int16_t *arr_dmm, int16_t *abj_dmm)
{
    plat_imp_t *dc = perif_crea_dc(impr_win);
    // Called before the null test on purpose, so that the caller's six values are zero when FALSO
    // is returned.
    perif_medidas_dc(dc, ancho_dmm, alto_dmm, izq_dmm, der_dmm, arr_dmm, abj_dmm);
    if (dc == nullptr) {
        ERROR_INTERNO();
        return FALSO;
    }
    plat_imp_borra_dc(dc);
    return CIERTO;
}

int16_t perif_devmode(impr_win_t *impr_win, BOOL interactivo)
{
    ASERTO_PUNTERO(impr_win);
    if (impr_win == nullptr) return 0;
    const std::string nombre = ansi(impr_win->nombre);
    char valor[256];
    // The printer's name is looked up among the system's devices; an empty or missing entry means
    // it is not installed, and the settings block stays as it was.
    if (plat_perfil_lee("devices", nombre.c_str(), "", valor, (int32_t)sizeof valor) <= 0) {
        aviso_interno("La impresora %s no est\xA0 instalada", FALSO, impr_win->nombre);
        return 0;
    }
    plat_imp_modo_t *modo = static_cast<plat_imp_modo_t *>(mem_calloc(1, sizeof(plat_imp_modo_t)));
    plat_imp_nombres_t *nombres = static_cast<plat_imp_nombres_t *>(mem_calloc(1, sizeof(plat_imp_nombres_t)));
    snprintf(modo->dispositivo, sizeof modo->dispositivo, "%s", nombre.c_str());
    modo->orientacion = 1;
    modo->copias = 1;
    // The starting values above give way to the stored block when there is one, so the dialog
    // opens on the last settings.
    if (impr_win->hDevMode != nullptr) perif_modo_de_bloque(impr_win->hDevMode, modo);
    snprintf(nombres->dispositivo, sizeof nombres->dispositivo, "%s", nombre.c_str());
    snprintf(nombres->controlador, sizeof nombres->controlador, "%s", ansi(impr_win->driver).c_str());
    snprintf(nombres->puerto, sizeof nombres->puerto, "%s", ansi(impr_win->salida).c_str());
    int16_t r = 1;
    // The dialog receives the addresses of both pointers, so the frees at the end use whatever
    // these hold afterwards. A cancel gives 0 and keeps the old block.
    if (interactivo) r = plat_imp_dialogo_configura(NULL, &modo, &nombres) ? 1 : 0;
    // the block stays the device's printer's: a choice of another printer keeps its settings only
    if (r == 1) {
        snprintf(modo->dispositivo, sizeof modo->dispositivo, "%s", nombre.c_str());
        // The new block is built before the old one is released; if that fails, the printer still
        // has its previous settings.
        perif_bloque_t *b = perif_bloque_de_modo(modo);
        if (b != nullptr) {
            perif_libera_devmode(impr_win);
            impr_win->hDevMode = b;
        } else {
            ERROR_INTERNO();
            r = 0;
        }
    }
    plat_imp_libera_modo(modo);
    plat_imp_libera_nombres(nombres);
    return r;
}

void perif_propiedades_impresora(impr_win_t *impr_win) { perif_devmode(impr_win, CIERTO); }

// Fills in a missing block without showing a dialog and leaves an existing one alone. A failure is
// not returned, so hDevMode can still be null afterwards.
void perif_asegura_devmode(impr_win_t *impr_win)
{
    if (impr_win != nullptr && impr_win->hDevMode == nullptr) perif_devmode(impr_win, FALSO);
}

plat_imp_t *perif_inicia_listado(lista_perifericos_t *perif, uint16_t indice_perif, const char *nombre_listado)
{
    // A second job is refused while one is open, since s_t has room for a single context, pen and
    // font.
    if (!estado(0)) return nullptr;
    ASERTO_PUNTERO(nombre_listado);
    ASERTO_PUNTERO(perif);
    if (perif == nullptr || nombre_listado == nullptr) return nullptr;
    ASERTO(indice_perif < perif->numero);
    // The index is tested first because the type is read from the list with it.
    if (indice_perif >= perif->numero || perif->lista[indice_perif].tipo != PT_IMPR_WIN) return nullptr;
    impr_win_t *w = &perif->lista[indice_perif].impwin;
    ASERTO_TEXTO(indice_perif == w->indice_peri, "indice_perif == impr_win->indice_peri");
    perif_asegura_devmode(w);
    plat_imp_t *dc = perif_crea_dc(w);
    if (dc == nullptr) {   // the printer went away since the devices were read
        aviso_interno("No se puede imprimir en %s: la impresora no est\xA0 instalada", FALSO, w->nombre);
        return nullptr;
    }
    const std::string documento = ansi(nombre_listado);
    if (plat_imp_inicia_documento(dc, documento.c_str()) <= 0) {
        aviso_interno("%ld: #938# %s (%s)", CIERTO, (long)errno, nombre_listado, w->nombre);
        // The context is not yet in s_t at this point, so perif_fin_listado could not release it.
        plat_imp_borra_dc(dc);
        return nullptr;
    }
    // The job starts with no pen or font of its own; only the count of fonts created is carried
    // over from earlier jobs. From here on the context is released by perif_fin_listado, not by
    // the caller.
    s_t = trabajo_t{1, dc, FALSO, {}, nullptr, 0, 0, 0, s_t.fuentesCreadas};
    return dc;
}

int16_t perif_inicia_pagina(plat_imp_t *dc)
{
    if (!estado(1) || dc != s_t.dc) return 0;
    if (!plat_imp_inicia_pagina(dc)) return 0;
    plat_imp_pon_modo_mapa(dc, PLAT_MM_TEXT);
    // Set only once the page has really begun. After a failure the state is still 1, and the
    // document can be closed normally.
    s_t.estado = 2;
    if (!s_t.conPluma) {
        s_t.pluma = plat_pluma(PLAT_PS_SOLID, 1, PLAT_RGB(0, 0, 0));
        s_t.conPluma = CIERTO;
    }
    // Pen and font are selected again on each page, so a choice made on one page carries on to the
    // next. A job that has chosen no pen gets a solid black one of width 1.
    plat_dc_pon_pluma(plat_imp_dc(dc), &s_t.pluma);
    if (s_t.fuente != nullptr) plat_dc_pon_fuente(plat_imp_dc(dc), s_t.fuente);
    return 1;
}

void perif_fin_pagina(plat_imp_t *dc)
{
    if (!estado(2) || dc != s_t.dc) return;
    plat_imp_termina_pagina(dc);
    s_t.estado = 1;
}

void perif_fin_listado(plat_imp_t *dc)
{
    // Refused while a page is open: perif_fin_pagina has to come first, otherwise the document and
    // its context stay open.
    if (!estado(1) || dc != s_t.dc) return;
    // The font is taken out of the context before it is freed further down, so the context never
    // refers to a freed font.
    plat_dc_pon_fuente(plat_imp_dc(dc), nullptr);
    plat_imp_termina_documento(dc);
    plat_imp_borra_dc(dc);
    if (s_t.fuente != nullptr) plat_fuente_libera(s_t.fuente);
    s_t = trabajo_t{0, nullptr, FALSO, {}, nullptr, 0, 0, 0, s_t.fuentesCreadas};
}

void perif_pluma(plat_imp_t *dc, int16_t pluma, int16_t estilo)
{
    if (!estado(2) || dc != s_t.dc) return;
    // A pen number out of range is reported and moved to the nearest valid one, so 0 draws as 1
    // and 7 as 4. A wrong style is instead refused, and the current pen stays.
    if (pluma < 1 || pluma > 4) {
        ASERTO_TEXTO(pluma >= 1 && pluma <= 4, "pluma>=1 && pluma<=4");
        pluma = (int16_t)std::clamp<int>(pluma, 1, 4);
    }
    if (estilo < 0 || estilo > 4) {
        ERROR_INTERNO();
        return;
    }
    s_t.pluma = plat_pluma(estilo, pluma, PLAT_RGB(0, 0, 0));
    s_t.conPluma = CIERTO;
    plat_dc_pon_pluma(plat_imp_dc(dc), &s_t.pluma);
}

void perif_caracter(plat_imp_t *dc, int16_t x, int16_t y, int16_t orientacion, int16_t alto, int16_t ancho, char c)
{
    if (!estado(2) || dc != s_t.dc) return;
    ASERTO_TEXTO(orientacion >= 0, "orientacion >= 0");
    ASERTO_TEXTO(orientacion <= 3600, "orientacion <= 3600");
    orientacion = (int16_t)std::clamp<int>(orientacion, 0, 3600);
    // The font is kept between calls and rebuilt only when angle, height or width changes, so a
    // run of equal characters costs one font. The angle is clamped before the comparison so that
    // it matches the stored one.
    if (s_t.fuente == nullptr || orientacion != s_t.orientacion || alto != s_t.alto || ancho != s_t.ancho) {
        const int ppy = std::max(1, plat_imp_capacidad(dc, PLAT_CAP_LOGPIXELSY));
        const int ppx = std::max(1, plat_imp_capacidad(dc, PLAT_CAP_LOGPIXELSX));
        plat_fuente_logica_t lf = {};
        // For a height of 100 and a width of 80 at 600 pixels an inch this gives -236 and 188. The
        // floor of 1 keeps very small characters from reaching size 0.
        lf.alto = -std::max<int32_t>(1, (int32_t)((int64_t)alto * ppy / 254));
        lf.ancho = std::max<int32_t>(1, (int32_t)((int64_t)ancho * ppx / 254));
        // Reverses the sense of the turn, in units of 3600 to the full circle: 450 becomes 3150.
        lf.escape = 3600 - orientacion;
        lf.paso = PLAT_PASO_FIJO;
        lf.familia = PLAT_FAMILIA_MODERN;
        snprintf(lf.cara, sizeof lf.cara, "%s", "Courier New");
        plat_fuente_t *f = plat_fuente_crea(&lf);
        ASERTO_TEXTO(f != nullptr, "hFont!=0");
        // The previous font stays selected and recorded, so later characters can still use it;
        // only this character is lost.
        if (f == nullptr) return;
        // The new font is selected before the old one is freed, as the context would otherwise
        // still be using the freed one.
        plat_dc_pon_fuente(plat_imp_dc(dc), f);
        if (s_t.fuente != nullptr) plat_fuente_libera(s_t.fuente);
        s_t.fuente = f;
        s_t.orientacion = orientacion;
        s_t.alto = alto;
        s_t.ancho = ancho;
        s_t.fuentesCreadas++;
    }
    char t[2] = {(char)plat_oem_a_ansi((unsigned char)c), '\0'};
    int32_t px, py;
    a_pixeles(dc, x, y, &px, &py);
    plat_imp_texto(dc, px, py, t);
}

void perif_linea(plat_imp_t *dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (!estado(2) || dc != s_t.dc) return;
    int32_t a, b, c, d;
    a_pixeles(dc, x1, y1, &a, &b);
    a_pixeles(dc, x2, y2, &c, &d);
    // Both ends are converted before anything is drawn; the first call sets the current point and
    // the second draws from there.
    plat_dc_mueve_a(plat_imp_dc(dc), a, b, nullptr);
    plat_dc_linea_a(plat_imp_dc(dc), c, d);
}

void perif_texto(plat_imp_t *dc, int32_t x, int32_t y, const char *texto)
{
    if (!estado(2) || dc != s_t.dc || texto == nullptr) return;
    int32_t px, py;
    a_pixeles(dc, x, y, &px, &py);
    plat_imp_texto(dc, px, py, ansi(texto).c_str());
}

int perif_estado_listado(void) { return s_t.estado; }
// Counts the fonts perif_caracter has really created since the program began; ending a job does
// not reset it.
int perif_fuentes_creadas(void) { return s_t.fuentesCreadas; }

void perif_ruta_informe_prueba(const char *driver, char *ruta, size_t tam)
{
    std::string n;
    for (const char *p = driver != nullptr ? driver : ""; *p != '\0' && n.size() < 32; p++) {
        const unsigned char c = (unsigned char)*p;
        // Characters other than ASCII letters, digits, "-" and "_" become "_", so no separator or
        // dot from the driver's name gets into the path: "PS 2.0" gives "PS_2_0". The unsigned
        // char is needed because isalnum is undefined for negative values. At most 32 characters
        // are kept, and an empty or null name becomes "_".
        n += (isalnum(c) && c < 128) || c == '-' || c == '_' ? (char)c : '_';
    }
    snprintf(ruta, tam, "/usr/velk/win32/%s.txt", n.empty() ? "_" : n.c_str());
}

namespace {

// Draws through perif_linea, so it needs an open page and uses the current pen.
void rectangulo(plat_imp_t *dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    perif_linea(dc, x1, y1, x2, y1);
    perif_linea(dc, x2, y1, x2, y2);
    perif_linea(dc, x2, y2, x1, y2);
    perif_linea(dc, x1, y2, x1, y1);
}

// Uses the context only to ask for metrics and capacities, so it works after the page has been
// closed. A report that cannot be opened is announced, and the job goes on.
void informe(plat_imp_t *dc, const impr_win_t *w)
{
    vdir_crea_directorio_si_no_existe("/usr/velk/win32");
    char ruta[VELK_MAX_PATH];
    perif_ruta_informe_prueba(w->driver, ruta, sizeof ruta);
    FILE *f = lc_fopen_sin_control(ruta, "wt");
    if (f == nullptr) {
        aviso_interno("No se puede escribir el informe de la impresora en %s", FALSO, ruta);
        return;
    }
    fprintf(f, "DATOS DE \"%s\" (%s.drv, %s)\n", w->nombre, w->driver, w->salida);
    fprintf(f, "\nTIPOS DE LETRAS: (alto x ancho en decimas de mm)\n\n");
    plat_metricas_t m = {};
    plat_imp_metricas(dc, &m);
    const int ppx = std::max(1, plat_imp_capacidad(dc, PLAT_CAP_LOGPIXELSX));
    const int ppy = std::max(1, plat_imp_capacidad(dc, PLAT_CAP_LOGPIXELSY));
    fprintf(f, "RASTER_FONTTYPE:   char set(0) \"%s\" %ld x %ld\n", "Impresora", (long)a_dmm(m.alto, ppy),
            (long)a_dmm(m.ancho_medio, ppx));
    fprintf(f, "\nPLUMAS:\n\n");
    static const char *const ESTILOS[] = {"PS_SOLID      ", "PS_DASH       ", "PS_DOT        ", "PS_DASHDOT    ",
                                          "PS_DASHDOTDOT "};
    // The pen lines are fixed text, not asked of the device, unlike the capacities written below.
    for (const char *e : ESTILOS) fprintf(f, "%s %ld RGB(0x%08lX)\n", e, 1L, 0UL);
    fprintf(f, "\nDEVICE CAPS:\n\n");
    fprintf(f, "DRIVERVERSION: 0x%08lX\n", 0UL);
    fprintf(f, "TECHNOLOGY: DT_RASPRINTER\n");
    const struct {
        const char *nombre;
        int indice;
    } caps[] = {{"HORZSIZE", PLAT_CAP_HORZSIZE},     {"VERTSIZE", PLAT_CAP_VERTSIZE},   {"HORZRES", PLAT_CAP_HORZRES},
                {"VERTRES", PLAT_CAP_VERTRES},       {"LOGPIXELSX", PLAT_CAP_LOGPIXELSX}, {"LOGPIXELSY", PLAT_CAP_LOGPIXELSY},
                {"BITSPIXEL", PLAT_CAP_BITSPIXEL},   {"PLANES", PLAT_CAP_PLANES}};
    for (const auto &c : caps) fprintf(f, "%s %d\n", c.nombre, plat_imp_capacidad(dc, c.indice));
    fclose(f);
}

}   // namespace

BOOL perif_hoja_prueba(lista_perifericos_t *perif, uint16_t indice_perif)
{
    ASERTO_TEXTO(perif != nullptr, "perif != NULL");
    if (perif == nullptr) return FALSO;
    ASERTO_TEXTO(indice_perif < perif->numero, "indice_perif < perif->numero");
    if (indice_perif >= perif->numero) return FALSO;
    cur_PonCursor(CUR_ESPERA);
    plat_imp_t *dc = perif_inicia_listado(perif, indice_perif, "Hoja de Prueba");
    // Nothing has been opened at this point, so only the cursor has to be put back.
    if (dc == nullptr) {
        cur_PonCursor(CUR_FLECHA);
        return FALSO;
    }
    const impr_win_t *w = &perif->lista[indice_perif].impwin;
    int16_t ancho, alto, izq, der, arr, abj;
    perif_medidas_dc(dc, &ancho, &alto, &izq, &der, &arr, &abj);
    const BOOL pagina = perif_inicia_pagina(dc) == 1;
    if (pagina) {
        plat_metricas_t m = {};
        plat_imp_metricas(dc, &m);
        const int ppx = std::max(1, plat_imp_capacidad(dc, PLAT_CAP_LOGPIXELSX));
        const int ppy = std::max(1, plat_imp_capacidad(dc, PLAT_CAP_LOGPIXELSY));
        const int32_t anchoCar = a_dmm(m.ancho_medio, ppx), altoCar = std::max<int32_t>(1, a_dmm(m.alto, ppy));
        // Size of the printable area in tenths of a millimetre. With no margins, a sheet of 2099
        // by 2970 puts the inner frame from (400, 400) to (1698, 2569) and its centre at (1049,
        // 1484).
        const int32_t W = ancho - izq - der, H = alto - arr - abj;
        rectangulo(dc, 0, 0, W - 1, H - 1);
        rectangulo(dc, 2, 2, W - 3, H - 3);
        const int32_t x1 = 400, y1 = 400, x2 = W - 401, y2 = H - 401;
        rectangulo(dc, x1, y1, x2, y2);
        char t[256];
        snprintf(t, sizeof t, "P\xA0gina de Prueba de %s (%s.drv, %s)", w->nombre, w->driver, w->salida);
        perif_texto(dc, 200, H - 200, t);
        snprintf(t, sizeof t, "LT(%d, %d)", (int)x1, (int)y1);
        perif_texto(dc, x1, y1, t);
        snprintf(t, sizeof t, "LB(%d, %d)", (int)x1, (int)y2);
        perif_texto(dc, x1, y2, t);
        snprintf(t, sizeof t, "RT(%d, %d)", (int)x2, (int)y1);
        perif_texto(dc, x2, y1, t);
        snprintf(t, sizeof t, "RB(%d, %d)", (int)x2, (int)y2);
        perif_texto(dc, x2, y2, t);
        perif_linea(dc, x1, y1, x2, y2);
        perif_linea(dc, x2, y1, x1, y2);
        // Starting eight characters left of the centre roughly centres the lines below: "ancho_dmm
        // = 2099" has 16 characters.
        const int32_t cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, x0 = cx - 8 * anchoCar;
        const struct {
            const char *formato;
            int16_t valor;
        } medidas[] = {{"ancho_dmm = %d", ancho}, {"alto_dmm  = %d", alto}, {"izq_dmm   = %d", izq},
                       {"der_dmm   = %d", der},   {"arr_dmm   = %d", arr},  {"abj_dmm   = %d", abj}};
        int32_t y = cy;
        for (const auto &md : medidas) {
            snprintf(t, sizeof t, md.formato, (int)md.valor);
            perif_texto(dc, x0, y, t);
            y += altoCar;
        }
        const struct {
            int32_t x, y;
            int16_t orientacion;
            const char *texto;
        } letras[] = {{cx, 3 * cy / 2, 0, "0"},        {cx / 2, 3 * cy / 2, 450, "450"}, {cx / 2, cy, 900, "900"},
                      {cx, cy / 2, 1800, "1800"},      {3 * cx / 2, cy, 2700, "2700"}};
        // The five characters share their size but not their angle, so each one makes
        // perif_caracter build a new font.
        for (const auto &l : letras) {
            perif_caracter(dc, (int16_t)l.x, (int16_t)l.y, l.orientacion, 100, 80, 'A');
            perif_texto(dc, l.x + 100, l.y, l.texto);
        }
        perif_linea(dc, cx, y1, cx, y2);
        perif_linea(dc, x1, cy, x2, cy);
        y = y1 + 200;
        // Each pen draws its five styles 10 apart and then leaves 90 more, 140 in all. With y1 at
        // 400 the groups start at 600, 740, 880 and 1020.
        for (int16_t p = 1; p <= 4; p++) {
            snprintf(t, sizeof t, "Pluma %d", (int)p);
            perif_texto(dc, x2 - 190, y, t);
            for (int16_t e = 0; e <= 4; e++) {
                perif_pluma(dc, p, e);
                perif_linea(dc, x1 + 200, y, x2 - 200, y);
                y += 10;
            }
            y += 90;
        }
        perif_texto(dc, x1, 150, "\xA0\x82\xA1\xA2\xA3\x84\x94\x8E\x99\xA4\xA5\x87\x80\xA7\xA6\xED\xF8\xFA\xFD");
        perif_texto(dc, x1, 150 + 2 * altoCar, "aeiouaoAOnNcCoa0o.2");
        perif_fin_pagina(dc);
    }
    // Reached whether or not the page could be opened. In both cases the state is 1 here, as
    // perif_fin_listado requires.
    informe(dc, w);
    perif_fin_listado(dc);
    cur_PonCursor(CUR_FLECHA);
    return pagina;
}

BOOL perif_pixels_por_pulgada(const plat_imp_t *dc, int32_t *x_ppp, int32_t *y_ppp)
{
    if (x_ppp == nullptr || y_ppp == nullptr) return FALSO;
    *x_ppp = dc != nullptr ? plat_imp_capacidad(dc, PLAT_CAP_LOGPIXELSX) : 0;
    *y_ppp = dc != nullptr ? plat_imp_capacidad(dc, PLAT_CAP_LOGPIXELSY) : 0;
    // Both resolutions count or neither does: 600 across with 0 down gives FALSO and two zeros, so
    // a caller never scales with half a result.
    if (*x_ppp > 0 && *y_ppp > 0) return CIERTO;
    *x_ppp = *y_ppp = 0;
    return FALSO;
}
