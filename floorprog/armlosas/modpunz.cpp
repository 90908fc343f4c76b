// modpunz.cpp - changes of the punching reinforcement of a floor's slabs
// (see modpunz.h).
#include "modpunz.h"

#include <cmath>
#include <string>
#include <vector>

#include "atrib.h"
#include "cap.h"
#include "calc2.h"
#include "ddi.h"
#include "dibpunz.h"
#include "dibplant.h"
#include "dlginfo.h"
#include "fpunz.h"
#include "linestat.h"
#include "listas.h"
#include "modarml.h"
#include "obra.h"
#include "panyo.h"
#include "planta.h"
#include "sonido.h"
#include "tabrec.h"
#include "textuni.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"

#define MODULO_FUENTE "modpunz"

// Used in two units: as a slack on the dimensionless quotient length/spacing in
// mp_num_barras_linea, and as metres along the line in situa_barras.
#define MP_EPS 0.00005
#define MP_MINIMA 0.1        // least distance between entered points (m)
#define MP_MARCA 0.02        // radius of an entered point's mark (m)
#define MP_COLOR_GOMA 13
#define MP_COLOR_NERVIO 9

// State kept between events. s_opcion decides which branch of mp_evento receives the next event.
// s_indFi 255 means no diameter has been picked yet. s_separacion is in centimetres, since
// mp_crea_linea divides it by 100.
static uint8_t s_opcion = MP_NINGUNA;
static uint8_t s_indFi = 255;
static uint8_t s_separacion = 10;
// Not NULL exactly while a line is being entered. It is set together with the first point and
// cleared together with the points, so s_puntos.back() is valid whenever this is set.
static panyo_t *s_panyo = NULL;            // the panel of the line being entered
static std::vector<punto_t> s_puntos;      // its points
// Must agree with the screen: the segment is in exclusive-or, so one drawing too many or too few
// leaves a stray line behind.
static BOOL s_hayGoma = FALSO;             // a rubber segment is drawn to s_goma
static punto_t s_goma = {0, 0};

uint8_t mp_opcion(void) { return s_opcion; }
uint8_t mp_diametro(void) { return s_indFi; }
uint8_t mp_separacion(void) { return s_separacion; }

void mp_pon_opcion(uint8_t opcion, uint8_t indFi, uint8_t separacion)
{
    // An option beyond the last one counts as none, and a spacing of 0 becomes 10, so the division
    // by the spacing in mp_crea_linea never meets zero.
    s_opcion = opcion <= MP_BARRAS_SUELTAS ? opcion : (uint8_t)MP_NINGUNA;
    s_indFi = indFi;
    s_separacion = separacion > 0 ? separacion : 10;
}

// Forgets an entry without touching the screen; fin_linea is the one that also erases the marks.
void mp_reinicia(void)
{
    s_opcion = MP_NINGUNA, s_indFi = 255, s_separacion = 10;
    s_panyo = NULL, s_puntos.clear(), s_hayGoma = FALSO;
}

/* ---------------------------------------------------------------- screen marks */

static void segmento_xor(const punto_t *p, const punto_t *q, int16_t color)
{
    gguardar_xor(color);
    // Has to follow gguardar_xor, which sets its own thickness of 1 along with the other
    // attributes it pushes.
    ggrosor(0);
    dpz_linea_pantalla(p, q);
    greponer();
}

static void marca_punto(const punto_t *p)
{
    gguardar_xor(MP_COLOR_GOMA);
    ggrosor(0);
    dpz_circulo_pantalla(p, MP_MARCA);
    greponer();
}

// The rubber segment from the last entered point (on a waffle panel the
// segment as the rib takes it).
static void dibuja_tramo_entrada(const punto_t *hasta)
{
    // The segment is worked out again from s_puntos, s_panyo and the end point on each call.
    // Erasing therefore only works while the last point and the panel are those it was drawn with,
    // which is why borra_goma runs before either changes.
    if (s_puntos.empty() || s_panyo == NULL) return;
    punto_t a = s_puntos.back(), b = *hasta;
    if (pa_reticular(s_panyo)) {
        // Works on the copies a and b: the entered points stay as clicked, and mp_crea_linea moves
        // them to the rib itself when the line is made.
        mp_ajusta_a_nervio(s_panyo, &a, &b);
        segmento_xor(&a, &b, MP_COLOR_NERVIO);
    } else {
        segmento_xor(&a, &b, MP_COLOR_GOMA);
    }
}

