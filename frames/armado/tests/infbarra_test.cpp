// Tests of the bar builder: anchorage of the ends, hook legs and returns
// with their shortfalls, rounding of the lengths, merging of equal bars
// and the frame bar built from a record.
#include "infbarra.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "barra.h"
#include "pilport.h"
#include "portdef.h"
#include "prueba_informes.h"
#include "tramo.h"
#include "velknomb.h"
#include "velkspy.h"
#include "vigdatos.h"

namespace {

class InfBarra : public PruebaCajas {};

// One span 0..5 with its top at 3.0, web 0.30 x alto, and a column over
// its end 4.85..5.15 of kind tipo with levels zc, zi, zs.
struct Portico {
    array_t *tramos = arr_CrearPunteros(), *pilares = arr_CrearPunteros(), *brochales = arr_CrearPunteros();
    array_t *errores = arr_CrearPunteros();
    Portico(double alto, int32_t tipo, double zc, double zi, double zs, double xo = 4.85, double xe = 5.15)
    {
        const struct area a[3] = {};
        arr_AnyadirPuntero(tramos, tr_crea_tramo(0, vig_TRAMO_0, NULL, 0, 0, 3.0, 5, 0, 3.0, 0.30, alto, 0, 0, 0, 0, 0,
                                                 0, USHRT_MAX, USHRT_MAX, 0, 0, 0, 0, 0.03, 0.03, 0.03, 5, 5, 0, 0, a, a,
                                                 a, FALSO));
        array_t *idx = arr_Crear(0, elem_U_LONG, 0);
        arr_AnyadirULong(idx, 0);
        arr_AnyadirPuntero(pilares, pil_crea(0, 1, USHRT_MAX, 0, idx, tipo, FALSO, NULL, zc, zi, zs, xo, xe, -0.15,
                                             0.15, xo, xe, -0.15, 0.15));
        arr_Destruir(idx);
    }
    ~Portico()
    {
        arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
        arr_DestruirPunteros(pilares, pil_libera);
        arr_DestruirPunteros(brochales, br_libera_nada);
        arr_DestruirPunteros(errores, err_libera);
    }
    static void br_libera_nada(void *) {}
    const struct tr_tramo_t *tramo() const { return (const struct tr_tramo_t *)arr_GetPuntero(tramos, 0); }
    struct info_barra *calcula(const struct barra_t *b, double z, BOOL superior, int32_t modo, double lmax)
    {
        const struct ib_parametros_t par = {0.03, 0.03, 0.03, 0.03, 0.05, 7, modo, lmax, FALSO, CIERTO, CIERTO};
        return ib_calcula_info_barra(b, 0, z, tramo(), tramo(), tramo(), tramos, pilares, brochales, 0, 0, superior,
                                     CIERTO, &par, errores);
    }
    const struct err_portico_t *error(uint32_t i) const
    {
        return i < arr_GetNumElementos(errores) ? (const struct err_portico_t *)arr_GetPuntero(errores, i) : NULL;
    }
};

struct barra_t *requerida(int32_t tipo, double xizq, double xder, double pat_izq, double pat_der)
{
    return bar_crea(0, tipo, 0, 0, 0, 1, xizq, xder, 0.016, 3, 0, 1, PORT_INFINITO, pat_izq, pat_der, 0.10, 0);
}

double dz_de(const struct info_barra *i, uint32_t k)
{
    double x = 0, y = 0, z = 0;
    arr_GetPunto3D(i->ptos, k, &x, &y, &z);
    return z;
}

double dl_de(const struct info_barra *i, uint32_t k)
{
    double x = 0, y = 0, z = 0;
    arr_GetPunto3D(i->ptos, k, &x, &y, &z);
    return x;
}

TEST_F(InfBarra, AnclajeDelOrigenEnSuApoyo)
{
    struct caso_t {
        double xizq, xorg, crec_org;
        bool cota;
    };
    // Column -0.15..0.15 at the frame's origin, cover 0.03; the start in the column.
    for (const caso_t &c : {caso_t{-0.14, -0.12, 0, true}, caso_t{-0.05, -0.05, 0.07, false}}) {
        Portico p(0.6, pil_CONTINUA, 2.4, 0, 6, -0.15, 0.15);
        struct barra_t *b = requerida(BARRA_NEG, c.xizq, 5.10, 0, 0);
        struct info_barra *i = p.calcula(b, -0.05, CIERTO, IB_PATA_REQUERIDA, 0.5);
        EXPECT_NEAR(i->xorg, c.xorg, 1e-9) << c.xizq;
        EXPECT_NEAR(i->crec_org, c.crec_org, 1e-9) << c.xizq;
        EXPECT_EQ(i->cota_conocida_org, c.cota) << c.xizq;
        EXPECT_FALSE(i->sin_ajuste);
        ib_libera_info_barra(i);
        bar_libera(b);
    }
    // A start in no support: kept, no room towards the origin beyond the span.
    Portico p(0.6, pil_CONTINUA, 2.4, 0, 6);
    struct barra_t *b = requerida(BARRA_NEG, 1.0, 3.0, 0, 0);
    struct info_barra *i = p.calcula(b, -0.05, CIERTO, IB_PATA_REQUERIDA, 0.5);
    EXPECT_NEAR(i->xorg, 1.0, 1e-9);
    EXPECT_NEAR(i->xext, 3.0, 1e-9);
    EXPECT_EQ(arr_GetNumElementos(i->ptos), 2u);
    EXPECT_EQ(i->indSegLong, 0);
    ib_libera_info_barra(i);
    bar_libera(b);
}

TEST_F(InfBarra, PatasSegunLaHolguraYSusFaltas)
{
    struct caso_t {
        const char *nombre;
        int32_t tipo;
        double alto;      // the span's depth
        int32_t pilar;
        double zc, zi, zs;
        double z;         // the bar's level in the section
        double pata;      // required at the end
        int32_t modo;
        double lmax;
        double pierna, vuelta;   // laid out
        int codigo, valor;       // error, 0 for none
        bool sin_ajuste;
    };
    const caso_t casos[] = {
        // Mode 0: a hook that fits reaches the opposite limit of the span's band.
        {"hasta 0.42", BARRA_NEG, 0.5, pil_CONTINUA, 2.4, 0, 6, -0.05, 0.15, IB_PATA_HASTA_HOLGURA, 0.50, 0.42, 0,
         0, 0, false},
        {"hasta el maximo", BARRA_NEG, 0.5, pil_CONTINUA, 2.4, 0, 6, -0.05, 0.15, IB_PATA_HASTA_HOLGURA, 0.30,
         0.30, 0, 0, 0, false},
        // The column ends 0.605 (0.60), 0.59 and 0.585 (0.58) below the bar.
        {"0.60 en 0.605", BARRA_NEG, 0.5, pil_NACE, 2.315, 2.315, 3.0, -0.05, 0.60, IB_PATA_REQUERIDA, 1, 0.60, 0, 0,
         0, false},
        {"0.596 en 0.59", BARRA_NEG, 0.5, pil_NACE, 2.33, 2.33, 3.0, -0.05, 0.596, IB_PATA_REQUERIDA, 1, 0.59, 0, 0,
         0, false},
        {"0.60 en 0.585", BARRA_NEG, 0.5, pil_NACE, 2.335, 2.335, 3.0, -0.05, 0.60, IB_PATA_REQUERIDA, 1, 0.42,
         0.18, 11, 2, false},
        {"montaje", BARRA_MONTAJE, 0.5, pil_NACE, 2.335, 2.335, 3.0, -0.05, 0.60, IB_PATA_REQUERIDA, 1, 0.42, 0.18,
         27, 2, false},
        // A bottom bar's hook goes up into a column that ends 0.585 above.
        {"positiva", BARRA_POS, 0.5, pil_MUERE, 3.165, 2.0, 3.165, -0.45, 0.60, IB_PATA_REQUERIDA, 1, 0.42, 0.18, 28,
         2, false},
        // No room to bend: error 61, the bar lifted and not adjusted.
        {"sin doblado", BARRA_NEG, 0.12, pil_NACE, 2.7, 2.7, 3.0, -0.05, 0.60, IB_PATA_REQUERIDA, 1, 0.60, 0, 11, 38,
         true},
    };
    for (const caso_t &c : casos) {
        Portico p(c.alto, c.pilar, c.zc, c.zi, c.zs);
        struct barra_t *b = requerida(c.tipo, 1.0, 5.0, 0, c.pata);
        struct info_barra *i = p.calcula(b, c.z, c.tipo != BARRA_POS, c.modo, c.lmax);
        const uint32_t n = arr_GetNumElementos(i->ptos);
        const uint32_t s = i->indSegLong;
        ASSERT_EQ(s, 0u) << c.nombre;
        ASSERT_EQ(n, c.vuelta > 0 ? 4u : 3u) << c.nombre;
        EXPECT_NEAR(std::fabs(dz_de(i, 2) - dz_de(i, 1)), c.pierna, 1e-9) << c.nombre;
        if (c.vuelta > 0) {
            EXPECT_NEAR(dl_de(i, 2) - dl_de(i, 3), c.vuelta, 1e-9) << c.nombre;   // back into the beam
            EXPECT_NEAR(dz_de(i, 3), dz_de(i, 2), 1e-12) << c.nombre;
        }
        // The hook goes away from the bar's face; the bend point is moved by the radius.
        const double r = 0.008;
        if (!c.sin_ajuste) {
            EXPECT_NEAR(dz_de(i, 1), c.z + (c.tipo == BARRA_POS ? -r : r), 1e-9) << c.nombre;
            EXPECT_EQ(c.tipo == BARRA_POS, dz_de(i, 2) > dz_de(i, 1)) << c.nombre;
            EXPECT_EQ(arr_GetUShort(i->ajustes, 1), c.tipo == BARRA_POS ? 5 : 7) << c.nombre;
            EXPECT_EQ(arr_GetUShort(i->ajustes, 2), c.tipo == BARRA_POS ? 7 : 5) << c.nombre;
        } else {
            EXPECT_NEAR(dz_de(i, 0), 0.2 + r, 1e-9) << c.nombre;   // lifted above the span
        }
        EXPECT_EQ(i->sin_ajuste, c.sin_ajuste) << c.nombre;
        if (c.codigo == 0) {
            EXPECT_EQ(arr_GetNumElementos(p.errores), 0u) << c.nombre;
        } else {
            ASSERT_NE(p.error(0), nullptr) << c.nombre;
            EXPECT_EQ(p.error(0)->codigo, c.codigo) << c.nombre;
            EXPECT_EQ(p.error(0)->valor_cm, c.valor) << c.nombre;
            EXPECT_EQ(p.error(0)->indice, 0) << c.nombre;
            EXPECT_EQ(p.error(0)->dato, 7) << c.nombre;
            EXPECT_EQ(p.error(1) != NULL && p.error(1)->codigo == 61, c.sin_ajuste) << c.nombre;
        }
        ib_libera_info_barra(i);
        bar_libera(b);
    }
}

TEST_F(InfBarra, ExtensionInvertidaAlAnclar)
{
    // Start 0.01 inside the column's left face, end just after: anchoring
    // would put the start past the end.
    Portico p(0.6, pil_CONTINUA, 2.4, 0, 6, -0.15, 0.15);
    struct barra_t *b = requerida(BARRA_NEG, -0.14, -0.13, 0, 0);
    struct info_barra *i = p.calcula(b, -0.05, CIERTO, IB_PATA_REQUERIDA, 0.5);
    EXPECT_NEAR(i->xorg, -0.14, 1e-9);
    EXPECT_NEAR(i->xext, -0.13, 1e-9);
    EXPECT_TRUE(i->sin_ajuste);
    ASSERT_EQ(arr_GetNumElementos(i->ptos), 2u);
    EXPECT_LT(dl_de(i, 0), dl_de(i, 1));   // never a reversed long segment
    ASSERT_NE(p.error(0), nullptr);
    EXPECT_EQ(p.error(0)->codigo, 61);
    ib_libera_info_barra(i);
    bar_libera(b);
}

// A straight record from dl a to b with the rooms given (metres).
struct info_barra *recta(double a, double b, double co, double ce, BOOL sin_ajuste = FALSO, double t = 0)
{
    array_t *p = arr_Crear(0, elem_PUNTO3D, 0), *aj = arr_Crear(0, elem_U_SHORT, 0),
            *pos = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto3D(p, a, t, -0.05);
    arr_AnyadirPunto3D(p, b, t, -0.05);
    arr_AnyadirUShort(aj, 7);
    arr_AnyadirUShort(aj, 7);
    arr_AnyadirPunto2D(pos, t, -0.05);
    struct info_barra *i = ib_crea_info_barra(p, aj, 0, 0, 3, 0, a, b, 0, 0, co == 0, ce == 0, co, ce, 0, 0,
                                              sin_ajuste, pos);
    arr_Destruir(p);
    arr_Destruir(aj);
    arr_Destruir(pos);
    return i;
}

TEST_F(InfBarra, RedondeoDeLongitudes)
{
    Portico p(0.6, pil_CONTINUA, 2.4, 0, 6);
    array_t *vertices = arr_Crear(0, elem_PUNTO3D, 0);
    arr_AnyadirPunto3D(vertices, 0, 0, 3);
    arr_AnyadirPunto3D(vertices, 1.23, 0, 3);   // a column's axis inside the bar
    arr_AnyadirPunto3D(vertices, 9, 0, 3);
    struct caso_t {
        const char *nombre;
        double a, b, co, ce;
        BOOL junto, sin_ajuste;
        double a2, b2;
    };
    const caso_t casos[] = {
        {"4.02 a 4.05", 2.0, 6.02, 0.10, 0.10, FALSO, FALSO, 1.99, 6.04},
        {"sin anclaje no se redondea", 2.0, 6.02, 0.10, 0.10, FALSO, CIERTO, 2.0, 6.02},
        {"4.021 sube al centimetro", 2.0, 6.021, 0.10, 0.0, FALSO, FALSO, 1.971, 6.021},
        {"sin holgura se queda", 2.0, 6.02, 0.0, 0.0, FALSO, FALSO, 2.0, 6.02},
        {"en torno al nudo", 0.0, 3.54, 0.02, 0.04, CIERTO, FALSO, -0.02, 3.58},
        {"nudo sin holgura: entera", 0.0, 3.54, 0.01, 0.04, CIERTO, FALSO, 0.0, 3.55},
        {"el nudo solo para negativas", 0.0, 3.54, 0.02, 0.04, FALSO, FALSO, 0.0, 3.55},
    };
    for (const caso_t &c : casos) {
        struct info_barra *i = recta(c.a, c.b, c.co, c.ce, c.sin_ajuste);
        ib_ajusta_longitud(i, vertices, p.tramos, c.junto);
        EXPECT_NEAR(dl_de(i, 0), c.a2, 1e-9) << c.nombre;
        EXPECT_NEAR(dl_de(i, 1), c.b2, 1e-9) << c.nombre;
        ib_libera_info_barra(i);
    }
    arr_Destruir(vertices);
}

TEST_F(InfBarra, RedondeoDePatasYHolgurasIlimitadas)
{
    // A bar with a hook at each end: the segments go up to whole cm and
    // the completion goes to the returns' rooms; a room past 655 m does not
    // wrap round.
    array_t *pt = arr_Crear(0, elem_PUNTO3D, 0), *aj = arr_Crear(0, elem_U_SHORT, 0),
            *pos = arr_Crear(0, elem_PUNTO2D, 0);
    const double q[][2] = {{0.2, -0.4}, {0.0, -0.4}, {0.0, -0.05}, {4.0, -0.05}, {4.0, -0.4}, {3.8, -0.4}};
    for (const auto &v : q) {
        arr_AnyadirPunto3D(pt, v[0], 0, v[1]);
        arr_AnyadirUShort(aj, 5);
    }
    arr_AnyadirPunto2D(pos, 0, -0.05);
    // Total 4 + 2 x (0.35 + 0.2) = 5.10: nothing to add.  Then 5.08.
    struct info_barra *i = ib_crea_info_barra(pt, aj, 0, 2, 3, 0, 0, 4, 0.5, 0.5, CIERTO, CIERTO, 0, 0, 655.36, 0.0,
                                              FALSO, pos);
    arr_SetPunto3D(i->ptos, 0, 0.18, 0, -0.4);   // origin return 0.18
    Portico p(0.6, pil_CONTINUA, 2.4, 0, 6);
    ib_ajusta_longitud(i, NULL, p.tramos, FALSO);
    // 2 cm are missing; only the origin's return may grow (655.36 m: 65536 cm, no wrap to 0).
    EXPECT_NEAR(dl_de(i, 0), 0.20, 1e-9);
    EXPECT_NEAR(dl_de(i, 5), 3.8, 1e-9);
    ib_libera_info_barra(i);
    arr_Destruir(pt);
    arr_Destruir(aj);
    arr_Destruir(pos);
}

TEST_F(InfBarra, BarrasIgualesSeUnenEnUnaConDosPosiciones)
{
    array_t *lista = arr_CrearPunteros();
    arr_AnyadirPuntero(lista, recta(1.0, 4.0, 0.10, 0.05, FALSO, -0.10));
    arr_AnyadirPuntero(lista, recta(1.0, 4.0, 0.04, 0.08, FALSO, 0.10));
    arr_AnyadirPuntero(lista, recta(1.0, 4.5, 0.04, 0.08, FALSO, 0.00));   // another extent
    ib_une_info_barras(lista);
    ASSERT_EQ(arr_GetNumElementos(lista), 2u);
    const struct info_barra *i = (const struct info_barra *)arr_GetPuntero(lista, 0);
    EXPECT_EQ(arr_GetNumElementos(i->posiciones), 2u);
    EXPECT_NEAR(i->crec_org, 0.04, 1e-12);
    EXPECT_NEAR(i->crec_ext, 0.05, 1e-12);
    struct barra *b = ib_barra_portico(i, FALSO, FALSO, 1, BARRA_NEG, 0, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->numBarrasIguales, 2);
    ASSERT_NE(b->desplBarrasIguales, nullptr);
    EXPECT_NEAR(b->desplBarrasIguales->despl[0].dt, 0.20, 1e-12);
    EXPECT_EQ(b->desplBarrasIguales->despl[0].dl, 0.0);
    EXPECT_EQ(b->barra.numPuntos, 2);
    EXPECT_EQ(b->barra.posicion, USHRT_MAX);
    EXPECT_EQ(b->barra.punto[1].ajuste, 7);
    EXPECT_NEAR(b->xext, 4.0, 1e-12);
    EXPECT_EQ(b->tipo, BARRA_NEG);
    EXPECT_EQ(b->indSerieVigas, 1);
    vig_libera_barra(b);
    arr_DestruirPunteros(lista, ib_libera_info_barra);
}

}  // namespace
