// escplant.cpp - writer of the floor-group file (layout in escplant.h).
#include "escplant.h"

#include "ovt.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "cargas.h"
#include "contorno.h"
#include "glpilar.h"
#include "listas.h"
#include "pantuni.h"
#include "panyo.h"
#include "pafich.h"
#include "planta.h"
#include "punto.h"
#include "rectan2.h"
#include "refbroch.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "viga.h"
#include "vigsec.h"
#include "abacos.h"
#include "alivigas.h"
#include "cosmetic.h"
#include "fich0.h"
#include "lineas.h"
#include "momento.h"
#include "progvar.h"
#include "tipoforj.h"
#include "tramada.h"
#include "vigincl.h"
#include "vigueta.h"
#include "viguetas.h"

// Writes a floor group as one sequential binary record whose layout depends on a format number
// fixed at the start. epl_graba_planta first numbers the columns, beams, beam pieces and panels in
// posiciones_t; the sections then store those numbers where memory holds pointers. The order of
// sections is part of the format, and the supports must precede the beams because graba_apoyos
// fills the table from which the beams take their support entries. A section that cannot resolve a
// reference reports it and returns FALSO, leaving the bytes already written, so the caller must
// discard that output.
#define MODULO_FUENTE "escplant"

// Holds the format of the floor being written, or of the last one. It is set before any section
// runs.
int16_t formFich = FORMATO_PLN_ACTUAL;


/* ---------------------------------------------------------------- fields */

static void graba_bytes(const void *b, size_t n, FILE *f) { lc_fwrite(b, 1, n, f, MODULO_FUENTE, __LINE__); }
// Only the low 16 bits are kept: 40000 would be stored as -25536. A count that may pass 32767 has
// to be checked first, as graba_apoyos does.
static void graba_i16(int v, FILE *f) { bin_graba_short((int16_t)v, f); }
static void graba_u16(unsigned v, FILE *f) { bin_graba_ushort((uint16_t)v, f); }
static void graba_u8(unsigned v, FILE *f) { bin_graba_byte((BYTE)v, f); }
static void graba_f64(double v, FILE *f) { bin_graba_double(v, f); }
static void graba_f32(float v, FILE *f)
{
    unsigned char b[4];
    memcpy(b, &v, 4);   // little-endian hosts only, like every stored float of the suite
    graba_bytes(b, 4, f);
}
static void graba_punto(const punto_t &p, FILE *f) { p_graba(&p, f); }
// A panel's point before 64 is two 4-byte floats.
static void graba_punto_panyo(const punto_t &p, int16_t F, FILE *f)
{
    if (F >= 64) graba_punto(p, f);
    else graba_f32((float)p.x, f), graba_f32((float)p.y, f);
}
// A NULL list is written as count 0. The default format means full double points whatever the
// file's format; only the panel outlines pass F and can get the short floats.
static void graba_lista_puntos(const lista_t *l, FILE *f, int16_t F = FORMATO_PLN_ACTUAL)
{
    const uint32_t n = l != NULL ? l_longitud(l) : 0;
    graba_u16(n, f);
    for (nodo_lista_t *m = n ? l_primero(l) : NULL; m != NULL; m = l_siguiente(m, l))
        graba_punto_panyo(*(const punto_t *)l_dato(m), F, f);
}
// Fixed field of n bytes, the text cut to n - 1 and padded with NUL.
static void graba_fijo(const char *texto, size_t n, FILE *f)
{
    // n may be at most the 64 bytes of this buffer. With n = 4, "ABCDE" is stored as "ABC" and a
    // NUL.
    char b[64] = {0};
    if (texto != NULL) memcpy(b, texto, strnlen(texto, n - 1));
    graba_bytes(b, n, f);
}
// The stored length counts the NUL: "AB" gives 3 and three bytes, while NULL gives 1 and a single
// NUL.
static void graba_con_nulo(const char *texto, FILE *f)
{
    const std::string s = texto != NULL ? texto : "";
    graba_i16((int)s.size() + 1, f);
    graba_bytes(s.c_str(), s.size() + 1, f);
}

// Only reports; the caller still has to return FALSO itself.
static void falla(const char *que)
{
    aviso_interno("Planta no grabada: %s", FALSO, que);
}

/* ---------------------------------------------------------------- format */

int16_t epl_formato_a_grabar(const planta_uni_t *pl)
{
    int formato = FORMATO_PLN_ACTUAL;
    const char *e = getenv("FORMATOPLN");
    // The variable forces an older format. A number outside the writable range is reported and the
    // current format kept; text without a number reads as 0 and meets the same test.
    if (e != NULL) {
        const int v = atoi(e);
        if (v > FORMATO_PLN_ACTUAL || v < FORMATO_PLN_MINIMO_ESCRITO) aviso_interno("FORMATOPLN (%d) INCORRECTO", FALSO, v);
        else formato = v;
    }
    ASERTO(formato >= 58);
    // Format 61 is used only for a floor that has a VMURO_OBRA beam; any other floor asked for in
    // 61 goes out as 60.
    if (formato == 61) {
        BOOL hayMuro = FALSO;
        const lista_t *vigas = pl != NULL ? pl->vigas : NULL;
        for (nodo_lista_t *n = vigas ? l_primero(vigas) : NULL; n != NULL && !hayMuro; n = l_siguiente(n, vigas))
            hayMuro = ((const viga_t *)l_dato(n))->secViga.tipoViga == VMURO_OBRA;
        if (!hayMuro) formato = 60;
    }
    return (int16_t)formato;
}