static void borra_goma(void)
{
    // The second drawing to the same s_goma erases the first; the flag keeps a repeated call from
    // drawing it back.
    if (s_hayGoma) dibuja_tramo_entrada(&s_goma);
    s_hayGoma = FALSO;
}

// The marks of an entry erased and the entry forgotten.
static void fin_linea(void)
{
    // Repeats exactly the marks entrada_linea drew: one circle a point and one segment between
    // neighbours. A waffle panel gets no such marks, so drawing them here would make them appear.
    // The rubber segment has to be gone already, as it hangs from the last point.
    if (s_panyo != NULL && !pa_reticular(s_panyo)) {
        for (size_t i = 0; i < s_puntos.size(); i++) {
            marca_punto(&s_puntos[i]);
            if (i > 0) segmento_xor(&s_puntos[i - 1], &s_puntos[i], MP_COLOR_GOMA);
        }
    }
    s_puntos.clear();
    s_panyo = NULL;
}

// One item drawn on the screen without bar marks (exclusive-or: twice erases).
static void dibuja_item(fpunz_elemento_t *barras, BOOL sobre_terreno)
{
    dpz_prepara_pantalla();
    tguardar();
    dpz_dibuja_elemento(NULL, barras, NULL, 0, 0., 0., sobre_terreno, 1);
    treponer();
    greponer();
}

/* ---------------------------------------------------------------- option box */

// Text n of the floor mode's catalog.
static std::string expande(int n)
{
    // The text is copied into a string before the catalog's buffer is released; a NULL text
    // becomes an empty string.
    char *t = msg_expande(tu_clave_mensaje(n));
    std::string r = t != NULL ? t : "";
    msg_libera(t);
    return r;
}

uint8_t mp_elige_opcion(planta_uni_t *)
{
    // Cleared first, so each early return below, a cancelled box included, leaves no option
    // active.
    s_opcion = MP_NINGUNA;
    std::vector<std::string> textos;
    for (int m : {499, 500, 501, 502, 503, 504, 807, MP_MSG_TITULO}) textos.push_back(expande(m));
    std::vector<const char *> p;
    // The pointers are taken only once textos is complete, because a later push_back could move
    // the strings. The last text is the title and is left out of the options.
    for (size_t i = 0; i + 1 < textos.size(); i++) p.push_back(textos[i].c_str());
    const int16_t k = di_DlogOpciones(textos.back().c_str(), (int16_t)p.size(), p.data());
    if (k < 1 || k > MP_BARRAS_SUELTAS) return MP_NINGUNA;
    // The two erasing options need no diameter and skip this dialog. The spacing is asked for only
    // with a new line.
    if (k == MP_CAMBIA_BARRA || k == MP_CAMBIA_TRAMO || k >= MP_RELLENA_VACIA) {
        // With nothing picked so far, the dialog opens on the first diameter of the table; later
        // it opens on the one picked before.
        if (s_indFi == 255) {
            const tabla_armado_t *t = ddi_tabla(&vdefObra, FALSO);
            if (t != NULL && t->diametros.numDiams > 0 && t->diametros.indDiam != NULL)
                s_indFi = (uint8_t)t->diametros.indDiam[0];
        }
        // Wider copies for the dialog to write into: s_indFi and s_separacion keep their old
        // values when it is cancelled or the result is refused.
        uint16_t diametro = s_indFi, separacion = s_separacion;
        if (!ddi_selecciona_diametro(&vdefObra, &diametro, k == MP_NUEVA_LINEA ? &separacion : NULL, FALSO))
            return MP_NINGUNA;
        ASERTO_TEXTO(diametro < 256, "indDiam >= 0 && indDiam < 256");
        if (diametro >= MP_VACIO) return MP_NINGUNA;   // never an empty position or a line point
        s_indFi = (uint8_t)diametro;
        if (k == MP_NUEVA_LINEA) {
            ASERTO_TEXTO(separacion > 0 && separacion < 256, "separacion > 0 && separacion < 256");
            if (separacion > 0 && separacion < 256) s_separacion = (uint8_t)separacion;
        }
    }
    s_opcion = (uint8_t)k;
    return s_opcion;
}

