// genusfon.cpp - drawing texts pixel by pixel from bitmap fonts, with a glyph cache.
#define MODULO_FUENTE "genusfon (DIALOGOS)"

#include "genusfon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"
#include "vfont.h"

static const int NUMERO[GEN_NUM_TAMANOS] = {9, 13, 16, 20, 24, 29, 37, 48, 60, 72};
static const int ALTURA[GEN_NUM_TAMANOS] = {8, 11, 13, 16, 19, 23, 31, 39, 48, 57};
static const int OMITIDAS[GEN_NUM_TAMANOS] = {1, 2, 3, 4, 5, 6, 6, 9, 12, 15};

/* ---------------------------------------------------------------- module state */

static array_t *un_bitmapgenusarray = NULL;   // the glyph cache
static uint32_t s_contador = 0;               // next use stamp

static FILE *s_FichFont = NULL;
static int s_indice = -1;                     // size open (or found damaged)
static BOOL s_danyado = FALSO;                // the open size's file is unusable
static BOOL s_informado[GEN_NUM_TAMANOS];     // a damaged file is reported once a run
static BOOL s_salida_registrada = FALSO;

// Header of the open file, checked on opening.
static int32_t s_primero, s_ultimo, s_base, s_paso, s_bytes_fila, s_filas;
static int32_t s_ancho_max;                   // the widest glyph, bits
static uint32_t s_pos_mapa;
static std::vector<uint16_t> s_columnas;      // start columns, last - first + 2

static int factor_ampliacion = 0;
static int32_t m_diferencia = 0;
static int32_t s_filasOmitidas = 0;
static double s_desplazamiento = 0;           // shift along the text, pixels

// Values of the previous call: a call with the same ones keeps the font.
static int16_t old_tipo = INT16_MAX;
static double old_alto = 1e300, old_seno = 1e300, old_coseno = 1e300;
static int32_t old_pixels_alto = INT32_MAX;
static BOOL s_hay_fuente = FALSO;             // the previous call found a size

/* ---------------------------------------------------------------- bitmaps */

bitmap_t *bmp_Crea(int32_t ancho, int32_t alto)
{
    bitmap_t *b = static_cast<bitmap_t *>(mem_calloc(1, sizeof(bitmap_t)));
    b->ancho = std::max(0, ancho);
    b->alto = std::max(0, alto);
    uint32_t n = static_cast<uint32_t>(b->ancho) * static_cast<uint32_t>(b->alto);
    b->m_bitmap = n > 0 ? arr_Crear(n, elem_BIT, 0) : NULL;
    return b;
}

void bmp_Libera(bitmap_t *bitmap)
{
    if (bitmap == NULL) return;
    if (bitmap->m_bitmap != NULL) arr_Destruir(bitmap->m_bitmap);
    mem_free(bitmap);
}

void bmp_Limpia(bitmap_t *bitmap)
{
    ASERTO(bitmap != NULL);
    if (bitmap != NULL && bitmap->m_bitmap != NULL) arr_RellenarBIT(bitmap->m_bitmap, FALSO);
}

void bmp_PonBit(bitmap_t *bitmap, uint32_t i)
{
    ASERTO(bitmap != NULL && bitmap->m_bitmap != NULL);
    if (bitmap != NULL && bitmap->m_bitmap != NULL && i < arr_GetNumElementos(bitmap->m_bitmap))
        arr_SetBIT(bitmap->m_bitmap, i, CIERTO);
}

BOOL bmp_GetBit(const bitmap_t *bitmap, uint32_t i)
{
    if (bitmap == NULL || bitmap->m_bitmap == NULL || i >= arr_GetNumElementos(bitmap->m_bitmap)) return FALSO;
    return arr_GetBIT(bitmap->m_bitmap, i);
}

// Pixel (x, y) of a bitmap; clear outside it.
static BOOL pixel_de(const bitmap_t *b, int x, int y)
{
    if (x < 0 || y < 0 || x >= b->ancho || y >= b->alto) return FALSO;
    return bmp_GetBit(b, static_cast<uint32_t>(y) * static_cast<uint32_t>(b->ancho) + static_cast<uint32_t>(x));
}

// Sets (x, y) only when it lies inside the bitmap.
static void pon_pixel(bitmap_t *b, int x, int y)
{
    if (x < 0 || y < 0 || x >= b->ancho || y >= b->alto) return;
    bmp_PonBit(b, static_cast<uint32_t>(y) * static_cast<uint32_t>(b->ancho) + static_cast<uint32_t>(x));
}

/* ---------------------------------------------------------------- bitmap arrays */

array_t *bmpa_Crea(uint32_t n) { return n > 0 ? arr_Crear(n, elem_PUNTERO, 0) : NULL; }

bitmap_t *bmpa_Get(const array_t *a, uint32_t i)
{
    ASERTO(a != NULL && i < arr_GetNumElementos(a));
    if (a == NULL || i >= arr_GetNumElementos(a)) return NULL;
    bitmap_t *b = static_cast<bitmap_t *>(arr_GetPuntero(a, i));
    ASERTO(b != NULL);
    return b;
}

void bmpa_Pon(array_t *a, uint32_t i, bitmap_t *bitmap) { bmp_Libera(bmpa_Cambia(a, i, bitmap)); }

bitmap_t *bmpa_Cambia(array_t *a, uint32_t i, bitmap_t *bitmap)
{
    ASERTO(a != NULL && i < arr_GetNumElementos(a));
    if (a == NULL || i >= arr_GetNumElementos(a)) return bitmap;
    bitmap_t *antes = static_cast<bitmap_t *>(arr_GetPuntero(a, i));
    arr_SetPuntero(a, i, bitmap);
    return antes;
}

void bmpa_Libera(array_t *a)
{
    if (a == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
        bmp_Libera(static_cast<bitmap_t *>(arr_GetPuntero(a, i)));
        arr_SetPuntero(a, i, NULL);
    }
    arr_Destruir(a);
}

/* ---------------------------------------------------------------- the glyph cache */

array_t *bmpg_Crea(void) { return arr_Crear(NUM_PTRS_GENUS, elem_PUNTERO, 0); }

static void libera_entrada(bitmapgenus_t *e)
{
    if (e == NULL) return;
    bmp_Libera(e->bitmap);
    mem_free(e);
}

void bmpg_Libera(array_t *cache)
{
    if (cache == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(cache); i++) {
        libera_entrada(static_cast<bitmapgenus_t *>(arr_GetPuntero(cache, i)));
        arr_SetPuntero(cache, i, NULL);
    }
    arr_Destruir(cache);
}

uint32_t bmpg_Contador(void) { return s_contador; }
void bmpg_PonContador(uint32_t valor) { s_contador = valor; }

// The next stamp.  Before the counter would reach the largest value, the
// cached stamps are renumbered 0, 1, 2 ... in their order, so that the
// least recently used stays the least and the counter starts low again.
static uint32_t sello(array_t *cache)
{
    if (s_contador >= UINT32_MAX - 1 && cache != NULL) {
        std::vector<bitmapgenus_t *> e;
        for (uint32_t i = 0; i < arr_GetNumElementos(cache); i++) {
            bitmapgenus_t *g = static_cast<bitmapgenus_t *>(arr_GetPuntero(cache, i));
            if (g != NULL) e.push_back(g);
        }
        std::stable_sort(e.begin(), e.end(), [](const bitmapgenus_t *a, const bitmapgenus_t *b) {
            return a->vez_usada < b->vez_usada;
        });
        for (size_t i = 0; i < e.size(); i++) e[i]->vez_usada = static_cast<uint32_t>(i);
        s_contador = static_cast<uint32_t>(e.size());
    }
    return s_contador++;
}

