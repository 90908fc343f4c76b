// Tests of the frame stream: golden bytes of frames written field by field
// from the stored layout, round trips, the older layouts and damaged
// streams.
#include "vigdatos.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "array.h"
#include "datmater.h"
#include "idxdatos.h"
#include "portico.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// --- bytes written by hand ---------------------------------------------------------

struct F {
    // Holds the stream built so far. The methods append to it and return the object, so a chain of
    // calls reads in the same order as the fields in the stream.
    std::string b;
    std::vector<size_t> marcas;   // offsets noted while building
    // Writes the low byte first and keeps only the low 16 bits, so 0xFFFF gives FF FF and 20 gives
    // 14 00.
    F &u16(unsigned v)
    {
        b += (char)(v & 0xFF);
        b += (char)((v >> 8) & 0xFF);
        return *this;
    }
    F &u32(uint32_t v)
    {
        for (int i = 0; i < 4; i++) b += (char)((v >> (8 * i)) & 0xFF);
        return *this;
    }
    // Copies the eight bytes of the double as the host holds them, while u16 and u32 fix the byte
    // order by shifting. The expected streams therefore carry doubles in the host's own order.
    F &d(double x)
    {
        char c[8];
        std::memcpy(c, &x, 8);
        b.append(c, 8);
        return *this;
    }
    F &ds(std::initializer_list<double> l)
    {
        for (double x : l) d(x);
        return *this;
    }
    F &bo(bool v)
    {
        b += (char)(v ? 1 : 0);
        return *this;
    }
    // A string is a 16-bit length followed by its bytes, without a terminator: "V1" takes four
    // bytes, 02 00 and the two letters. An empty string is just two zero bytes.
    F &s(const std::string &t) { return u16((unsigned)t.size()).raw(t); }
    F &raw(const std::string &t)
    {
        b += t;
        return *this;
    }
    // Notes the offset of the field that comes next, so it must be called just before that field
    // is written. The damage tests later overwrite the bytes at these offsets.
    F &marca()
    {
        marcas.push_back(b.size());
        return *this;
    }
};

// A span of section 0.30 x 0.60 without flanges, in the version 20 layout
// up to its areas; the caller writes what follows.
void tramo_simple(F &f, unsigned tipoEx, const std::vector<std::string> &nombres, double mac0)
{
    // Order of the fields: the offsets of both ends as two triples, the span type, tipoEx, the
    // name count with its names, and two doubles, of which mac0 is the first. The caller must go
    // on with the heel count, or the rest of the span shifts out of place.
    f.ds({0.15, 0, 0, -0.15, 0, 0}).u16(1).u16(tipoEx).u16((unsigned)nombres.size());
    for (const std::string &n : nombres) f.s(n);
    f.ds({mac0, 0.0});
}

// A section takes twelve doubles: width, height and ten more that stay zero here. Each span writes
// two of them, for its origin and its far end.
void seccion_030x060(F &f) { f.ds({0.30, 0.60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}); }

std::string flujo_un_tramo()
{
    // The smallest frame used here: marker 0xFFFF, version 20, one span and its two vertices,
    // always one vertex more than spans. It must be kept in step with portico_un_tramo, since the
    // test compares the written record with these bytes one by one.
    F f;
    f.u16(0xFFFF).u16(20).u16(1);
    f.ds({0, 0, 3, 5, 0, 3});
    tramo_simple(f, 0, {}, 0);
    // After tramo_simple come the heel count, the origin and far nodes, the two lengths, the
    // calculated flag and the two deflections. 0xFFFF is how an index of USHRT_MAX, meaning no
    // node, appears in the stream.
    f.u16(0).u16(0xFFFF).u16(0xFFFF).ds({5.0, 4.7}).bo(false).ds({0, 0});
    for (int i = 0; i < 9; i++) f.ds({0, 0, 0, 0});
    f.u32(0);
    seccion_030x060(f);
    seccion_030x060(f);
    f.u16(USHRT_MAX).bo(false);
    // Everything after the spans, all of it empty: 16-bit counts of nodes and vibrator gaps,
    // 32-bit counts of bars, stirrups and lattice pieces, 16-bit counts of the two section lists
    // and of the names, then the foundation flag and the deflection file position. That position
    // is -1, so it is written as four FF bytes.
    f.u16(0).u16(0).u32(0).u32(0).u32(0).u16(0).u16(0).u16(0).bo(false).u32(0xFFFFFFFF);
    return f.b;
}

// The record of flujo_un_tramo.
struct portico *portico_un_tramo()
{
    // The zeroed allocation already gives the empty lists: each count is 0 and each table null.
    // Only what differs from zero is set below, including posFicheroFlechas, whose value for no
    // position is -1 and not 0.
    struct portico *p = (struct portico *)mem_calloc(1, sizeof *p);
    p->posFicheroFlechas = -1;
    p->numVigas = 1;
    p->vertices = (struct punto3d_t *)mem_calloc(2, sizeof *p->vertices);
    p->vertices[0] = {0, 0, 3};
    p->vertices[1] = {5, 0, 3};
    p->tramo = (struct tramo *)mem_calloc(1, sizeof *p->tramo);
    struct tramo &t = p->tramo[0];
    t.despOrigen = {0.15, 0, 0};
    t.despExtremo = {-0.15, 0, 0};
    t.tipoViga = VIG_TNORMAL;
    t.indNudoOrg = t.indNudoExt = USHRT_MAX;
    t.indSerieViga = USHRT_MAX;
    t.longitudes[0] = 5.0;
    t.longitudes[1] = 4.7;
    t.datosTNormal.origen.ancho = t.datosTNormal.extremo.ancho = 0.30;
    t.datosTNormal.origen.alto = t.datosTNormal.extremo.alto = 0.60;
    return p;
}

// Builds a table of duplicated strings on the heap. The number of strings is not kept in the
// table, so the caller has to set the matching count field to the length of the list.
char **cadenas(std::initializer_list<const char *> l)
{
    char **r = (char **)mem_calloc(l.size(), sizeof(char *));
    size_t i = 0;
    for (const char *c : l) r[i++] = cad_duplica(c);
    return r;
}

