// Tests of the fixity coefficients and of the split of beams at supports on
// the test job (groups 0 to 2, see prueba_trabex.h): the side a click
// designates, the stored coefficient and its bounds, assign and consult,
// the split at a beam support with its undo and redo, a split refused.
#include "fv.h"

#include "prueba_obra_vigas.h"
#include "trozovig.h"
#include "viga.h"

namespace {

// The current coefficient and the click mode are set through calls that take no floor, so they
// outlive a test's job. The fixture resets them before the job is set up and again before it is
// torn down, so that no test starts with the values another one left.
class Empotramientos : public ObraVigas {
protected:
    void SetUp() override
    {
        fv_reinicia();
        ObraVigas::SetUp();
    }
    void TearDown() override
    {
        fv_reinicia();
        ObraVigas::TearDown();
    }
};

// P1-A runs along x at y = 0, 0.30 wide: its left face at y = 0.15.
TEST_F(Empotramientos, LadoQueDesignaUnPunto)
{
    viga_t *vi = viga_en(1, 0);
    ASSERT_NE(vi, nullptr);
    ASSERT_NEAR(vi_punto_origen(vi)->y, 0, 1e-9);
    // Left and right are taken looking from origin to end, so the table below holds only while the
    // beam runs towards +x, which puts its left at y > 0.
    ASSERT_LT(vi_punto_origen(vi)->x, vi_punto_extremo(vi)->x);
    // The side is 0 for the beam itself, 1 for its right and 2 for its left. The two faces are not
    // treated alike: y = 0.15 still counts as the beam, y = -0.15 already as the right. With
    // sinAmbos the answer 0 is not given: a point within the width goes to the side it lies on,
    // and one exactly on the axis to the left.
    struct {
        double y;
        BOOL sinAmbos;
        int16_t lado;
    } casos[] = {
        {0.5, FALSO, 2},    {-0.5, FALSO, 1},   {0.05, FALSO, 0},  {0.15, FALSO, 0},  {-0.15, FALSO, 1},
        {0.05, CIERTO, 2},  {-0.05, CIERTO, 1}, {0.0, CIERTO, 2},  {0.5, CIERTO, 2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.y);
        const punto_t p{1, c.y};
        EXPECT_EQ(mv_lado_pulsado(&p, vi, c.sinAmbos), c.lado);
    }
}

TEST_F(Empotramientos, CoeficienteGuardadoYSusLimites)
{
    viga_t *vi = viga_en(1, 0);
    ASSERT_NE(vi, nullptr);
    // Coefficients are stored as whole ten-thousandths, rounded and held within 0 to 10000. Thus
    // 0.33333 is kept as 3333 and reads back as 0.3333, while 0.99995 gives 9999.5 and rounds up
    // to 10000.
    struct {
        double dado;
        uint16_t guardado;
        double leido;
    } casos[] = {{0.33333, 3333, 0.3333}, {0.5, 5000, 0.5}, {1.5, 10000, 1.0}, {-0.2, 0, 0.0}, {0.99995, 10000, 1.0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.dado);
        mv_asigna_coeficiente_lado(vi, 1, c.dado);
        EXPECT_EQ(vi->coefEmpotramiento[1], c.guardado);
        EXPECT_DOUBLE_EQ(mv_coeficiente_lado(vi, 1), c.leido);
    }
    vi->coefEmpotramiento[0] = 12000;   // as a damaged file may hold it
    // Reading applies the upper bound too, so a stored 12000 gives 1.0 and not 1.2.
    EXPECT_DOUBLE_EQ(mv_coeficiente_lado(vi, 0), 1.0);
    mv_pon_coeficiente_actual(1.5);
    EXPECT_DOUBLE_EQ(mv_coeficiente_actual(), 1.0);
    mv_pon_coeficiente_actual(-0.2);
    EXPECT_DOUBLE_EQ(mv_coeficiente_actual(), 0.0);
}

TEST_F(Empotramientos, AsignarEnLaVigaPoneAmbosLadosYSeDeshace)
{
    mv_pon_coeficiente_actual(0.5);
    mv_pon_modo_empotramiento(ASIGNAR_EMPOTRAMIENTO);
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    const punto_t enViga{1, 0.05}, izquierda{1, 0.6};
    EXPECT_EQ(mv_pulsa_empotramiento(&enViga, ope_GrupoActual), viga_en(1, 0));
    viga_t *vi = viga_en(1, 0);
    EXPECT_EQ(vi->coefEmpotramiento[0], 5000);
    EXPECT_EQ(vi->coefEmpotramiento[1], 5000);
    EXPECT_TRUE(pl_hayCambios(ope_GrupoActual));
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));

    // A click beside the beam sets only that side.
    mv_pon_coeficiente_actual(0.2);
    // The assign mode is still on from the first click. The point at y = 0.6 lies on the left,
    // side 2 for mv_lado_pulsado, but the left coefficient is at index 0 and the right one at
    // index 1.
    EXPECT_NE(mv_pulsa_empotramiento(&izquierda, ope_GrupoActual), nullptr);
    // The beam is looked up again because the undo and redo above may have replaced the floor's
    // beams.
    vi = viga_en(1, 0);
    EXPECT_EQ(vi->coefEmpotramiento[0], 2000);
    EXPECT_EQ(vi->coefEmpotramiento[1], 5000);
}

