// leefus.cpp - the floor outline of the reinforcement mode from the group's
// export file (leefus.h).
#include "leefus.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "array.h"
#include "atrib.h"
#include "dibuni.h"
#include "escalas.h"
#include "fichplan.h"
#include "lsdibujo.h"
#include "primitiv.h"
#include "rotulos.h"
#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vikpixel.h"
#include "vplan.h"
#include "zonas.h"

// Loads a group's export file whole into memory and walks its sections with a bounds-checked
// cursor, either keeping the geometry as segment lists or drawing it at once. leefus_lee also
// walks the text part to check it and stores its offset; leefus_dibuja_textos later reads the file
// again and draws from that offset the texts whose view flags are on. The extents, the offset and
// the flags are module state that outlives a call, so texts can be drawn only after a successful
// read. Sections have no names in the file, so their order in the code is the format.
#define MODULO_FUENTE "leefus (ARMFORJ)"

static const uint16_t PATRON_TEXTOS = 0xEEEE;
static const uint16_t PATRON_CONTINUO = 0xFFFF;

namespace {

// Inverted extremes, so that the first point given to amplia sets both corners.
punto_t s_min = {DBL_MAX, DBL_MAX}, s_max = {-DBL_MAX, -DBL_MAX};
// Offset of the text part in the last file read; 0 means none. A real offset cannot be 0, since
// the geometry sections come first.
int32_t s_posTxt = 0;   // lfPosTxt
BOOL s_vistas[4] = {FALSO, FALSO, FALSO, FALSO};

enum { SEC_SEGMENTOS = 0, SEC_CIRCULOS = 1, SEC_TEXTOS = 2 };
enum { GUARDA = 0, DIBUJA = 1, SALTA = 2 };

// The bytes of a file, read with every length checked against what is left.
struct cursor_t {
    // A reference, not a copy: the byte vector must outlive the cursor and stay unchanged while it
    // is in use.
    const std::vector<uint8_t> &b;
    size_t pos = 0;
    BOOL corto = FALSO;     // the file ends inside an item
    BOOL formato = FALSO;   // a section is not a whole number of its items
    explicit cursor_t(const std::vector<uint8_t> &bytes) : b(bytes) {}
    BOOL bien() const { return !corto && !formato; }
    BOOL quedan(size_t n)
    {
        // pos moves only over bytes already checked, so it does not pass the size and the
        // subtraction cannot wrap. Once set, corto stays set and later requests fail too.
        if (b.size() - pos < n) corto = CIERTO;
        return !corto;
    }
    BOOL palabra(int16_t *v)
    {
        // Any earlier failure also refuses the read and leaves *v as it was, so callers may chain
        // reads and test once.
        if (!bien() || !quedan(2)) return FALSO;
        *v = (int16_t)(uint16_t)(b[pos] | (b[pos + 1] << 8));
        pos += 2;
        return CIERTO;
    }
    // Makes no check of its own: the caller must have asked quedan for these 8 bytes.
    double real()
    {
        double d;
        std::memcpy(&d, &b[pos], 8);   // the platforms of the suite are little-endian
        pos += 8;
        return d;
    }
};

struct texto_t {
    punto_t p;
    double alto, angulo;
    std::string texto;
};

void amplia(const punto_t &p)
{
    if (p.x < s_min.x) s_min.x = p.x;
    if (p.y < s_min.y) s_min.y = p.y;
    if (p.x > s_max.x) s_max.x = p.x;
    if (p.y > s_max.y) s_max.y = p.y;
}

/* ---------------------------------------------------------------- drawing on screen */

void linea(const punto_t &p, const punto_t &q) { d_DibujaEnPantalla(vikp_linea, &p, &q); }

// The centre is turned into pixels in place, while the radius, a length, is only scaled.
void circulo(const punto_t &c, double r)
{
    double x = c.x, y = c.y;
    esc_PuntoAPixelsReal(&x, &y);
    punto_t px = {x, y};
    vikp_circulo(&px, (double)esc_MetrosAPixels(r));
}

void dibuja_texto(const texto_t &t)
{
    const size_t n = t.texto.size();
    if (n == 0) return;
    const double c = std::cos(t.angulo), s = std::sin(t.angulo);
    // Each character is taken as a square of the text height: 5 characters of height 0.2 give a
    // box 1.0 long. The box runs along (c, s) from the text's point and rises along (-s, c).
    const double h = t.alto, w = (double)n * h;
    const punto_t p0 = t.p, p1 = {p0.x + w * c, p0.y + w * s};
    const punto_t p2 = {p1.x - h * s, p1.y + h * c}, p3 = {p0.x - h * s, p0.y + h * c};
    linea(p0, p1);
    linea(p1, p2);
    linea(p2, p3);
    linea(p3, p0);
    const double hp = (double)esc_MetrosAPixels(h);
    // Lettering is drawn only when the screen font fits the box. With a font 8 wide and 16 high
    // and 5 characters, a height of 17 pixels leaves the box alone and 18 draws the text.
    if ((double)d_FONTY() + 1 >= hp || (double)n * d_FONTX() + 2 >= (double)n * hp) return;   // box only
    ro_inicia(c, s, 2);
    // The centre of the box: half the length along the text and half the height across it.
    double x = p0.x + (w / 2) * c - (h / 2) * s, y = p0.y + (w / 2) * s + (h / 2) * c;
    esc_PuntoAPixelsReal(&x, &y);
    punto_t px = {x, y};
    // Lettering needs a solid line; the text pattern is put back afterwards for the boxes of the
    // texts that follow.
    glinea(PATRON_CONTINUO);
    ro_dibuja_rotulo(vplan_salida_actual(), &px, t.texto.c_str());
    treponer();
    glinea(PATRON_TEXTOS);
}

/* ---------------------------------------------------------------- sections */

// One section of kind tipo in mode modo: its count, then its items (points
// of kinds 0 and 1 in pairs, texts of kind 2).  Kept points are appended to
// puntos (mode GUARDA).  FALSO when the file does not hold it whole.
BOOL seccion(cursor_t &c, int tipo, int modo, std::vector<punto_t> *puntos)
{
    ASERTO_TEXTO(tipo >= 0 && tipo <= 2, "tipo >= 0 && tipo <= 2");
    ASERTO_TEXTO(modo >= 0 && modo <= 2, "dibuja >= 0 && dibuja <= 2");
    int16_t w;
    if (!c.palabra(&w)) return FALSO;
    // Read as unsigned, so up to 65535 items. For segments and circles it counts points, two to an
    // item: 4 means 2 segments, and an odd count is a format error.
    const uint32_t n = (uint16_t)w;
    if (tipo != SEC_TEXTOS) {
        if (n % 2 != 0) {
            c.formato = CIERTO;
            return FALSO;
        }
        // One check covers the whole block, 16 bytes a point, so the calls to real() in the loop
        // need none.
        if (!c.quedan((size_t)n * 16)) return FALSO;
        for (uint32_t i = 0; i + 1 < n; i += 2) {
            punto_t p, q;
            p.x = c.real();
            p.y = c.real();
            q.x = c.real();
            q.y = c.real();
            if (modo == GUARDA && puntos != NULL) {
                puntos->push_back(p);
                puntos->push_back(q);
            } else if (modo == DIBUJA) {
                // A circle uses the same two-point record: p is the centre and q.x the radius.
                if (tipo == SEC_SEGMENTOS) linea(p, q);
                else circulo(p, q.x);
            }
        }
        return CIERTO;
    }
    for (uint32_t i = 0; i < n; i++) {
        // 34 is four doubles plus the length word, so the palabra below cannot fail.
        if (!c.quedan(34)) return FALSO;
        texto_t t;
        t.p.x = c.real();
        t.p.y = c.real();
        t.alto = c.real();
        t.angulo = c.real();
        int16_t largo = 0;
        c.palabra(&largo);
        const uint32_t nc = (uint16_t)largo;
        if (nc > LEEFUS_LARGO_TEXTO) {
            c.formato = CIERTO;
            return FALSO;
        }
        if (!c.quedan(nc)) return FALSO;
        if (modo == DIBUJA) {
            t.texto.assign((const char *)&c.b[c.pos], nc);
            dibuja_texto(t);
        }
        // Advances in every mode, so a skipped text leaves the cursor where a drawn one would.
        c.pos += nc;
    }
    return CIERTO;
}

// The text part from the cursor's place; with dibujar FALSO only walked
// (every section skipped) to check it is whole.
BOOL textos(cursor_t &c, BOOL dibujar)
{
    // A section whose view flag is off is still walked, since the next one starts where it ends.
    auto modo = [dibujar](int i) { return dibujar && s_vistas[i] ? DIBUJA : SALTA; };
    if (!seccion(c, SEC_TEXTOS, modo(LEEFUS_REFERENCIAS), NULL)) return FALSO;
    int16_t w;
    if (!c.palabra(&w)) return FALSO;
    // A first -1 opens the optional panel labels; after it each further -1 announces one pair of
    // sections, texts then segments. The word that ends the run is consumed. With words -1, -1,
    // pair, 0 one pair is read and the names come next.
    if (w == -1) {
        if (!c.palabra(&w)) return FALSO;
        while (w == -1) {
            if (!seccion(c, SEC_TEXTOS, modo(LEEFUS_ROTULOS_PANYOS), NULL)) return FALSO;
            if (dibujar) glinea(PATRON_CONTINUO);
            if (!seccion(c, SEC_SEGMENTOS, modo(LEEFUS_ROTULOS_PANYOS), NULL)) return FALSO;
            if (dibujar) glinea(PATRON_TEXTOS);
            if (!c.palabra(&w)) return FALSO;
        }
    }
    if (!seccion(c, SEC_TEXTOS, modo(LEEFUS_NOMBRES), NULL)) return FALSO;
    if (!c.palabra(&w)) return FALSO;
    // The same scheme without the opening mark: one text section for each -1, ended by any other
    // word.
    while (w == -1) {
        if (!seccion(c, SEC_TEXTOS, modo(LEEFUS_ROTULOS_VIGUETAS), NULL)) return FALSO;
        if (!c.palabra(&w)) return FALSO;
    }
    return seccion(c, SEC_TEXTOS, modo(LEEFUS_NOMBRES), NULL);
}

BOOL lee_bytes(FILE *f, std::vector<uint8_t> &b)
{
    b.clear();
    // Reads from the start wherever the caller left the stream, because s_posTxt counts from the
    // first byte.
    if (std::fseek(f, 0, SEEK_SET) != 0) return FALSO;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) b.insert(b.end(), buf, buf + n);
    // fread gives 0 both at the end and on an error; only ferror tells them apart.
    return !std::ferror(f);
}