const double kForma[8][2] = {{0.03, -0.03}, {0.27, -0.03}, {0.27, -0.57}, {0.03, -0.57},
                             {0.03, -0.03}, {0.05, -0.03}, {0.05, -0.05}, {0.03, -0.05}};

// The two-span frame (marcas: 0 numVigas, 1 numNudos, 2 the column node's
// span, 3 the node kind of the trimmer, 4 the bar list count, 5 the equal
// bars' offset count, 6 the hooked bar's point count, 7 end of the frame).
F flujo_dos_tramos(const std::string &etiqueta)
{
    F f;
    // The marker and the version take two bytes each, so the first mark is at offset 4. The marks
    // are used by position in the list, so adding one in the middle renumbers those after it.
    f.u16(0xFFFF).u16(20).marca().u16(2);
    f.ds({0, 0, 3, 4, 0, 3, 9, 0, 3});
    // span 0: two names of node references, a stirrup-area zone
    tramo_simple(f, 0, {"V1"}, 0.2);
    f.u16(0).u16(0).u16(1).ds({4.0, 3.7}).bo(true).ds({0.004, 0.001});
    // A span has nine groups of four area values. This is the first, area_sup[0] in the record,
    // and the loop below fills the other eight with zeros.
    f.ds({0, 0.5, 2.5, 3.08});
    for (int i = 1; i < 9; i++) f.ds({0, 0, 0, 0});
    f.u32(1).ds({0.1, 1.0, 4.0, 4.0});
    seccion_030x060(f);
    seccion_030x060(f);
    f.u16(2).bo(false);
    // span 1: prestressed, one heel, a cantilever
    tramo_simple(f, 5, {}, 0);
    // One heel: two offset triples and two 16-bit numbers, of which the second, 7, comes back as
    // the heel's tipo. A prestressed span needs exactly one heel to be read, so the count of 1
    // cannot change by itself.
    f.u16(1).ds({0, 0, -0.6, 0, 0, -0.6}).u16(3).u16(7);
    // The span starts at node 1 and has no node at its far end, which fits the cantilever flag
    // written as true at the end of the span.
    f.u16(1).u16(0xFFFF).ds({5.0, 4.85}).bo(false).ds({0, 0});
    for (int i = 0; i < 9; i++) f.ds({0, 0, 0, 0});
    f.u32(0);
    seccion_030x060(f);
    seccion_030x060(f);
    f.u16(USHRT_MAX).bo(true);
    // nodes: a column of two pieces, a trimmer beam
    f.marca().u16(2);
    // A node opens with its kind, the index of its span or vertex, a double and its list of
    // references. The mark falls on the index, which one damage case raises to 2, the number of
    // spans.
    f.u16(1).marca().u16(0).d(0).u16(1).s("P1");
    // Each column piece writes its kind and then only the sizes of that kind: two doubles for the
    // rectangular piece of 0.3 x 0.4 and one for the circular piece of diameter 0.35. The length
    // of a piece therefore depends on its kind.
    f.u16(0).d(0.05).bo(false).bo(true).bo(false).ds({0, -0.6}).u16(2).u16(0).ds({0.3, 0.4}).u16(1).d(0.35);
    // A trimmer node has the same opening as a column node, but carries a whole span record after
    // it, with its own type, sections and series. The mark is on the kind because that value
    // decides how all the bytes that follow are read.
    f.marca().u16(2).u16(1).d(0).u16(1).s("B7");
    tramo_simple(f, 0, {}, 0);
    f.u16(0).u16(0xFFFF).u16(0xFFFF).ds({0, 0}).bo(false).ds({0, 0});
    for (int i = 0; i < 9; i++) f.ds({0, 0, 0, 0});
    f.u32(0);
    seccion_030x060(f);
    seccion_030x060(f);
    f.u16(USHRT_MAX).bo(false);
    // a vibrator gap
    f.u16(1).u16(1).ds({0, 0.05});
    // bars: three equal bars, a hooked bar
    f.marca().u32(2);
    // Three flags, the number of equal bars and, only when there is more than one, a list of
    // offsets with its own count. The offsets are one fewer than the bars: three bars, two
    // offsets. The hooked bar below is single, so it goes straight from its number 1 to the next
    // fields, with no offset count at all.
    f.bo(true).bo(false).bo(false).u16(3).marca().u16(2).ds({0, 0.05, 0, 0, 0.05, 0});
    f.u16(0).u16(1).u16(0).u16(0).bo(false).bo(false).ds({0.1, 3.9, 0.2, 0.3});
    // A point is its span index, a triple and its adjustment. After the points come the diameter
    // index, a field left at zero, the position and the index of the long segment: 3, 0, 1 and 0
    // for this bar.
    f.u16(2).u16(0).ds({0, 0, -0.55}).u16(0).u16(0).ds({3.8, 0, -0.55}).u16(0);
    f.u16(3).u16(0).u16(1).u16(0);
    f.bo(true).bo(true).bo(false).u16(1);
    f.u16(0).u16(2).u16(0).u16(1).bo(true).bo(false).ds({2.9, 6.1, 0.4, 0.0});
    f.marca().u16(4);
    // The hooked bar passes from span 0 to span 1. Each point is measured along the span it names,
    // so 2.0 in span 1 lies beyond 2.8 in span 0. Only the two end points carry an adjustment, 5
    // and 6.
    f.u16(0).ds({2.8, 0, -0.3}).u16(5).u16(0).ds({2.8, 0, -0.05}).u16(0);
    f.u16(1).ds({2.0, 0, -0.05}).u16(0).u16(1).ds({2.0, 0, -0.3}).u16(6);
    f.u16(4).u16(0).u16(2).u16(1);
    // a stirrup set with two shapes of 8 points
    f.u32(1);
    // The second flag is the record's marca. Twenty equal stirrups share a single offset of 0.15,
    // with no list and no count, unlike the equal bars above.
    f.bo(false).bo(true).bo(false).u16(20).ds({0.15, 0, 0}).u16(0).u16(4).u16(1).u16(0).u16(0);
    f.ds({0.1, 3.0}).u16(1).u16(1).u16(2).u16(2).u16(2);
    for (int k = 0; k < 2; k++) {
        f.u16(8);
        for (const auto &q : kForma) f.u16(0).ds({0, q[0], q[1]}).u16(0);
        f.u16(1).u16(0).u16(0).u16(3);
    }
    // a reinforcing lattice piece
    f.u32(1);
    // Both points of the piece name span 1. A lattice piece lying over two spans is refused by the
    // reader, as a later test shows.
    f.bo(true).bo(false).u16(1).ds({0.1, 0.2}).u16(3).bo(true);
    f.u16(2).u16(1).ds({0.5, 0, -0.6}).u16(0).u16(1).ds({4.5, 0, -0.6}).u16(0).u16(0).u16(0).u16(0).u16(0);
    // sections: none over the beam, one at the right
    f.u16(0).u16(1).u16(0).d(2.0).u16(0).d(2.0).s(etiqueta).u32(1).ds({0.5, 3.5});
    // Closes the frame with its names, the foundation flag and the deflection file position. The
    // last mark is taken after the final byte, so it equals the length of the stream and serves as
    // a check on the set of marks.
    f.u16(1).s("P1-V").bo(false).u32(1234).marca();
    return f;
}