TEST_F(Empotramientos, ConsultarLeeElLadoMasCercano)
{
    viga_t *vi = viga_en(1, 0);
    mv_asigna_coeficiente_lado(vi, 0, 0.25);
    mv_asigna_coeficiente_lado(vi, 1, 0.75);
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    struct {
        double y, leido;
    } casos[] = {{0.05, 0.25}, {-0.05, 0.75}, {-0.6, 0.75}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.y);
        // Consulting lasts for one click and then clears the mode, unlike assigning, so each case
        // must set it again.
        mv_pon_modo_empotramiento(CONSULTAR_EMPOTRAMIENTO);
        const punto_t p{1, c.y};
        EXPECT_EQ(mv_pulsa_empotramiento(&p, ope_GrupoActual), vi);
        EXPECT_DOUBLE_EQ(mv_coeficiente_actual(), c.leido);
        EXPECT_EQ(mv_modo_empotramiento(), NO_OPCION_EMPOTRAMIENTO);
    }
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));   // reading changes nothing
    pl_libera(antes);
}

TEST_F(Empotramientos, SepararEnUnApoyoDeVigaYDeshacer)
{
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    // Nearest beam P1-A-P2, its piece P1-A, the nearer support A (3, 0).
    const punto_t p{2.8, 0.02};
    ASSERT_TRUE(mv_pulsa_separar(&p, ope_GrupoActual));
    EXPECT_EQ(l_longitud(pl_vigas(ope_GrupoActual)), PRUEBA_TRABEX_VIGAS + 1);
    // The two points lie on either side of A (x = 3), so they find different beams only once the
    // split is made.
    viga_t *pa = viga_en(1, 0), *ap = viga_en(5, 0);
    ASSERT_NE(pa, ap);
    EXPECT_NEAR(vi_punto_extremo(pa)->x, 3, 1e-9);
    EXPECT_NEAR(vi_punto_origen(ap)->x, 3, 1e-9);
    // Both halves must hold the very same support object, not two supports at equal coordinates.
    EXPECT_EQ(vi_apoyo_extremo(pa), vi_apoyo_origen(ap));
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
    EXPECT_EQ(l_longitud(pl_vigas(ope_GrupoActual)), PRUEBA_TRABEX_VIGAS + 1);
}

TEST_F(Empotramientos, SepararRechazadoNoCambiaNada)
{
    struct {
        const char *que;
        double x, y;
    } casos[] = {
        {"P1-A junto a su pilar P1", 0.2, 0.02},
        {"A-C-B en C: sus extremos en vigas no alineadas", 3.02, 2.3},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        planta_uni_t *antes = pl_copia(ope_GrupoActual);
        const punto_t p{c.x, c.y};
        EXPECT_FALSE(mv_pulsa_separar(&p, ope_GrupoActual));
        // A false result alone would not reveal a split abandoned halfway, so the whole floor is
        // compared with its copy.
        EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
        pl_libera(antes);
    }
}

}   // namespace
