// Tests of beam prolongation on the test job (groups 0 to 2, see
// prueba_trabex.h) through the row's move command: a free beam inside the
// frame lengthened into space, onto a column and onto a beam, with either
// option, each with its undo and redo back to the same floor.
#include "va.h"
#include "prolviga.h"

#include <cmath>

#include "ctrlmenu.h"
#include "entestad.h"
#include "iniu.h"
#include "entrviga.h"
#include "opcentor.h"
#include "prueba_obra_vigas.h"
#include "trozovig.h"
#include "velkdgen.h"
#include "viga.h"

namespace {

class Prolongar : public ObraVigasEventos {
protected:
    void SetUp() override
    {
        ObraVigasEventos::SetUp();
        pv_reinicia();
        ev_reinicia();
    }
    void TearDown() override
    {
        pv_opcion_prolongar('0', -1, ope_GrupoActual);
        pv_reinicia();
        ev_reinicia();
        opc_reinicia();
        ObraVigasEventos::TearDown();
    }
    // A beam entered between two points; the beam at its middle.
    static viga_t *entra(double x1, double y1, double x2, double y2)
    {
        entra_viga(x1, y1, x2, y2);
        return viga_en((x1 + x2) / 2, (y1 + y2) / 2);
    }
    static int evento(char tecla, double x, double y)
    {
        pulsa(x, y);
        return pv_opcion_prolongar(tecla, 9, ope_GrupoActual);
    }
    // Picks the beam at (x1, y1) and clicks its new end at (x2, y2).
    static void prolonga(double x1, double y1, double x2, double y2)
    {
        evento('0', x1, y1);
        evento('1', x1, y1);
        ASSERT_NE(pv_viga_seleccionada(), nullptr);
        evento('0', x2, y2);
        evento('1', x2, y2);
    }
    static int32_t num_vigas() { return l_longitud(pl_vigas(ope_GrupoActual)); }
};

// The free beam x = 1.5, y 1.5 to 3, inside the frame and away from every beam.
TEST_F(Prolongar, DentroDeLaLongitudOCercaEnElVacioNoHaceNada)
{
    ASSERT_NE(entra(1.5, 1.5, 1.5, 3.0), nullptr);
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    struct {
        const char *que;
        double x, y;
    } casos[] = {{"dentro de la longitud", 1.6, 2.2}, {"0.2 m en el vacio", 1.5, 3.2}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        prolonga(1.5, 2.0, c.x, c.y);
        EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
        EXPECT_NE(pv_viga_seleccionada(), nullptr);   // the selection stays
        evento('2', c.x, c.y);                        // dropped
        EXPECT_EQ(pv_viga_seleccionada(), nullptr);
    }
    pl_libera(antes);
}

TEST_F(Prolongar, ConLaMismaSeccionUnExtremoLibreAlargaLaViga)
{
    viga_t *vi = entra(1.5, 1.5, 1.5, 3.0);
    ASSERT_NE(vi, nullptr);
    const int32_t n = num_vigas();
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    prolonga(1.5, 2.0, 1.52, 3.6);
    EXPECT_EQ(num_vigas(), n);
    vi = viga_en(1.5, 3.3);
    ASSERT_NE(vi, nullptr);
    ASSERT_EQ(vi_num_trozos_viga(vi), 1);   // the old end support is gone
    EXPECT_NEAR(vi_punto_origen(vi)->y, 1.5, 1e-9);
    EXPECT_NEAR(vi_punto_extremo(vi)->y, 3.6, 1e-9);
    EXPECT_NEAR(vi_punto_extremo(vi)->x, 1.5, 1e-9);   // along the beam's own line
    EXPECT_EQ(ap_tipo(vi_apoyo_extremo(vi)), APO_NADA);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
    // The floor comparison counts records only: the end tells.
    unre_deshacer();
    EXPECT_NEAR(vi_punto_extremo(viga_en(1.5, 2.0))->y, 3.0, 1e-9);
    unre_rehacer();
    EXPECT_NEAR(vi_punto_extremo(viga_en(1.5, 2.0))->y, 3.6, 1e-9);

    // From the origin the first piece grows backwards.
    prolonga(1.5, 2.0, 1.5, 0.9);
    vi = viga_en(1.5, 2.0);
    ASSERT_EQ(vi_num_trozos_viga(vi), 1);
    EXPECT_NEAR(vi_punto_origen(vi)->y, 0.9, 1e-9);
    EXPECT_NEAR(vi_punto_extremo(vi)->y, 3.6, 1e-9);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
}

TEST_F(Prolongar, ConLaVigaActualDeOtraSeccionAnyadeUnaVigaNueva)
{
    ASSERT_NE(entra(1.5, 1.5, 1.5, 3.0), nullptr);
    const int32_t n = num_vigas();
    pv_pon_prolongar_misma_viga(0);
    confgce_selecciona_VigaActual();
    confgce_datos_viga_actual()->ancho = 0.40;
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    prolonga(1.5, 2.0, 1.5, 3.6);
    EXPECT_EQ(num_vigas(), n + 1);
    viga_t *vieja = viga_en(1.5, 2.0), *nueva = viga_en(1.5, 3.4);
    ASSERT_NE(vieja, nueva);
    EXPECT_NEAR(vi_punto_extremo(vieja)->y, 3.0, 1e-9);
    EXPECT_NEAR(vi_ancho(vieja), 0.30, 1e-9);
    EXPECT_NEAR(vi_ancho(nueva), 0.40, 1e-9);
    EXPECT_EQ(vi_apoyo_extremo(vieja), vi_apoyo_origen(nueva));   // they share the old end
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
}

TEST_F(Prolongar, LaPrimeraVezConLaVigaActualPasaALaOpcionDeVigaActual)
{
    iniu_carga_menus_A(FALSO);
    const opcion_menu_t *m[2] = {iniu_menu_A(0), iniu_menu_A(1)};
    ctrlm_pon_menus(m);
    pv_pon_prolongar_misma_viga(0);
    ASSERT_FALSE(confgce_esta_seleccionada_VigaActual());
    EXPECT_EQ(evento('1', 1, 1), 0);
    EXPECT_TRUE(confgce_esta_seleccionada_VigaActual());
    EXPECT_EQ(va_fila_ultima_opcion_viga(), 9);
    int menu = -1, fila = -1;
    ctrlm_opcion_actual(&menu, &fila);
    EXPECT_EQ(100 * menu + fila, 6);
    ctrlm_reinicia();
}

// The free beam x = 1.5, y 1.5 to 3, prolonged onto P3-B-P4 over another
// beam on its line (y 3.5 to 4.5): refused with a box, nothing built.  The
// step the click opened closes unrecorded, on an empty stack as after an
// offset of C-D, whose undo still comes next.
TEST_F(Prolongar, UnaProlongacionQueSeSolapaNoDejaPasoAbierto)
{
    ASSERT_NE(entra(1.5, 1.5, 1.5, 3.0), nullptr);
    ASSERT_NE(entra(1.5, 3.5, 1.5, 4.5), nullptr);
    clic_sin_paso_abierto([this] {
        EXPECT_FALSE(mensajes([] { prolonga(1.5, 2.0, 1.5, 5.0); }).empty());
        evento('2', 1.5, 5.0);   // the selection dropped
        return FALSO;
    });
}

TEST_F(Prolongar, HastaUnaVigaLaDivideYDeshacerLaDejaEntera)
{
    ASSERT_NE(entra(1.5, 1.5, 1.5, 3.0), nullptr);
    viga_t *superior = viga_en(1.0, 5.0);   // P3-B-P4
    ASSERT_NE(superior, nullptr);
    const uint16_t piezas = vi_num_trozos_viga(superior);
    const int32_t n = num_vigas();
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    prolonga(1.5, 2.0, 1.5, 5.0);
    EXPECT_EQ(num_vigas(), n);
    viga_t *vi = viga_en(1.5, 2.0);
    EXPECT_NEAR(vi_punto_extremo(vi)->y, 5.0, 1e-9);
    EXPECT_EQ(ap_tipo(vi_apoyo_extremo(vi)), APO_VIGA);
    EXPECT_EQ(vi_num_trozos_viga(viga_en(1.0, 5.0)), piezas + 1);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
}

TEST_F(Prolongar, UnaBrevePrologacionHastaUnPilarSeConstruye)
{
    // Outside the frame, on the diagonal through P1 (0, 0).
    viga_t *vi = entra(-1.5, -1.5, -0.3, -0.3);
    ASSERT_NE(vi, nullptr);
    ASSERT_EQ(ap_tipo(vi_apoyo_extremo(vi)), APO_NADA);
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    prolonga(-1.0, -1.0, -0.15, -0.15);   // 0.21 m beyond the end
    vi = viga_en(-1.0, -1.0);
    ASSERT_NE(vi, nullptr);
    apoyo_t *fin = vi_apoyo_extremo(vi);
    EXPECT_EQ(ap_tipo(fin), APO_PILAR);
    EXPECT_EQ(vi_num_trozos_viga(vi), 1);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
}

}   // namespace