struct despl_t D(double a, double b, double c) { return {a, b, c}; }

// Record counterpart of tramo_simple and its two sections. It fills only the common part and
// leaves names, heels, lengths and flags at the zeros of the allocation, so it expects a zeroed
// span.
void tramo_rec(struct tramo &t, uint16_t ex, double mac0, uint16_t org, uint16_t ext)
{
    t.despOrigen = D(0.15, 0, 0);
    t.despExtremo = D(-0.15, 0, 0);
    t.tipoViga = VIG_TNORMAL;
    t.tipoVigaEx = ex;
    t.macizadoOrigen = mac0;
    t.indNudoOrg = org;
    t.indNudoExt = ext;
    t.indSerieViga = USHRT_MAX;
    t.datosTNormal.origen.ancho = t.datosTNormal.extremo.ancho = 0.30;
    t.datosTNormal.origen.alto = t.datosTNormal.extremo.alto = 0.60;
}

// Copies the points into a new table held by the bar and takes the count from the same list, so
// that numPuntos and the table agree. Bars and lattice pieces use it; the stirrups fill theirs
// from kForma.
void polilinea(struct datos_barra &b, std::initializer_list<struct punto> pts, uint16_t diam, uint16_t pos,
               uint16_t seg)
{
    b.numPuntos = (uint16_t)pts.size();
    b.punto = (struct punto *)mem_calloc(pts.size(), sizeof(struct punto));
    size_t i = 0;
    for (const struct punto &p : pts) b.punto[i++] = p;
    b.indDiam = diam;
    b.posicion = pos;
    b.indSegLong = seg;
}

// The record of flujo_dos_tramos.
struct portico *portico_dos_tramos(const char *etiqueta)
{
    // Each value here has its place in flujo_dos_tramos. A change on one side needs the same
    // change on the other, because the test demands identical bytes and not only an equal record.
    struct portico *p = (struct portico *)mem_calloc(1, sizeof *p);
    p->posFicheroFlechas = 1234;
    p->numNombres = 1;
    p->nombre = cadenas({"P1-V"});
    p->numVigas = 2;
    p->vertices = (struct punto3d_t *)mem_calloc(3, sizeof *p->vertices);
    p->vertices[0] = {0, 0, 3};
    p->vertices[1] = {4, 0, 3};
    p->vertices[2] = {9, 0, 3};
    p->tramo = (struct tramo *)mem_calloc(2, sizeof *p->tramo);
    struct tramo &t0 = p->tramo[0];
    tramo_rec(t0, 0, 0.2, 0, 1);
    t0.numNombres = 1;
    t0.nombre = cadenas({"V1"});
    t0.indSerieViga = 2;
    t0.longitudes[0] = 4.0;
    t0.longitudes[1] = 3.7;
    t0.calculado = CIERTO;
    t0.flecha = 0.004;
    t0.flechaSCU = 0.001;
    t0.area_sup[0] = {0, 0.5, 2.5, 3.08};
    // The array holds pointers, not copies of the areas, so each element is allocated on its own
    // before it is added. The bars, stirrups and lattice pieces below are stored the same way.
    t0.areasEstribos = arr_Crear(0, elem_PUNTERO, 0);
    struct area *a = (struct area *)mem_calloc(1, sizeof *a);
    *a = {0.1, 1.0, 4.0, 4.0};
    arr_AnyadirPuntero(t0.areasEstribos, a);
    struct tramo &t1 = p->tramo[1];
    tramo_rec(t1, vig_PRETENSADA, 0, 1, USHRT_MAX);
    t1.numTaconesPretensados = 1;
    t1.taconPretensado = (struct tacon_pretensado *)mem_calloc(1, sizeof *t1.taconPretensado);
    *t1.taconPretensado = {D(0, 0, -0.6), D(0, 0, -0.6), 3, 7};
    t1.longitudes[0] = 5.0;
    t1.longitudes[1] = 4.85;
    t1.es_vuelo = CIERTO;

    p->numNudos = 2;
    p->nudo = (struct nudo *)mem_calloc(2, sizeof *p->nudo);
    struct nudo &n0 = p->nudo[0];
    n0.tipoNudo = NUD_PILAR;
    n0.numRefs = 1;
    n0.ref = cadenas({"P1"});
    n0.datosPilar.dt = 0.05;
    n0.datosPilar.existe_arriba = CIERTO;
    n0.datosPilar.dz_cambio_seccion = -0.6;
    n0.datosPilar.numTramos = 2;
    n0.datosPilar.tramo = (struct tramo_pilar *)mem_calloc(2, sizeof(struct tramo_pilar));
    n0.datosPilar.tramo[0].tipoPil = pil_RECT;
    n0.datosPilar.tramo[0].sr = {0.3, 0.4};
    n0.datosPilar.tramo[1].tipoPil = pil_CIRC;
    n0.datosPilar.tramo[1].sc.diam = 0.35;
    struct nudo &n1 = p->nudo[1];
    n1.tipoNudo = NUD_BROCHAL;
    n1.vertice = 1;
    n1.numRefs = 1;
    n1.ref = cadenas({"B7"});
    tramo_rec(n1.datosBrochal, 0, 0, USHRT_MAX, USHRT_MAX);

    p->numVibradores = 1;
    p->vibrador = (struct vibrador *)mem_calloc(1, sizeof *p->vibrador);
    *p->vibrador = {1, 0.0, 0.05};