/* ---------------------------------------------------------------- positions */

namespace {

// Lookup tables for a single write, keyed by object address. The lists must not be reordered, nor
// their objects replaced, between the numbering and the last section. The bases differ, so check
// each one before adding or subtracting 1.
struct posiciones_t {
    std::unordered_map<const void *, int> pilar;   // 1-based in the column list
    std::unordered_map<const void *, int> viga;    // 1-based in the beam list
    std::unordered_map<const void *, int> panyo;   // 1-based in the panel list
    std::unordered_map<const void *, int> trozo;   // 0-based within its beam
    std::unordered_map<const void *, std::deque<int>> tabla;   // 1-based entries per support
    std::unordered_map<const void *, int> primera;             // first entry per support
    std::unordered_map<const void *, std::unordered_map<const void *, int>> lugares;   // piece places per list
};

// Gives the 1-based place of a piece in a support's list, or 0 when the list is NULL or lacks the
// piece. The first question about a list numbers all of it; later ones are hash lookups, which
// spares walking the list for every beam end.
int lugar_en_lista(posiciones_t &pos, const lista_t *l, const trozo_viga_t *t)
{
    if (l == NULL) return 0;
    auto it = pos.lugares.find(l);
    if (it == pos.lugares.end()) {
        auto &m = pos.lugares[l];
        int i = 0;
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) m.emplace(l_dato(n), ++i);
        // The insertion left the earlier iterator at the end, so the entry is looked up again.
        it = pos.lugares.find(l);
    }
    auto j = it->second.find(t);
    return j != it->second.end() ? j->second : 0;
}

}   // namespace

/* ---------------------------------------------------------------- sections */

static void graba_pilar(bigpilar_t *bp, int16_t F, FILE *f)
{
    const char *nombre = bp_nombre(bp);
    // From 39 the name has its own length. Before that it is a four-byte field, which keeps three
    // characters.
    if (F >= 39) graba_con_nulo(nombre, f);
    else graba_fijo(nombre, 4, f);
    const BOOL pantalla = bp_es_de_pantalla(bp);
    punto_t posicion = bp->centro;
    // A wall part has its own centre; any other column takes its position from the general column
    // that glpilar numbers.
    if (!pantalla) {
        posicion = punto_t{0.0, 0.0};
        gl_posicion(bp->glpilar, &posicion);
    }
    graba_punto(posicion, f);
    punto_t despl{0.0, 0.0};
    const int8_t pos = bp_rotulo(bp, &despl);
    graba_f64(despl.x, f);
    graba_f64(despl.y, f);
    if (F >= 32) graba_u8((uint8_t)pos, f);
    // What is not set stays 0, so a circular column is written as its radius, 0 and 0.
    double d1 = 0.0, d2 = 0.0, ang = 0.0;
    if (pantalla) {
        d1 = bp->dimx, d2 = bp->dimy, ang = bp->angulo;
    } else if (bp_es_circ(bp)) {
        d1 = bp_radio(bp);
    } else {
        bp_dimensiones(bp, &d1, &d2);
        ang = bp_angulo(bp);
    }
    graba_f64(d1, f);
    graba_f64(d2, f);
    graba_f64(ang, f);
    if (F >= 41) {
        // 255 in the fixing byte marks a wall part, for which no general column is asked.
        graba_u8(pantalla ? 255u : (unsigned)(gl_fijacion(bp->glpilar) & 0xFF), f);
        graba_punto(bp->centro, f);
    }
}

// Each wall's counts go ahead of its data, because the lists that follow carry no end mark.
// Columns and beams are stored as 1-based positions, so the whole numbering must exist already,
// even though the beams themselves are written later.
static BOOL graba_pantallas(planta_uni_t *pl, posiciones_t &pos, int16_t F, FILE *f)
{
    const lista_t *l = pl->pantallas;
    graba_i16(l != NULL ? (int)l_longitud(l) : 0, f);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        const pantalla_uni_t *s = (const pantalla_uni_t *)l_dato(n);
        graba_i16(s->ncontornos, f);
        graba_i16(s->npilares, f);
        graba_i16(s->nvigas, f);
        if (F >= 39) graba_i16(s->ndatos, f);
        for (int16_t i = 0; i < s->ncontornos; i++) graba_lista_puntos(s->contornos[i], f);
        for (int16_t i = 0; i < s->npilares; i++) {
            const bigpilar_t *bp = s->pilares[i];
            // Before 58 only the low byte of the number fits: 300 would be stored as 44.
            if (F >= 58) graba_i16(bp->glpilar, f);
            else graba_u8(bp->glpilar & 0xFF, f);
            graba_punto(bp->centro, f);
            graba_f64(bp->dimx, f);
            graba_f64(bp->dimy, f);
            graba_f64(bp->angulo, f);
            auto it = pos.pilar.find(bp);
            if (it == pos.pilar.end()) {
                falla("parte de pantalla fuera de la lista de pilares");
                return FALSO;
            }
            graba_i16(it->second, f);
        }
        for (int16_t i = 0; i < s->nvigas; i++) {
            auto it = pos.viga.find(s->vigas[i]);
            ASERTO(it != pos.viga.end());
            if (it == pos.viga.end()) {
                falla("viga de pantalla fuera de la lista de vigas");
                return FALSO;
            }
            graba_i16(it->second, f);
        }
        if (F >= 39)
            for (int16_t i = 0; i < s->ndatos; i++) graba_u16(s->datos[i], f);
    }
    return CIERTO;
}