// A list of the points as segments; pairs from primero on, every paso-th.
lseg_t *lista(const std::vector<punto_t> &pts, size_t primero, size_t paso)
{
    // The segments are counted first because the list has a fixed size. With 8 pairs, primero 0
    // and paso 2, pairs 0, 2, 4 and 6 are kept.
    const size_t pares = pts.size() / 2;
    uint32_t n = 0;
    for (size_t i = primero; i < pares; i += paso) n++;
    lseg_t *l = lseg_crea(n);
    uint32_t k = 0;
    for (size_t i = primero; i < pares; i += paso, k++) {
        l->seg[k].p = pts[2 * i];
        l->seg[k].q = pts[2 * i + 1];
    }
    return l;
}

array_t *en_array(lseg_t *l, array_t *a)
{
    // Creates the array on first use, so a member that is still NULL can be passed and the result
    // assigned back to it.
    if (a == NULL) a = arr_Crear(0, elem_PUNTERO, 0);
    arr_InsertarPuntero(a, arr_GetNumElementos(a), l);
    return a;
}

void aviso_formato_antiguo(void) { aviso_interno("No puedo leer formato antiguo. Debe \"Grabar Planta", FALSO); }

}   // namespace

/* ---------------------------------------------------------------- segment lists */

lseg_t *lseg_crea(uint32_t num)
{
    lseg_t *l = (lseg_t *)mem_malloc(sizeof(lseg_t));
    l->num = num;
    // An empty list is a valid one, with num 0 and seg NULL; lseg_libera accepts it.
    l->seg = num > 0 ? (seg_fus_t *)mem_malloc(sizeof(seg_fus_t) * num) : NULL;
    if (num > 0) std::memset(l->seg, 0, sizeof(seg_fus_t) * num);
    return l;
}