/* ---------------------------------------------------------------- changes */

// The nearest candidate of slab nLosa's items: its item (from 1) and the
// chain of that item (the caller frees it), or 0.
static int elemento_mas_cercano(const punto_t *punto, BOOL buscarVacia, int numGrupos,
                                const std::vector<fpunz_grupo_t> &grupos, BOOL tabla, fpunz_elemento_t **barras,
                                fpunz_elemento_t **cercano)
{
    // Squared distances are enough for a comparison. mejor means nothing until item is set, hence
    // the item == 0 test below.
    double mejor = 0.;
    int item = 0;
    *barras = NULL, *cercano = NULL;
    for (int g = 1; g <= numGrupos; g++) {
        fpunz_elemento_t *lista = NULL;
        int num = 0;
        if (!fpunz_lee_elementos(tabla ? grupos.data() : NULL, g, &lista, &num, NULL)) continue;
        fpunz_elemento_t *aqui = NULL;
        double d = 0.;
        for (fpunz_elemento_t *e = lista; e != NULL; e = e->sig) {
            // Keeps only empty positions when an empty one is sought, and only the others when
            // not. Line points pass as non-empty, so one of them can be the nearest;
            // mp_cambia_elemento then refuses it.
            if ((e->indDiam == MP_VACIO) != (buscarVacia != FALSO)) continue;
            const double dx = e->x - punto->x, dy = e->y - punto->y, d2 = dx * dx + dy * dy;
            if (aqui == NULL || d2 < d) aqui = e, d = d2;
        }
        if (aqui != NULL && (item == 0 || d < mejor)) {
            // One chain at most stays alive: the former best is freed when a nearer one replaces
            // it, and a losing chain is freed at once. *cercano points into *barras, so it dies
            // with that chain.
            fpunz_libera_elementos(*barras);
            *barras = lista, *cercano = aqui, mejor = d, item = g;
        } else {
            fpunz_libera_elementos(lista);
        }
    }
    return item;
}

// Expects the punching file to be open already; mp_cambia_en_punto opens and closes it. The chain
// is changed in memory, then stored whole, and the screen is corrected by erasing the old item and
// drawing the new one.
BOOL mp_cambia_elemento(int c, BOOL unaBarra, BOOL buscarVacia, int nLosa, const punto_t *punto, BOOL sobre_terreno)
{
    ASERTO_PUNTERO(punto);
    // MP_VACIO itself is accepted as c: storing it is how a bar is erased, its position staying in
    // the item.
    if (punto == NULL || c < 0 || c > MP_VACIO) return FALSO;
    int numGrupos = 0;
    if (!fpunz_selecciona_losa(nLosa, 'L', &numGrupos) || numGrupos <= 0) return FALSO;
    std::vector<fpunz_grupo_t> grupos((size_t)numGrupos);
    const BOOL tabla = fpunz_lee_grupos(grupos.data(), numGrupos);
    fpunz_elemento_t *barras = NULL, *cercano = NULL;
    const int item = elemento_mas_cercano(punto, buscarVacia, numGrupos, grupos, tabla, &barras, &cercano);
    if (item == 0) return FALSO;
    if (cercano->indDiam == MP_LINEA) {
        fpunz_libera_elementos(barras);
        di_DlogInfo("%s", expande(MP_MSG_NO_CAMBIABLE).c_str());
        return FALSO;
    }
    sonido_pitido(SONIDO_DEFECTO);
    // Must come before any indDiam changes, since exclusive-or erases only what is drawn
    // identically.
    dibuja_item(barras, sobre_terreno);   // erased
    BOOL bien = CIERTO;
    if (unaBarra) {
        cercano->indDiam = (uint8_t)c;
    } else {
        BOOL visible = FALSO;
        dpz_tramo_t *tramos = dpz_agrupa_barras(barras, FALSO, &visible);
        dpz_tramo_t *t = dpz_busca_tramo(tramos, cercano);
        ASERTO_TEXTO(t != NULL, "cbplDeBarra");
        if (t != NULL) {
            // Counts bars, not positions. With numero 3 and a chain of bar, empty, bar, bar, the
            // empty one is passed over uncounted and all three bars get c.
            int vistos = 0;
            for (fpunz_elemento_t *e = t->primero; e != NULL && vistos < t->numero; e = e->sig) {
                if (e->indDiam == MP_VACIO) continue;   // an empty position stays empty
                e->indDiam = (uint8_t)c;
                vistos++;
            }
        } else {
            bien = FALSO;
        }
        dpz_libera_tramos(tramos);
    }
    if (bien) bien = fpunz_graba_elemento(tabla ? grupos.data() : NULL, item, barras);
    // The chain in memory may hold values that were not stored, so it is dropped and read again;
    // the drawing below then matches the file, and pairs with the erasure above.
    if (!bien) {   // the stored item as it still is
        fpunz_libera_elementos(barras);
        barras = NULL;
        int num = 0;
        fpunz_lee_elementos(tabla ? grupos.data() : NULL, item, &barras, &num, NULL);
    }
    dibuja_item(barras, sobre_terreno);
    fpunz_libera_elementos(barras);
    return bien;
}