// Writes the support table and leaves in pos the entries that graba_viga needs. The meaning of
// pilar_o_trozos follows the support's type: a column, another support, or the list of its beam
// pieces.
static BOOL graba_apoyos(planta_uni_t *pl, posiciones_t &pos, int16_t F, FILE *f)
{
    array_t *tabla = pl_apoyos(pl);
    const uint32_t n = arr_GetNumElementos(tabla);
    // All entries are numbered before the first is written, so a displaced support may refer to a
    // base that comes later in the table. A support can fill several entries: tabla keeps them all
    // in order, while primera keeps the first, since emplace does not overwrite.
    for (uint32_t i = 0; i < n; i++) {
        const void *ap = arr_GetPuntero(tabla, i);
        pos.tabla[ap].push_back((int)i + 1);
        pos.primera.emplace(ap, (int)i + 1);
    }
    // The count is a signed 16-bit field. Past 32767 a count of 0 is written, the loop is skipped
    // and the function answers FALSO.
    BOOL bien = n <= 32767;
    if (!bien) falla("demasiados apoyos");
    graba_i16(bien ? (int)n : 0, f);
    for (uint32_t i = 0; bien && i < n; i++) {
        apoyo_t *ap = (apoyo_t *)arr_GetPuntero(tabla, i);
        const int8_t tipo = ap_super_tipo(ap);
        graba_u8((uint8_t)tipo, f);
        graba_punto(ap->punto, f);
        if (tipo == APO_PILAR) {
            auto it = pos.pilar.find(ap->pilar_o_trozos);
            if (it == pos.pilar.end()) {
                falla("apoyo en un pilar fuera de la lista de pilares");
                bien = FALSO;
                // Leaves the loop instead of returning, so that the table is still destroyed
                // below.
                break;
            }
            // The column goes out 0-based here, unlike in the walls: the third column is 2.
            graba_i16(it->second - 1, f);
            graba_i16(0, f);
            continue;
        }
        if (tipo == APO_VIGA_D2) {
            auto it = pos.primera.find(ap->pilar_o_trozos);
            if (it == pos.primera.end()) {
                falla("apoyo desplazado cuya base no esta en la tabla");
                bien = FALSO;
                break;
            }
            // The base is given by its first table entry, 1-based, whatever number of entries it
            // fills.
            graba_i16(it->second, f);
            graba_i16(0, f);
            continue;
        }
        const ref_brochal_t *ref = ap->referencia;
        // At most three characters are taken. The length includes the NUL, which leaves 0 to mean
        // no reference at all.
        const size_t largo = ref != NULL ? strnlen(ref->texto, 3) : 0;
        graba_i16(ref != NULL ? (int)largo + 1 : 0, f);
        if (ref != NULL) {
            char b[4] = {0};
            memcpy(b, ref->texto, largo);
            graba_bytes(b, largo + 1, f);
        }
        graba_punto(ref != NULL ? ref->punto : punto_t{0.0, 0.0}, f);
        if (F >= 32) graba_u8((uint8_t)(ref != NULL ? ref->marca : 0), f);
        const lista_t *l = (const lista_t *)ap->pilar_o_trozos;
        // Only the number of pieces is stored. Which pieces they are follows from the beams, where
        // each piece end gives its place in this list.
        graba_i16(l != NULL ? (int)l_longitud(l) : 0, f);
    }
    arr_DestruirSiExiste(tabla);
    return bien;
}

// 1-based table entry of a piece end; 0 when its support is not in the table.
static int entrada_de(posiciones_t &pos, apoyo_t *ap)
{
    auto it = pos.tabla.find(ap);
    if (it == pos.tabla.end() || it->second.empty()) return 0;
    const int e = it->second.front();
    // A column support uses up one entry for each piece end. If it fills entries 4 and 7, the
    // first end gets 4, the second 7, and a third would get 0. Other supports give the same entry
    // every time. The beams must therefore be written once, in list order.
    if (ap_tipo(ap) == APO_PILAR) it->second.pop_front();
    return e;
}