    p->barras = arr_Crear(0, elem_PUNTERO, 0);
    struct barra *b = (struct barra *)mem_calloc(1, sizeof *b);
    b->calculada = CIERTO;
    b->numBarrasIguales = 3;
    // Needed only because numBarrasIguales is above 1. It holds numBarrasIguales - 1 offsets, here
    // 2, and the second bar leaves the pointer null. More than one equal bar without this table
    // makes the writer refuse the frame.
    b->desplBarrasIguales = (struct desplaz *)mem_calloc(1, sizeof(struct desplaz));
    b->desplBarrasIguales->numDespl = 2;
    b->desplBarrasIguales->despl = (struct despl_t *)mem_calloc(2, sizeof(struct despl_t));
    b->desplBarrasIguales->despl[0] = b->desplBarrasIguales->despl[1] = D(0, 0.05, 0);
    b->tipo = BARRA_POS;
    b->xorg = 0.1;
    b->xext = 3.9;
    b->ancl_izq_calc = 0.2;
    b->ancl_der_calc = 0.3;
    polilinea(b->barra, {{0, D(0, 0, -0.55), 0}, {0, D(3.8, 0, -0.55), 0}}, 3, 1, 0);
    arr_AnyadirPuntero(p->barras, b);
    b = (struct barra *)mem_calloc(1, sizeof *b);
    b->calculada = b->modificada = CIERTO;
    b->numBarrasIguales = 1;
    b->tipo = BARRA_NEG;
    b->capa = 1;
    b->cota_conocida_org = CIERTO;
    b->xorg = 2.9;
    b->xext = 6.1;
    b->ancl_izq_calc = 0.4;
    polilinea(b->barra,
              {{0, D(2.8, 0, -0.3), 5}, {0, D(2.8, 0, -0.05), 0}, {1, D(2.0, 0, -0.05), 0}, {1, D(2.0, 0, -0.3), 6}},
              4, 2, 1);
    arr_AnyadirPuntero(p->barras, b);

    p->estribos = arr_Crear(0, elem_PUNTERO, 0);
    struct estribo *e = (struct estribo *)mem_calloc(1, sizeof *e);
    e->marca = CIERTO;
    e->numEstribosIguales = 20;
    e->desplEstribosIguales = D(0.15, 0, 0);
    e->tipo = BARRA_ESTR;
    e->ind_diam = 1;
    e->dl_org = 0.1;
    e->dl_ext = 3.0;
    e->num_cercos = e->cant_cercos = 1;
    e->num_ramas = e->cant_ramas = 2;
    e->numBarras = 2;
    e->barra = (struct datos_barra *)mem_calloc(2, sizeof(struct datos_barra));
    for (int k = 0; k < 2; k++) {
        struct datos_barra &f = e->barra[k];
        f.numPuntos = 8;
        f.punto = (struct punto *)mem_calloc(8, sizeof(struct punto));
        for (int i = 0; i < 8; i++) f.punto[i] = {0, D(0, kForma[i][0], kForma[i][1]), 0};
        f.indDiam = 1;
        f.indSegLong = 3;
    }
    arr_AnyadirPuntero(p->estribos, e);

    p->celosias = arr_Crear(0, elem_PUNTERO, 0);
    struct celosia *c = (struct celosia *)mem_calloc(1, sizeof *c);
    c->marca = CIERTO;
    c->numCelosiasIguales = 1;
    c->ancho = 0.1;
    c->alto = 0.2;
    c->tipo_celosia = 3;
    c->refuerzo = CIERTO;
    polilinea(c->barra, {{1, D(0.5, 0, -0.6), 0}, {1, D(4.5, 0, -0.6), 0}}, 0, 0, 0);
    arr_AnyadirPuntero(p->celosias, c);

    p->numSeccionesDerecha = 1;
    p->seccionDerecha = (struct seccion_portico *)mem_calloc(1, sizeof(struct seccion_portico));
    struct seccion_portico &s = p->seccionDerecha[0];
    s.dl_sup = s.dl_inf = 2.0;
    // A null label is kept as null in the record, but the stream has no separate form for it: it
    // is written as an empty string and read back as null.
    s.texto = etiqueta != NULL ? cad_duplica(etiqueta) : NULL;
    s.intervalos = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(s.intervalos, 0.5, 3.5);
    return p;
}

std::string graba(const struct portico *p)
{
    // Starts with 64 bytes, less than either frame takes, so a successful write also exercises the
    // growth of the buffer. The bytes are copied out up to ocupado before the buffer is released.
    idx_datos_t *d = idx_crea_datos(64);
    EXPECT_TRUE(vig_graba_datos_portico(p, d));
    std::string r((const char *)d->datos, d->ocupado);
    idx_libera_datos(d);
    return r;
}

// The frame read from bytes, or nullptr when refused (record zeroed then).
struct portico *lee(const std::string &bytes, size_t *resto = nullptr)
{
    // The buffer is created with the size of the input, so a read past the end does not land in
    // spare room. An empty input still asks for one byte, but ocupado is set to 0 and the reader
    // sees no data.
    idx_datos_t *d = idx_crea_datos(bytes.empty() ? 1 : (uint32_t)bytes.size());
    if (!bytes.empty()) std::memcpy(d->datos, bytes.data(), bytes.size());
    d->ocupado = (uint32_t)bytes.size();
    struct portico *p = (struct portico *)mem_calloc(1, sizeof *p);
    const BOOL ok = vig_lee_datos_portico(p, d);
    // Counts the bytes left unread. It is taken before the buffer is released and also when the
    // read fails.
    if (resto != nullptr) *resto = d->ocupado - (uint32_t)d->offset;
    idx_libera_datos(d);
    if (!ok) {
        // Compares the whole record byte by byte. A reader that gives up halfway must therefore
        // clear what it had filled in, including pointers to tables it has already released and
        // the position of -1.
        struct portico cero;
        std::memset(&cero, 0, sizeof cero);
        EXPECT_EQ(std::memcmp(p, &cero, sizeof cero), 0) << "a refused frame is left zeroed";
        mem_free(p);
        return nullptr;
    }
    return p;
}

