// Tests of the equalization of negative bars: parallel joist alignments of
// two spans over a middle beam, their bars over it equalized along the
// equalization index table; the tolerance, the middle alignment that stays
// visible, hooks, the separation marks, the support of more than six bars.
#include "igunegvt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "aliforj.h"
#include "bararmfo.h"
#include "escrarm.h"
#include "fila.h"
#include "prueba_ficheros_obra.h"
#include "prueba_informes.h"
#include "sepnegfo.h"
#include "velknomb.h"
#include "velkspy.h"

namespace {

struct Barra {
    uint16_t izq, der;       // cm from the middle beam's axis at x = 5
    uint16_t num = 3, diam = 1;
    uint16_t pat_izq = 0;    // a hook at the start (the bar then starts at x = 0)
};

// Alignment y: from (0, y) to (10, y), supports at x = 0, 5 and 10.
alivta_t *alineacion(double y, const std::vector<Barra> &barras, uint16_t indAvt)
{
    alivta_t *avt = alivta_crea(CIERTO);
    for (int i = 0; i < 2; i++) arr_AnyadirPuntero(avt->tramos, (void *)(uintptr_t)0);
    avt->apoyos = (apnudo_t *)mem_calloc(3, sizeof(apnudo_t));
    avt->panyos = (int16_t *)mem_calloc(2, sizeof(int16_t));
    for (int i = 0; i < 3; i++) avt->apoyos[i].punto = {5.0 * i, y};
    avt->origen = {0.0, y};
    avt->extremo = {10.0, y};
    ali_forj_t *ali = avt->ali_forjado;
    aliforj_asigna(VIGUETA_PANYO, &avt->origen, &avt->extremo, &avt->origen, &avt->extremo, 0.5, 0.5, ali);
    aliforj_crea_elementos(2, ali);
    for (int i = 0; i < 2; i++) {
        ali->longitud_elementos_m[i] = 5.0;
        ali->indices_panyos[i] = avt->panyos[i] = (int16_t)(i + 1);
    }
    for (int i = 0; i < 3; i++) ali->eje_entrebarras_m[i] = 5.0 * i;
    uint8_t capa = 0;
    for (const Barra &b : barras) {
        const double xo = b.pat_izq ? 0.0 : 5.0 - b.izq / 100.0;
        aliforj_inserta_barra_ordenada(bararmfo_crea(b.num, b.diam, b.pat_izq ? 0 : b.izq, b.der, b.pat_izq, 0, 0,
                                                     capa++, b.pat_izq ? 0 : 1, 1, xo, 5.0 + b.der / 100.0, indAvt, 0,
                                                     FALSO, FALSO, FALSO),
                                       ali);
    }
    return avt;
}

class Igualacion : public PruebaFicherosObra {
protected:
    void SetUp() override
    {
        PruebaFicherosObra::SetUp();
        fila_ = arr_CrearPunteros();
        ignf_asigna_opciones(CIERTO, CIERTO, 25, 25);
        ignf_asigna_separacion_cm(0);
        snf_libera();
    }
    void TearDown() override
    {
        arr_DestruirPunteros(fila_, alivta_libera_v);
        escrarm_libera_tabla();
        snf_libera();
        ignf_asigna_separacion_cm(IGNF_SEPARACION_DEFECTO);
        PruebaFicherosObra::TearDown();
    }
    // One alignment a stack of bars, in the table in this order, each over
    // its middle beam (support number 2: the pass before looks at node 1).
    void alineaciones(const std::vector<std::vector<Barra>> &pilas)
    {
        escrarm_asigna_num_tabla((int16_t)pilas.size());
        escrarm_crea_tabla();
        for (size_t i = 0; i < pilas.size(); i++) {
            arr_AnyadirPuntero(fila_, alineacion((double)i, pilas[i], (uint16_t)(i + 1)));
            escrarm_asigna_tabla((int16_t)(i + 1), 2, (int16_t)(i + 1));
        }
    }
    const barra_arm_t *barra(int alineacion, int k = 0) const
    {
        const alivta_t *avt = (const alivta_t *)fil_componente(fila_, alineacion);
        return (const barra_arm_t *)arr_GetPuntero(avt->ali_forjado->armado_negativos, (uint32_t)k);
    }
    std::vector<int> izquierdas() const
    {
        std::vector<int> v;
        for (int i = 1; i <= fil_componentes(fila_); i++) v.push_back(barra(i)->long_izq);
        return v;
    }
    std::vector<bool> ocultas() const
    {
        std::vector<bool> v;
        for (int i = 1; i <= fil_componentes(fila_); i++) v.push_back(barra(i)->cambiada != FALSO);
        return v;
    }
    array_t *fila_ = NULL;
};

TEST_F(Igualacion, TablaVaciaNoIgualaNada)
{
    alineaciones({{{100, 120}}, {{130, 120}}});
    escrarm_libera_tabla();
    arr_AnyadirPuntero(fila_, alineacion(5.0, {{90, 90}}, 3));
    ignf_igualar_negativos(fila_);
    EXPECT_EQ(izquierdas(), (std::vector<int>{100, 130, 90}));
    EXPECT_EQ(ocultas(), (std::vector<bool>{false, false, false}));
}

TEST_F(Igualacion, ToleranciaDelVeinticincoPorCiento)
{
    // 130 x 0.75 = 97.5 <= 100: one group, both to the maximum 130.
    alineaciones({{{100, 120}}, {{130, 120}}});
    ignf_igualar_negativos(fila_);
    EXPECT_EQ(izquierdas(), (std::vector<int>{130, 130}));
    EXPECT_EQ(ocultas(), (std::vector<bool>{true, false}));   // of two, the second stays visible
    EXPECT_NEAR(barra(1)->x_origen, 5.0 - 1.30, 1e-9);
}

TEST_F(Igualacion, CientoCuarentaNoCabeConCien)
{
    // 140 x 0.75 = 105 > 100: two groups of one, lengths kept.
    alineaciones({{{100, 120}}, {{140, 120}}});
    ignf_igualar_negativos(fila_);
    EXPECT_EQ(izquierdas(), (std::vector<int>{100, 140}));
    EXPECT_EQ(ocultas(), (std::vector<bool>{false, false}));
}

TEST_F(Igualacion, LaMediaYLaToleranciaAbsoluta)
{
    ignf_asigna_opciones(FALSO, FALSO, 25, 20);
    // 100, 115, 120 within 20 cm of each other; 150 not: its own group.
    alineaciones({{{100, 100}}, {{115, 100}}, {{120, 100}}, {{150, 100}}});
    ignf_igualar_negativos(fila_);
    // The mean 111.7 to 112, then to 110 keeping the sum a multiple of 5.
    EXPECT_EQ(izquierdas(), (std::vector<int>{110, 110, 110, 150}));
    EXPECT_EQ(ocultas(), (std::vector<bool>{true, false, true, false}));   // of three, the middle one
}

TEST_F(Igualacion, PilasDistintasNoSeAgrupan)
{
    Barra otro_diametro = {110, 120};
    otro_diametro.diam = 2;
    Barra otro_numero = {110, 120};
    otro_numero.num = 4;
    alineaciones({{{100, 120}}, {otro_diametro}, {otro_numero}, {{110, 120}, {60, 60}}});
    ignf_igualar_negativos(fila_);
    EXPECT_EQ(izquierdas(), (std::vector<int>{100, 110, 110, 110}));
    EXPECT_EQ(ocultas(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(Igualacion, LaPatillaSeConserva)
{
    // Both bars start in a hook at the slab edge and end 120 and 130 cm past
    // the beam: the ends become 130, the hooks stay.
    Barra a = {0, 120}, b = {0, 130};
    a.pat_izq = b.pat_izq = 15;
    alineaciones({{a}, {b}});
    ignf_igualar_negativos(fila_);
    for (int i = 1; i <= 2; i++) {
        EXPECT_EQ(barra(i)->patilla_izq, 15);
        EXPECT_EQ(barra(i)->long_izq, 0);
        EXPECT_EQ(barra(i)->long_der, 130);
        EXPECT_DOUBLE_EQ(barra(i)->x_origen, 0.0);
    }
}

TEST_F(Igualacion, MarcasDeSeparacion)
{
    // Separation 0: no marks.
    alineaciones({{{100, 100}}, {{100, 100}}, {{100, 100}}});
    ignf_igualar_negativos(fila_);
    EXPECT_EQ(snf_num_marcas(), 0u);
    // Separation 25 over three alignments: two marks at the first, two at
    // the last, on the side of the group: the first one's before the beam on
    // the first alignment, one sixth of the span away, 0.25 m towards the others.
    ignf_asigna_separacion_cm(25);
    ignf_igualar_negativos(fila_);
    ASSERT_EQ(snf_num_marcas(), 4u);
    punto_t p;
    double a, b;
    ASSERT_TRUE(snf_dato(1, &p, &a, &b));
    EXPECT_NEAR(p.x, 5.0 - 5.0 / 6.0, 1e-9);
    EXPECT_NEAR(p.y, 0.25, 1e-9);
    ASSERT_TRUE(snf_dato(2, &p, &a, &b));
    EXPECT_NEAR(p.x, 5.0 + 5.0 / 6.0, 1e-9);
    ASSERT_TRUE(snf_dato(3, &p, &a, &b));
    EXPECT_NEAR(p.y, 2.0 - 0.25, 1e-9);   // the last alignment's, on the other side
    // Of two alignments, the first position's marks only.
    snf_libera();
    escrarm_asigna_num_tabla(2);
    ignf_igualar_negativos(fila_);
    EXPECT_EQ(snf_num_marcas(), 2u);
}

TEST_F(Igualacion, ApoyoFueraDeSuSitioNoDejaMarca)
{
    ignf_asigna_separacion_cm(25);
    alineaciones({{{100, 100}}, {{100, 100}}});
    ((alivta_t *)fil_componente(fila_, 1))->apoyos[0].punto.x = 0.5;   // support 0 is not where the lengths say
    const std::vector<std::string> cajas = prueba_informes([&] { ignf_igualar_negativos(fila_); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(snf_num_marcas(), 1u);   // only the one after the beam
}

TEST_F(Igualacion, MasDeSeisBarrasTerminanElBarridoYElGrupoSeAplica)
{
    std::vector<Barra> siete(7, Barra{100, 100});
    alineaciones({{{100, 100}}, {{110, 100}}, siete, {{120, 100}}, {{125, 100}}});
    ignf_igualar_negativos(fila_);
    // The first two were equalized and applied when the sweep stopped; the
    // last two were never reached in that pass.
    EXPECT_EQ(barra(1)->long_izq, 110);
    EXPECT_EQ(barra(2)->long_izq, 110);
    EXPECT_EQ(barra(4)->long_izq, 120);
    EXPECT_EQ(barra(5)->long_izq, 125);
    EXPECT_FALSE(barra(2)->cambiada);
}

TEST_F(Igualacion, PosicionSobreElPrimerApoyoSeSalta)
{
    alineaciones({{{100, 100}}, {{110, 100}}});
    escrarm_asigna_tabla(1, 0, 1);   // support 0: the pass before would look at node -1
    escrarm_asigna_tabla(2, 0, 2);
    ignf_igualar_negativos(fila_);
    EXPECT_EQ(izquierdas(), (std::vector<int>{100, 110}));
}

}  // namespace
