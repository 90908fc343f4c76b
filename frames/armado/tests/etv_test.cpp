// Tests of the span label record: what a full record keeps when the
// reinforcement does not fit, the prestressed heel, deflections and
// references that do not fit their fields, the assembly bar, and the
// lengths the labels draw.
#include "etv.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <utility>
#include <vector>

#include "barra.h"
#include "portdef.h"
#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigbarra.h"
#include "vigdatos.h"
#include "vigl.h"

namespace {

class Etv : public PruebaCajas {};

// Two calculated spans of 4 m on three columns; span 0 bends 0.5 m.
struct portico *marco()
{
    struct portico *p = prueba_portico_crea(2, 4.0, 3.0, "P1");
    prueba_portico_pilar(p, 0, 0.0, 0.30, "ABCDEF");
    prueba_portico_pilar(p, 1, 0.0, 0.30, "C2");
    prueba_portico_pilar(p, 1, 4.0, 0.30, "C3");
    p->tramo[0].indNudoOrg = 0;
    p->tramo[0].indNudoExt = 1;
    p->tramo[1].indNudoOrg = 1;
    p->tramo[1].indNudoExt = 2;
    for (int i = 0; i < 2; i++) {
        p->tramo[i].calculado = CIERTO;
        p->tramo[i].longitudes[0] = 3.7;
        p->tramo[i].longitudes[1] = 4.0;
    }
    p->tramo[0].flecha = 0.5;
    p->tramo[0].flechaSCU = -0.00123;
    return p;
}

array_t *positivos(int n, uint16_t numero = 2)
{
    array_t *l = arr_CrearPunteros();
    for (int i = 0; i < n; i++) {
        struct vigl_barra *b = vigl_crea_barra(BARRA_POS, 0, -0.1, 4.2 - 0.1 * i, 0.15, 0, numero, (uint16_t)(3 + i), 1, 0, 0);
        b->tramo_barra = 0;
        arr_AnyadirPuntero(l, b);
    }
    return l;
}

TEST_F(Etv, RegistroLleno)
{
    struct portico *p = marco();
    array_t *pos = positivos(2);
    struct etv_tramo_t e;
    std::snprintf(e.texto, sizeof e.texto, "%s", "del llamador");
    etv_rellena(p, NULL, pos, 0, 0.03, &e);
    EXPECT_STREQ(e.texto, "del llamador");
    EXPECT_STREQ(e.refOrg, "ABCDE");   // cut to five
    EXPECT_STREQ(e.refExt, "C2");
    EXPECT_EQ(e.tipoNudoOrg, 8);
    EXPECT_EQ(e.ancho, 30);
    EXPECT_EQ(e.alto, 60);
    EXPECT_EQ(e.luz, 400);
    EXPECT_EQ(e.longitud, 370);
    EXPECT_EQ(e.longitud2, 400);
    EXPECT_EQ(e.flecha, 32767);
    EXPECT_EQ(e.flechaSCU, -123);
    EXPECT_EQ(e.tipoTramo, 6);
    EXPECT_EQ(e.noCabe, 0);
    EXPECT_EQ(e.positivos[0].numero, 2);
    EXPECT_EQ(e.positivos[0].diam, 3 + 16);
    EXPECT_EQ(e.positivos[0].longitud, 400);
    EXPECT_EQ(e.posFueraIzq[0], 10);
    EXPECT_EQ(e.posFueraDer[0], 20);
    EXPECT_EQ(e.posPataIzq[0], 15);
    EXPECT_EQ(e.positivos[1].longitud, 400);
    EXPECT_EQ(e.posFueraDer[1], 10);
    vigl_libera_barras(pos);
    vig_libera_portico(p);
}

TEST_F(Etv, ArmaduraQueNoCabe)
{
    struct caso_t {
        const char *nombre;
        int grupos;
        uint16_t numero;
    } casos[] = {{"cuatro grupos", 4, 2}, {"127 barras", 1, 127}};
    for (const caso_t &c : casos) {
        struct portico *p = marco();
        array_t *pos = positivos(c.grupos, c.numero);
        array_t *mon = arr_CrearPunteros();
        struct vigl_barra *m = vigl_crea_barra(BARRA_MONTAJE, 1, 0.5, 3.5, 0, 0, 2, 1, 0, 0, 0);
        m->tramo_barra = 0;
        arr_AnyadirPuntero(mon, m);
        struct etv_tramo_t e = {};
        etv_rellena(p, mon, pos, 0, 0.03, &e);
        EXPECT_EQ(e.noCabe, 1) << c.nombre;
        EXPECT_EQ(e.positivos[0].numero, 0) << c.nombre;
        EXPECT_EQ(e.positivos[0].longitud, 0) << c.nombre;
        EXPECT_EQ(e.posPataIzq[0], 0) << c.nombre;
        EXPECT_EQ(e.montajeNumero, 0) << c.nombre;
        EXPECT_EQ(e.montajeDentroIzq, 0) << c.nombre;
        EXPECT_EQ(e.luz, 400) << c.nombre;
        EXPECT_EQ(e.ancho, 30) << c.nombre;
        EXPECT_EQ(e.flecha, 32767) << c.nombre;
        EXPECT_STREQ(e.refOrg, "ABCDE") << c.nombre;
        vigl_libera_barras(pos);
        vigl_libera_barras(mon);
        vig_libera_portico(p);
    }
}

TEST_F(Etv, TaconPretensadoYMontaje)
{
    struct portico *p = marco();
    p->tramo[0].tipoVigaEx = vig_PRETENSADA;
    p->tramo[0].numTaconesPretensados = 1;
    p->tramo[0].taconPretensado = (struct tacon_pretensado *)mem_calloc(1, sizeof(struct tacon_pretensado));
    p->tramo[0].taconPretensado->familia = 2;
    p->tramo[0].taconPretensado->tipo = 3;
    array_t *pos = positivos(2);
    array_t *mon = arr_CrearPunteros();
    struct vigl_barra *m = vigl_crea_barra(BARRA_MONTAJE, 1, 0.5, 3.5, 0, 0, 2, 1, 0, 0, 0);
    m->tramo_barra = 0;
    arr_AnyadirPuntero(mon, m);
    struct etv_tramo_t e = {};
    etv_rellena(p, mon, pos, 0, 0.03, &e);
    EXPECT_EQ(e.noCabe, 0);
    EXPECT_EQ(e.tipoTramo, 8);
    EXPECT_EQ(e.positivos[0].numero, 3);   // the heel's type, then its family
    EXPECT_EQ(e.positivos[0].diam, 2);
    EXPECT_EQ(e.positivos[1].numero, 2);
    EXPECT_EQ(e.positivos[2].numero, 2);
    EXPECT_EQ(e.montajeNumero, 2);
    EXPECT_EQ(e.montajeLuz, 400);
    EXPECT_EQ(e.montajeIzq, 0);
    EXPECT_EQ(e.montajeDentroIzq, 50);
    EXPECT_EQ(e.montajeDentroDer, 50);
    // A third group does not fit beside the heel.
    vigl_libera_barras(pos);
    pos = positivos(3);
    etv_rellena(p, mon, pos, 0, 0.03, &e);
    EXPECT_EQ(e.noCabe, 1);
    EXPECT_EQ(e.positivos[0].numero, 3);   // the heel stays
    EXPECT_EQ(e.positivos[1].numero, 0);
    vigl_libera_barras(pos);
    vigl_libera_barras(mon);
    vig_libera_portico(p);
}

TEST_F(Etv, LongitudesDeLaEtiqueta)
{
    struct etv_tramo_t e = {};
    e.luz = 500;
    e.tipoNudoOrg = e.tipoNudoExt = 8;
    e.anchoInfOrg = e.anchoInfExt = 30;
    EXPECT_DOUBLE_EQ(etv_longitud_total(&e), 5.3);
    int libre, total;
    e.extraOrg = 5;
    etv_luces(&e, &libre, &total);
    EXPECT_EQ(libre, 470);
    EXPECT_EQ(total, 535);
    e.extraOrg = 0;

    double pi, pd, mo, me, ei, ed;
    EXPECT_EQ(etv_montaje(&e, &pi, &pd, &mo, &me, &ei, &ed), 0.0);   // no assembly bar
    e.montajeNumero = 2;
    e.montajeLuz = 400;
    e.montajeIzq = 20;   // a hook of 20 at the start, nothing at the end
    EXPECT_NEAR(etv_montaje(&e, &pi, &pd, &mo, &me, &ei, &ed), 4.35, 1e-9);
    EXPECT_EQ(pi, 20);
    EXPECT_EQ(pd, 0);
    EXPECT_DOUBLE_EQ(me, 0.15);
    // No hooks: 10 cm beyond the origin, ending 30 cm short of the end.
    e.montajeIzq = -10;
    e.montajeDentroDer = 30;
    EXPECT_NEAR(etv_montaje(&e, &pi, &pd, &mo, &me, &ei, &ed), 3.8, 1e-9);
    EXPECT_EQ(pi, 0);
    EXPECT_EQ(ei, 10);
    EXPECT_EQ(ed, -30);
}

// A stored stirrup set of span 0: one hoop, two legs across, diameter 2
// every 0.15 m.
struct estribo *set_de(struct portico *p, double dl_org, double dl_ext)
{
    prueba_portico_estribo(p, 0, dl_org, dl_ext);
    struct estribo *e = (struct estribo *)arr_GetPuntero(p->estribos, arr_GetNumElementos(p->estribos) - 1);
    e->num_cercos = e->cant_cercos = 1;
    e->num_ramas = 0;
    e->ind_diam = 2;
    e->desplEstribosIguales.dl = 0.15;
    return e;
}

TEST_F(Etv, ZonasDeEstribos)
{
    struct caso_t {
        const char *nombre;
        std::vector<std::pair<double, double>> sets;
        int izq, centro, der;   // the length (cm) in each zone, 0: empty
    };
    const std::vector<caso_t> casos = {
        {"0 a 1.5 en el origen", {{0, 1.5}}, 150, 0, 0},
        {"2.5 a 4 en el extremo", {{2.5, 4.0}}, 0, 0, 150},
        {"1 a 3 en el centro", {{1.0, 3.0}}, 0, 200, 0},
        {"tres juegos", {{2.5, 4.0}, {0, 1.0}, {1.0, 2.5}}, 100, 150, 150},
        {"dos juegos de igual cuantia: centro y extremo", {{0, 1.0}, {1.0, 4.0}}, 0, 100, 300},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        struct portico *p = marco();
        for (const auto &z : c.sets) set_de(p, z.first, z.second);
        struct etv_tramo_t e = {};
        etv_rellena(p, NULL, NULL, 0, 0.03, &e);
        EXPECT_EQ(e.noCabe, 0);
        EXPECT_EQ(e.estriboIzq.longitud, c.izq);
        EXPECT_EQ(e.estriboCentro.longitud, c.centro);
        EXPECT_EQ(e.estriboDer.longitud, c.der);
        const struct etv_estribo_t &z = c.izq ? e.estriboIzq : c.centro ? e.estriboCentro : e.estriboDer;
        EXPECT_EQ(z.separacion, 15);
        EXPECT_EQ(z.num_cercos, 1);
        EXPECT_EQ(z.diam, 2);
        vig_libera_portico(p);
    }
}

TEST_F(Etv, PielGrapasYCelosias)
{
    struct portico *p = marco();
    // 4 skin bars (2 a face) over span 0, clips at the origin
    prueba_portico_barra(p, BARRA_ALMA, 0.02, 3.98, 1);
    struct barra *b = (struct barra *)arr_GetPuntero(p->barras, 0);
    b->tipo_extendido = vig_PIEL_NORMAL;
    b->numBarrasIguales = 4;
    b->desplBarrasIguales = vig_crea_despl_iguales(3, 0, 0, -0.1);
    prueba_portico_barra(p, BARRA_ALMA, 0.02, 0.32, 0);
    b = (struct barra *)arr_GetPuntero(p->barras, 1);
    b->tipo_extendido = vig_PIEL_GRAMPO;
    b->cota_conocida_org = CIERTO;
    b->numBarrasIguales = 3;
    b->desplBarrasIguales = vig_crea_despl_iguales(2, 0, 0, -0.12);
    for (uint16_t j = 0; j < 2; j++) b->barra.punto[j].despl.dz = -0.20;
    prueba_portico_celosia(p, 0.1, 0.2);
    ((struct celosia *)arr_GetPuntero(p->celosias, 0))->numCelosiasIguales = 2;
    struct etv_tramo_t e = {};
    etv_rellena(p, NULL, NULL, 0, 0.03, &e);
    EXPECT_EQ(e.noCabe, 0);
    EXPECT_EQ(e.pielPorCara, 2);
    EXPECT_EQ(e.pielCaras, 2);
    EXPECT_EQ(e.pielDiam, 1);
    EXPECT_EQ(e.pielLongitud, 396);
    EXPECT_EQ(e.grampoOrg[0], 3);
    EXPECT_EQ(e.grampoOrg[2], 20);
    EXPECT_EQ(e.grampoOrg[3], 12);
    EXPECT_EQ(e.grampoOrg[5], 30);
    EXPECT_EQ(e.grampoExt[0], 0);
    EXPECT_EQ(e.celosias[0].numero, 2);
    EXPECT_EQ(e.celosias[0].longitud, 100);
    // the next span starts none of them
    struct etv_tramo_t f = {};
    etv_rellena(p, NULL, NULL, 1, 0.03, &f);
    EXPECT_EQ(f.pielPorCara, 0);
    EXPECT_EQ(f.celosias[0].numero, 0);
    vig_libera_portico(p);
}

TEST_F(Etv, CuatroJuegosDeEstribosNoCaben)
{
    struct portico *p = marco();
    for (int i = 0; i < 4; i++) set_de(p, i, i + 1.0);
    prueba_portico_celosia(p, 0.1, 0.2);
    struct etv_tramo_t e = {};
    etv_rellena(p, NULL, NULL, 0, 0.03, &e);
    EXPECT_EQ(e.noCabe, 1);
    EXPECT_EQ(e.estriboIzq.longitud, 0);
    EXPECT_EQ(e.celosias[0].numero, 0);
    EXPECT_EQ(e.luz, 400);
    vig_libera_portico(p);
}

TEST_F(Etv, NegativosClasificadosContraElTramo)
{
    struct portico *p = marco();
    // over the middle support to the end of span 1 (a span counts in the
    // range when the bar covers it to within recLat)
    prueba_portico_barra(p, BARRA_NEG, 3.0, 7.99, 2);
    prueba_portico_barra(p, BARRA_NEG, 0.0, 1.2, 3);   // in span 0, nearer its origin
    // in span 1 with a 0.30 m hook down at its start
    prueba_portico_barra(p, BARRA_NEG, 6.8, 8.0, 4);
    struct barra *b = (struct barra *)arr_GetPuntero(p->barras, 2);
    mem_free(b->barra.punto);
    b->barra.numPuntos = 3;
    b->barra.punto = (struct punto *)mem_calloc(3, sizeof(struct punto));
    b->barra.punto[0].despl = {6.8, 0, -0.3};
    b->barra.punto[1].despl = {6.8, 0, 0};
    b->barra.punto[2].despl = {8.0, 0, 0};
    b->barra.indSegLong = 1;
    struct etv_tramo_t e0 = {}, e1 = {};
    prueba_omite(1);   // the span search not available, said once
    etv_rellena(p, NULL, NULL, 0, 0.03, &e0);
    etv_rellena(p, NULL, NULL, 1, 0.03, &e1);
    EXPECT_EQ(e0.noCabe, 0);
    // span 0: the support bar at its origin and the one going on
    EXPECT_EQ(e0.negIzq[0].numero, 1);
    EXPECT_EQ(e0.negIzq[0].diam, 3);
    EXPECT_EQ(e0.negIzq[0].longitud, 120);
    EXPECT_EQ(e0.negIzqFuera[0], 0);
    EXPECT_EQ(e0.negPasaDer[0].longitud, 100);
    EXPECT_EQ(e0.negPasaDerFuera[0], 399);
    EXPECT_EQ(e0.negPasaIzq[0].numero, 0);
    EXPECT_EQ(e0.negDer[0].numero, 0);
    // span 1: the bar coming from span 0 and the hooked one at its origin
    EXPECT_EQ(e1.negPasaIzq[0].longitud, 399);
    EXPECT_EQ(e1.negPasaIzqFuera[0], 100);
    EXPECT_EQ(e1.negPasaDer[0].numero, 0);
    EXPECT_EQ(e1.negIzq[0].diam, 4);
    EXPECT_EQ(e1.negIzq[0].longitud, 120);
    EXPECT_EQ(e1.negIzqFuera[0], 30);
    // a bar that only enters span 1 belongs to span 0: at its end support
    struct portico *q = marco();
    prueba_portico_barra(q, BARRA_NEG, 3.0, 5.0, 2);
    struct etv_tramo_t f = {};
    etv_rellena(q, NULL, NULL, 0, 0.03, &f);
    EXPECT_EQ(f.negDer[0].longitud, 100);
    EXPECT_EQ(f.negDerFuera[0], 100);
    vig_libera_portico(q);
    vig_libera_portico(p);
}

}   // namespace