class VigDatos : public PruebaCajas {
protected:
    void SetUp() override
    {
        // The language and the pending version warning are global state. Saving the first and
        // rearming the second lets each test start alike, whatever the one before it read.
        PruebaCajas::SetUp();
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;   // the catalog's language
        vig_rearma_aviso_version();
    }
    void TearDown() override
    {
        Internacional.idioma = idioma_;
        PruebaCajas::TearDown();
    }
    int32_t idioma_ = 0;
};

TEST_F(VigDatos, UnTramoSinListasSeGrabaConCuentasNulasYSeLeeConTablasNulas)
{
    struct portico *p = portico_un_tramo();
    const std::string g = flujo_un_tramo();
    EXPECT_EQ(graba(p), g);
    // Starts at a value other than zero, so the check that nothing was left unread cannot pass if
    // lee fails to set it.
    size_t resto = 99;
    struct portico *q = lee(g, &resto);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(resto, 0u);
    EXPECT_EQ(q->numVigas, 1);
    EXPECT_EQ(q->nudo, nullptr);
    EXPECT_EQ(q->vibrador, nullptr);
    EXPECT_EQ(q->nombre, nullptr);
    EXPECT_EQ(q->seccionSobreViga, nullptr);
    EXPECT_EQ(q->seccionDerecha, nullptr);
    EXPECT_EQ(q->tramo[0].nombre, nullptr);
    EXPECT_EQ(q->tramo[0].areasEstribos, nullptr);
    EXPECT_TRUE(q->barras == nullptr || arr_GetNumElementos(q->barras) == 0);
    EXPECT_EQ(q->posFicheroFlechas, -1);
    EXPECT_EQ(graba(q), g);
    vig_libera_portico(q);
    vig_libera_portico(p);
}

TEST_F(VigDatos, DosTramosConTodasLasListasDanLosBytesDelFormatoYVuelven)
{
    // The second round has a null label, for which the expected stream carries an empty string.
    // Each round goes from record to bytes, from bytes to record and back to bytes, so an error
    // made alike by writer and reader still shows against the golden bytes.
    for (const char *etiqueta : {"A-A", (const char *)nullptr}) {
        SCOPED_TRACE(etiqueta != nullptr ? etiqueta : "sin etiqueta");
        struct portico *p = portico_dos_tramos(etiqueta);
        const std::string g = flujo_dos_tramos(etiqueta != nullptr ? etiqueta : "").b;
        EXPECT_EQ(graba(p), g);
        struct portico *q = lee(g);
        ASSERT_NE(q, nullptr);
        EXPECT_TRUE(vig_son_iguales_porticos(p, q));
        EXPECT_EQ(graba(q), g);
        const struct barra *b = (const struct barra *)arr_GetPuntero(q->barras, 0);
        ASSERT_NE(b->desplBarrasIguales, nullptr);
        EXPECT_EQ(b->desplBarrasIguales->numDespl, 2);
        const struct barra *h = (const struct barra *)arr_GetPuntero(q->barras, 1);
        EXPECT_EQ(h->desplBarrasIguales, nullptr);
        EXPECT_EQ(h->barra.punto[0].ajuste, 5);
        EXPECT_EQ(h->barra.punto[3].ajuste, 6);
        EXPECT_EQ(q->nudo[1].datosBrochal.tipoViga, VIG_TNORMAL);
        EXPECT_EQ(q->nudo[0].datosPilar.tramo[1].sc.diam, 0.35);
        EXPECT_EQ(q->tramo[1].taconPretensado[0].tipo, 7);
        EXPECT_TRUE(((const struct celosia *)arr_GetPuntero(q->celosias, 0))->refuerzo);
        if (etiqueta != nullptr)
            EXPECT_STREQ(q->seccionDerecha[0].texto, etiqueta);
        else
            EXPECT_EQ(q->seccionDerecha[0].texto, nullptr);
        vig_libera_portico(q);
        vig_libera_portico(p);
    }
}

TEST_F(VigDatos, UnaEtiquetaEnBlancoSeLeeNulaYSeVuelveAGrabarVacia)
{
    // The label is two spaces, length 2. Read as null, it is written with length 0, so the new
    // stream is two bytes shorter than the one it came from.
    const std::string blanca = flujo_dos_tramos("  ").b;
    struct portico *q = lee(blanca);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->seccionDerecha[0].texto, nullptr);
    EXPECT_EQ(graba(q), flujo_dos_tramos("").b);
    vig_libera_portico(q);
}

TEST_F(VigDatos, ElGrabadorRehusaUnPorticoQueNoPuedeEscribirEnteroYNoAnyadeNada)
{
    const std::vector<std::pair<const char *, std::function<void(struct portico *)>>> casos = {
        {"tipo de nudo", [](struct portico *p) { p->nudo[1].tipoNudo = 3; }},
        {"tipo de viga", [](struct portico *p) { p->tramo[1].tipoViga = 2; }},
        {"tipo de pilar", [](struct portico *p) { p->nudo[0].datosPilar.tramo[1].tipoPil = 4; }},
        {"iguales sin desplazamientos",
         [](struct portico *p) { ((struct barra *)arr_GetPuntero(p->barras, 1))->numBarrasIguales = 2; }},
    };
    for (const auto &c : casos) {
        struct portico *p = portico_dos_tramos("A");
        c.second(p);
        idx_datos_t *d = idx_crea_datos(16);
        // Each refusal must show exactly one report and leave ocupado at 0. The fault in the bars
        // lies behind the spans and nodes, so the test also covers a frame whose earlier parts
        // could be written.
        const auto cajas = prueba_informes([&] { EXPECT_FALSE(vig_graba_datos_portico(p, d)); });
        EXPECT_EQ(cajas.size(), 1u) << c.first;
        EXPECT_EQ(d->ocupado, 0u) << c.first;
        idx_libera_datos(d);
        // Puts the kind back before the record is released, since the node still holds a trimmer's
        // span. The bar's count is restored below for a like reason: it had claimed two equal bars
        // without a table of offsets.
        if (c.first == std::string("tipo de nudo")) p->nudo[1].tipoNudo = NUD_BROCHAL;
        if (c.first == std::string("iguales sin desplazamientos"))
            ((struct barra *)arr_GetPuntero(p->barras, 1))->numBarrasIguales = 1;
        vig_libera_portico(p);
    }
}