// The two-way panel with a slab identifier under the point, or NULL.
static panyo_t *panyo_con_losa(const punto_t *punto, planta_uni_t *planta)
{
    if (planta == NULL) return NULL;
    panyo_t *pa = pa_busca_panyo_en_punto(punto, pl_panyos(planta));
    // Identifier 0 means that the panel has no slab in the punching file.
    if (pa == NULL || !pa_bidireccional(pa) || pa_lo_id_losa(pa) == 0) return NULL;
    return pa;
}

// A foundation slab's punching bars are changed only when their steel is
// the steel of the other slabs' punching bars: both share one series here.
static BOOL aceros_compatibles(const panyo_t *pa)
{
    if (!pa_losa_sobre_terreno(pa)) return CIERTO;
    if (vdefObra.acero_punzonamiento_cimentacion.indice == vdefObra.acero_punzonamiento.indice) return CIERTO;
    aviso_interno("Serie de acero de punzonamiento distinta para cimentacion y normales", FALSO);
    return FALSO;
}

BOOL mp_cambia_en_punto(const punto_t *punto, planta_uni_t *planta)
{
    int c = s_indFi;
    BOOL unaBarra = CIERTO, buscarVacia = FALSO;
    // Turns the option into three arguments: the value to store, one bar or its whole run, and
    // whether to look for an empty position. The options that create bars fall to default, as
    // entrada_linea handles those.
    switch (s_opcion) {
    case MP_CAMBIA_BARRA: break;
    case MP_CAMBIA_TRAMO: unaBarra = FALSO; break;
    case MP_BORRA_BARRA: c = MP_VACIO; break;
    case MP_BORRA_TRAMO: c = MP_VACIO, unaBarra = FALSO; break;
    case MP_RELLENA_VACIA: buscarVacia = CIERTO; break;
    default: return FALSO;
    }
    ASERTO_TEXTO(s_opcion == MP_BORRA_BARRA || s_opcion == MP_BORRA_TRAMO || s_indFi != MP_VACIO,
                 "indFi != FPUL_VACIO");
    panyo_t *pa = panyo_con_losa(punto, planta);
    if (pa == NULL || vdefObra.nombre == NULL) {
        sonido_pitido(SONIDO_INFORMACION);
        return FALSO;
    }
    if (!aceros_compatibles(pa)) return FALSO;
    // The copy has to be taken before the file is opened for the change; if it is refused nothing
    // is written. The change is marked only after a good write.
    if (!mal_copia_antes_de_cambiar(0, CIERTO, planta)) return FALSO;
    int nLosas = 0;
    BOOL bien = FALSO;
    if (fpunz_abre_fichero(vdefObra.nombre, &nLosas, 'L')) {
        bien = mp_cambia_elemento(c, unaBarra, buscarVacia, pa_lo_id_losa(pa), punto, pa_losa_sobre_terreno(pa));
        fpunz_cierra_fichero();
    }
    if (bien) mal_marca_cambio();
    else sonido_pitido(SONIDO_INFORMACION);
    return bien;
}