void lseg_libera(lseg_t *l)
{
    if (l == NULL) return;
    if (l->seg != NULL) mem_free(l->seg);
    mem_free(l);
}

/* ---------------------------------------------------------------- the file */

char *leefus_nombre(uint16_t grupo) { return fpl_nombre_fichero_fus(grupo); }

dibujo_fus_t *leefus_crea(void)
{
    dibujo_fus_t *d = (dibujo_fus_t *)mem_malloc(sizeof(dibujo_fus_t));
    // Zeroed so that a list whose section is empty or not yet reached stays NULL, which the
    // hatching relies on for its first column.
    std::memset(d, 0, sizeof *d);
    return d;
}

void leefus_atributos(void)
{
    // Saves the current drawing attributes, so whoever calls this must call greponer once when
    // done.
    gguardar();
    ggrosor(1);
    if (d_NCOLORES() <= 2) glinea(0xAAAA);
    else gcolor(6);
    gmodo_normal();
}

dibujo_fus_t *leefus_lee(uint16_t grupo, BOOL vista, BOOL solo_dibujo)
{
    // The extents are reset only when the view is to be fitted; otherwise they keep the values of
    // an earlier read.
    if (vista) {
        s_max = {-DBL_MAX, -DBL_MAX};
        s_min = {DBL_MAX, DBL_MAX};
    }
    char *nombre = leefus_nombre(grupo);
    if (nombre == NULL) return NULL;
    FILE *f = lc_fopen_si_existe(nombre, "rb");
    if (f == NULL) {
        cad_libera(nombre);
        return NULL;
    }
    std::vector<uint8_t> bytes;
    const BOOL leido = lee_bytes(f, bytes);
    lc_fclose(f);
    if (!leido) {
        aviso_interno("No se ha podido leer el fichero %s", FALSO, nombre);
        cad_libera(nombre);
        return NULL;
    }
    cursor_t c(bytes);
    dibujo_fus_t *d = NULL;
    if (solo_dibujo) leefus_atributos();
    else d = leefus_crea();
    const int modo = solo_dibujo ? DIBUJA : GUARDA;
    BOOL hayPuntos = FALSO;
    std::vector<punto_t> pts;
    // The axes are not drawn, only kept to work out the extents, so drawing mode walks past them.
    BOOL ok = seccion(c, SEC_SEGMENTOS, solo_dibujo ? SALTA : GUARDA, &pts);   // column axes
    if (ok && !solo_dibujo && pts.size() >= 2) {
        hayPuntos = CIERTO;
        if (vista)
            for (const punto_t &p : pts) amplia(p);
    }
    int16_t w = 0;
    if (ok) ok = c.palabra(&w);
    // The word after the axes must be -1; anything else is taken as the old format and ends in its
    // notice.
    if (ok && w != -1) c.formato = CIERTO;
    if (c.bien()) {
        // beams
        pts.clear();
        // Each -1 brings one section of beams, and their points gather in the same vector. The
        // first other word ends the run and is consumed.
        while (c.palabra(&w) && w == -1)
            if (!seccion(c, SEC_SEGMENTOS, modo, &pts)) break;
        if (c.bien() && !solo_dibujo && pts.size() >= 2) {
            hayPuntos = CIERTO;
            if (vista)
                for (const punto_t &p : pts) amplia(p);
            d->vigas = en_array(lista(pts, 0, 1), NULL);
        }
    }
    if (c.bien()) {
        // column outlines: the first and third side of each column
        pts.clear();
        if (seccion(c, SEC_SEGMENTOS, modo, &pts) && d != NULL) d->contornos = lista(pts, 0, 2);
    }
    if (c.bien()) {
        pts.clear();
        if (seccion(c, SEC_CIRCULOS, modo, &pts) && d != NULL) d->circulares = lista(pts, 0, 1);
    }
    if (c.bien()) {
        // hatching, 7 segments a column
        pts.clear();
        // The count is read again from here because pts stays empty in drawing mode. It counts
        // points: 28 are 14 segments, the hatching of 2 columns.
        const size_t antes = c.pos;
        if (seccion(c, SEC_SEGMENTOS, modo, &pts)) {
            const uint32_t n = (uint16_t)(bytes[antes] | (bytes[antes + 1] << 8));
            if ((n / 2) % 7 != 0) c.formato = CIERTO;
            else if (d != NULL)
                for (size_t i = 0; i + 14 <= pts.size(); i += 14) {
                    std::vector<punto_t> grupo7(pts.begin() + (long)i, pts.begin() + (long)i + 14);
                    d->rayados = en_array(lista(grupo7, 0, 1), d->rayados);
                }
        }
    }
    if (c.bien()) {
        pts.clear();
        if (seccion(c, SEC_SEGMENTOS, modo, &pts) && d != NULL && pts.size() >= 2)
            d->panyos = en_array(lista(pts, 0, 1), NULL);
    }
    const size_t posTxt = c.pos;
    if (c.bien()) {
        // A second cursor checks the texts without drawing them; its flags are copied back so that
        // one test below covers the entire file.
        cursor_t t(bytes);
        t.pos = posTxt;
        textos(t, FALSO);   // the text part must be whole too
        c.corto = t.corto;
        c.formato = t.formato;
    }
    // A failed read frees the half-built drawing, forgets the text offset so that no texts are
    // drawn from it, and restores the attributes if they were saved.
    if (!c.bien()) {
        if (c.formato) aviso_formato_antiguo();
        else aviso_interno("El fichero %s est\xA0 incompleto", FALSO, nombre);
        if (d != NULL) dbu_libera_contorno(d);
        s_posTxt = 0;
        if (solo_dibujo) greponer();
        cad_libera(nombre);
        return NULL;
    }
    // With neither axes nor beams the extents are still inverted, so a 10 by 10 area stands in for
    // them.
    if (vista && !hayPuntos) {
        s_min = {0, 0};
        s_max = {10, 10};
    }
    // Must be set before the texts are drawn below, as leefus_dibuja_textos returns at once while
    // it is 0.
    s_posTxt = (int32_t)posTxt;
    if (solo_dibujo) {
        FILE *g = lc_fopen_si_existe(nombre, "rb");
        if (g != NULL) {
            leefus_dibuja_textos(grupo, g);
            lc_fclose(g);
        }
    }
    cad_libera(nombre);
    if (vista) {
        // A margin of 2 on every side: the 10 by 10 default becomes a window from -2 to 12.
        punto_t o = {s_min.x - 2, s_min.y - 2}, e = {s_max.x + 2, s_max.y + 2}, o2 = o, e2 = e;
        esc_AjustaVentana(&o, &e, &o2, &e2, 2);
        esc_CambiaVentanaPantalla(&o2, &e2);
        esc_VentanaMapa(&o2, &e2);
        ls_dibuja_mapa();
        d_BorraPantalla();
        d_BorraMapa();
    }
    // Drawing mode returns NULL on success as well, so its result does not tell whether the file
    // could be read.
    if (solo_dibujo) {
        greponer();
        return NULL;
    }
    return d;
}