// --- older layouts --------------------------------------------------------------------

// A frame of one span of 4 m from x = 1 in the layout of version v: a bar
// of 3 points (hook at its origin) over [0.5, 3.5] of its span, one lattice
// piece, one section mark over the beam labelled "S".
std::string flujo_version(unsigned v)
{
    F f;
    f.u16(0xFFFF).u16(v).u16(1);
    f.ds({1, 0, 3, 5, 0, 3});
    f.ds({0.2, 0, 0, -0.2, 0, 0}).u16(1);
    // Each condition on v marks the first layout that has the field. Below version 7 there is no
    // second type, below 8 no lengths and below 9 no node indices, though the nodes go before the
    // lengths in the stream.
    if (v >= 7) f.u16(2);
    f.u16(0).ds({0, 0}).u16(0);
    if (v >= 9) f.u16(USHRT_MAX).u16(USHRT_MAX);
    if (v >= 8) f.ds({4.0, 3.6});
    f.bo(false).ds({0, 0});
    for (int i = 0; i < 9; i++) f.ds({0, 0, 0, 0});
    f.u32(0);
    seccion_030x060(f);
    seccion_030x060(f);
    f.u16(USHRT_MAX);
    if (v >= 17) f.bo(true);
    f.u16(0).u16(0);
    // the bar
    f.u32(1).bo(false).bo(false);
    if (v >= 6) f.bo(true);
    // The stored ends, 0.7 and 9.9, deliberately disagree with the points of the bar. The result
    // thus tells whether the reader kept them, as from version 12, or worked them out from the
    // points, as before it.
    f.u16(1).u16(0).u16(2).u16(0).u16(0).bo(false).bo(false).ds({0.7, 9.9, 0.1, 0.1});
    f.u16(3);
    const double pts[3][2] = {{0.5, -0.3}, {0.5, -0.05}, {3.5, -0.05}};
    for (const auto &q : pts) {
        f.u16(0).ds({q[0], 0, q[1]});
        // Before version 10 a point carries three more doubles. The sevens match nothing else in
        // the bar, so a reader that failed to skip them would misplace the next point.
        if (v < 10) f.ds({7, 7, 7});
        if (v >= 19) f.u16(5);
    }
    f.u16(3).u16(0).u16(0).u16(1);
    f.u32(0);
    // the lattice piece
    if (v < 18)
        f.u16(1);
    else
        f.u32(1);
    if (v >= 20) f.bo(true).bo(true);
    f.u16(1).ds({0.1, 0.2}).u16(4);
    if (v >= 16) f.bo(true);
    f.u16(2);
    for (double x : {0.5, 3.5}) {
        f.u16(0).ds({x, 0, -0.6});
        if (v < 10) f.ds({0, 0, 0});
        if (v >= 19) f.u16(0);
    }
    f.u16(0).u16(0).u16(0).u16(0);
    // the section mark
    f.u16(1).u16(0).d(1.0);
    // The mark grows in four steps: a second position in 11, its span index and the label in 13,
    // the intervals in 14. Before 11 the lower position takes the upper one, 1.0, instead of 1.5.
    if (v >= 13) f.u16(0);
    if (v >= 11) f.d(1.5);
    if (v >= 13) f.s("S");
    if (v >= 14) f.u32(1).ds({0.5, 2.5});
    f.u16(0).u16(1).s("P").bo(false);
    if (v >= 15) f.u32(77);
    return f.b;
}