/* ---------------------------------------------------------------- new bars */

int mp_num_barras_linea(double L, double s)
{
    // Rounds the number of gaps up, so the real spacing never exceeds s beyond the tolerance, and
    // adds the starting bar. For s 0.10, a length of 0.95 gives ceil(9.49995) + 1 = 11 bars, 9.5
    // cm apart. A length of 1.00 also gives 11: the slack stops a quotient just above 10 from
    // adding a twelfth.
    if (s <= 0.) return 2;
    const int n = (int)std::ceil(L / s - MP_EPS) + 1;
    return n < 2 ? 2 : n;
}

// Turns both points into the panel's own axes, finds the rib nearest p1 in each direction and
// projects the segment onto the one that p2 strays from least. Unrotated, origin 0, ribs every
// 0.80: p1 (1.70, 0.30) and p2 (1.65, 2.00) have candidates u 1.60 and v 0. p2 is 0.05 from the
// first and 2.00 from the second, so both points move to u 1.60 and keep their v.
void mp_ajusta_a_nervio(const panyo_t *pa, punto_t *p1, punto_t *p2)
{
    if (pa == NULL || p1 == NULL || p2 == NULL) return;
    double rx = 0., ry = 0.;
    pa_reticula(pa, &rx, &ry);
    const double c = pa_coseno(pa), s = pa_seno(pa);
    const punto_t o = pa->punto;
    auto u_de = [&](const punto_t *p) { return (p->x - o.x) * c + (p->y - o.y) * s; };
    auto v_de = [&](const punto_t *p) { return -(p->x - o.x) * s + (p->y - o.y) * c; };
    auto en = [&](double u, double v) { return punto_t{o.x + u * c - v * s, o.y + u * s + v * c}; };
    const double u1 = u_de(p1), v1 = v_de(p1), u2 = u_de(p2), v2 = v_de(p2);
    // A rib spacing of 0 would divide by zero; the coordinate of p1 is then used as it is.
    const double uN = rx > 0. ? std::round(u1 / rx) * rx : u1;   // the rib across u through p1
    const double vN = ry > 0. ? std::round(v1 / ry) * ry : v1;   // the rib across v
    if (std::fabs(u2 - uN) <= std::fabs(v2 - vN)) {
        *p1 = en(uN, v1), *p2 = en(uN, v2);
    } else {
        *p1 = en(u1, vN), *p2 = en(u2, vN);
    }
}

// Whether segments a-b and c-d cross (touching ends count).
static BOOL se_cortan(const punto_t &a, const punto_t &b, const punto_t &c, const punto_t &d)
{
    // The side of line p-q on which r lies: 1 left, -1 right, 0 on it within the tolerance.
    auto o = [](const punto_t &p, const punto_t &q, const punto_t &r) {
        const double v = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        return v > 1e-12 ? 1 : v < -1e-12 ? -1 : 0;
    };
    const int o1 = o(a, b, c), o2 = o(a, b, d), o3 = o(c, d, a), o4 = o(c, d, b);
    if (o1 != o2 && o3 != o4) return CIERTO;
    // Called only for points already found collinear, so a test against the segment's bounding box
    // settles whether r lies on it.
    auto sobre = [](const punto_t &p, const punto_t &q, const punto_t &r) {
        return std::min(p.x, q.x) - 1e-12 <= r.x && r.x <= std::max(p.x, q.x) + 1e-12 &&
               std::min(p.y, q.y) - 1e-12 <= r.y && r.y <= std::max(p.y, q.y) + 1e-12;
    };
    return (o1 == 0 && sobre(a, b, c)) || (o2 == 0 && sobre(a, b, d)) || (o3 == 0 && sobre(c, d, a)) ||
           (o4 == 0 && sobre(c, d, b));
}

