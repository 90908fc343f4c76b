// Tests of the placement of a frame's bars in its sections: the vibrator
// gaps, the stirrup corners, the layers, the bars drawn outside the section
// when their free region is empty or they do not fit (and what such a bar
// gives back), the list order between bars the sort calls equal, a
// placement that repeats itself, and no two bars overlapping.
#include "armcoloc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "armtramo.h"
#include "barra.h"
#include "estribo.h"
#include "portdef.h"
#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "solapes.h"
#include "tramo.h"
#include "velknomb.h"
#include "velkspy.h"
#include "vigbarra.h"
#include "vigconv.h"
#include "vigdatos.h"

namespace {

class ArmColoca : public PruebaCajas {};

// Two spans of 4 m, 0.30 x 0.60, at level 3 (the second one's end at z2),
// one closed stirrup of 8 mm over span 0 and nb positive bars of 16 mm in
// span 0 (or over both spans), covers 0.03, clear spacings 0.025.
struct Colocacion {
    struct portico *p = prueba_portico_crea(2, 4.0, 3.0, "P");
    array_t *tramos = arr_CrearPunteros(), *pilares = arr_CrearPunteros(), *brochales = arr_CrearPunteros();
    array_t *vertices = arr_Crear(0, elem_PUNTO3D, 0), *estribos = arr_CrearPunteros();
    array_t *positivos = arr_CrearPunteros(), *errores = arr_CrearPunteros(), *pieles = arr_CrearPunteros();
    array_t *negativos = arr_CrearPunteros(), *montajes = arr_CrearPunteros();
    array_t *armados = NULL;
    // piel: skin bars of 12 mm on both faces of span 0, so many a face;
    // tipo: the kind of the nb bars (assembly bars of position 1); alas:
    // T spans of kind 2 (flanges 0.50 x 0.10 not reinforced).
    // tipo_tramo: the spans' kind with flanges (vig_TRAMO_0: reinforced);
    // pretensado: span 0 of section kind 5.
    Colocacion(uint16_t nb, bool dos_tramos = false, double z2 = 3.0, uint16_t piel = 0, int32_t tipo = BARRA_POS,
               bool alas = false, int32_t tipo_tramo = vig_TRAMO_2, bool pretensado = false)
    {
        for (uint16_t i = 0; alas && i < p->numVigas; i++) {
            struct tramo &t = p->tramo[i];
            t.tipoVigaEx = tipo_tramo;
            for (struct seccion *sc : {&t.datosTNormal.origen, &t.datosTNormal.extremo})
                sc->ala_izq = sc->ala_der = {0.50, 0.10, 0, 0, 0};
        }
        if (piel > 0)
            arr_AnyadirPuntero(pieles, bar_crea(0, BARRA_ALMA, 0, 0, 0, piel, 0.3, 3.7, 0.012, 1, 0, 2, 0.30, 0, 0, 0.1, 0));
        p->vertices[2].z = z2;
        vig_tramos_de_portico(p, tramos, 0.03, 0.03, 0.03, 0.7, NULL);
        if (pretensado) ((struct tr_tramo_t *)arr_GetPuntero(tramos, 0))->tipo = vig_PRETENSADA;
        for (uint16_t i = 0; i <= p->numVigas; i++)
            arr_AnyadirPunto3D(vertices, p->vertices[i].x, p->vertices[i].y, p->vertices[i].z);
        arr_AnyadirPuntero(estribos, est_crea(0, 0.2, 0.2, 3.8, 0.2, 3.8, 1, 1, 0, 0, 0.008, 0, 0, FALSO, FALSO));
        array_t *lista = tipo == BARRA_NEG ? negativos : tipo == BARRA_MONTAJE ? montajes : positivos;
        if (nb > 0)
            arr_AnyadirPuntero(lista, bar_crea(0, tipo, 0, 0, dos_tramos ? 1 : 0, nb, 0.3, dos_tramos ? 7.7 : 3.7, 0.016, 3,
                                               0, 1, PORT_INFINITO, 0, 0, 0.1, 0));
        armados = arm_crea_armados_tramos(tramos, NULL, NULL, pieles, estribos, positivos, montajes, NULL, negativos, FALSO, 0.03,
                                          0.03, 0.03, 0.025, 0.025);
    }
    ~Colocacion()
    {
        arr_DestruirPunteros(armados, arm_libera_tramo);
        arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
        arr_Destruir(pilares);
        arr_Destruir(brochales);
        arr_Destruir(vertices);
        arr_DestruirPunteros(estribos, est_libera);
        arr_DestruirPunteros(positivos, bar_libera);
        arr_DestruirPunteros(pieles, bar_libera);
        arr_DestruirPunteros(negativos, bar_libera);
        arr_DestruirPunteros(montajes, bar_libera);
        arr_DestruirPunteros(errores, err_libera);
        vig_libera_portico(p);
    }
    void coloca()
    {
        const struct ib_parametros_t par = {0.03, 0.03, 0.03, 0.03, 0.05, 0, IB_PATA_REQUERIDA, 1.0, FALSO, CIERTO,
                                            CIERTO};
        arm_coloca_armado_portico(p, armados, tramos, pilares, brochales, vertices, positivos, montajes, NULL, negativos, FALSO,
                                  0.03, 0.03, 0.03, 0.025, 0.025, 0.06, &par, &par, 0.03, errores);
    }
    const struct barra *barra(uint32_t i) const { return (const struct barra *)arr_GetPuntero(p->barras, i); }
};

// The section position (dt) of each copy of a frame bar.
std::vector<double> posiciones(const struct barra *b)
{
    std::vector<double> v = {b->barra.punto[b->barra.indSegLong].despl.dt};
    for (uint16_t i = 0; b->desplBarrasIguales != NULL && i < b->desplBarrasIguales->numDespl; i++)
        v.push_back(v.back() + b->desplBarrasIguales->despl[i].dt);
    return v;
}

TEST_F(ArmColoca, SinBarrasSoloLosVibradores)
{
    Colocacion c(0);
    c.coloca();
    ASSERT_NE(c.p->barras, nullptr);
    EXPECT_EQ(arr_GetNumElementos(c.p->barras), 0u);
    ASSERT_EQ(c.p->numVibradores, 2);
    EXPECT_EQ(c.p->vibrador[1].viga, 1);
    EXPECT_DOUBLE_EQ(c.p->vibrador[1].diametro, 0.03);
    EXPECT_EQ(arr_GetNumElementos(c.errores), 0u);
}

TEST_F(ArmColoca, LasPrimerasBarrasVanALasEsquinasDelEstribo)
{
    // Web band -0.12..0.12 inside the covers: the hoop's corners hold the
    // bars' centres at +-0.104; a third bar goes into the layer between them.
    struct caso_t {
        uint16_t barras;
        std::vector<double> dt;
    };
    for (const caso_t &k : {caso_t{1, {0.104}}, caso_t{2, {-0.104, 0.104}}, caso_t{3, {-0.104, 0.0, 0.104}}}) {
        Colocacion c(k.barras);
        EXPECT_TRUE(prueba_informes([&] { c.coloca(); }).empty()) << k.barras;
        EXPECT_EQ(arr_GetNumElementos(c.errores), 0u) << k.barras;
        ASSERT_EQ(arr_GetNumElementos(c.p->barras), 1u) << k.barras;   // equal bars: one frame bar
        const struct barra *b = c.barra(0);
        EXPECT_EQ(b->numBarrasIguales, k.barras);
        EXPECT_EQ(b->tipo, BARRA_POS);
        EXPECT_EQ(b->capa, 1);
        const std::vector<double> v = posiciones(b);
        ASSERT_EQ(v.size(), k.dt.size());
        for (size_t i = 0; i < v.size(); i++) EXPECT_NEAR(v[i], k.dt[i], 1e-9) << k.barras << " " << i;
        // on the bottom layer: 0.03 cover + 8 mm stirrup + half the bar, less the bend radius code's 8 mm
        EXPECT_NEAR(b->barra.punto[b->barra.indSegLong].despl.dz, -0.6 + 0.03 + 0.008 + 0.008 - 0.008, 1e-9);
    }
}

TEST_F(ArmColoca, UnTramoDeSeccionCincoNoUsaLasEsquinas)
{
    // One bar: the right corner (0.104) in an ordinary span; in a span of
    // section kind 5 it goes straight into the layer, centred in the web.
    for (bool pretensado : {false, true}) {
        Colocacion c(1, false, 3.0, 0, BARRA_POS, false, vig_TRAMO_2, pretensado);
        c.coloca();
        EXPECT_EQ(arr_GetNumElementos(c.errores), 0u) << pretensado;
        ASSERT_EQ(arr_GetNumElementos(c.p->barras), 1u) << pretensado;
        const std::vector<double> v = posiciones(c.barra(0));
        ASSERT_EQ(v.size(), 1u);
        EXPECT_NEAR(v[0], pretensado ? 0.0 : 0.104, 1e-9) << pretensado;
    }
}

TEST_F(ArmColoca, SinRegionLibreLaBarraQuedaFueraDeLaSeccion)
{
    // The second span rises: the bar over both spans has no common section.
    Colocacion c(2, true, 3.5);
    c.coloca();
    ASSERT_EQ(arr_GetNumElementos(c.errores), 1u);
    const struct err_portico_t *e = (const struct err_portico_t *)arr_GetPuntero(c.errores, 0);
    EXPECT_EQ(e->codigo, 64);
    EXPECT_EQ(e->indice, 0);
    ASSERT_EQ(arr_GetNumElementos(c.p->barras), 1u);
    const struct barra *b = c.barra(0);
    EXPECT_EQ(b->numBarrasIguales, 2);
    EXPECT_NEAR(b->barra.punto[0].despl.dt, 0.15 + 0.2, 1e-9);   // 0.2 beside the web
    EXPECT_LT(b->barra.punto[0].despl.dz, -0.6 - 0.19);          // 0.2 below the section
    EXPECT_NEAR(b->xorg, 0.3, 1e-9);                            // its extent kept
    EXPECT_NEAR(b->xext, 7.7, 1e-9);
}

TEST_F(ArmColoca, DosColocacionesIgualesDanLasMismasBarras)
{
    Colocacion a(3), b(3);
    a.coloca();
    b.coloca();
    ASSERT_EQ(arr_GetNumElementos(a.p->barras), arr_GetNumElementos(b.p->barras));
    for (uint32_t i = 0; i < arr_GetNumElementos(a.p->barras); i++)
        EXPECT_TRUE(vig_son_iguales_barras(a.barra(i), b.barra(i))) << i;
}

TEST_F(ArmColoca, BarrasDePielTrasLasDemas)
{
    struct caso_t {
        uint16_t por_cara;
        bool caben;
    };
    // The band left: -0.554 (above the bottom layer of 16 mm) to -0.038: two
    // a face fit; 20 a face are closer than 0.006 + 0.025 and go outside.
    for (const caso_t &k : {caso_t{2, true}, caso_t{20, false}}) {
        Colocacion c(2, false, 3.0, k.por_cara);
        c.coloca();
        uint32_t piel = 0, copias = 0;
        for (uint32_t i = 0; i < arr_GetNumElementos(c.p->barras); i++) {
            const struct barra *b = c.barra(i);
            if (b->tipo != BARRA_ALMA) continue;
            piel++;
            copias += b->numBarrasIguales;
            EXPECT_EQ(b->tipo_extendido, vig_PIEL_NORMAL);
            EXPECT_EQ(b->capa, 1);
            if (!k.caben) {
                // outside the section, moved by the radius of its across bend code
                EXPECT_NEAR(b->barra.punto[0].despl.dt, 0.35 + 0.006, 1e-9);
            }
        }
        EXPECT_GE(piel, 1u) << k.por_cara;
        EXPECT_EQ(copias, k.caben ? 2u * k.por_cara : k.por_cara) << k.por_cara;
        bool error67 = false;
        for (uint32_t i = 0; i < arr_GetNumElementos(c.errores); i++)
            error67 |= ((const struct err_portico_t *)arr_GetPuntero(c.errores, i))->codigo == 67;
        EXPECT_EQ(error67, !k.caben) << k.por_cara;
    }
}

TEST_F(ArmColoca, UnaBarraQueNoCabeDevuelveLaBandaYSuLista)
{
    // 60 bottom bars of 16 mm do not fit in the six layers of the web: the
    // bar goes outside (64), the span's band is back at -0.562 .. -0.038 and
    // the bar in its zone's list; the skin bars (2 a face) then take the
    // whole band: sep 0.524 / 2, the lower ones at -0.562 + 0.006 + 0.131.
    Colocacion c(60, false, 3.0, 2);
    const struct arm_tramo *a = (const struct arm_tramo *)arr_GetPuntero(c.armados, 0);
    const double sup = a->dz_sup, inf = a->dz_inf;
    ASSERT_EQ(arr_GetNumElementos(a->barras_zona[arm_ZONA_INFERIOR]), 1u);
    c.coloca();
    ASSERT_GE(arr_GetNumElementos(c.errores), 1u);
    EXPECT_EQ(((const struct err_portico_t *)arr_GetPuntero(c.errores, 0))->codigo, 64);
    EXPECT_DOUBLE_EQ(a->dz_sup, sup);
    EXPECT_DOUBLE_EQ(a->dz_inf, inf);
    EXPECT_NEAR(inf, -0.562, 1e-9);
    EXPECT_EQ(arr_GetNumElementos(a->barras_zona[arm_ZONA_INFERIOR]), 1u);
    bool piel = false;
    for (uint32_t i = 0; i < arr_GetNumElementos(c.p->barras); i++) {
        const struct barra *b = c.barra(i);
        if (b->tipo != BARRA_ALMA) continue;
        piel = true;
        EXPECT_NEAR(b->barra.punto[b->barra.indSegLong].despl.dz, -0.562 + 0.006 + 0.131, 1e-9);
    }
    EXPECT_TRUE(piel);
    EXPECT_EQ(arr_GetNumElementos(c.errores), 1u);   // the skin bars fit
}

TEST_F(ArmColoca, LasBarrasIgualesParaElOrdenSeColocanEnElOrdenDeLaLista)
{
    // Two bottom bars of one span equal in length, diameter and count, of
    // two steels: the first of the list takes the stirrup corners.
    for (int16_t primero : {0, 1}) {
        Colocacion c(0);
        for (int16_t k = 0; k < 2; k++) {
            const int16_t acero = k == 0 ? primero : (int16_t)(1 - primero);
            arr_AnyadirPuntero(c.positivos, bar_crea(k, BARRA_POS, 0, 0, 0, 2, 0.3, 3.7, 0.016, 3, acero, 1,
                                                     PORT_INFINITO, 0, 0, 0.1, 0));
        }
        arr_DestruirPunteros(c.armados, arm_libera_tramo);
        c.armados = arm_crea_armados_tramos(c.tramos, NULL, NULL, c.pieles, c.estribos, c.positivos, c.montajes, NULL,
                                            c.negativos, FALSO, 0.03, 0.03, 0.03, 0.025, 0.025);
        c.coloca();
        ASSERT_EQ(arr_GetNumElementos(c.p->barras), 2u) << primero;
        const std::vector<double> v = posiciones(c.barra(0));
        EXPECT_EQ(c.barra(0)->barra.indAcero, primero);
        ASSERT_EQ(v.size(), 2u);
        EXPECT_NEAR(v[0], -0.104, 1e-9) << primero;   // the corners
        EXPECT_NEAR(v[1], 0.104, 1e-9) << primero;
    }
}

TEST_F(ArmColoca, NingunaBarraSeSolapaEnLosPorticosDePrueba)
{
    struct caso_t {
        const char *nombre;
        uint16_t barras;
        bool dos_tramos;
        uint16_t piel;
        int32_t tipo;
        bool alas;
        int32_t tipo_tramo;
        bool pretensado;
    };
    const caso_t casos[] = {
        {"esquinas", 3, false, 0, BARRA_POS, false, vig_TRAMO_2, false},
        {"capas", 20, false, 2, BARRA_POS, false, vig_TRAMO_2, false},
        {"dos tramos", 8, true, 0, BARRA_POS, false, vig_TRAMO_2, false},
        {"negativos en T", 8, false, 0, BARRA_NEG, true, vig_TRAMO_2, false},
        {"montaje en T", 8, false, 2, BARRA_MONTAJE, true, vig_TRAMO_2, false},
        {"negativos en T armada", 8, false, 0, BARRA_NEG, true, vig_TRAMO_0, false},
        {"montaje en T armada", 8, false, 2, BARRA_MONTAJE, true, vig_TRAMO_0, false},
        {"seccion cinco", 12, false, 2, BARRA_POS, false, vig_TRAMO_2, true},
    };
    for (const caso_t &k : casos) {
        Colocacion c(k.barras, k.dos_tramos, 3.0, k.piel, k.tipo, k.alas, k.tipo_tramo, k.pretensado);
        prueba_informes([&] { c.coloca(); });
        for (const std::string &m : solapes_a_media_luz(c.p, k.nombre)) ADD_FAILURE() << m;
    }
}

TEST_F(ArmColoca, EnTramosEnTLosNegativosLleganALasAlasDespuesDelAlma)
{
    // Flanges not reinforced: the web takes 6 bars of 16 mm in the top
    // layer; a negative bar's other 2 then go to the flanges' ends of the
    // same layer (+-0.604), an assembly bar's stay in the web, a layer lower.
    // Flanges reinforced: both take the whole width from the first turn; the
    // negative bar spreads its 8 evenly from -0.604 to 0.604, the assembly
    // bar (the first list, with the stirrup corners) 6 in the flanges.
    struct caso_t {
        int32_t tipo, tipo_tramo;
        size_t en_alas;
    };
    const caso_t casos[] = {{BARRA_NEG, vig_TRAMO_2, 2}, {BARRA_MONTAJE, vig_TRAMO_2, 0}, {BARRA_NEG, vig_TRAMO_0, 6},
                            {BARRA_MONTAJE, vig_TRAMO_0, 6}};
    for (const caso_t &k : casos) {
        Colocacion c(8, false, 3.0, 0, k.tipo, true, k.tipo_tramo);
        c.coloca();
        EXPECT_EQ(arr_GetNumElementos(c.errores), 0u) << k.tipo << " " << k.tipo_tramo;
        std::vector<double> dt;
        for (uint32_t i = 0; i < arr_GetNumElementos(c.p->barras); i++) {
            const std::vector<double> v = posiciones(c.barra(i));
            dt.insert(dt.end(), v.begin(), v.end());
        }
        ASSERT_EQ(dt.size(), 8u) << k.tipo;
        size_t alas = 0;
        for (double t : dt) {
            if (std::fabs(t) > 0.15) {
                alas++;
                if (k.tipo_tramo == vig_TRAMO_2) {
                    EXPECT_NEAR(std::fabs(t), 0.604, 1e-9) << k.tipo;
                }
            }
        }
        EXPECT_EQ(alas, k.en_alas) << k.tipo << " " << k.tipo_tramo;
        if (k.tipo_tramo == vig_TRAMO_0) {
            // one row over the flanges, symmetric about the web
            std::sort(dt.begin(), dt.end());
            EXPECT_NEAR(dt.front(), -dt.back(), 1e-9) << k.tipo;
            EXPECT_LE(dt.back(), 0.604 + 1e-9) << k.tipo;
            for (size_t i = 2; k.tipo == BARRA_NEG && i < dt.size(); i++)
                EXPECT_NEAR(dt[i] - dt[i - 1], 1.208 / 7, 1e-9) << i;
        }
    }
}

}  // namespace