TEST_F(VigDatos, LasVersionesAntiguasSeLeenConLosValoresDeLaTabla)
{
    // Expected values per version. The rows sit around the versions where a field appears, so two
    // neighbouring rows show what a missing field becomes: the length is 0.0 in version 7 and 4.0
    // in version 8.
    struct caso_t {
        unsigned v;
        uint16_t tipoVigaEx, indNudo;
        double longitud;
        BOOL es_vuelo, sin_ajuste;
        double xorg, xext;   // recomputed before 12
        int32_t ajuste;
        BOOL marca, refuerzo;
        double dl_inf;
        BOOL con_texto;
        uint32_t intervalos;
        int32_t pos;
    };
    // before 12, the bar's ends are its points from the span origin 1.2,
    // widened by half its 20 mm only at its hooked origin
    const caso_t casos[] = {
        {5, 0, USHRT_MAX, 0.0, FALSO, FALSO, 1.69, 4.7, 0, FALSO, FALSO, 1.0, FALSO, 0, -1},
        {7, 2, USHRT_MAX, 0.0, FALSO, CIERTO, 1.69, 4.7, 0, FALSO, FALSO, 1.0, FALSO, 0, -1},
        {8, 2, USHRT_MAX, 4.0, FALSO, CIERTO, 1.69, 4.7, 0, FALSO, FALSO, 1.0, FALSO, 0, -1},
        {9, 2, USHRT_MAX, 4.0, FALSO, CIERTO, 1.69, 4.7, 0, FALSO, FALSO, 1.0, FALSO, 0, -1},
        {10, 2, USHRT_MAX, 4.0, FALSO, CIERTO, 1.69, 4.7, 0, FALSO, FALSO, 1.0, FALSO, 0, -1},
        {11, 2, USHRT_MAX, 4.0, FALSO, CIERTO, 1.69, 4.7, 0, FALSO, FALSO, 1.5, FALSO, 0, -1},
        {12, 2, USHRT_MAX, 4.0, FALSO, CIERTO, 0.7, 9.9, 0, FALSO, FALSO, 1.5, FALSO, 0, -1},
        {13, 2, USHRT_MAX, 4.0, FALSO, CIERTO, 0.7, 9.9, 0, FALSO, FALSO, 1.5, CIERTO, 0, -1},
        {14, 2, USHRT_MAX, 4.0, FALSO, CIERTO, 0.7, 9.9, 0, FALSO, FALSO, 1.5, CIERTO, 1, -1},
        {17, 2, USHRT_MAX, 4.0, CIERTO, CIERTO, 0.7, 9.9, 0, FALSO, CIERTO, 1.5, CIERTO, 1, 77},
        {19, 2, USHRT_MAX, 4.0, CIERTO, CIERTO, 0.7, 9.9, 5, FALSO, CIERTO, 1.5, CIERTO, 1, 77},
        {20, 2, USHRT_MAX, 4.0, CIERTO, CIERTO, 0.7, 9.9, 5, CIERTO, CIERTO, 1.5, CIERTO, 1, 77},
    };
    // a steel whose diameter 3 is of 20 mm
    diametro_t diams[4] = {};
    // The bar's diameter index is 3, so this entry gives its 20 mm. The span starts at 1 + 0.2 =
    // 1.2. The hooked end becomes 1.2 + 0.5 - 0.01 = 1.69, and the straight end 1.2 + 3.5 = 4.7.
    diams[3].diametro_mm = 20;
    serie_diametros_t serie = {4, diams};
    acero_t acero = {};
    // The material catalogue is global and is about to point at locals of this test, so its
    // earlier contents are kept aside.
    const datmater_t antes = DatMater;
    DatMater.numAceros = 1;
    DatMater.acero = &acero;
    DatMater.serie = &serie;
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.v);
        // Rearmed for each row, because the warning otherwise appears once only. Versions below 15
        // are then expected to show one box each, and the later ones none.
        vig_rearma_aviso_version();
        struct portico *p = nullptr;
        const auto cajas = prueba_informes([&] { p = lee(flujo_version(c.v)); });
        ASSERT_NE(p, nullptr) << vig_error_datos_portico();
        EXPECT_EQ(cajas.size(), c.v < 15 ? 1u : 0u);
        const struct tramo &t = p->tramo[0];
        EXPECT_EQ(t.tipoVigaEx, c.tipoVigaEx);
        EXPECT_EQ(t.indNudoOrg, c.indNudo);
        EXPECT_EQ(t.longitudes[0], c.longitud);
        EXPECT_EQ(t.es_vuelo, c.es_vuelo);
        const struct barra *b = (const struct barra *)arr_GetPuntero(p->barras, 0);
        EXPECT_EQ(b->sin_ajuste, c.sin_ajuste);
        EXPECT_NEAR(b->xorg, c.xorg, 1e-12);
        EXPECT_NEAR(b->xext, c.xext, 1e-12);
        // The last point comes out right only if the extra doubles of the old layouts and the
        // adjustment of the new ones were consumed in the right number.
        EXPECT_EQ(b->barra.punto[2].despl.dl, 3.5);
        EXPECT_EQ(b->barra.punto[2].ajuste, c.ajuste);
        const struct celosia *l = (const struct celosia *)arr_GetPuntero(p->celosias, 0);
        EXPECT_EQ(l->marca, c.marca);
        EXPECT_EQ(l->modificada, c.marca);
        EXPECT_EQ(l->refuerzo, c.refuerzo);
        EXPECT_EQ(l->tipo_celosia, 4);
        const struct seccion_portico &s = p->seccionSobreViga[0];
        EXPECT_EQ(s.viga_inf, 0);
        EXPECT_EQ(s.dl_inf, c.dl_inf);
        if (c.con_texto)
            EXPECT_STREQ(s.texto, "S");
        else
            EXPECT_EQ(s.texto, nullptr);
        EXPECT_EQ(arr_GetNumElementos(s.intervalos), c.intervalos);
        EXPECT_EQ(p->posFicheroFlechas, c.pos);
        EXPECT_STREQ(p->nombre[0], "P");
        // written back in the current layout, it reads the same
        const std::string g = graba(p);
        // The record read from an old layout, defaults included, must survive a trip through the
        // current one. This shows that the defaults are values the writer accepts and the reader
        // gives back.
        struct portico *q = lee(g);
        ASSERT_NE(q, nullptr);
        EXPECT_TRUE(vig_son_iguales_porticos(p, q));
        vig_libera_portico(q);
        vig_libera_portico(p);
    }
    DatMater = antes;
}

TEST_F(VigDatos, ElAvisoDeVersionAntiguaSaleUnaVezHastaQueSeRearma)
{
    const auto cajas = prueba_informes([] {
        // Three reads of version 14 in one go yield a single box. Once rearmed, the next read
        // shows one again.
        for (int i = 0; i < 3; i++) vig_libera_portico(lee(flujo_version(14)));
    });
    EXPECT_EQ(cajas.size(), 1u);
    vig_rearma_aviso_version();
    EXPECT_EQ(prueba_informes([] { vig_libera_portico(lee(flujo_version(14))); }).size(), 1u);
}

TEST_F(VigDatos, VersionesFueraDeLoLegibleSeRehusan)
{
    struct caso_t {
        std::string bytes;
        const char *motivo;
    };
    // The version follows the two marker bytes, so its low byte is at index 2. Everything else
    // stays a valid version 20 stream, and the refusal can only come from the number 21.
    std::string v21 = flujo_version(20);
    v21[2] = 21;
    std::string sin_marca = flujo_version(20).substr(4);
    const caso_t casos[] = {
        {v21, VIG_ERROR_VERSION_NUEVA},
        {F().u16(0xFFFF).u16(1).u16(1).b + std::string(400, '\0'), nullptr},
        {sin_marca, nullptr},
        {flujo_version(4), nullptr},
    };
    for (const caso_t &c : casos) {
        // These refusals are silent: lee returns null and no box appears. Only the version that is
        // too new has its error text compared.
        EXPECT_TRUE(prueba_informes([&] { EXPECT_EQ(lee(c.bytes), nullptr); }).empty());
        if (c.motivo != nullptr) {
            EXPECT_STREQ(vig_error_datos_portico(), c.motivo);
        }
    }
}

// --- damaged streams --------------------------------------------------------------------

TEST_F(VigDatos, CadaPrefijoDelFlujoSeRehusaSinLeerMasAllaDelFinal)
{
    // Uses the stream with every list filled, so the cuts fall inside each kind of record. The
    // full length is left out of the loop, since that one is valid.
    const std::string g = flujo_dos_tramos("A-A").b;
    for (size_t n = 0; n < g.size(); n++) {
        // the prefix alone in a buffer of its own size: any read past it
        // would show under the address checker
        struct portico *p = lee(g.substr(0, n));
        EXPECT_EQ(p, nullptr) << n;
        if (p != nullptr) vig_libera_portico(p);
    }
}