void leefus_dibuja_textos(uint16_t grupo, FILE *f)
{
    if (s_posTxt <= 0) return;   // no file read: its texts are unknown
    // Only a stream opened here is closed here; one passed in stays with its caller.
    FILE *propio = NULL;
    if (f == NULL) {
        char *nombre = leefus_nombre(grupo);
        if (nombre == NULL) return;
        propio = lc_fopen_si_existe(nombre, "rb");
        cad_libera(nombre);
        if (propio == NULL) return;
        f = propio;
    }
    std::vector<uint8_t> bytes;
    const BOOL leido = lee_bytes(f, bytes);
    if (propio != NULL) lc_fclose(propio);
    // The file may have changed since it was read, so the stored offset is checked again before
    // the cursor starts from it.
    if (!leido || (size_t)s_posTxt > bytes.size()) return;
    d_ClipPantalla();
    gguardar();
    glinea(PATRON_TEXTOS);
    if (d_NCOLORES() > 2) gcolor(2);
    // In exclusive-or mode, drawing the same texts a second time in the same place removes them.
    gmodo_xor();
    cursor_t c(bytes);
    c.pos = (size_t)s_posTxt;
    textos(c, CIERTO);   // a damaged part stops where it fails
    greponer();
}

/* ---------------------------------------------------------------- state */

void leefus_extension(punto_t *minimo, punto_t *maximo)
{
    if (minimo != NULL) *minimo = s_min;
    if (maximo != NULL) *maximo = s_max;
}

int32_t leefus_pos_textos(void) { return s_posTxt; }

BOOL leefus_vista_texto(int i) { return i >= 0 && i < 4 ? s_vistas[i] : FALSO; }

void leefus_asigna_vista_texto(int i, BOOL valor)
{
    // An index outside 0 to 3 is ignored, as the getter answers FALSO for it, and any nonzero
    // value is stored as CIERTO.
    if (i >= 0 && i < 4) s_vistas[i] = valor ? CIERTO : FALSO;
}

BOOL leefus_hay_vista_textos(void) { return s_vistas[0] || s_vistas[1] || s_vistas[2] || s_vistas[3]; }

void leefus_reinicia(void)
{
    // Back to the state at program start: no extents, no text offset, so texts stay undrawn until
    // the next read, and all views off.
    s_min = {DBL_MAX, DBL_MAX};
    s_max = {-DBL_MAX, -DBL_MAX};
    s_posTxt = 0;
    for (BOOL &v : s_vistas) v = FALSO;
}
