// Tests of the laying of hollow-core pieces in panels between beams: the
// full and cut pieces of a rectangle, squared and bevelled ends, the single
// piece of a narrow panel, a panel too narrow for any, the turned direction.
#include "obtalvpl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "alvplapa.h"
#include "prueba_panyos_planta.h"

namespace {

class PiezasAlveoplaca : public PruebaPanyos {
protected:
    // A panel on the inner side of four beams 0.30 wide on the axes of the
    // box (0, 0)-(6, alto), its outer contour the beams' inner faces (the
    // right face moved by dx at the bottom), its reference point at the
    // bottom left corner (or yRef above the bottom axis).  Type: plate 1200
    // mm, special 300 mm, bearings 4 to 6 cm, lateral 5 cm.  conArriba: the
    // top beam is there.
    panyo_t *panel(double alto, double dx = 0.0, bool conArriba = true, double angulo = 0.0, double yRef = 0.15)
    {
        apoyo_t *a = apoyo(APO_VIGA, 0, 0), *b = apoyo(APO_VIGA, 6, 0), *c = apoyo(APO_VIGA, 6, alto),
                *d = apoyo(APO_VIGA, 0, alto);
        viga_t *abajo = viga(VPLANA, 0.30, {a, b}), *dcha = viga(VPLANA, 0.30, {b, c}),
               *izq = viga(VPLANA, 0.30, {d, a});
        std::vector<std::pair<trozo_viga_t *, int32_t>> lados = {
            {abajo->trozos_viga[0], LADO_TRV_IZQ}, {dcha->trozos_viga[0], LADO_TRV_IZQ}, {izq->trozos_viga[0], LADO_TRV_IZQ}};
        viga_t *arriba = conArriba ? viga(VPLANA, 0.30, {c, d}) : NULL;
        if (arriba != NULL) lados.push_back({arriba->trozos_viga[0], LADO_TRV_IZQ});
        else {
            viga(VPLANA, 0.30, {c, apoyo(APO_VIGA, 6, alto + 5)});
            viga(VPLANA, 0.30, {d, apoyo(APO_VIGA, 0, alto + 5)});
        }
        panyo_t *pa = PruebaPlanta::panyo(PANYO_ALVEOPLACA, {});
        lista_t *l = l_crear();
        for (auto &x : lados) l_insertar_cola(x.first, l);
        pa_asigna_trozos_viga(l, pa);
        l_destruir(l);
        for (auto &x : lados) x.first->panyo1 = pa, x.first->lados[0] = x.second;
        contornos(pa, {recinto({{0.15, 0.15}, {0.15, alto - 0.15}, {5.85, alto - 0.15}, {5.85 + dx, 0.15}})});
        pa->punto = {0.15, yRef};
        pa->angulo = angulo;
        alv_panyo_t *alv = prueba_alveoplaca(pa);
        alv->datos_alv.anchos_placa_mm = 1200;
        alv->datos_alv.anchos_minimo_placa_especial_mm = 300;
        alv->datos_alv.entrega_minima_cm = 4;
        alv->datos_alv.entrega_maxima_cm = 6;
        alv->datos_alv.entrega_lateral_cm = 5;
        return pa;
    }
    static alv_panyo_t *datos(panyo_t *pa) { return (alv_panyo_t *)pa->datos_tipo_panyo; }
    static std::vector<int> anchos(const alv_panyo_t *alv)
    {
        std::vector<int> v;
        for (uint32_t i = 0; i < alvplapa_num_elementos(alv); i++) v.push_back(alvplapa_elemento(alv, i)->ancho_cm);
        return v;
    }
};

TEST_F(PiezasAlveoplaca, RectanguloConPiezasCortadasEnAmbosLados)
{
    // Lines every 0.60 from y = 0.15: borders at 1.35 and 2.55.  At the top
    // the beam leaves 3.60 - 2.55 less the beam's half width beyond the
    // lateral bearing (0.15 - 0.05): a cut piece of 0.95; at the bottom 1.25,
    // a piece of the full width cut from the remainder.
    panyo_t *pa = panel(3.6);
    obtAlv_obtiene_placas_panyo(pa);
    const alv_panyo_t *alv = datos(pa);
    EXPECT_THAT(anchos(alv), testing::ElementsAre(95, 120, 120));
    EXPECT_TRUE(alv->comprobar_panyo);
    EXPECT_FALSE(alv->lateral_libre_inicio);   // a cut piece at each side
    EXPECT_FALSE(alv->lateral_libre_fin);
    const double ejes[] = {3.025, 1.95, 0.75};
    for (uint32_t i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        const elemento_alveoplaca_t *e = alvplapa_elemento(alv, i);
        EXPECT_EQ(e->indice_borde, i);
        EXPECT_EQ(e->forma_alv, ALV_FORMA_REGULAR);
        EXPECT_EQ(e->indice_alveoplaca, ALV_INDICE_SIN_ASIGNAR);
        // The axis runs over both beams by the smallest bearing.
        EXPECT_NEAR(e->origen.y, ejes[i], 1e-9);
        EXPECT_NEAR(e->origen.x, 0.11, 1e-9);
        EXPECT_NEAR(e->extremo.x, 5.89, 1e-9);
        EXPECT_NE(e->apoyo_origen.x, DBL_MAX);
    }
    // Four groups of one border each, prolonged by 0.04 at both ends.
    const double bordes[] = {3.5, 2.55, 1.35, 0.15};
    for (uint32_t g = 0; g < 4; g++) {
        const borde_alveoplaca_t *b = alvplapa_borde(alv, g);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(b->num_bordes, 1);
        EXPECT_NEAR(b->bordes[0].y, bordes[g], 1e-9);
        EXPECT_NEAR(b->bordes[0].x, 0.11, 1e-9);
        EXPECT_NEAR(b->bordes[1].x, 5.89, 1e-9);
    }
    EXPECT_EQ(alvplapa_borde(alv, 4), nullptr);
}

TEST_F(PiezasAlveoplaca, ExtremoEscuadradoOBiseladoSegunElEscalonado)
{
    // The right face leans: neighbouring borders end dx * 1.2 / 3.3 apart.
    // Within the bearing allowance (0.06 - 0.04) the end is squared.
    struct {
        double dx;
        int forma;
    } casos[] = {{0.033, ALV_FORMA_REGULAR}, {0.2, ALV_FORMA_FUERA_ENTREGA}};
    for (auto k : casos) {
        SCOPED_TRACE(k.dx);
        panyo_t *pa = panel(3.6, k.dx);
        obtAlv_obtiene_placas_panyo(pa);
        const alv_panyo_t *alv = datos(pa);
        ASSERT_EQ(alvplapa_num_elementos(alv), 3u);
        const elemento_alveoplaca_t *medio = alvplapa_elemento(alv, 1);
        EXPECT_EQ(medio->forma_alv, k.forma);
        EXPECT_NEAR(medio->origen.x, 0.11, 1e-9);   // the left end is square
        if (k.forma == ALV_FORMA_REGULAR) {
            // Squared from the outer border's end: perpendicular to the axis.
            EXPECT_NEAR(medio->apoyo_extremo.x, medio->extremo.x, 1e-9);
        } else {
            EXPECT_GT(std::fabs(medio->apoyo_extremo.x - medio->extremo.x), 0.01);
        }
    }
}

TEST_F(PiezasAlveoplaca, PanyoEstrechoLlevaUnaPiezaCentrada)
{
    // 0.70 between the beams' faces and no line of the grid on a border:
    // one piece across the middle, as wide as both remainders (0.40 each
    // from the half way line, less 0.10).
    panyo_t *pa = panel(1.0, 0.0, true, 0.0, 0.05);
    obtAlv_obtiene_placas_panyo(pa);
    const alv_panyo_t *alv = datos(pa);
    ASSERT_EQ(alvplapa_num_elementos(alv), 1u);
    EXPECT_EQ(alvplapa_elemento(alv, 0)->ancho_cm, 80);
    EXPECT_NEAR(alvplapa_elemento(alv, 0)->origen.y, 0.5, 1e-9);
    EXPECT_TRUE(alv->lateral_libre_inicio);   // the one piece is placed from the last side
    EXPECT_FALSE(alv->lateral_libre_fin);
    // Without the beam on one side, no piece.
    panyo_t *sin = panel(1.0, 0.0, false, 0.0, 0.05);
    obtAlv_obtiene_placas_panyo(sin);
    EXPECT_EQ(alvplapa_num_elementos(datos(sin)), 0u);
}

TEST_F(PiezasAlveoplaca, PanyoMasEstrechoQueLaPiezaEspecialNoLlevaNinguna)
{
    panyo_t *pa = panel(0.5);   // 0.20 between the faces
    const punto_t o{0, 0.25}, e{6, 0.25}, b[2] = {{0, 0}, {6, 0}};
    alvplapa_anyade_elemento(datos(pa), &o, &e, 20, b, 1);   // a laying before: gone
    obtAlv_obtiene_placas_panyo(pa);
    EXPECT_EQ(alvplapa_num_elementos(datos(pa)), 0u);
    EXPECT_EQ(datos(pa)->bordes_alveoplaca, nullptr);
}

TEST_F(PiezasAlveoplaca, EjeCortadoEnDosPartesLargasDejaLaColocacionIncorrecta)
{
    // A notch from below cuts the lowest axis into 1.00 and 2.70: the
    // laying is marked wrong, and the panel fails its check.
    panyo_t *pa = panel(3.6);
    contornos(pa, {recinto({{0.15, 0.15}, {0.15, 3.45}, {5.85, 3.45}, {5.85, 0.15}, {3.15, 0.15}, {3.15, 1.0},
                            {1.15, 1.0}, {1.15, 0.15}})});
    obtAlv_obtiene_placas_panyo(pa);
    EXPECT_FALSE(datos(pa)->comprobar_panyo);
    EXPECT_FALSE(pa_alveoplaca_aceptable(pa));
    // Laid again on the plain rectangle, it is right again.
    contornos(pa, {recinto({{0.15, 0.15}, {0.15, 3.45}, {5.85, 3.45}, {5.85, 0.15}})});
    obtAlv_obtiene_placas_panyo(pa);
    EXPECT_TRUE(datos(pa)->comprobar_panyo);
}

TEST_F(PiezasAlveoplaca, DireccionFueraDeRangoSeGiraMediaVuelta)
{
    // 180 degrees lies outside -85..95: the pieces are laid at 0 and the
    // panel keeps the turned angle.
    panyo_t *pa = panel(3.6, 0.0, true, M_PI);
    obtAlv_obtiene_placas_panyo(pa);
    EXPECT_NEAR(pa->angulo, 0.0, 1e-9);
    EXPECT_THAT(anchos(datos(pa)), testing::ElementsAre(95, 120, 120));
}

}   // namespace

// The default type set without the dialog: a key of 8 characters is taken,
// one of 9 refused with the default as it was, NULL or "" none.
TEST(ClaveDefectoAlveoplaca, SinDialogoHastaOchoCaracteres)
{
    ASSERT_TRUE(obtAlv_pon_clave_defecto("ABCDEFGH"));
    EXPECT_STREQ(obtAlv_clave_defecto(), "ABCDEFGH");
    EXPECT_FALSE(obtAlv_pon_clave_defecto("ABCDEFGHI"));
    EXPECT_STREQ(obtAlv_clave_defecto(), "ABCDEFGH");
    ASSERT_TRUE(obtAlv_pon_clave_defecto("AN20"));
    EXPECT_STREQ(obtAlv_clave_defecto(), "AN20");
    EXPECT_TRUE(obtAlv_pon_clave_defecto(""));
    EXPECT_EQ(obtAlv_clave_defecto(), nullptr);
    EXPECT_TRUE(obtAlv_pon_clave_defecto("AN20"));
    EXPECT_TRUE(obtAlv_pon_clave_defecto(NULL));
    EXPECT_EQ(obtAlv_clave_defecto(), nullptr);
}