BOOL mp_es_poligono_simple(const punto_t *puntos, int n)
{
    if (puntos == NULL || n < 3) return FALSO;
    for (int i = 0; i < n; i++)
        for (int j = i + 1; j < n; j++) {
            // Neighbouring sides share a vertex and would count as crossing; the last side and the
            // first are neighbours too. With three points all pairs are neighbours, so three
            // points pass whatever their position.
            const bool vecinos = j == i + 1 || (i == 0 && j == n - 1);
            if (vecinos) continue;
            if (se_cortan(puntos[i], puntos[(i + 1) % n], puntos[j], puntos[(j + 1) % n])) return FALSO;
        }
    return CIERTO;
}

// The bars of a line: at the first point, then every paso along the
// segments with the distance carried from one segment to the next.
static BOOL situa_barras(const std::vector<punto_t> &vertices, BOOL cerrado, int nbarras, double paso,
                         std::vector<punto_t> *barras)
{
    // Example: segments of 0.25 and 0.15 with paso 0.10. The first gives bars at 0, 0.10 and 0.20
    // and leaves desde 0.05. The second starts with a bar 0.05 after the corner and another at
    // 0.15, its end: five bars and nothing left over.
    barras->push_back(vertices[0]);
    std::vector<punto_t> v = vertices;
    if (cerrado) v.push_back(vertices[0]);
    double desde = 0.;   // distance from the last bar to the segment's start
    for (size_t i = 1; i < v.size(); i++) {
        const double dx = v[i].x - v[i - 1].x, dy = v[i].y - v[i - 1].y, largo = std::hypot(dx, dy);
        // A repeated point adds no length and would make the fraction f divide by zero.
        if (largo <= 0.) continue;
        double t = 0.;
        while (largo - t >= (paso - desde) - MP_EPS) {
            t += paso - desde, desde = 0.;
            // The tolerance lets t pass the end of the segment by a hair; the limit keeps the bar
            // on it.
            const double f = std::min(t, largo) / largo;
            barras->push_back(punto_t{v[i - 1].x + f * dx, v[i - 1].y + f * dy});
        }
        desde += largo - t;
    }
    ASERTO_TEXTO(std::fabs(desde) < MP_EPS && (int)barras->size() == nbarras,
                 "resto < EPS && nBarrasAnadidas == nbarras");
    return std::fabs(desde) < MP_EPS && (int)barras->size() == nbarras;
}