// Writes one beam, its pieces tied to the support table by entry and by place in the support's
// list. It may also change the beam in memory, so it is not a pure output step.
static BOOL graba_viga(viga_t *vi, posiciones_t &pos, int16_t F, FILE *f)
{
    // A BABACO beam needs a PANYO_ABACO panel beside every piece. One piece without it turns the
    // whole beam into VTIPO_6, in the floor as well as in the file, and this has to happen before
    // the section is written.
    if (vi->secViga.tipoViga == BABACO)
        for (uint16_t i = 0; i < vi->num_trozos_viga; i++) {
            const trozo_viga_t *t = vi->trozos_viga[i];
            const BOOL abaco1 = t->panyo1 != NULL && pa_tipo_panyo(t->panyo1) == PANYO_ABACO;
            const BOOL abaco2 = t->panyo2 != NULL && pa_tipo_panyo(t->panyo2) == PANYO_ABACO;
            if (!abaco1 && !abaco2) vi->secViga.tipoViga = VTIPO_6;
        }
    graba_f64(vi_ancho(vi), f);
    graba_f64((double)vi->flecha, f);
    graba_u8((uint8_t)vi->ladoOrg, f);
    graba_u8((uint8_t)vi->ladoExt, f);
    graba_i16(vi->num_trozos_viga, f);
    for (uint16_t i = 0; i < vi->num_trozos_viga; i++) {
        trozo_viga_t *t = vi->trozos_viga[i];
        // The start is looked up before the end, because each lookup on a column support takes an
        // entry from its queue.
        const int org = entrada_de(pos, t->apOrg), ext = entrada_de(pos, t->apExt);
        if (org == 0 || ext == 0) {
            ERROR_INTERNO();
            falla("extremo de trozo sin apoyo en la tabla");
            return FALSO;
        }
        graba_i16(org, f);
        graba_i16(lugar_en_lista(pos, ap_trozos(t->apOrg), t), f);
        graba_i16(ext, f);
        graba_i16(lugar_en_lista(pos, ap_trozos(t->apExt), t), f);
        // Set when the same panel lies on both sides of the piece; two missing panels do not
        // count.
        graba_i16(t->panyo1 != NULL && t->panyo1 == t->panyo2 ? 1 : 0, f);
    }
    const struct {
        uint16_t n;
        const punto_t *p;
    } contornos[2] = {{vi->num_puntos_org, vi->puntos_org}, {vi->num_puntos_ext, vi->puntos_ext}};
    // The start outline goes first, then the end one, each behind its own count.
    for (const auto &c : contornos) {
        graba_u16(c.n, f);
        for (uint16_t i = 0; i < c.n; i++) {
            if (F >= 64) graba_punto(c.p[i], f);
            else graba_f32((float)c.p[i].x, f), graba_f32((float)c.p[i].y, f);
        }
    }
    const struct {
        uint16_t n;
        const segViga_t *s;
    } segs[2] = {{vi->num_seg_org, vi->segs_org}, {vi->num_seg_ext, vi->segs_ext}};
    for (const auto &s : segs) {
        graba_u16(s.n, f);
        for (uint16_t i = 0; i < s.n; i++) graba_u8(s.s[i].org, f), graba_u8(s.s[i].ext, f);
    }
    // These points go as a complete set of four or not at all; any other number is written as 0.
    const uint16_t nesp = vi->puntos_esp != NULL && vi->num_puntos_esp == 4 ? 4 : 0;
    graba_u16(nesp, f);
    for (uint16_t i = 0; i < nesp; i++) graba_punto(vi->puntos_esp[i], f);
    if (F >= 74) ASERTO(formFich >= 74);
    vsec_lee_o_graba(&vi->secViga, F, F >= 74 ? CIERTO : FALSO, f, CIERTO, CIERTO);
    graba_u8(vi->estado, f);
    vi_quita_sin_serie(vi);
    graba_u8(vi->serieArmado, f);
    graba_u8(vi->conexionOrg, f);
    graba_u8(vi->conexionExt, f);
    graba_u8((uint8_t)vi->momMinNeg, f);
    graba_u8((uint8_t)vi->momMinPos, f);
    graba_u16(vi->coefEmpotramiento[0], f);
    graba_u16(vi->coefEmpotramiento[1], f);
    graba_u8(vi->rotuloAuto, f);
    graba_u8(vi->rotuloLado, f);
    graba_f32(vi->rotuloDx, f);
    graba_f32(vi->rotuloDy, f);
    // Unlike the names, this text is stored without a NUL and its length does not count one; a
    // missing text is length 0 with no bytes.
    const size_t largo = vi->rotuloTexto != NULL ? strlen(vi->rotuloTexto) : 0;
    graba_i16((int)largo, f);
    if (largo > 0) graba_bytes(vi->rotuloTexto, largo, f);
    graba_i16(vi->flechaSCU, f);
    return CIERTO;
}