BOOL bmpg_Busca(array_t *cache, int16_t alto, uint8_t caracter, bitmapgenus_t **bitmapgenus)
{
    ASERTO(cache != NULL && bitmapgenus != NULL);
    if (cache == NULL || bitmapgenus == NULL) return FALSO;
    *bitmapgenus = NULL;
    for (uint32_t i = 0; i < arr_GetNumElementos(cache); i++) {
        bitmapgenus_t *g = static_cast<bitmapgenus_t *>(arr_GetPuntero(cache, i));
        if (g != NULL && g->alto == alto && g->caracter == caracter) {
            g->vez_usada = sello(cache);
            *bitmapgenus = g;
            return CIERTO;
        }
    }
    return FALSO;
}

void bmpg_Guarda(array_t *cache, bitmapgenus_t *bitmapgenus)
{
    ASERTO(cache != NULL && bitmapgenus != NULL);
    if (cache == NULL || bitmapgenus == NULL) return;
    bitmapgenus->vez_usada = sello(cache);
    uint32_t n = arr_GetNumElementos(cache), menor = 0;
    for (uint32_t i = 0; i < n; i++) {
        bitmapgenus_t *g = static_cast<bitmapgenus_t *>(arr_GetPuntero(cache, i));
        if (g == NULL) {
            arr_SetPuntero(cache, i, bitmapgenus);
            return;
        }
        if (g->vez_usada < static_cast<bitmapgenus_t *>(arr_GetPuntero(cache, menor))->vez_usada) menor = i;
    }
    libera_entrada(static_cast<bitmapgenus_t *>(arr_GetPuntero(cache, menor)));
    arr_SetPuntero(cache, menor, bitmapgenus);
}

/* ---------------------------------------------------------------- the font file */

static void olvida_mallas(void);

// The sizes opened before, each with its file (NULL when damaged), its
// header and its column table: coming back to a size opens nothing.
struct fuente_abierta_t {
    BOOL vista = FALSO;
    FILE *fich = NULL;
    BOOL danyado = FALSO;
    int32_t primero = 0, ultimo = 0, base = 0, paso = 0, bytes_fila = 0, filas = 0, ancho_max = 0;
    uint32_t pos_mapa = 0;
    std::vector<uint16_t> columnas;
};
static fuente_abierta_t s_fuentes[GEN_NUM_TAMANOS];

static void olvida_fuentes(void)
{
    for (fuente_abierta_t &f : s_fuentes) {
        if (f.fich != NULL) lc_fclose(f.fich);
        f = fuente_abierta_t();
    }
}

void gen_Termina(void)
{
    olvida_mallas();
    olvida_fuentes();
    if (s_FichFont != NULL) lc_fclose(s_FichFont);
    s_FichFont = NULL;
    s_indice = -1;
    s_danyado = FALSO;
    s_columnas.clear();
    bmpg_Libera(un_bitmapgenusarray);
    un_bitmapgenusarray = NULL;
    old_tipo = INT16_MAX;
    old_alto = old_seno = old_coseno = 1e300;
    old_pixels_alto = INT32_MAX;
    s_hay_fuente = FALSO;
    for (BOOL &b : s_informado) b = FALSO;
}

static void al_salir(void) { gen_Termina(); }

static std::string ruta_fuente(int indice)
{
    return std::string(GEN_CARPETA) + "\\hlv" + std::to_string(NUMERO[indice]) + ".gft";
}