TEST_F(VigDatos, FlujosDanyadosSeRehusanEnteros)
{
    const F base = flujo_dos_tramos("A-A");
    const auto &m = base.marcas;
    // Takes the string by value and returns the altered copy, so base stays intact and each case
    // differs from it in one field only.
    auto pon16 = [](std::string s, size_t en, unsigned v) {
        s[en] = (char)(v & 0xFF);
        s[en + 1] = (char)(v >> 8);
        return s;
    };
    auto pon32 = [](std::string s, size_t en, uint32_t v) {
        for (int i = 0; i < 4; i++) s[en + i] = (char)((v >> (8 * i)) & 0xFF);
        return s;
    };
    std::string tramos256 = F().u16(0xFFFF).u16(20).u16(256).b + std::string(256 * 400, '\0');
    struct caso_t {
        const char *nombre;
        std::string bytes;
    };
    const caso_t casos[] = {
        {"tramos + 1", pon16(base.b, m[0], 3)},
        {"nudos + 1", pon16(base.b, m[1], 3)},
        {"barras + 1", pon32(base.b, m[4], 3)},
        {"barras 0xFFFFFFFF", pon32(base.b, m[4], 0xFFFFFFFF)},
        {"nudo en el tramo numVigas", pon16(base.b, m[2], 2)},
        {"desplazamientos que no casan", pon16(base.b, m[5], 1)},
        {"polilinea de un punto", pon16(base.b, m[6], 1)},
        {"tipo de nudo desconocido", pon16(base.b, m[3], 3)},
        {"256 tramos", tramos256},
    };
    // Checks the marks before trusting the cases: eight of them, the last at the end of the
    // stream. Reading the unaltered stream next shows that a refusal below comes from the
    // alteration.
    ASSERT_EQ(m.size(), 8u);
    ASSERT_EQ(m[7], base.b.size());
    struct portico *sano = lee(base.b);
    ASSERT_NE(sano, nullptr);
    vig_libera_portico(sano);
    // The values sit just past what is valid: span index 2 when the spans are 0 and 1, one offset
    // for three equal bars that need two, a polyline of a single point. Each refusal must also
    // leave a text explaining it.
    for (const caso_t &c : casos) {
        struct portico *p = lee(c.bytes);
        EXPECT_EQ(p, nullptr) << c.nombre;
        EXPECT_STRNE(vig_error_datos_portico(), "") << c.nombre;
        if (p != nullptr) vig_libera_portico(p);
    }
}

TEST_F(VigDatos, ReferenciasYLimitesQueElCodigoPosteriorNecesita)
{
    // each case changes one record and expects its stream refused
    const std::vector<std::pair<const char *, std::function<void(struct portico *)>>> casos = {
        {"tramo que apunta a un nudo que no existe", [](struct portico *p) { p->tramo[0].indNudoExt = 2; }},
        {"vibrador fuera", [](struct portico *p) { p->vibrador[0].viga = 2; }},
        {"punto fuera", [](struct portico *p) { ((struct barra *)arr_GetPuntero(p->barras, 1))->barra.punto[3].viga = 2; }},
        {"tramo largo al final",
         [](struct portico *p) { ((struct barra *)arr_GetPuntero(p->barras, 1))->barra.indSegLong = 3; }},
        {"seccion fuera", [](struct portico *p) { p->seccionDerecha[0].viga_inf = 2; }},
        {"celosia en dos tramos",
         [](struct portico *p) { ((struct celosia *)arr_GetPuntero(p->celosias, 0))->barra.punto[1].viga = 0; }},
        {"pretensado sin tacon",
         [](struct portico *p) {
             // The table, the pointer and the count change together, so the record stays
             // consistent for the writer and for its release. The next case adds a second heel, so
             // both zero and two heels are tried on a prestressed span.
             mem_free(p->tramo[1].taconPretensado);
             p->tramo[1].taconPretensado = NULL;
             p->tramo[1].numTaconesPretensados = 0;
         }},
        {"dos tacones",
         [](struct portico *p) {
             struct tramo &t = p->tramo[1];
             t.taconPretensado = (struct tacon_pretensado *)mem_realloc(t.taconPretensado, 2 * sizeof *t.taconPretensado);
             t.taconPretensado[1] = t.taconPretensado[0];
             t.numTaconesPretensados = 2;
         }},
        {"familia de tacon", [](struct portico *p) { p->tramo[1].taconPretensado[0].familia = CHAR_MAX; }},
        {"cercos", [](struct portico *p) { ((struct estribo *)arr_GetPuntero(p->estribos, 0))->num_ramas = CHAR_MAX; }},
        {"diametro de estribo", [](struct portico *p) { ((struct estribo *)arr_GetPuntero(p->estribos, 0))->ind_diam = 16; }},
        {"estribos invertidos", [](struct portico *p) { ((struct estribo *)arr_GetPuntero(p->estribos, 0))->dl_ext = 0.05; }},
        {"medida negativa", [](struct portico *p) { p->nudo[0].datosPilar.tramo[0].sr.anchoy = -0.1; }},
    };
    // The writer accepts all these records, as graba itself expects, and it is the reader that
    // must refuse them. For instance, a bar of 4 points has segments 0 to 2, so a long segment of
    // 3 points past the last one.
    for (const auto &c : casos) {
        struct portico *p = portico_dos_tramos("A");
        c.second(p);
        const std::string g = graba(p);
        EXPECT_EQ(lee(g), nullptr) << c.first;
        vig_libera_portico(p);
    }
    // one heel on a span that is not prestressed is read
    struct portico *p = portico_dos_tramos("A");
    // The heel stays in place and only the span's second type changes, which separates the two
    // conditions: a heel does not require a prestressed span.
    p->tramo[1].tipoVigaEx = vig_TRAMO_2;
    struct portico *q = lee(graba(p));
    EXPECT_NE(q, nullptr);
    if (q != nullptr) vig_libera_portico(q);
    vig_libera_portico(p);
}

TEST_F(VigDatos, UnBooleanoQueNoEsCeroNiUnoSeRehusa)
{
    std::string g = flujo_un_tramo();
    // The stream ends with this flag and the four bytes of the deflection file position, hence the
    // fifth byte from the end. The value 2 would count as true in C, but the reader takes only 0
    // and 1.
    g[g.size() - 5] = 2;   // esCimentacion
    EXPECT_EQ(lee(g), nullptr);
}

}  // namespace
