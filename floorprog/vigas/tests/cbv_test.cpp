// Tests of the section change on the test job (groups 0 to 2, see
// prueba_trabex.h): C-D (3, 2.5)-(6, 2.5), 0.30 wide, given the current beam
// 0.40 wide with the face on the clicked side kept, the axis kept by a click
// on the beam, a beam that already has the section, and undo.
#include "cbv.h"

#include "apoyo.h"
#include "mv2des.h"
#include "prueba_obra_vigas.h"
#include "trozovig.h"
#include "viga.h"

namespace {

class CambiarSeccion : public ObraVigas {
protected:
    void SetUp() override
    {
        ObraVigas::SetUp();
        cbv_reinicia();
        confgce_datos_viga_actual()->ancho = 0.40;
    }
    void TearDown() override
    {
        cbv_reinicia();
        ObraVigas::TearDown();
    }
    static BOOL cambia(double x, double y)
    {
        const punto_t p{x, y};
        planta_uni_t *pl = ope_GrupoActual;
        const BOOL r = cbv_pulsa_cambiar(&p, &pl);
        EXPECT_EQ(pl, ope_GrupoActual);
        return r;
    }
};

TEST_F(CambiarSeccion, LaCaraDelLadoPulsadoQuedaEnSuSitio)
{
    cbv_pon_conservar_lados(0);
    struct {
        const char *que;
        double y, eje;
    } casos[] = {
        {"a la derecha: la cara y = 2.35 queda", 2.2, 2.55},
        {"a la izquierda: la cara y = 2.65 queda", 2.8, 2.45},
        {"sobre la viga: el eje queda", 2.52, 2.5},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        ASSERT_TRUE(cambia(4.5, c.y));
        viga_t *cd = viga_en(4.5, c.eje);
        EXPECT_NEAR(vi_ancho(cd), 0.40, 1e-9);
        EXPECT_NEAR(vi_punto_origen(cd)->y, c.eje, 1e-9);
        EXPECT_NEAR(vi_punto_extremo(cd)->y, c.eje, 1e-9);
        EXPECT_NEAR(trv_punto_extremo(vi_trozo_viga(0, viga_en(3.0, 1.0)))->y, c.eje, 1e-9);   // C on A-C
        EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
        unre_deshacer();
        cd = viga_en(4.5, 2.5);
        EXPECT_NEAR(vi_ancho(cd), 0.30, 1e-9);
        EXPECT_NEAR(vi_punto_origen(cd)->y, 2.5, 1e-9);
    }
}

TEST_F(CambiarSeccion, ConLasCarasDeReferenciaYLaMismaSeccionNoHaceNada)
{
    // The recorded reference sides (the axis at both ends) keep the axis.
    ASSERT_TRUE(cambia(4.5, 2.2));
    viga_t *cd = viga_en(4.5, 2.5);
    EXPECT_NEAR(vi_punto_origen(cd)->y, 2.5, 1e-9);
    EXPECT_NEAR(vi_ancho(cd), 0.40, 1e-9);
    // Again: the beam has the current section already.
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    EXPECT_FALSE(cambia(4.5, 2.2));
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    EXPECT_NEAR(vi_ancho(viga_en(4.5, 2.5)), 0.40, 1e-9);
    pl_libera(antes);
}

}   // namespace

namespace {

TEST_F(CambiarSeccion, UnCambioDeAnchoDeCincoCienMilesimasNoHaceNada)
{
    viga_t *cd = viga_en(4.5, 2.5);
    const punto_t derecha{4.5, 2.2};
    apoyo_t *o = NULL, *e = NULL;
    EXPECT_TRUE(mv2_cambia_ancho_viga(0.30005, 0.30, &derecha, cd, FALSO, &o, &e, ope_GrupoActual));
    EXPECT_NEAR(vi_ancho(cd), 0.30, 1e-12);
    EXPECT_NEAR(vi_punto_origen(cd)->y, 2.5, 1e-12);
    EXPECT_EQ(o, nullptr);
    EXPECT_EQ(e, nullptr);
}

}   // namespace