// Works out all positions before touching the disk, so a line that cannot be made takes no copy
// and opens no file. Only then come the copy, the new item at the end of the slab's list, its bars
// one by one, and the drawing.
BOOL mp_crea_linea(panyo_t *pa, const punto_t *puntos, int n, BOOL cerrado, BOOL unaSola, planta_uni_t *planta)
{
    ASERTO_TEXTO(pa != NULL && pa_lo_id_losa(pa) != 0 && puntos != NULL, "mpPanyo && pa_lo_id_losa(mpPanyo) && vplSelec");
    if (pa == NULL || pa_lo_id_losa(pa) == 0 || puntos == NULL || n < 1 || vdefObra.nombre == NULL) return FALSO;
    if (unaSola) {
        ASERTO_TEXTO(n == 1 && !cerrado, "l_longitud(vplSelec) == 1");
        if (n != 1 || cerrado) return FALSO;
    } else {
        ASERTO_TEXTO(n > 1, "l_longitud(vplSelec) > 1");
        if (n < 2) return FALSO;
    }
    // Also stops the 255 of a diameter never picked.
    if (s_indFi >= MP_VACIO) return FALSO;
    std::vector<punto_t> v(puntos, puntos + n);
    if (pa_reticular(pa)) {
        ASERTO_TEXTO(unaSola || n == 2, "l_longitud(vplSelec) == 2");
        punto_t a = v[0], b = unaSola ? v[0] : v[1];
        // For a single bar both points are the same, which moves it to the nearer of the two ribs
        // around it.
        mp_ajusta_a_nervio(pa, &a, &b);
        v = unaSola ? std::vector<punto_t>{a} : std::vector<punto_t>{a, b};
        cerrado = FALSO;
    }
    const double s = s_separacion / 100.;
    double total = 0.;
    for (size_t i = 1; i < v.size(); i++) total += std::hypot(v[i].x - v[i - 1].x, v[i].y - v[i - 1].y);
    // Closing needs at least three points; with two, the flag is dropped so that the line does not
    // run back over itself.
    if (cerrado && v.size() > 2) total += std::hypot(v[0].x - v.back().x, v[0].y - v.back().y);
    else cerrado = FALSO;
    std::vector<punto_t> barras;
    if (unaSola) {
        barras.push_back(v[0]);
    } else {
        ASERTO_TEXTO(total > 0., "total > 0.");
        if (!(total > 0.)) return FALSO;
        const int nbarras = mp_num_barras_linea(total, s);
        // The step is the length shared among the gaps, not the spacing asked for, so that a bar
        // falls on the line's last point.
        if (!situa_barras(v, cerrado, nbarras, total / (nbarras - 1), &barras)) return FALSO;
    }
    if (!mal_copia_antes_de_cambiar(0, CIERTO, planta)) return FALSO;
    int nLosas = 0;
    if (!fpunz_abre_fichero(vdefObra.nombre, &nLosas, 'L')) return FALSO;
    const int nLosa = pa_lo_id_losa(pa);
    ASERTO_TEXTO(nLosa <= nLosas, "nLosa <= nLosas");
    int numItems = 0;
    BOOL bien = nLosa <= nLosas && fpunz_selecciona_losa(nLosa, 'L', &numItems) && fpunz_nuevo_elemento(numItems + 1);
    for (size_t i = 0; bien && i < barras.size(); i++)
        bien = fpunz_anyade_barra(numItems + 1, s_indFi, barras[i].x, barras[i].y);
    if (bien) {
        mal_marca_cambio();
        fpunz_elemento_t *leidas = NULL;
        int num = 0;
        // Read back from the file and drawn once: the item is new, so there is no earlier drawing
        // to erase.
        if (fpunz_lee_elementos(NULL, numItems + 1, &leidas, &num, NULL)) dibuja_item(leidas, pa_losa_sobre_terreno(pa));
        fpunz_libera_elementos(leidas);
    }
    fpunz_cierra_fichero();
    return bien;
}

/* ---------------------------------------------------------------- entry of new bars */