// Point, line and surface loads go in that order, each group behind its count and each load ending
// in its value and hypothesis.
static void graba_cargas(planta_uni_t *pl, FILE *f)
{
    const lista_t *l = pl->cargasp;
    graba_u16(l_longitud(l), f);
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
        const carga_puntual_t *c = (const carga_puntual_t *)l_dato(n);
        graba_punto(*(const punto_t *)c->elemento, f);
        graba_f64(c->valor, f);
        graba_u8((uint8_t)c->hipotesis, f);
    }
    l = pl->cargasl;
    graba_u16(l_longitud(l), f);
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
        const carga_lineal_t *c = (const carga_lineal_t *)l_dato(n);
        graba_punto(*c->origen, f);
        graba_punto(*c->extremo, f);
        graba_f64(c->valor, f);
        graba_u8((uint8_t)c->hipotesis, f);
    }
    l = pl->cargass;
    graba_u16(l_longitud(l), f);
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
        const carga_superficial_t *c = (const carga_superficial_t *)l_dato(n);
        const contorno_carga_t *co = (const contorno_carga_t *)c->elemento;
        // A surface load may lack its enclosure, its rectangle or its points. Zeros and empty
        // lists take their place, so that the fields after them keep their position.
        const recinto_huecos_t *r = co != NULL ? co->recinto : NULL;
        graba_lista_puntos(r != NULL ? r->exterior : NULL, f);
        const lista_t *h = r != NULL ? r->huecos : NULL;
        graba_u16(h != NULL ? l_longitud(h) : 0, f);
        for (nodo_lista_t *m = h != NULL ? l_primero(h) : NULL; m != NULL; m = l_siguiente(m, h))
            graba_lista_puntos((const lista_t *)l_dato(m), f);
        const rectan_t *rt = co != NULL ? co->rt : NULL;
        graba_punto(rt != NULL && rt->p1 != NULL ? *rt->p1 : punto_t{0.0, 0.0}, f);
        graba_punto(rt != NULL && rt->p2 != NULL ? *rt->p2 : punto_t{0.0, 0.0}, f);
        graba_f64(rt != NULL ? rt->ancho : 0.0, f);
        graba_lista_puntos(co != NULL ? co->puntos : NULL, f);
        graba_f64(c->valor, f);
        graba_u8((uint8_t)c->hipotesis, f);
    }
}

/* ---------------------------------------------------------------- panels */

static void anyade_nombre_unico(std::vector<std::string> &v, const char *nombre)
{
    // A NULL name counts as an empty one. Names stay in order of first appearance, and a repeated
    // one is ignored.
    const std::string n = nombre != NULL ? nombre : "";
    for (const std::string &x : v)
        if (x == n) return;
    v.push_back(n);
}

