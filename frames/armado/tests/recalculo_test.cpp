// Tests of the recalculation of a stored frame as the frame editor runs it:
// the stored frame checked and turned into working records (its bars as
// required bars), a new frame built and detailed by the driver, and the new
// frame stored and read back.  A damaged frame is refused and the stored
// frame is kept.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "barra.h"
#include "brochal.h"
#include "celosia.h"
#include "datmater.h"
#include "estribo.h"
#include "infbarra.h"
#include "idxdatos.h"
#include "obra.h"
#include "pilport.h"
#include "portico.h"
#include "materiales_portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "solapes.h"
#include "tramo.h"
#include "veassert.h"
#include "velknomb.h"
#include "velkspy.h"
#include "vigbarra.h"
#include "vigconv.h"
#include "vigcrea.h"
#include "vigdatos.h"

namespace {

// The suite's materials on the test drive: the stored bars' diameters
// and anchorage minima.
class Recalculo : public PruebaMaterialesPortico {};

const double kRec = 0.03, kSep = 0.02;

static void libera_tramo(void *t) { tr_libera_tramo((struct tr_tramo_t *)t); }

// The recalculation: the stored frame to working records, then the driver;
// NULL (the stored frame is kept) when the frame is inconsistent.  The
// hooks as required in both passes, the editor's tag 3.
struct portico *recalcula(const struct portico *p, uint16_t gr, uint16_t port, obra_t *obra, array_t *errores)
{
    if (!vig_portico_consistente(p, gr, port)) return NULL;
    array_t *vertices = arr_Crear(0, elem_PUNTO3D, 0);
    array_t *tramos = arr_CrearPunteros(), *pilares = arr_CrearPunteros(), *brochales = arr_CrearPunteros();
    array_t *estribos = arr_CrearPunteros(), *celosias = arr_CrearPunteros();
    array_t *l[6];
    for (array_t *&x : l) x = arr_CrearPunteros();
    struct portico *nuevo = NULL;
    vig_vertices_de_portico(p, vertices);
    if (vig_tramos_de_portico(p, tramos, kRec, kRec, kRec, 0.7, obra) &&
        vig_pilares_brochales_de_portico(p, tramos, pilares, brochales) && vig_estribos_de_portico(p, estribos) &&
        vig_celosias_de_portico(p, tramos, kRec, kRec, kRec, kSep, kSep, celosias, errores) &&
        (p->barras == NULL || vig_barras_de_portico(p, l[0], l[1], l[2], l[3], l[4], l[5], tramos, pilares, brochales,
                                                    estribos, kRec, kRec, 0, 0, FALSO))) {
        struct vig_entradas_portico_t e = {};
        e.obra = obra;
        e.numNombres = p->numNombres;
        e.nombres = (const char *const *)p->nombre;
        e.vertices = vertices;
        e.tramos = tramos;
        e.brochales = brochales;
        e.pilares = pilares;
        e.celosias_previas = celosias;
        e.estribos_previos = estribos;
        e.positivos = l[0];
        e.montaje = l[1];
        e.montaje_alas = l[2];
        e.negativos = l[3];
        e.piel = l[4];
        e.grampos = l[5];
        e.DiamMaxVib = 0.05;
        e.valor_colocacion = 2 * kRec;
        e.recLat = e.recSup = e.recInf = kRec;
        e.sepHorMin = e.sepVerMin = kSep;
        e.esCimentacion = p->esCimentacion;
        e.valor_barras = 3;
        e.diams_anclaje = 10;
        const double valores[6] = {IB_PATA_REQUERIDA, 0, 0, IB_PATA_REQUERIDA, 0, 0};
        for (int i = 0; i < 6; i++) e.valores_obra[i] = valores[i];
        e.LongMaxBarras = 12;
        e.posFicheroFlechas = p->posFicheroFlechas;
        e.calcular_flechas = CIERTO;
        e.errores = errores;
        nuevo = vig_crea_portico(&e);
    }
    for (int k = 0; k < 5; k++) arr_DestruirPunteros(l[k], bar_libera);
    arr_DestruirPunteros(l[5], gra_libera);
    arr_Destruir(vertices);
    arr_DestruirPunteros(tramos, libera_tramo);
    arr_DestruirPunteros(pilares, pil_libera);
    arr_DestruirPunteros(brochales, br_libera);
    arr_DestruirPunteros(estribos, est_libera);
    arr_DestruirPunteros(celosias, cel_libera);
    return nuevo;
}

// Two spans of 4 m on three born columns 0.30 x 0.30, a stirrup set in
// each span (two at 0.20 in span 0), no shapes yet.
struct portico *almacenado()
{
    struct portico *p = prueba_portico_crea(2, 4.0, 3.0, "P1");
    prueba_portico_pilar(p, 0, 0.0, 0.30, "C1");
    prueba_portico_pilar(p, 1, 0.0, 0.30, "C2");
    prueba_portico_pilar(p, 1, 4.0, 0.30, "C3");
    p->tramo[0].indNudoOrg = 0;
    p->tramo[0].indNudoExt = 1;
    p->tramo[1].indNudoOrg = 1;
    p->tramo[1].indNudoExt = 2;
    const double sets[3][3] = {{0, 0.15, 1.5}, {0, 1.5, 3.85}, {1, 0.15, 3.85}};
    for (const auto &s : sets) {
        prueba_portico_estribo(p, (uint16_t)s[0], s[1], s[2]);
        struct estribo *e = (struct estribo *)arr_GetPuntero(p->estribos, arr_GetNumElementos(p->estribos) - 1);
        e->desplEstribosIguales.dl = 0.20;
        e->num_cercos = e->cant_cercos = 1;
        e->ind_diam = 1;
    }
    return p;
}

struct portico *por_el_flujo(const struct portico *p)
{
    idx_datos_t *d = idx_crea_datos(256);
    EXPECT_TRUE(vig_graba_datos_portico(p, d));
    d->offset = 0;
    struct portico *q = (struct portico *)mem_calloc(1, sizeof *q);
    const BOOL leido = vig_lee_datos_portico(q, d);
    idx_libera_datos(d);
    EXPECT_TRUE(leido) << vig_error_datos_portico();
    if (!leido) {
        mem_free(q);
        return NULL;
    }
    return q;
}

TEST_F(Recalculo, UnPorticoAlmacenadoIdaYVuelta)
{
    obra_t obra = {};
    struct portico *p = almacenado();
    array_t *errores = arr_CrearPunteros();
    struct portico *r1 = nullptr;
    EXPECT_TRUE(prueba_informes([&] { r1 = recalcula(p, 2, 5, &obra, errores); }).empty());
    ASSERT_NE(r1, nullptr);
    EXPECT_EQ(arr_GetNumElementos(errores), 0u);
    // the same spans and nodes, every span calculated, the stirrups shaped
    ASSERT_EQ(r1->numVigas, 2);
    ASSERT_EQ(r1->numNudos, 3);
    for (uint16_t i = 0; i < 2; i++) {
        EXPECT_TRUE(vig_son_iguales_tramos(&p->tramo[i], &r1->tramo[i])) << i;
        EXPECT_TRUE(r1->tramo[i].calculado) << i;
    }
    ASSERT_EQ(arr_GetNumElementos(r1->estribos), 3u);
    for (uint32_t i = 0; i < 3; i++) {
        const struct estribo *a = (const struct estribo *)arr_GetPuntero(p->estribos, i);
        bool hallado = false;
        for (uint32_t j = 0; j < 3; j++) {
            const struct estribo *b = (const struct estribo *)arr_GetPuntero(r1->estribos, j);
            if (b->viga == a->viga && PORT_IGUALES(b->dl_org, a->dl_org) && PORT_IGUALES(b->dl_ext, a->dl_ext) &&
                b->numBarras == 1 &&
                !b->sin_solucion)
                hallado = true;
        }
        EXPECT_TRUE(hallado) << i;
    }
    // stored and read back, and recalculated again: the same frame
    struct portico *leido = por_el_flujo(r1);
    ASSERT_NE(leido, nullptr);
    EXPECT_TRUE(vig_son_iguales_porticos(r1, leido));
    struct portico *r2 = recalcula(leido, 2, 5, &obra, errores);
    ASSERT_NE(r2, nullptr);
    EXPECT_TRUE(vig_son_iguales_porticos(r1, r2));
    vig_libera_portico(r2);
    vig_libera_portico(leido);
    vig_libera_portico(r1);
    vig_libera_portico(p);
    arr_DestruirPunteros(errores, err_libera);
}

// A stored bar of n equal bars across the web, over [xorg, xext] of span 0's
// axis (positions and extents are what the placement makes anew).
struct barra *barra_almacenada(struct portico *p, int32_t tipo, int32_t ext, double xorg, double xext, uint16_t n,
                               uint16_t diam)
{
    prueba_portico_barra(p, (uint16_t)tipo, xorg, xext, diam);
    struct barra *b = (struct barra *)arr_GetPuntero(p->barras, arr_GetNumElementos(p->barras) - 1);
    b->tipo_extendido = ext;
    b->numBarrasIguales = n;
    b->desplBarrasIguales = vig_crea_despl_iguales((uint16_t)(n - 1), 0, 0.05, 0);
    return b;
}

// The stored frame with its reinforcement: 3 bottom bars in span 0, 2 top
// bars over C2, 2 assembly bars over both spans, skin bars (2 a face) and
// an end hairpin of 2 copies in span 1.
struct portico *almacenado_con_barras()
{
    struct portico *p = almacenado();
    barra_almacenada(p, BARRA_POS, 0, 0.1, 3.9, 3, 2);
    barra_almacenada(p, BARRA_NEG, 0, 3.0, 5.0, 2, 2);
    barra_almacenada(p, BARRA_MONTAJE, 1, 0.1, 7.9, 2, 0);
    struct barra *piel = barra_almacenada(p, BARRA_ALMA, vig_PIEL_NORMAL, 4.2, 7.8, 4, 0);
    for (uint16_t i = 0; i < 2; i++) piel->barra.punto[i].viga = 1, piel->barra.punto[i].despl.dl -= 4.0;
    // the hairpin: legs of 0.10 into the span, 0.20 across, 0.15 above the bottom
    prueba_portico_barra(p, BARRA_ALMA, 0, 1, 0);
    struct barra *g = (struct barra *)arr_GetPuntero(p->barras, arr_GetNumElementos(p->barras) - 1);
    g->tipo_extendido = vig_PIEL_GRAMPO;
    g->cota_conocida_ext = CIERTO;
    g->numBarrasIguales = 2;
    g->desplBarrasIguales = vig_crea_despl_iguales(1, 0, 0, 0.10);
    mem_free(g->barra.punto);
    g->barra.numPuntos = 4;
    g->barra.indSegLong = 1;
    g->barra.punto = (struct punto *)mem_calloc(4, sizeof(struct punto));
    const double dl[4] = {3.864, 3.964, 3.964, 3.864}, dt[4] = {0.097, 0.097, -0.097, -0.097};
    for (int k = 0; k < 4; k++) g->barra.punto[k] = {1, {dl[k], dt[k], -0.6 + 0.15 + 0.006}, k < 2 ? 6 : 8};
    return p;
}

TEST_F(Recalculo, DetallaUnPorticoConSusBarrasDeExtremoAExtremo)
{
    obra_t obra = {};
    struct portico *p = almacenado_con_barras();
    array_t *errores = arr_CrearPunteros();
    struct portico *r1 = nullptr;
    prueba_informes([&] { r1 = recalcula(p, 2, 5, &obra, errores); });
    ASSERT_NE(r1, nullptr);
    for (uint32_t i = 0; i < arr_GetNumElementos(errores); i++)
        ADD_FAILURE() << "error " << (int)((const struct err_portico_t *)arr_GetPuntero(errores, i))->codigo;
    // every bar made again, inside the section, with its kind and count
    struct cuenta_t {
        int32_t tipo, ext;
        uint32_t copias = 0;
    } cuentas[] = {{BARRA_POS, 0}, {BARRA_NEG, 0}, {BARRA_MONTAJE, 1}, {BARRA_ALMA, vig_PIEL_NORMAL},
                   {BARRA_ALMA, vig_PIEL_GRAMPO}};
    const uint32_t esperadas[] = {3, 2, 2, 4, 2};
    ASSERT_NE(r1->barras, nullptr);
    for (uint32_t i = 0; i < arr_GetNumElementos(r1->barras); i++) {
        const struct barra *b = (const struct barra *)arr_GetPuntero(r1->barras, i);
        EXPECT_TRUE(b->calculada) << i;
        for (cuenta_t &c : cuentas)
            if (c.tipo == b->tipo && (b->tipo == BARRA_POS || b->tipo == BARRA_NEG || c.ext == b->tipo_extendido))
                c.copias += b->numBarrasIguales;
        const struct despl_t &d = b->barra.punto[b->barra.indSegLong].despl;
        EXPECT_LT(std::fabs(d.dt), 0.15) << i;
        EXPECT_GT(d.dz, -0.6) << i;
        EXPECT_LT(d.dz, 0.0) << i;
    }
    for (size_t k = 0; k < 5; k++) EXPECT_EQ(cuentas[k].copias, esperadas[k]) << cuentas[k].tipo << " " << cuentas[k].ext;
    EXPECT_EQ(r1->numVibradores, 2);
    for (const std::string &m : solapes_a_media_luz(r1, "recalculado")) ADD_FAILURE() << m;
    // stored and read back, and recalculated again: the same frame
    struct portico *leido = por_el_flujo(r1);
    ASSERT_NE(leido, nullptr);
    EXPECT_TRUE(vig_son_iguales_porticos(r1, leido));
    struct portico *r2 = nullptr;
    prueba_informes([&] { r2 = recalcula(leido, 2, 5, &obra, errores); });
    ASSERT_NE(r2, nullptr);
    EXPECT_TRUE(vig_son_iguales_porticos(r1, r2));
    // and detailing the same stored frame twice gives the same stream
    struct portico *r3 = nullptr;
    prueba_informes([&] { r3 = recalcula(p, 2, 5, &obra, errores); });
    ASSERT_NE(r3, nullptr);
    idx_datos_t *d1 = idx_crea_datos(256), *d3 = idx_crea_datos(256);
    EXPECT_TRUE(vig_graba_datos_portico(r1, d1));
    EXPECT_TRUE(vig_graba_datos_portico(r3, d3));
    ASSERT_EQ(d1->ocupado, d3->ocupado);
    EXPECT_EQ(memcmp(d1->datos, d3->datos, d1->ocupado), 0);
    idx_libera_datos(d1);
    idx_libera_datos(d3);
    vig_libera_portico(r3);
    vig_libera_portico(r2);
    vig_libera_portico(leido);
    vig_libera_portico(r1);
    vig_libera_portico(p);
    arr_DestruirPunteros(errores, err_libera);
}

TEST_F(Recalculo, SeRehusaYSeConservaElAlmacenado)
{
    obra_t obra = {};
    struct caso_t {
        const char *nombre;
        void (*danya)(struct portico *);
        const char *texto;
    } casos[] = {
        {"nudo de un tramo fuera", [](struct portico *p) { p->tramo[1].indNudoExt = 7; }, "Grupo 2"},
        {"estribos de un tramo que no existe", [](struct portico *p) { prueba_portico_estribo(p, 4, 0, 1); },
         "Grupo 2"},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        struct portico *p = almacenado();
        c.danya(p);
        struct portico *r = reinterpret_cast<struct portico *>(1);
        array_t *errores = arr_CrearPunteros();
        const auto cajas = prueba_informes([&] { r = recalcula(p, 2, 5, &obra, errores); });
        EXPECT_EQ(r, nullptr);
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_NE(cajas[0].find(c.texto), std::string::npos) << cajas[0];
        EXPECT_EQ(arr_GetNumElementos(errores), 0u);
        arr_DestruirPunteros(errores, err_libera);
        if (std::string(c.nombre) == "nudo de un tramo fuera") p->tramo[1].indNudoExt = 2;
        vig_libera_portico(p);
    }
}

}   // namespace
