// Tests of the recalculation of a stored frame as the frame editor runs it:
// the stored frame checked and turned into working records, a new frame
// built by the driver, and the new frame stored and read back.  A damaged
// frame, or one whose bars cannot be turned back yet, is refused and the
// stored frame is kept.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "barra.h"
#include "brochal.h"
#include "celosia.h"
#include "estribo.h"
#include "idxdatos.h"
#include "obra.h"
#include "pilport.h"
#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "tramo.h"
#include "veassert.h"
#include "velknomb.h"
#include "velkspy.h"
#include "vigconv.h"
#include "vigcrea.h"
#include "vigdatos.h"

namespace {

class Recalculo : public PruebaCajas {};

const double kRec = 0.03, kSep = 0.02;

static void libera_tramo(void *t) { tr_libera_tramo((struct tr_tramo_t *)t); }

// The recalculation: the stored frame to working records, then the driver;
// NULL (the stored frame is kept) when the frame is inconsistent or holds
// what cannot be turned back yet (its bars).
struct portico *recalcula(const struct portico *p, uint16_t gr, uint16_t port, obra_t *obra, array_t *errores)
{
    if (!vig_portico_consistente(p, gr, port)) return NULL;
    if (p->barras != NULL && arr_GetNumElementos(p->barras) > 0) {
        aviso_interno("Grupo %u, p\xa2rtico %u: sus barras no pueden recalcularse en esta versi\xa2n", FALSO,
                      (unsigned)gr, (unsigned)port);
        return NULL;
    }
    array_t *vertices = arr_Crear(0, elem_PUNTO3D, 0);
    array_t *tramos = arr_CrearPunteros(), *pilares = arr_CrearPunteros(), *brochales = arr_CrearPunteros();
    array_t *estribos = arr_CrearPunteros(), *celosias = arr_CrearPunteros();
    struct portico *nuevo = NULL;
    vig_vertices_de_portico(p, vertices);
    if (vig_tramos_de_portico(p, tramos, kRec, kRec, kRec, 0.7, obra) &&
        vig_pilares_brochales_de_portico(p, tramos, pilares, brochales) && vig_estribos_de_portico(p, estribos) &&
        vig_celosias_de_portico(p, tramos, kRec, kRec, kRec, kSep, kSep, celosias, errores)) {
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
        e.recLat = e.recSup = e.recInf = kRec;
        e.sepHorMin = e.sepVerMin = kSep;
        e.esCimentacion = p->esCimentacion;
        e.diams_anclaje = 10;
        e.LongMaxBarras = 12;
        e.posFicheroFlechas = p->posFicheroFlechas;
        e.calcular_flechas = CIERTO;
        e.errores = errores;
        nuevo = vig_crea_portico(&e);
    }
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
    // the passes of the second share are not available yet: said, and on
    prueba_informes([&] { r1 = recalcula(p, 2, 5, &obra, errores); });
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
        {"sus barras", [](struct portico *p) { prueba_portico_barra(p, BARRA_POS, 0.1, 3.9, 1); }, "barras"},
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