// Writes one panel, whose kind decides which fields are present, so each condition here belongs to
// the layout. On the way it collects the names of one-way and waffle floors, which
// epl_graba_planta passes on once all panels are done.
static BOOL graba_panyo(planta_uni_t *pl, panyo_t *pa, posiciones_t &pos, int16_t F, FILE *f,
                        std::vector<std::string> &unidir, std::vector<std::string> &caseton)
{
    const int32_t tipo = pa_tipo_panyo(pa);
    const BOOL hueco = tipo == PANYO_HUECO, retic = tipo == PANYO_RETICULAR || tipo == PANYO_ABACO;
    if (!hueco) {
        if (tipo == PANYO_UNIDIR) anyade_nombre_unico(unidir, pa_nombre_forjado(pa));
        if (tipo == PANYO_RETICULAR) anyade_nombre_unico(caseton, pa_nombre_forjado(pa));
    }
    // Whole division drops odd millimetres: 825 gives 82. A byte holds up to 255, a grid below
    // 2560. The panel itself is updated, and this must precede the writing of pps and mins further
    // down.
    if (retic) {
        // The centimetre bytes follow the millimetre grid.
        pa->pps[0] = (uint8_t)(pa->reticula[0] / 10), pa->pps[1] = (uint8_t)(pa->reticula[1] / 10);
        pa->mins[0] = (uint8_t)(pa->nervios[0] / 10), pa->mins[1] = (uint8_t)(pa->nervios[1] / 10);
    }
    if (F >= 66) bin_graba_ushort((uint16_t)tipo, f);
    // Before 66 the spacing tells the kind: a slab on ground is a solid slab
    // with its flag byte below.
    graba_f64(tipo == PANYO_ALVEOPLACA ? pa->entre / 100.0 : pa_entre(pa), f);
    graba_f64(tipo == PANYO_ALVEOPLACA ? pa->ancho / 100.0 : pa_ancho(pa), f);
    graba_f64(pa->alto / 100.0, f);
    // A hole writes 1 and carries no point or name; any other panel writes 3 and both follow.
    graba_i16(hueco ? 1 : 3, f);
    if (!hueco) {
        graba_punto_panyo(*pa_punto(pa), F, f);
        char nombre[9] = {0};
        // The name is read with a bound of 8 characters, and the local buffer supplies the closing
        // NUL.
        memcpy(nombre, pa->nombre_forjado, strnlen(pa->nombre_forjado, 8));
        graba_i16((int)strlen(nombre) + 1, f);
        graba_bytes(nombre, strlen(nombre) + 1, f);
    }
    graba_f64(pa_angulo(pa), f);
    graba_i16(pa->num_trozos_viga, f);
    for (uint16_t i = 0; i < pa->num_trozos_viga; i++) {
        const trozo_viga_t *t = pa->trozos_viga[i];
        const viga_t *vi = t != NULL ? t->viga : NULL;
        // A panel's piece is stored as its beam's 1-based position and its own 0-based index in
        // that beam. The third piece of the first beam is 1 and 2.
        auto it = vi != NULL ? pos.viga.find(vi) : pos.viga.end();
        auto ti = pos.trozo.find(t);
        const int indice = ti != pos.trozo.end() ? ti->second : -1;
        if (it == pos.viga.end() || indice < 0) {
            falla("trozo de panyo en una viga fuera de la lista de vigas");
            return FALSO;
        }
        graba_i16(it->second, f);
        graba_i16(indice, f);
        if (F >= 53) bin_graba_ushort((uint16_t)trv_lado_de_panyo(t, pa, FALSO), f);
    }
    // The same place in the file holds a slab number for a two-way panel, and a count with its
    // joist alignments for the others.
    if (pa_bidireccional(pa))
        graba_i16(pa_lo_id_losa(pa), f);
    else {
        const lista_t *al = pa_alineaciones_viguetas(pa);
        graba_i16(al != NULL ? (int)l_longitud(al) : 0, f);
        for (nodo_lista_t *n = al != NULL ? l_primero(al) : NULL; n != NULL; n = l_siguiente(n, al))
            graba_f64(*(const double *)l_dato(n), f);
    }
    // A PANYO_ALVEOPLACA panel skips the joists altogether, without even a zero count.
    if (tipo != PANYO_ALVEOPLACA) {
        const lista_t *vts = pa_viguetas(pa);
        graba_u16(vts != NULL ? l_longitud(vts) : 0, f);
        // The joist writer is not passed the format, so it must be told before the first joist.
        vts_asigna_formato((uint16_t)F);
        for (nodo_lista_t *n = vts != NULL ? l_primero(vts) : NULL; n != NULL; n = l_siguiente(n, vts))
            vts_graba_vigueta((const vigueta_t *)l_dato(n), f);
    }
    // momentos is read as an array only for one-way panels; in a solid slab the same field holds
    // packed coordinates, which must never be followed as a pointer.
    const uint16_t nmom = tipo == PANYO_UNIDIR && pa->momentos != NULL ? pa->num_momentos : 0;
    graba_i16(nmom, f);
    graba_i16(nmom != 0 ? 4 : 0, f);
    for (uint16_t i = 0; i < nmom; i++) {
        const momento_m_t *m = ((momento_m_t **)pa->momentos)[i];
        graba_i16(m->valor, f);
        graba_i16(m->nvigueta, f);
        graba_u8((uint8_t)m->semiseparacion, f);
        graba_u8(0, f);
    }
    graba_i16(pa->num_recs, f);
    for (uint16_t i = 0; i < pa->num_recs; i++) graba_lista_puntos(pa->rec_panyo[i], f, F);
    if (pa_losa(pa)) {
        // The pointer's low 32 bits are two 16-bit numbers. 0x00200010 writes 16, the y, and then
        // 32, the x.
        const uint32_t v = (uint32_t)(uintptr_t)pa->momentos;   // the solid-slab point, y then x
        graba_i16((int16_t)(uint16_t)(v & 0xFFFF), f);
        graba_i16((int16_t)(uint16_t)(v >> 16), f);
    }
    graba_u8((uint8_t)pa->parte, f);
    graba_i16(pa->entrVta, f);
    if (retic) {
        graba_bytes(pa->pps, 3, f);
        graba_bytes(pa->mins, 3, f);
        if (tipo == PANYO_ABACO) {
            // Every panel was numbered before writing began, so the waffle panel may come after
            // this one in the list. 0 means that none was found.
            const panyo_t *r = pa_reticular_del_abaco(pa);
            auto it = r != NULL ? pos.panyo.find(r) : pos.panyo.end();
            graba_i16(it != pos.panyo.end() ? it->second : 0, f);
        }
        for (uint16_t v : {pa->reticula[0], pa->reticula[1], pa->nervios[0], pa->nervios[1]}) graba_i16(v, f);
    }
    // A panel whose number finds no tramada writes 0 and no text; otherwise 1 and a four-byte
    // field follow.
    const tramada_t *tr = tram_busca_numero(pa->idTramada, pl);
    graba_i16(tr != NULL ? 1 : 0, f);
    if (tr != NULL) graba_fijo(tr->texto, 4, f);
    graba_i16(pa->pos_texto[0], f);
    graba_i16(pa->pos_texto[1], f);
    graba_i16(pa->grupo, f);
    graba_i16(pa->desnivel, f);
    graba_i16(pa->desnivel_2[0], f);
    graba_i16(pa->desnivel_2[1], f);
    graba_u8(pa->coefEmpotramiento, f);
    graba_u8(pa->marca_error, f);
    // These two bytes exist only up to format 71.
    if (F <= 71) {
        int8_t pl2N = 0, pl2P = 0;
        pa_bytes_momentos_minimos(pa, &pl2N, &pl2P);
        graba_u8((uint8_t)pl2N, f), graba_u8((uint8_t)pl2P, f);
    }
    // Format 66 carries both the kind written at the start of the panel and this flag byte; from
    // 67 only the kind remains.
    if (F <= 66) graba_u8(tipo == PANYO_LOSA_CIMENTACION ? 1 : 0, f);
    graba_i16(pa->valor_124, f);
    graba_f64(pa->tensionAdmisible, f);
    graba_f64(pa->moduloBalasto, f);
    bin_graba_byte(pa->reservado_byte, f);
    // The reserved values go out in full, which keeps the place of the data that follow.
    for (double d : pa->reservado_d) bin_graba_double(d, f);
    for (double d : pa->reservado_4) bin_graba_double(d, f);
    pa_graba_datos_tipo(pa, f, F);
    return CIERTO;
}