static int32_t le16(const uint8_t *b) { return static_cast<int16_t>(b[0] | (b[1] << 8)); }
static uint32_t le32(const uint8_t *b)
{
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

static BOOL lee_en(FILE *f, uint64_t pos, void *b, size_t n)
{
    return pos <= 0x7FFFFFFF && fseek(f, static_cast<long>(pos), SEEK_SET) == 0 && fread(b, 1, n, f) == n
               ? CIERTO
               : FALSO;
}

// Checks the open file's header, column table and glyphs against the file;
// the name of the failed check, or NULL when the font is sound.
static const char *comprueba_fuente(FILE *f, int indice)
{
    if (fseek(f, 0, SEEK_END) != 0) return "fichero legible";
    long longitud = ftell(f);
    uint8_t c[84];
    if (longitud < 84 || !lee_en(f, 0, c, sizeof c)) return "cabecera completa";
    s_primero = le16(c + 36);
    s_ultimo = le16(c + 38);
    s_base = le16(c + 42);
    s_paso = le16(c + 50);
    uint32_t pos_tabla = le32(c + 72);
    s_pos_mapa = le32(c + 76);
    s_bytes_fila = le16(c + 80);
    s_filas = le16(c + 82);
    if (!(0 <= s_primero && s_primero <= s_ultimo && s_ultimo <= 255)) return "0 <= primero <= ultimo <= 255";
    if (!(s_filas > OMITIDAS[indice] && s_filas <= 1024)) return "filas del mapa > filas omitidas";
    if (!(s_base > 0 && s_base <= s_filas)) return "0 < linea base <= filas del mapa";
    if (!(s_paso > 0 && s_paso <= 4096)) return "0 < anchura de fila <= 4096";
    if (s_bytes_fila <= 0) return "bytes por fila > 0";
    uint64_t n = static_cast<uint64_t>(s_ultimo - s_primero + 2);
    if (static_cast<uint64_t>(pos_tabla) + 2 * n > static_cast<uint64_t>(longitud))
        return "tabla de columnas dentro del fichero";
    if (static_cast<uint64_t>(s_pos_mapa) + uint64_t(s_bytes_fila) * uint64_t(s_filas) > uint64_t(longitud))
        return "mapa de bits dentro del fichero";
    std::vector<uint8_t> t(2 * n);
    if (!lee_en(f, pos_tabla, t.data(), t.size())) return "tabla de columnas legible";
    s_columnas.assign(n, 0);
    for (size_t i = 0; i < n; i++) s_columnas[i] = static_cast<uint16_t>(t[2 * i] | (t[2 * i + 1] << 8));
    s_ancho_max = 0;
    for (size_t i = 0; i + 1 < n; i++) {
        int32_t w = int32_t(s_columnas[i + 1]) - int32_t(s_columnas[i]);
        s_ancho_max = std::max(s_ancho_max, w);
        if (w < 0) return "columna inicial creciente";
        if (w > s_paso) return "anchura <= anchura de fila";
        if (int64_t(s_columnas[i + 1]) > 8 * int64_t(s_bytes_fila)) return "caracter dentro del mapa";
    }
    return NULL;
}

// Opens the file of size indice; a damaged or missing one is reported once
// and leaves the size marked damaged (its texts are boxes).
static void abre_fuente(int indice)
{
    if (s_indice >= 0 && s_indice < GEN_NUM_TAMANOS) {
        // the size left keeps its file and its tables for a later return
        fuente_abierta_t &a = s_fuentes[s_indice];
        a.vista = CIERTO;
        a.fich = s_FichFont;
        a.danyado = s_danyado;
        a.primero = s_primero;
        a.ultimo = s_ultimo;
        a.base = s_base;
        a.paso = s_paso;
        a.bytes_fila = s_bytes_fila;
        a.filas = s_filas;
        a.ancho_max = s_ancho_max;
        a.pos_mapa = s_pos_mapa;
        a.columnas.swap(s_columnas);
    } else if (s_FichFont != NULL) {
        lc_fclose(s_FichFont);
    }
    s_FichFont = NULL;
    s_columnas.clear();
    s_indice = indice;
    s_danyado = FALSO;
    fuente_abierta_t &v = s_fuentes[indice];
    if (v.vista) {
        s_FichFont = v.fich;
        s_danyado = v.danyado;
        s_primero = v.primero;
        s_ultimo = v.ultimo;
        s_base = v.base;
        s_paso = v.paso;
        s_bytes_fila = v.bytes_fila;
        s_filas = v.filas;
        s_ancho_max = v.ancho_max;
        s_pos_mapa = v.pos_mapa;
        s_columnas.swap(v.columnas);
        v = fuente_abierta_t();
        return;
    }
    if (!s_salida_registrada) {
        std::atexit(al_salir);
        s_salida_registrada = CIERTO;
    }
    std::string ruta = ruta_fuente(indice);
    FILE *f = lc_fopen_si_existe(ruta.c_str(), "rb");
    const char *fallo = f == NULL ? "fichero de fuente presente" : comprueba_fuente(f, indice);
    if (fallo != NULL) {
        if (f != NULL) lc_fclose(f);
        s_danyado = CIERTO;
        s_columnas.clear();
        if (!s_informado[indice]) {
            s_informado[indice] = CIERTO;
            std::string t = std::string(fallo) + ": " + ruta;
            error_aserto(t.c_str(), MODULO_FUENTE, __LINE__);
        }
        return;
    }
    s_FichFont = f;
}

// Width of a character of the open font; 0 outside its range.
static int32_t ancho_car(unsigned char c)
{
    if (s_danyado || c < s_primero || c > s_ultimo) return 0;
    size_t i = size_t(c - s_primero);
    return int32_t(s_columnas[i + 1]) - int32_t(s_columnas[i]);
}

static uint32_t s_glifos_leidos = 0;   // cache misses, for measures
uint32_t gen_GlifosLeidos(void) { return s_glifos_leidos; }

// Reads a glyph: H rows of the stride width from the strip.
static bitmap_t *gen_LeeCaracter(unsigned char c)
{
    s_glifos_leidos++;
    ASERTO(s_FichFont != NULL);
    const int32_t H = s_filas - s_filasOmitidas, w = ancho_car(c);
    bitmap_t *b = bmp_Crea(s_paso, H);
    if (s_FichFont == NULL || w <= 0) return b;
    const int32_t inicio = s_columnas[size_t(c - s_primero)];
    const size_t nbytes = size_t((inicio + w - 1) / 8 - inicio / 8 + 1);
    std::vector<uint8_t> fila(nbytes);
    for (int32_t r = 0; r < H; r++) {
        uint64_t pos = uint64_t(s_pos_mapa) + uint64_t(s_filasOmitidas + r) * uint64_t(s_bytes_fila) +
                       uint64_t(inicio / 8);
        if (!lee_en(s_FichFont, pos, fila.data(), nbytes)) break;
        for (int32_t j = 0; j < w; j++) {
            int32_t k = inicio % 8 + j;
            if (fila[size_t(k / 8)] & (0x80 >> (k % 8))) pon_pixel(b, j, r);
        }
    }
    return b;
}

// The cached glyph of c in the open font, read and stored when absent.
static const bitmap_t *glifo(unsigned char c)
{
    bitmapgenus_t *g = NULL;
    if (bmpg_Busca(un_bitmapgenusarray, static_cast<int16_t>(s_filas), c, &g)) return g->bitmap;
    g = static_cast<bitmapgenus_t *>(mem_calloc(1, sizeof(bitmapgenus_t)));
    g->bitmap = gen_LeeCaracter(c);
    g->alto = static_cast<int16_t>(s_filas);
    g->caracter = c;
    bmpg_Guarda(un_bitmapgenusarray, g);
    return g->bitmap;
}

/* ---------------------------------------------------------------- choosing the size */

BOOL gen_EligeFuente(int32_t filas, int *indice, int *factor, int32_t *diferencia)
{
    if (filas < ALTURA[0]) return FALSO;
    for (int nivel = 3; nivel >= 0; nivel--) {
        const int32_t f = nivel == 3 ? 27 : nivel == 2 ? 9 : nivel == 1 ? 3 : 1;
        const int desde = nivel > 0 ? 5 : 0;
        if (int64_t(ALTURA[desde]) * f > filas) continue;
        int mejor = desde;
        for (int i = desde; i < GEN_NUM_TAMANOS && int64_t(ALTURA[i]) * f <= filas; i++)
            if (filas - ALTURA[i] * f < filas - ALTURA[mejor] * f) mejor = i;
        *indice = mejor;
        *factor = nivel;
        *diferencia = filas - ALTURA[mejor] * f;
        return CIERTO;
    }
    return FALSO;
}

/* ---------------------------------------------------------------- geometry of a text */

// Direction of the text (world units) by the record's flag.
static void direccion(const genus_texto_t *t, double *dc, double *ds)
{
    if (t->direccion != 0) {
        *dc = t->coseno;
        *ds = t->seno;
    } else {
        *dc = t->seno;
        *ds = -t->coseno;
    }
}

// Moves of the justification: left by fh * L, up by the vertical share of h or b.
static BOOL justifica(int32_t j, double L, double h, double b, double *izq, double *arriba)
{
    if (j < 1 || j > 15) {
        error_interno("justificacion 1..15", MODULO_FUENTE, __LINE__);
        return FALSO;
    }
    int m = j % 3;
    *izq = m == 1 ? 0 : m == 2 ? L / 2 : L;
    int g = (j - 1) / 3;
    *arriba = g == 0 ? h : g == 1 ? h / 2 : g == 2 ? 0 : g == 3 ? b : b / 2;
    return CIERTO;
}

// Top-left point of the glyphs (world) for a height h and baseline distance b.
static void arriba_izquierda(const genus_texto_t *t, double h, double b, double *x, double *y)
{
    double izq = 0, arr = 0, dc, ds;
    justifica(t->justificacion, t->longitud, h, b, &izq, &arr);
    direccion(t, &dc, &ds);
    double lx = -izq, ly = arr;   // in the text's own frame, turned about the point
    *x = t->x + lx * dc - ly * ds;
    *y = t->y + lx * ds + ly * dc;
}

// The text box (BL, BR, TL, TR) for the given height, grown by `a0` before
// its start and `a` past its end along the text and by `c` on both sides
// across it (world units).
static void caja_con_margen(const genus_texto_t *t, double h, double a0, double a, double c, double e[8])
{
    double izq = 0, arr = 0, dc, ds;
    if (!justifica(t->justificacion, t->longitud, h, 8.0 * h / 9.0, &izq, &arr)) return;
    int g = (t->justificacion - 1) / 3;
    double abajo = g == 0 ? 0 : g == 1 ? h / 2 : g == 2 ? h : g == 3 ? h / 9 : 5 * h / 9;
    direccion(t, &dc, &ds);
    double lx[4] = {-izq - a0, -izq + t->longitud + a, -izq - a0, -izq + t->longitud + a};
    double ly[4] = {-abajo - c, -abajo - c, -abajo + h + c, -abajo + h + c};
    for (int i = 0; i < 4; i++) {
        e[2 * i] = t->x + lx[i] * dc - ly[i] * ds;
        e[2 * i + 1] = t->y + lx[i] * ds + ly[i] * dc;
    }
}

static void caja_texto(genus_texto_t *t, double h) { caja_con_margen(t, h, 0, 0, 0, t->esquinas); }

// Steps along the text: cumulative pixel offsets and the diagonal flag of
// each step, for n steps of the direction in pixels (rows downwards).
typedef struct pasos_t {
    std::vector<int> x, y;
    std::vector<char> diagonal;   // step i -> i + 1 moved diagonally
    int fx, fy;                   // fill offset
} pasos_t;

static void prepara_pasos(const genus_texto_t *t, int n, pasos_t *p)
{
    double dc, ds;
    direccion(t, &dc, &ds);
    double m = std::max(std::fabs(dc), std::fabs(ds));
    double ex = n * dc / m, ey = -n * ds / m;   // pixel rows grow downwards
    double sm = std::max(t->fx, t->fy);
    if (sm > 0) {
        ex *= t->fx / sm;
        ey *= t->fy / sm;
    }
    int ix = static_cast<int>(std::lround(ex)), iy = static_cast<int>(std::lround(ey));
    int mayor = std::max(std::abs(ix), std::abs(iy)), menor = std::min(std::abs(ix), std::abs(iy));
    BOOL en_x = std::abs(ix) >= std::abs(iy) ? CIERTO : FALSO;
    int sx = ix < 0 ? -1 : 1, sy = iy < 0 ? -1 : 1;
    p->x.assign(size_t(n) + 1, 0);
    p->y.assign(size_t(n) + 1, 0);
    p->diagonal.assign(size_t(n) + 1, 0);
    int64_t err = int64_t(mayor) - 2 * int64_t(menor);
    for (int i = 0; i < n; i++) {
        int x = p->x[size_t(i)], y = p->y[size_t(i)];
        if (mayor == 0) {
            // no extent: a straight step along x
            x += 1;
        } else if (err > 0) {
            if (en_x) x += sx;
            else y += sy;
            err -= 2 * int64_t(menor);
        } else {
            x += sx;
            y += sy;
            p->diagonal[size_t(i)] = 1;
            err += 2 * int64_t(mayor) - 2 * int64_t(menor);
        }
        p->x[size_t(i) + 1] = x;
        p->y[size_t(i) + 1] = y;
    }
    p->diagonal[size_t(n)] = err <= 0 ? 1 : 0;
    // Fill offset: horizontal when sine and cosine have opposite signs.
    if ((t->seno < 0) != (t->coseno < 0) && t->seno != 0 && t->coseno != 0) {
        p->fx = t->coseno >= 0 ? -1 : 1;
        p->fy = 0;
    } else {
        p->fx = 0;
        p->fy = t->coseno >= 0 ? 1 : -1;
        if (t->modo == 0) p->fy = -p->fy;
    }
}

// Across offset of row r: the along walk turned a right angle (downwards).
static inline int ax(const pasos_t *p, int r) { return -p->y[size_t(r)]; }
static inline int ay(const pasos_t *p, int r) { return p->x[size_t(r)]; }

static void plota(const genus_texto_t *t, int x, int y)
{
    if (x < INT16_MIN || x > INT16_MAX || y < INT16_MIN || y > INT16_MAX) return;
    t->f.pixel(t->datos, static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// Outline of the text box, for texts too large to step through.
static void dibuja_contorno(const genus_texto_t *t)
{
    if (t->f.linea == NULL) return;
    const double *e = t->esquinas;
    t->f.linea(t->datos, e[0], e[1], e[2], e[3]);
    t->f.linea(t->datos, e[2], e[3], e[6], e[7]);
    t->f.linea(t->datos, e[6], e[7], e[4], e[5]);
    t->f.linea(t->datos, e[4], e[5], e[0], e[1]);
}

/* ---------------------------------------------------------------- gathering a text in a mask */

// A box of window pixels, corners included; empty when x0 > x1 or y0 > y1.
struct caja_px_t {
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    bool vacia() const { return x0 > x1 || y0 > y1; }
    void une(const caja_px_t &o)
    {
        x0 = std::min(x0, o.x0);
        y0 = std::min(y0, o.y0);
        x1 = std::max(x1, o.x1);
        y1 = std::max(y1, o.y1);
    }
    void corta(const caja_px_t &o)
    {
        x0 = std::max(x0, o.x0);
        y0 = std::max(y0, o.y0);
        x1 = std::min(x1, o.x1);
        y1 = std::min(y1, o.y1);
    }
    bool toca(int a0, int b0, int a1, int b1) const { return a0 <= x1 && a1 >= x0 && b0 <= y1 && b1 >= y0; }
};

// The box that holds every pixel of a grid of W columns and R rows plotted
// from (ox, oy) along the steps: the steps only grow (or only shrink) on
// each axis, so the corners bound it; the fills stray one pixel at most.
static caja_px_t caja_rejilla(int ox, int oy, int W, int R, const pasos_t *p)
{
    caja_px_t c;
    if (W <= 0 || R <= 0) return c;
    const int jx[2] = {p->x[0], p->x[size_t(W - 1)]}, jy[2] = {p->y[0], p->y[size_t(W - 1)]};
    const int rx[2] = {-p->y[0], -p->y[size_t(R - 1)]}, ry[2] = {p->x[0], p->x[size_t(R - 1)]};
    c.x0 = ox + std::min(jx[0], jx[1]) + std::min(rx[0], rx[1]) - 2;
    c.x1 = ox + std::max(jx[0], jx[1]) + std::max(rx[0], rx[1]) + 2;
    c.y0 = oy + std::min(jy[0], jy[1]) + std::min(ry[0], ry[1]) - 2;
    c.y1 = oy + std::max(jy[0], jy[1]) + std::max(ry[0], ry[1]) + 2;
    return c;
}

// One byte a pixel of a box within the clip; the text's pixels are set in
// it and then handed over at once.  The bytes run
// MARGEN pixels past the box on every side, so that the walk of a glyph
// column along its rows within two pixels of the box may set the fills
// beside them and beside the row before (two pixels farther at most)
// without checking them; only the box is put down.
#define MARGEN 4
struct mascara_t {
    caja_px_t caja;
    int x0 = 0, y0 = 0;          // pixel of the first byte
    int ancho = 0, alto = 0;     // with the margins
    uint8_t *px = nullptr;
    void pon(int x, int y)
    {
        if (unsigned(x - x0) < unsigned(ancho) && unsigned(y - y0) < unsigned(alto))
            px[size_t(y - y0) * size_t(ancho) + size_t(x - x0)] = 1;
    }
};

static std::vector<uint8_t> s_mascara;   // reused from text to text

// The box outside which nothing shows, when the caller takes masks.
static BOOL recorte(const genus_texto_t *t, caja_px_t *c)
{
    if (t->f.recorte == NULL || t->f.pixeles == NULL) return FALSO;
    t->f.recorte(t->datos, &c->x0, &c->y0, &c->x1, &c->y1);
    c->x0 = std::max(c->x0, int(INT16_MIN));
    c->y0 = std::max(c->y0, int(INT16_MIN));
    c->x1 = std::min(c->x1, int(INT16_MAX));
    c->y1 = std::min(c->y1, int(INT16_MAX));
    return CIERTO;
}

// A clear mask on the box (not empty).
static mascara_t mascara(const caja_px_t &c)
{
    mascara_t m;
    m.caja = c;
    m.x0 = c.x0 - MARGEN;
    m.y0 = c.y0 - MARGEN;
    m.ancho = c.x1 - c.x0 + 1 + 2 * MARGEN;
    m.alto = c.y1 - c.y0 + 1 + 2 * MARGEN;
    const size_t n = size_t(m.ancho) * size_t(m.alto);
    if (s_mascara.size() < n) s_mascara.resize(n);
    std::memset(s_mascara.data(), 0, n);
    m.px = s_mascara.data();
    return m;
}

// Hands the box's pixels over to the caller.
static void vierte(const genus_texto_t *t, const mascara_t &m)
{
    const uint8_t *inicio = m.px + size_t(m.caja.y0 - m.y0) * size_t(m.ancho) + size_t(m.caja.x0 - m.x0);
    t->f.pixeles(t->datos, m.caja.x0, m.caja.y0, m.caja.x1 - m.caja.x0 + 1, m.caja.y1 - m.caja.y0 + 1, inicio,
                 m.ancho);
}

/* ---------------------------------------------------------------- the box of texts without bitmap */

// Walks the filled box of filas rows and columnas columns from (ox, oy).
template <class Plota>
static void recorre_caja(const genus_texto_t *t, int64_t filas, int64_t columnas, int ox, int oy, const pasos_t &p,
                         Plota plota_px)
{
    BOOL girado = t->seno != 0 ? CIERTO : FALSO;
    for (int j = 0; j < columnas; j++) {
        int bx = ox + p.x[size_t(j)], by = oy + p.y[size_t(j)];
        BOOL diag = j > 0 && p.diagonal[size_t(j - 1)] ? CIERTO : FALSO;
        int lfx = INT32_MIN, lfy = INT32_MIN;
        for (int r = 0; r < filas; r++) {
            int px = bx + ax(&p, r), py = by + ay(&p, r);
            plota_px(px, py);
            if (!girado || !diag) continue;
            if (p.diagonal[size_t(r)]) {
                plota_px(px + p.fx, py + p.fy);
                lfx = px + p.fx;
                lfy = py + p.fy;
            }
            if (r > 0 && p.diagonal[size_t(r - 1)]) {
                int qx = bx + ax(&p, r - 1) + p.fx, qy = by + ay(&p, r - 1) + p.fy;
                if (qx != lfx || qy != lfy) {
                    plota_px(qx, qy);
                    lfx = qx;
                    lfy = qy;
                }
            }
        }
    }
}

static void dibuja_caja(const genus_texto_t *t, double m)
{
    double pix = t->f.long_a_pixels(t->datos, t->alto) * m;
    if (!(pix < 1e9)) pix = 1e9;
    int64_t filas = static_cast<int64_t>(std::floor(pix));
    if (filas <= 0) {
        if (t->f.linea != NULL) t->f.linea(t->datos, t->esquinas[0], t->esquinas[1], t->esquinas[2], t->esquinas[3]);
        return;
    }
    double lpix = t->f.long_a_pixels(t->datos, t->longitud) * m;
    if (!(lpix < 1e9)) lpix = 1e9;
    int64_t columnas = std::max(filas, static_cast<int64_t>(std::ceil(lpix)));
    if (filas > GEN_MAX_PASOS || columnas > GEN_MAX_PASOS) {
        dibuja_contorno(t);
        return;
    }
    double x, y;
    arriba_izquierda(t, t->alto, 8.0 * t->alto / 9.0, &x, &y);
    int16_t ox, oy;
    t->f.a_pixels(t->datos, x, y, &ox, &oy);
    pasos_t p;
    prepara_pasos(t, int(std::max(filas, columnas)), &p);
    caja_px_t clip;
    if (recorte(t, &clip)) {
        caja_px_t c = caja_rejilla(ox, oy, int(columnas), int(filas), &p);
        c.corta(clip);
        if (c.vacia()) return;
        mascara_t k = mascara(c);
        recorre_caja(t, filas, columnas, ox, oy, p, [&k](int px, int py) { k.pon(px, py); });
        vierte(t, k);
        return;
    }
    recorre_caja(t, filas, columnas, ox, oy, p, [t](int px, int py) { plota(t, px, py); });
}

/* ---------------------------------------------------------------- drawing from bitmaps */

// A glyph being enlarged and plotted: one byte a pixel, column by column,
// so that the plotting loop (down each column) reads memory in order.
struct malla_t {
    int ancho = 0, alto = 0;
    std::vector<uint8_t> px;
    malla_t(int w, int h) : ancho(w), alto(h), px(size_t(w > 0 && h > 0 ? w : 0) * size_t(h > 0 ? h : 0)) {}
    BOOL en(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < ancho && y < alto && px[size_t(x) * size_t(alto) + size_t(y)] != 0;
    }
    void pon(int x, int y)
    {
        if (x >= 0 && y >= 0 && x < ancho && y < alto) px[size_t(x) * size_t(alto) + size_t(y)] = 1;
    }
};

// One enlargement level: every pixel a 3 x 3 cell, smoothed by its
// neighbours.  Every write stays inside the new grid: the cells past the
// right, top and bottom of a pixel's own are written only when the
// neighbour that asks for them exists.
static malla_t amplia(const malla_t &b)
{
    malla_t n(3 * b.ancho, 3 * b.alto);
    const size_t H = size_t(b.alto), H3 = size_t(n.alto);
    for (int x = 0; x < b.ancho; x++) {
        const uint8_t *c = b.px.data() + size_t(x) * H;
        const uint8_t *d = x + 1 < b.ancho ? c + H : NULL;   // the next column
        uint8_t *n0 = n.px.data() + size_t(3 * x) * H3, *n1 = n0 + H3, *n2 = n1 + H3;
        uint8_t *n3 = d != NULL ? n2 + H3 : NULL;
        for (int y = 0; y < b.alto; y++) {
            if (!c[y]) continue;
            const size_t Y = size_t(3 * y);
            n1[Y + 1] = n0[Y + 1] = n2[Y + 1] = n1[Y] = n1[Y + 2] = 1;
            if (y + 1 < b.alto && c[y + 1]) n0[Y + 2] = n0[Y + 3] = n2[Y + 2] = n2[Y + 3] = 1;
            if (d == NULL) continue;
            if (d[y]) n2[Y] = n2[Y + 2] = n3[Y] = n3[Y + 2] = 1;
            if (y > 0 && d[y - 1]) n2[Y] = n2[Y - 1] = n3[Y] = n3[Y - 1] = 1;
            if (y + 1 < b.alto && d[y + 1]) n2[Y + 2] = n2[Y + 3] = n3[Y + 2] = n3[Y + 3] = 1;
        }
    }
    return n;
}

// The enlarged grids of the glyphs, by size, enlargement level and
// character: a text of a size and level seen before is laid out with no
// enlarging.  Past a memory budget the least recently used grids go; the
// largest level (texts taller than a screen or so) has a budget of its
// own, so that its grids never push out those of ordinary texts.
static const size_t BYTES_MALLAS[2] = {size_t(32) << 20, size_t(64) << 20};
struct malla_guardada_t {
    std::shared_ptr<const malla_t> malla;
    uint64_t uso;
};
static std::unordered_map<uint32_t, malla_guardada_t> s_mallas;
static size_t s_bytes_mallas[2] = {0, 0};
static uint64_t s_uso_mallas = 0;

static int clase_malla(uint32_t clave) { return ((clave >> 8) & 0xFF) == 3 ? 1 : 0; }

static void olvida_mallas(void)
{
    s_mallas.clear();
    s_bytes_mallas[0] = s_bytes_mallas[1] = 0;
}

// Drops the least recently used grids of the class until n more bytes fit.
static void haz_sitio(int clase, size_t n)
{
    while (s_bytes_mallas[clase] > 0 && s_bytes_mallas[clase] + n > BYTES_MALLAS[clase]) {
        auto viejo = s_mallas.end();
        for (auto it = s_mallas.begin(); it != s_mallas.end(); ++it)
            if (clase_malla(it->first) == clase && (viejo == s_mallas.end() || it->second.uso < viejo->second.uso))
                viejo = it;
        if (viejo == s_mallas.end()) break;
        s_bytes_mallas[clase] -= viejo->second.malla->px.size();
        s_mallas.erase(viejo);
    }
}

// The grid of glyph c (w columns of the stride-wide bitmap) of the open
// font at the current enlargement level.
static std::shared_ptr<const malla_t> malla_glifo(unsigned char c, int32_t w)
{
    const uint32_t clave = (uint32_t(s_indice) << 16) | (uint32_t(factor_ampliacion) << 8) | uint32_t(c);
    auto it = s_mallas.find(clave);
    if (it != s_mallas.end()) {
        it->second.uso = ++s_uso_mallas;
        return it->second.malla;
    }
    const bitmap_t *g = glifo(c);
    const int32_t H = g->alto;
    malla_t nivel(w, H);
    for (int r = 0; r < H; r++)
        for (int j = 0; j < w; j++)
            if (pixel_de(g, j, r)) nivel.pon(j, r);
    for (int k = 1; k <= factor_ampliacion; k++) nivel = amplia(nivel);
    const int clase = clase_malla(clave);
    haz_sitio(clase, nivel.px.size());
    s_bytes_mallas[clase] += nivel.px.size();
    auto m = std::make_shared<const malla_t>(std::move(nivel));
    s_mallas.emplace(clave, malla_guardada_t{m, ++s_uso_mallas});
    return m;
}

// The rows r of [0, R) whose pixel v(r) lies in lo..hi, v monotone in r:
// [*desde, *hasta).
template <class V>
static void filas_entre(int R, int lo, int hi, V v, int *desde, int *hasta)
{
    auto primera = [R](auto cumple) {
        int a = 0, b = R;
        while (a < b) {
            int m = a + (b - a) / 2;
            if (cumple(m)) b = m;
            else a = m + 1;
        }
        return a;
    };
    if (v(0) <= v(R - 1)) {
        *desde = std::max(*desde, primera([&](int r) { return v(r) >= lo; }));
        *hasta = std::min(*hasta, primera([&](int r) { return v(r) > hi; }));
    } else {
        *desde = std::max(*desde, primera([&](int r) { return v(r) <= hi; }));
        *hasta = std::min(*hasta, primera([&](int r) { return v(r) < lo; }));
    }
}

// The walk of one glyph column into a mask, for the rows [desde, hasta)
// whose pixels lie within two pixels of the mask's box: the same pixels as
// the walk of plota_malla.  That walk remembers its last fill and skips a
// fill equal to it; away from pixel (0, 0), its first value, what that
// changes is only whether the fill beside the previous row's pixel was
// the last one set (k below), which a row clear in both columns resets, so
// the walk starts from the last such row before desde.  desp[r] is row r's
// offset in the mask from the column's first pixel, base that pixel's
// place and df the offset of the fills.
static void columna_en_mascara(mascara_t *m, const uint8_t *col, const uint8_t *ant, const char *diag, bool D,
                               int desde, int hasta, ptrdiff_t base, const ptrdiff_t *desp, ptrdiff_t df, bool recta)
{
    if (recta && !D) {
        // no diagonal step across the text nor from the column before: no fill, only the column's pixels
        uint8_t *M = m->px + base;
        for (int r = desde; r < hasta; r++) M[desp[r]] |= col[r];
        return;
    }
    int r = desde;
    while (r > 0 && (col[r - 1] | ant[r - 1]) != 0) r--;
    bool k = false;
    for (; r < desde; r++) {
        const bool c0 = col[r] != 0, c1 = col[r + 1] != 0, l0 = ant[r] != 0, l1 = ant[r + 1] != 0;
        const bool s0 = diag[r] != 0, sa = r > 0 && diag[r - 1] != 0, la = r > 0 && ant[r - 1] != 0;
        const bool A = c0 && s0 && l1 && D, Bc = c0 && sa && la && (D || !l0), Cc = s0 && l0 && c1 && (D || !l1);
        const bool Bp = Bc && (A || !k);
        k = A ? !Bc : (Cc && !Bp);
    }
    uint8_t *M = m->px;
    r = desde;
    if (r == 0 && r < hasta) {
        // the first row has no row before it: no fill beside it
        const bool c0 = col[0] != 0, c1 = col[1] != 0, l0 = ant[0] != 0, l1 = ant[1] != 0, s0 = diag[0] != 0;
        const bool A = c0 && s0 && l1 && D, C = !A && s0 && l0 && c1 && (D || !l1);
        M[base + desp[0]] |= uint8_t(c0);
        M[base + desp[0] + df] |= uint8_t(A || C);
        k = A || C;
        r = 1;
    }
    // the grid bytes and the step flags are 0 or 1: the rule in bit operations
    const unsigned d = D ? 1u : 0u;
    for (; r < hasta; r++) {
        // rows clear in both columns set nothing: skip them a word at a time
        if (r + 8 <= hasta) {
            uint64_t a, c;
            std::memcpy(&a, ant + r, 8);
            std::memcpy(&c, col + r, 8);
            if ((a | c) == 0) {
                k = false;
                r += 7;
                continue;
            }
        }
        const unsigned c0 = col[r], c1 = col[r + 1], l0 = ant[r], l1 = ant[r + 1], la = ant[r - 1];
        const unsigned s0 = unsigned(diag[r]), sa = unsigned(diag[r - 1]);
        const unsigned A = c0 & s0 & l1 & d, Bc = c0 & sa & la & (d | (l0 ^ 1u));
        const unsigned Cc = s0 & l0 & c1 & (d | (l1 ^ 1u));
        const unsigned Bp = Bc & (A | (unsigned(k) ^ 1u));
        const unsigned C = Cc & (A ^ 1u) & (Bp ^ 1u);
        const ptrdiff_t i = base + desp[r];
        M[i] |= uint8_t(c0);
        M[i + df] |= uint8_t(A | C);
        M[base + desp[r - 1] + df] |= uint8_t(Bp);
        k = ((A & (Bc ^ 1u)) | ((A ^ 1u) & C)) != 0;
    }
}

// Plots one glyph's grid from pixel (ox, oy) through plota_px; columns
// whose box columna() refuses are skipped.  With a mask (and desp, the
// offsets of columna_en_mascara), columns away from pixel (0, 0) are
// walked straight into it, and only along their rows near its box.
template <class Plota, class Columna>
static void plota_malla(const malla_t &b, int ox, int oy, const pasos_t *p, Plota plota_px, Columna columna,
                        mascara_t *m = nullptr, const ptrdiff_t *desp = nullptr, bool recta = false)
{
    static std::vector<uint8_t> vacia;   // the column before the first
    if (vacia.size() < size_t(std::max(b.alto, 0))) vacia.assign(size_t(b.alto), 0);
    const int bloque = factor_ampliacion == 3 ? 27 : factor_ampliacion == 2 ? 9 : factor_ampliacion == 1 ? 3 : 1;
    // A cached glyph may have more rows than the walk has steps (two sizes
    // whose files share a strip height share their glyphs): the rows walked
    // are bounded by the steps, the columns by both the steps and the grid.
    const int S = b.alto, R = std::min(b.alto, int(p->x.size())), W = b.ancho;
    for (int j = 0; j < W && j < int(p->x.size()); j++) {
        const int bx = ox + p->x[size_t(j)], by = oy + p->y[size_t(j)];
        bool cerca_origen = true, entera = false;
        if (R > 0) {
            // the column runs straight from its first row to its last; the
            // fills stray one pixel at most
            const int x0 = bx + ax(p, 0), y0 = by + ay(p, 0), x1 = bx + ax(p, R - 1), y1 = by + ay(p, R - 1);
            const int cx0 = std::min(x0, x1) - 2, cy0 = std::min(y0, y1) - 2;
            const int cx1 = std::max(x0, x1) + 2, cy1 = std::max(y0, y1) + 2;
            if (!columna(cx0, cy0, cx1, cy1)) continue;
            cerca_origen = cx0 <= 0 && cx1 >= 0 && cy0 <= 0 && cy1 >= 0;
            // every row's pixel within two of the mask's box: the whole column is walked
            if (m != nullptr)
                entera = cx0 + 4 >= m->caja.x0 && cx1 - 4 <= m->caja.x1 && cy0 + 4 >= m->caja.y0 &&
                         cy1 - 4 <= m->caja.y1;
            if (cerca_origen && R > 1) {
                // whether a fill can fall on (0, 0): a row's pixel within one of it
                int desde = 0, hasta = R;
                filas_entre(R, -1 - bx, 1 - bx, [p](int r) { return ax(p, r); }, &desde, &hasta);
                filas_entre(R, -1 - by, 1 - by, [p](int r) { return ay(p, r); }, &desde, &hasta);
                cerca_origen = desde < hasta;
            }
        }
        const BOOL D = j > 0 && std::abs(p->x[size_t(j)] - p->x[size_t(j - 1)]) +
                                        std::abs(p->y[size_t(j)] - p->y[size_t(j - 1)]) > 1
                           ? CIERTO
                           : FALSO;
        // the column and the one before it, read straight from the grid
        const uint8_t *col = b.px.data() + size_t(j) * size_t(S);
        const uint8_t *ant = j > 0 ? col - S : vacia.data();
        const char *diag = p->diagonal.data();   // longer than R: the steps outnumber the rows
        auto P = [&](int r, int *x, int *y) {
            *x = bx + ax(p, r);
            *y = by + ay(p, r);
        };
        if (m != nullptr && !cerca_origen && R > 1) {
            int desde = 0, hasta = R - 1;
            const caja_px_t &l = m->caja;
            if (!entera) {
                filas_entre(R, l.x0 - bx - 2, l.x1 - bx + 2, [p](int r) { return ax(p, r); }, &desde, &hasta);
                filas_entre(R, l.y0 - by - 2, l.y1 - by + 2, [p](int r) { return ay(p, r); }, &desde, &hasta);
            }
            if (desde < hasta)
                columna_en_mascara(m, col, ant, diag, D != 0, desde, hasta,
                                   ptrdiff_t(by - m->y0) * m->ancho + ptrdiff_t(bx - m->x0), desp,
                                   ptrdiff_t(p->fy) * m->ancho + p->fx, recta);
        } else {
            int Fx = 0, Fy = 0;
            if (j % bloque == 0) Fx = Fy = 0;
            for (int r = 0; r + 1 < R; r++) {
                const bool c0 = col[r] != 0, c1 = col[r + 1] != 0, l0 = ant[r] != 0, l1 = ant[r + 1] != 0;
                const bool s0 = diag[r] != 0;
                if (!c0 && !(s0 && l0 && c1 && (D || !l1))) continue;   // nothing at this row
                int x, y;
                P(r, &x, &y);
                BOOL relleno = FALSO;
                if (c0) {
                    plota_px(x, y);
                    if (s0 && l1 && D) {
                        Fx = x + p->fx;
                        Fy = y + p->fy;
                        plota_px(Fx, Fy);
                        relleno = CIERTO;
                    }
                    if (r > 0 && diag[r - 1] && ant[r - 1] && (D || !l0)) {
                        int qx, qy;
                        P(r - 1, &qx, &qy);
                        qx += p->fx;
                        qy += p->fy;
                        if (qx != Fx || qy != Fy) {
                            plota_px(qx, qy);
                            Fx = qx;
                            Fy = qy;
                            relleno = CIERTO;
                        }
                    }
                }
                if (!relleno && s0 && l0 && c1 && (D || !l1)) {
                    int qx = x + p->fx, qy = y + p->fy;
                    if (qx != Fx || qy != Fy) {
                        plota_px(qx, qy);
                        Fx = qx;
                        Fy = qy;
                    }
                }
            }
        }
        if (R > 0 && col[R - 1]) {
            int x, y;
            P(R - 1, &x, &y);
            plota_px(x, y);
        }
    }
}

// A glyph laid on the text: its grid and the pixel of its top-left corner.
struct colocado_t {
    std::shared_ptr<const malla_t> malla;
    int ox, oy;
};

// Plots the laid glyphs: gathered in a mask when the caller takes masks,
// else pixel by pixel.
static void plota_colocados(const genus_texto_t *t, const std::vector<colocado_t> &g, const pasos_t *p)
{
    caja_px_t clip;
    if (recorte(t, &clip)) {
        caja_px_t c;
        for (const colocado_t &e : g) {
            const int W = std::min(e.malla->ancho, int(p->x.size()));
            caja_px_t u = caja_rejilla(e.ox, e.oy, W, std::min(e.malla->alto, int(p->x.size())), p);
            u.corta(clip);
            if (!u.vacia()) c.une(u);
        }
        if (c.vacia()) return;
        mascara_t k = mascara(c);
        int R = 0;
        for (const colocado_t &e : g) R = std::max(R, e.malla->alto);
        static std::vector<ptrdiff_t> desp;   // reused from text to text
        desp.assign(size_t(std::max(R, 0)), 0);
        for (int r = 0; r < R && r < int(p->x.size()); r++)
            desp[size_t(r)] = ptrdiff_t(ay(p, r)) * k.ancho + ax(p, r);
        // whether the walk across the text has no diagonal step (texts along the axes)
        bool recta = true;
        for (int r = 0; r < R && r < int(p->diagonal.size()) && recta; r++) recta = p->diagonal[size_t(r)] == 0;
        for (const colocado_t &e : g)
            plota_malla(
                *e.malla, e.ox, e.oy, p, [&k](int x, int y) { k.pon(x, y); },
                [&k](int x0, int y0, int x1, int y1) { return k.caja.toca(x0, y0, x1, y1); }, &k, desp.data(), recta);
        vierte(t, k);
        return;
    }
    for (const colocado_t &e : g)
        plota_malla(
            *e.malla, e.ox, e.oy, p, [t](int x, int y) { plota(t, x, y); },
            [t](int x0, int y0, int x1, int y1) {
                return t->f.caja_visible == NULL || t->f.caja_visible(t->datos, x0, y0, x1, y1);
            });
}

static void dibuja_bitmaps(genus_texto_t *t, const double *tabla, double margen)
{
    ASERTO(s_FichFont != NULL && t->m_texto != NULL);
    if (s_FichFont == NULL || t->m_texto == NULL) return;
    const int32_t H = s_filas - s_filasOmitidas;
    const int bloque = factor_ampliacion == 3 ? 27 : factor_ampliacion == 2 ? 9 : factor_ampliacion == 1 ? 3 : 1;
    double prop = 0;
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(t->m_texto); *c; c++) prop += tabla[*c];
    double col = std::max(double(H), std::ceil(prop * s_filas)) * bloque;
    if (!(col <= GEN_MAX_PASOS) || H * bloque > GEN_MAX_PASOS) {
        dibuja_contorno(t);
        return;
    }
    static pasos_t p;   // reused from text to text: its tables keep their room
    prepara_pasos(t, int(col), &p);
    double x0, y0;
    double b = double(s_base - s_filasOmitidas) * t->alto / double(s_base);
    arriba_izquierda(t, t->alto, b, &x0, &y0);
    double natural = prop * t->alto;
    double estira = natural != 0 ? t->longitud / natural : 0;
    t->dx = static_cast<int16_t>(m_diferencia * t->seno / 2 + static_cast<int16_t>(s_desplazamiento * t->coseno));
    t->dy = static_cast<int16_t>(m_diferencia * t->coseno / 2 - static_cast<int16_t>(s_desplazamiento * t->seno));
    double dc, ds;
    direccion(t, &dc, &ds);
    const double mp = std::max(std::fabs(dc), std::fabs(ds)), ppm = t->f.long_a_pixels(t->datos, 1.0);
    double S = 0;
    static std::vector<colocado_t> colocados;
    colocados.clear();
    caja_px_t clip;
    const BOOL hay_recorte = recorte(t, &clip);
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(t->m_texto); *c; c++) {
        int32_t w = ancho_car(*c);
        if (w <= 0) continue;
        double pr = tabla[*c];
        double k = std::floor((pr - double(w) / s_filas) * 5000) / 10000;
        double a = (S + k) * t->alto * estira, l = double(w) / s_filas * t->alto;
        S += pr;
        double ox = x0 + a * dc, oy = y0 + a * ds;         // top-left of the cell
        if (t->f.visible != NULL && !hay_recorte && margen < 1e300 && mp > 0 && ppm > 0) {
            // The cell as the glyph is drawn: its columns and rows in pixels
            // (a step of the walk is a pixel on the major axis) and the rows
            // left over, grown by the pixels of the shifts, the fills and the
            // rounding.  With a clip, the glyph's pixel box below decides alone.
            const double L = std::max(l, double(w) * bloque / mp / ppm) + 2 * margen;
            const double A = std::max(t->alto, (double(H) * bloque / mp + m_diferencia) / ppm) + 2 * margen;
            const double tlx = ox - margen * dc - margen * ds, tly = oy - margen * ds + margen * dc;
            const double blx = tlx + A * ds, bly = tly - A * dc;
            double e[8] = {blx, bly, blx + L * dc, bly + L * ds, tlx, tly, tlx + L * dc, tly + L * ds};
            if (!t->f.visible(t->datos, e, t->ventana)) continue;
        }
        int16_t px, py;
        t->f.a_pixels(t->datos, ox, oy, &px, &py);
        if (hay_recorte) {
            // a glyph whose pixels all fall outside the clip is not even enlarged
            caja_px_t g = caja_rejilla(px + t->dx, py + t->dy, std::min(w * bloque, int32_t(p.x.size())), H * bloque, &p);
            g.corta(clip);
            if (g.vacia()) continue;
        }
        colocados.push_back({malla_glifo(*c, w), px + t->dx, py + t->dy});
    }
    plota_colocados(t, colocados, &p);
    colocados.clear();   // the grids go back to the store alone
}

/* ---------------------------------------------------------------- the text */

static gen_observador_t s_observador = NULL;

gen_observador_t gen_PonObservador(gen_observador_t observador)
{
    gen_observador_t antes = s_observador;
    s_observador = observador;
    return antes;
}

void gen_DibujaTexto(int16_t tipo, const char *texto, double x, double y, double alto, double seno, double coseno,
                     double seno_alto, double coseno_alto, int32_t justificacion, double longitud,
                     int16_t direccion_flag, double fx, double fy, const int32_t ventana[8], int16_t modo,
                     const gen_funciones_t *funciones, void *datos)
{
    ASERTO(texto != NULL && funciones != NULL);
    if (texto == NULL || funciones == NULL) return;
    if (un_bitmapgenusarray == NULL) un_bitmapgenusarray = bmpg_Crea();
    genus_texto_t gtxt{};
    gtxt.seno = seno;
    gtxt.coseno = coseno;
    gtxt.justificacion = justificacion;
    gtxt.alto = alto;
    gtxt.longitud = longitud;
    gtxt.direccion = direccion_flag;
    gtxt.x = gtxt.x0 = x;
    gtxt.y = gtxt.y0 = y;
    gtxt.fx = fx;
    gtxt.fy = fy;
    gtxt.tipo = tipo;
    gtxt.f = *funciones;
    gtxt.datos = datos;
    gtxt.modo = modo;
    if (ventana != NULL) memcpy(gtxt.ventana, ventana, sizeof gtxt.ventana);
    if (justificacion < 1 || justificacion > 15) {
        error_interno("justificacion 1..15", MODULO_FUENTE, __LINE__);
        return;
    }
    gtxt.num_car = static_cast<int32_t>(strlen(texto));
    if (gtxt.num_car == 0) return;
    double prop = 0;
    vfont_longitud_texto(texto, 1.0, 0.0, 0, &prop);
    if (longitud * 1.01 < prop * alto && prop > 0) gtxt.alto = longitud / prop;
    if (modo == 0) {
        ASERTO(gtxt.f.trasladar_punto != NULL);
        if (gtxt.f.trasladar_punto != NULL) gtxt.f.trasladar_punto(datos, &gtxt.x, &gtxt.y);
    }
    double pix = gtxt.f.long_a_pixels(datos, gtxt.alto);
    double m = std::max(std::fabs(seno_alto), std::fabs(coseno_alto));
    double filas_d = std::floor(pix * m);
    int32_t filas = filas_d < 1e9 ? static_cast<int32_t>(filas_d) : 1000000000;
    BOOL igual = std::fabs(double(tipo) - old_tipo) < 1e-9 && std::fabs(alto - old_alto) < 1e-9 &&
                 std::fabs(seno - old_seno) < 1e-9 && std::fabs(coseno - old_coseno) < 1e-9 &&
                 filas == old_pixels_alto;
    if (!igual) {
        old_tipo = tipo;
        old_alto = alto;
        old_seno = seno;
        old_coseno = coseno;
        old_pixels_alto = filas;
        s_hay_fuente = FALSO;
        if (filas >= 2 && filas <= GEN_MAX_PASOS) {   // taller texts are drawn as their box
            if (tipo != 0) {
                error_interno("tipo de fuente 0", MODULO_FUENTE, __LINE__);
            } else {
                int indice = 0, nivel = 0;
                int32_t dif = 0;
                if (gen_EligeFuente(filas, &indice, &nivel, &dif)) {
                    factor_ampliacion = nivel;
                    m_diferencia = dif;
                    s_filasOmitidas = OMITIDAS[indice];
                    s_desplazamiento = indice < 3 ? 0.5 : indice < 6 ? 1 : indice < 8 ? 1.5 : 3;
                    if (indice != s_indice) abre_fuente(indice);
                    s_hay_fuente = CIERTO;
                }
            }
        }
    }
    const BOOL de_bitmaps = s_hay_fuente && !s_danyado && s_FichFont != NULL ? CIERTO : FALSO;
    // The cull, before any glyph or pixel work, on a box that holds every
    // pixel the text can put down (world units): across, the glyphs hang
    // from their top line, which a baseline justification puts inside the
    // box or below it by the font's baseline rule, by their rows in pixels
    // and the rows left over; along, a glyph starts before its advance by
    // half its width at most (stretched with the text) and runs its columns
    // in pixels, the widest at most, past the end, and a box text is at
    // least as long as it is high; and a few pixels all round for the
    // shifts, the fills and the rounding.
    const double ppm = gtxt.f.long_a_pixels(datos, 1.0);
    const double mp = std::max(std::fabs(seno), std::fabs(coseno));   // a step of the walk, on the major axis
    const double margen = ppm > 0 && mp > 0 ? 8.0 / ppm : 1e300;
    if (gtxt.f.visible != NULL && margen < 1e300) {
        const double natural = prop * gtxt.alto;
        const double estira = natural > 0 ? std::max(1.0, longitud / natural) : 1.0;
        double a0 = 0, a = alto, c = alto;
        if (de_bitmaps && s_filas > 0 && s_base > 0) {
            const int bloque = factor_ampliacion == 3 ? 27 : factor_ampliacion == 2 ? 9 : factor_ampliacion == 1 ? 3 : 1;
            const double filas_px = (double(s_filas - s_filasOmitidas) * bloque / mp + m_diferencia) / ppm;
            const double b = double(s_base - s_filasOmitidas) * gtxt.alto / double(s_base);
            c = std::max(alto, filas_px) + std::max(0.0, -b);
            const double ancho_rel = double(s_ancho_max) / s_filas;
            a0 = (ancho_rel / 2 + 1e-3) * gtxt.alto * estira;
            a = alto + ancho_rel * gtxt.alto * estira + double(s_ancho_max) * bloque / mp / ppm;
        }
        double e[8];
        caja_con_margen(&gtxt, alto, a0 + margen, a + margen, c + margen, e);
        if (!gtxt.f.visible(datos, e, gtxt.ventana)) return;
    }
    caja_texto(&gtxt, alto);
    gtxt.m_texto = static_cast<char *>(mem_malloc(size_t(gtxt.num_car) + 1));
    memcpy(gtxt.m_texto, texto, size_t(gtxt.num_car) + 1);
    const double *tabla = vfont_tabla_proporciones(0);
    ASERTO(tabla != NULL);
    gtxt.f.a_pixels(datos, gtxt.x, gtxt.y, &gtxt.px, &gtxt.py);
    gtxt.s_filasOmitidas = s_filasOmitidas;
    if (de_bitmaps) dibuja_bitmaps(&gtxt, tabla, margen);
    else dibuja_caja(&gtxt, m);
    if (s_observador != NULL) s_observador(gtxt.m_texto, !de_bitmaps, filas, gtxt.px, gtxt.py);
    mem_free(gtxt.m_texto);
}