static int entrada_linea(char tecla, int evento, planta_uni_t *planta)
{
    // The operation is ending: marks are erased while points and panel are still known, the rubber
    // segment first because it starts at the last point.
    if (evento == -1) {
        borra_goma();
        if (s_panyo != NULL) fin_linea();
        ls_suspende_ortogonal();
        s_opcion = MP_NINGUNA;
        return -1;
    }
    punto_t p = {0, 0};
    if (!cap_punto_evento(&tecla, &p)) {
        borra_goma();
        return 1;
    }
    // Done ahead of everything else, before a click can add a point or end the line and make the
    // old segment impossible to redraw.
    borra_goma();
    if (tecla != CAP_TECLA_SELECCION && tecla != CAP_TECLA_ANULAR) {   // the pointer moved
        if (s_panyo != NULL && !s_puntos.empty()) {
            s_goma = p, s_hayGoma = CIERTO;
            dibuja_tramo_entrada(&s_goma);
        }
        return 1;
    }
    BOOL terminar = FALSO;
    if (tecla == CAP_TECLA_SELECCION) {
        if (s_panyo != NULL) {
            const punto_t &u = s_puntos.back();
            // A point nearer than 0.10 m to the last one, or outside the panel of the first, is
            // refused with a beep and the entry goes on unchanged.
            if (std::hypot(p.x - u.x, p.y - u.y) < MP_MINIMA || !pa_punto_dentro(&p, s_panyo)) {
                sonido_pitido(SONIDO_INFORMACION);
                return 1;
            }
            sonido_pitido(SONIDO_DEFECTO);
            ls_pon_punto_origen(&p);
            if (!pa_reticular(s_panyo)) {
                segmento_xor(&s_puntos.back(), &p, MP_COLOR_GOMA);
                marca_punto(&p);
            }
            s_puntos.push_back(p);
            // On a waffle panel a line is one stretch of rib, so the second point completes it
            // without waiting for the second key. The option stays active and the next click
            // starts another line.
            if (pa_reticular(s_panyo) && s_opcion == MP_NUEVA_LINEA) {
                mp_crea_linea(s_panyo, s_puntos.data(), (int)s_puntos.size(), FALSO, FALSO, planta);
                fin_linea();
                return 1;
            }
        } else {
            panyo_t *pa = panyo_con_losa(&p, planta);
            if (pa == NULL) {
                sonido_pitido(SONIDO_INFORMACION);
                return 1;
            }
            s_panyo = pa;
            s_puntos.assign(1, p);
            if (!pa_reticular(pa)) marca_punto(&p);
            ls_pon_punto_origen(&p);
            ls_reanuda_ortogonal();
            sonido_pitido(SONIDO_DEFECTO);
        }
        // A loose bar is complete with its single point, so each accepted click goes straight on
        // to create it.
        terminar = s_opcion == MP_BARRAS_SUELTAS;
    } else {
        terminar = CIERTO;   // the second key
    }
    if (!terminar) return 1;
    // A line ended with just one point is discarded in the branch below, with its mark erased.
    if (s_panyo != NULL && !(s_opcion == MP_NUEVA_LINEA && s_puntos.size() < 2)) {
        BOOL cerrado = FALSO;
        // Closing is offered only when the points form a polygon whose sides do not cross;
        // otherwise the line stays open.
        if (s_opcion == MP_NUEVA_LINEA && mp_es_poligono_simple(s_puntos.data(), (int)s_puntos.size()))
            cerrado = di_DlogSiNo("%s", expande(MP_MSG_CERRADA).c_str()) == 1;
        // Copies, because fin_linea empties s_puntos and s_panyo. The entry marks go first so that
        // the new bars are drawn on a clean screen.
        panyo_t *pa = s_panyo;
        std::vector<punto_t> puntos = s_puntos;
        fin_linea();
        mp_crea_linea(pa, puntos.data(), (int)puntos.size(), cerrado, s_opcion == MP_BARRAS_SUELTAS, planta);
    } else if (s_panyo != NULL) {
        fin_linea();
    }
    ls_suspende_ortogonal();
    return 1;
}

/* ---------------------------------------------------------------- the sub-command */

int mp_evento(int teclaEvento, int evento, planta_uni_t *planta)
{
    char tecla = (char)teclaEvento;
    // Tested before evento -1, because entrada_linea has its own marks to erase when the operation
    // ends.
    if (s_opcion == MP_NUEVA_LINEA || s_opcion == MP_BARRAS_SUELTAS) return entrada_linea(tecla, evento, planta);
    if (evento == -1) {   // the sub-command ends: the next run asks for its option again
        c2_reinicia();
        s_opcion = MP_NINGUNA;
        return -1;
    }
    if (s_opcion == MP_NINGUNA) {
        c2_reinicia();
        // The copy is taken before the option box, so when it fails the user returns to the
        // chooser (0) without having picked anything. A cancelled box returns there too.
        if (!mal_copia_antes_de_cambiar(0, CIERTO, planta)) return 0;
        if (mp_elige_opcion(planta) == MP_NINGUNA) return 0;
        return 1;
    }
    punto_t p = {0, 0};
    if (!cap_punto_evento(&tecla, &p)) return 1;
    if (tecla == CAP_TECLA_SELECCION) mp_cambia_en_punto(&p, planta);
    else if (tecla == CAP_TECLA_ANULAR) s_opcion = MP_NINGUNA;   // the next event shows the box again
    return 1;
}

// Slot 11 is registered without a redraw function, so a full redraw of the floor does not put the
// marks of a line in progress back.
void mp_registra_subcomandos(void) { mal_registra_subcomando(11, mp_evento, NULL); }