/* ---------------------------------------------------------------- closing sections */

static void graba_refuerzo(void *e, FILE *f, uint16_t version) { raf_graba((const refuerzo_arm_forjado_t *)e, f, (int16_t)version); }
// Adapts the owner's writer to the callback shape of fich0_graba_array, which passes untyped
// elements and an unsigned format.
static void graba_aliviga(void *e, FILE *f, uint16_t formato) { alvi_graba((const aliviga_t *)e, f, (int16_t)formato); }

// The count is 32 bits wide, unlike most counts of this format, and a missing array is written as
// 0. The caller chooses the place of the section by format.
static void graba_lineas_igualacion(planta_uni_t *pl, FILE *f)
{
    array_t *a = pl->array_lineas_igualacion;
    const uint32_t n = a != NULL ? arr_GetNumElementos(a) : 0;
    bin_graba_ulong(n, f);
    for (uint32_t i = 0; i < n; i++) ligu_binario((linea_igualacion_t *)arr_GetPuntero(a, i), f, CIERTO);
}

// Starts with two fixed numbers and the count. Each support then lists its beams before its own
// data.
static void graba_apoyos_inclinados(planta_uni_t *pl, posiciones_t &pos, int16_t F, FILE *f)
{
    graba_i16(3, f);
    graba_i16(0, f);
    const uint32_t n = pl->apoyosInc != NULL ? arr_GetNumElementos(pl->apoyosInc) : 0;
    graba_i16((int)n, f);
    for (uint32_t i = 0; i < n; i++) {
        const apoyo_incl_t *api = (const apoyo_incl_t *)arr_GetPuntero(pl->apoyosInc, i);
        graba_u16(api->idAPI, f);
        graba_u16(api->numVigas, f);
        for (uint16_t k = 0; k < api->numVigas; k++) graba_i16(api->vigas[k], f);
        graba_u8(api->tipo, f);
        if (F >= 64) graba_punto(api->punto, f);
        else graba_f32((float)api->punto.x, f), graba_f32((float)api->punto.y, f);
        int elemento = 0;
        if (api->tipo == API_PILAR) {
            // A column element is stored 0-based and a beam element 1-based: the third column is
            // 2, the third beam 3.
            auto it = pos.pilar.find(api->elemento);
            elemento = it != pos.pilar.end() ? it->second - 1 : 0;
        } else {
            auto it = pos.viga.find(api->elemento);
            elemento = it != pos.viga.end() ? it->second : 0;
        }
        graba_i16(elemento, f);
        graba_i16(api->posicion, f);
    }
}

/* ---------------------------------------------------------------- the floor */

static BOOL planta_vacia(const planta_uni_t *pl)
{
    // A floor counts as empty when it has no inclined support, its panels are all holes and its
    // beams are all VPIL_PANTALLA. Columns are not looked at, so a floor with nothing but columns
    // is empty.
    if (pl->apoyosInc != NULL && arr_GetNumElementos(pl->apoyosInc) > 0) return FALSO;
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos))
        if (pa_tipo_panyo((const panyo_t *)l_dato(n)) != PANYO_HUECO) return FALSO;
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas))
        if (((const viga_t *)l_dato(n))->secViga.tipoViga != VPIL_PANTALLA) return FALSO;
    return CIERTO;
}

// Writes the whole floor and returns CIERTO only when every reference was resolved. The floor is
// not left untouched: beam types, panel bytes and the next trimmer reference may be updated, so
// the file and the floor in memory agree afterwards.
BOOL epl_graba_planta(planta_uni_t *pl, FILE *fichero)
{
    ASERTO_PUNTERO(pl);
    ASERTO_PUNTERO(fichero);
    if (pl == NULL || fichero == NULL) return FALSO;
    ovt_recupera(pl);   // both halves written, none left in a work file
    pl_comprueba_planta_panyos(pl);
    formFich = epl_formato_a_grabar(pl);
    const int16_t F = formFich;
    posiciones_t pos;
    int i = 0;
    // The numbering is complete before the first byte because sections refer forward: walls name
    // beams, and panels can name later panels. Nothing from here on may add, remove or move a
    // column, beam or panel.
    for (nodo_lista_t *n = l_primero(pl->pilares); n != NULL; n = l_siguiente(n, pl->pilares)) pos.pilar.emplace(l_dato(n), ++i);
    i = 0;
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) {
        const viga_t *vi = (const viga_t *)l_dato(n);
        pos.viga.emplace(vi, ++i);
        // Pieces are numbered from 0 within each beam, so a piece is identified only together with
        // its beam's position.
        for (uint16_t k = 0; k < vi->num_trozos_viga; k++) pos.trozo.emplace(vi->trozos_viga[k], k);
    }
    i = 0;
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos)) pos.panyo.emplace(l_dato(n), ++i);

    // Header.
    graba_i16(F, fichero);
    // Keeps at most 31 characters of the name.
    graba_fijo(pl->nombre, 32, fichero);
    // -1 marks an empty floor, 0 any other.
    graba_i16(planta_vacia(pl) ? -1 : 0, fichero);
    graba_f64(-1.0, fichero);
    graba_f64(0.0, fichero);
    // Columns.
    graba_i16(pl->pilares != NULL ? (int)l_longitud(pl->pilares) : 0, fichero);
    for (nodo_lista_t *n = l_primero(pl->pilares); n != NULL; n = l_siguiente(n, pl->pilares))
        graba_pilar((bigpilar_t *)l_dato(n), F, fichero);
    if (!graba_pantallas(pl, pos, F, fichero)) return FALSO;
    if (F >= 73) graba_u8(0, fichero);
    // Has to come before the beams: it fills the entries that their piece ends look up, and
    // without them the first piece would fail.
    if (!graba_apoyos(pl, pos, F, fichero)) return FALSO;
    // Supports made on this floor may have taken its next reference past
    // the running base: the later of the two is written (and the floor
    // keeps it), so that no reference is given twice once the floor is read
    // back.  The running base is left as it is: it is the program's, not
    // the floor's, and undo does not give it back.
    rb_base_planta(pl, pl->refBaseBrochal);
    // The reference may have three characters at most, because its stored length includes the NUL.
    ASERTO_TEXTO(strlen(pl->refBaseBrochal) + 1 <= 4, "i <= 4");
    graba_con_nulo(pl->refBaseBrochal, fichero);
    graba_i16((int)l_longitud(pl->vigas), fichero);
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas))
        if (!graba_viga((viga_t *)l_dato(n), pos, F, fichero)) return FALSO;
    // Panels.
    std::vector<std::string> unidir, caseton;
    graba_i16((int)l_longitud(pl->panyos), fichero);
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos))
        if (!graba_panyo(pl, (panyo_t *)l_dato(n), pos, F, fichero, unidir, caseton)) return FALSO;
    {
        // The lists hold pointers into the strings of the two vectors, so the vectors must stay
        // unchanged until both lists are destroyed. The names are complete only after the last
        // panel, which puts this step behind the loop.
        lista_t *lu = l_crear(), *lc = l_crear();
        for (std::string &x : unidir) l_insertar_cola((void *)x.c_str(), lu);
        for (std::string &x : caseton) l_insertar_cola((void *)x.c_str(), lc);
        ltf_actualiza(pl->nGrupo, lu, lc);
        l_destruir(lu);
        l_destruir(lc);
    }
    graba_fijo(pl->textoTramada, 4, fichero);
    graba_cargas(pl, fichero);
    // The closing sections, each through its owner.
    ab_graba_abacos(F, fichero, pl);
    lsec_graba(fichero, (uint16_t)F, pl);
    {
        const char *b = pl->baseRotulosAlineaciones;
        // The text is cut at 249 characters, and the count written next includes the NUL; 0 stands
        // for no text.
        const size_t largo = b != NULL ? strnlen(b, 249) : 0;
        graba_i16(b != NULL ? (int)largo + 1 : 0, fichero);
        if (b != NULL && largo > 0) {
            graba_bytes(b, largo, fichero);
            graba_u8(0, fichero);
        }
    }
    lneg_graba(fichero, (uint16_t)F, pl);
    csm_graba(pl->cosmetica, fichero);
    bin_graba_short(1, fichero);
    fich0_graba_array(graba_refuerzo, pl->refuerzosArmForjado, fichero, 1);
    // The levelling lines go here from format 69 on. Format 68 has them at the very end instead,
    // and earlier formats do not have them.
    if (F >= 69) graba_lineas_igualacion(pl, fichero);
    if (F >= 70) alialvpl_binario_array(pl->array_alineaciones_alveoplacas, pl->panyos, fichero, CIERTO);
    // Neither the leading 1 nor the alignments are written when this switch is off; the inclined
    // supports then follow directly.
    if (vdefEntradaPlanta) {
        graba_i16(1, fichero);
        fich0_graba_array(graba_aliviga, pl->alivigas, fichero, (uint16_t)F);
    }
    graba_apoyos_inclinados(pl, pos, F, fichero);
    // Only format 68 reaches this place, so the section is never written twice.
    if (F == 68) graba_lineas_igualacion(pl, fichero);
    return CIERTO;
}
